// Screen positions far outside any screen for the placed exports: the dialog
// still opens, as near as the window system allows, takes input and writes
// what was confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "app_directory.h"
#include "numeric_dialogs.h"

namespace {

// Opens the placed exports at the ends of the int range and at 100000 off the origin, and checks
// that each dialog still takes an entry and writes it. At each position the text entry runs first
// and its window corner is compared with the position asked for. The two numeric variants follow
// at the same position, checked by their result and the written tag.
TEST(HostilePlacement, DialogsOpenAndWorkAtExtremePositions) {
    AppDirectory app;
    app.WriteTemplateLikeFont();
    const std::pair<int, int> positions[] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {-100000, 100000}};
    for (const auto& at : positions) {
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, "old");
        TagLink::AddTag("Level", 1, 7.0);
        int result = RunWhileDriving(
            [&] { return Tolvar().AlphaEntryNoKeyEx("Note", "Where?", at.first, at.second); },
            [&](DialogDriver& d) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                RECT r;
                ::GetWindowRect(dialog, &r);
                // The window system keeps positions within 16 bits.
                EXPECT_EQ(r.left, std::clamp(at.first, -32768, 32767));
                // For the position -100000, 100000 the corner is expected at -32768, 32767.
                EXPECT_EQ(r.top, std::clamp(at.second, -32768, 32767));
                DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "placed");
                DialogDriver::Click(dialog, IDOK);
            });
        EXPECT_EQ(result, 1) << at.first << ", " << at.second;
        EXPECT_EQ(TagLink::Text("Note"), "placed");
        for (const NumericVariant& v : {kNoKeypad, kKeypad}) {
            // The position is the last argument, so the default texts are spelled out to reach it.
            result = EnterNumber(
                v, "Level", 0, 100,
                [&](DialogDriver& d) {
                    HWND dialog = WaitForNumericDialog(d, v);
                    DialogDriver::SetText(dialog, v.entry, "33");
                    DialogDriver::Click(dialog, IDOK);
                },
                NumericTexts(), &at);
            EXPECT_EQ(result, 1) << v.name << " at " << at.first << ", " << at.second;
            EXPECT_EQ(TagLink::Real("Level"), 33.0);
        }
    }
}

} // namespace
