/*
 * Tests how text direction is chosen and what follows from it for the controls. Two settings are
 * read from text, DecideTextDirection combines them with the code page, and the resulting
 * TextDirection then steers DirectedAlign. KeyLeftKeepingOrder is separate arithmetic that swaps
 * key positions inside a block. These are calls on plain values, so the tests can run in any
 * order.
 */
#include "core/text_direction.h"

#include <gtest/gtest.h>

namespace {

// Only the exact texts count: "01", "1 " and "10" are not read as numbers. Anything else, null
// included, leaves the direction to the code page and mirroring off.
TEST(TextDirection, KeysAreOneZeroOrNeither) {
    const struct {
        const char* text;
        RightToLeftSetting rightToLeft;
        bool mirror;
    } cases[] = {
        {"1", RightToLeftSetting::kOn, true},
        {"0", RightToLeftSetting::kOff, false},
        {"", RightToLeftSetting::kByCodePage, false},
        {nullptr, RightToLeftSetting::kByCodePage, false},
        {"2", RightToLeftSetting::kByCodePage, false},
        {"-1", RightToLeftSetting::kByCodePage, false},
        {"01", RightToLeftSetting::kByCodePage, false},
        {"1 ", RightToLeftSetting::kByCodePage, false},
        {"yes", RightToLeftSetting::kByCodePage, false},
        {"10", RightToLeftSetting::kByCodePage, false},
    };
    for (const auto& c : cases) {
        // A null text is replaced for the trace message only; the calls below receive the null
        // itself.
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(ReadRightToLeftSetting(c.text), c.rightToLeft);
        EXPECT_EQ(ReadMirrorLayoutSetting(c.text), c.mirror);
    }
}

// Particular numbers are matched, not ranges: 28598 reads from the right while 38598 does not.
// Adding a page changes the direction wherever the setting is left to the code page.
TEST(TextDirection, ByCodePageOnlyHebrewAndArabicReadFromTheRight) {
    for (unsigned codePage : {1255u, 1256u, 28596u, 28598u})
        EXPECT_TRUE(IsRightToLeftCodePage(codePage)) << codePage;
    for (unsigned codePage : {0u, 1252u, 1251u, 932u, 65001u, 38598u, 862u, 864u, 720u, 10005u})
        EXPECT_FALSE(IsRightToLeftCodePage(codePage)) << codePage;
}

// An explicit setting beats the code page both ways: on gives right to left with 65001, off gives
// left to right with 1255. Mirroring takes effect only together with right to left, so asking for
// it with 1252 and no explicit setting does nothing.
TEST(TextDirection, SettingsAndCodePageDecide) {
    using S = RightToLeftSetting;
    const struct {
        S rightToLeft;
        bool mirror;
        unsigned codePage;
        bool rtl;
        bool mirrored;
    } cases[] = {
        {S::kByCodePage, false, 1255, true, false}, {S::kByCodePage, true, 1256, true, true},
        {S::kByCodePage, true, 1252, false, false}, {S::kByCodePage, false, 65001, false, false},
        {S::kOn, false, 65001, true, false},        {S::kOn, true, 1252, true, true},
        {S::kOff, false, 1255, false, false},       {S::kOff, true, 1255, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.rightToLeft) << " " << c.mirror << " " << c.codePage);
        TextDirection d = DecideTextDirection(c.rightToLeft, c.mirror, c.codePage);
        EXPECT_EQ(d.rightToLeft, c.rtl);
        EXPECT_EQ(d.mirrored, c.mirrored);
    }
}

// Without mirroring, right-to-left direction turns left into right for script texts and leaves
// numbers alone. With mirroring, left and right swap for both roles, so a number aligned left goes
// right. Centred text stays centred.
TEST(TextDirection, AlignmentOfTextsAndNumbers) {
    using A = TextAlign;
    using R = ControlRole;
    const TextDirection ltr{false, false}, rtl{true, false}, mirrored{true, true};
    const struct {
        A templateAlign;
        R role;
        TextDirection direction;
        A directed;
    } cases[] = {
        // Left to right: as the template has it.
        {A::kLeft, R::kScriptText, ltr, A::kLeft},
        {A::kRight, R::kScriptText, ltr, A::kRight},
        {A::kCenter, R::kScriptText, ltr, A::kCenter},
        {A::kLeft, R::kNumber, ltr, A::kLeft},
        // Right-to-left texts: a left-aligned text starts at the right.
        {A::kLeft, R::kScriptText, rtl, A::kRight},
        {A::kRight, R::kScriptText, rtl, A::kRight},
        {A::kCenter, R::kScriptText, rtl, A::kCenter},
        {A::kLeft, R::kNumber, rtl, A::kLeft},
        // Mirrored: left and right swap, so labels lean on their fields.
        {A::kLeft, R::kScriptText, mirrored, A::kRight},
        {A::kRight, R::kScriptText, mirrored, A::kLeft},
        {A::kCenter, R::kScriptText, mirrored, A::kCenter},
        {A::kLeft, R::kNumber, mirrored, A::kRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.templateAlign) << " " << static_cast<int>(c.role) << " "
                     << c.direction.rightToLeft << c.direction.mirrored);
        EXPECT_EQ(DirectedAlign(c.templateAlign, c.role, c.direction), c.directed);
    }
}

// The new left is block left + block right - left - width: 37 + 123 - 37 - 28 = 95. The middle key
// maps onto itself, and applying the step twice restores the first position.
TEST(TextDirection, KeysReflectedWithinTheirBlock) {
    // The keypad's columns at 37, 66 and 95, 28 wide: the block is 37 to 123.
    EXPECT_EQ(KeyLeftKeepingOrder(37, 28, 37, 123), 95);
    EXPECT_EQ(KeyLeftKeepingOrder(66, 28, 37, 123), 66);
    EXPECT_EQ(KeyLeftKeepingOrder(95, 28, 37, 123), 37);
}

} // namespace
