// What the preview tells of the texts on each dialog: whole, or cut with the
// widths each needs and has, as the same dialog opened through the exports
// measures; a font that FitToScreen left at the legible floor and keys under
// 7.5 mm; and the engineer's own texts read from a file with /texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "app_directory.h"
#include "dialog_driver.h"
#include "library/resource.h"
#include "preview_process.h"
#include "text_in_control.h"
#include "tolvar_library.h"

namespace {

// A file of its own in a fresh folder, holding exactly these bytes.
std::string WriteTextsFile(const std::string& bytes) {
    std::string path = NewTempFolder("tolvar-preview-texts-") + "\\texts.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

PreviewReport Report(const AppDirectory& app, const std::string& screen,
                     const std::string& textsFile = "") {
    return RunPreviewReport("/report /app " + Quoted(app.Path()) + " /screen " + screen +
                            (textsFile.empty() ? "" : " /texts " + Quoted(textsFile)));
}

// German texts in code page 1252, "ü" among them, as the script passes them.
const char kPrompt[] = "Neuer Sollwert f\xfcr die Vorlauftemperatur des Heizkreises 3 im "
                       "Kesselhaus Nord";
const char kCurrent[] = "Aktueller Istwert:";
const char kMinimum[] = "Unterer Grenzwert:";
const char kMaximum[] = "Oberer Grenzwert:";
const char kNew[] = "Neuer Sollwert:";
const char kRange[] = "Der Wert liegt au\xdf"
                      "erhalb des zul\xe4ssigen Bereichs von 0 bis 100";

std::string GermanTextsFile() {
    return WriteTextsFile(std::string("prompt=") + kPrompt + "\r\ncurrent=" + kCurrent +
                          "\r\nminimum=" + kMinimum + "\r\nmaximum=" + kMaximum + "\r\nnew=" +
                          kNew + "\r\nrange=" + kRange + "\r\nformat=Keine Zahl\r\ntag=Rezept\r\n");
}

// The end of the report's line for the numeric dialog, or of its message,
// from the same dialog opened through the exports with the same texts, each
// text measured in its control.
std::string ExpectedTextsPart(bool message) {
    TagLink::Reset();
    TagLink::AddTag("Setpoint", 1, 42.5);
    const struct {
        const char* name;
        int id;
    } numeric[] = {{"prompt", IDC_NUM_PROMPT},           {"current label", IDC_NUM_CUR_LABEL},
                   {"minimum label", IDC_NUM_MIN_LABEL}, {"maximum label", IDC_NUM_MAX_LABEL},
                   {"new label", IDC_NUM_NEW_LABEL},     {"current value", IDC_NUM_CUR_VALUE},
                   {"minimum value", IDC_NUM_MIN_VALUE}, {"maximum value", IDC_NUM_MAX_VALUE}},
      box[] = {{"message", IDC_MESSAGE_TEXT}};
    std::string cut;
    auto add = [&](HWND dialog, const auto& controls) {
        for (const auto& c : controls) {
            TextInControl t = MeasureTextInControl(dialog, c.id);
            if (t.extent > t.shown)
                cut += (cut.empty() ? "" : ", ") + std::string(c.name) + " (" +
                       std::to_string(t.extent) + " of " + std::to_string(t.shown) + " px)";
        }
    };
    int result = RunWhileDriving(
        [&] {
            return Tolvar().NumericEntryNoKey("Setpoint", 0, 100, kPrompt, kCurrent, kMinimum,
                                              kMaximum, kNew, kRange, "Keine Zahl");
        },
        [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
            if (message) {
                DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "150");
                DialogDriver::Click(dialog, IDOK);
                HWND shown = d.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
                add(shown, box);
                DialogDriver::Click(shown, IDOK);
                d.WaitUntilClosed(shown);
            } else {
                add(dialog, numeric);
            }
            DialogDriver::Click(dialog, IDCANCEL);
        });
    EXPECT_EQ(result, 0);
    return cut.empty() ? "; texts whole" : "; texts cut: " + cut;
}

bool EndsWith(const std::string& line, const std::string& end) {
    return line.size() >= end.size() &&
           line.compare(line.size() - end.size(), end.size(), end) == 0;
}

TEST(PreviewTexts, CutTextsAreNamedWithTheWidthsTheyNeedAndHave) {
    AppDirectory app;
    WriteFont(app, -16);
    std::string file = GermanTextsFile();
    PreviewReport report = Report(app, "1024x768", file);
    EXPECT_EQ(report.exitCode, 1u) << testing::PrintToString(report.lines);
    std::string numeric = report.Line("numeric "), message = report.Line("message ");
    // The widths are the real dialog's: the bytes reached it as they are.
    std::string expected = ExpectedTextsPart(false);
    EXPECT_EQ(expected.rfind("; texts cut: prompt (", 0), 0u) << expected;
    EXPECT_TRUE(EndsWith(numeric, expected)) << numeric << "\n" << expected;
    EXPECT_NE(numeric.find(" fits; font "), std::string::npos) << numeric;
    expected = ExpectedTextsPart(true);
    EXPECT_EQ(expected.rfind("; texts cut: message (", 0), 0u) << expected;
    EXPECT_TRUE(EndsWith(message, expected)) << message << "\n" << expected;
    // The text entry's prompt fits; the tag's text in its field is not the script's.
    EXPECT_TRUE(EndsWith(report.Line("string "), "; texts whole")) << report.Line("string ");

    // FitTexts widens them until they fit, within this screen.
    app.SetSetting("FitTexts", "1");
    report = Report(app, "1024x768", file);
    EXPECT_EQ(report.exitCode, 0u) << testing::PrintToString(report.lines);
    for (const char* dialog : {"string ", "numeric ", "keypad ", "message "}) {
        std::string line = report.Line(dialog);
        EXPECT_TRUE(EndsWith(line, "; texts whole")) << line;
        EXPECT_NE(line.find(" fits; font "), std::string::npos) << line;
    }
}

TEST(PreviewTexts, AFontLeftAtTheLegibleFloorOrSmallKeysMakeTheExitCodeOne) {
    const struct {
        const char* name;
        int height;
        bool fitToScreen;
        const char* screen;
        const char* said; // in the keypad's line
    } cases[] = {
        // 17 pixels asked for; the keypad cannot fit 120x90 at any height.
        {"tiny screen", -16, true, "120x90",
         ", made smaller by FitToScreen from 17 px, at the "
         "legible floor; keys "},
        // 8 pixels as stored, whose keys are 7.4 mm high.
        {"small keys", -8, false, "1920x1080", " mm, under 7.5 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppDirectory app;
        WriteFont(app, c.height);
        if (c.fitToScreen)
            app.SetSetting("FitToScreen", "1");
        PreviewReport report = Report(app, c.screen);
        EXPECT_EQ(report.exitCode, 1u) << testing::PrintToString(report.lines);
        std::string keypad = report.Line("keypad ");
        EXPECT_NE(keypad.find(c.said), std::string::npos) << keypad;
        if (c.fitToScreen) {
            EXPECT_NE(keypad.find(" 11 px, made smaller"), std::string::npos) << keypad;
        }
    }
}

TEST(PreviewTexts, ANameLeftOutKeepsTheSampleText) {
    AppDirectory app;
    WriteFont(app, -16);
    PreviewReport samples = Report(app, "1024x768");
    // Only the prompt: everything else is as with the samples.
    PreviewReport own = Report(app, "1024x768", WriteTextsFile(std::string("PROMPT=") + kPrompt));
    EXPECT_EQ(own.exitCode, 1u);
    std::string numeric = own.Line("numeric ");
    EXPECT_NE(numeric.find("; texts cut: prompt ("), std::string::npos) << numeric;
    EXPECT_EQ(numeric.find("label"), std::string::npos) << numeric;
    EXPECT_EQ(own.Line("message "), samples.Line("message "));
    EXPECT_EQ(own.Line("string ").find("; texts cut: prompt ("), std::string::npos);
}

struct BadTexts {
    const char* name;
    std::string bytes; // of the file; "-" for no file
    const char* error; // how the first line begins
};

class TextsRefused : public testing::TestWithParam<BadTexts> {};

TEST_P(TextsRefused, WithAClearLineAndExitCodeTwo) {
    AppDirectory app;
    WriteFont(app, -16);
    std::string path = GetParam().bytes == "-" ? NewTempFolder("tolvar-preview-texts-") + "\\gone"
                                               : WriteTextsFile(GetParam().bytes);
    PreviewReport report = Report(app, "1024x768", path);
    EXPECT_EQ(report.exitCode, 2u);
    ASSERT_FALSE(report.lines.empty());
    EXPECT_EQ(report.lines[0].rfind(GetParam().error, 0), 0u) << report.lines[0];
    // Nothing was shown.
    EXPECT_EQ(report.Line("numeric "), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextsRefused,
    testing::Values(
        BadTexts{"Missing", "-", "error the texts file cannot be read (system error 2): "},
        BadTexts{"Empty", "", "error the texts file: the file names no text"},
        BadTexts{"UnknownName", "prompt=P\ncolour=red\n",
                 "error line 2 of the texts file: the line does not begin with a known name"},
        BadTexts{"NoEquals", "prompt\n", "error line 1 of the texts file: the line does not "},
        BadTexts{"Binary", std::string("prompt=\x01\x02\x00\xff", 11) + "\n",
                 "error line 1 of the texts file: the line holds a NUL byte"},
        BadTexts{"Twice", "new=A\r\nNew=B\r\n",
                 "error line 2 of the texts file: the name is "
                 "given twice"},
        BadTexts{"LongText", "range=" + std::string(1024, 'x'),
                 "error line 1 of the texts file: the text is longer than 1023 bytes"},
        BadTexts{"OneMegabyte", std::string(1 << 20, 'a'),
                 "error the texts file: the file is larger than 64 KiB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreviewTexts, OptionGivenTwiceIsRefused) {
    std::string file = WriteTextsFile("prompt=P\n");
    PreviewReport report = RunPreviewReport("/texts " + Quoted(file) + " /report /texts x");
    EXPECT_EQ(report.exitCode, 2u);
    EXPECT_EQ(report.lines.at(0), "error /texts is given twice: /texts");
}

} // namespace
