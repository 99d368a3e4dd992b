// The main dialog of Varnel: the host's applications, the entry font stored for
// the selected one, the font picker, and saving into that application's
// TOLVAR.INI.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "bitmap_button.h"
#include "combo_box.h"
#include "dialog.h"
#include "edit.h"

class CVarnelDlg : public CDialog {
  public:
    explicit CVarnelDlg(CWnd* parent = nullptr);

  protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    bool OnSysCommand(WPARAM command, LPARAM parameter, INT_PTR& result);
    bool OnPaint(WPARAM, LPARAM, INT_PTR& result);
    bool OnQueryDragIcon(WPARAM, LPARAM, INT_PTR& result);
    void OnSelectFont();
    void OnHelpButton();
    void OnSelchangeAppList();

    void FillAppList();
    // false after failing the dialog when memory ran out.
    bool AddToAppList(const char* directory);
    bool SelectInAppList(const char* directory, bool& found);
    // The length of the FaceName read.
    int ReadCurrentFont();
    void ShowCurrentFont();
    // 1 when every key was written, else 0 after telling the engineer why.
    int WriteCurrentFont();
    void EmptyFontFields();
    void ShowWarning(const char* text) const;

    CComboBox m_comboApp;
    CEdit m_editStyle;
    CEdit m_editSize;
    CEdit m_editFont;
    CString m_strFont;
    CString m_strStyle;
    CString m_strSize;
    CString m_strAppDir;
    CBitmapButton m_btnOK;
    CBitmapButton m_btnCancel;
    CBitmapButton m_btnHelp;
    int m_bFontPicked = 0;
    int m_bSettingsFound = 0;
    char m_szFaceName[32] = "";
    int m_nPointSize = 0;
    int m_bStrikeOut = 0;
    int m_bUnderline = 0;
    int m_bBold = 0;
    int m_bItalic = 0;
    HICON m_hIcon = nullptr;
    LOGFONTA m_logFont{};
};
