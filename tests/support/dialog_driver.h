// Drives the dialogs of the thread that runs an export from a second thread,
// as an operator would: find the window, read and set its controls, press its
// buttons. Every wait has a timeout, and a failed drive closes what is open.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Whether done() holds within timeoutMs, asked every 5 ms.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

class DriveTimeout : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DialogDriver {
  public:
    // Watches the messages that uiThread takes, to tell when it is idle.
    explicit DialogDriver(DWORD uiThread);

    // Visible top-level windows of the UI thread.
    std::vector<HWND> Windows() const;
    // The first visible dialog window whose caption is title (any caption when
    // null) and that has a control with this number (any when 0); null if none.
    HWND FindDialog(const char* title, int controlId = 0) const;
    // FindDialog, waiting until the dialog is shown and the UI thread idle.
    HWND WaitForDialog(const char* title, int controlId = 0, int timeoutMs = 5000) const;
    // Waits until the window is gone.
    void WaitUntilClosed(HWND window, int timeoutMs = 5000) const;
    // Waits until the UI thread has handled every message posted to it so far
    // and waits in its message loop again.
    void WaitForIdle() const;

    static std::string Text(HWND dialog, int controlId);
    static std::string WindowText(HWND window);
    static void SetText(HWND dialog, int controlId, const std::string& text);
    // Width and height in pixels of a control of the dialog.
    static std::pair<int, int> ControlSize(HWND dialog, int controlId);
    // Posts a click of the button, as the dialog manager would send it.
    static void Click(HWND dialog, int controlId);
    static void PressKey(HWND window, WPARAM key);
    // Text of the static text of a message box.
    static std::string MessageBoxText(HWND box);

    // Closes every window of the UI thread until none is left or time runs out.
    void CloseEverything(int timeoutMs = 5000) const;

  private:
    DWORD m_uiThread;
    // Only for a thread of this process; null for another program's.
    std::shared_ptr<std::remove_pointer_t<HHOOK>> m_hook;
};

// Runs call on this thread, where its modal dialogs live, while drive works on
// a second thread. A drive that fails (a timeout, an exception) is reported as
// a test failure and closes everything so that call returns.
int RunWhileDriving(const std::function<int()>& call,
                    const std::function<void(DialogDriver&)>& drive);
