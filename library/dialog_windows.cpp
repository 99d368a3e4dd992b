/*
 * Measures fonts and moves and locates windows through direct Win32 calls, keeping no state
 * between them.
 */
#include "dialog_windows.h"

bool MeasureBaseUnits(HDC dc, HFONT font, BaseUnits& base, TEXTMETRICW& metrics) {
    static const wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The device context gets its previous font back even when measuring fails.
    HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE letters{};
    bool measured =
        ::GetTextExtentPoint32W(dc, kLetters, 52, &letters) && ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    // On failure base is left as the caller had it.
    if (measured)
        base = FontBaseUnits(letters.cx, metrics.tmHeight);
    return measured;
}

void MoveHiddenWindow(HWND window, const WindowPlace& place) {
    ::SetWindowPos(window, nullptr, place.x, place.y, place.width, place.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

Box ChildRectangle(HWND dialog, HWND child) {
    // Both corners are mapped in one call, which lets MapWindowPoints swap left and right for a
    // mirrored dialog, so left stays the smaller.
    RECT r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}
