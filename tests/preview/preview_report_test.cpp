// TolvarPreview.exe /report on the package's Preview folder: what it tells of
// an application's dialogs against the same dialogs opened through the
// exports, its code page line, its warnings, its exit codes, and what it
// refuses.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "app_directory.h"
#include "dialog_driver.h"
#include "library/resource.h"
#include "preview_process.h"
#include "tolvar_library.h"

namespace {

// The size of a dialog opened through the export, as the operator gets it.
std::string ExportedSize(const char* dialog) {
    // The exports below are given these tags by name, so the tags are set up afresh for each
    // dialog measured.
    TagLink::Reset();
    TagLink::AddTag("Setpoint", 1, 42.5);
    TagLink::AddTag("Recipe", 4, 0, "text");
    std::string size;
    std::string kind = dialog;
    // "message" opens the entry without keys, because the message is reached through it. For
    // "string" this choice is not used.
    auto numeric = kind == "keypad" ? Tolvar().NumericEntry : Tolvar().NumericEntryNoKey;
    // The first function opens the dialog through the export and the second works it. The size is
    // carried out through the captured variable.
    RunWhileDriving(
        [&] {
            if (kind == "string")
                return Tolvar().AlphaEntryNoKey("Recipe", "Prompt");
            return numeric("Setpoint", 0, 100, "Prompt", "Now", "Low", "High", "New", "Range",
                           "Format");
        },
        [&](DialogDriver& driver) {
            // The dialogs are awaited without a title, so the entry field's identifier is what
            // tells them apart.
            int entry = kind == "string"   ? IDC_STRING_ENTRY
                        : kind == "keypad" ? IDC_KEY_ENTRY
                                           : IDC_NUM_ENTRY;
            HWND window = driver.WaitForDialog(nullptr, entry);
            if (kind == "message") {
                // 150 lies above the limit of 100 passed to the export, so OK brings up the
                // message instead of accepting the value. The message is measured while it is open
                // and closed before the entry is cancelled.
                DialogDriver::SetText(window, IDC_NUM_ENTRY, "150");
                DialogDriver::Click(window, IDOK);
                HWND message = driver.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
                size = SizeOf(message);
                DialogDriver::Click(message, IDOK);
                driver.WaitUntilClosed(message);
            } else {
                size = SizeOf(window);
            }
            // Also needed after the message, which leaves its numeric entry open. Cancelling lets
            // the export return.
            DialogDriver::Click(window, IDCANCEL);
        });
    return size;
}

// An empty screen leaves /screen out altogether, so the preview chooses the screen itself.
PreviewReport Report(const AppDirectory& app, const std::string& screen = "") {
    return RunPreviewReport("/report /app " + Quoted(app.Path()) +
                            (screen.empty() ? "" : " /screen " + screen));
}

// These names serve twice: as the first word of a dialog's line in the report, and as the kind
// that ExportedSize opens.
const char* const kDialogs[] = {"string", "numeric", "keypad", "message"};

// One stored font, given by the height and character set that WriteFont stores, with or without
// FitToScreen.
struct SizeCase {
    const char* name;
    int height;
    int charSet;
    bool fitToScreen;
};

class ReportedSize : public testing::TestWithParam<SizeCase> {};

// Measures each dialog twice, in the preview's process and through the export in the test's own,
// both with the settings written here. No /screen is given, so that a fitted font is fitted to the
// same screen on both sides.
TEST_P(ReportedSize, IsThatOfTheDialogOpenedThroughTheExport) {
    AppDirectory app;
    WriteFont(app, GetParam().height, GetParam().charSet);
    if (GetParam().fitToScreen)
        app.SetSetting("FitToScreen", "1");
    PreviewReport report = Report(app);
    // Exit code 1 is accepted, since a dialog that does not fit still has a size to compare. With
    // 2 the test stops before it opens a dialog.
    ASSERT_NE(report.exitCode, 2u) << testing::PrintToString(report.lines);
    for (const char* dialog : kDialogs)
        EXPECT_EQ(report.Size(dialog), ExportedSize(dialog)) << dialog;
}

INSTANTIATE_TEST_SUITE_P(Fonts, ReportedSize,
                         testing::Values(SizeCase{"Small1252", -11, 0, false},
                                         SizeCase{"Large1252", -21, 0, false},
                                         SizeCase{"Small1251", -11, 204, false},
                                         SizeCase{"Large1251", -21, 204, false},
                                         // Too large for this screen: made smaller.
                                         SizeCase{"Fitted1252", -30, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Report, TellsWhetherEachDialogFitsTheChosenScreen) {
    // The font of a 12-point pick: the keypad is taller than 600 pixels.
    AppDirectory app;
    WriteFont(app, -16, 0);
    PreviewReport small = Report(app, "800x600");
    EXPECT_EQ(small.exitCode, 1u);
    std::string keypad = small.Line("keypad ");
    // A centred dialog that is too tall passes both edges. At 614 pixels on a 600 pixel screen its
    // top lies at (600 - 614) / 2 = -7 and its bottom at 607, 7 pixels past each edge.
    EXPECT_NE(keypad.find(" does not fit: "), std::string::npos) << keypad;
    EXPECT_NE(keypad.find(" px past the top edge"), std::string::npos) << keypad;
    EXPECT_NE(keypad.find(" px past the bottom edge"), std::string::npos) << keypad;
    // The stored height of -16 is reported as 17 px. "as stored" is the counterpart of "made
    // smaller by FitToScreen" in the next test.
    EXPECT_NE(keypad.find("; font \"DejaVu Sans\" 17 px, as stored; keys "), std::string::npos)
        << keypad;

    PreviewReport large = Report(app, "1920x1080");
    EXPECT_EQ(large.exitCode, 0u);
    for (const char* dialog : kDialogs) {
        // The size is taken from the line under test, so this checks the words around it and not
        // the number. A missing line fails too, because an empty text cannot begin with this one.
        std::string fits = std::string(dialog) + " " + large.Size(dialog) + " fits; font ";
        EXPECT_EQ(large.Line(dialog).compare(0, fits.size(), fits), 0) << large.Line(dialog);
    }
    // The same dialogs: only the screen differs.
    for (const char* dialog : kDialogs)
        EXPECT_EQ(small.Size(dialog), large.Size(dialog)) << dialog;
}

TEST(Report, TellsWhenFitToScreenMadeTheFontSmallerForTheChosenScreen) {
    AppDirectory app;
    WriteFont(app, -21, 0); // 22 pixels at 96 dots per inch
    app.SetSetting("FitToScreen", "1");
    PreviewReport report = Report(app, "800x600");
    // Every dialog has to fit, on the same screen that is too low for the keypad at 17 px. The
    // larger font stored here therefore passes only if it really was reduced.
    EXPECT_EQ(report.exitCode, 0u);
    std::string keypad = report.Line("keypad ");
    EXPECT_NE(keypad.find(" fits; font \"DejaVu Sans\" "), std::string::npos) << keypad;
    // Only the size it started from is fixed, 22 px. The reduced size stands before this text and
    // is left open.
    EXPECT_NE(keypad.find(" px, made smaller by FitToScreen from 22 px; keys "), std::string::npos)
        << keypad;
}

TEST(Report, FlagsKeysUnderSevenAndAHalfMillimetres) {
    AppDirectory app;
    // A small font is stored because the keys' size follows from it. The text looked for begins
    // after the number, so the measured millimetres are not fixed.
    WriteFont(app, -8, 0);
    std::string keypad = Report(app).Line("keypad ");
    EXPECT_NE(keypad.find(" mm, under 7.5 mm"), std::string::npos) << keypad;
}

// A CodePage key and a CharSet, and the whole line they must lead to.
struct CodePageCase {
    const char* name;
    const char* codePage; // null: no key
    int charSet;
    // Used as a format for snprintf, so a percent sign meant literally would have to be doubled.
    // Lines without %u leave the argument unused.
    const char* line; // %u: this system's code page
};

class CodePageLine : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageLine, SaysWhichAndWhy) {
    AppDirectory app;
    WriteFont(app, -11, GetParam().charSet);
    // A null must leave the key out, not write an empty one: a key that cannot be used adds an
    // "ignored" part to the line, and an absent key does not.
    if (GetParam().codePage)
        app.SetSetting("CodePage", GetParam().codePage);
    char expected[256];
    std::snprintf(expected, sizeof expected, GetParam().line, ::GetACP());
    // The whole line is compared, so a reason too many at its end fails as well as a missing one.
    EXPECT_EQ(Report(app).Line("code page "), expected);
}

// The cases follow the order of choice: a usable CodePage key wins, then the CharSet, then the
// system's own code page. So 12345 with CharSet 204 falls back to 1251, while 65000 with CharSet 0
// falls through to the system's. Each key passed over is named with its reason, but CharSet 0 is
// passed over silently.
INSTANTIATE_TEST_SUITE_P(
    Settings, CodePageLine,
    testing::Values(
        CodePageCase{"CodePageKey", "65001", 0, "code page 65001 from the CodePage key"},
        CodePageCase{"CharSet", nullptr, 204, "code page 1251 from CharSet 204"},
        CodePageCase{"UnknownCodePage", "12345", 204,
                     "code page 1251 from CharSet 204; CodePage 12345 ignored: the system does "
                     "not know it"},
        CodePageCase{"NotAscii", "37", 204,
                     "code page 1251 from CharSet 204; CodePage 37 ignored: its bytes 0x20 to "
                     "0x7E are not ASCII"},
        CodePageCase{"ShiftState", "65000", 0,
                     "code page %u, the panel's own (here this system's); CodePage 65000 "
                     "ignored: it keeps a shift state"},
        CodePageCase{"CharSetWithoutCodePage", nullptr, 100,
                     "code page %u, the panel's own (here this system's); CharSet 100 ignored: "
                     "the system cannot read texts in its code page"},
        CodePageCase{"NotANumber", "abc", 0,
                     "code page %u, the panel's own (here this system's); CodePage \"abc\" "
                     "ignored: not a code page number"},
        CodePageCase{"None", nullptr, 0, "code page %u, the panel's own (here this system's)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Report, ListsEachWarningOfTheLibraryAndSaysTheSettingsCouldNotBeRead) {
    AppDirectory app;
    app.SetSetting("Height", "-16");
    PreviewReport report = Report(app);
    // Exit code 2 does not mean an empty report here: the warnings and the dialogs' lines checked
    // below are still written.
    EXPECT_EQ(report.exitCode, 2u);
    // After the block's header lines.
    EXPECT_EQ(report.Line("error "), "error TOLVAR.INI names no FaceName: the operator sees the "
                                     "system font and a warning");
    // Two readings of the settings as each dialog opens, the message's and
    // its numeric entry's.
    EXPECT_EQ(report.Line("warning string: "),
              "warning string: TOLVAR.INI-File not found! (2 times)");
    EXPECT_EQ(report.Line("warning message: "),
              "warning message: TOLVAR.INI-File not found! (4 times)");
    // The keypad is still measured, but its line has to say that the font is not the
    // application's.
    EXPECT_NE(report.Line("keypad ").find(", not from the settings"), std::string::npos);
}

// Arguments the preview must refuse. They are held as a string because some are put together when
// the cases are made, from a folder's path or a long run of letters.
struct BadInput {
    const char* name;
    std::string arguments;
    const char* error; // how the first line begins
};

class Refused : public testing::TestWithParam<BadInput> {};

TEST_P(Refused, WithAClearLineAndExitCodeTwoWritingNothing) {
    // Taken before the run and compared byte for byte after it. If the host has no win.ini, both
    // readings give "(none)", and a file created by the run would still be noticed.
    std::string winIni = FileBytes(WinIniPath());
    PreviewReport report = RunPreviewReport(GetParam().arguments);
    EXPECT_EQ(report.exitCode, 2u);
    // The first line, or after the block's header lines for a folder's fault.
    std::string error = report.Line("error ");
    // Compares only as many characters as the case gives, so the line may go on with a path or the
    // rest of a list. Without any error line the text is empty and the check fails.
    EXPECT_EQ(error.compare(0, std::strlen(GetParam().error), GetParam().error), 0)
        << testing::PrintToString(report.lines);
    EXPECT_EQ(FileBytes(WinIniPath()), winIni);
}

// Only the outer folder is made; "gone" inside it never is, so the path is well formed but leads
// nowhere. GoogleTest calls this while it builds the cases, before any test runs.
std::string MissingFolder() {
    return NewTempFolder("tolvar-preview-gone-") + "\\gone";
}

// Several cases differ from valid input by one character: "800x60O" ends in the letter O and
// "1024x76B" in a B. In a list, the bad entry alone is quoted, but an empty entry is shown with
// the whole list. "800X600" repeats "800x600" because the case of the x does not count. The long
// list has 17 sizes, one over the limit, and a /dpi without a value quotes the switch itself.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Refused,
    testing::Values(
        BadInput{"FolderMissing", "/report /app " + Quoted(MissingFolder()),
                 "error no such folder"},
        BadInput{"FolderTooLong", "/report /app " + std::string(10000, 'a'),
                 "error the folder's path is longer than the 254 characters"},
        BadInput{"ScreenZero", "/report /screen 0x0", "error /screen needs WIDTHxHEIGHT"},
        BadInput{"ScreenNotASize", "/report /screen abc", "error /screen needs WIDTHxHEIGHT"},
        BadInput{"AppWithoutFolder", "/report /app", "error /app needs a folder"},
        BadInput{"UnknownArgument", "/report /fast", "error unknown argument: /fast"},
        BadInput{"ScreenTypo", "/report /screen 800x60O",
                 "error /screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: 800x60O"},
        BadInput{"ScreenListBadEntry", "/report /screen 800x600,1024x76B,640x480",
                 "error /screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels: 1024x76B"},
        BadInput{"ScreenListEmptyEntry", "/report /screen 800x600,,640x480",
                 "error /screen has an empty entry: 800x600,,640x480"},
        BadInput{"ScreenListTrailingComma", "/report /screen 800x600,",
                 "error /screen has an empty entry: 800x600,"},
        BadInput{"ScreenListRepeated", "/report /screen 800x600,640x480,800X600",
                 "error /screen names a size twice: 800X600"},
        BadInput{"ScreenListTooLong",
                 "/report /screen 1x1,2x2,3x3,4x4,5x5,6x6,7x7,8x8,9x9,10x10,11x11,12x12,13x13,"
                 "14x14,15x15,16x16,17x17",
                 "error /screen names more than 16 sizes: 1x1,2x2,"},
        BadInput{"DpiZero", "/report /dpi 0", "error /dpi needs dots per inch from 1 to 1000: 0"},
        BadInput{"DpiNegative", "/report /dpi -5",
                 "error /dpi needs dots per inch from 1 to 1000: -5"},
        BadInput{"DpiNotANumber", "/report /dpi abc",
                 "error /dpi needs dots per inch from 1 to 1000: abc"},
        BadInput{"DpiMissing", "/report /dpi",
                 "error /dpi needs dots per inch from 1 to 1000: /dpi"},
        BadInput{"AllAndApp", "/report /all /app C:\\A", "error /all and /app exclude each other"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Report, OfAFolderWithoutSettingsWritesNoFile) {
    AppDirectory app;
    PreviewReport report = Report(app);
    EXPECT_EQ(report.exitCode, 2u);
    // After the block's header lines.
    EXPECT_EQ(report.Line("error "), "error no TOLVAR.INI in the folder: the operator sees the "
                                     "system font and a warning");
    // "(none)" is what FileBytes gives for a file it cannot open, so it shows that the report did
    // not create the settings while looking for them.
    EXPECT_EQ(FileBytes(app.SettingsFile()), "(none)");
}

TEST(Report, NeverWritesTheSettingsOrWinIni) {
    AppDirectory app;
    WriteFont(app, -16, 0);
    std::string settings = FileBytes(app.SettingsFile()), winIni = FileBytes(WinIniPath());
    // Not compared with 0, because the keypad in this font is 614 pixels tall and cannot fit 480.
    // Only a refusal is ruled out, since a run that stopped early would prove little about what a
    // full report writes.
    EXPECT_NE(Report(app, "640x480").exitCode, 2u);
    EXPECT_EQ(FileBytes(app.SettingsFile()), settings);
    EXPECT_EQ(FileBytes(WinIniPath()), winIni);
}

TEST(Report, WritesNoFileInTheTemporaryFolder) {
    AppDirectory app;
    WriteFont(app, -16, 0);
    const std::string temporary = NewTempFolder("tolvar-preview-empty-");
    {
        // Watching has to begin before the report runs. It is there for a file that is made and
        // deleted again, which the listing at the end could not show.
        FolderWatch watch(temporary);
        // RunPreviewReport passes no environment of its own, so the preview inherits the test's.
        // The folder must therefore be set before the preview starts.
        TemporaryFolderSetTo setTo(temporary);
        EXPECT_NE(Report(app, "640x480").exitCode, 2u);
        EXPECT_FALSE(watch.Changed());
    }
    // Read after the block, when the watch and the changed setting are gone, and before the folder
    // is removed.
    EXPECT_EQ(FolderContent(temporary), std::vector<std::string>());
    ::RemoveDirectoryA(temporary.c_str());
}

TEST(Report, WithoutAppTakesTheApplicationThatWinIniNames) {
    AppDirectory app; // named in win.ini
    // CharSet 204 makes these settings recognisable: the code page line below names it, so the
    // report cannot have come from a folder without it.
    WriteFont(app, -21, 204);
    PreviewReport named = RunPreviewReport("/report");
    EXPECT_EQ(named.Line("code page "), "code page 1251 from CharSet 204");
    // The second report names the same folder with /app, so both ways of finding the application
    // must give the same keypad.
    EXPECT_EQ(named.Size("keypad"), Report(app).Size("keypad"));
}

} // namespace
