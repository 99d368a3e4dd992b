#include "place_entry_dialog.h"

#include "core/placement.h"
#include "shared_state.h"

void MoveEntryDialog(CDialog& dialog) {
    RECT r;
    ::GetWindowRect(dialog.m_hWnd, &r);
    ScreenPoint at{g_placeX, g_placeY};
    if (g_placeCentered)
        at = CenteredPosition(r.left, r.top, r.right, r.bottom, g_screen.width, g_screen.height);
    ::MoveWindow(dialog.m_hWnd, at.x, at.y, r.right - r.left, r.bottom - r.top, FALSE);
}

void MakeEntryDialogTopmost(CDialog& dialog) {
    ::SetWindowPos(dialog.m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void PlaceEntryDialog(CDialog& dialog) {
    MoveEntryDialog(dialog);
    MakeEntryDialogTopmost(dialog);
}
