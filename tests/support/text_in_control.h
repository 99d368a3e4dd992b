// A text as an edit control shows it: its extent in the control's font
// against the width between the control's margins.
#pragma once

#include <windows.h>

#include <string>

struct TextInControl {
    int id;
    int extent;
    int shown;
    int width; // of the control's window
};

// The control of the dialog, which may run on another thread.
TextInControl MeasureTextInControl(HWND dialog, int id);

// The text of a control as it holds it.
std::wstring ControlWideText(HWND control);
// That of the dialog's control id.
std::wstring ControlWideText(HWND dialog, int id);
// Gives the dialog's control id the UTF-16 text, narrowed to no code page.
void SetControlWideText(HWND dialog, int id, const std::wstring& text);
// The text's extent in the font.
int TextExtent(HFONT font, const std::wstring& text);
// The left and right margins of an edit control together.
int EditMargins(HWND edit);
