#include "entry_font.h"

#include <cstring>

#include "entry_code_page.h"
#include "font_settings.h"
#include "point_font_height.h"
#include "widen_to_texts.h"

void MakeEntryFont(CFont& font, const LOGFONTA& entry, const ScreenMetrics& screen) {
    // A font too large for the screen counts as one that cannot be created.
    if (FontFitsScreen(entry.lfHeight, entry.lfWidth, screen.width, screen.height))
        font.CreateFontIndirect(&entry);
}

DialogSettings CreateEntryFont(CFont& font, const ScreenMetrics& screen, const LOGFONTA* fitted) {
    font.DeleteObject();
    EntrySettings settings{};
    bool fromFile = ReadFontSettings(settings);
    LOGFONTA entry = settings.font;
    entry.lfHeight = PointFontHeight(EntryFontTenths(entry.lfHeight), screen.dotsPerInch);
    entry.lfWidth = EntryFontWidth(entry.lfWidth);
    MakeEntryFont(font, fitted ? *fitted : entry, screen);
    // Settings that cannot be read name no code page and no direction, and
    // fit nothing: the panel's code page decides.
    UINT codePage = fromFile ? EntryCodePage(settings.codePage, settings.font.lfCharSet) : CP_ACP;
    return {codePage, fromFile && settings.fitToScreen, entry,
            DecideTextDirection(settings.rightToLeft, settings.mirrorLayout,
                                codePage == CP_ACP ? ::GetACP() : codePage),
            fromFile && settings.fitTexts};
}

namespace {

// Selected back out at once, so that the font can be deleted.
TEXTMETRICA FontMetrics(HDC dc, HFONT font) {
    HGDIOBJ previous = ::SelectObject(dc, font);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, previous);
    return metrics;
}

void MeasureFonts(HWND dialog, HFONT oldFont, HFONT newFont, TextUnits& oldUnits,
                  TextUnits& newUnits) {
    HDC dc = ::GetDC(dialog);
    oldUnits = MeasureTextUnits(dc, oldFont);
    newUnits = MeasureTextUnits(dc, newFont);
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
Box ChildBox(HWND dialog, HWND child, const ImageButtons& buttons) {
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
    for (size_t i = 0; i < buttons.count; ++i)
        if (buttons.items[i].button->m_hWnd == child &&
            buttons.items[i].button->GetImageSize(image))
            return ResizedBox(box, image.cx, image.cy);
    return box;
}

// The dialog in its template font and size, rescaled in thought to each font
// tried, and widened to the texts of textControls in its hidden window.
class TrialDialog {
  public:
    TrialDialog(const TemplateWindow& dialog, HWND window, std::initializer_list<int> textControls,
                const CTextsNeed* plannedTexts)
        : m_dialog(dialog), m_window(window), m_planned(plannedTexts), m_dc(::GetDC(window)),
          m_templateFont(window ? reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0))
                                : nullptr) {
        for (int id : textControls)
            if (HWND control = window ? ::GetDlgItem(window, id) : nullptr;
                control && m_textCount < kMostTextControls)
                m_controls[m_textCount++] = control;
    }
    ~TrialDialog() { ::ReleaseDC(m_window, m_dc); }
    TrialDialog(const TrialDialog&) = delete;
    TrialDialog& operator=(const TrialDialog&) = delete;

    // The texts to widen to, read once; false when memory runs out.
    bool ReadTexts() {
        for (size_t i = 0; i < m_textCount; ++i)
            if (!ReadControlText(m_controls[i], m_texts[i]))
                return false;
        return true;
    }

    bool FitsWith(HFONT font, const ScreenMetrics& screen) const {
        TextUnits units = MeasureTextUnits(m_dc, font);
        const TemplateWindow& d = m_dialog;
        WindowPlace place =
            ScaleDialogWindow(d.window, d.clientWidth, d.clientHeight, d.units, units);
        if (m_textCount || m_planned)
            place =
                WidenedDialog(place, ScaleLength(d.clientWidth, units.charWidth, d.units.charWidth),
                              m_planned ? m_planned->At(font, units) : TextsWidening(font, units));
        return WindowFitsScreen(place, screen.width, screen.height);
    }
    int CharacterHeight(HFONT font) const {
        TEXTMETRICA metrics = FontMetrics(m_dc, font);
        return metrics.tmHeight - metrics.tmInternalLeading;
    }

  private:
    // Each text in its control rescaled to font. The control takes the font
    // for a moment, since it sets the margins; the template font goes back.
    Widening TextsWidening(HFONT font, const TextUnits& units) const {
        MeasuredText measured[kMostTextControls];
        for (size_t i = 0; i < m_textCount; ++i) {
            HWND control = m_controls[i];
            WindowPlace scaled =
                ScaleChildRect(ChildBox(m_window, control, {}), m_dialog.units, units);
            ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            measured[i] = MeasureControlText(m_dc, control, font, m_texts[i], scaled.width);
            ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_templateFont), FALSE);
        }
        return WideningForTexts(measured, m_textCount);
    }

    const TemplateWindow& m_dialog;
    HWND m_window;
    const CTextsNeed* m_planned;
    HDC m_dc;
    HFONT m_templateFont;
    HWND m_controls[kMostTextControls] = {};
    CWideText m_texts[kMostTextControls];
    size_t m_textCount = 0;
};

LOGFONTA AtCharacterHeight(const LOGFONTA& asked, int characterHeight, int height) {
    FontSize size = SmallerFontSize(characterHeight, asked.lfWidth, height);
    LOGFONTA smaller = asked;
    smaller.lfHeight = size.height;
    smaller.lfWidth = size.width;
    return smaller;
}

} // namespace

TextUnits MeasureTextUnits(HDC dc, HFONT font) {
    TEXTMETRICA metrics = FontMetrics(dc, font);
    return {metrics.tmHeight + metrics.tmExternalLeading, metrics.tmAveCharWidth};
}

TemplateWindow MeasureTemplateWindow(HWND dialog) {
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    HDC dc = ::GetDC(dialog);
    TextUnits units =
        MeasureTextUnits(dc, reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0)));
    ::ReleaseDC(dialog, dc);
    return {
        {window.left, window.top, window.right, window.bottom}, client.right, client.bottom, units};
}

ScreenFit FitEntryFontToScreen(const TemplateWindow& dialog, HWND window, const LOGFONTA& asked,
                               HFONT font, const ScreenMetrics& screen,
                               std::initializer_list<int> widenedTexts,
                               const CTextsNeed* plannedTexts, LOGFONTA& fitted) {
    if (screen.width <= 0 || screen.height <= 0)
        return ScreenFit::kAsAsked;
    TrialDialog trial(dialog, window, widenedTexts, window ? nullptr : plannedTexts);
    if (!trial.ReadTexts())
        return ScreenFit::kFailed;
    if (font && trial.FitsWith(font, screen))
        return ScreenFit::kAsAsked;
    // The height asked for, or without one (0) the height the system chose.
    int askedHeight = asked.lfHeight < 0 ? -asked.lfHeight : 0;
    if (!askedHeight && font)
        askedHeight = trial.CharacterHeight(font);
    // Never smaller than the templates' own font: a font stored smaller stays so.
    int floor = LegibleFloorHeight(screen.dotsPerInch);
    if (askedHeight <= floor)
        return ScreenFit::kAsAsked;
    // No line taller than the screen fits on it.
    int top = std::min(askedHeight - 1, screen.height);
    int height = LargestFittingHeightFrom(floor, top, [&](int tried) {
        LOGFONTA smaller = AtCharacterHeight(asked, askedHeight, tried);
        CFont candidate;
        MakeEntryFont(candidate, smaller, screen);
        return candidate.GetSafeHandle() && trial.FitsWith(candidate, screen);
    });
    fitted = AtCharacterHeight(asked, askedHeight, height);
    return ScreenFit::kSmaller;
}

WindowPlace FitDialogToFont(CWnd& dialog, CFont& font, const ImageButtons& buttons) {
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
        for (size_t i = 0; i < buttons.count; ++i)
            buttons.items[i].button->SizeToContent();
        return WindowRectangle(hwnd);
    }
    for (HWND child = ::GetWindow(hwnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
        MoveHiddenWindow(child, ScaleChildRect(ChildBox(hwnd, child, buttons), oldUnits, newUnits));
    }
    return ScaledAboutCentre(hwnd, oldUnits, newUnits);
}
