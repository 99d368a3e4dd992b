#include "string_entry.h"

#include "entry_tag.h"
#include "result_codes.h"
#include "shared_state.h"
#include "string_entry_dialog.h"

int RunStringEntry(const char* tagName, const char* prompt) {
    if (!tagName)
        return kResultBadArguments;
    EntryTag entry;
    if (int failure = OpenEntryTag(tagName, TagKind::kMessage, entry))
        return failure;
    ReadTagString(entry.session, entry.tag, g_valueBuffer, sizeof g_valueBuffer);
    g_valueBuffer[kValueBufferChars] = '\0';

    bool confirmed;
    {
        CStringEntryDlg dialog(g_valueBuffer, prompt, nullptr);
        confirmed = dialog.DoModal() == IDOK;
    }
    int result = kResultCancelled;
    if (confirmed)
        result = WriteTagString(entry.session, entry.tag, g_valueBuffer) ? kResultWritten
                                                                         : kResultWriteFailed;
    CloseEntryTag(entry);
    return result;
}
