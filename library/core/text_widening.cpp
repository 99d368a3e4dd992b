/*
 * Finds one ratio that widens a whole layout until its texts fit, caps it to the screen, and
 * applies it to lengths and window places. The functions hold no state: the ratio from
 * WideningForTexts can pass through WideningWithinScreen before WidenedControl and WidenedDialog
 * apply it by way of Widen. Ratios stay integer pairs compared by 64-bit cross products, so
 * nothing is rounded until a length is scaled.
 */
#include "core/text_widening.h"

#include <cstdint>

namespace {

// a / b < c / d, for positive denominators.
bool Less(int64_t a, int64_t b, int64_t c, int64_t d) {
    return a * d < c * b;
}

} // namespace

bool IsWidened(const Widening& widening) {
    return widening.numerator != widening.denominator;
}

bool SameWidening(const Widening& a, const Widening& b) {
    // Cross products make 3/2 equal to 6/4, as 3 * 4 == 6 * 2.
    return static_cast<int64_t>(a.numerator) * b.denominator ==
           static_cast<int64_t>(b.numerator) * a.denominator;
}

Widening WideningForTexts(const MeasuredText* texts, size_t count) {
    Widening widest = kNoWidening;
    for (size_t i = 0; i < count; ++i) {
        const MeasuredText& text = texts[i];
        // A text without characters needs no room, however narrow its control.
        if (text.controlWidth <= 0 || text.textWidth <= 0 || text.textWidth <= text.shownWidth)
            continue;
        // The margins and borders keep their width: the control must grow
        // by what the text lacks.
        int64_t needed = static_cast<int64_t>(text.textWidth) + text.controlWidth - text.shownWidth;
        if (needed > INT32_MAX)
            needed = INT32_MAX;
        // A text 120 wide, shown in 90 of a control's 100, needs 130/100. The greatest ratio wins,
        // not the greatest lack.
        if (Less(widest.numerator, widest.denominator, needed, text.controlWidth))
            widest = {static_cast<int>(needed), text.controlWidth};
    }
    return widest;
}

Widening WideningWithinScreen(const Widening& widening, int clientWidth, int frameWidth,
                              int screenWidth) {
    if (!IsWidened(widening) || clientWidth <= 0)
        return kNoWidening;
    int64_t widest = static_cast<int64_t>(screenWidth) - frameWidth;
    if (widest <= clientWidth)
        return kNoWidening;
    if (Widen(clientWidth, widening) <= widest)
        return widening;
    // With a screen of 800, a frame of 10 and a client width of 600, 3/2 would give 900, so
    // 790/600 is returned.
    return {static_cast<int>(widest), clientWidth};
}

int Widen(int value, const Widening& widening) {
    return ScaleLength(value, widening.numerator, widening.denominator);
}

WindowPlace WidenedControl(const WindowPlace& control, const Widening& widening) {
    return {Widen(control.x, widening), control.y, Widen(control.width, widening), control.height};
}

WindowPlace WidenedDialog(const WindowPlace& window, int clientWidth, const Widening& widening) {
    // Half the growth goes to the left: from 600 to 790, x drops by 95 and the width gains 190.
    int64_t wider = static_cast<int64_t>(Widen(clientWidth, widening)) - clientWidth;
    return {Saturate(window.x - wider / 2), window.y, Saturate(window.width + wider),
            window.height};
}
