// The FitTexts key's widening of a dialog to its texts, as far as it needs no
// window: one factor for the whole layout, from what each text needs and what
// its control gives it, and that factor applied.
#pragma once

#include <cstddef>

#include "core/scaling.h"

// One text in its control, in pixels: the text's extent in the control's
// font, the width the control shows text in (its client width less its
// margins), and the control's own width.
struct MeasuredText {
    int textWidth;
    int shownWidth;
    int controlWidth;
};

// The factor by which a layout is made wider: numerator / denominator, each
// positive; one when they are equal.
struct Widening {
    int numerator;
    int denominator;
};
constexpr Widening kNoWidening{1, 1};

bool IsWidened(const Widening& widening);
// Whether two factors are equal, whatever their terms.
bool SameWidening(const Widening& a, const Widening& b);

// The least factor at which every text fits its control once the control is
// that much wider, its margins kept; kNoWidening when every text fits. A
// control without width cannot be widened to fit, and an empty text needs no
// room: they count for nothing.
Widening WideningForTexts(const MeasuredText* texts, size_t count);

// The factor, or a smaller one, such that a window of this frame and client
// width, widened, is no wider than the screen; never less than one.
Widening WideningWithinScreen(const Widening& widening, int clientWidth, int frameWidth,
                              int screenWidth);

// value x the factor, multiplied first, truncated toward zero, saturated.
int Widen(int value, const Widening& widening);

// A control's place in client coordinates: its left edge and width widened,
// its top and height kept.
WindowPlace WidenedControl(const WindowPlace& control, const Widening& widening);

// The dialog's window with its client width widened and frame kept, about the
// old centre as the rescaling makes it.
WindowPlace WidenedDialog(const WindowPlace& window, int clientWidth, const Widening& widening);
