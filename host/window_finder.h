// Finds and waits for the windows of another thread or process, as an operator
// sees them. Every wait has a timeout and throws WalkTimeout when it runs out.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class WalkTimeout : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Visible top-level windows of one UI thread, or of every thread of one process.
class WindowFinder {
  public:
    static WindowFinder OfThread(DWORD threadId) { return WindowFinder(threadId, 0); }
    static WindowFinder OfProcess(DWORD processId) { return WindowFinder(0, processId); }

    std::vector<HWND> Windows() const;
    // The first visible dialog whose caption is title (any when null) and that
    // has control controlId (any when 0), skipping the windows in except.
    HWND WaitForDialog(const char* title, int controlId, int timeoutMs = 10000,
                       const std::vector<HWND>& except = {}) const;
    // Closes every dialog but the ones in keep with Cancel, until none is left.
    void CloseAllBut(const std::vector<HWND>& keep) const;

  private:
    WindowFinder(DWORD threadId, DWORD processId) : m_threadId(threadId), m_processId(processId) {}
    DWORD m_threadId;
    DWORD m_processId;
};

// Waits until done() holds; throws WalkTimeout with what when it never does.
void WaitUntil(const std::function<bool()>& done, int timeoutMs, const std::string& what);
// Waits until the window's thread takes messages again, then a little for the
// window to be drawn.
void WaitUntilDrawn(HWND window);
std::string WindowText(HWND window);
// Posts a click of the dialog's button, as the dialog manager sends it.
void ClickButton(HWND dialog, int controlId);
