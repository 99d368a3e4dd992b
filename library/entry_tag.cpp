#include "entry_tag.h"

#include "result_codes.h"

namespace {

// What the EntryTag of the running call holds. One call runs at a time; a
// copy, as the object lies on the stack of the call's thread.
TagSession g_heldSession = 0;
TagHandle g_heldTag = 0;

void Release(TagSession session, TagHandle tag) {
    if (tag)
        ReleaseTag(session, tag);
    if (session)
        CloseTagSession(session);
}

} // namespace

EntryTag::~EntryTag() {
    g_heldSession = 0;
    g_heldTag = 0;
    Release(m_session, m_tag);
}

int EntryTag::Open(const char* tagName, TagKind kind) {
    m_session = OpenTagSession(0, 0);
    if (!m_session)
        return kResultNoSession;
    g_heldSession = m_session;
    m_tag = FindTag(m_session, tagName);
    if (!m_tag)
        return kResultTagNotFound;
    g_heldTag = m_tag;
    bool isMessage = GetTagType(m_session, m_tag) == TAG_TYPE_MESSAGE;
    if (isMessage != (kind == TagKind::kMessage))
        return kResultWrongTagType;
    return 0;
}

void ReleaseAbandonedTag() {
    Release(g_heldSession, g_heldTag);
    g_heldSession = 0;
    g_heldTag = 0;
}
