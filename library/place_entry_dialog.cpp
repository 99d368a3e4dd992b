/*
 * Turns a measured size and the call's placement into one SetWindowPos call. Entry dialogs go
 * where the call says and become topmost; the message dialog keeps the position it was measured
 * with and its z-order. Both share the optional move onto the screen.
 */
#include "place_entry_dialog.h"

#include "core/placement.h"

namespace {

// at, or with onScreen the nearest corner that puts the whole window on the
// call's screen.
ScreenPoint Placed(ScreenPoint at, int width, int height, const EntryCall& call, bool onScreen) {
    if (!onScreen)
        return at;
    return MovedOntoScreen(at, width, height, call.screen.width, call.screen.height);
}

} // namespace

void PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                      bool onScreen) {
    // Centred as the window system will size it.
    int width = KeptWindowLength(rect.width);
    int height = KeptWindowLength(rect.height);
    ScreenPoint at{call.x, call.y};
    if (call.centred)
        at = CenteredPosition(0, 0, width, height, call.screen.width, call.screen.height);
    // Applied to centred and given positions alike, and last, because it needs the final size.
    at = Placed(at, width, height, call, onScreen);
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, at.x, at.y, width, height,
                   SWP_NOREDRAW | SWP_NOCOPYBITS);
}

void PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                        bool onScreen) {
    // The kept lengths serve only to find the position; the size passed on below is that of rect.
    ScreenPoint at = Placed({rect.x, rect.y}, KeptWindowLength(rect.width),
                            KeptWindowLength(rect.height), call, onScreen);
    ::SetWindowPos(dialog.m_hWnd, nullptr, at.x, at.y, rect.width, rect.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}
