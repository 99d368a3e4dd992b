// The entry font of the library's dialogs, and the rescaling of a dialog to it.
#pragma once

#include <initializer_list>

#include "bitmap_button.h"
#include "core/dialog_units.h"
#include "core/scaling.h"
#include "core/text_direction.h"
#include "core/text_widening.h"
#include "dialog_windows.h"
#include "font.h"
#include "screen_metrics.h"
#include "wnd.h"

// What a reading of the settings says of a dialog.
struct DialogSettings {
    // Of the script's texts: CP_ACP when the settings could not be read.
    UINT codePage;
    // Whether the dialog is to stay on the screen; never for the stock font.
    bool fitToScreen;
    // The entry font asked for, in pixels of the screen, whether or not it
    // could be made.
    LOGFONTA font;
    // Which way they read, by the settings and that code page, and whether
    // the dialog is laid out from the right.
    TextDirection direction;
    // Whether the layout is widened until its texts fit; never for the stock font.
    bool fitTexts;
};

// Builds font anew from the settings file: the stored height times 8 and width
// times 4, created as a point font for the screen of the entry call. A dialog
// already fitted to the screen passes the font it was fitted to, which is made
// in place of the one read. Returns what the same reading says of the dialog,
// whether or not the font could be made.
DialogSettings CreateEntryFont(CFont& font, const ScreenMetrics& screen, const LOGFONTA* fitted);

// Makes font from entry, unless no line of it would fit the screen: then the
// system gives no legible font, and font stays empty.
void MakeEntryFont(CFont& font, const LOGFONTA& entry, const ScreenMetrics& screen);

enum class ScreenFit { kAsAsked, kSmaller, kFailed };

// The line height and character width of a font, by which the layout scales.
TextUnits MeasureTextUnits(HDC dc, HFONT font);

// A dialog in its template font and size, where the rescaling starts.
struct TemplateWindow {
    Box window; // screen coordinates
    int clientWidth;
    int clientHeight;
    TextUnits units; // of the template font
};

// The hidden dialog as the dialog manager made it.
TemplateWindow MeasureTemplateWindow(HWND dialog);

// What a dialog's texts need at a font tried, before its window exists: the
// factor by which its layout, rescaled to that font, must be widened for them
// to fit their controls.
class CTextsNeed {
  public:
    virtual Widening At(HFONT font, const TextUnits& units) const = 0;

  protected:
    ~CTextsNeed() = default;
};

// For the dialog in its template font and size (its hidden window, when the
// texts of widenedTexts are measured in their controls; else it may not
// exist yet), and the entry font asked for (font when it could be made): kSmaller, and in fitted
// the asked font at the largest character height at which the whole rescaled window, widened to the
// texts of widenedTexts (none without FitTexts), lies on the screen, its width in proportion, when
// it must be smaller for that; at the legible floor when no height above it fits. kAsAsked when the
// asked font fits, is no larger than the floor, or the screen has no size; kFailed when memory for
// the texts ran out. Without the window, plannedTexts (when given) tells what the texts need.
ScreenFit FitEntryFontToScreen(const TemplateWindow& dialog, HWND window, const LOGFONTA& asked,
                               HFONT font, const ScreenMetrics& screen,
                               std::initializer_list<int> widenedTexts,
                               const CTextsNeed* plannedTexts, LOGFONTA& fitted);

// The buttons of a dialog drawn with images, by control number: the layout
// makes them as large as their images before the rescaling.
struct ImageButtons {
    struct Button {
        int id;
        const CBitmapButton* button;
    };
    Button items[2];
    size_t count;
};

// Gives the dialog font again, which runs its set-font hook, then gives every
// child the font as it is after that and moves it once to its rectangle
// rescaled from the dialog's font to it, a bitmap button of buttons at the
// size of its image. The dialog is still hidden: nothing is redrawn. Returns
// the dialog's window rectangle rescaled about its centre, for the caller to
// give it. Without an entry font, or when it cannot be made again, the buttons
// only take the size of their images, everything else keeps the template's
// font and size, and the rectangle returned is the dialog's own.
WindowPlace FitDialogToFont(CWnd& dialog, CFont& font, const ImageButtons& buttons);
