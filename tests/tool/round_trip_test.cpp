// A font saved with the tool is the font of the next library dialog in the same
// host process, without loading the library again. This test process is the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_directory.h"
#include "dialog_driver.h"
#include "host_profile.h"
#include "resource.h"
#include "text_in_control.h"
#include "tolvar_library.h"
#include "varnel_process.h"

namespace {

// The prompt and the entry field of the library's string entry dialog.
const int kStringPrompt = 1003;
const int kStringEntryField = 2093;

// Saves a font for the host's current application with the tool's picker.
void SaveWithTool(const char* face, const char* style, const char* size) {
    VarnelProcess varnel;
    varnel.PickFont(face, style, size);
    DialogDriver::Click(varnel.MainDialog(), IDOK);
    ASSERT_TRUE(varnel.WaitForExit());
}

// The face and weight of the entry field's font in the next string entry dialog.
std::pair<std::string, LONG> NextLibraryDialogFont() {
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "text");
    std::pair<std::string, LONG> font;
    RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Message", "Prompt"); },
                    [&](DialogDriver& d) {
                        HWND dialog = d.WaitForDialog("Tolvar", kStringEntryField);
                        LOGFONTA description{};
                        auto handle = reinterpret_cast<HFONT>(
                            ::SendDlgItemMessageA(dialog, kStringEntryField, WM_GETFONT, 0, 0));
                        ::GetObjectA(handle, sizeof description, &description);
                        font = {description.lfFaceName, description.lfWeight};
                        DialogDriver::Click(dialog, IDCANCEL);
                    });
    return font;
}

TEST(RoundTrip, FontSavedWithTheToolIsTheFontOfTheNextLibraryDialog) {
    AppDirectory app;
    SetInstallDirectory(nullptr);
    SaveWithTool("DejaVu Serif", "Bold", "12");
    EXPECT_EQ(NextLibraryDialogFont(), std::make_pair(std::string("DejaVu Serif"), LONG{700}));
    // Saved again while the library stays loaded: the next dialog follows.
    SaveWithTool("DejaVu Sans Mono", "Regular", "10");
    EXPECT_EQ(NextLibraryDialogFont(), std::make_pair(std::string("DejaVu Sans Mono"), LONG{400}));
    SetApplicationDirectory(nullptr);
}

// What the next string entry dialog shows of a setting, as observe tells it.
std::string NextLibraryDialog(const char* prompt, const std::function<std::string(HWND)>& observe) {
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "text");
    std::string seen;
    RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Message", prompt); },
                    [&](DialogDriver& d) {
                        HWND dialog = d.WaitForDialog("Tolvar", kStringEntryField);
                        seen = observe(dialog);
                        DialogDriver::Click(dialog, IDCANCEL);
                    });
    return seen;
}

struct OptionEffect {
    const char* name;
    const char* height; // the stored font's
    std::function<void(HWND varnel)> choose;
    const char* prompt; // as the script passes it
    std::function<std::string(HWND libraryDialog)> observe;
    const char* before;
    const char* after;
};

std::string Flag(HWND window, DWORD exStyle, const char* set, const char* clear) {
    return (::GetWindowLongA(window, GWL_EXSTYLE) & exStyle) ? set : clear;
}

std::string FitsTheScreen(HWND dialog) {
    RECT r;
    ::GetWindowRect(dialog, &r);
    bool fits = r.left >= 0 && r.top >= 0 && r.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
                r.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
    return fits ? "on the screen" : "past the screen";
}

// The prompt against the width its control shows it in, in its font.
std::string PromptWhole(HWND dialog) {
    HWND prompt = ::GetDlgItem(dialog, kStringPrompt);
    auto font = reinterpret_cast<HFONT>(::SendMessageW(prompt, WM_GETFONT, 0, 0));
    RECT client;
    ::GetClientRect(prompt, &client);
    return TextExtent(font, ControlWideText(prompt)) <= client.right ? "whole" : "cut";
}

// About 875 pixels in the 12-point font: more than the prompt's 816, less
// than the screen.
const char kLongPrompt[] = "Neuer Sollwert fuer die Vorlauftemperatur des Heizkreises 3 im "
                           "Kesselhaus Nord am Ruecklauf, Zone B";

class OptionRoundTrip : public testing::TestWithParam<OptionEffect> {};

void PrintTo(const OptionEffect& c, std::ostream* os) {
    *os << c.name;
}

// Each option saved with the tool is what the next dialog of the library does,
// in the same host process: before the save it did not.
TEST_P(OptionRoundTrip, AnOptionSavedWithTheToolTakesEffectInTheNextLibraryDialog) {
    const OptionEffect& c = GetParam();
    AppDirectory app;
    SetInstallDirectory(nullptr);
    app.SetSetting("Height", c.height);
    app.SetSetting("Weight", "400");
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("FontSetting", "DejaVu Sans,12,0,0,0,0");
    EXPECT_EQ(NextLibraryDialog(c.prompt, c.observe), c.before);
    {
        VarnelProcess varnel;
        HWND dialog = varnel.MainDialog();
        c.choose(dialog);
        DialogDriver::Click(dialog, IDOK);
        ASSERT_TRUE(varnel.WaitForExit());
    }
    EXPECT_EQ(NextLibraryDialog(c.prompt, c.observe), c.after);
    SetApplicationDirectory(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionRoundTrip,
    testing::Values(
        // 40 points, too large for the screen; else 12 as the picker stores it.
        OptionEffect{"FitToScreen", "-53",
                     [](HWND d) { VarnelProcess::Toggle(d, IDC_FIT_TO_SCREEN); }, "Prompt",
                     &FitsTheScreen, "past the screen", "on the screen"},
        OptionEffect{"FitTexts", "-16", [](HWND d) { VarnelProcess::Toggle(d, IDC_FIT_TEXTS); },
                     kLongPrompt, &PromptWhole, "cut", "whole"},
        OptionEffect{
            "CodePage", "-16",
            [](HWND d) { VarnelProcess::Choose(d, IDC_CODE_PAGE, "UTF-8 (65001)"); }, "\xD0\x96",
            [](HWND dialog) {
                return std::string(ControlWideText(::GetDlgItem(dialog, kStringPrompt)) == L"\u0416"
                                       ? "read as UTF-8"
                                       : "read in another code page");
            },
            "read in another code page", "read as UTF-8"},
        OptionEffect{"RightToLeft", "-16",
                     [](HWND d) { VarnelProcess::Choose(d, IDC_DIRECTION, "Right to left"); },
                     "Prompt",
                     [](HWND dialog) {
                         return Flag(::GetDlgItem(dialog, kStringPrompt), WS_EX_RTLREADING,
                                     "from the right", "from the left");
                     },
                     "from the left", "from the right"},
        OptionEffect{
            "MirrorLayout", "-16",
            [](HWND d) {
                VarnelProcess::Choose(d, IDC_DIRECTION, "Right to left");
                VarnelProcess::Toggle(d, IDC_MIRROR_LAYOUT);
            },
            "Prompt",
            [](HWND dialog) { return Flag(dialog, WS_EX_LAYOUTRTL, "mirrored", "not mirrored"); },
            "not mirrored", "mirrored"}),
    [](const testing::TestParamInfo<OptionEffect>& info) { return std::string(info.param.name); });

// With nothing stored the operator sees the library's fallback font; the
// picker starts on it, not on the tool's own dialog font.
TEST(RoundTrip, ThePickerStartsOnTheFontTheOperatorSeesWithoutSettings) {
    AppDirectory app;
    SetInstallDirectory(nullptr);
    // Without TOLVAR.INI the library warns, then takes its fallback.
    LOGFONTA fallback{};
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "text");
    RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Message", "Prompt"); },
                    [&](DialogDriver& d) {
                        for (;;) {
                            HWND window = d.WaitForDialog("Tolvar");
                            if (!::GetDlgItem(window, kStringEntryField)) {
                                DialogDriver::Click(window, IDOK);
                                d.WaitUntilClosed(window);
                                continue;
                            }
                            auto font = reinterpret_cast<HFONT>(
                                ::SendDlgItemMessageA(window, kStringEntryField, WM_GETFONT, 0, 0));
                            ::GetObjectA(font, sizeof fallback, &fallback);
                            DialogDriver::Click(window, IDCANCEL);
                            return;
                        }
                    });
    ASSERT_TRUE(fallback.lfFaceName[0]);

    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    DialogDriver::Click(dialog, IDC_SELECT_FONT);
    HWND picker = varnel.FontPicker();
    // The face the operator sees the fallback in, in whole points, rounded.
    HDC screen = ::GetDC(nullptr);
    HFONT seen = ::CreateFontIndirectA(&fallback);
    HGDIOBJ previous = ::SelectObject(screen, seen);
    char face[LF_FACESIZE] = "";
    ::GetTextFaceA(screen, sizeof face, face);
    ::SelectObject(screen, previous);
    ::DeleteObject(seen);
    int points = ::MulDiv(-fallback.lfHeight, 72, ::GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(DialogDriver::Text(picker, 1136), face) << fallback.lfFaceName;
    EXPECT_EQ(DialogDriver::Text(picker, 1138), std::to_string(points)) << fallback.lfHeight;
    DialogDriver::Click(picker, IDCANCEL);
    varnel.Driver().WaitUntilClosed(picker);
    SetApplicationDirectory(nullptr);
}

} // namespace
