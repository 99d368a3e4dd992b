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

bool IsAt(HWND window, const WindowPlace& place) {
    RECT r;
    ::GetWindowRect(window, &r);
    return IsAtPlace({r.left, r.top, r.right, r.bottom}, place);
}

} // namespace

WindowPlace EntryDialogPlace(const WindowPlace& rect, const EntryCall& call, bool onScreen) {
    // Centred as the window system will size it.
    int width = KeptWindowLength(rect.width);
    int height = KeptWindowLength(rect.height);
    ScreenPoint at{call.x, call.y};
    if (call.centred)
        at = CenteredPosition(0, 0, width, height, call.screen.width, call.screen.height);
    at = Placed(at, width, height, call, onScreen);
    return {at.x, at.y, width, height};
}

WindowPlace MessageDialogPlace(const WindowPlace& rect, const EntryCall& call, bool onScreen) {
    ScreenPoint at = Placed({rect.x, rect.y}, KeptWindowLength(rect.width),
                            KeptWindowLength(rect.height), call, onScreen);
    return {at.x, at.y, rect.width, rect.height};
}

bool PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                      bool onScreen) {
    WindowPlace place = EntryDialogPlace(rect, call, onScreen);
    if (IsAt(dialog.m_hWnd, place) &&
        (::GetWindowLongW(dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST))
        return false;
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, place.x, place.y, place.width, place.height,
                   SWP_NOREDRAW | SWP_NOCOPYBITS);
    return true;
}

bool PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                        bool onScreen) {
    WindowPlace place = MessageDialogPlace(rect, call, onScreen);
    if (IsAt(dialog.m_hWnd, place))
        return false;
    ::SetWindowPos(dialog.m_hWnd, nullptr, place.x, place.y, place.width, place.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    return true;
}
