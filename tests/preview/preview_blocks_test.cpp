// TolvarPreview.exe /report in blocks: one for each application and screen,
// with its header lines, over the runtime's whole list with /all; the panel's
// dots per inch; what it says of the optional settings; the samples of each
// script.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app_directory.h"
#include "host_profile.h"
#include "preview_process.h"

namespace {

// The lines that begin with start, in order.
std::vector<std::string> LinesBeginning(const PreviewReport& report, const std::string& start) {
    // A line shorter than start is compared as it is and simply does not match. An empty result
    // means that the report has no such line.
    std::vector<std::string> found;
    for (const std::string& line : report.lines)
        if (line.compare(0, start.size(), start) == 0)
            found.push_back(line);
    return found;
}

// Built from the size of the primary screen at run time, so the expected line is right on whatever
// machine runs the test.
std::string StationScreen(int dotsPerInch) {
    return "screen " + std::to_string(::GetSystemMetrics(SM_CXSCREEN)) + "x" +
           std::to_string(::GetSystemMetrics(SM_CYSCREEN)) + " at " + std::to_string(dotsPerInch) +
           " dpi, this station's";
}

// The runtime's list: APPLIST.INI written whole, as the runtime keeps it.
void WriteList(const InstallDirectory& runtime, const std::vector<std::string>& folders) {
    // Opening the file empties it, so a second call in the same test replaces the list. An empty
    // vector still writes its AppCount, which is 0.
    std::ofstream list(runtime.Path() + "\\APPLIST.INI");
    list << "[Orvane]\r\nAppCount=" << folders.size() << "\r\n";
    for (size_t i = 0; i < folders.size(); ++i) {
        char key[16];
        // Keys count from 0 and have at least five digits: the first is APP00000, the last of a
        // thousand APP00999.
        std::snprintf(key, sizeof key, "APP%05u", static_cast<unsigned>(i));
        list << key << "=" << folders[i] << "\r\n";
    }
}

// A path inside a new temporary folder, which no test creates, so it cannot exist by chance.
std::string Gone() {
    return NewTempFolder("tolvar-preview-gone-") + "\\gone";
}

// The exit code is the worst of all blocks: 0 when everything fits, 1 when a dialog does not, 2
// when there is an error such as a missing folder. Three runs take away one cause after the other
// to show each of them.
TEST(ReportBlocks, CoverEveryListedApplicationOnEveryScreenWithTheWorstExitCode) {
    AppDirectory small, large; // keypad 17 px: too tall for 800x600; 11 px: fits
    WriteFont(small, -16);
    // (It was 8 px, whose keys under 7.5 mm now make the exit code 1 as well.)
    WriteFont(large, -11);
    std::string gone = Gone();
    InstallDirectory runtime;
    WriteList(runtime, {small.Path(), large.Path(), gone});

    PreviewReport report = RunPreviewReport("/report /all /screen 800x600,1920x1080");
    EXPECT_EQ(report.exitCode, 2u) << testing::PrintToString(report.lines);
    std::vector<std::string> headers;
    for (const std::string& line : report.lines)
        if (line.rfind("application ", 0) == 0 || line.rfind("screen ", 0) == 0)
            headers.push_back(line);
    const std::string s800 = "screen 800x600 at 96 dpi", s1920 = "screen 1920x1080 at 96 dpi";
    // Applications follow the order of the list, and within each the screens follow the order of
    // the command line. The application line is repeated for each screen: three times two blocks
    // make twelve header lines.
    EXPECT_EQ(headers,
              (std::vector<std::string>{
                  "application " + small.Path(), s800, "application " + small.Path(), s1920,
                  "application " + large.Path(), s800, "application " + large.Path(), s1920,
                  "application " + gone, s800, "application " + gone, s1920}));
    // Each block has its dialogs; the missing folder's says so, and only its.
    EXPECT_EQ(LinesBeginning(report, "keypad ").size(), 4u);
    EXPECT_EQ(LinesBeginning(report, "error "),
              (std::vector<std::string>{"error no such folder: " + gone,
                                        "error no such folder: " + gone}));
    // The first keypad line belongs to the first block, the tall font on 800x600.
    EXPECT_NE(LinesBeginning(report, "keypad ")[0].find(" does not fit: "), std::string::npos);

    // Without the missing folder the worst is a dialog that does not fit.
    WriteList(runtime, {small.Path(), large.Path()});
    EXPECT_EQ(RunPreviewReport("/report /all /screen 800x600,1920x1080").exitCode, 1u);
    // On the larger screen alone both keypads fit, so nothing is left to report.
    EXPECT_EQ(RunPreviewReport("/report /all /screen 1920x1080").exitCode, 0u);
}

TEST(ReportBlocks, OfAThousandListedApplicationsRunEachAndNameEachMissingFolder) {
    AppDirectory app;
    WriteFont(app, -8);
    InstallDirectory runtime;
    std::vector<std::string> folders;
    std::string gone = Gone();
    // Only entry 500 exists, in the midst of missing ones, so the run must go on after an error
    // and after a success. Each missing path ends in its own number, which tells the error lines
    // apart.
    for (int i = 0; i < 1000; ++i)
        folders.push_back(i == 500 ? app.Path() : gone + std::to_string(i));
    WriteList(runtime, folders);
    PreviewReport report = RunPreviewReport("/report /all /screen 1920x1080");
    EXPECT_EQ(report.exitCode, 2u);
    EXPECT_EQ(LinesBeginning(report, "application ").size(), 1000u);
    EXPECT_EQ(LinesBeginning(report, "error no such folder: ").size(), 999u);
    // Index 998 is the last of the 999 errors and must name entry 999, so the list is read to its
    // end.
    EXPECT_EQ(LinesBeginning(report, "error no such folder: ")[998],
              "error no such folder: " + gone + "999");
    // One existing application on one screen gives one keypad.
    EXPECT_EQ(LinesBeginning(report, "keypad ").size(), 1u);
}

TEST(ReportBlocks, OfAnEmptyListIsAnErrorNamingTheRuntimesFolder) {
    AppDirectory app;
    InstallDirectory runtime;
    WriteList(runtime, {});
    PreviewReport report = RunPreviewReport("/report /all");
    EXPECT_EQ(report.exitCode, 2u);
    // Compares the whole report, so no block may come before or after the error line.
    EXPECT_EQ(report.lines, std::vector<std::string>{
                                "error /all finds no application in APPLIST.INI of the runtime's "
                                "folder: " +
                                runtime.Path()});
}

TEST(ReportBlocks, WithoutScreenTakeThisStationsAndWithDpiTheKeysInThePanelsMillimetres) {
    AppDirectory app;
    WriteFont(app, -16);
    PreviewReport station = RunPreviewReport("/report /app " + Quoted(app.Path()));
    EXPECT_EQ(station.lines.at(0), "application " + app.Path());
    // Without /dpi the report counts with 96 dots per inch.
    EXPECT_EQ(station.lines.at(1), StationScreen(96));

    PreviewReport dense = RunPreviewReport("/report /app " + Quoted(app.Path()) + " /dpi 192");
    EXPECT_EQ(dense.lines.at(1), StationScreen(192));
    // The same keys in pixels, on a panel of twice the dots per inch: half
    // as many millimetres.
    int width = 0, height = 0, w96 = 0, h96 = 0, w192 = 0, h192 = 0;
    // Reads the size of the keys from a dialog's line, in pixels and in millimetres. The
    // millimetres are kept as whole tenths, 7.5 as 75, so that the comparisons need no floating
    // point.
    auto keys = [](const std::string& line, int& w, int& h, int& wTenths, int& hTenths) {
        size_t at = line.find("; keys ");
        int whole[2] = {0, 0}, tenth[2] = {0, 0};
        std::sscanf(line.c_str() + at, "; keys %dx%d px, %d.%dx%d.%d mm", &w, &h, &whole[0],
                    &tenth[0], &whole[1], &tenth[1]);
        wTenths = whole[0] * 10 + tenth[0];
        hTenths = whole[1] * 10 + tenth[1];
    };
    int width2 = 0, height2 = 0;
    keys(station.Line("keypad "), width, height, w96, h96);
    keys(dense.Line("keypad "), width2, height2, w192, h192);
    // If the text were not recognized, the numbers would stay 0 and the comparisons of pixels
    // below would hold for nothing.
    ASSERT_GT(width, 0) << station.Line("keypad ");
    EXPECT_EQ(width2, width);
    EXPECT_EQ(height2, height);
    // An inch is 25.4 mm, so tenths of a millimetre are pixels times 254 divided by the dots per
    // inch; adding half the divisor rounds to the nearest. A key of 40 px gives (10160 + 96) / 192
    // = 53, which is 5.3 mm.
    EXPECT_EQ(w192, (width * 254 + 96) / 192) << dense.Line("keypad ");
    EXPECT_EQ(h192, (height * 254 + 96) / 192) << dense.Line("keypad ");
    // The same formula with 96, whose half is 48: 40 px give 106, which is 10.6 mm.
    EXPECT_EQ(w96, (width * 254 + 48) / 96);
    // The same dialog: only its keys' millimetres differ.
    EXPECT_EQ(dense.Size("keypad"), station.Size("keypad"));
}

// One set of keys with the lines the report must give for it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct KeysCase {
    const char* name;
    int charSet;
    std::vector<std::pair<const char*, const char*>> keys;
    const char* direction;             // %u: this system's code page
    std::vector<const char*> warnings; // %u: this system's code page
};

class SettingsLines : public testing::TestWithParam<KeysCase> {};

// The text itself is the format, so a per cent sign other than that of %u must not appear in a
// case. Where there is no %u, the additional argument is ignored.
std::string WithCodePage(const char* text) {
    char line[512];
    std::snprintf(line, sizeof line, text, ::GetACP());
    return line;
}

TEST_P(SettingsLines, WarnOfEachIgnoredValueAndTellTheDirection) {
    AppDirectory app;
    // The character set of the font decides the code page when no usable CodePage key does.
    WriteFont(app, -11, GetParam().charSet);
    for (const auto& key : GetParam().keys)
        app.SetSetting(key.first, key.second);
    PreviewReport report = RunPreviewReport("/report /app " + Quoted(app.Path()));
    // Exit code 1 is accepted, since whether a dialog fits depends on the screen of this machine;
    // only an error would make the lines below meaningless.
    EXPECT_NE(report.exitCode, 2u) << testing::PrintToString(report.lines);
    EXPECT_EQ(report.Line("direction "), WithCodePage(GetParam().direction));
    // Compared as a whole list: a warning too many, a missing one or another order fails.
    std::vector<std::string> expected;
    for (const char* warning : GetParam().warnings)
        expected.push_back(WithCodePage(warning));
    // Only the settings' warnings: the library gives none here.
    EXPECT_EQ(LinesBeginning(report, "warning "), expected);
}

// Sets 204, 161, 177 and 178 lead to code pages 1251, 1253, 1255 and 1256, and set 0 to this
// system's own, so only those cases need %u. An ignored CodePage falls back to the page of the
// font. RightToLeft wins over the direction of the code page, as Hebrew with "0" shows, and
// MirrorLayout has an effect only when the direction is right to left.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsLines,
    testing::Values(
        KeysCase{"None", 0, {}, "direction left to right: code page %u reads from the left", {}},
        KeysCase{"GoodValues",
                 0,
                 {{"FitToScreen", "-2"},
                  {"RightToLeft", "0"},
                  {"MirrorLayout", "0"},
                  {"CodePage", "0"},
                  {"FitTexts", "+1"}},
                 "direction left to right: RightToLeft=0",
                 {}},
        KeysCase{"WordsForNumbers",
                 0,
                 {{"FitToScreen", "yes"},
                  {"FitTexts", "auto"},
                  {"RightToLeft", "true"},
                  {"MirrorLayout", "on"}},
                 "direction left to right: code page %u reads from the left",
                 {"warning FitToScreen \"yes\" ignored: not a number; the dialogs keep the size "
                  "of their font and their place",
                  "warning FitTexts \"auto\" ignored: not a number; the dialogs are not widened "
                  "to their texts",
                  "warning RightToLeft \"true\" ignored: neither 1 nor 0; the direction follows "
                  "code page %u",
                  "warning MirrorLayout \"on\" ignored: neither 1 nor 0; the layout is not "
                  "mirrored"}},
        KeysCase{"CodePageNotANumber",
                 204,
                 {{"CodePage", "utf-8"}},
                 "direction left to right: code page 1251 reads from the left",
                 {"warning CodePage \"utf-8\" ignored: not a code page number from 1 to 65535; "
                  "the texts are read in code page 1251"}},
        KeysCase{"CodePageTooLarge",
                 0,
                 {{"CodePage", "70000"}},
                 "direction left to right: code page %u reads from the left",
                 {"warning CodePage \"70000\" ignored: not a code page number from 1 to 65535; "
                  "the texts are read in code page %u"}},
        KeysCase{"CodePageUnknown",
                 161,
                 {{"CodePage", "12345"}},
                 "direction left to right: code page 1253 reads from the left",
                 {"warning CodePage \"12345\" ignored: the system does not know it; the texts "
                  "are read in code page 1253"}},
        KeysCase{"HebrewByItsCodePage",
                 177,
                 {},
                 "direction right to left: code page 1255 reads from the right",
                 {}},
        KeysCase{"ArabicMirrored",
                 178,
                 {{"MirrorLayout", "1"}},
                 "direction right to left, mirrored: code page 1256 reads from the right, "
                 "MirrorLayout=1",
                 {}},
        KeysCase{"HebrewTurnedOff",
                 177,
                 {{"RightToLeft", "0"}, {"MirrorLayout", "1"}},
                 "direction left to right: RightToLeft=0; MirrorLayout=1 mirrors only texts "
                 "that read from the right",
                 {}},
        KeysCase{"Utf8TurnedOn",
                 0,
                 {{"CodePage", "65001"}, {"RightToLeft", "1"}, {"MirrorLayout", "1"}},
                 "direction right to left, mirrored: RightToLeft=1, MirrorLayout=1",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

class SampleTexts : public testing::TestWithParam<unsigned> {};

TEST_P(SampleTexts, OfTheApplicationsCodePageAreWrittenWhole) {
    AppDirectory app;
    WriteFont(app, -11);
    app.SetSetting("CodePage", std::to_string(GetParam()));
    PreviewReport report = RunPreviewReport("/report /app " + Quoted(app.Path()));
    // The line also names where the page came from, which shows that the key was used and not the
    // font's character set.
    EXPECT_EQ(report.Line("code page "),
              "code page " + std::to_string(GetParam()) + " from the CodePage key");
    // A sample set that the code page could not hold would say so.
    EXPECT_EQ(report.Line("note "), "") << report.Line("note ");
    // The dialog must really be in the report; without it the missing note above would prove
    // nothing.
    EXPECT_EQ(report.Size("string").empty(), false);
}

// Covers pages of one byte per character, two that read from the right (1255 and 1256), one with
// double-byte characters (932) and UTF-8.
INSTANTIATE_TEST_SUITE_P(CodePages, SampleTexts,
                         testing::Values(1250u, 1251u, 1252u, 1253u, 1255u, 1256u, 932u, 65001u));

} // namespace
