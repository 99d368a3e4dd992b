// Integer arithmetic of the entry font and of rescaling a dialog to it.
#pragma once

#include <algorithm>
#include <cstdint>

// value clamped to the range of a 32-bit int.
int Saturate(int64_t value);

// Tenths of a point asked for by a stored Height (times 8) and the width asked
// for by a stored Width (times 4); saturated, so no stored value overflows.
int EntryFontTenths(int storedHeight);
int EntryFontWidth(int storedWidth);

// Whether a font of this character height and width in pixels can show a line
// on the screen. Beyond it the system gives no legible font (one asked for in
// millions of pixels comes back one pixel high), so the dialog keeps its own.
bool FontFitsScreen(int pixelHeight, int width, int screenWidth, int screenHeight);

// value x newUnit / oldUnit, multiplied first and truncated toward zero,
// saturated to 32 bits. A unit that is not positive leaves value as it is.
int ScaleLength(int value, int newUnit, int oldUnit);

// Line height (tmHeight + tmExternalLeading) and average character width of a font.
struct TextUnits {
    int lineHeight;
    int charWidth;
};

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Where a window goes: what MoveWindow takes.
struct WindowPlace {
    int x;
    int y;
    int width;
    int height;
};

// The place of a box: its top-left corner and its size.
WindowPlace PlaceOf(const Box& box);
// Whether the box lies at the place's corner with its size.
bool IsAtPlace(const Box& box, const WindowPlace& place);

// The dialog's new window rectangle: the client area scaled, frame and caption
// kept, about the old centre (each half-difference truncated toward zero).
WindowPlace ScaleDialogWindow(const Box& window, int clientWidth, int clientHeight,
                              const TextUnits& oldUnits, const TextUnits& newUnits);

// The box with the same top-left corner and this size, saturated.
Box ResizedBox(const Box& box, int width, int height);

// A child's rectangle in client coordinates, each coordinate scaled on its own.
WindowPlace ScaleChildRect(const Box& rect, const TextUnits& oldUnits, const TextUnits& newUnits);

// Whether a window of the place's size lies within a screen of this size.
bool WindowFitsScreen(const WindowPlace& window, int screenWidth, int screenHeight);

// lfHeight and lfWidth of a font.
struct FontSize {
    int height;
    int width;
};

// A font of this character height and width made smaller to the character
// height `smaller`: the height as a character height (negative), the width in
// proportion and truncated toward zero, but never 0 when it was not, which
// would let the system choose it.
FontSize SmallerFontSize(int characterHeight, int width, int smaller);

// The largest character height from 1 to top at which fits(height) holds,
// found by halving, since a smaller font does not make a larger dialog: it
// fits, and one pixel more does not or is past top. 1 when none fits.
template <class Fits> int LargestFittingHeight(int top, Fits fits) {
    // fits(low) holds, or low is 0; fits(high) fails, or high is past top.
    int low = 0, high = std::max(top, 0) + 1;
    while (high - low > 1) {
        int middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return std::max(low, 1);
}

// As LargestFittingHeight, from floor up to top: floor when no larger height
// fits.
template <class Fits> int LargestFittingHeightFrom(int floor, int top, Fits fits) {
    int below = floor - 1;
    return below +
           LargestFittingHeight(top - below, [&](int height) { return fits(below + height); });
}

// The smallest character height to which FitToScreen makes a font: that of the
// templates' own 8-point font at this many dots per inch, as the dialog
// manager rounds it (11 pixels at 96).
int LegibleFloorHeight(int dotsPerInch);
