#include "entry_tag.h"

#include "result_codes.h"

int OpenEntryTag(const char* tagName, TagKind kind, EntryTag& entry) {
    entry.session = OpenTagSession(0, 0);
    if (!entry.session)
        return kResultNoSession;
    entry.tag = FindTag(entry.session, tagName);
    if (!entry.tag) {
        CloseTagSession(entry.session);
        return kResultTagNotFound;
    }
    bool isMessage = GetTagType(entry.session, entry.tag) == TAG_TYPE_MESSAGE;
    if (isMessage != (kind == TagKind::kMessage)) {
        CloseEntryTag(entry);
        return kResultWrongTagType;
    }
    return 0;
}

void CloseEntryTag(const EntryTag& entry) {
    ReleaseTag(entry.session, entry.tag);
    CloseTagSession(entry.session);
}
