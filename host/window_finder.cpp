/*
 * Lists the visible windows of a thread or process and polls them until a dialog appears or goes
 * away. Messages that need an answer are sent with a time limit and clicks are posted, so a busy
 * or hung window cannot block the calling thread for good.
 */
#include "window_finder.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Passed to the enumeration through its LPARAM; windows points to the caller's vector. A processId
// of 0 accepts windows of any process.
struct Collect {
    DWORD processId;
    std::vector<HWND>* windows;
};

BOOL CALLBACK CollectVisible(HWND window, LPARAM lParam) {
    Collect& collect = *reinterpret_cast<Collect*>(lParam);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (::IsWindowVisible(window) && (!collect.processId || process == collect.processId))
        collect.windows->push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at this window.
    return TRUE;
}

bool IsDialog(HWND window) {
    char className[64] = "";
    ::GetClassNameA(window, className, sizeof className);
    // The system's own window class for dialogs.
    return std::string(className) == "#32770";
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
    for (HWND w : windows)
        if (w == window)
            return true;
    return false;
}

} // namespace

// A thread's windows are enumerated directly, with no process to compare. EnumWindows goes through
// the whole desktop, so there CollectVisible filters by process.
std::vector<HWND> WindowFinder::Windows() const {
    std::vector<HWND> windows;
    Collect collect{m_processId, &windows};
    if (m_threadId)
        ::EnumThreadWindows(m_threadId, &CollectVisible, reinterpret_cast<LPARAM>(&collect));
    else
        ::EnumWindows(&CollectVisible, reinterpret_cast<LPARAM>(&collect));
    return windows;
}

HWND WindowFinder::WaitForDialog(const char* title, int controlId, int timeoutMs,
                                 const std::vector<HWND>& except) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND window : Windows())
                if (IsDialog(window) && !Contains(except, window) &&
                    (!title || WindowText(window) == title) &&
                    (!controlId || ::GetDlgItem(window, controlId))) {
                    found = window;
                    return true;
                }
            return false;
        },
        timeoutMs,
        std::string("no dialog \"") + (title ? title : "(any)") + "\" with control " +
            std::to_string(controlId));
    // Reached only with a dialog in found, because WaitUntil throws on a timeout.
    WaitUntilDrawn(found);
    return found;
}

// Posts Cancel again every 100 ms to whatever is still open, which also catches dialogs that show
// up once another has closed. After 10 seconds it returns without throwing, even if some are left.
void WindowFinder::CloseAllBut(const std::vector<HWND>& keep) const {
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        bool any = false;
        for (HWND window : Windows())
            if (IsDialog(window) && !Contains(keep, window)) {
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                any = true;
            }
        if (!any)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0.
void WaitUntil(const std::function<bool()>& done, int timeoutMs, const std::string& what) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > deadline)
            throw WalkTimeout(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void WaitUntilDrawn(HWND window) {
    // WM_NULL does nothing, so its return only shows that the thread handles messages. After 3
    // seconds without an answer the wait goes on regardless.
    DWORD_PTR ignored;
    ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 3000, &ignored);
    // The X server draws what Wine sent it a little later.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

// Stays empty when the window does not answer in time; longer texts are cut to 1023 characters.
std::string WindowText(HWND window) {
    char text[1024] = "";
    ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                          SMTO_NORMAL, 2000, nullptr);
    return text;
}

// Posted rather than sent, so the caller is not held up while the click's handler runs a modal
// dialog.
void ClickButton(HWND dialog, int controlId) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, controlId)));
}
