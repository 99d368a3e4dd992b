#include "string_entry_dialog.h"

#include <iterator>

#include "data_exchange.h"
#include "resource.h"
#include "shared_state.h"

CStringEntryDlg::CStringEntryDlg(const char* initialText, const char* prompt, const EntryCall& call,
                                 CWnd* parent)
    : CEntryFontDialog(IDD_STRING_ENTRY, DialogPlacement::kEntry, call, parent) {
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS") ||
        !m_strPrompt.Set(prompt) || !m_strEntry.Set(initialText))
        Fail();
}

const MessageMap* CStringEntryDlg::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        OnNotify<&CStringEntryDlg::OnChangeEntry>(EN_CHANGE, IDC_STRING_ENTRY),
        OnNotify<&CStringEntryDlg::OnSetFocusPrompt>(EN_SETFOCUS, IDC_STRING_PROMPT),
    };
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}

void CStringEntryDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_STRING_PROMPT, m_editPrompt);
    DDX_Control(dx, IDC_STRING_ENTRY, m_editEntry);
    DDX_Text(dx, IDC_STRING_ENTRY, m_strEntry);
    DDX_Text(dx, IDC_STRING_PROMPT, m_strPrompt);
}

bool CStringEntryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The accepted text travels in a 256-byte buffer: the field takes no more.
    m_editEntry.LimitText(kValueBufferChars);
    m_btnOK.BindToDlgItem(IDOK, this);
    m_btnCancel.BindToDlgItem(IDCANCEL, this);
    Place(FitToEntryFont({IDC_STRING_PROMPT}));
    return true;
}

void CStringEntryDlg::OnOK() {
    // The field's limit counts characters, not bytes: double-byte text, or text
    // that another program set, can still be longer than the buffer; and a
    // typed character may not exist in the code page. A cut or altered text
    // is not what the operator confirmed, so it is refused: a beep, the text
    // selected for retyping, and the dialog stays.
    bool taken = UpdateData(true);
    if (HasFailed())
        return;
    if (!taken || m_strEntry.GetLength() > kValueBufferChars) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        m_editEntry.SetFocus();
        m_editEntry.SetSel(0, -1);
        return;
    }
    StoreValueText(m_strEntry);
    CDialog::OnOK();
}

void CStringEntryDlg::OnCancel() {
    CDialog::OnCancel();
}

ImageButtons CStringEntryDlg::Buttons() const {
    return {{{IDOK, &m_btnOK}, {IDCANCEL, &m_btnCancel}}, 2};
}

bool CStringEntryDlg::ShownTexts(CShownTexts& texts) const {
    return texts.Add(IDC_STRING_PROMPT, TextCodePage(), m_strPrompt);
}

ControlRole CStringEntryDlg::RoleOf(int controlId) const {
    return controlId == IDC_STRING_PROMPT || controlId == IDC_STRING_ENTRY
               ? ControlRole::kScriptText
               : ControlRole::kOther;
}

void CStringEntryDlg::OnChangeEntry() {
    ::InvalidateRgn(m_editEntry.m_hWnd, nullptr, TRUE);
}

void CStringEntryDlg::OnSetFocusPrompt() {
    m_editEntry.SetFocus();
}
