#include "keypad_entry_dialog.h"

#include <cstring>
#include <iterator>

#include "resource.h"

namespace {

constexpr NumericEntryControls kKeypadEntryControls = {
    IDD_KEYPAD_ENTRY,  IDC_KEY_ENTRY,     IDC_KEY_PROMPT,    IDC_KEY_CUR_LABEL, IDC_KEY_CUR_VALUE,
    IDC_KEY_MIN_LABEL, IDC_KEY_MIN_VALUE, IDC_KEY_MAX_LABEL, IDC_KEY_MAX_VALUE, IDC_KEY_NEW_LABEL,
};

} // namespace

CKeypadEntryDlg::CKeypadEntryDlg(const NumericEntryRequest& request, double value,
                                 const EntryCall& call, CWnd* parent)
    : CNumericEntryBase(kKeypadEntryControls, request, value, call, parent) {}

const MessageMap* CKeypadEntryDlg::GetMessageMap() const {
    static constexpr MessageMapEntry entries[] = {
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 0),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 1),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 2),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 3),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 4),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 5),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 6),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 7),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 8),
        OnNotify<&CKeypadEntryDlg::OnDigitKey>(BN_CLICKED, IDC_KEY_DIGIT_0 + 9),
        OnNotify<&CKeypadEntryDlg::OnBackspaceKey>(BN_CLICKED, IDC_KEY_BACKSPACE),
        OnNotify<&CKeypadEntryDlg::OnPointKey>(BN_CLICKED, IDC_KEY_POINT),
        OnNotify<&CKeypadEntryDlg::OnMinusKey>(BN_CLICKED, IDC_KEY_MINUS),
    };
    static constexpr auto focusRows = ReadOnlyFocusRows<CKeypadEntryDlg>(kKeypadEntryControls);
    static const MessageMap focusMap{CDialog::GetThisMessageMap(), focusRows.data(),
                                     focusRows.size()};
    static const MessageMap map{&focusMap, entries, std::size(entries)};
    return &map;
}

// The digits, the point and the minus sign; backspace stands beside them.
ControlRole CKeypadEntryDlg::RoleOf(int controlId) const {
    if (controlId >= IDC_KEY_DIGIT_0 && controlId <= IDC_KEY_MINUS)
        return ControlRole::kKeypadKey;
    return CNumericEntryBase::RoleOf(controlId);
}

// A key takes the focus from the entry field, whose selection stays; each key
// acts on that selection and hands the focus back.
void CKeypadEntryDlg::OnDigitKey(UINT controlId) {
    const wchar_t text[] = {static_cast<wchar_t>(L'0' + (controlId - IDC_KEY_DIGIT_0)), L'\0'};
    m_editEntry.ReplaceSel(text);
    m_editEntry.SetFocus();
}

void CKeypadEntryDlg::OnBackspaceKey() {
    m_editEntry.Send(WM_CHAR, '\b', 0);
    m_editEntry.SetFocus();
}

// A text that the code page cannot hold is not read: the keys then act only
// where the whole text is selected.
void CKeypadEntryDlg::OnPointKey() {
    bool taken = UpdateData(true);
    if (HasFailed())
        return;
    // A second point is never inserted, except over the whole text.
    if (IsWholeTextSelected() || (taken && !std::strchr(m_strEntry, '.')))
        m_editEntry.ReplaceSel(L".");
    m_editEntry.SetFocus();
}

void CKeypadEntryDlg::OnMinusKey() {
    bool taken = UpdateData(true);
    if (HasFailed())
        return;
    if (IsWholeTextSelected()) {
        m_editEntry.ReplaceSel(L"-");
    } else if (taken) {
        // The sign goes in front wherever the caret is; it is never removed.
        if (m_strEntry[0] != '-' && !m_strEntry.Insert(0, "-")) {
            Fail();
            return;
        }
        UpdateData(false);
    }
    m_editEntry.SetFocus();
}

bool CKeypadEntryDlg::IsWholeTextSelected() const {
    int start, end;
    m_editEntry.GetSel(start, end);
    return start == 0 && end == m_editEntry.GetTextLength();
}
