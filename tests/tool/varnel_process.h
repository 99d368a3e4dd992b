// Varnel.exe run as the engineer runs it, in a process of its own, and driven
// from the test.
#pragma once

#include <windows.h>

#include <string>

#include "driven_process.h"

class VarnelProcess : public DrivenProcess {
  public:
    VarnelProcess() : VarnelProcess(ProgramPath()) {}
    // Another build of the program, at this path.
    explicit VarnelProcess(const std::string& program) : DrivenProcess(program) {}

    // The main dialog, once it is shown.
    HWND MainDialog(int timeoutMs = 10000) const;
    // A message box of the program: caption "Varnel" and a text.
    HWND MessageBox(int timeoutMs = 5000) const;
    // The system font picker, opened with "Select Font".
    HWND FontPicker(int timeoutMs = 5000) const;
    // The list entries of the application list, in list order, and the selection.
    static std::string ListText(HWND dialog, int index);
    static bool IsMainDialog(HWND window);
    // The font name, size and style fields: "name|size|style".
    static std::string FontFields(HWND dialog);
    static int ListCount(HWND dialog);
    static int ListSelection(HWND dialog);
    // Selects an entry as the engineer does, with the notification.
    static void SelectListEntry(HWND dialog, int index);

    static std::string ProgramPath() { return ProgramInTestFolder("Varnel.exe"); }
};
