// One line of the preview's report for each dialog of the library: its size
// against the panel's screen, its entry font and, for the keypad, its keys.
#pragma once

#include <cstddef>

#include "screen_size.h"

enum class DialogKind { kString, kNumeric, kKeypad, kMessage };
constexpr int kDialogKinds = 4;
// The word its report line begins with: "string", "numeric", "keypad", "message".
const char* DialogKindName(DialogKind kind);

// A face name as LOGFONT holds it.
constexpr size_t kFaceNameBytes = 32;

struct FontLook {
    char face[kFaceNameBytes];
    int pixelHeight; // character height
};

struct WindowEdges {
    int left;
    int top;
    int right;
    int bottom;
};

// The script's texts and the numbers that a dialog shows, each in a control
// of its own.
enum class ShownText {
    kPrompt,
    kCurrentLabel,
    kMinimumLabel,
    kMaximumLabel,
    kNewLabel,
    kMessage,
    kCurrentValue,
    kMinimumValue,
    kMaximumValue,
};
constexpr int kShownTexts = 9;
// Its name in the report: "prompt", "current label", ..., "maximum value".
const char* ShownTextName(ShownText text);

// One text measured in its control: its extent in the control's font and the
// width the control shows text in, in pixels.
struct TextWidths {
    bool measured; // the dialog shows it
    int needed;
    int available;
};

// What was measured on one dialog as it showed.
struct DialogLook {
    bool opened;
    int result; // what the export returned, when the dialog did not open
    WindowEdges window;
    FontLook font; // of the entry field
    int keyWidth;  // the smallest keypad key; 0 for the other dialogs
    int keyHeight;
    TextWidths texts[kShownTexts];
};

// The screen the dialogs were shown, and the dots per inch of this one.
struct PanelScreen {
    ScreenSize size;
    int dotsPerInchX;
    int dotsPerInchY;
};

// How far the window lies past each edge of the screen; all 0 when it fits.
WindowEdges Overhang(const WindowEdges& window, ScreenSize screen);
bool Fits(const WindowEdges& window, ScreenSize screen);

// A length in pixels in tenths of a millimetre at this many dots per inch, rounded.
int TenthsOfMillimetre(int pixels, int dotsPerInch);
// Keys smaller than this are hard to hit with a finger.
constexpr int kSmallestKeyTenthsMm = 75;

constexpr size_t kReportLineBytes = 512;

// Whether the operator can read and work the dialog as it showed: every text
// whole, the font not left at the legible floor by FitToScreen, the keypad's
// keys no smaller than kSmallestKeyTenthsMm. storedFont as below.
bool IsLegible(DialogKind kind, const DialogLook& look, const FontLook* storedFont,
               const PanelScreen& screen);

// storedFont is the font that the settings ask for, null when they could not
// be read. A dialog in the stored face whose font is smaller than stored was
// made smaller to fit the screen (the FitToScreen key). The line ends with
// whether its texts are whole, or which are cut.
void FormatDialogLine(DialogKind kind, const DialogLook& look, const FontLook* storedFont,
                      const PanelScreen& screen, char (&line)[kReportLineBytes]);
