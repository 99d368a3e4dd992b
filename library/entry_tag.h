// The tag of one entry call: a tag-access session and the tag found in it,
// held while the dialog runs and released, tag first, when the call ends.
#pragma once

#include "taglink.h"

enum class TagKind { kMessage, kNumeric };

class EntryTag {
  public:
    EntryTag() = default;
    ~EntryTag();
    EntryTag(const EntryTag&) = delete;
    EntryTag& operator=(const EntryTag&) = delete;

    // Opens a session and finds tagName, which must be of the kind given.
    // Returns 0, or the failure's result code; what was opened is released
    // with this object.
    int Open(const char* tagName, TagKind kind);

    TagSession Session() const { return m_session; }
    TagHandle Tag() const { return m_tag; }

  private:
    TagSession m_session = 0;
    TagHandle m_tag = 0;
};

// Releases the tag and the session that an entry call's EntryTag held when
// its thread ended inside the call, without destroying it.
void ReleaseAbandonedTag();
