/*
 * Reads back what Windows holds for live windows: a font's metrics and LOGFONTA, and the place of
 * each direct child of a dialog. OpenBareDialog chains these helpers on a dialog it creates and
 * destroys itself, so its result is plain values with no window or font handle in it.
 * WaitPastWarnings works instead on the windows a DialogDriver lists: it records and confirms
 * message boxes, polling until the wanted dialog is there or ten seconds have passed.
 */
#include "font_probe.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "tolvar_library.h"

TextUnits MeasureFont(HFONT font) {
    HDC dc = ::GetDC(nullptr);
    // With a null font nothing is selected, and the metrics are those of the DC's default system
    // font.
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return {tm.tmHeight + tm.tmExternalLeading, tm.tmAveCharWidth};
}

HFONT FontOf(HWND window) {
    DWORD_PTR font = 0;
    ::SendMessageTimeoutA(window, WM_GETFONT, 0, 0, SMTO_NORMAL, 2000, &font);
    return reinterpret_cast<HFONT>(font);
}

LOGFONTA DescribeFont(HFONT font) {
    LOGFONTA description{};
    if (!font || !::GetObjectA(font, sizeof description, &description))
        throw std::runtime_error("no live font");
    return description;
}

Layout CaptureLayout(HWND dialog) {
    Layout layout{};
    ::GetWindowRect(dialog, &layout.window);
    ::GetClientRect(dialog, &layout.client);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        ChildBox box{::GetDlgCtrlID(child), "", {}};
        char className[64] = "";
        ::GetClassNameA(child, className, sizeof className);
        // The screen rectangle is then mapped as its two corner points: with the client origin at
        // (100, 50), a child at (110, 70)-(160, 90) becomes (10, 20)-(60, 40).
        box.className = className;
        ::GetWindowRect(child, &box.rect);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box.rect), 2);
        layout.children.push_back(box);
    }
    return layout;
}

SIZE Screen() {
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

namespace {
INT_PTR CALLBACK BareProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}
} // namespace

HWND CreateBareDialog(int templateId) {
    // The dialog is modeless and has no owner, so the caller must destroy it.
    return ::CreateDialogParamA(Tolvar().module, MAKEINTRESOURCEA(templateId), nullptr, &BareProc,
                                0);
}

BareDialog OpenBareDialog(int templateId) {
    HWND dialog = CreateBareDialog(templateId);
    if (!dialog)
        throw std::runtime_error("bare dialog not made");
    // Both are read while the dialog lives, as the font made from its template goes with it.
    BareDialog bare{CaptureLayout(dialog), MeasureFont(FontOf(dialog))};
    ::DestroyWindow(dialog);
    return bare;
}

namespace {
bool IsMessageBox(HWND window) {
    char className[16] = "";
    ::GetClassNameA(window, className, sizeof className);
    // Its text is static 0xFFFF; the library's dialogs have edit fields.
    return std::string(className) == "#32770" && ::GetDlgItem(window, 0xFFFF) &&
           !::FindWindowExA(window, nullptr, "Edit", nullptr);
}
} // namespace

HWND WaitPastWarnings(DialogDriver& d, const char* title, int controlId,
                      std::vector<Warning>& warnings) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        for (HWND window : d.Windows()) {
            if (::GetDlgItem(window, controlId) &&
                (!title || DialogDriver::WindowText(window) == title))
                return d.WaitForDialog(title, controlId);
            // A box that holds the wanted control under another caption is neither returned nor
            // confirmed; the polling goes on.
            if (IsMessageBox(window) && !::GetDlgItem(window, controlId)) {
                HWND icon = ::FindWindowExA(window, nullptr, "Static", nullptr);
                while (icon && !(::GetWindowLongA(icon, GWL_STYLE) & SS_ICON))
                    icon = ::FindWindowExA(window, icon, "Static", nullptr);
                HICON shown = icon
                                  ? reinterpret_cast<HICON>(::SendMessageA(icon, STM_GETICON, 0, 0))
                                  : nullptr;
                // Everything is read before the click, since a closed box can no longer be asked.
                warnings.push_back({DialogDriver::WindowText(window),
                                    DialogDriver::MessageBoxText(window),
                                    ::GetWindow(window, GW_OWNER),
                                    ::GetDlgItem(window, IDOK) && !::GetDlgItem(window, IDCANCEL) &&
                                        !::GetDlgItem(window, IDNO),
                                    shown && shown == ::LoadIconA(nullptr, IDI_EXCLAMATION)});
                DialogDriver::Click(window, IDOK);
                // Waiting here keeps the next poll from recording the same box twice.
                d.WaitUntilClosed(window);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    throw DriveTimeout("no dialog with control " + std::to_string(controlId));
}
