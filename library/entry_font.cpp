#include "entry_font.h"

#include <cstring>

#include "entry_code_page.h"
#include "font_settings.h"
#include "point_font_height.h"

DialogSettings CreateEntryFont(CFont& font, const ScreenMetrics& screen) {
    font.DeleteObject();
    EntrySettings settings{};
    bool fromFile = ReadFontSettings(settings);
    LOGFONTA entry = settings.font;
    entry.lfHeight = PointFontHeight(EntryFontTenths(entry.lfHeight), screen.dotsPerInch);
    entry.lfWidth = EntryFontWidth(entry.lfWidth);
    // A font too large for the screen counts as one that cannot be created.
    if (FontFitsScreen(entry.lfHeight, entry.lfWidth, screen.width, screen.height))
        font.CreateFontIndirect(&entry);
    if (!fromFile)
        return {CP_ACP};
    return {EntryCodePage(settings.codePage, settings.font.lfCharSet)};
}

namespace {

TextUnits MeasureFont(HDC dc, HFONT font) {
    ::SelectObject(dc, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    return {metrics.tmHeight + metrics.tmExternalLeading, metrics.tmAveCharWidth};
}

void MeasureFonts(HWND dialog, HFONT oldFont, HFONT newFont, TextUnits& oldUnits,
                  TextUnits& newUnits) {
    HDC dc = ::GetDC(dialog);
    HGDIOBJ initial = ::GetCurrentObject(dc, OBJ_FONT);
    oldUnits = MeasureFont(dc, oldFont);
    newUnits = MeasureFont(dc, newFont);
    ::SelectObject(dc, initial);
    ::ReleaseDC(dialog, dc);
}

WindowPlace WindowRectangle(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

WindowPlace ScaledAboutCentre(HWND dialog, const TextUnits& oldUnits, const TextUnits& newUnits) {
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    return ScaleDialogWindow({window.left, window.top, window.right, window.bottom}, client.right,
                             client.bottom, oldUnits, newUnits);
}

bool IsComboBox(HWND window) {
    char className[31] = "";
    ::GetClassNameA(window, className, sizeof className);
    ::CharUpperA(className);
    return std::strcmp(className, "COMBOBOX") == 0;
}

// The child's rectangle in the dialog's client coordinates, before rescaling.
Box ChildBox(HWND dialog, HWND child, std::initializer_list<const CBitmapButton*> buttons) {
    RECT r;
    ::GetWindowRect(child, &r);
    // The height includes the drop-down list, so the list keeps its share.
    // Without an answer the rectangle stays the combo box's own.
    RECT dropped = r;
    if (IsComboBox(child) &&
        ::SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped))) {
        r.right = dropped.right;
        r.bottom = dropped.bottom;
    }
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    Box box{r.left, r.top, r.right, r.bottom};
    SIZE image;
    for (const CBitmapButton* button : buttons)
        if (button->m_hWnd == child && button->GetImageSize(image))
            return ResizedBox(box, image.cx, image.cy);
    return box;
}

// The dialog is still hidden: nothing to redraw, nothing to copy.
void MoveHiddenChild(HWND child, const WindowPlace& place) {
    ::SetWindowPos(child, nullptr, place.x, place.y, place.width, place.height,
                   SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

} // namespace

WindowPlace FitDialogToFont(CWnd& dialog, CFont& font,
                            std::initializer_list<const CBitmapButton*> buttons) {
    HWND hwnd = dialog.m_hWnd;
    TextUnits oldUnits{}, newUnits{};
    if (font.GetSafeHandle()) {
        MeasureFonts(hwnd, reinterpret_cast<HFONT>(dialog.Send(WM_GETFONT)), font, oldUnits,
                     newUnits);
        // This runs the set-font hook again, which replaces the entry font: the
        // children get the handle as it is after that.
        dialog.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
    }
    // No entry font, or none when it was made again: the dialog keeps its
    // template font and size, the buttons take their images' size.
    if (!font.GetSafeHandle()) {
        for (const CBitmapButton* button : buttons)
            button->SizeToContent();
        return WindowRectangle(hwnd);
    }
    for (HWND child = ::GetWindow(hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
        MoveHiddenChild(child, ScaleChildRect(ChildBox(hwnd, child, buttons), oldUnits, newUnits));
    }
    return ScaledAboutCentre(hwnd, oldUnits, newUnits);
}
