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
    // Selects the application list's entry of this text; the notification is
    // posted, as the dialog may ask a question before it goes on.
    static void SelectApplication(HWND dialog, const std::string& directory);

    // Picks a face, a style and a size in the picker that "Select Font" opens,
    // as the engineer does with its lists, and confirms.
    void PickFont(const char* face, const char* style, const char* size) const;
    // The same in the picker that is open already.
    void ChooseFont(const char* face, const char* style, const char* size) const;
    // Waits for a message box of the program with this text and presses one
    // of its buttons.
    void Answer(const std::string& text, int button) const;

    // Presses a button and waits until the dialog has handled it: for a
    // button after which no window opens. false when that took too long.
    static bool Press(HWND dialog, int buttonId);
    // Check boxes and lists of the options, worked as the engineer works them.
    static void Toggle(HWND dialog, int checkBoxId);
    static bool IsChecked(HWND dialog, int checkBoxId);
    static void Choose(HWND dialog, int listId, const char* entry);
    // The text of a list's selected entry; "(none)" without a selection.
    static std::string Chosen(HWND dialog, int listId);
    static bool IsEnabled(HWND dialog, int id);

    static std::string ProgramPath() { return ProgramInTestFolder("Varnel.exe"); }
};
