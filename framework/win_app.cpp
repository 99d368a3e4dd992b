#include "win_app.h"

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

CWinApp* AfxGetApp() {
    return g_app;
}
