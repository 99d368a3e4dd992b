/*
 * Runs one text entry on a message tag, from opening it to the result code. g_valueBuffer carries
 * the text both ways: the tag's current text into the dialog, then the accepted text to the write.
 */
#include "string_entry.h"

#include "entry_tag.h"
#include "result_codes.h"
#include "shared_state.h"
#include "string_entry_dialog.h"

int RunStringEntry(const char* tagName, const char* prompt, const EntryCall& call) {
    if (!tagName)
        return kResultBadArguments;
    EntryTag entry;
    if (int failure = entry.Open(tagName, TagKind::kMessage))
        return failure;
    ReadTagString(entry.Session(), entry.Tag(), g_valueBuffer, sizeof g_valueBuffer);
    // Ends the text within the buffer whatever the read left in its last byte.
    g_valueBuffer[kValueBufferChars] = '\0';

    bool confirmed;
    {
        CStringEntryDlg dialog(g_valueBuffer, prompt, call, nullptr);
        confirmed = dialog.DoModal() == IDOK;
    }
    if (!confirmed)
        return kResultCancelled;
    return WriteTagString(entry.Session(), entry.Tag(), g_valueBuffer) ? kResultWritten
                                                                       : kResultWriteFailed;
}
