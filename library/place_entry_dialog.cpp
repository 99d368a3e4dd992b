#include "place_entry_dialog.h"

#include "core/placement.h"
#include "shared_state.h"

void PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect) {
    // Centred as the window system will size it.
    int width = KeptWindowLength(rect.width);
    int height = KeptWindowLength(rect.height);
    ScreenPoint at{g_placeX, g_placeY};
    if (g_placeCentered)
        at = CenteredPosition(0, 0, width, height, g_screen.width, g_screen.height);
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, at.x, at.y, width, height,
                   SWP_NOREDRAW | SWP_NOCOPYBITS);
}

void PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect) {
    ::SetWindowPos(dialog.m_hWnd, nullptr, rect.x, rect.y, rect.width, rect.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}
