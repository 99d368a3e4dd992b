#include "window_text.h"

#include <cstring>
#include <vector>

CString GetWindowTextString(HWND hwnd) {
    int length = ::GetWindowTextLengthA(hwnd);
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    ::GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    return CString(text.data());
}

void SetWindowTextIfChanged(HWND hwnd, const char* text) {
    if (std::strcmp(GetWindowTextString(hwnd), text) != 0)
        ::SetWindowTextA(hwnd, text);
}
