// The widening of a layout to its texts: one factor from what each text needs
// and what its control gives it, kept within the screen, and applied.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/text_widening.h"

namespace {

// A text gives its width, the width shown and the width of its control. The control needs
// controlWidth + (textWidth - shownWidth): 600 + (812 - 590) = 822 of 600. The largest ratio wins,
// not the largest lack in pixels, and the fraction is kept unreduced. Texts that fit never make
// the factor smaller than one.
TEST(WideningForTexts, TheTextThatLacksMostGivesTheOneFactor) {
    const struct {
        const char* name;
        std::vector<MeasuredText> texts;
        Widening expected;
    } cases[] = {
        {"none", {}, kNoWidening},
        {"all fit", {{100, 100, 110}, {0, 50, 50}, {49, 50, 60}}, kNoWidening},
        // The control grows by what the text lacks; its margins stay.
        {"one cut", {{812, 590, 600}}, {822, 600}},
        {"the worst of several", {{141, 118, 128}, {812, 590, 600}, {10, 300, 310}}, {822, 600}},
        // 151 of 128 is more than 822 of 600.
        {"a narrow label lacks more",
         {{600, 590, 600}, {141, 118, 128}, {200, 100, 128}},
         {228, 128}},
        {"a control without width counts for nothing", {{500, -4, 0}, {120, 100, 100}}, {120, 100}},
        {"a text without characters", {{0, 0, 0}, {0, -2, 4}}, kNoWidening},
        {"the largest extent", {{INT_MAX, 10, 20}}, {INT_MAX, 20}},
    };
    for (const auto& c : cases) {
        // For the case without texts data() may be null, so the size of 0 has to be enough to give
        // kNoWidening.
        Widening widening = WideningForTexts(c.texts.data(), c.texts.size());
        EXPECT_EQ(widening.numerator, c.expected.numerator) << c.name;
        EXPECT_EQ(widening.denominator, c.expected.denominator) << c.name;
    }
}

TEST(WideningForTexts, EveryTextFitsOnceWidened) {
    const std::vector<MeasuredText> texts = {
        {812, 590, 600}, {141, 118, 128}, {163, 147, 157}, {157, 147, 157}, {33, 315, 325}};
    Widening widening = WideningForTexts(texts.data(), texts.size());
    for (const MeasuredText& t : texts) {
        int width = Widen(t.controlWidth, widening);
        // The margin, controlWidth - shownWidth, does not grow with the control, so it comes off
        // the widened width. The worst text fits exactly: 822 - 10 = 812.
        EXPECT_GE(width - (t.controlWidth - t.shownWidth), t.textWidth) << t.textWidth;
    }
}

// The frame counts but is not stretched. 400 * 3 / 2 + 6 = 606 just fits a screen of 606; on one
// of 605 the factor becomes the room left for the client over its width, 599 / 400. A client or
// screen without width gives kNoWidening.
TEST(WideningWithinScreen, StopsAtTheScreensWidthAndNeverNarrows) {
    const struct {
        Widening widening;
        int clientWidth, frameWidth, screenWidth;
        Widening expected;
    } cases[] = {
        {{3, 2}, 400, 6, 1024, {3, 2}},
        {{3, 2}, 400, 6, 606, {3, 2}},
        {{3, 2}, 400, 6, 605, {599, 400}},
        {{INT_MAX, 1}, 500, 6, 1024, {1018, 500}},
        // Already as wide as the screen, or wider: not widened, not narrowed.
        {{3, 2}, 1018, 6, 1024, kNoWidening},
        {{3, 2}, 2000, 6, 1024, kNoWidening},
        {kNoWidening, 400, 6, 1024, kNoWidening},
        {{3, 2}, 0, 6, 1024, kNoWidening},
        {{3, 2}, 400, 6, 0, kNoWidening},
    };
    for (const auto& c : cases) {
        Widening w = WideningWithinScreen(c.widening, c.clientWidth, c.frameWidth, c.screenWidth);
        EXPECT_EQ(w.numerator, c.expected.numerator) << c.clientWidth << " " << c.screenWidth;
        EXPECT_EQ(w.denominator, c.expected.denominator) << c.clientWidth << " " << c.screenWidth;
        // Applies to widened dialogs only: one that is left alone may already be wider than the
        // screen, as the client of 2000 is.
        if (IsWidened(w))
            EXPECT_LE(c.frameWidth + Widen(c.clientWidth, w), c.screenWidth);
    }
}

// The result is value * numerator / denominator, so 7 * 3 / 2 = 10.5 becomes 10 and -7 becomes
// -10, both cut toward zero.
TEST(Widen, MultipliesFirstTruncatesAndSaturates) {
    const struct {
        int value;
        Widening widening;
        int expected;
    } cases[] = {
        {100, {3, 2}, 150},         {7, {3, 2}, 10},         {-7, {3, 2}, -10},
        {0, {822, 600}, 0},         {101, kNoWidening, 101}, {INT_MAX, {2, 1}, INT_MAX},
        {INT_MIN, {2, 1}, INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Widen(c.value, c.widening), c.expected) << c.value;
}

TEST(WidenedLayout, LeftEdgesAndWidthsGrowTopsAndHeightsStay) {
    const Widening half{3, 2};
    // The left edge becomes 10 * 3 / 2 = 15 and the width 101 * 3 / 2 = 151 after truncation.
    WindowPlace control = WidenedControl({10, 20, 101, 14}, half);
    EXPECT_EQ(control.x, 15);
    EXPECT_EQ(control.y, 20);
    EXPECT_EQ(control.width, 151);
    EXPECT_EQ(control.height, 14);
    // Client 400 to 600, frame kept, about the old centre.
    WindowPlace dialog = WidenedDialog({100, 50, 406, 300}, 400, half);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 50);
    EXPECT_EQ(dialog.width, 606);
    EXPECT_EQ(dialog.height, 300);
    // An odd growth loses the half pixel to the right.
    dialog = WidenedDialog({100, 50, 406, 300}, 401, half);
    EXPECT_EQ(dialog.x, 100 - 200 / 2);
    EXPECT_EQ(dialog.width, 406 + 200);
    // Saturated, not wrapped.
    dialog = WidenedDialog({INT_MIN, 0, INT_MAX, 10}, INT_MAX - 6, {2, 1});
    EXPECT_EQ(dialog.x, INT_MIN);
    EXPECT_EQ(dialog.width, INT_MAX);
}

} // namespace
