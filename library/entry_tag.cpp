/*
 * Finds a tag within a session; the destructor undoes whatever Open completed.
 */
#include "entry_tag.h"

#include "result_codes.h"

EntryTag::~EntryTag() {
    // Zero when Open failed early or never ran.
    if (m_tag)
        ReleaseTag(m_session, m_tag);
    if (m_session)
        CloseTagSession(m_session);
}

int EntryTag::Open(const char* tagName, TagKind kind) {
    m_session = OpenTagSession(0, 0);
    if (!m_session)
        return kResultNoSession;
    m_tag = FindTag(m_session, tagName);
    if (!m_tag)
        return kResultTagNotFound;
    // Any type but message passes for kNumeric.
    bool isMessage = GetTagType(m_session, m_tag) == TAG_TYPE_MESSAGE;
    if (isMessage != (kind == TagKind::kMessage))
        return kResultWrongTagType;
    return 0;
}
