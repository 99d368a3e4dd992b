// The main dialog of Varnel: the host's applications and any folder browsed
// to, the entry font and the options stored for the selected one, the font
// picker, saving into that application's TOLVAR.INI, and its preview.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "bitmap_button.h"
#include "combo_box.h"
#include "core/options.h"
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
    void OnApply();
    void OnBrowse();
    void OnPreview();
    void OnOptionChanged();

    void FillAppList();
    void FillOptionLists();
    void AttachPreviewTip();
    // false after failing the dialog when memory ran out.
    bool AddToAppList(const char* directory);
    bool SelectInAppList(const char* directory, bool& found);
    // The length of the FaceName read; the options are read with it.
    int ReadCurrentFont();
    void ShowCurrentFont();
    // Reads and shows the selected application's settings.
    void ShowApplication();
    // 1 when every key was written, else 0 after telling the engineer why.
    int WriteCurrentFont();
    void EmptyFontFields();
    void ShowWarning(const char* text) const;

    // The options as the file holds them; path is null when there is none.
    void ReadOptions(const char* path);
    void ShowOptions(const Options& options);
    Options ChosenOptions() const;
    bool HasUnsavedChanges() const;
    // Apply only with something to save; the mirrored layout only for texts
    // that can read from the right.
    void EnableControls();
    // Writes the font and the options to the selected application, as OK
    // does; false, after telling the engineer why, when nothing was saved.
    bool SaveSettings();
    // Before the shown application's changes would go: saves them or drops
    // them as the engineer answers; false when the engineer stays.
    bool SaveOrDropChanges();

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

    // The options as last read, against which the controls count as changed.
    Options m_readOptions;
    // A font picked since the last reading or saving.
    bool m_bPickUnsaved = false;
    // The list entry whose settings are shown.
    int m_nShownApp = CB_ERR;
    // TolvarPreview.exe, empty when there is none.
    wchar_t m_szPreview[MAX_PATH] = L"";
};
