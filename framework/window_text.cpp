/*
 * Text moves between a window's UTF-16 and a caller's code page: reading encodes what
 * ReadControlText fetched, writing decodes first and compares in UTF-16.
 */
#include "window_text.h"

#include <cwchar>

bool ReadControlText(HWND control, CWideText& text) {
    // Windows may report more than the real length, so the copied count decides; text growing
    // after this call is cut here.
    int length = ::GetWindowTextLengthW(control);
    if (length < 0)
        length = 0;
    if (!text.Resize(static_cast<size_t>(length)))
        return false;
    // A text that shrank in between ends early.
    if (length > 0)
        text.Truncate(static_cast<size_t>(::GetWindowTextW(control, text.Data(), length + 1)));
    return true;
}

TextResult GetWindowTextIn(HWND window, UINT codePage, CString& text) {
    CWideText wide;
    if (!ReadControlText(window, wide))
        return TextResult::kNoMemory;
    return EncodeText(codePage, wide.GetString(), std::wcslen(wide.GetString()), text);
}

bool SetWindowTextIfChanged(HWND window, UINT codePage, const char* text) {
    CWideText wide, shown;
    // Either failure returns before the window is touched.
    if (!DecodeString(codePage, text, wide) || !ReadControlText(window, shown))
        return false;
    if (std::wcscmp(shown.GetString(), wide.GetString()) != 0)
        ::SetWindowTextW(window, wide.GetString());
    return true;
}
