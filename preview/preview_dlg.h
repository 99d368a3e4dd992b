// The preview's window: the application, the panel's screen and the texts
// to show; a button for each dialog, which shows it as the operator will see
// it; and what was measured on each.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "core/preview_arguments.h"
#include "core/preview_report.h"
#include "core/sample_texts.h"
#include "dialog.h"
#include "preview_library.h"

class CPreviewDlg : public CDialog {
  public:
    // arguments preselect the application and the screen.
    CPreviewDlg(const PreviewLibrary& library, const PreviewArguments& arguments);

  protected:
    const MessageMap* GetMessageMap() const override;
    bool OnInitDialog() override;

  private:
    void OnShowString();
    void OnShowNumeric();
    void OnShowKeypad();
    void OnShowMessage();
    void OnCheckAll();
    void OnTextsChanged();
    void OnAppChanged();

    // Runs the dialogs of kinds; see RunPreview for close.
    void Show(const DialogKind* kinds, size_t count, bool close);
    // The application's folder: the selected entry's, or as typed.
    bool ReadFolder(bool fromSelection, CString& folder) const;
    // thisStation: the station's own screen was chosen.
    bool ReadScreen(ScreenSize& screen, bool& thisStation) const;
    // When the texts follow the application: its code page's samples.
    void FollowApplication(const char* folder);
    void ShowTexts(const SampleTexts& samples);
    void ReadTexts();
    // What went wrong before any dialog could be shown, in place of the report.
    void ShowProblem(const char* problem);
    void ShowReport();

    const PreviewLibrary& m_library;
    const PreviewArguments& m_arguments;
    ScreenSize m_thisScreen{0, 0};
    PreviewTexts m_texts{};
    PreviewReport m_report{};
    bool m_bRunning = false;
};
