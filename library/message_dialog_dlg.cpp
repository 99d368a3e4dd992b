/*
 * Shows one script text in a font of the dialog's own. OnSetFont creates that font, and
 * OnInitDialog later fits the button and the window to it.
 */
#include "message_dialog_dlg.h"

#include <iterator>

#include "data_exchange.h"
#include "entry_font.h"
#include "resource.h"
#include "resource_exception.h"

CMessageDlg::CMessageDlg(const char* message, CWnd* parent) : CDialog(IDD_MESSAGE, parent) {
    // Thrown from the constructor, so no dialog object exists without its button pictures.
    if (!m_btnOK.LoadBitmaps("OkUp", "OkDown", "OkFocus"))
        AfxThrowResourceException();
    m_strMessage = message;
}

const MessageMap* CMessageDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        OnNotify(EN_SETFOCUS, IDC_MESSAGE_TEXT, &CMessageDlg::OnSetFocusMessage),
    };
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}

void CMessageDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_MESSAGE_TEXT, m_editMessage);
    DDX_Text(dx, IDC_MESSAGE_TEXT, m_strMessage);
}

BOOL CMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.SubclassDlgItem(IDOK, this);
    // The button takes its size from its pictures, once it is attached to the control.
    m_btnOK.SizeToContent();
    FitDialogToFont(*this, m_entryFont);
    return TRUE;
}

void CMessageDlg::OnSetFont(CFont*) {
    // The font passed in is ignored. WM_SETFONT arrives before WM_INITDIALOG, so m_entryFont
    // exists by the time FitDialogToFont uses it.
    CreateEntryFont(m_entryFont);
    CDialog::OnSetFont(&m_entryFont);
}

// The dialog manager hands the focus back to OK: the text never keeps a caret.
void CMessageDlg::OnSetFocusMessage() {
    SendMessage(WM_SETFOCUS, 0, 0);
}
