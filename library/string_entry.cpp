#include "string_entry.h"

#include "result_codes.h"
#include "shared_state.h"
#include "string_entry_dialog.h"
#include "taglink.h"

int RunStringEntry(const char* tagName, const char* prompt) {
    if (!tagName)
        return kResultBadArguments;
    TagSession session = OpenTagSession(0, 0);
    if (!session)
        return kResultNoSession;
    TagHandle tag = FindTag(session, tagName);
    if (!tag) {
        CloseTagSession(session);
        return kResultTagNotFound;
    }
    if (GetTagType(session, tag) != TAG_TYPE_MESSAGE) {
        ReleaseTag(session, tag);
        CloseTagSession(session);
        return kResultWrongTagType;
    }
    ReadTagString(session, tag, g_valueBuffer, sizeof g_valueBuffer);
    g_valueBuffer[kValueBufferChars] = '\0';

    bool confirmed;
    {
        CStringEntryDlg dialog(g_valueBuffer, prompt, nullptr);
        confirmed = dialog.DoModal() == IDOK;
    }
    int result = kResultCancelled;
    if (confirmed)
        result = WriteTagString(session, tag, g_valueBuffer) ? kResultWritten : kResultWriteFailed;
    ReleaseTag(session, tag);
    CloseTagSession(session);
    return result;
}
