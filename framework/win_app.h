// CWinApp: the one application object of a program or library. The framework's
// entry code calls InitInstance; a dialog-based program runs its dialog there
// and returns false, so no message loop follows. Unlike its namesake it has no
// message loop, document templates or idle handling: only start-up, the help
// file and a command map for the commands that no dialog takes.
#pragma once

#include <windows.h>

#include <cstddef>

#include "wnd.h"

// The standard Help command: F1 in a dialog, for the application to answer.
constexpr UINT ID_HELP = 0xE146;

class CWinApp;

struct AppCommandEntry {
    UINT id;
    // Gets the help context of the dialog that passed the command on.
    void (CWinApp::*handler)(DWORD helpContext);
};

struct AppCommandMap {
    const AppCommandEntry* entries;
    size_t count;
};

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Starts the application; false ends it (a program) or fails the load (a library).
    virtual bool InitInstance() { return true; }

    // Asks the system help viewer for a topic of the program's help file, for
    // the main window.
    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT) const;
    // The standard F1 help: the help topic of the dialog in front.
    void OnHelp(DWORD helpContext);
    // Runs the handler of a command that no window took, from the dialog of
    // this help context; false when the application has none.
    bool OnCmdMsg(UINT id, DWORD helpContext);

    CWnd* m_pMainWnd = nullptr;
    // The program's own path with the extension HLP; empty when it does not fit.
    char m_szHelpFilePath[MAX_PATH] = "";

  protected:
    // Empty: a program adds the framework commands it wants answered.
    virtual const AppCommandMap* GetCommandMap() const;
};

// The application object of this program or library.
CWinApp* AfxGetApp();
