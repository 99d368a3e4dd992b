// TAGLINK.dll of the preview: two tags in memory, so that the entry dialogs
// run where no panel runtime is installed. Writes are kept until the next
// SetPreviewTags; nothing leaves the process.
#include "preview_tags.h"

#include <cstring>

#include "taglink.h"

namespace {

// Handles: one session number, and a tag handle per tag.
constexpr TagSession kSession = 1;
constexpr TagHandle kRealTag = 1;
constexpr TagHandle kTextTag = 2;

constexpr size_t kTextBytes = 256;

// Tolvar calls in from the preview's one user-interface thread.
double g_real = 0;
char g_text[kTextBytes] = "";

void CopyText(const char* text, char* buffer, size_t size) {
    size_t length = std::strlen(text);
    if (length > size - 1)
        length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

bool IsTag(TagSession session, TagHandle tag) {
    return session == kSession && (tag == kRealTag || tag == kTextTag);
}

} // namespace

extern "C" {

void WINAPI SetPreviewTags(double real, const char* text) {
    g_real = real;
    CopyText(text ? text : "", g_text, sizeof g_text);
}

TagSession WINAPI OpenTagSession(DWORD, DWORD) {
    return kSession;
}

BOOL WINAPI CloseTagSession(TagSession session) {
    return session == kSession;
}

TagHandle WINAPI FindTag(TagSession session, const char* name) {
    if (session != kSession || !name)
        return 0;
    if (std::strcmp(name, PREVIEW_REAL_TAG) == 0)
        return kRealTag;
    return std::strcmp(name, PREVIEW_TEXT_TAG) == 0 ? kTextTag : 0;
}

BOOL WINAPI ReleaseTag(TagSession session, TagHandle tag) {
    return IsTag(session, tag);
}

int WINAPI GetTagType(TagSession session, TagHandle tag) {
    if (!IsTag(session, tag))
        return 0;
    return tag == kTextTag ? TAG_TYPE_MESSAGE : 1;
}

double WINAPI ReadTagReal(TagSession session, TagHandle tag) {
    return session == kSession && tag == kRealTag ? g_real : 0.0;
}

BOOL WINAPI ReadTagString(TagSession session, TagHandle tag, char* buffer, int size) {
    if (session != kSession || tag != kTextTag || !buffer || size <= 0)
        return FALSE;
    CopyText(g_text, buffer, static_cast<size_t>(size));
    return TRUE;
}

BOOL WINAPI WriteTagReal(TagSession session, TagHandle tag, double value) {
    if (session != kSession || tag != kRealTag)
        return FALSE;
    g_real = value;
    return TRUE;
}

BOOL WINAPI WriteTagString(TagSession session, TagHandle tag, const char* text) {
    if (session != kSession || tag != kTextTag || !text)
        return FALSE;
    CopyText(text, g_text, sizeof g_text);
    return TRUE;
}

} // extern "C"
