#include "varnel_app.h"

#include "resource_exception.h"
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

BOOL CVarnelApp::InitInstance() {
    try {
        CVarnelDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
    } catch (const CResourceException&) {
        m_pMainWnd = nullptr;
        ::MessageBoxA(nullptr, "Button images not found!", "Varnel", MB_OK | MB_ICONEXCLAMATION);
    }
    // The dialog was the whole program: no message loop follows.
    return FALSE;
}
