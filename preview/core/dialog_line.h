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

// What was measured on one dialog as it showed.
struct DialogLook {
    bool opened;
    int result; // what the export returned, when the dialog did not open
    WindowEdges window;
    FontLook font; // of the entry field
    int keyWidth;  // the smallest keypad key; 0 for the other dialogs
    int keyHeight;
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

// storedFont is the font that the settings ask for, null when they could not
// be read. A dialog in the stored face whose font is smaller than stored was
// made smaller to fit the screen (the FitToScreen key).
void FormatDialogLine(DialogKind kind, const DialogLook& look, const FontLook* storedFont,
                      const PanelScreen& screen, char (&line)[kReportLineBytes]);
