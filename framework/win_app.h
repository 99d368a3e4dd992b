// CWinApp: the one application object of a program. The framework's entry code
// calls InitInstance; a dialog-based program runs its dialog there and returns
// FALSE, so no message loop follows.
#pragma once

#include <windows.h>

#include <string>

#include "wnd.h"

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() = 0;

    // Asks the system help viewer for a topic of the program's help file, for
    // the main window.
    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT) const;

    CWnd* m_pMainWnd = nullptr;
    // The program's own path with the extension HLP.
    std::string m_strHelpFilePath;
};

// The program's application object; null in a library.
CWinApp* AfxGetApp();
