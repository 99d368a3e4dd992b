/*
 * Measures a control's text in the control's own font and sets it beside the room between its
 * margins, using wide messages throughout. MeasureTextInControl combines the other helpers; the
 * queries give up after 2 s and then leave 0 or an empty text.
 */
#include "text_in_control.h"

namespace {

HFONT FontOfControl(HWND control) {
    DWORD_PTR font = 0;
    ::SendMessageTimeoutW(control, WM_GETFONT, 0, 0, SMTO_NORMAL, 2000, &font);
    return reinterpret_cast<HFONT>(font);
}

} // namespace

int TextExtent(HFONT font, const std::wstring& text) {
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return size.cx;
}

int EditMargins(HWND edit) {
    DWORD_PTR margins = 0;
    ::SendMessageTimeoutW(edit, EM_GETMARGINS, 0, 0, SMTO_NORMAL, 2000, &margins);
    // The left margin is in the low word and the right in the high: 0x00030002 gives 5.
    return LOWORD(margins) + HIWORD(margins);
}

std::wstring ControlWideText(HWND control) {
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    ::SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                          SMTO_NORMAL, 2000, &copied);
    // WM_GETTEXTLENGTH may report more than the text has, so the count copied decides the final
    // length.
    text.resize(copied);
    return text;
}

std::wstring ControlWideText(HWND dialog, int id) {
    return ControlWideText(::GetDlgItem(dialog, id));
}

void SetControlWideText(HWND dialog, int id, const std::wstring& text) {
    ::SendMessageW(::GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

TextInControl MeasureTextInControl(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    RECT window, client;
    ::GetWindowRect(control, &window);
    ::GetClientRect(control, &client);
    // client.left is 0, so client.right is the width: 100 with margins of 5 leaves 95 shown.
    return {id, TextExtent(FontOfControl(control), ControlWideText(control)),
            client.right - EditMargins(control), window.right - window.left};
}
