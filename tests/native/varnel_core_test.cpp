// The tool's rules that need no window: FontSetting, the style text, the keys
// of the application list and the paths of its files, the options and the
// preview's command line.
#include <gtest/gtest.h>

#include <string>

#include <cstring>
#include <vector>

#include "core/app_list.h"
#include "core/command_line.h"
#include "core/decimal_text.h"
#include "core/font_setting.h"
#include "core/options.h"
#include "settings_path.h"

namespace {

// No lead-byte ranges at all, so each byte counts as a whole character and a name may be cut after
// any of them.
const LeadByteRanges kSingleByte{};
// Two pairs of first and last lead byte: 0x81 to 0x9F and 0xE0 to 0xFC. The 0x82 in the face names
// below falls into the first pair and so takes the byte after it along.
const LeadByteRanges kJapanese{{0x81, 0x9F, 0xE0, 0xFC}};

// Turns a missing name into the text none. Only a caller that passes something like "(none)" can
// tell a missing name from an empty one.
std::string FaceOf(const FontSettingItems& items, const char* none) {
    return items.faceName ? items.faceName->text : none;
}

// The size comes before the flags, in the order in which the setting is written. The copy into a
// std::string lets the tests compare by value after the buffer is gone.
std::string Summary(const char* face, int size, int s, int u, int b, int i) {
    char text[kFontSettingBytes];
    FormatFontSetting(text, face, size, s, u, b, i);
    return text;
}

std::string Style(int s, int u, int b, int i) {
    char text[kStyleTextBytes];
    StyleText(text, s, u, b, i);
    return text;
}

// The longest key is "APP" and ten digits, 13 characters, so 16 bytes also hold the terminator.
std::string Key(int index) {
    char key[16];
    AppListKey(index, key);
    return key;
}

// The path, or "(none)" when it does not fit.
std::string Path(const std::string& directory, const char* file) {
    // These 256 bytes are the limit that the path test below counts against, terminator included.
    char path[256];
    return ini::PathInDirectory(directory.c_str(), file, path) ? path : "(none)";
}

// The marks for a missing item must differ from any value a case expects. Parsed flags lie in 0 to
// 255, so -1 is free; -999 is a possible size, and no case may use it as one.
struct SplitCase {
    const char* text;
    const char* face; // nullptr: no item
    int size;         // -999: no item
    int flags[4];     // -1: no item
};

class FontSettingSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(FontSettingSplit, ItemsInOrder) {
    const SplitCase& c = GetParam();
    FontSettingItems items = ParseFontSetting(c.text, kSingleByte);
    if (c.face)
        EXPECT_EQ(FaceOf(items, "(none)"), c.face);
    else
        EXPECT_FALSE(items.faceName);
    // For a missing size the optional itself is tested, so a size that was parsed by mistake fails
    // whatever its value.
    if (c.size != -999)
        EXPECT_EQ(items.pointSize.value_or(-999), c.size);
    else
        EXPECT_FALSE(items.pointSize);
    // One comparison covers both outcomes: an unset flag reads as -1, which no parsed flag can be.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items.flags[i].value_or(-1), c.flags[i]) << "flag " << i;
}

// Items are counted after the separators have been collapsed, so a position is that of the
// non-empty items. In "F,  -7pt,x1, +3,1e5,0x10" the size is -7, and the flags are 0 (no digit at
// the start), 3, 1 (stops at the e) and 0 (stops at the x).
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

// 31 characters and a terminator are what the face name of a Windows LOGFONT holds. The surplus is
// dropped up to the comma, so the item after it is still read as the size 12.
TEST(FontSetting, FaceNamesAreCutTo31Characters) {
    std::string face(40, 'f');
    FontSettingItems items = ParseFontSetting((face + ",12").c_str(), kSingleByte);
    EXPECT_EQ(FaceOf(items, ""), std::string(31, 'f'));
    EXPECT_EQ(items.pointSize.value_or(0), 12);
}

TEST(FontSetting, FaceNamesAreNeverCutInsideADoubleByteCharacter) {
    // 30 single bytes, then a double-byte character across bytes 31 and 32.
    std::string face = std::string(30, 'f') + "\x82\xA0" + "g,12";
    // A plain cut after 31 bytes would keep the lead byte 0x82 without its second half, so the
    // name ends one byte earlier.
    EXPECT_EQ(FaceOf(ParseFontSetting(face.c_str(), kJapanese), ""), std::string(30, 'f'));
    // The same bytes without lead bytes: 0x82 is then a character of its own and stays as the
    // 31st.
    EXPECT_EQ(FaceOf(ParseFontSetting(face.c_str(), kSingleByte), ""),
              std::string(30, 'f') + "\x82");
    std::string pairs;
    for (int i = 0; i < 20; ++i)
        pairs += "\x82\xA0";
    // 20 pairs are 40 bytes. 15 pairs fill 30, and the 16th would need bytes 31 and 32, so the
    // name stops at 30.
    EXPECT_EQ(FaceOf(ParseFontSetting(pairs.c_str(), kJapanese), "").size(), 30u);
}

// Fields are written even when they are empty or zero, and a comma inside the name is not escaped:
// "A,B" gives a text of seven parts instead of six.
TEST(FontSetting, SummaryJoinsSixFieldsWithCommas) {
    EXPECT_EQ(Summary("Arial", 12, 0, 0, 1, 0), "Arial,12,0,0,1,0");
    EXPECT_EQ(Summary("", 0, 0, 0, 0, 0), ",0,0,0,0,0");
    EXPECT_EQ(Summary("A,B", -3, 1, 1, 1, 1), "A,B,-3,1,1,1,1");
    // Text is literal: a per cent sign in a face name is not a format.
    EXPECT_EQ(Summary("100%s", 8, 0, 1, 0, 0), "100%s,8,0,1,0,0");
    std::string longest(31, 'x');
    // The smallest int is written as a subtraction because 2147483648 is no int literal: the minus
    // sign would apply to a value of another type.
    EXPECT_EQ(Summary(longest.c_str(), -2147483647 - 1, 255, 255, 255, 255),
              longest + ",-2147483648,255,255,255,255");
    // The longest text there can be: 31 characters of name and five times the 12 characters of
    // ",-2147483648" make 91. kFontSettingBytes must therefore be at least 92.
    EXPECT_EQ(Summary(longest.c_str(), -2147483647 - 1, -2147483647 - 1, -2147483647 - 1,
                      -2147483647 - 1, -2147483647 - 1),
              longest + ",-2147483648,-2147483648,-2147483648,-2147483648,-2147483648");
}

// Reading skips white space, takes one sign directly before the digits and stops at the first
// other character. Without a digit the value is 0, so "- 5" gives 0. Values outside the range of
// int stop at its ends: "2147483648" reads as 2147483647.
TEST(DecimalText, ReadsAndWritesTheFileNumbersWhateverTheLocale) {
    const struct {
        const char* text;
        int value;
    } reads[] = {{"0", 0},
                 {"  -7pt", -7},
                 {"+3", 3},
                 {"\t\n12", 12},
                 {"x1", 0},
                 {"", 0},
                 {"2147483647", 2147483647},
                 {"2147483648", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"-99999999999999999999", -2147483647 - 1},
                 {"1e5", 1},
                 {"- 5", 0}};
    for (const auto& r : reads)
        EXPECT_EQ(DecimalValue(r.text), r.value) << r.text;
    // Both ends of the range are among the values, since the smallest int has no positive
    // counterpart and takes the most room: 11 characters and the terminator.
    for (int value : {0, 7, -7, 128, 2147483647, -2147483647 - 1}) {
        char text[kDecimalChars];
        // The result is the number of characters without the terminator.
        EXPECT_EQ(FormatDecimal(value, text), std::to_string(value).size());
        EXPECT_EQ(text, std::to_string(value));
    }
}

// Any value but 0 sets a flag, so 255 and -1 count like 1. Blanks stand only between names, also
// when one in the middle is left out. All four names together take 31 characters, so
// kStyleTextBytes must be at least 32.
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
        EXPECT_EQ(Style(c.s, c.u, c.b, c.i), c.text);
}

// Five digits are a minimum filled with zeros, not a fixed width: a larger index makes the key
// longer instead of losing digits, so two indexes never share a key.
TEST(AppList, KeysHaveAtLeastFiveDigits) {
    EXPECT_EQ(Key(0), "APP00000");
    EXPECT_EQ(Key(12), "APP00012");
    EXPECT_EQ(Key(99999), "APP99999");
    EXPECT_EQ(Key(100000), "APP100000");
    EXPECT_EQ(Key(2147483647), "APP2147483647");
}

// The count is held between 0 and kMaxAppListEntries, so a loop over the result stays short even
// for a count like 2000000000, and does not run for a negative one.
TEST(AppList, CountIsBounded) {
    EXPECT_EQ(AppListEntriesToRead(-5), 0);
    EXPECT_EQ(AppListEntriesToRead(0), 0);
    EXPECT_EQ(AppListEntriesToRead(3), 3);
    EXPECT_EQ(AppListEntriesToRead(kMaxAppListEntries), kMaxAppListEntries);
    EXPECT_EQ(AppListEntriesToRead(2000000000), kMaxAppListEntries);
}

TEST(DirectoryPath, BackslashIsAlwaysAddedAndThePathMustFit256Bytes) {
    EXPECT_EQ(Path("C:\\App", "TOLVAR.INI"), "C:\\App\\TOLVAR.INI");
    // The last character of the directory is not looked at: a backslash that is already there
    // stays, and a second one follows.
    EXPECT_EQ(Path("C:\\Inst\\", "APPLIST.INI"), "C:\\Inst\\\\APPLIST.INI");
    EXPECT_EQ(Path("", "TOLVAR.INI"), "\\TOLVAR.INI");
    // 244 + 1 + 10 characters and the terminator fill 256 bytes exactly.
    std::string fits(244, 'd');
    EXPECT_EQ(Path(fits, "TOLVAR.INI").size(), 255u);
    EXPECT_EQ(Path(fits + "d", "TOLVAR.INI"), "(none)");
    // Here the directory and the backslash take 255 bytes and leave room for the terminator only,
    // not for a single character of the file name.
    EXPECT_EQ(Path(std::string(254, 'd'), "APPLIST.INI"), "(none)");
    // This directory alone is longer than the buffer, so the length must be checked before the
    // directory is copied.
    EXPECT_EQ(Path(std::string(300, 'd'), "TOLVAR.INI"), "(none)");
}

// The command line as the C runtime splits it back, for a check of the quoting.
std::vector<std::wstring> SplitAsTheRuntimeDoes(const wchar_t* line) {
    std::vector<std::wstring> arguments;
    const wchar_t* c = line;
    while (*c) {
        while (*c == L' ')
            ++c;
        // Blanks at the end of the line must not count as one more, empty argument.
        if (!*c)
            break;
        std::wstring argument;
        // Inside quotes a blank belongs to the argument; outside it ends it. The state starts
        // afresh for each argument.
        bool quoted = false;
        for (; *c && (quoted || *c != L' ');) {
            // What backslashes mean depends on the character after them, so the whole run is
            // counted before any is written.
            size_t backslashes = 0;
            while (*c == L'\\') {
                ++backslashes;
                ++c;
            }
            if (*c == L'"') {
                // Before a quote, two backslashes stand for one. An odd one left over makes the
                // quote a plain character; otherwise the quote opens or closes. Three backslashes
                // and a quote give one backslash and a quote; two and a quote give one backslash
                // and switch the state.
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2)
                    argument += L'"';
                else
                    quoted = !quoted;
                ++c;
            } else {
                argument.append(backslashes, L'\\');
                // The run of backslashes may have ended at the terminator or at a blank outside
                // quotes. Neither may be taken here: the loop above must still see it to stop.
                if (*c && (quoted || *c != L' '))
                    argument += *c++;
            }
        }
        // Empty arguments are kept too, so that a pair of quotes with nothing between them comes
        // back as one argument.
        arguments.push_back(argument);
    }
    return arguments;
}

TEST(CommandLine, QuotedArgumentsComeBackUnchanged) {
    // The hard cases are backslashes before a quote: at the end of a text they would swallow the
    // closing quote if they were not doubled. The empty text must still take its place as an
    // argument.
    const wchar_t* cases[] = {L"C:\\Panels\\Boiler house",
                              L"C:\\Panels\\Trailing\\",
                              L"C:\\",
                              L"\\\\server\\share\\two\\\\",
                              L"with \"quotes\" and \\\"both\\",
                              L"",
                              L"\u0416\u00fc"};
    for (const wchar_t* text : cases) {
        wchar_t line[128] = L"program";
        ASSERT_TRUE(AppendQuotedArgument(line, std::size(line), L"/app"));
        ASSERT_TRUE(AppendQuotedArgument(line, std::size(line), text));
        EXPECT_EQ(SplitAsTheRuntimeDoes(line),
                  (std::vector<std::wstring>{L"program", L"/app", text}));
    }
    // The round trip would accept other ways of quoting; this fixes the exact one. Only the
    // backslash before the closing quote is doubled, the one after "C:" stays single.
    wchar_t exact[32] = L"p";
    ASSERT_TRUE(AppendQuotedArgument(exact, std::size(exact), L"C:\\a b\\"));
    EXPECT_EQ(std::wstring(exact), L"p \"C:\\a b\\\\\"");
}

TEST(CommandLine, AnArgumentThatDoesNotFitLeavesTheLineAsItWas) {
    // "p", a blank, two quotes, 4 characters and a doubled backslash: 10
    // characters and the terminator.
    for (size_t room : {10u, 11u}) {
        wchar_t line[16] = L"p";
        // The room passed is smaller than the real array, so the function must go by the number it
        // is given. With 10 the terminator has no place, and not even the blank may have been
        // added.
        bool fits = AppendQuotedArgument(line, room, L"abcd\\");
        EXPECT_EQ(fits, room == 11u);
        EXPECT_EQ(std::wstring(line), fits ? L"p \"abcd\\\\\"" : L"p");
    }
}

// The stored texts in the order of OptionKey.
StoredOptions Stored(const char* fit, const char* texts, const char* codePage,
                     const char* rightToLeft, const char* mirror) {
    // The position alone ties a text to its key: FitToScreen, FitTexts, CodePage, RightToLeft,
    // MirrorLayout.
    return {{fit, texts, codePage, rightToLeft, mirror}};
}

// Takes the place of asking the system which code pages it has, so the results are the same on
// every machine. It refuses 65000 and 437, which the cases below rely on.
bool AcceptsUtf8AndWindowsPages(unsigned codePage) {
    return codePage == 65001 || (codePage >= 1250 && codePage <= 1258);
}

std::string Note(const StoredOptions& stored) {
    char note[200];
    IgnoredValuesNote(note, sizeof note, ReadOptions(stored, &AcceptsUtf8AndWindowsPages), stored);
    return note;
}

// FitToScreen and FitTexts take any whole number, and all but zero is on: "-3" is on, "+00" off.
// RightToLeft and MirrorLayout take exactly "1" or "0", so " 1" and "01" are ignored. A value that
// is ignored leaves its option at the default, and an empty text is not reported as ignored.
TEST(Options, ReadAsTheLibraryReadsThem) {
    const struct {
        StoredOptions stored;
        bool fit, texts;
        unsigned codePage;
        RightToLeftSetting rightToLeft;
        bool mirror;
        std::vector<bool> ignored;
    } cases[] = {
        {Stored("", "", "", "", ""),
         false,
         false,
         0,
         RightToLeftSetting::kByCodePage,
         false,
         {false, false, false, false, false}},
        {Stored("1", "-3", "1251", "1", "1"),
         true,
         true,
         1251,
         RightToLeftSetting::kOn,
         true,
         {false, false, false, false, false}},
        {Stored("0", "+00", "65001", "0", "0"),
         false,
         false,
         65001,
         RightToLeftSetting::kOff,
         false,
         {false, false, false, false, false}},
        {Stored("yes", "1.5", "abc", "2", "yes"),
         false,
         false,
         0,
         RightToLeftSetting::kByCodePage,
         false,
         {true, true, true, true, true}},
        // Numbers the library reads but cannot use, and signs alone.
        {Stored("-", "+", "65000", " 1", "01"),
         false,
         false,
         0,
         RightToLeftSetting::kByCodePage,
         false,
         {true, true, true, true, true}},
        {Stored("99999999999999999999", "0", "0", "", ""),
         true,
         false,
         0,
         RightToLeftSetting::kByCodePage,
         false,
         {false, false, true, false, false}},
    };
    for (const auto& c : cases) {
        OptionsReading reading = ReadOptions(c.stored, &AcceptsUtf8AndWindowsPages);
        // Puts the five stored texts into each failure message, since the cases have no names.
        SCOPED_TRACE(std::string(c.stored.texts[0]) + "|" + c.stored.texts[1] + "|" +
                     c.stored.texts[2] + "|" + c.stored.texts[3] + "|" + c.stored.texts[4]);
        EXPECT_EQ(reading.options.fitToScreen, c.fit);
        EXPECT_EQ(reading.options.fitTexts, c.texts);
        EXPECT_EQ(reading.options.codePage, c.codePage);
        EXPECT_EQ(reading.options.rightToLeft, c.rightToLeft);
        EXPECT_EQ(reading.options.mirrorLayout, c.mirror);
        EXPECT_EQ(std::vector<bool>(reading.ignored, reading.ignored + kOptionKeyCount), c.ignored);
    }
}

TEST(Options, SavedAsTheirValueOrAsNoKeyAtTheirDefault) {
    // Each option is set to something other than its default, so that SameOption must find a
    // difference for each key.
    Options set;
    set.fitToScreen = set.fitTexts = set.mirrorLayout = true;
    set.codePage = 874;
    set.rightToLeft = RightToLeftSetting::kOff;
    const char* setValues[] = {"1", "1", "874", "0", "1"};
    Options defaults;
    for (size_t i = 0; i < kOptionKeyCount; ++i) {
        auto key = static_cast<OptionKey>(i);
        char digits[12];
        const char* value = OptionValue(set, key, digits);
        ASSERT_TRUE(value) << OptionKeyName(key);
        EXPECT_STREQ(value, setValues[i]);
        // At the default there is no text at all, which is how the caller knows that the key is
        // not to be written.
        EXPECT_EQ(OptionValue(defaults, key, digits), nullptr) << OptionKeyName(key);
        EXPECT_FALSE(SameOption(set, defaults, key)) << OptionKeyName(key);
        EXPECT_TRUE(SameOption(set, set, key));
    }
    // The third state of this option: the loop has covered kOff as "0" and the default as no key.
    set.rightToLeft = RightToLeftSetting::kOn;
    char digits[12];
    EXPECT_STREQ(OptionValue(set, OptionKey::kRightToLeft, digits), "1");
    EXPECT_STREQ(OptionKeyName(OptionKey::kFitTexts), "FitTexts");
}

TEST(Options, TheNoteNamesEachIgnoredKeyAndItsValueCut) {
    EXPECT_EQ(Note(Stored("1", "", "1251", "", "")), "");
    EXPECT_EQ(Note(Stored("yes", "", "", "", "")),
              "TOLVAR.INI holds values the library ignores: FitToScreen=yes");
    EXPECT_EQ(Note(Stored("yes", "", "437", "x", "")),
              "TOLVAR.INI holds values the library ignores: FitToScreen=yes, CodePage=437, "
              "RightToLeft=x");
    // A value far longer than the note's buffer must neither fill it nor overrun it: its beginning
    // and three dots are enough to recognize it.
    std::string longValue(10000, 'z');
    EXPECT_EQ(Note(Stored("", "", "", "", longValue.c_str())),
              "TOLVAR.INI holds values the library ignores: MirrorLayout=zzzzzzzzzzzzzzzz...");
    // Cut to the room there is, and terminated.
    StoredOptions all = Stored(longValue.c_str(), "a", "b", "c", "d");
    // 20 bytes hold 19 characters and the terminator, and the cut may fall inside a word.
    char small[20];
    IgnoredValuesNote(small, sizeof small, ReadOptions(all, &AcceptsUtf8AndWindowsPages), all);
    EXPECT_EQ(std::string(small), "TOLVAR.INI holds va");
}

TEST(Options, EveryCodePageIsNamedWithItsNumber) {
    // The first entry is 0, the default of the option. It carries no number in its name, so the
    // loop starts at 1.
    EXPECT_EQ(kNamedCodePages[0].codePage, 0u);
    for (size_t i = 1; i < kNamedCodePageCount; ++i) {
        char number[kDecimalChars];
        FormatDecimal(static_cast<int>(kNamedCodePages[i].codePage), number);
        std::string name = kNamedCodePages[i].name;
        // Compares the end of the name: for 1251 the last six characters must be "(1251)". With a
        // name shorter than that the subtraction wraps around, and substr throws, which fails the
        // test as well.
        EXPECT_EQ(name.substr(name.size() - std::strlen(number) - 2),
                  "(" + std::string(number) + ")")
            << name;
        // Comparing with the entries before it, the first included, meets each pair once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(kNamedCodePages[i].codePage, kNamedCodePages[j].codePage) << name;
    }
    // The Windows code pages that can be a system's ANSI code page, and UTF-8.
    for (unsigned required : {874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u,
                              1255u, 1256u, 1257u, 1258u, 65001u}) {
        bool named = false;
        for (size_t i = 0; i < kNamedCodePageCount; ++i)
            named = named || kNamedCodePages[i].codePage == required;
        EXPECT_TRUE(named) << required;
    }
}

} // namespace
