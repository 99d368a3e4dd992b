// The tool's rules that need no window: FontSetting, the style text, the keys
// of the application list and the paths of its files.
#include <gtest/gtest.h>

#include <string>

#include "core/app_list.h"
#include "core/directory_path.h"
#include "core/font_setting.h"

namespace {

struct SplitCase {
    const char* text;
    const char* face; // nullptr: no item
    int size;         // -999: no item
    int flags[4];     // -1: no item
};

class FontSettingSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(FontSettingSplit, ItemsInOrder) {
    const SplitCase& c = GetParam();
    FontSettingItems items = ParseFontSetting(c.text);
    if (c.face)
        EXPECT_EQ(items.faceName.value_or("(none)"), c.face);
    else
        EXPECT_FALSE(items.faceName);
    if (c.size != -999)
        EXPECT_EQ(items.pointSize.value_or(-999), c.size);
    else
        EXPECT_FALSE(items.pointSize);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items.flags[i].value_or(-1), c.flags[i]) << "flag " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontSettingSplit,
    testing::Values(SplitCase{"Arial,12,0,0,1,0", "Arial", 12, {0, 0, 1, 0}},
                    SplitCase{"", nullptr, -999, {-1, -1, -1, -1}},
                    SplitCase{",,,", nullptr, -999, {-1, -1, -1, -1}},
                    // Runs of commas are one separator; leading and trailing ones vanish.
                    SplitCase{",,Arial,,,12,,1,", "Arial", 12, {1, -1, -1, -1}},
                    // An empty face name shifts every item forward.
                    SplitCase{",12,0,0,1,0", "12", 0, {0, 1, 0, -1}},
                    // Only two items: the flags stay unset.
                    SplitCase{"Tahoma,9", "Tahoma", 9, {-1, -1, -1, -1}},
                    // Flags keep their low 8 bits: 256 is off, -1 and 257 are on.
                    SplitCase{"F,10,256,-1,257,0", "F", 10, {0, 255, 1, 0}},
                    // Numbers: white space and sign first, stop at the first other character.
                    SplitCase{"F,  -7pt,x1, +3,1e5,0x10", "F", -7, {0, 3, 1, 0}},
                    SplitCase{"F,99999999999,0,0,0,0", "F", 2147483647, {0, 0, 0, 0}},
                    // Items after the sixth are ignored; blanks belong to the items.
                    SplitCase{" Courier New ,8,1,1,1,1,9,9", " Courier New ", 8, {1, 1, 1, 1}}));

TEST(FontSetting, FaceNamesAreCutTo31Characters) {
    std::string face(40, 'f');
    FontSettingItems items = ParseFontSetting(face + ",12");
    EXPECT_EQ(items.faceName.value_or(""), std::string(31, 'f'));
    EXPECT_EQ(items.pointSize.value_or(0), 12);
}

TEST(FontSetting, SummaryJoinsSixFieldsWithCommas) {
    EXPECT_EQ(FormatFontSetting("Arial", 12, 0, 0, 1, 0), "Arial,12,0,0,1,0");
    EXPECT_EQ(FormatFontSetting("", 0, 0, 0, 0, 0), ",0,0,0,0,0");
    EXPECT_EQ(FormatFontSetting("A,B", -3, 1, 1, 1, 1), "A,B,-3,1,1,1,1");
    // Text is literal: a per cent sign in a face name is not a format.
    EXPECT_EQ(FormatFontSetting("100%s", 8, 0, 1, 0, 0), "100%s,8,0,1,0,0");
    std::string longest(31, 'x');
    EXPECT_EQ(FormatFontSetting(longest.c_str(), -2147483647 - 1, 255, 255, 255, 255),
              longest + ",-2147483648,255,255,255,255");
}

TEST(FontSetting, StyleTextNamesTheFlagsThatAreSet) {
    const struct {
        int s, u, b, i;
        const char* text;
    } cases[] = {
        {0, 0, 0, 0, ""},
        {1, 0, 0, 0, "StrikeOut"},
        {0, 1, 0, 1, "Underline Italic"},
        {0, 0, 255, 0, "Bold"},
        {1, 1, 1, 1, "StrikeOut Underline Bold Italic"},
        {-1, 0, 1, 0, "StrikeOut Bold"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleText(c.s, c.u, c.b, c.i), c.text);
}

TEST(AppList, KeysHaveAtLeastFiveDigits) {
    EXPECT_EQ(AppListKey(0), "APP00000");
    EXPECT_EQ(AppListKey(12), "APP00012");
    EXPECT_EQ(AppListKey(99999), "APP99999");
    EXPECT_EQ(AppListKey(100000), "APP100000");
    EXPECT_EQ(AppListKey(2147483647), "APP2147483647");
}

TEST(AppList, CountIsBounded) {
    EXPECT_EQ(AppListEntriesToRead(-5), 0);
    EXPECT_EQ(AppListEntriesToRead(0), 0);
    EXPECT_EQ(AppListEntriesToRead(3), 3);
    EXPECT_EQ(AppListEntriesToRead(kMaxAppListEntries), kMaxAppListEntries);
    EXPECT_EQ(AppListEntriesToRead(2000000000), kMaxAppListEntries);
}

TEST(DirectoryPath, BackslashIsAlwaysAddedAndThePathMustFit256Bytes) {
    EXPECT_EQ(PathInDirectory("C:\\App", "TOLVAR.INI").value_or(""), "C:\\App\\TOLVAR.INI");
    EXPECT_EQ(PathInDirectory("C:\\Inst\\", "APPLIST.INI").value_or(""), "C:\\Inst\\\\APPLIST.INI");
    EXPECT_EQ(PathInDirectory("", "TOLVAR.INI").value_or(""), "\\TOLVAR.INI");
    // 244 + 1 + 10 characters and the terminator fill 256 bytes exactly.
    std::string fits(244, 'd');
    EXPECT_EQ(PathInDirectory(fits, "TOLVAR.INI").value_or("").size(), 255u);
    EXPECT_FALSE(PathInDirectory(fits + "d", "TOLVAR.INI"));
    EXPECT_FALSE(PathInDirectory(std::string(254, 'd'), "APPLIST.INI"));
}

} // namespace
