// The preview's rules that need no window: its command line, the screen size
// typed, the report line of a measured dialog and the exit code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dialog_line.h"
#include "core/preview_arguments.h"
#include "core/preview_report.h"
#include "core/screen_size.h"
#include "core/settings_lines.h"

namespace {

struct SizeCase {
    const char* text;
    bool parsed;
    int width;
    int height;
};

class ScreenSizeText : public testing::TestWithParam<SizeCase> {};

// The separator may be x or X, but a space or a sign refuses the text. Both sides run from 1 to
// 32767, so 32768 fails by one, and 99999999999, which does not fit in 32 bits, has to be refused
// and not wrapped around.
TEST_P(ScreenSizeText, ParsesOnlyTwoSidesOfOneToTheLongestWindow) {
    ScreenSize size{-1, -1};
    ASSERT_EQ(ParseScreenSize(GetParam().text, size), GetParam().parsed) << GetParam().text;
    if (GetParam().parsed) {
        EXPECT_EQ(size.width, GetParam().width);
        EXPECT_EQ(size.height, GetParam().height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ScreenSizeText,
    testing::Values(SizeCase{"800x600", true, 800, 600}, SizeCase{"1920X1080", true, 1920, 1080},
                    SizeCase{"32767x1", true, 32767, 1}, SizeCase{"32768x600", false, 0, 0},
                    SizeCase{"0x0", false, 0, 0}, SizeCase{"800x0", false, 0, 0},
                    SizeCase{"abc", false, 0, 0}, SizeCase{"800x", false, 0, 0},
                    SizeCase{"x600", false, 0, 0}, SizeCase{"800 x 600", false, 0, 0},
                    SizeCase{"800x600 ", false, 0, 0}, SizeCase{"-800x600", false, 0, 0},
                    SizeCase{"99999999999x600", false, 0, 0}, SizeCase{"", false, 0, 0}));

struct ArgumentsCase {
    std::vector<const char*> arguments;
    const char* refused; // null: accepted
    bool report;
    const char* app;
};

class CommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLine, IsTakenOrRefusedWithItsReason) {
    std::vector<const char*> argv = {"TolvarPreview.exe"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    PreviewArguments arguments;
    ArgumentRefusal refusal =
        ParsePreviewArguments(static_cast<int>(argv.size()), argv.data(), arguments);
    // EXPECT_STREQ takes two null pointers as equal and null as different from an empty text, so
    // this one check covers accepted and refused lines alike.
    EXPECT_STREQ(refusal.why, GetParam().refused);
    EXPECT_EQ(arguments.report, GetParam().report);
    // Refused rows hold null for app whatever the line gave, so it is compared for accepted lines
    // only.
    if (!refusal.why)
        EXPECT_STREQ(arguments.app, GetParam().app);
}

// Switches begin with / or - and ignore case, but have to match whole: /reports is unknown. A
// second /report, /app, /all or /dpi is refused even with the same value, and an empty folder
// counts as a missing one. Other rules concern the line as a whole: /all needs /report and
// excludes /app.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        ArgumentsCase{{}, nullptr, false, nullptr},
        ArgumentsCase{{"/report"}, nullptr, true, nullptr},
        ArgumentsCase{{"-REPORT", "/App", "C:\\Panels\\A"}, nullptr, true, "C:\\Panels\\A"},
        ArgumentsCase{{"/app", "C:\\A", "/screen", "800x600"}, nullptr, false, "C:\\A"},
        // The report is known, so that the refusal goes where it would.
        ArgumentsCase{{"/screen", "abc", "/report"},
                      "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels",
                      true,
                      nullptr},
        ArgumentsCase{{"/report", "/app"}, "/app needs a folder", true, nullptr},
        ArgumentsCase{{"/report", "/app", ""}, "/app needs a folder", true, nullptr},
        ArgumentsCase{{"/report", "/report"}, "/report is given twice", true, nullptr},
        ArgumentsCase{{"/app", "A", "/app", "B"}, "/app is given twice", false, nullptr},
        ArgumentsCase{{"/reports"}, "unknown argument", false, nullptr},
        ArgumentsCase{{"C:\\A"}, "unknown argument", false, nullptr},
        ArgumentsCase{{"/report", "/all", "/dpi", "120"}, nullptr, true, nullptr},
        ArgumentsCase{{"/all"}, "/all needs /report", false, nullptr},
        ArgumentsCase{{"/report", "/all", "/all"}, "/all is given twice", true, nullptr},
        ArgumentsCase{
            {"/report", "/app", "A", "/all"}, "/all and /app exclude each other", true, nullptr},
        ArgumentsCase{
            {"/screen", "800x600,640x480"}, "a list of screens needs /report", false, nullptr},
        ArgumentsCase{{"/report", "/dpi", "1000"}, nullptr, true, nullptr},
        ArgumentsCase{
            {"/report", "/dpi", "1001"}, "/dpi needs dots per inch from 1 to 1000", true, nullptr},
        ArgumentsCase{
            {"/report", "/dpi", "96", "/dpi", "96"}, "/dpi is given twice", true, nullptr}));

struct RefusalCase {
    std::vector<const char*> arguments;
    const char* text; // as the report's error line gives it after "error "
};

class RefusalText : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalText, NamesTheBadValue) {
    // /report comes first because a list of several screens is accepted only with it.
    std::vector<const char*> argv = {"TolvarPreview.exe", "/report"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    PreviewArguments arguments;
    ArgumentRefusal refusal =
        ParsePreviewArguments(static_cast<int>(argv.size()), argv.data(), arguments);
    char text[512];
    FormatRefusal(refusal, text, sizeof text);
    EXPECT_STREQ(text, GetParam().text);
}

// The text is the reason, a colon and the value at fault. For a bad size in a list that is the
// entry alone, abc from 800x600,abc,640x480; for an empty entry it is the whole list; for a
// missing value it is the switch itself. With an empty list nothing follows the colon and the
// space.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusalText,
    testing::Values(
        RefusalCase{{"/screen", "800x60O"},
                    "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: 800x60O"},
        RefusalCase{{"/screen", "800x600,abc,640x480"},
                    "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: abc"},
        // An entry too long for any size is named whole.
        RefusalCase{{"/screen", "640x480,1234567890123456789012345678901234567890"},
                    "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: "
                    "1234567890123456789012345678901234567890"},
        RefusalCase{{"/screen", ""}, "/screen has an empty entry: "},
        RefusalCase{{"/screen", ",800x600"}, "/screen has an empty entry: ,800x600"},
        RefusalCase{{"/screen", "800x600,640x480,800x600"}, "/screen names a size twice: 800x600"},
        RefusalCase{{"/screen"},
                    "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: /screen"},
        RefusalCase{{"/dpi", "0"}, "/dpi needs dots per inch from 1 to 1000: 0"},
        RefusalCase{{"/dpi", "-5"}, "/dpi needs dots per inch from 1 to 1000: -5"},
        RefusalCase{{"/dpi", "96dpi"}, "/dpi needs dots per inch from 1 to 1000: 96dpi"},
        RefusalCase{{"/dpi", "99999999999"},
                    "/dpi needs dots per inch from 1 to 1000: 99999999999"}));

TEST(ScreenList, KeepsEverySizeInItsOrder) {
    const char* argv[] = {"TolvarPreview.exe", "/report", "/screen",
                          "320x240,480x272,800x480,1024x600"};
    PreviewArguments arguments;
    EXPECT_STREQ(ParsePreviewArguments(4, argv, arguments).why, nullptr);
    ASSERT_EQ(arguments.screenCount, 4);
    const ScreenSize expected[] = {{320, 240}, {480, 272}, {800, 480}, {1024, 600}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arguments.screens[i].width, expected[i].width);
        EXPECT_EQ(arguments.screens[i].height, expected[i].height);
    }
    // 0 stands for a line without /dpi. It cannot be mistaken for a typed value, since /dpi 0 is
    // refused.
    EXPECT_EQ(arguments.dotsPerInch, 0);
}

// A dialog that opened, with the given window edges. The other fields stay zero, among them the
// key size, which Keypad fills in afterwards.
DialogLook Look(int left, int top, int right, int bottom, int pixelHeight) {
    DialogLook look{};
    look.opened = true;
    look.window = {left, top, right, bottom};
    std::strcpy(look.font.face, "DejaVu Sans");
    look.font.pixelHeight = pixelHeight;
    return look;
}

// Formats a line for a screen of 800 by 600 pixels at 96 dots per inch; the expected distances and
// millimetres depend on these numbers. The text is returned as a string of its own, because the
// buffer ends with this call.
std::string Line(DialogKind kind, const DialogLook& look, const FontLook* stored) {
    char line[kReportLineBytes];
    FormatDialogLine(kind, look, stored, PanelScreen{{800, 600}, 96, 96}, line);
    return line;
}

// In lower case, while Look writes DejaVu Sans: the lines still say "as stored", so the face names
// have to be compared without regard to case.
const FontLook kStored{"dejavu sans", 17};

struct LineCase {
    const char* name;
    DialogKind kind;
    DialogLook look;
    const FontLook* stored;
    const char* line;
};

// The window is 653 - 147 = 506 wide and 607 + 7 = 614 high. On a screen 600 high it passes the
// top and the bottom by 7 pixels each.
DialogLook Keypad(int keyWidth, int keyHeight) {
    DialogLook look = Look(147, -7, 653, 607, 17);
    look.keyWidth = keyWidth;
    look.keyHeight = keyHeight;
    return look;
}

class ReportLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReportLine, TellsSizeFitFontAndKeys) {
    EXPECT_EQ(Line(GetParam().kind, GetParam().look, GetParam().stored), GetParam().line);
}

// A window edge on the screen's edge still fits, as right 800 and bottom 600 do; right 816 is 816
// - 800 = 16 px past. Key lengths in millimetres are pixels x 25.4 / 96, so 73 gives 19.3, and one
// side under 7.5 is enough for the remark. The same face at a lower height than stored reads as
// made smaller by FitToScreen.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ReportLine,
    testing::Values(
        LineCase{"FitsToTheEdges", DialogKind::kString, Look(0, 0, 800, 600, 17), &kStored,
                 "string 800x600 fits; font \"DejaVu Sans\" 17 px, as stored"},
        LineCase{"PastTwoEdges", DialogKind::kNumeric, Look(-15, 100, 816, 300, 17), &kStored,
                 "numeric 831x200 does not fit: 15 px past the left edge, 16 px past the right "
                 "edge; font \"DejaVu Sans\" 17 px, as stored"},
        LineCase{"KeysOfAFinger", DialogKind::kKeypad, Keypad(73, 57), &kStored,
                 "keypad 506x614 does not fit: 7 px past the top edge, 7 px past the bottom "
                 "edge; font \"DejaVu Sans\" 17 px, as stored; keys 73x57 px, 19.3x15.1 mm"},
        // 28 pixels at 96 dots per inch are 7.4 mm.
        LineCase{"KeysTooSmall", DialogKind::kKeypad, Keypad(40, 28), &kStored,
                 "keypad 506x614 does not fit: 7 px past the top edge, 7 px past the bottom "
                 "edge; font \"DejaVu Sans\" 17 px, as stored; keys 40x28 px, 10.6x7.4 mm, "
                 "under 7.5 mm"},
        LineCase{"MadeSmaller", DialogKind::kMessage, Look(10, 10, 300, 200, 12), &kStored,
                 "message 290x190 fits; font \"DejaVu Sans\" 12 px, made smaller by "
                 "FitToScreen from 17 px"},
        LineCase{"SettingsNotRead", DialogKind::kString, Look(0, 0, 100, 50, 17), nullptr,
                 "string 100x50 fits; font \"DejaVu Sans\" 17 px, not from the settings"}),
    [](const auto& info) { return std::string(info.param.name); });

// The face decides first: 11 is less than 700, but with another face the line speaks of a
// replacement and not of FitToScreen.
TEST(ReportLine, OfAFontThatIsNotTheStoredOneNamesBoth) {
    DialogLook look = Look(0, 0, 100, 50, 11);
    std::strcpy(look.font.face, "MS Sans Serif");
    const FontLook huge{"DejaVu Sans", 700};
    EXPECT_EQ(Line(DialogKind::kString, look, &huge),
              "string 100x50 fits; font \"MS Sans Serif\" 11 px in place of the stored \"DejaVu "
              "Sans\" 700 px");
}

// opened stays false, so the line leaves out size, font and keys and gives only the result.
TEST(ReportLine, OfADialogThatDidNotOpenGivesTheExportsResult) {
    DialogLook look{};
    look.result = -3;
    EXPECT_EQ(Line(DialogKind::kKeypad, look, &kStored),
              "keypad did not open: the export returned -3");
}

// The worse outcome wins. Index 0 fits, index 2 opened without fitting and makes the code 1, and
// index 3, looked at but not opened, raises it to 2. Index 1 was not looked at and does not count.
TEST(PreviewReport, ExitCodeIsTwoForAProblemOneForADialogThatDoesNotFit) {
    static PreviewReport report;
    report = PreviewReport{};
    EXPECT_EQ(ReportExitCode(report), 0);
    report.looked[0] = report.opened[0] = report.fits[0] = true;
    report.looked[2] = report.opened[2] = true;
    EXPECT_EQ(ReportExitCode(report), 1);
    report.looked[3] = true;
    EXPECT_EQ(ReportExitCode(report), 2);
    // Starts afresh, so that the 2 below comes from the problem text alone, with no dialog looked
    // at.
    report = PreviewReport{};
    std::strcpy(report.problem, "no such folder");
    EXPECT_EQ(ReportExitCode(report), 2);
}

TEST(PreviewReport, CountsEachWarningOfEachDialogAndForgetsThemWithTheDialog) {
    static PreviewReport report;
    report = PreviewReport{};
    // The same text twice for one dialog becomes one line with a count. For another dialog it
    // stays a line of its own, and a single warning gets no count.
    AddWarning(report, DialogKind::kString, "Path not found!");
    AddWarning(report, DialogKind::kString, "Path not found!");
    AddWarning(report, DialogKind::kKeypad, "Path not found!");
    std::vector<std::string> lines;
    // Captures nothing; the list travels through the void pointer instead. push_back makes a
    // string of the line, so the text need not outlive the call.
    auto collect = [](const char* line, void* to) {
        static_cast<std::vector<std::string>*>(to)->push_back(line);
    };
    ForEachReportLine(report, collect, &lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"warning string: Path not found! (2 times)",
                                               "warning keypad: Path not found!"}));
    ForgetDialog(report, DialogKind::kString);
    // collect only appends, so without this the two earlier lines would still be in the list.
    lines.clear();
    ForEachReportLine(report, collect, &lines);
    EXPECT_EQ(lines, std::vector<std::string>{"warning keypad: Path not found!"});
}

struct IgnoredCase {
    const char* name;
    // The rows give, in order, the CodePage text, the reason it was refused or null, the code page
    // in use, then FitToScreen, RightToLeft, MirrorLayout and FitTexts. An empty text is a missing
    // key and gives no warning.
    OptionalKeyTexts keys;
    std::vector<std::string> warnings;
};

class IgnoredKeys : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredKeys, AreThoseTheLibraryReadsOtherwiseThanWritten) {
    std::vector<std::string> lines;
    ForEachIgnoredKey(
        GetParam().keys,
        [](const char* line, void* to) {
            static_cast<std::vector<std::string>*>(to)->push_back(line);
        },
        &lines);
    EXPECT_EQ(lines, GetParam().warnings);
}

// The keys differ in what they accept. FitToScreen takes a number with a sign and leading zeros,
// +007, but not a sign alone; RightToLeft and MirrorLayout take 1 or 0; CodePage takes no sign, so
// +1251 is ignored even with no reason passed in. Each warning ends with what holds instead, and
// two of them come in the order of the keys.
INSTANTIATE_TEST_SUITE_P(
    Settings, IgnoredKeys,
    testing::Values(
        IgnoredCase{"Missing", {"", nullptr, 1252, "", "", "", ""}, {}},
        // Every number turns FitToScreen and FitTexts on or off; 0 names no code page.
        IgnoredCase{"Numbers", {"0", nullptr, 1252, "+007", "1", "0", "-3"}, {}},
        IgnoredCase{"SignAlone",
                    {"", nullptr, 1252, "+", "", "", ""},
                    {"warning FitToScreen \"+\" ignored: not a number; the dialogs keep the size "
                     "of their font and their place"}},
        IgnoredCase{"TwoForOne",
                    {"", nullptr, 1255, "", "2", "-1", ""},
                    {"warning RightToLeft \"2\" ignored: neither 1 nor 0; the direction follows "
                     "code page 1255",
                     "warning MirrorLayout \"-1\" ignored: neither 1 nor 0; the layout is not "
                     "mirrored"}},
        IgnoredCase{"CodePageRefused",
                    {"37", "its bytes 0x20 to 0x7E are not ASCII", 1251, "", "", "", ""},
                    {"warning CodePage \"37\" ignored: its bytes 0x20 to 0x7E are not ASCII; the "
                     "texts are read in code page 1251"}},
        IgnoredCase{"CodePageSigned",
                    {"+1251", nullptr, 1252, "", "", "", ""},
                    {"warning CodePage \"+1251\" ignored: not a code page number from 1 to 65535; "
                     "the texts are read in code page 1252"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
