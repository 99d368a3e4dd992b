// A TOLVAR.INI, or an application directory, that no engineer would write:
// the warnings come, then dialogs that take input, and no crash.
#include <gtest/gtest.h>

#include <fstream>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

// A case varies either the file or the directory. With a directory of its own, file is empty and
// the test's directory is not the one in force during the calls.
struct SettingsCase {
    const char* name;
    std::string file;      // the whole of TOLVAR.INI
    std::string directory; // the application directory when not the test's own
    bool warns;            // the settings cannot be read, and each font built says so
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

// The header puts the lines into the section that holds the font keys; a caller ends each line
// with CR LF itself.
std::string Section(const std::string& lines) {
    return "[Tolvar]\r\n" + lines;
}

// This gives 64 * 256 = 16384 bytes. As 37 is odd, each round holds every byte value once, zero
// included, starting 0, 37, 74. Neighbours differ by 37, or by 38 between rounds, so the header
// [Tolvar] cannot occur by chance and the case must warn.
std::string BinaryGarbage() {
    std::string bytes;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>((b * 37 + round) & 0xFF);
    return bytes;
}

class HostileSettings : public testing::TestWithParam<SettingsCase> {
  protected:
    void SetUp() override {
        // Binary mode keeps CR LF and the garbage bytes as they are. The temporary stream closes
        // at the end of the statement, so the file is complete before a dialog opens.
        std::ofstream(app.SettingsFile(), std::ios::binary) << GetParam().file;
        if (!GetParam().directory.empty())
            SetApplicationDirectory(GetParam().directory.c_str());
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, "old");
        TagLink::AddTag("Level", 1, 7.0);
    }
    // The case's directory is replaced by the test's own while app still exists, since members are
    // destroyed only after TearDown.
    void TearDown() override { SetApplicationDirectory(app.Path().c_str()); }

    AppDirectory app;
};

TEST_P(HostileSettings, EntryAndMessageDialogsStillWork) {
    // One counter runs through both calls and adds up the warnings passed on the way to the text
    // entry, the numeric entry and the message dialog.
    int warnings = 0;
    int result = RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Note", "Note?"); },
                                 [&](DialogDriver& d) {
                                     HWND dialog =
                                         DialogPastWarnings(d, IDC_STRING_ENTRY, warnings);
                                     DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "new");
                                     DialogDriver::Click(dialog, IDOK);
                                 });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Note"), "new");

    result = RunWhileDriving(
        [] {
            return Tolvar().NumericEntryNoKey("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                              "Range", "Format");
        },
        [&](DialogDriver& d) {
            HWND dialog = DialogPastWarnings(d, IDC_NUM_ENTRY, warnings);
            // An entry that is no number is needed to bring up the message dialog, the third one
            // that builds a font.
            DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "x");
            DialogDriver::Click(dialog, IDOK);
            HWND message = DialogPastWarnings(d, IDC_MESSAGE_TEXT, warnings);
            EXPECT_EQ(DialogDriver::Text(message, IDC_MESSAGE_TEXT), "Format");
            DialogDriver::Click(message, IDOK);
            // The second entry waits until the message is gone and the dialog is idle again, so
            // that 12 and its OK do not arrive while the first OK is still being handled.
            d.WaitUntilClosed(message);
            d.WaitForIdle();
            DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "12");
            DialogDriver::Click(dialog, IDOK);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 12.0);
    // Two readings for each of the three dialogs.
    EXPECT_EQ(warnings, GetParam().warns ? 6 : 0);
}

// An ordinary face name leaves the other keys as the only odd part of a case.
const std::string kFace = "FaceName=MS Sans Serif\r\n";

// The first five cases have a readable section, so even absurd values must pass without a warning.
// The last three have none to read: garbage in place of the section, or a directory that cannot be
// used.
INSTANTIATE_TEST_SUITE_P(
    Hostile, HostileSettings,
    testing::Values(
        SettingsCase{"ExtremeValuesInEveryKey",
                     Section("Height=-2147483648\r\nWidth=2147483647\r\nEscapement=2147483647\r\n"
                             "Orientation=-2147483648\r\nWeight=-2147483648\r\n"
                             "Italic=4294967295\r\nUnderline=-1\r\nStrikeOut=999999\r\n"
                             "CharSet=garbage\r\nOutPrecision=255\r\nClipPrecision=255\r\n"
                             "Quality=255\r\nPitchAndFamily=255\r\n" +
                             kFace),
                     "", false},
        SettingsCase{"SidewaysFont",
                     Section("Height=-11\r\nEscapement=900\r\nOrientation=900\r\n" + kFace), "",
                     false},
        SettingsCase{"WidestFont", Section("Height=-11\r\nWidth=-2147483648\r\n" + kFace), "",
                     false},
        SettingsCase{
            "FaceNameOfEveryByte",
            Section("Height=-11\r\nFaceName=" + EveryByteOnOneLine() + LongText(1000) + "\r\n"), "",
            false},
        SettingsCase{"HundredThousandDigits",
                     Section("Height=" + std::string(100000, '9') + "\r\n" + kFace), "", false},
        SettingsCase{"BinaryGarbage", BinaryGarbage(), "", true},
        SettingsCase{"DirectoryLongerThanThePath", "", "C:\\" + LongText(1000, 'D'), true},
        SettingsCase{"DirectoryOfEveryByte", "", EveryByteOnOneLine(), true}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
