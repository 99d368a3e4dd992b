#include "win_app.h"

#include "dialog.h"

namespace {
CWinApp* g_app = nullptr;

std::string HelpFileOf(const std::string& program) {
    size_t dot = program.find_last_of('.');
    size_t slash = program.find_last_of("\\/");
    std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                           ? program.substr(0, dot)
                           : program;
    return stem + ".HLP";
}
} // namespace

CWinApp::CWinApp() {
    g_app = this;
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    m_strHelpFilePath = HelpFileOf(std::string(path, length < sizeof path ? length : 0));
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) const {
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelpA(owner, m_strHelpFilePath.c_str(), command, data);
}

void CWinApp::OnHelp() {
    if (const CDialog* front = CDialog::InnermostModal())
        WinHelp(front->HelpContext(), HELP_CONTEXT);
}

bool CWinApp::OnCmdMsg(UINT id) {
    const AppCommandMap* map = GetCommandMap();
    for (size_t i = 0; i < map->count; ++i)
        if (map->entries[i].id == id) {
            (this->*map->entries[i].handler)();
            return true;
        }
    return false;
}

const AppCommandMap* CWinApp::GetCommandMap() const {
    static const AppCommandMap map{nullptr, 0};
    return &map;
}

CWinApp* AfxGetApp() {
    return g_app;
}
