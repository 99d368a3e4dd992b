/*
 * Keeps the current application object, answers its commands and opens its help file. The
 * constructor registers the object for AfxGetApp and derives the help path from the program's own.
 * A dialog passes on commands it did not take; OnCmdMsg finds the first matching entry of
 * GetCommandMap and calls its handler with the help context.
 */
#include "win_app.h"

#include <cstring>

namespace {
CWinApp* g_app = nullptr;

// The program's path with its extension, if any, replaced by ".HLP".
void HelpFileOf(const char* program, char (&help)[MAX_PATH]) {
    size_t stem = std::strlen(program);
    // Stops at the last slash, so a dot in a folder name is not taken for an extension:
    // C:\a.b\prog becomes C:\a.b\prog.HLP.
    for (size_t i = stem; i > 0 && program[i - 1] != '\\' && program[i - 1] != '/'; --i)
        if (program[i - 1] == '.') {
            stem = i - 1;
            break;
        }
    const char kExtension[] = ".HLP";
    if (stem + sizeof kExtension > sizeof help)
        return;
    std::memcpy(help, program, stem);
    std::memcpy(help + stem, kExtension, sizeof kExtension);
}
} // namespace

CWinApp::CWinApp() {
    g_app = this;
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer size means the path was cut short.
    if (length > 0 && length < sizeof path)
        HelpFileOf(path, m_szHelpFilePath);
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) const {
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelpA(owner, m_szHelpFilePath, command, data);
}

void CWinApp::OnHelp(DWORD helpContext) {
    WinHelp(helpContext, HELP_CONTEXT);
}

bool CWinApp::OnCmdMsg(UINT id, DWORD helpContext) {
    const AppCommandMap* map = GetCommandMap();
    for (size_t i = 0; i < map->count; ++i)
        if (map->entries[i].id == id) {
            (this->*map->entries[i].handler)(helpContext);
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
