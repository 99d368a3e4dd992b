#include "numeric_entry_base.h"

#include "code_page_text.h"
#include "data_exchange.h"
#include "entry_message.h"
#include "shared_state.h"

CNumericEntryBase::CNumericEntryBase(const NumericEntryControls& controls,
                                     const NumericEntryRequest& request, double value,
                                     const EntryCall& call, CWnd* parent)
    : CEntryFontDialog(controls.templateId, DialogPlacement::kEntry, call, parent), m_szNumber(),
      m_controls(controls) {
    if (!m_btnOK.LoadBitmaps("OKUP", "OKDOWN", "OKFOCUS") ||
        !m_btnCancel.LoadBitmaps("CANCELUP", "CANCELDOWN", "CANCELFOCUS")) {
        Fail();
        return;
    }
    m_dLowLimit = request.lowLimit;
    m_dHighLimit = request.highLimit;
    m_dValue = value;
    if (!m_strPrompt.Set(request.prompt) || !m_strCurLabel.Set(request.curLabel) ||
        !m_strMinLabel.Set(request.minLabel) || !m_strMaxLabel.Set(request.maxLabel) ||
        !m_strNewLabel.Set(request.newLabel))
        Fail();
    m_pszRangeMsg = request.rangeMsg;
    m_pszFormatMsg = request.formatMsg;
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

bool CNumericEntryBase::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnOK.BindToDlgItem(IDOK, this);
    m_btnCancel.BindToDlgItem(IDCANCEL, this);
    // The numbers are in place before the layout, which may be widened to them.
    ShowNumber(m_dValue, m_editCurValue);
    ShowNumber(m_dValue, m_editEntry);
    ShowNumber(m_dLowLimit, m_editMinValue);
    ShowNumber(m_dHighLimit, m_editMaxValue);
    const NumericEntryControls& c = m_controls;
    WindowPlace rect = FitToEntryFont({c.prompt, c.curLabel, c.minLabel, c.maxLabel, c.newLabel,
                                       c.curValue, c.minValue, c.maxValue});
    Place(rect);
    return true;
}

bool CNumericEntryBase::ShownTexts(CShownTexts& texts) const {
    const NumericEntryControls& c = m_controls;
    UINT codePage = TextCodePage();
    const struct {
        int id;
        double value;
    } numbers[] = {{c.curValue, m_dValue}, {c.minValue, m_dLowLimit}, {c.maxValue, m_dHighLimit}};
    if (!texts.Add(c.prompt, codePage, m_strPrompt) ||
        !texts.Add(c.curLabel, codePage, m_strCurLabel) ||
        !texts.Add(c.minLabel, codePage, m_strMinLabel) ||
        !texts.Add(c.maxLabel, codePage, m_strMaxLabel) ||
        !texts.Add(c.newLabel, codePage, m_strNewLabel))
        return false;
    // As ShowNumber shows them: ASCII, the same in every code page.
    for (const auto& number : numbers) {
        char shown[kNumberChars];
        FormatNumber(number.value, shown);
        if (!texts.Add(number.id, 1252, shown))
            return false;
    }
    return true;
}

// Numbers are ASCII in every code page.
void CNumericEntryBase::ShowNumber(double value, const CEdit& field) {
    FormatNumber(value, m_szNumber);
    wchar_t shown[kNumberChars];
    for (int i = 0; i < kNumberChars; ++i)
        shown[i] = static_cast<unsigned char>(m_szNumber[i]);
    ::SetWindowTextW(field.m_hWnd, shown);
}

void CNumericEntryBase::OnOK() {
    bool taken = UpdateData(true);
    if (HasFailed())
        return;
    // A character the code page cannot hold is no number: the format message,
    // with the whole entry selected.
    if (!taken) {
        RefuseEntry(m_pszFormatMsg, -1);
        return;
    }
    EntryCheck check = CheckNumericEntry(m_strEntry, m_dLowLimit, m_dHighLimit);
    m_dValue = check.value;
    // Only the member is trimmed; the field keeps the text as typed.
    if (!m_strEntry.Set(m_strEntry.GetString() + check.text.first, check.text.length)) {
        Fail();
        return;
    }
    if (check.verdict == EntryVerdict::kAccepted) {
        StoreValueText(m_strEntry);
        CDialog::OnOK();
        return;
    }
    // The selection counts the field's own units, which double-byte and UTF-8
    // texts have fewer of than bytes.
    CWideText trimmed;
    if (!DecodeText(TextCodePage(), m_strEntry, static_cast<size_t>(m_strEntry.GetLength()),
                    trimmed)) {
        Fail();
        return;
    }
    RefuseEntry(check.verdict == EntryVerdict::kRangeMessage ? m_pszRangeMsg : m_pszFormatMsg,
                static_cast<int>(trimmed.GetLength()));
}

void CNumericEntryBase::RefuseEntry(const char* message, int selectionEnd) {
    // A script that passes no message gets an empty one rather than a crash.
    // An operator who cannot be told why the entry is refused gets no dialog
    // that silently refuses: the call ends as cancelled.
    if (!ShowEntryMessage(message ? message : "", m_editEntry, selectionEnd, Call(),
                          FittedFont())) {
        Fail();
        return;
    }
    m_editEntry.SetFocus();
}

void CNumericEntryBase::OnCancel() {
    CDialog::OnCancel();
}

ImageButtons CNumericEntryBase::Buttons() const {
    return {{{IDOK, &m_btnOK}, {IDCANCEL, &m_btnCancel}}, 2};
}

ControlRole CNumericEntryBase::RoleOf(int controlId) const {
    const NumericEntryControls& c = m_controls;
    for (int text : {c.prompt, c.curLabel, c.minLabel, c.maxLabel, c.newLabel})
        if (controlId == text)
            return ControlRole::kScriptText;
    for (int number : {c.curValue, c.minValue, c.maxValue, c.entry})
        if (controlId == number)
            return ControlRole::kNumber;
    return ControlRole::kOther;
}

void CNumericEntryBase::OnSetFocusReadOnly() {
    m_editEntry.SetFocus();
}
