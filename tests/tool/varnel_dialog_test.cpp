// Varnel.exe driven as the engineer drives it: the main dialog, the font
// picker, the messages, and the TOLVAR.INI it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "app_directory.h"
#include "host_profile.h"
#include "menu_probe.h"
#include "resource.h"
#include "varnel_process.h"

namespace {

// Controls of the system font picker's standard template.
const int kPickerFace = 1136;
const int kPickerSize = 1138;
const int kPickerStrikeOut = 1040;
const int kPickerUnderline = 1041;

// The fixture clears the host's entries before and after each test. Objects local to a test, such
// as its folders and the running program, are destroyed before TearDown runs.
class Varnel : public WithoutHostEntries {
  protected:
    // Face, size and styles of the main dialog in one string, split by bars: "DejaVu
    // Sans|12|Bold", or "||" when all three are empty.
    static std::string Fields(HWND dialog) { return VarnelProcess::FontFields(dialog); }

    // Reads the file itself, so that it sees what is on disk. A missing file gives an empty map,
    // and of a key that stands twice the last value wins.
    static std::map<std::string, std::string> Settings(const AppDirectory& app) {
        std::map<std::string, std::string> keys;
        for (const auto& [key, value] : SectionLines(app.SettingsFile(), "Tolvar"))
            keys[key] = value;
        return keys;
    }
};

TEST_F(Varnel, PickedFontIsShownAndOkWritesAllFifteenKeysInOrder) {
    AppDirectory app;
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(Fields(dialog), "||");

    DialogDriver::Click(dialog, IDC_SELECT_FONT);
    HWND picker = varnel.FontPicker();
    // No effects section.
    for (int effect : {kPickerStrikeOut, kPickerUnderline}) {
        HWND control = ::GetDlgItem(picker, effect);
        EXPECT_TRUE(!control || !::IsWindowVisible(control)) << effect;
    }
    varnel.ChooseFont("DejaVu Sans", "Bold", "12");
    EXPECT_EQ(Fields(dialog), "DejaVu Sans|12|Bold");

    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());

    std::vector<std::pair<std::string, std::string>> lines =
        SectionLines(app.SettingsFile(), "Tolvar");
    const char* order[] = {"FontSetting", "Height",         "Width",        "Escapement",
                           "Orientation", "Weight",         "Italic",       "Underline",
                           "StrikeOut",   "CharSet",        "OutPrecision", "ClipPrecision",
                           "Quality",     "PitchAndFamily", "FaceName"};
    // Must stop the test on a mismatch, since the loop below runs over the lines read and would
    // index past the end of order with a sixteenth key.
    ASSERT_EQ(lines.size(), std::size(order));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].first, order[i]);
    std::map<std::string, std::string> keys(lines.begin(), lines.end());
    // After face and size come four flags in the order strike-out, underline, bold, italic, so
    // 0,0,1,0 is bold alone.
    EXPECT_EQ(keys["FontSetting"], "DejaVu Sans,12,0,0,1,0");
    // 12 * 96 / 72 is 16; the minus sign tells Windows that this is the character height, not the
    // cell height with its internal leading.
    EXPECT_EQ(keys["Height"], "-16"); // 12 points at 96 dots per inch
    EXPECT_EQ(keys["Weight"], "700");
    EXPECT_EQ(keys["Italic"], "0");
    EXPECT_EQ(keys["Underline"], "0");
    EXPECT_EQ(keys["StrikeOut"], "0");
    EXPECT_EQ(keys["FaceName"], "DejaVu Sans");
    for (const char* byteKey :
         {"CharSet", "OutPrecision", "ClipPrecision", "Quality", "PitchAndFamily"}) {
        int value = -1;
        char rest = 0;
        // The scan gives 1 only for a number with nothing after it: "34" gives 1, "34x" gives 2
        // because %c takes the x, and an empty value gives EOF.
        EXPECT_EQ(std::sscanf(keys[byteKey].c_str(), "%d%c", &value, &rest), 1) << byteKey;
        EXPECT_TRUE(value >= 0 && value <= 255) << byteKey << "=" << keys[byteKey];
    }
}

// The library's optional keys, of the texts' code page, direction and fit to
// the screen and of the layout and its widening to the texts, are not the tool's: they stay as they
// were.
TEST_F(Varnel, SavingAFontLeavesTheLibrarysOwnKeysInPlace) {
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("CodePage", "65001");
    app.SetSetting("FitToScreen", "1");
    app.SetSetting("RightToLeft", "1");
    app.SetSetting("MirrorLayout", "1");
    app.SetSetting("FitTexts", "1");
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    varnel.PickFont("DejaVu Sans", "Regular", "10");
    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
    std::vector<std::pair<std::string, std::string>> lines =
        SectionLines(app.SettingsFile(), "Tolvar");
    std::map<std::string, std::string> keys(lines.begin(), lines.end());
    EXPECT_EQ(keys["CodePage"], "65001");
    EXPECT_EQ(keys["FitToScreen"], "1");
    EXPECT_EQ(keys["RightToLeft"], "1");
    EXPECT_EQ(keys["MirrorLayout"], "1");
    EXPECT_EQ(keys["FitTexts"], "1");
    EXPECT_EQ(keys["FontSetting"], "DejaVu Sans,10,0,0,0,0");
    // Fifteen keys of the tool plus the five options planted above. FaceName was planted too, but
    // it is one of the fifteen and is replaced, not added.
    EXPECT_EQ(lines.size(), 20u);
}

TEST_F(Varnel, CancelledPickerClearsTheFlagsAndOkStoresThemAsZeros) {
    AppDirectory app;
    app.SetSetting("FontSetting", "DejaVu Serif,12,1,1,1,1");
    app.SetSetting("Height", "-16");
    app.SetSetting("Weight", "700");
    app.SetSetting("Italic", "1");
    app.SetSetting("Underline", "1");
    app.SetSetting("StrikeOut", "1");
    app.SetSetting("FaceName", "DejaVu Serif");
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(Fields(dialog), "DejaVu Serif|12|StrikeOut Underline Bold Italic");

    DialogDriver::Click(dialog, IDC_SELECT_FONT);
    HWND picker = varnel.FontPicker();
    // A font was found: the picker starts on it.
    EXPECT_EQ(DialogDriver::Text(picker, kPickerFace), "DejaVu Serif");
    EXPECT_EQ(DialogDriver::Text(picker, kPickerSize), "12");
    DialogDriver::Click(picker, IDCANCEL);
    varnel.Driver().WaitUntilClosed(picker);
    // The picker's window is gone before the program has run the code that follows its modal loop,
    // so the fields are read once it is idle again; otherwise a late change could be missed.
    varnel.Driver().WaitForIdle();
    // The fields keep their texts...
    EXPECT_EQ(Fields(dialog), "DejaVu Serif|12|StrikeOut Underline Bold Italic");

    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
    // ...but the four flags were cleared; the font keys keep the values read.
    std::map<std::string, std::string> keys = Settings(app);
    EXPECT_EQ(keys["FontSetting"], "DejaVu Serif,12,0,0,0,0");
    EXPECT_EQ(keys["Height"], "-16");
    EXPECT_EQ(keys["Weight"], "700");
    EXPECT_EQ(keys["Italic"], "1");
    EXPECT_EQ(keys["Underline"], "1");
    EXPECT_EQ(keys["StrikeOut"], "1");
    EXPECT_EQ(keys["CharSet"], "0");
    EXPECT_EQ(keys["FaceName"], "DejaVu Serif");
}

TEST_F(Varnel, FieldsFollowTheSelectedApplication) {
    AppDirectory first, second, third;
    first.SetSetting("FontSetting", "DejaVu Sans,12,0,1,0,1");
    first.SetSetting("FaceName", "DejaVu Sans");
    // FontSetting without FaceName: the members change, the fields are emptied.
    second.SetSetting("FontSetting", "DejaVu Serif,9,1,0,1,0");
    // FaceName without FontSetting: the fields show the members as they are.
    third.SetSetting("FaceName", "DejaVu Sans Mono");
    InstallDirectory install;
    install.SetListKey("AppCount", "3");
    install.SetListKey("APP00000", first.Path());
    install.SetListKey("APP00001", second.Path());
    install.SetListKey("APP00002", third.Path());
    SetApplicationDirectory(first.Path().c_str());

    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    ASSERT_EQ(VarnelProcess::ListCount(dialog), 3);
    // The list is sorted by path, so a folder's position does not follow from its APP number and
    // is looked up by its text. A folder that is not listed fails the test and leaves the
    // selection alone.
    auto select = [&](const AppDirectory& app) {
        for (int i = 0; i < VarnelProcess::ListCount(dialog); ++i)
            if (VarnelProcess::ListText(dialog, i) == app.Path())
                return VarnelProcess::SelectListEntry(dialog, i);
        ADD_FAILURE() << "not listed: " << app.Path();
    };
    EXPECT_EQ(VarnelProcess::ListText(dialog, VarnelProcess::ListSelection(dialog)), first.Path());
    EXPECT_EQ(Fields(dialog), "DejaVu Sans|12|Underline Italic");
    select(second);
    EXPECT_EQ(Fields(dialog), "||");
    select(third);
    // The members still hold what the second folder's FontSetting put there: Serif, 9 and the
    // flags 1,0,1,0. So the third folder's own face, DejaVu Sans Mono, does not show, and this
    // result depends on visiting the second folder just before.
    EXPECT_EQ(Fields(dialog), "DejaVu Serif|9|StrikeOut Bold");
    select(second);
    // Nothing found: OK asks for a font and saves nothing.
    DialogDriver::Click(dialog, IDOK);
    HWND box = varnel.MessageBox();
    EXPECT_EQ(DialogDriver::MessageBoxText(box), "Select a font first!");
    DialogDriver::Click(box, IDOK);
    varnel.Driver().WaitUntilClosed(box);
    EXPECT_TRUE(varnel.Running());

    DialogDriver::Click(dialog, IDCANCEL);
    ASSERT_TRUE(varnel.WaitForExit());
    EXPECT_EQ(Settings(first)["FontSetting"], "DejaVu Sans,12,0,1,0,1");
    EXPECT_EQ(SectionLines(second.SettingsFile(), "Tolvar").size(), 1u);
    EXPECT_EQ(SectionLines(third.SettingsFile(), "Tolvar").size(), 1u);
}

TEST_F(Varnel, OkWithoutAFontAsksForOneAndWritesNothing) {
    AppDirectory app;
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    DialogDriver::Click(dialog, IDOK);
    HWND box = varnel.MessageBox();
    EXPECT_EQ(DialogDriver::MessageBoxText(box), "Select a font first!");
    EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
    DialogDriver::Click(box, IDOK);
    varnel.Driver().WaitUntilClosed(box);
    EXPECT_TRUE(::IsWindowVisible(dialog));
    EXPECT_TRUE(varnel.Running());
    EXPECT_FALSE(FileExists(app.SettingsFile()));
}

TEST_F(Varnel, CancelAndTheCloseBoxWriteNothingAfterAPick) {
    // Folder and process are made anew in each round, so a file left by one way of closing cannot
    // be mistaken for the other's. The close box itself sends WM_SYSCOMMAND with SC_CLOSE, which
    // is what gets posted here.
    for (bool closeBox : {false, true}) {
        AppDirectory app;
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        varnel.PickFont("DejaVu Sans", "Regular", "10");
        if (closeBox)
            ::PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit()) << closeBox;
        EXPECT_FALSE(FileExists(app.SettingsFile())) << closeBox;
    }
}

// A folder that does not exist, and one whose settings path would not fit in
// 256 bytes: OK tells so, saves nothing and keeps the dialog open.
TEST_F(Varnel, UnusableFolderIsReportedAndTheDialogStaysOpen) {
    // The second folder has 3 + 245 = 248 characters, short enough to be listed whole. With
    // \TOLVAR.INI, 11 more, the path comes to 259 and no longer fits in 256 bytes.
    const std::string folders[] = {"C:\\no\\such\\folder", "C:\\" + std::string(245, 'd')};
    for (const std::string& folder : folders) {
        SetApplicationDirectory(folder.c_str());
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        EXPECT_EQ(VarnelProcess::ListText(dialog, 0), folder);
        varnel.PickFont("DejaVu Sans", "Regular", "10");
        DialogDriver::Click(dialog, IDOK);
        HWND box = varnel.MessageBox();
        EXPECT_EQ(DialogDriver::MessageBoxText(box), "Path not found!") << folder.size();
        DialogDriver::Click(box, IDOK);
        varnel.Driver().WaitUntilClosed(box);
        EXPECT_TRUE(varnel.Running());
        EXPECT_TRUE(::IsWindowVisible(dialog));
        DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit());
    }
}

TEST_F(Varnel, LockedSettingsFileIsNotReportedAsSaved) {
    AppDirectory app;
    app.SetSetting("FontSetting", "DejaVu Sans,12,0,0,0,0");
    app.SetSetting("FaceName", "DejaVu Sans");
    // Another program holds the file open for reading only: every write fails.
    HANDLE lock = ::CreateFileA(app.SettingsFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // Sharing for reading lets Varnel still load the settings, hence the filled fields, while
    // opening the file for writing fails. The settings are planted first because OPEN_EXISTING
    // needs a file that is already there.
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(Fields(dialog), "DejaVu Sans|12|");
    DialogDriver::Click(dialog, IDOK);
    HWND box = varnel.MessageBox();
    EXPECT_EQ(DialogDriver::MessageBoxText(box), "TOLVAR.INI-File not saved!");
    DialogDriver::Click(box, IDOK);
    varnel.Driver().WaitUntilClosed(box);
    EXPECT_TRUE(varnel.Running());

    ::CloseHandle(lock);
    // With the handle closed, a second OK in the same dialog must succeed: the failed attempt
    // leaves the loaded font in place. The two planted keys are among the fifteen.
    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
    EXPECT_EQ(SectionLines(app.SettingsFile(), "Tolvar").size(), 15u);
}

// Face names longer than 31 characters are cut to the 32-byte fields, both from
// FontSetting and from FaceName, and saved cut.
TEST_F(Varnel, OverlongFaceNamesAreCutTo31Characters) {
    // F and G tell the two sources apart: the field and FontSetting show the cut F name, FaceName
    // keeps the cut G name. The size after the overlong name must still be read as 12.
    AppDirectory app;
    app.SetSetting("FontSetting", std::string(40, 'F') + ",12,0,0,0,0");
    app.SetSetting("FaceName", std::string(40, 'G'));
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(Fields(dialog), std::string(31, 'F') + "|12|");
    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
    std::map<std::string, std::string> keys = Settings(app);
    EXPECT_EQ(keys["FontSetting"], std::string(31, 'F') + ",12,0,0,0,0");
    EXPECT_EQ(keys["FaceName"], std::string(31, 'G'));
}

// Directories longer than the 255-byte buffers are cut to 254 characters, both
// in the list and as the current one, which then match.
TEST_F(Varnel, OverlongDirectoriesAreCutTo254Characters) {
    // 300 characters in all. A 255-byte buffer holds 254 of them and the terminating null.
    const std::string longest = "C:\\" + std::string(297, 'e');
    InstallDirectory install;
    install.SetListKey("AppCount", "1");
    install.SetListKey("APP00000", longest);
    SetApplicationDirectory(longest.c_str());
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    ASSERT_EQ(VarnelProcess::ListCount(dialog), 1);
    EXPECT_EQ(VarnelProcess::ListText(dialog, 0), longest.substr(0, 254));
    // One entry, and it is selected: the cut current directory matched the cut list entry. Without
    // the match it would have been added as a second one.
    EXPECT_EQ(VarnelProcess::ListSelection(dialog), 0);
    EXPECT_EQ(Fields(dialog), "||");
}

struct ListCase {
    const char* name;
    const char* appCount; // null: no key
    // Number and value of the APP keys: {2, "C:\\a"} is written as APP00002=C:\a. The numbers may
    // leave gaps or go past appCount.
    std::vector<std::pair<int, const char*>> entries;
    const char* current; // null: no ApplicationDirectory
    std::vector<const char*> expected;
    int selected;
    bool installWithBackslash;
};

// WithParamInterface is used because Varnel already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class AppList : public Varnel, public testing::WithParamInterface<ListCase> {};

TEST_P(AppList, ShowsTheListedDirectoriesAndSelectsTheCurrentOne) {
    const ListCase& c = GetParam();
    InstallDirectory install;
    if (c.installWithBackslash)
        SetInstallDirectory((install.Path() + "\\").c_str());
    if (c.appCount)
        install.SetListKey("AppCount", c.appCount);
    for (const auto& [index, value] : c.entries) {
        char key[16];
        // Five digits with leading zeros, as in APP00002. Sixteen bytes hold the key for any int,
        // since the longest takes 3 + 11 characters and the null.
        std::snprintf(key, sizeof key, "APP%05d", index);
        install.SetListKey(key, value);
    }
    SetApplicationDirectory(c.current);

    auto started = std::chrono::steady_clock::now();
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    // Covers the start of the process as well as the filling of the list. The time is printed, not
    // checked, so a slow machine cannot fail the test; compare HugeCount with the other cases.
    std::chrono::duration<double, std::milli> opening = std::chrono::steady_clock::now() - started;
    std::printf("[ FIGURE   ] %s: dialog shown after %.0f ms\n", c.name, opening.count());

    std::vector<std::string> shown;
    for (int i = 0; i < VarnelProcess::ListCount(dialog); ++i)
        shown.push_back(VarnelProcess::ListText(dialog, i));
    EXPECT_EQ(shown, std::vector<std::string>(c.expected.begin(), c.expected.end()));
    EXPECT_EQ(VarnelProcess::ListSelection(dialog), c.selected);
}

// Varnel reads from APP00000 up to the count, skips missing keys and sorts. In
// MissingKeyInsideTheCount, 3 covers the numbers 0 to 2, and C:\b and C:\a come out as a, b. The
// current directory is matched as a leading part, ignoring case: C:\Apps\One selects
// C:\Apps\OneMore at index 0, which sorts ahead of Onex, and is not added itself. Without a match
// it is added and selected. A missing count reads no keys, like a negative one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppList,
    testing::Values(
        ListCase{"MissingKeyInsideTheCount",
                 "3",
                 {{0, "C:\\b"}, {2, "C:\\a"}},
                 nullptr,
                 {"C:\\a", "C:\\b"},
                 -1,
                 false},
        ListCase{"KeysBeyondTheCount",
                 "2",
                 {{0, "C:\\e"}, {1, "C:\\d"}, {2, "C:\\c"}, {3, "C:\\b"}, {4, "C:\\a"}},
                 nullptr,
                 {"C:\\d", "C:\\e"},
                 -1,
                 false},
        ListCase{"SortedIgnoringCaseWithDuplicates",
                 "4",
                 {{0, "c:\\Zeta"}, {1, "C:\\alpha"}, {2, "C:\\Beta"}, {3, "C:\\alpha"}},
                 nullptr,
                 {"C:\\alpha", "C:\\alpha", "C:\\Beta", "c:\\Zeta"},
                 -1,
                 false},
        ListCase{"CurrentInOtherLetters",
                 "1",
                 {{0, "C:\\Apps\\One"}},
                 "c:\\APPS\\one",
                 {"C:\\Apps\\One"},
                 0,
                 false},
        ListCase{"CurrentIsALeadingPart",
                 "2",
                 {{0, "C:\\Apps\\Onex"}, {1, "C:\\Apps\\OneMore"}},
                 "C:\\Apps\\One",
                 {"C:\\Apps\\OneMore", "C:\\Apps\\Onex"},
                 0,
                 false},
        ListCase{
            "CurrentAddedWhenMissing", "1", {{0, "C:\\b"}}, "C:\\a", {"C:\\a", "C:\\b"}, 0, false},
        ListCase{"NoCount", nullptr, {{0, "C:\\x"}}, "C:\\y", {"C:\\y"}, 0, false},
        ListCase{"NegativeCount", "-1", {{0, "C:\\x"}}, nullptr, {}, -1, false},
        ListCase{
            "InstallDirectoryWithBackslash", "1", {{0, "C:\\x"}}, nullptr, {"C:\\x"}, -1, true},
        // The count has no bound in the file: at most 10000 keys are read.
        ListCase{"HugeCount",
                 "2000000000",
                 {{0, "C:\\x"}, {1, "C:\\y"}},
                 nullptr,
                 {"C:\\x", "C:\\y"},
                 -1,
                 false}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(Varnel, WithoutAnyEntryTheListIsEmpty) {
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(VarnelProcess::ListCount(dialog), 0);
    EXPECT_EQ(VarnelProcess::ListSelection(dialog), CB_ERR);
    EXPECT_EQ(Fields(dialog), "||");
}

// Called by EnumChildWindows for each child; list carries the address of the caller's vector. TRUE
// keeps the enumeration going, FALSE would end it at this child.
BOOL CALLBACK CollectText(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<std::string>*>(list)->push_back(DialogDriver::WindowText(child));
    return TRUE;
}

std::vector<std::string> ChildTexts(HWND window) {
    std::vector<std::string> texts;
    ::EnumChildWindows(window, &CollectText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Both commands are the same item: with the low four bits masked off, 0x1F & 0xFFF0 is 0x10. The
// About box is modal, so the main dialog is disabled while it is open, and each round has to close
// its box before the next one starts.
TEST_F(Varnel, AboutItemOpensTheAboutBoxOverTheMainDialog) {
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    // The system keeps the low four bits of a command for itself.
    for (WPARAM command : {0x10, 0x1F}) {
        ::PostMessageA(dialog, WM_SYSCOMMAND, command, 0);
        HWND about = varnel.Driver().WaitForDialog("About Varnel", IDOK);
        std::vector<std::string> texts = ChildTexts(about);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Varnel, Version 1.1"), texts.end());
        EXPECT_EQ(::GetWindow(about, GW_OWNER), dialog);
        EXPECT_FALSE(::IsWindowEnabled(dialog));
        DialogDriver::Click(about, IDOK);
        varnel.Driver().WaitUntilClosed(about);
        varnel.Driver().WaitForIdle();
        EXPECT_TRUE(::IsWindowEnabled(dialog));
        EXPECT_TRUE(varnel.Running()) << command;
    }
}

// Opens the main dialog's system menu with Alt+Space; its popup window.
HWND OpenSystemMenu(const VarnelProcess& varnel) {
    ::PostMessageA(varnel.MainDialog(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    // The menu comes up in the other process some time after the post, so it is polled for: 200
    // tries with 10 ms between them, about two seconds, then null.
    for (int i = 0; i < 200; ++i) {
        for (HWND window : varnel.Driver().Windows()) {
            char className[16] = "";
            ::GetClassNameA(window, className, sizeof className);
            if (std::string(className) == "#32768")
                return window;
        }
        ::Sleep(10);
    }
    return nullptr;
}

TEST_F(Varnel, SystemMenuHasTheAboutItemWithItsMnemonic) {
    VarnelProcess varnel;
    // Alt+Space opens the system menu; "o" picks "Inf&o über Varnel...".
    HWND menu = OpenSystemMenu(varnel);
    // Stops here without a menu, because PostMessage with a null window would put the keys into
    // this thread's own queue. In the last of them, 0xC0000001 sets bits 30 and 31, for a key that
    // was down and is being released, with a repeat count of 1.
    ASSERT_TRUE(menu) << "no system menu";
    ::PostMessageA(menu, WM_KEYDOWN, 'O', 1);
    ::PostMessageA(menu, WM_CHAR, 'o', 1);
    ::PostMessageA(menu, WM_KEYUP, 'O', 0xC0000001);
    HWND about = varnel.Driver().WaitForDialog("About Varnel", IDOK);
    DialogDriver::Click(about, IDOK);
    varnel.Driver().WaitUntilClosed(about);
    EXPECT_TRUE(varnel.Running());
}

// Run also where the system's code page has no "ü" (see the ctest entries).
TEST_F(Varnel, AboutItemShowsItsGermanTextInAnyCodePage) {
    VarnelProcess varnel;
    // Compared as wide text and with the letter written as an escape, so that neither the system's
    // code page nor the encoding of this source has a say. An empty result means that the probe
    // timed out.
    EXPECT_EQ(SystemMenuItemText(varnel.MainDialog(), IDM_ABOUTBOX), L"Inf&o \u00fcber Varnel...")
        << "code page " << ::GetACP();
}

TEST_F(Varnel, ButtonsAreAsLargeAsTheirImagesAndSelectFontHasTheFirstFocus) {
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    for (int id : {IDOK, IDCANCEL, IDHELP})
        EXPECT_EQ(DialogDriver::ControlSize(dialog, id), std::make_pair(64, 40)) << id;
    EXPECT_TRUE(::GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    // The read-only fields take no tab stop: "Select Font" has the focus first.
    GUITHREADINFO thread{};
    // GetFocus tells the focus of the calling thread's own queue, hence this call for the
    // program's thread. It fails unless cbSize is set first.
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &thread));
    EXPECT_EQ(thread.hwndFocus, ::GetDlgItem(dialog, IDC_SELECT_FONT));
}

// The system help viewer, as far as the program talks to it: a window of its
// class that receives each request as WM_COPYDATA.
class HelpViewer {
  public:
    // The window belongs to this process and is never shown. If an earlier viewer in the same
    // process registered the class, registering fails and the existing class serves again. The
    // object's address is stored after creation; messages that arrive before that go to
    // DefWindowProc, which needs no object.
    HelpViewer() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &HelpViewer::WindowProc;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MS_WINHELP";
        ::RegisterClassA(&windowClass);
        m_window = ::CreateWindowA("MS_WINHELP", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
        ::SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~HelpViewer() { ::DestroyWindow(m_window); }

    // Takes messages until a request came or time ran out.
    bool WaitForRequest(int timeoutMs) {
        DWORD deadline = ::GetTickCount() + static_cast<DWORD>(timeoutMs);
        // Subtracting first and comparing as signed survives the wrap of the tick count: with the
        // deadline at 5 and the clock at 0xFFFFFFFB, 10 ms are left.
        while (!m_received && static_cast<int>(deadline - ::GetTickCount()) > 0) {
            MSG message;
            // WM_COPYDATA is sent, not posted: PeekMessage hands it straight to WindowProc, and
            // the sender waits until that has answered. Without this loop the program would be
            // stuck in its request.
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&message);
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        }
        return m_received;
    }

    // Set by WindowProc and cleared by the caller, who resets it before waiting for a second
    // request. The fields below hold a request once it is true.
    bool m_received = false;
    unsigned m_command = 0;
    long m_data = 0;
    std::string m_file;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_COPYDATA)
            return ::DefWindowProcA(window, message, wParam, lParam);
        auto* self = reinterpret_cast<HelpViewer*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The request: size, command, data, reserved, then the offset of the file name.
        const auto* request = static_cast<const BYTE*>(copy->lpData);
        // Offsets in bytes: size 0, command 2, data 4, reserved 8, file name offset 12. memcpy
        // reads them whatever the alignment of the buffer.
        WORD command, fileOffset;
        LONG data;
        std::memcpy(&command, request + 2, 2);
        std::memcpy(&data, request + 4, 4);
        std::memcpy(&fileOffset, request + 12, 2);
        self->m_received = true;
        self->m_command = command;
        self->m_data = data;
        // Zero means that the request names no file, and m_file then keeps its former value. The
        // name is copied, as the buffer is valid only while the message is handled.
        if (fileOffset)
            self->m_file = reinterpret_cast<const char*>(request + fileOffset);
        return TRUE;
    }

    HWND m_window = nullptr;
};

// The program's own path with the extension HLP.
std::string ProgramHelpFile() {
    std::string program = VarnelProcess::ProgramPath();
    // Drops the last four characters, so the path must end in an extension of three letters:
    // Varnel.exe becomes Varnel.HLP.
    return program.substr(0, program.size() - 4) + ".HLP";
}

// F1 typed on the keyboard into a window of the program: the dialog manager
// turns only real key input into a help request.
void PressF1(HWND window) {
    ::SetForegroundWindow(window);
    ::keybd_event(VK_F1, 0, 0, 0);
    ::keybd_event(VK_F1, 0, KEYEVENTF_KEYUP, 0);
}

TEST_F(Varnel, HelpAsksTheViewerForContextOneOfTheProgramsHelpFile) {
    HelpViewer viewer;
    // With our window in place the system starts no viewer of its own.
    ASSERT_TRUE(::FindWindowA("MS_WINHELP", nullptr));
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    DialogDriver::Click(dialog, IDHELP);
    ASSERT_TRUE(viewer.WaitForRequest(5000));
    EXPECT_EQ(viewer.m_command, static_cast<unsigned>(HELP_CONTEXT));
    EXPECT_EQ(viewer.m_data, 1);
    EXPECT_EQ(::lstrcmpiA(viewer.m_file.c_str(), ProgramHelpFile().c_str()), 0) << viewer.m_file;
    EXPECT_TRUE(varnel.Running());
}

// F1 is the standard Help command: the topic of the dialog in front, whose
// context is the base of dialog resources plus its template number.
TEST_F(Varnel, F1AsksTheViewerForTheTopicOfTheDialogInFront) {
    HelpViewer viewer;
    ASSERT_TRUE(::FindWindowA("MS_WINHELP", nullptr));
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    auto pressF1 = [&](HWND front, long context) {
        // Left true by the request before, it would make WaitForRequest return at once with the
        // old values.
        viewer.m_received = false;
        PressF1(front);
        // ASSERT_TRUE returns from the lambda alone; the test itself goes on after a missing
        // request.
        ASSERT_TRUE(viewer.WaitForRequest(5000)) << "no request for " << context;
        EXPECT_EQ(viewer.m_command, static_cast<unsigned>(HELP_CONTEXT));
        EXPECT_EQ(viewer.m_data, context);
        EXPECT_EQ(::lstrcmpiA(viewer.m_file.c_str(), ProgramHelpFile().c_str()), 0)
            << viewer.m_file;
    };
    pressF1(dialog, 0x20000 + IDD_VARNEL_DIALOG);

    ::PostMessageA(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    // The box must be up before the next F1, or the key would reach the main dialog and ask for
    // its topic again.
    HWND about = varnel.Driver().WaitForDialog("About Varnel", IDOK);
    pressF1(about, 0x20000 + IDD_ABOUTBOX);
    DialogDriver::Click(about, IDOK);
    varnel.Driver().WaitUntilClosed(about);
    EXPECT_TRUE(varnel.Running());
}

} // namespace
