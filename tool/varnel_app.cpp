#include "varnel_app.h"

#include "varnel_dlg.h"

namespace {
CVarnelApp theApp;

const AppCommandEntry kCommands[] = {
    {ID_HELP, &CWinApp::OnHelp},
};
} // namespace

const AppCommandMap* CVarnelApp::GetCommandMap() const {
    static const AppCommandMap map{kCommands, sizeof kCommands / sizeof kCommands[0]};
    return &map;
}

bool CVarnelApp::InitInstance() {
    CVarnelDlg dialog;
    // Only the button images can be missing before the dialog opens.
    const char* problem = dialog.HasFailed() ? "Button images not found!" : nullptr;
    if (!problem) {
        m_pMainWnd = &dialog;
        if (dialog.DoModal() == -1)
            problem = "Not enough memory!";
        m_pMainWnd = nullptr;
    }
    if (problem)
        ::MessageBoxA(nullptr, problem, "Varnel", MB_OK | MB_ICONEXCLAMATION);
    // The dialog was the whole program: no message loop follows.
    return false;
}
