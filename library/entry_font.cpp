#include "entry_font.h"

#include <cstring>

#include "core/scaling.h"
#include "entry_code_page.h"
#include "font_settings.h"
#include "point_font_height.h"
#include "shared_state.h"

UINT CreateEntryFont(CFont& font) {
    font.DeleteObject();
    LOGFONTA settings{};
    unsigned codePage = 0;
    bool fromFile = ReadFontSettings(settings, codePage);
    settings.lfHeight = PointFontHeight(EntryFontTenths(settings.lfHeight), g_screen.dotsPerInch);
    settings.lfWidth = EntryFontWidth(settings.lfWidth);
    // A font too large for the screen counts as one that cannot be created.
    if (!FontFitsScreen(settings.lfHeight, settings.lfWidth, g_screen.width, g_screen.height) ||
        !font.CreateFontIndirect(&settings) || !fromFile)
        return CP_ACP;
    return EntryCodePage(codePage, settings.lfCharSet);
}

namespace {

TextUnits MeasureFont(HDC dc, HFONT font) {
    ::SelectObject(dc, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    return {metrics.tmHeight + metrics.tmExternalLeading, metrics.tmAveCharWidth};
}

void ResizeAboutCentre(HWND dialog, const TextUnits& oldUnits, const TextUnits& newUnits) {
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    WindowPlace place = ScaleDialogWindow({window.left, window.top, window.right, window.bottom},
                                          client.right, client.bottom, oldUnits, newUnits);
    ::MoveWindow(dialog, place.x, place.y, place.width, place.height, TRUE);
}

void RescaleChild(HWND dialog, HWND child, const TextUnits& oldUnits, const TextUnits& newUnits) {
    RECT r;
    ::GetWindowRect(child, &r);
    char className[31] = "";
    ::GetClassNameA(child, className, sizeof className);
    ::CharUpperA(className);
    if (std::strcmp(className, "COMBOBOX") == 0) {
        // The height includes the drop-down list, so the list keeps its share.
        // Without an answer the rectangle stays the combo box's own.
        RECT dropped = r;
        if (::SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0,
                           reinterpret_cast<LPARAM>(&dropped))) {
            r.right = dropped.right;
            r.bottom = dropped.bottom;
        }
    }
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    WindowPlace place = ScaleChildRect({r.left, r.top, r.right, r.bottom}, oldUnits, newUnits);
    ::MoveWindow(child, place.x, place.y, place.width, place.height, TRUE);
}

} // namespace

void FitDialogToFont(CWnd& dialog, CFont& font) {
    // Without an entry font the dialog keeps its template font and size.
    if (!font.GetSafeHandle())
        return;
    HWND hwnd = dialog.m_hWnd;
    HDC dc = ::GetDC(hwnd);
    HGDIOBJ initial = ::GetCurrentObject(dc, OBJ_FONT);
    TextUnits oldUnits = MeasureFont(dc, reinterpret_cast<HFONT>(dialog.Send(WM_GETFONT)));
    TextUnits newUnits = MeasureFont(dc, font);
    ::SelectObject(dc, initial);
    ::ReleaseDC(hwnd, dc);

    // This runs the set-font hook again, which replaces the entry font: the
    // children get the handle as it is after that. When it cannot be made
    // again, the dialog keeps its template font and size after all.
    dialog.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
    if (!font.GetSafeHandle())
        return;
    ResizeAboutCentre(hwnd, oldUnits, newUnits);
    for (HWND child = ::GetWindow(hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
        RescaleChild(hwnd, child, oldUnits, newUnits);
    }
}
