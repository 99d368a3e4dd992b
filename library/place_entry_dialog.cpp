#include "place_entry_dialog.h"

#include "core/placement.h"

void PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call) {
    // Centred as the window system will size it.
    int width = KeptWindowLength(rect.width);
    int height = KeptWindowLength(rect.height);
    ScreenPoint at{call.x, call.y};
    if (call.centred)
        at = CenteredPosition(0, 0, width, height, call.screen.width, call.screen.height);
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, at.x, at.y, width, height,
                   SWP_NOREDRAW | SWP_NOCOPYBITS);
}

void PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect) {
    ::SetWindowPos(dialog.m_hWnd, nullptr, rect.x, rect.y, rect.width, rect.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}
