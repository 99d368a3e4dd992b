/*
 * Checks the conversion between dialog units and pixels in both directions, and the base units
 * computed from a font's measured width and height. The two directions are tied together:
 * DialogUnitsForPixels has to return the smallest unit count that DialogUnitsToPixels turns back
 * into the same length.
 */
#include "core/dialog_units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, ConvertAsMulDivRoundingHalfAwayFromZero) {
    const struct {
        int units, base, perBase, pixels;
    } cases[] = {
        {10, 6, 4, 15}, {3, 6, 4, 5},   {1, 6, 4, 2},         {-1, 6, 4, -2},
        {-3, 6, 4, -5}, {7, 13, 8, 11}, {0, 13, 8, 0},        {1, 3, 4, 1},
        {2, 3, 4, 2},   {3, 3, 4, 2},   {32767, 4, 4, 32767}, {-32768, 8, 8, -32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.base, c.perBase), c.pixels)
            << c.units << " x " << c.base << " / " << c.perBase;
}

TEST(DialogUnits, EveryPixelLengthHasTheSmallestUnitsThatGiveItExactly) {
    for (int base = 1; base <= 8; ++base) {
        // Bases up to 4 go with 4 and the others with 8, so no unit exceeds a pixel and no length
        // is skipped. At 1/4, 2 to 5 units all give 1 pixel, and 2 is expected.
        int perBase = base <= 4 ? 4 : 8;
        for (int pixels = -3000; pixels <= 3000; ++pixels) {
            short units = 0;
            ASSERT_TRUE(DialogUnitsForPixels(pixels, base, perBase, units))
                << base << " " << pixels;
            EXPECT_EQ(DialogUnitsToPixels(units, base, perBase), pixels);
            if (units > -32768)
                EXPECT_NE(DialogUnitsToPixels(units - 1, base, perBase), pixels);
        }
    }
}

// The scale 6/4 is refused as a whole: 3 units would give 5 pixels, but no unit count gives 1 or
// 4.
TEST(DialogUnits, NoUnitsBeyondSixteenBitsOrForACoarserUnit) {
    short units = 0;
    EXPECT_TRUE(DialogUnitsForPixels(32767, 4, 4, units));
    EXPECT_FALSE(DialogUnitsForPixels(32768, 4, 4, units));
    EXPECT_FALSE(DialogUnitsForPixels(-32769, 8, 8, units));
    EXPECT_FALSE(DialogUnitsForPixels(100000, 1, 4, units));
    // One unit of more than a pixel, or none: not every length can be written.
    EXPECT_FALSE(DialogUnitsForPixels(5, 6, 4, units));
    EXPECT_FALSE(DialogUnitsForPixels(5, 0, 4, units));
}

TEST(DialogUnits, BaseUnitsOfAFontAndWhetherAUnitIsAtMostAPixel) {
    // 52 letters of 182 pixels: 7 a pair, 3.5 rounded up.
    EXPECT_EQ(FontBaseUnits(182, 8).x, 4);
    EXPECT_EQ(FontBaseUnits(181, 8).x, 3);
    EXPECT_EQ(FontBaseUnits(312, 13).x, 6);
    EXPECT_EQ(FontBaseUnits(312, 13).y, 13);
    // The limits are 4 across and 8 down, both inclusive; a zero base fails.
    EXPECT_TRUE(UnitIsAtMostOnePixel({4, 8}));
    EXPECT_TRUE(UnitIsAtMostOnePixel({1, 1}));
    EXPECT_FALSE(UnitIsAtMostOnePixel({5, 8}));
    EXPECT_FALSE(UnitIsAtMostOnePixel({4, 9}));
    EXPECT_FALSE(UnitIsAtMostOnePixel({0, 8}));
}

} // namespace
