#include "message_dialog.h"

#include <iterator>

#include "data_exchange.h"
#include "resource.h"

CMessageDlg::CMessageDlg(const char* message, const EntryCall& call, const LOGFONTA* ownerFitted,
                         CWnd* parent)
    : CEntryFontDialog(IDD_MESSAGE, DialogPlacement::kMessage, call, parent, ownerFitted) {
    if (!m_btnOK.LoadBitmaps("OkUp", "OkDown", "OkFocus") || !m_strMessage.Set(message))
        Fail();
}

const MessageMap* CMessageDlg::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        OnNotify<&CMessageDlg::OnSetFocusMessage>(EN_SETFOCUS, IDC_MESSAGE_TEXT),
    };
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}

void CMessageDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_MESSAGE_TEXT, m_editMessage);
    DDX_Text(dx, IDC_MESSAGE_TEXT, m_strMessage);
}

bool CMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.BindToDlgItem(IDOK, this);
    Place(FitToEntryFont({IDC_MESSAGE_TEXT}));
    return true;
}

ImageButtons CMessageDlg::Buttons() const {
    return {{{IDOK, &m_btnOK}}, 1};
}

bool CMessageDlg::ShownTexts(CShownTexts& texts) const {
    return texts.Add(IDC_MESSAGE_TEXT, TextCodePage(), m_strMessage);
}

ControlRole CMessageDlg::RoleOf(int controlId) const {
    return controlId == IDC_MESSAGE_TEXT ? ControlRole::kScriptText : ControlRole::kOther;
}

// The dialog manager hands the focus back to OK: the text never keeps a caret.
void CMessageDlg::OnSetFocusMessage() {
    Send(WM_SETFOCUS, 0, 0);
}
