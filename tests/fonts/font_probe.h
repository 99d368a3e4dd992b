// What the operator sees of a dialog's font and layout, and the warnings the
// library shows on its way there.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dialog_driver.h"

struct TextUnits {
    int lineHeight; // tmHeight + tmExternalLeading
    int charWidth;  // tmAveCharWidth
};

struct ChildBox {
    int id;
    std::string className;
    RECT rect; // in the dialog's client coordinates
};

struct Layout {
    RECT window;
    RECT client;
    std::vector<ChildBox> children; // in window order
};

TextUnits MeasureFont(HFONT font);
// The font a window draws with (WM_GETFONT) and its description.
HFONT FontOf(HWND window);
LOGFONTA DescribeFont(HFONT font);
Layout CaptureLayout(HWND dialog);

// The primary screen's size in pixels.
SIZE Screen();

// The template of Tolvar.dll made a modeless dialog by the dialog manager
// alone, with a procedure that does nothing; null when it cannot be made.
HWND CreateBareDialog(int templateId);

// The template of Tolvar.dll laid out by the dialog manager alone, with no
// font work: its layout and the metrics of its template font.
struct BareDialog {
    Layout layout;
    TextUnits units;
};
BareDialog OpenBareDialog(int templateId);

struct Warning {
    std::string caption;
    std::string text;
    HWND owner;
    bool okOnly;      // an OK button and no other
    bool exclamation; // the warning icon
};

// Confirms the library's warning boxes as they come until the dialog with
// this caption (any when null) and control shows.
HWND WaitPastWarnings(DialogDriver& d, const char* title, int controlId,
                      std::vector<Warning>& warnings);
