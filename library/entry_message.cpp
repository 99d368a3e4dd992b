/*
 * The message dialog runs modally and is destroyed before the entry field is touched; a DoModal
 * result of -1 leaves the field unchanged.
 */
#include "entry_message.h"

#include "message_dialog.h"

bool ShowEntryMessage(const char* message, CEdit& entryField, int selectionEnd,
                      const EntryCall& call, const LOGFONTA* ownerFitted) {
    {
        CMessageDlg dialog(message, call, ownerFitted, nullptr);
        if (dialog.DoModal() == -1)
            return false;
    }
    entryField.SetSel(0, selectionEnd);
    entryField.Send(EM_SCROLLCARET);
    return true;
}
