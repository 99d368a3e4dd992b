// Varnel saving what the engineer chose, and only that: OK and Apply, the
// question before a choice would be lost, the options of the library's keys
// and the values in the file that the library ignores.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app_directory.h"
#include "host_profile.h"
#include "resource.h"
#include "varnel_process.h"

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

// The order counts: a fresh file is expected to hold these fifteen keys in this sequence, before
// any option, and FontSetting is read back by its index 0.
const char* const kFontKeys[] = {"FontSetting", "Height",         "Width",        "Escapement",
                                 "Orientation", "Weight",         "Italic",       "Underline",
                                 "StrikeOut",   "CharSet",        "OutPrecision", "ClipPrecision",
                                 "Quality",     "PitchAndFamily", "FaceName"};

// The comparison is exact, case included, so a font key in another spelling would be counted among
// the options.
bool IsFontKey(const std::string& key) {
    for (const char* font : kFontKeys)
        if (key == font)
            return true;
    return false;
}

// A list of pairs, not a map, because several tests check the order of the lines and the repeated
// copies of a key.
Lines FileLines(const AppDirectory& app) {
    return SectionLines(app.SettingsFile(), "Tolvar");
}

std::map<std::string, std::string> Keys(const AppDirectory& app) {
    // The lines are held in a variable so that both iterators come from the same vector. The map
    // gives up order and repeated keys, so it suits lookups of a single value.
    Lines lines = FileLines(app);
    return {lines.begin(), lines.end()};
}

// The lines of the keys that are not the font's, in file order.
Lines OptionLines(const AppDirectory& app) {
    Lines options;
    for (const auto& line : FileLines(app))
        if (!IsFontKey(line.first))
            options.push_back(line);
    return options;
}

// Read in binary, so that line endings and the order of keys count in the comparison of before and
// after, not just the values.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether a message box shows an icon. Which one cannot be told from here:
// the handle is the other process's own.
bool ShowsIcon(HWND box) {
    // The text of a message box is a Static too, so the search goes on from one to the next until
    // it finds an icon. Left-aligned text has type 0, which the SS_ICON mask of 3 rules out.
    HWND icon = ::FindWindowExA(box, nullptr, "Static", nullptr);
    while (icon && !(::GetWindowLongA(icon, GWL_STYLE) & SS_ICON))
        icon = ::FindWindowExA(box, icon, "Static", nullptr);
    // An icon control that is hidden or holds no image does not count as an icon shown.
    return icon && ::IsWindowVisible(icon) && ::SendMessageA(icon, STM_GETICON, 0, 0);
}

// A font the file holds, as the picker stored it: DejaVu Sans, 12 points.
void StoreFont(const AppDirectory& app, const char* face = "DejaVu Sans", int charSet = 0) {
    // Just five of the fifteen font keys are stored here. A height of -16 is 12 points at 96 dots
    // per inch: 12 * 96 / 72 = 16, negative for the height of the characters without the leading.
    app.SetSetting("FontSetting", std::string(face) + ",12,0,0,0,0");
    app.SetSetting("Height", "-16");
    app.SetSetting("Weight", "400");
    // The character set gives the font's script, on which the default code page and the Mirror
    // option depend in the tests below.
    app.SetSetting("CharSet", std::to_string(charSet));
    app.SetSetting("FaceName", face);
}

// The parameterised fixtures derive from this one as well, so each test in the file runs under the
// same set-up.
class VarnelSaving : public WithoutHostEntries {};

// Without a selection the old path was TOLVAR.INI in the root folder, where
// no application looks: now OK and Apply write nothing and say why.
TEST_F(VarnelSaving, WithoutASelectedApplicationOkAndApplyWriteNothing) {
    // The root of the current drive and that of drive C may differ, so both are watched. They must
    // be free of the file beforehand, or its absence afterwards would prove nothing.
    const std::string roots[] = {"\\TOLVAR.INI", "C:\\TOLVAR.INI"};
    for (const std::string& root : roots)
        ASSERT_FALSE(FileExists(root)) << root;
    for (int button : {IDOK, IDC_APPLY}) {
        SCOPED_TRACE(button);
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        ASSERT_EQ(VarnelProcess::ListSelection(dialog), CB_ERR);
        // The pick gives the dialog something to save. Apply is then enabled even with no
        // application selected, so that pressing it can explain what is missing.
        varnel.PickFont("DejaVu Sans", "Bold", "12");
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        DialogDriver::Click(dialog, button);
        HWND box = varnel.MessageBox();
        EXPECT_EQ(DialogDriver::MessageBoxText(box), "Select an application first!");
        // Owned by the dialog, the message blocks it until it is answered.
        EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
        EXPECT_TRUE(ShowsIcon(box));
        EXPECT_TRUE(::GetDlgItem(box, IDOK) && !::GetDlgItem(box, IDCANCEL));
        DialogDriver::Click(box, IDOK);
        varnel.Driver().WaitUntilClosed(box);
        EXPECT_TRUE(varnel.Running());
        EXPECT_TRUE(::IsWindowVisible(dialog));
        // The refused save must cost the engineer nothing: the picked font is still in the fields,
        // shown as name, size and style.
        EXPECT_EQ(VarnelProcess::FontFields(dialog), "DejaVu Sans|12|Bold");
        for (const std::string& root : roots)
            EXPECT_FALSE(FileExists(root)) << root;
        // Ends this process, so the next button starts from a fresh dialog. The font is still
        // unsaved, and Cancel does not ask about it.
        DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit());
    }
}

// Apply saves as OK does, key by key, and the dialog stays for the next choice.
TEST_F(VarnelSaving, ApplyWritesWhatOkWritesAndKeepsTheDialogOpen) {
    // Both halves of the test make their choices through this one function, so a difference
    // between the files can come from the button alone.
    auto choose = [](const VarnelProcess& varnel, HWND dialog) {
        varnel.PickFont("DejaVu Sans", "Bold", "12");
        VarnelProcess::Toggle(dialog, IDC_FIT_TO_SCREEN);
        VarnelProcess::Choose(dialog, IDC_CODE_PAGE, "Cyrillic (1251)");
    };
    AppDirectory applied;
    // Declared outside the block because it is the yardstick twice: for the Cancel that follows
    // Apply, and for the file that OK writes in the second half.
    Lines afterApply;
    {
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_APPLY)) << "nothing to save yet";
        choose(varnel, dialog);
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
        // Looks for a further window with the title of the program, which is how a message about
        // the save would show.
        EXPECT_FALSE(varnel.Driver().FindDialog("Varnel", 0xFFFF)) << "a message after Apply";
        EXPECT_TRUE(varnel.Running());
        EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        afterApply = FileLines(applied);

        // A change after Apply, then Cancel: the file keeps what Apply wrote.
        VarnelProcess::Toggle(dialog, IDC_FIT_TO_SCREEN);
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit());
        EXPECT_EQ(FileLines(applied), afterApply);
    }
    // Fifteen font keys and the two options chosen, 17 lines. It is an ASSERT because the lines
    // below index up to entry 16.
    ASSERT_EQ(afterApply.size(), std::size(kFontKeys) + 2);
    for (size_t i = 0; i < std::size(kFontKeys); ++i)
        EXPECT_EQ(afterApply[i].first, kFontKeys[i]);
    // The bold style is the 1 in the fifth field; the regular fonts elsewhere in this file have 0
    // there.
    EXPECT_EQ(afterApply[0].second, "DejaVu Sans,12,0,0,1,0");
    EXPECT_EQ(afterApply[std::size(kFontKeys)],
              std::make_pair(std::string("FitToScreen"), std::string("1")));
    // The file takes the number of the code page and not the text of the list entry.
    EXPECT_EQ(afterApply[std::size(kFontKeys) + 1],
              std::make_pair(std::string("CodePage"), std::string("1251")));

    AppDirectory saved;
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    choose(varnel, dialog);
    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
    EXPECT_EQ(FileLines(saved), afterApply);
}

struct SwitchCase {
    const char* name;
    bool pick; // a font picked, else an option changed
    // The button id of the answer, IDYES, IDNO or IDCANCEL, used both to click the message box and
    // to choose the expectations.
    int answer;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// SwitchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionOnSwitch : public VarnelSaving, public testing::WithParamInterface<SwitchCase> {};

TEST_P(QuestionOnSwitch, AsksAboutTheUnsavedChangesAndDoesAsAnswered) {
    const SwitchCase& c = GetParam();
    AppDirectory first, second;
    StoreFont(first);
    // A different face in each file lets the font fields tell which of the two applications is
    // loaded.
    StoreFont(second, "DejaVu Serif");
    InstallDirectory install;
    install.SetListKey("AppCount", "2");
    install.SetListKey("APP00000", first.Path());
    install.SetListKey("APP00001", second.Path());
    SetApplicationDirectory(first.Path().c_str());
    // Taken before the program starts, so that a write at any moment of the run would show.
    const std::string before = FileBytes(first.SettingsFile());

    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    if (c.pick)
        varnel.PickFont("DejaVu Sans Mono", "Regular", "14");
    else
        VarnelProcess::Toggle(dialog, IDC_FIT_TEXTS);
    VarnelProcess::SelectApplication(dialog, second.Path());
    HWND box = varnel.MessageBox();
    // The question has to name the application being left, not the one just selected in the list.
    EXPECT_EQ(DialogDriver::MessageBoxText(box), "Save the changes to " + first.Path() + "?");
    EXPECT_TRUE(ShowsIcon(box));
    for (int button : {IDYES, IDNO, IDCANCEL})
        EXPECT_TRUE(::GetDlgItem(box, button)) << button;
    DialogDriver::Click(box, c.answer);
    varnel.Driver().WaitUntilClosed(box);
    // The dialog goes on working after the box has closed, so its fields are read once it has come
    // to rest.
    varnel.Driver().WaitForIdle();

    std::string shown = VarnelProcess::ListText(dialog, VarnelProcess::ListSelection(dialog));
    // Cancel undoes the switch: the list goes back to the first application, and the unsaved
    // choice stays in the dialog with Apply still enabled.
    if (c.answer == IDCANCEL) {
        EXPECT_EQ(shown, first.Path());
        // The style part is empty for a regular font, hence the closing bar. In the option cases
        // the font is the stored one, since just the check box was changed.
        EXPECT_EQ(VarnelProcess::FontFields(dialog),
                  c.pick ? "DejaVu Sans Mono|14|" : "DejaVu Sans|12|");
        EXPECT_EQ(VarnelProcess::IsChecked(dialog, IDC_FIT_TEXTS), !c.pick);
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
    } else {
        // Yes and No differ in the first file alone; either way the second application is loaded
        // with its own values and nothing unsaved.
        EXPECT_EQ(shown, second.Path());
        EXPECT_EQ(VarnelProcess::FontFields(dialog), "DejaVu Serif|12|");
        EXPECT_FALSE(VarnelProcess::IsChecked(dialog, IDC_FIT_TEXTS));
        EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
    }
    if (c.answer == IDYES) {
        std::map<std::string, std::string> keys = Keys(first);
        EXPECT_EQ(keys["FontSetting"],
                  c.pick ? "DejaVu Sans Mono,14,0,0,0,0" : "DejaVu Sans,12,0,0,0,0");
        // The FitTexts key may appear only where that option was toggled; saving a picked font
        // must not add it.
        EXPECT_EQ(keys.count("FitTexts"), c.pick ? 0u : 1u);
    } else {
        EXPECT_EQ(FileBytes(first.SettingsFile()), before);
    }

    // The dialog's own Cancel ends without a question, whatever is unsaved.
    DialogDriver::Click(dialog, IDCANCEL);
    EXPECT_TRUE(varnel.WaitForExit());
    // After the answer Cancel the change was still pending here, so this shows that closing the
    // dialog drops it. After Yes the file has rightly changed.
    if (c.answer != IDYES) {
        EXPECT_EQ(FileBytes(first.SettingsFile()), before);
    }
}

// Two kinds of change times three answers. The names become part of the test names, so they must
// be unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionOnSwitch,
    testing::Values(SwitchCase{"PickYes", true, IDYES}, SwitchCase{"PickNo", true, IDNO},
                    SwitchCase{"PickCancel", true, IDCANCEL}, SwitchCase{"OptionYes", false, IDYES},
                    SwitchCase{"OptionNo", false, IDNO},
                    SwitchCase{"OptionCancel", false, IDCANCEL}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

struct OptionCase {
    const char* name;
    int control;
    const char* entry; // the list entry to choose; null for a check box
    // The key and value are the single option line expected in the file once the control has been
    // set.
    const char* key;
    const char* value;
    const char* reset; // the list entry of the default; null for a check box
};

void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

class EachOption : public VarnelSaving, public testing::WithParamInterface<OptionCase> {};

// Set, the option writes its key and no other; back at its default, it takes
// its key away.
TEST_P(EachOption, WritesItsKeyWhenSetAndRemovesItAtItsDefault) {
    const OptionCase& c = GetParam();
    AppDirectory app;
    // Hebrew: the texts can read from the right, so every option can be set.
    StoreFont(app, "DejaVu Sans", HEBREW_CHARSET);
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    // A null entry stands for a check box, and toggling works both ways. That is why the check box
    // cases can have null for the default too: the second call turns the box off again.
    auto set = [&](const char* entry) {
        if (entry)
            VarnelProcess::Choose(dialog, c.control, entry);
        else
            VarnelProcess::Toggle(dialog, c.control);
        // Apply follows the state of the dialog: enabled by the change, disabled again once the
        // change is in the file.
        EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
        EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
    };
    set(c.entry);
    // Comparing the whole list, not one key, is what shows that no other option was written along
    // with it.
    EXPECT_EQ(OptionLines(app), (Lines{{c.key, c.value}}));
    // StoreFont wrote five font keys, yet all fifteen are expected here: a save fills in the font
    // keys that were missing.
    EXPECT_EQ(FileLines(app).size(), std::size(kFontKeys) + 1);
    set(c.reset);
    // The default is the absence of the key. A 0 left behind would fail, which matters most for
    // RightToLeft, where 0 is a choice of its own.
    EXPECT_EQ(OptionLines(app), Lines{});
    EXPECT_EQ(FileLines(app).size(), std::size(kFontKeys));
}

// The direction has three states: "Right to left" is 1, "Left to right" is 0, and "Automatic" has
// no key. The check boxes know just the 1 and the missing key.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachOption,
    testing::Values(
        OptionCase{"FitToScreen", IDC_FIT_TO_SCREEN, nullptr, "FitToScreen", "1", nullptr},
        OptionCase{"FitTexts", IDC_FIT_TEXTS, nullptr, "FitTexts", "1", nullptr},
        OptionCase{"Utf8", IDC_CODE_PAGE, "UTF-8 (65001)", "CodePage", "65001",
                   "From the font's script"},
        OptionCase{"Thai", IDC_CODE_PAGE, "Thai (874)", "CodePage", "874",
                   "From the font's script"},
        OptionCase{"RightToLeft", IDC_DIRECTION, "Right to left", "RightToLeft", "1", "Automatic"},
        OptionCase{"LeftToRight", IDC_DIRECTION, "Left to right", "RightToLeft", "0", "Automatic"},
        OptionCase{"MirrorLayout", IDC_MIRROR_LAYOUT, nullptr, "MirrorLayout", "1", nullptr}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

// As the library decides the direction: by the RightToLeft choice, else by
// the code page of the texts, from the list or from the font's script.
TEST_F(VarnelSaving, MirrorTheLayoutOnlyForTextsThatCanReadFromTheRight) {
    // The direction choice comes first, then the listed code page, then the script. Greek texts
    // with "Right to left" can be mirrored, while an Arabic font with code page 1252 cannot,
    // because the page overrides the script.
    const struct {
        int charSet;
        const char* codePage;
        const char* direction;
        bool enabled;
    } cases[] = {
        {ANSI_CHARSET, "From the font's script", "Automatic", false},
        {ANSI_CHARSET, "Hebrew (1255)", "Automatic", true},
        {ANSI_CHARSET, "Arabic, ISO (28596)", "Automatic", true},
        {ANSI_CHARSET, "Greek (1253)", "Right to left", true},
        {HEBREW_CHARSET, "From the font's script", "Automatic", true},
        {ARABIC_CHARSET, "From the font's script", "Left to right", false},
        {ARABIC_CHARSET, "Western European (1252)", "Automatic", false},
    };
    // The character set comes from the file when the program starts, so there is one process for
    // each. The cases of that set then run one after another in the same dialog.
    for (int charSet : {ANSI_CHARSET, HEBREW_CHARSET, ARABIC_CHARSET}) {
        AppDirectory app;
        StoreFont(app, "DejaVu Sans", charSet);
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        for (const auto& c : cases) {
            if (c.charSet != charSet)
                continue;
            // Both lists are set in every case, so nothing carries over from the case before.
            VarnelProcess::Choose(dialog, IDC_CODE_PAGE, c.codePage);
            VarnelProcess::Choose(dialog, IDC_DIRECTION, c.direction);
            EXPECT_EQ(VarnelProcess::IsEnabled(dialog, IDC_MIRROR_LAYOUT), c.enabled)
                << charSet << " " << c.codePage << " " << c.direction;
        }
    }
}

struct IgnoredCase {
    const char* key;
    const char* value;
    int control;
    const char* shown; // a list's entry, or "checked"/"unchecked"
    // Whether the note must name the value. A value can be valid and still leave its box
    // unchecked, as "-0" does.
    bool ignored;
};

std::string Shown(HWND dialog, int control) {
    // These two controls are lists, and the others used in the table are check boxes.
    if (control == IDC_CODE_PAGE || control == IDC_DIRECTION)
        return VarnelProcess::Chosen(dialog, control);
    return VarnelProcess::IsChecked(dialog, control) ? "checked" : "unchecked";
}

// Each value is shown as the library reads it; one that the library passes
// over is named in the note, and stays in the file until its option changes.
TEST_F(VarnelSaving, ValuesAreShownAsTheLibraryReadsThemAndIgnoredOnesAreNamed) {
    // The two Fit keys take any whole number, with a sign if need be, and anything but zero is on;
    // MirrorLayout passes over 2. Code page 437 is accepted though the list has no name for it, so
    // it is shown by number.
    const IgnoredCase cases[] = {
        {"FitToScreen", "yes", IDC_FIT_TO_SCREEN, "unchecked", true},
        {"FitToScreen", "2", IDC_FIT_TO_SCREEN, "checked", false},
        {"FitToScreen", "-0", IDC_FIT_TO_SCREEN, "unchecked", false},
        {"FitTexts", "on", IDC_FIT_TEXTS, "unchecked", true},
        {"FitTexts", "+7", IDC_FIT_TEXTS, "checked", false},
        {"CodePage", "abc", IDC_CODE_PAGE, "From the font's script", true},
        {"CodePage", "65000", IDC_CODE_PAGE, "From the font's script", true}, // UTF-7
        {"CodePage", "99999", IDC_CODE_PAGE, "From the font's script", true},
        {"CodePage", "1253", IDC_CODE_PAGE, "Greek (1253)", false},
        {"CodePage", "437", IDC_CODE_PAGE, "Code page 437", false},
        {"RightToLeft", "yes", IDC_DIRECTION, "Automatic", true},
        {"RightToLeft", "0", IDC_DIRECTION, "Left to right", false},
        {"MirrorLayout", "2", IDC_MIRROR_LAYOUT, "unchecked", true},
        {"MirrorLayout", "0", IDC_MIRROR_LAYOUT, "unchecked", false},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        AppDirectory app;
        // With a Hebrew font the texts can read from the right, so the Mirror option is available
        // in its rows.
        StoreFont(app, "DejaVu Sans", HEBREW_CHARSET);
        app.SetSetting(c.key, c.value);
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        EXPECT_EQ(Shown(dialog, c.control), c.shown);
        // The full text is compared, so a valid value must leave the note empty and an ignored one
        // must be the sole value named.
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_IGNORED_NOTE),
                  c.ignored ? std::string("TOLVAR.INI holds values the library ignores: ") + c.key +
                                  "=" + c.value
                            : "");
        // Showing a default in place of an ignored value is not a change, so there is nothing to
        // save yet.
        EXPECT_FALSE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
        // Saved with another choice: the value stays as it was.
        VarnelProcess::Toggle(dialog,
                              c.control == IDC_FIT_TEXTS ? IDC_FIT_TO_SCREEN : IDC_FIT_TEXTS);
        EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
        // The option toggled above is not the one of this row, so the save must leave the row's
        // own value as it was written, ignored or not.
        EXPECT_EQ(Keys(app)[c.key], c.value);
        EXPECT_EQ(Shown(dialog, c.control), c.shown);
        DialogDriver::Click(dialog, IDCANCEL);
        EXPECT_TRUE(varnel.WaitForExit());
    }
}

TEST_F(VarnelSaving, AnIgnoredValueGoesWhenItsOptionIsChanged) {
    AppDirectory app;
    StoreFont(app);
    app.SetSetting("FitToScreen", "yes");
    app.SetSetting("RightToLeft", "sometimes");
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    EXPECT_EQ(DialogDriver::Text(dialog, IDC_IGNORED_NOTE),
              "TOLVAR.INI holds values the library ignores: FitToScreen=yes, "
              "RightToLeft=sometimes");
    // The ignored "yes" is shown as unchecked, so one toggle turns the option on and replaces the
    // value with 1.
    VarnelProcess::Toggle(dialog, IDC_FIT_TO_SCREEN);
    EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
    // The note is brought up to date by Apply, without a restart, and goes on naming the value
    // that was not touched.
    EXPECT_EQ(DialogDriver::Text(dialog, IDC_IGNORED_NOTE),
              "TOLVAR.INI holds values the library ignores: RightToLeft=sometimes");
    EXPECT_EQ(OptionLines(app), (Lines{{"FitToScreen", "1"}, {"RightToLeft", "sometimes"}}));
}

// Garbage, duplicates and overlong values in every option key, keys of
// others and another section: saving keeps every line it was not asked to
// change, and a key turned off goes with all its copies.
TEST_F(VarnelSaving, HostileSettingsLoseNoKeyAndGainNoneUnasked) {
    AppDirectory app;
    const std::string longDigits(10000, '7'), longText(10000, 'x');
    {
        // Written directly and in binary: the line endings reach the file as they stand, and a key
        // can appear twice. The space after \xff ends the escape before the word that follows.
        std::ofstream file(app.SettingsFile(), std::ios::binary);
        file << "[Tolvar]\r\n"
                "FontSetting=DejaVu Sans,12,0,0,0,0\r\n"
                "Height=-16\r\n"
                "FaceName=DejaVu Sans\r\n"
                "FitToScreen=\x01\xff garbage\r\n"
                "FitToScreen=1\r\n"
                "FitTexts="
             << longDigits
             << "\r\n"
                "CodePage=12abc\r\n"
                "CodePage=1251\r\n"
                "RightToLeft="
             << longText
             << "\r\n"
                "MirrorLayout=1 1\r\n"
                "Unknown=kept\r\n"
                "[Other]\r\n"
                "Key=value\r\n";
    }
    // Eight lines: two copies each of FitToScreen and CodePage, and one each of FitTexts,
    // RightToLeft, MirrorLayout and Unknown. The later comparisons start from this list.
    const Lines options = OptionLines(app);
    const Lines other = SectionLines(app.SettingsFile(), "Other");
    {
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        // The first copy of a key decides. It is garbage here, so the box stays unchecked although
        // the second copy says 1.
        EXPECT_FALSE(VarnelProcess::IsChecked(dialog, IDC_FIT_TO_SCREEN));
        // The library reads the first 63 digits: a number other than 0.
        EXPECT_TRUE(VarnelProcess::IsChecked(dialog, IDC_FIT_TEXTS));
        // The same holds here: "12abc" comes first and is passed over, and the valid 1251 after it
        // is not used instead.
        EXPECT_EQ(VarnelProcess::Chosen(dialog, IDC_CODE_PAGE), "From the font's script");
        EXPECT_EQ(VarnelProcess::Chosen(dialog, IDC_DIRECTION), "Automatic");
        // Searching backwards from position 0 can match at the start alone, so this tests how the
        // note begins. The rest of it, with the overlong values, is not compared.
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_IGNORED_NOTE)
                      .rfind("TOLVAR.INI holds values the library ignores: FitToScreen=", 0),
                  0u);
        // The font is the one thing changed, so the save has no reason to touch an option line.
        varnel.PickFont("DejaVu Serif", "Regular", "10");
        DialogDriver::Click(dialog, IDOK);
        ASSERT_TRUE(varnel.WaitForExit());
    }
    // All eight option lines must be back in their order, the second copies and the unknown key
    // included.
    EXPECT_EQ(OptionLines(app), options);
    EXPECT_EQ(SectionLines(app.SettingsFile(), "Other"), other);
    EXPECT_EQ(Keys(app)["FontSetting"], "DejaVu Serif,10,0,0,0,0");

    // On, then off again: the first copy takes the value, then every copy goes.
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    VarnelProcess::Toggle(dialog, IDC_FIT_TO_SCREEN);
    EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
    Lines expected = options;
    // Entry 0 is the first FitToScreen line, the copy that is read. The second copy already holds
    // 1 and stays as it is.
    expected[0].second = "1";
    EXPECT_EQ(OptionLines(app), expected);
    VarnelProcess::Toggle(dialog, IDC_FIT_TO_SCREEN);
    EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
    // Both FitToScreen lines are expected to go. If the second, which says 1, were left behind, it
    // would become the first copy and turn the option on again.
    expected.erase(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(OptionLines(app), expected);
    EXPECT_EQ(SectionLines(app.SettingsFile(), "Other"), other);
}

TEST_F(VarnelSaving, LockedFileLosesNothingAndApplyStaysForAnotherTry) {
    AppDirectory app;
    StoreFont(app);
    app.SetSetting("CodePage", "1250");
    // Read before the lock, as the reference for the failed save.
    const std::string before = FileBytes(app.SettingsFile());
    // Another program holds the file open for reading only: every write fails.
    HANDLE lock = ::CreateFileA(app.SettingsFile().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // Without the lock the save would succeed and the rest of the test would mean nothing. Sharing
    // for reading still lets the program load the settings.
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    // One change would remove a key and the other would add one, so a save that got halfway would
    // show in the bytes either way.
    VarnelProcess::Choose(dialog, IDC_CODE_PAGE, "From the font's script");
    VarnelProcess::Toggle(dialog, IDC_FIT_TEXTS);
    DialogDriver::Click(dialog, IDC_APPLY);
    varnel.Answer("TOLVAR.INI-File not saved!", IDOK);
    // The failed save leaves the choices marked as unsaved, which makes the second attempt below
    // possible.
    EXPECT_TRUE(VarnelProcess::IsEnabled(dialog, IDC_APPLY));
    ::CloseHandle(lock);
    EXPECT_EQ(FileBytes(app.SettingsFile()), before);

    // The same choices are applied again without being made anew, now that the file can be
    // written.
    EXPECT_TRUE(VarnelProcess::Press(dialog, IDC_APPLY));
    // Both changes arrived: the CodePage line is gone and FitTexts has been added.
    EXPECT_EQ(OptionLines(app), (Lines{{"FitTexts", "1"}}));
}

} // namespace
