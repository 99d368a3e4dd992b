// The dialog that shows one script text in the entry font, with an OK button.
#pragma once

#include "afx_string.h"
#include "bitmap_button.h"
#include "dialog.h"
#include "edit.h"
#include "font.h"

class CMessageDlg : public CDialog {
  public:
    CMessageDlg(const char* message, CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSetFont(CFont* font) override;

  private:
    void OnSetFocusMessage();

    CEdit m_editMessage;
    CString m_strMessage;
    CFont m_entryFont;
    CBitmapButton m_btnOK;
};
