// The library's choice of the code page of a script's texts, with its reasons,
// as the system answers for each code page. The dialogs show the choice
// through the DLL in tests/fonts.
#include <gtest/gtest.h>

#include "entry_code_page.h"

namespace {

// Runs a table of code page settings and charset bytes through ChooseEntryCodePage and compares
// each field of the result with the expected one. The rows show an order of preference: a usable
// setting wins, then a charset that yields a code page, then CP_ACP with the source kPanel. A
// refused setting stays in the result with its reason, even when the charset supplies the page.
TEST(CodePageChoice, TellsWhereTheCodePageCameFromAndWhatWasPassedOver) {
    using Refusal = CodePageRefusal;
    using Source = CodePageSource;
    const struct {
        unsigned setting;
        // Weighed only when the setting is not used: 100 is flagged as refused beside 0 and 37,
        // but not beside 936.
        BYTE charSet;
        CodePageChoice choice;
    } cases[] = {
        {65001, 0, {65001, Source::kCodePageKey, 0, Refusal::kNone, false}},
        {1251, 161, {1251, Source::kCodePageKey, 0, Refusal::kNone, false}},
        {936, 100, {936, Source::kCodePageKey, 0, Refusal::kNone, false}},
        {0, 204, {1251, Source::kCharSet, 0, Refusal::kNone, false}},
        {0, 0, {CP_ACP, Source::kPanel, 0, Refusal::kNone, false}},
        {0, 2, {CP_ACP, Source::kPanel, 0, Refusal::kNone, false}},
        {0, 100, {CP_ACP, Source::kPanel, 0, Refusal::kNone, true}},
        {12345, 0, {CP_ACP, Source::kPanel, 12345, Refusal::kUnknown, false}},
        {37, 0, {CP_ACP, Source::kPanel, 37, Refusal::kNotAscii, false}},
        {1026, 204, {1251, Source::kCharSet, 1026, Refusal::kNotAscii, false}},
        {37, 100, {CP_ACP, Source::kPanel, 37, Refusal::kNotAscii, true}},
        {65000, 0, {CP_ACP, Source::kPanel, 65000, Refusal::kShiftState, false}},
        {50220, 161, {1253, Source::kCharSet, 50220, Refusal::kShiftState, false}},
        {52936, 0, {CP_ACP, Source::kPanel, 52936, Refusal::kShiftState, false}},
        {57002, 0, {CP_ACP, Source::kPanel, 57002, Refusal::kShiftState, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + " " + std::to_string(c.charSet));
        CodePageChoice choice = ChooseEntryCodePage(c.setting, c.charSet);
        EXPECT_EQ(choice.codePage, c.choice.codePage);
        EXPECT_EQ(choice.source, c.choice.source);
        EXPECT_EQ(choice.refusedSetting, c.choice.refusedSetting);
        EXPECT_EQ(choice.settingRefusal, c.choice.settingRefusal);
        EXPECT_EQ(choice.charSetRefused, c.choice.charSetRefused);
        // The short form has to agree with the codePage of the full choice for the same two
        // inputs.
        EXPECT_EQ(EntryCodePage(c.setting, c.charSet), c.choice.codePage);
    }
}

} // namespace
