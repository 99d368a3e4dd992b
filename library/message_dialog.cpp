#include "message_dialog.h"

#include "message_dialog_dlg.h"

void ShowEntryMessage(const char* message, CEdit& entryField, const CString& entryText) {
    {
        CMessageDlg dialog(message, nullptr);
        dialog.DoModal();
    }
    entryField.SetSel(0, entryText.GetLength());
    entryField.SendMessage(EM_SCROLLCARET);
}
