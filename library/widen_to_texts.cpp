/*
 * Measures each control's text in that control's own font, has one widening worked out from the
 * measurements, and applies it to the children and the dialog's place. WideningOfDialog measures
 * windows that exist and WidenDialog moves them. CShownTexts and ExpectedEditMargins serve the
 * estimate made before there is a window.
 */
#include "widen_to_texts.h"

#include "code_page_text.h"
#include "core/dialog_units.h"
#include "dialog_windows.h"

namespace {

int WidthOf(const RECT& r) {
    return r.right - r.left;
}

// Selected back out at once, so that the font can be deleted.
int TextExtent(HDC dc, HFONT font, const CWideText& text) {
    HGDIOBJ previous = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.GetString(), static_cast<int>(text.GetLength()), &extent);
    ::SelectObject(dc, previous);
    return extent.cx;
}

} // namespace

MeasuredText MeasureControlText(HDC dc, HWND control, HFONT font, const CWideText& text,
                                int controlWidth) {
    RECT window, client;
    ::GetWindowRect(control, &window);
    ::GetClientRect(control, &client);
    // An edit control shows its text between its margins, which its font set.
    DWORD margins = static_cast<DWORD>(::SendMessageW(control, EM_GETMARGINS, 0, 0));
    // Borders and margins are read from the window as it is now and kept for the width asked
    // about: a window 100 wide with a client width of 96 and margins of 3 and 3 hides 10, so
    // controlWidth 150 leaves 140 for text.
    int hidden = WidthOf(window) - WidthOf(client) + LOWORD(margins) + HIWORD(margins);
    return {TextExtent(dc, font, text), controlWidth - hidden, controlWidth};
}

bool WideningOfDialog(HWND dialog, std::initializer_list<int> textControls, const int* widths,
                      Widening& widening) {
    MeasuredText texts[kMostTextControls];
    size_t count = 0;
    HDC dc = ::GetDC(dialog);
    bool read = true;
    size_t index = 0;
    for (int id : textControls) {
        HWND control = ::GetDlgItem(dialog, id);
        CWideText text;
        int given = widths && index < kMostTextControls ? widths[index] : 0;
        // Counted for a missing control too, so that widths stays in step with textControls; count
        // moves on only with a text measured.
        ++index;
        if (!control || count == kMostTextControls)
            continue;
        read = ReadControlText(control, text);
        if (!read)
            break;
        RECT window;
        ::GetWindowRect(control, &window);
        auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
        texts[count++] =
            MeasureControlText(dc, control, font, text, given > 0 ? given : WidthOf(window));
    }
    ::ReleaseDC(dialog, dc);
    // Reached after a failed read as well: widening then rests on the texts read so far, and the
    // caller has to look at the result.
    widening = WideningForTexts(texts, count);
    return read;
}

WindowPlace WidenDialog(HWND dialog, const WindowPlace& window, int clientWidth,
                        const Widening& widening, const ScreenMetrics& screen) {
    Widening within =
        WideningWithinScreen(widening, clientWidth, window.width - clientWidth, screen.width);
    if (!IsWidened(within))
        return window;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        MoveHiddenWindow(child, WidenedControl(PlaceOf(ChildRectangle(dialog, child)), within));
    }
    return WidenedDialog(window, clientWidth, within);
}

bool CShownTexts::Add(int id, UINT codePage, const char* text) {
    if (m_count == kMostTextControls)
        return true;
    if (!DecodeString(codePage, text, m_texts[m_count]))
        return false;
    // The number is stored and counted only after the text was decoded, so a failure leaves no
    // half entry.
    m_ids[m_count++] = id;
    return true;
}

int ExpectedEditMargins(HDC dc, HFONT font, int clientWidth) {
    // Only outline fonts give margins: half an average letter on each side,
    // and none in a control too narrow for them and two average letters.
    BaseUnits base{};
    TEXTMETRICW metrics{};
    if (!MeasureBaseUnits(dc, font, base, metrics) ||
        !(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)))
        return 0;
    // With base.x 7 this is 2 * 3 = 6, and a client width under 6 + 14 = 20 gets 0.
    int margins = 2 * (base.x / 2);
    return clientWidth < margins + 2 * base.x ? 0 : margins;
}
