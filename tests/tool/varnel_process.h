// Varnel.exe run as the engineer runs it, in a process of its own, and driven
// from the test: its windows are found by its UI thread. Whatever a test does,
// the process is closed, and ended after a timeout, when the object goes.
#pragma once

#include <windows.h>

#include <string>

#include "dialog_driver.h"

class VarnelProcess {
  public:
    VarnelProcess();
    // Another build of the program, at this path.
    explicit VarnelProcess(const std::string& program);
    ~VarnelProcess();
    VarnelProcess(const VarnelProcess&) = delete;
    VarnelProcess& operator=(const VarnelProcess&) = delete;

    const DialogDriver& Driver() const { return m_driver; }
    // The main dialog, once it is shown.
    HWND MainDialog(int timeoutMs = 10000) const;
    // A message box of the program: caption "Varnel" and a text.
    HWND MessageBox(int timeoutMs = 5000) const;
    // The system font picker, opened with "Select Font".
    HWND FontPicker(int timeoutMs = 5000) const;
    // Whether the program ended within the time; its exit code then.
    bool WaitForExit(int timeoutMs = 5000) const;
    bool Running() const { return !WaitForExit(0); }
    // The exit code of the program once it has ended.
    DWORD ExitCode() const;

    // The list entries of the application list, in list order, and the selection.
    static std::string ListText(HWND dialog, int index);
    static bool IsMainDialog(HWND window);
    // The font name, size and style fields: "name|size|style".
    static std::string FontFields(HWND dialog);
    static int ListCount(HWND dialog);
    static int ListSelection(HWND dialog);
    // Selects an entry as the engineer does, with the notification.
    static void SelectListEntry(HWND dialog, int index);

    static std::string ProgramPath();

  private:
    PROCESS_INFORMATION m_process{};
    DialogDriver m_driver{0};
};
