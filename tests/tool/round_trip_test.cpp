// A font saved with the tool is the font of the next library dialog in the same
// host process, without loading the library again. This test process is the host.
#include <gtest/gtest.h>

#include "app_directory.h"
#include "dialog_driver.h"
#include "host_profile.h"
#include "resource.h"
#include "tolvar_library.h"
#include "varnel_process.h"

namespace {

// The entry field of the library's string entry dialog.
const int kStringEntryField = 2093;

// Saves a font for the host's current application with the tool's picker.
void SaveWithTool(const char* face, const char* style, const char* size) {
    VarnelProcess varnel;
    HWND dialog = varnel.MainDialog();
    DialogDriver::Click(dialog, IDC_SELECT_FONT);
    HWND picker = varnel.FontPicker();
    for (const auto& [id, text] :
         {std::pair<int, const char*>{1136, face}, {1137, style}, {1138, size}}) {
        HWND list = ::GetDlgItem(picker, id);
        ASSERT_NE(::SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text)),
                  CB_ERR)
            << text;
        ::SendMessageA(picker, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
    }
    DialogDriver::Click(picker, IDOK);
    varnel.Driver().WaitUntilClosed(picker);
    varnel.Driver().WaitForIdle();
    DialogDriver::Click(dialog, IDOK);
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

} // namespace
