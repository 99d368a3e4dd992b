#include "numeric_entry_base.h"

#include "data_exchange.h"
#include "entry_font.h"
#include "message_dialog.h"
#include "place_entry_dialog.h"
#include "resource_exception.h"
#include "shared_state.h"

CNumericEntryBase::CNumericEntryBase(const NumericEntryControls& controls, double lowLimit,
                                     double highLimit, double value, const char* prompt,
                                     const char* curLabel, const char* minLabel,
                                     const char* maxLabel, const char* newLabel,
                                     const char* rangeMsg, const char* formatMsg, CWnd* parent)
    : CDialog(controls.templateId, parent), m_szNumber(), m_controls(controls) {
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS"))
        AfxThrowResourceException();
    m_dLowLimit = lowLimit;
    m_dHighLimit = highLimit;
    m_dValue = value;
    m_strPrompt = prompt;
    m_strCurLabel = curLabel;
    m_strMinLabel = minLabel;
    m_strMaxLabel = maxLabel;
    m_strNewLabel = newLabel;
    m_pszRangeMsg = rangeMsg;
    m_pszFormatMsg = formatMsg;
}

void CNumericEntryBase::DoDataExchange(CDataExchange* dx) {
    const NumericEntryControls& c = m_controls;
    DDX_Control(dx, c.entry, m_editEntry);
    DDX_Control(dx, c.newLabel, m_editNewLabel);
    DDX_Control(dx, c.minValue, m_editMinValue);
    DDX_Control(dx, c.minLabel, m_editMinLabel);
    DDX_Control(dx, c.prompt, m_editPrompt);
    DDX_Control(dx, c.maxValue, m_editMaxValue);
    DDX_Control(dx, c.maxLabel, m_editMaxLabel);
    DDX_Control(dx, c.curValue, m_editCurValue);
    DDX_Control(dx, c.curLabel, m_editCurLabel);
    DDX_Text(dx, c.curLabel, m_strCurLabel);
    DDX_Text(dx, c.curValue, m_strCurValue);
    DDX_Text(dx, c.maxLabel, m_strMaxLabel);
    DDX_Text(dx, c.maxValue, m_strMaxValue);
    DDX_Text(dx, c.prompt, m_strPrompt);
    DDX_Text(dx, c.minLabel, m_strMinLabel);
    DDX_Text(dx, c.minValue, m_strMinValue);
    DDX_Text(dx, c.newLabel, m_strNewLabel);
    DDX_Text(dx, c.entry, m_strEntry);
}

BOOL CNumericEntryBase::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.SubclassDlgItem(IDOK, this);
    m_btnOK.SizeToContent();
    m_btnCancel.SubclassDlgItem(IDCANCEL, this);
    m_btnCancel.SizeToContent();
    FitDialogToFont(*this, m_entryFont);
    MoveEntryDialog(*this);
    ShowNumber(m_dValue, m_editCurValue);
    ShowNumber(m_dValue, m_editEntry);
    ShowNumber(m_dLowLimit, m_editMinValue);
    ShowNumber(m_dHighLimit, m_editMaxValue);
    MakeEntryDialogTopmost(*this);
    return TRUE;
}

void CNumericEntryBase::ShowNumber(double value, const CEdit& field) {
    FormatNumber(value, m_szNumber);
    ::SetWindowTextA(field.m_hWnd, m_szNumber);
}

void CNumericEntryBase::OnSetFont(CFont* font) {
    (void)font;
    CreateEntryFont(m_entryFont);
    CDialog::OnSetFont(&m_entryFont);
}

void CNumericEntryBase::OnOK() {
    UpdateData(TRUE);
    EntryCheck check = CheckNumericEntry(m_strEntry, m_dLowLimit, m_dHighLimit);
    m_strEntry = check.text;
    m_dValue = check.value;
    if (check.verdict == EntryVerdict::kAccepted) {
        StoreValueText(m_strEntry);
        CDialog::OnOK();
        return;
    }
    const char* message =
        check.verdict == EntryVerdict::kRangeMessage ? m_pszRangeMsg : m_pszFormatMsg;
    // A script that passes no message gets an empty one rather than a crash.
    ShowEntryMessage(message ? message : "", m_editEntry, m_strEntry);
    m_editEntry.SetFocus();
}

void CNumericEntryBase::OnCancel() {
    CDialog::OnCancel();
}

void CNumericEntryBase::OnSetFocusReadOnly() {
    m_editEntry.SetFocus();
}
