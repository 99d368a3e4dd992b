// CMessageDlg: the dialog that shows one script text in the entry font, with
// an OK button.
#pragma once

#include "afx_string.h"
#include "bitmap_button.h"
#include "edit.h"
#include "entry_dialog.h"

class CMessageDlg : public CEntryFontDialog {
  public:
    // ownerFitted: the font of the entry dialog under it, when that was made
    // smaller to fit the screen.
    CMessageDlg(const char* message, const EntryCall& call, const LOGFONTA* ownerFitted,
                CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    ImageButtons Buttons() const override;
    bool ShownTexts(CShownTexts& texts) const override;
    ControlRole RoleOf(int controlId) const override;

  private:
    void OnSetFocusMessage();

    CEdit m_editMessage;
    CString m_strMessage;
    CBitmapButton m_btnOK;
};
