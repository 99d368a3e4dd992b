// The one-line text entry dialog.
#pragma once

#include "afx_string.h"
#include "bitmap_button.h"
#include "edit.h"
#include "entry_dialog.h"

// Built on CEntryFontDialog, which it fits out through the overrides: message map, data exchange,
// the buttons with images, the texts to measure and each control's role.
class CStringEntryDlg : public CEntryFontDialog {
  public:
    CStringEntryDlg(const char* initialText, const char* prompt, const EntryCall& call,
                    CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    ImageButtons Buttons() const override;
    // CShownTexts holds at most eight texts and drops a further one without reporting a failure.
    bool ShownTexts(CShownTexts& texts) const override;
    ControlRole RoleOf(int controlId) const override;

  private:
    void OnChangeEntry();
    void OnSetFocusPrompt();

    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
    CEdit m_editPrompt;
    CEdit m_editEntry;
    CString m_strEntry;
    CString m_strPrompt;
};
