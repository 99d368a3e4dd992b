// The tag of one entry call: a tag-access session and the tag found in it,
// held while the dialog runs and released before the call returns.
#pragma once

#include "taglink.h"

enum class TagKind { kMessage, kNumeric };

struct EntryTag {
    TagSession session;
    TagHandle tag;
};

// Opens a session and finds tagName, which must be of the kind given. Returns
// 0 with entry filled, or the failure's result code with everything it opened
// already released.
int OpenEntryTag(const char* tagName, TagKind kind, EntryTag& entry);

// Releases the tag, then closes the session.
void CloseEntryTag(const EntryTag& entry);
