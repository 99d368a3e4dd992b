/*
 * Checks three code page rules with tables of plain inputs: which number a setting's text gives,
 * which character sets stand for one script, and which code pages keep a shift state between
 * bytes.
 */
#include "core/code_page_rules.h"

#include <gtest/gtest.h>

namespace {

// 0 is the answer both for "0" and for text that is refused, so the two look alike to a caller.
// 65535 is the last number accepted.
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

TEST(EntryCodePage, CodePagesWhoseBytesSwitchAStateAreKnownByNumber) {
    for (unsigned shifting :
         {65000u, 50220u, 50221u, 50222u, 50225u, 50227u, 50229u, 52936u, 57002u, 57006u, 57011u})
        EXPECT_TRUE(KeepsShiftState(shifting)) << shifting;
    // 50219, 50230, 57001 and 57012 lie just outside the listed numbers and pin where the ranges
    // end.
    for (unsigned plain :
         {65001u, 54936u, 936u, 932u, 1252u, 37u, 20127u, 50219u, 50230u, 57001u, 57012u, 0u})
        EXPECT_FALSE(KeepsShiftState(plain)) << plain;
}

} // namespace
