// Fonts and bitmaps go with their dialog: many openings leave the process's
// GDI objects where they were.
#include <gtest/gtest.h>

#include "app_directory.h"
#include "dialog_driver.h"
#include "numeric_dialogs.h"
#include "process_resources.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

const int kOpenings = 500;

class GdiObjects : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
        TagLink::AddTag("Level", 1, 5.0);
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
    }

    // The counts after one opening are the baseline, and 500 more openings must leave them equal:
    // one font kept by each would show as 500 too many. The callable must have closed its dialogs
    // when it returns, or their objects would be counted too.
    template <class Open> void ExpectNoLeak(Open open) {
        open(); // the system's own first-use objects
        int fonts = CountGdiObjects(OBJ_FONT), bitmaps = CountGdiObjects(OBJ_BITMAP);
        for (int i = 0; i < kOpenings; ++i)
            open();
        EXPECT_EQ(CountGdiObjects(OBJ_FONT), fonts);
        EXPECT_EQ(CountGdiObjects(OBJ_BITMAP), bitmaps);
    }

    AppDirectory app;
};

TEST_F(GdiObjects, StringEntryDialogReleasesItsFontsAndImages) {
    ExpectNoLeak([] {
        RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Message", "Prompt"); },
                        [](DialogDriver& d) {
                            DialogDriver::Click(d.WaitForDialog("Tolvar", IDC_STRING_ENTRY),
                                                IDCANCEL);
                        });
    });
}

TEST_F(GdiObjects, KeypadDialogAndMessageDialogReleaseTheirFontsAndImages) {
    ExpectNoLeak([] {
        RunWhileDriving(
            [] {
                return Tolvar().NumericEntry("Level", 0, 10, "Level?", "Now", "Min", "Max", "New",
                                             "Out of range", "Not a number");
            },
            [](DialogDriver& d) {
                // No caption is asked for here; the key entry control identifies the dialog.
                HWND dialog = d.WaitForDialog(nullptr, IDC_KEY_ENTRY);
                // Text that is not a number makes OK bring up the message dialog, so that its
                // objects are part of each opening as well.
                DialogDriver::SetText(dialog, IDC_KEY_ENTRY, "abc");
                OkAndLookAtMessage(d, dialog, [](HWND) {});
                // The refused entry leaves the keypad dialog open, so it takes Cancel to end the
                // call.
                DialogDriver::Click(dialog, IDCANCEL);
            });
    });
}

} // namespace
