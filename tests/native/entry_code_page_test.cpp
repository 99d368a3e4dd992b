/*
 * Runs the reading of a code page setting and the test for single-script character sets over
 * tables of accepted and refused values.
 */
#include "core/entry_code_page.h"

#include <gtest/gtest.h>

namespace {

// One wrong character spoils the whole text: "1251x" gives 0 and not 1251. Numbers too large for a
// code page give 0 instead of wrapping.
TEST(EntryCodePage, SettingIsADecimalCodePageNumberOrNothing) {
    const struct {
        const char* text;
        unsigned codePage;
    } cases[] = {
        {"65001", 65001}, {"1251", 1251},   {"932", 932}, {"0", 0},
        {"", 0},          {"65535", 65535}, {"65536", 0}, {"99999999999999999999", 0},
        {"-1251", 0},     {"1251x", 0},     {"x1251", 0}, {"12 51", 0},
        {"0x4E4", 0},     {"+1251", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageSetting(c.text), c.codePage) << c.text;
    EXPECT_EQ(CodePageSetting(nullptr), 0u);
}

TEST(EntryCodePage, OnlyCharacterSetsOfOneScriptNameACodePage) {
    for (unsigned char none : {0, 1, 2, 77, 255})
        EXPECT_FALSE(CharSetNamesOneScript(none)) << int{none};
    for (unsigned char one : {128, 129, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238})
        EXPECT_TRUE(CharSetNamesOneScript(one)) << int{one};
}

} // namespace
