#include "entry_message.h"

#include "message_dialog.h"

void ShowEntryMessage(const char* message, CEdit& entryField, int selectionEnd) {
    {
        CMessageDlg dialog(message, nullptr);
        dialog.DoModal();
    }
    entryField.SetSel(0, selectionEnd);
    entryField.Send(EM_SCROLLCARET);
}
