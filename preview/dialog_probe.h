// Measures a library dialog as it opens, from a hook on this thread, on the
// real window: its rectangle, the font of its entry field, its keys. Asked
// to, it closes the dialog again at once.
#pragma once

#include <windows.h>

#include "core/dialog_line.h"
#include "panel_window.h"

class DialogProbe {
  public:
    // The message dialog comes from a numeric entry, into which outOfRange is
    // typed before OK is pressed. With close, the dialog (and for the
    // message the entry below it) is closed as soon as it is measured.
    // With a panel, every dialog and warning of the library shows in it.
    DialogProbe(DialogKind kind, bool close, const wchar_t* outOfRange, PanelWindow* panel);
    ~DialogProbe();
    DialogProbe(const DialogProbe&) = delete;
    DialogProbe& operator=(const DialogProbe&) = delete;

    // Whether the dialog opened, and what it looked like then.
    const DialogLook& Look() const { return m_look; }

  private:
    static LRESULT CALLBACK WatchDialogs(int code, WPARAM wParam, LPARAM lParam);
    void OnDialogReady(HWND dialog);
    void OnDialogGone(HWND dialog);
    void Measure(HWND dialog);

    DialogKind m_kind;
    bool m_close;
    const wchar_t* m_outOfRange;
    PanelWindow* m_panel;
    HHOOK m_hook;
    HWND m_entryDialog = nullptr; // below the message dialog
    HWND m_messageDialog = nullptr;
    DialogLook m_look{};
};
