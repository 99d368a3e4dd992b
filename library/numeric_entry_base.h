// What the numeric entry dialog and the keypad entry dialog share: members,
// data exchange, opening, the OK test and its messages. Only the template and
// its control numbers tell them apart.
#pragma once

#include <array>

#include "afx_string.h"
#include "bitmap_button.h"
#include "core/numeric_rules.h"
#include "edit.h"
#include "entry_dialog.h"
#include "numeric_entry_request.h"

// The template of a numeric dialog and the numbers of its controls by role.
struct NumericEntryControls {
    UINT templateId;
    int entry;
    int prompt;
    int curLabel;
    int curValue;
    int minLabel;
    int minValue;
    int maxLabel;
    int maxValue;
    int newLabel;
};

class CNumericEntryBase : public CEntryFontDialog {
  protected:
    // Msg1 and Msg2 are kept as pointers: they must outlive the dialog.
    CNumericEntryBase(const NumericEntryControls& controls, const NumericEntryRequest& request,
                      double value, const EntryCall& call, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    ImageButtons Buttons() const override;
    bool ShownTexts(CShownTexts& texts) const override;
    ControlRole RoleOf(int controlId) const override;

    // Every read-only field hands the focus to the entry field: the message
    // map rows of a dialog D whose controls are these.
    template <class D>
    static constexpr std::array<MessageMapEntry, 8>
    ReadOnlyFocusRows(const NumericEntryControls& c) {
        return {OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.prompt),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.curLabel),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.curValue),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.minLabel),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.minValue),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.maxLabel),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.maxValue),
                OnNotify<&D::OnSetFocusReadOnly>(EN_SETFOCUS, c.newLabel)};
    }
    void OnSetFocusReadOnly();

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
    char m_szNumber[kNumberChars];
    double m_dLowLimit;
    double m_dHighLimit;
    double m_dValue;
    const char* m_pszRangeMsg;
    const char* m_pszFormatMsg;
    CEdit m_editEntry;
    CEdit m_editNewLabel;
    CEdit m_editMinValue;
    CEdit m_editMinLabel;
    CEdit m_editPrompt;
    CEdit m_editMaxValue;
    CEdit m_editMaxLabel;
    CEdit m_editCurValue;
    CEdit m_editCurLabel;
    CString m_strCurLabel;
    CString m_strCurValue;
    CString m_strMaxLabel;
    CString m_strMaxValue;
    CString m_strPrompt;
    CString m_strMinLabel;
    CString m_strMinValue;
    CString m_strNewLabel;
    CString m_strEntry;

  private:
    void ShowNumber(double value, const CEdit& field);
    // The entry could not be taken as a number: the script's message, then
    // the first selectionEnd units of the entry selected again.
    void RefuseEntry(const char* message, int selectionEnd);

    const NumericEntryControls m_controls;
};
