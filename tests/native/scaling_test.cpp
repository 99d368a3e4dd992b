// Integer arithmetic of the entry font and of the rescaling.
#include <gtest/gtest.h>

#include <climits>

#include "core/scaling.h"
#include "point_font_height.h"

namespace {

struct HeightCase {
    int stored;
    int dotsPerInch;
    int pixels;
};

// The tenths of a point are the magnitude of the stored height times 8, and the pixels are tenths
// * dpi / 720, made negative. For -16 at 96: 128 * 96 = 12288, / 720 = 17.07, so -17. At the ends
// of int the tenths saturate: 2147483647 * 96 / 720 = 286331152.9, truncated. That product needs
// more than 32 bits.
TEST(EntryFontHeight, StoredHeightTimesEightAsTenthsOfAPoint) {
    const HeightCase cases[] = {
        {-16, 96, -17},  // 12.8 points: -12288 / 720 truncated
        {16, 96, -17},   // the sign of the stored height does not matter
        {-11, 96, -11},  // 8.8 points, the template font's 11 pixels
        {-15, 96, -16},  // -11520 / 720 is exactly -16
        {0, 96, 0},      // the system's default height
        {-1, 96, -1},    // 0.8 points: 768 / 720
        {-16, 120, -21}, // -15360 / 720 = -21.3
        {INT_MAX, 96, -286331152},
        {INT_MIN, 96, -286331153},
    };
    for (const HeightCase& c : cases)
        EXPECT_EQ(PointFontHeight(EntryFontTenths(c.stored), c.dotsPerInch), c.pixels)
            << c.stored << " at " << c.dotsPerInch;
}

TEST(EntryFontWidth, StoredWidthTimesFourSaturates) {
    // The sign is kept, unlike that of the height; four times either end of int does not fit and
    // stays at that end.
    const int cases[][2] = {{0, 0}, {7, 28}, {-25, -100}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryFontWidth(c[0]), c[1]) << c[0];
}

// Magnitudes are compared, as height and width may both be negative, and a font exactly as large
// as the screen still fits.
TEST(FontFitsScreen, LineMustFitTheScreen) {
    EXPECT_TRUE(FontFitsScreen(-17, 28, 1024, 768));
    EXPECT_TRUE(FontFitsScreen(-768, -1024, 1024, 768));
    EXPECT_FALSE(FontFitsScreen(-769, 0, 1024, 768));
    // INT_MIN has no positive counterpart in int, so its magnitude cannot be taken by plain
    // negation.
    EXPECT_FALSE(FontFitsScreen(INT_MIN, 0, 1024, 768));
    EXPECT_FALSE(FontFitsScreen(-17, INT_MIN, 1024, 768));
    EXPECT_FALSE(FontFitsScreen(-17, 1025, 1024, 768));
}

struct LengthCase {
    int value, newUnit, oldUnit, scaled;
};

// The scaled length is value * newUnit / oldUnit. Dividing first would lose everything in 471 * 5
// / 6, as 5 / 6 is 0; multiplying first gives 2355 / 6 = 392. 100000 * 100000 exceeds int and is
// held at INT_MAX. A unit that is zero or negative leaves the value as it was.
TEST(ScaleLength, MultipliesFirstAndTruncatesTowardZero) {
    const LengthCase cases[] = {
        {10, 13, 13, 10},
        {10, 26, 13, 20},
        {7, 1, 2, 3},
        {-7, 1, 2, -3},
        {3, 2, 3, 2},
        {471, 5, 6, 392},
        {-1, 5, 6, 0},
        {0, 9, 4, 0},
        {INT_MAX, 2, 1, INT_MAX},
        {INT_MIN, 2, 1, INT_MIN},
        {100000, 100000, 1, INT_MAX},
        {12, 5, 0, 12},
        {12, 0, 5, 12},
        {12, -3, 5, 12},
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(ScaleLength(c.value, c.newUnit, c.oldUnit), c.scaled)
            << c.value << " x " << c.newUnit << " / " << c.oldUnit;
}

struct DialogCase {
    const char* what;
    Box window;
    // The window is larger than its client by the frame: 477 - 471 = 6 wide and 131 - 102 = 29
    // high in the first case.
    int clientWidth, clientHeight;
    // The line height comes first and the width second, so going from {13, 6} to {26, 6} stretches
    // only vertically.
    TextUnits oldUnits, newUnits;
    WindowPlace expected;
};

// Only the client is scaled; the frame is added back unchanged and half of the growth is taken off
// the corner. Twice as high: the client goes from 102 to 204, the window becomes 204 + 29 = 233
// high, and the top moves from 50 to 50 - 51 = -1. Nothing here holds the result within the
// screen, as the last case shows.
TEST(ScaleDialogWindow, ClientScaledAboutTheCentreFrameKept) {
    const DialogCase cases[] = {
        {"same metrics", {100, 50, 577, 181}, 471, 102, {13, 6}, {13, 6}, {100, 50, 477, 131}},
        // Twice the line height: the client doubles, half of it up, half down.
        {"twice as high", {100, 50, 577, 181}, 471, 102, {13, 6}, {26, 6}, {100, -1, 477, 233}},
        // 5 pixels narrower: the left edge moves 2 right (-5 / 2 is -2).
        {"shrinks by 5", {100, 50, 206, 181}, 100, 102, {13, 20}, {13, 19}, {102, 50, 101, 131}},
        {"grows by 5", {100, 50, 206, 181}, 100, 102, {13, 20}, {13, 21}, {98, 50, 111, 131}},
        {"past the screen",
         {0, 0, 106, 129},
         100,
         100,
         {10, 10},
         {100, 100},
         {-450, -450, 1006, 1029}},
    };
    for (const DialogCase& c : cases) {
        WindowPlace p =
            ScaleDialogWindow(c.window, c.clientWidth, c.clientHeight, c.oldUnits, c.newUnits);
        EXPECT_EQ(p.x, c.expected.x) << c.what;
        EXPECT_EQ(p.y, c.expected.y) << c.what;
        EXPECT_EQ(p.width, c.expected.width) << c.what;
        EXPECT_EQ(p.height, c.expected.height) << c.what;
    }
}

TEST(ScaleDialogWindow, HugeFontsSaturateInsteadOfOverflowing) {
    // The client alone already saturates at INT_MAX, so adding the frame must saturate a second
    // time.
    WindowPlace p = ScaleDialogWindow({0, 0, 106, 129}, 100, 100, {1, 1}, {INT_MAX, INT_MAX});
    EXPECT_EQ(p.width, INT_MAX);
    EXPECT_EQ(p.height, INT_MAX);
    EXPECT_LT(p.x, 0);
}

// The right and bottom edges passed in have no influence; they are replaced by corner plus size,
// 113 + 64 = 177 and 38 + 40 = 78.
TEST(ResizedBox, KeepsTheCornerAndSaturates) {
    Box b = ResizedBox({113, 38, 153, 58}, 64, 40);
    EXPECT_EQ(b.left, 113);
    EXPECT_EQ(b.top, 38);
    EXPECT_EQ(b.right, 177);
    EXPECT_EQ(b.bottom, 78);
    b = ResizedBox({INT_MAX - 10, INT_MIN, 0, 0}, 64, -40);
    EXPECT_EQ(b.right, INT_MAX);
    EXPECT_EQ(b.bottom, INT_MIN);
}

// Because edges are scaled and not sizes, two controls that share an edge still share it after
// truncation.
TEST(ScaleChildRect, EachCoordinateOnItsOwn) {
    // Twice the line height: top and bottom double, left and right stay.
    WindowPlace p = ScaleChildRect({2, 5, 473, 24}, {13, 6}, {26, 6});
    EXPECT_EQ(p.x, 2);
    // The top goes from 5 to 10 and the bottom from 24 to 48, which leaves a height of 38.
    EXPECT_EQ(p.y, 10);
    EXPECT_EQ(p.width, 471);
    EXPECT_EQ(p.height, 38);
    // Width from the scaled edges, not the scaled width: 7/2 - 3/2 = 3 - 1.
    p = ScaleChildRect({3, 3, 7, 7}, {2, 2}, {1, 1});
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.height, 2);
}

// Only the size is compared: a window at -50, -50 fits as long as it is no larger than the screen,
// and equal size fits.
TEST(WindowFitsScreen, WholeWindowWithinTheScreen) {
    EXPECT_TRUE(WindowFitsScreen({-50, -50, 1024, 768}, 1024, 768));
    EXPECT_FALSE(WindowFitsScreen({0, 0, 1025, 768}, 1024, 768));
    EXPECT_FALSE(WindowFitsScreen({0, 0, 562, 769}, 1024, 768));
    EXPECT_FALSE(WindowFitsScreen({0, 0, 1, 1}, 0, 0));
}

struct SmallerCase {
    int characterHeight, width, smaller;
    FontSize expected;
};

// The width becomes width * smaller / characterHeight: 24 * 20 / 30 = 16. A width of 1 would give
// 0, which asks the system to choose, so it is held at 1 with its sign. The extreme widths need a
// product wider than 32 bits. The height comes out negative, which in a Windows font means
// character height.
TEST(SmallerFontSize, CharacterHeightAndWidthInProportion) {
    const SmallerCase cases[] = {
        {30, 0, 20, {-20, 0}},     // the system keeps choosing the width
        {30, 24, 20, {-20, 16}},   // in proportion
        {30, 25, 20, {-20, 16}},   // 16.7 truncated
        {30, -24, 20, {-20, -16}}, // the sign as stored
        {30, 1, 20, {-20, 1}},     // never 0, the system's own width
        {30, -1, 1, {-1, -1}},
        {17, INT_MAX, 16, {-16, 2021161079}},
        {1000000, INT_MIN, 999999, {-999999, -2147481500}},
    };
    for (const SmallerCase& c : cases) {
        FontSize size = SmallerFontSize(c.characterHeight, c.width, c.smaller);
        EXPECT_EQ(size.height, c.expected.height) << c.characterHeight << " " << c.width;
        EXPECT_EQ(size.width, c.expected.width) << c.characterHeight << " " << c.width;
    }
}

// The answer is 1 when nothing fits, so a result of 1 does not prove that 1 fits.
TEST(LargestFittingHeight, FitsAndOnePixelMoreDoesNot) {
    const struct {
        int top, largestFitting, found;
    } cases[] = {
        {40, 23, 23}, {40, 40, 40}, {40, 1, 1}, {40, 39, 39},
        {1, 1, 1},    {768, 0, 1},  {0, 5, 1},  {-3, 5, 1},
    };
    for (const auto& c : cases) {
        int tries = 0;
        // With a top below 1 no height could meet both bounds checked inside, so the callback must
        // not be called at all then.
        int found = LargestFittingHeight(c.top, [&](int height) {
            ++tries;
            EXPECT_GE(height, 1);
            EXPECT_LE(height, c.top);
            return height <= c.largestFitting;
        });
        EXPECT_EQ(found, c.found) << c.top << " " << c.largestFitting;
        // By halving: a screen's height in ten tries.
        EXPECT_LE(tries, 10) << c.top;
    }
}

// The floor is returned even when it does not fit (floor 11, largest fitting 5) and when the top
// lies below it (top 5). In the latter case the callback must not run, as no height lies between
// 11 and 5.
TEST(LargestFittingHeightFrom, NeverBelowTheFloor) {
    const struct {
        int floor, top, largestFitting, found;
    } cases[] = {
        {11, 41, 23, 23}, {11, 41, 41, 41}, {11, 41, 11, 11}, {11, 41, 5, 11},
        {11, 41, 0, 11},  {11, 11, 40, 11}, {11, 5, 40, 11},  {11, 768, 700, 700},
    };
    for (const auto& c : cases) {
        int found = LargestFittingHeightFrom(c.floor, c.top, [&](int height) {
            EXPECT_GE(height, c.floor);
            EXPECT_LE(height, c.top);
            return height <= c.largestFitting;
        });
        EXPECT_EQ(found, c.found) << c.floor << " " << c.top << " " << c.largestFitting;
    }
}

// 8 * dpi / 72 rounded to the nearest pixel: 96 gives 10.67, so 11, and 120 gives 13.33, so 13.
// For INT32_MAX the product with 8 needs more than 32 bits.
TEST(LegibleFloorHeight, IsTheTemplatesEightPointFontAsTheDialogManagerRoundsIt) {
    const struct {
        int dotsPerInch, height;
    } cases[] = {
        {96, 11}, {72, 8}, {120, 13}, {144, 16}, {192, 21}, {0, 0}, {INT32_MAX, 238609294}};
    for (const auto& c : cases)
        EXPECT_EQ(LegibleFloorHeight(c.dotsPerInch), c.height) << c.dotsPerInch;
}

} // namespace
