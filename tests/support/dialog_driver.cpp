/*
 * Works the dialogs of one thread from another, by polling that thread's windows and by posting
 * and sending messages to them. RunWhileDriving ties the parts together: it starts the drive on a
 * second thread, runs the call on its own, and joins before it reports. WaitForIdle relies on a
 * marker message that a hook on the UI thread counts in a global shared by the drivers. Clicks and
 * keys are posted and return at once, so a drive must wait for their effect before it reads a
 * result.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool IsDialog(HWND window) {
    char className[64] = "";
    ::GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

BOOL CALLBACK CollectVisible(HWND window, LPARAM list) {
    if (::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

// Asks once more after the deadline, so a timeout of 0 still tests the condition once and a change
// during the last sleep is not missed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

std::vector<HWND> DialogDriver::Windows() const {
    std::vector<HWND> windows;
    ::EnumThreadWindows(m_uiThread, &CollectVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND DialogDriver::FindDialog(const char* title, int controlId) const {
    for (HWND window : Windows())
        if (IsDialog(window) && (!title || WindowText(window) == title) &&
            (!controlId || ::GetDlgItem(window, controlId)))
            return window;
    return nullptr;
}

HWND DialogDriver::WaitForDialog(const char* title, int controlId, int timeoutMs) const {
    // The lambda stores its latest result here, so the dialog that ended the wait is the one
    // returned, without a second search.
    HWND found = nullptr;
    bool ok =
        WaitUntil([&] { return (found = FindDialog(title, controlId)) != nullptr; }, timeoutMs);
    if (!ok)
        throw DriveTimeout(std::string("no dialog \"") + (title ? title : "(any)") +
                           "\" with control " + std::to_string(controlId));
    WaitForIdle();
    return found;
}

void DialogDriver::WaitUntilClosed(HWND window, int timeoutMs) const {
    if (!WaitUntil([&] { return !::IsWindow(window) || !::IsWindowVisible(window); }, timeoutMs))
        throw DriveTimeout("window did not close: " + WindowText(window));
}

namespace {

// A marker posted behind everything posted before it: once the UI thread takes
// it from its queue, those messages have been handled.
const UINT kIdleMarker = ::RegisterWindowMessageA("TolvarTestIdleMarker");
// Raised on the UI thread and read on the driving one, hence atomic. Only a change from an earlier
// value counts, not the number itself.
std::atomic<unsigned> g_markersTaken{0};

LRESULT CALLBACK WatchMessages(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && reinterpret_cast<const MSG*>(lParam)->message == kIdleMarker)
        ++g_markersTaken;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

DialogDriver::DialogDriver(DWORD uiThread)
    : m_uiThread(uiThread),
      m_hook(uiThread ? ::SetWindowsHookExA(WH_GETMESSAGE, &WatchMessages, nullptr, uiThread)
                      : nullptr,
             [](HHOOK hook) {
                 // shared_ptr calls the deleter for a null handle too, as when uiThread is 0.
                 if (hook)
                     ::UnhookWindowsHookEx(hook);
             }) {}

void DialogDriver::WaitForIdle() const {
    std::vector<HWND> windows = Windows();
    if (windows.empty())
        return;
    // Read before posting: were the marker counted first, no change would follow and the wait
    // would last its full 2 s. With 4 read here, the hook makes it 5 and the wait ends.
    unsigned before = g_markersTaken;
    // A marker posted to a window that is destroyed meanwhile goes with it.
    HWND marked = windows.front();
    if (m_hook.get() && ::PostMessageA(marked, kIdleMarker, 0, 0))
        WaitUntil([&] { return g_markersTaken != before || !::IsWindow(marked); }, 2000);
    // A message sent to the thread returns once it takes messages again, that
    // is when it waits in a modal loop.
    DWORD_PTR ignored;
    ::SendMessageTimeoutA(windows.front(), WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored);
}

std::string DialogDriver::WindowText(HWND window) {
    char text[4096] = "";
    ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                          SMTO_NORMAL, 2000, nullptr);
    return text;
}

std::string DialogDriver::Text(HWND dialog, int controlId) {
    HWND control = ::GetDlgItem(dialog, controlId);
    if (!control)
        throw DriveTimeout("no control " + std::to_string(controlId));
    DWORD_PTR length = 0;
    ::SendMessageTimeoutA(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &length);
    // One more for the terminator that WM_GETTEXT writes: a length of 5 needs 6 characters, and
    // the resize below drops the last again.
    std::string text(length + 1, '\0');
    ::SendMessageTimeoutA(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]),
                          SMTO_NORMAL, 2000, nullptr);
    text.resize(length);
    return text;
}

void DialogDriver::SetText(HWND dialog, int controlId, const std::string& text) {
    ::SendMessageA(::GetDlgItem(dialog, controlId), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(text.c_str()));
}

std::pair<int, int> DialogDriver::ControlSize(HWND dialog, int controlId) {
    RECT r{};
    ::GetWindowRect(::GetDlgItem(dialog, controlId), &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Posted, not sent, because a button that opens a modal dialog would keep a sent message from
// returning until that dialog closes.
void DialogDriver::Click(HWND dialog, int controlId) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(controlId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, controlId)));
}

void DialogDriver::PressKey(HWND window, WPARAM key) {
    ::PostMessageA(window, WM_KEYDOWN, key, 1);
    ::PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

std::string DialogDriver::MessageBoxText(HWND box) {
    // The text of a message box is its static control 0xFFFF.
    return Text(box, 0xFFFF);
}

void DialogDriver::CloseEverything(int timeoutMs) const {
    WaitUntil(
        [&] {
            // The list is taken before the commands go out, so the loop ends only in a later round
            // that finds no window. This also catches a dialog that opens while another closes.
            std::vector<HWND> windows = Windows();
            for (HWND window : windows)
                ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return windows.empty();
        },
        timeoutMs);
}

int RunWhileDriving(const std::function<int()>& call,
                    const std::function<void(DialogDriver&)>& drive) {
    DialogDriver driver(::GetCurrentThreadId());
    std::atomic<bool> callDone{false};
    // Written by the driving thread and read on this one only after join, so it needs no lock.
    std::string failure;
    std::thread driving([&] {
        try {
            drive(driver);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // A drive that ended well leaves the call 5 s to return; a failed one goes straight to
        // closing.
        if (!failure.empty() || !WaitUntil([&] { return callDone.load(); }, 5000)) {
            if (failure.empty())
                failure = "the call did not return after the drive";
            // Never hang: close what is open; as a last resort end the process.
            auto deadline = Clock::now() + std::chrono::seconds(20);
            while (!callDone && Clock::now() < deadline)
                driver.CloseEverything(500);
            if (!callDone) {
                std::fprintf(stderr, "dialogs would not close: %s\n", failure.c_str());
                // TerminateProcess does not flush stdio, so the message has to be written out
                // first.
                std::fflush(stderr);
                ::TerminateProcess(::GetCurrentProcess(), 3);
            }
        }
    });
    int result = call();
    // Must come before join: the driving thread waits for this flag, and would otherwise start
    // closing windows after 5 s.
    callDone = true;
    driving.join();
    if (!failure.empty())
        ADD_FAILURE() << "drive failed: " << failure;
    return result;
}
