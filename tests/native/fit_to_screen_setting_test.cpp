/*
 * Checks which setting texts switch fitting to the screen on: a whole decimal number, optionally
 * signed, that is not zero.
 */
#include "core/fit_to_screen_setting.h"

#include <gtest/gtest.h>

namespace {

// Trailing characters make the text no number at all, so "1abc" and "1 " are off. Very long
// numbers are on, so their size must not overflow into a zero.
TEST(FitToScreenSetting, OnForANonzeroNumberOfAnySizeOrSign) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {"1", true},
        {"2", true},
        {"-1", true},
        {"+7", true},
        {"007", true},
        {"99999999999999999999999999999", true},
        {"-99999999999999999999999999999", true},
        {"4294967296", true}, // 0 in 32 bits
        {"0", false},
        {"000", false},
        {"-0", false},
        {"", false},
        {"abc", false},
        {"1abc", false},
        {"yes", false},
        {"0x1", false},
        {"1.5", false},
        {"1 ", false},
        {"-", false},
        {"+", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitToScreenSetting(c.text), c.on) << '"' << c.text << '"';
    EXPECT_FALSE(FitToScreenSetting(nullptr));
}

} // namespace
