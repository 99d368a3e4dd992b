// Null pointers in every text argument of every export.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "numeric_dialogs.h"

namespace {

// Passes null for the text arguments of the entry exports and of PasteArgs, and checks the return
// codes, the texts shown and the calls that reached the TagLink store. A null tag name ends the
// call early: text entry gives -1 before a session opens, numeric entry -3 after a lookup in an
// open session. A null prompt, label or message counts as empty, and the entry still runs to its
// write. The store is shared between calls, so the fixture and the numeric loops reset it to keep
// one export's calls and values out of the next check.
class NullPointers : public testing::Test {
  protected:
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 7.0);
        TagLink::AddTag("Note", 4, 0, "old");
    }
    AppDirectory app;
};

TEST_F(NullPointers, TextEntryWithoutATagNameIsRefusedUnopened) {
    EXPECT_EQ(Tolvar().AlphaEntryNoKey(nullptr, "Prompt"), -1);
    EXPECT_EQ(Tolvar().AlphaEntryNoKeyEx(nullptr, nullptr, 0, 0), -1);
    EXPECT_EQ(TagLink::Calls(), "");
}

TEST_F(NullPointers, TextEntryWithoutAPromptShowsAnEmptyOne) {
    for (bool placed : {false, true}) {
        // The first function makes the call, which blocks in the dialog's modal loop; the second
        // drives that dialog from another thread and has to close it, or the call would not
        // return.
        int result = RunWhileDriving(
            [&] {
                return placed ? Tolvar().AlphaEntryNoKeyEx("Note", nullptr, 0, 0)
                              : Tolvar().AlphaEntryNoKey("Note", nullptr);
            },
            [](DialogDriver& d) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_PROMPT), "");
                DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "new");
                DialogDriver::Click(dialog, IDOK);
            });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Text("Note"), "new");
    }
}

// The ten text arguments of a numeric export: tag, prompt, four labels, Msg1, Msg2.
using NumericTextArgs = std::array<const char*, 8>;

// Even numbers are the exports with the keypad, odd ones those without; 2 and 3 are the placed
// ones, at 0, 0. The choice of control ids by which % 2 relies on this order.
int CallNumeric(int which, const NumericTextArgs& a) {
    const TolvarLibrary& lib = Tolvar();
    switch (which) {
    case 0:
        return lib.NumericEntry(a[0], 0, 100, a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    case 1:
        return lib.NumericEntryNoKey(a[0], 0, 100, a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    case 2:
        return lib.NumericEntryEx(a[0], 0, 100, a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0, 0);
    default:
        return lib.NumericEntryNoKeyEx(a[0], 0, 100, a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0,
                                       0);
    }
}

TEST_F(NullPointers, NumericEntryWithoutATagNameFindsNone) {
    for (int which = 0; which < 4; ++which) {
        TagLink::Reset();
        NumericTextArgs args = {nullptr, "p", "c", "l", "h", "n", "1", "2"};
        EXPECT_EQ(CallNumeric(which, args), -3);
        // The failed lookup leaves no tag to release, but the session it opened is still closed.
        EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag CloseTagSession");
    }
}

TEST_F(NullPointers, NumericEntryShowsEveryMissingTextAsEmpty) {
    const NumericTextArgs given = {"Level", "Prompt", "Now",   "Min",
                                   "Max",   "New",    "Range", "Format"};
    for (int which = 0; which < 4; ++which) {
        const NumericVariant& v = which % 2 ? kNoKeypad : kKeypad;
        const int fields[] = {v.prompt, v.curLabel, v.minLabel, v.maxLabel, v.newLabel};
        // Each text alone missing, then all of them.
        for (int missing = 1; missing <= 8; ++missing) {
            NumericTextArgs args = given;
            // Index 0, the tag name, stays given, as a null there would end the call with -3. With
            // missing at 3 only "Min" becomes null; with 8 all seven texts do.
            for (int i = 1; i < 8; ++i)
                if (i == missing || missing == 8)
                    args[i] = nullptr;
            auto shown = [&](int i) { return std::string(args[i] ? args[i] : ""); };
            int result = RunWhileDriving(
                [&] { return CallNumeric(which, args); },
                [&](DialogDriver& d) {
                    HWND dialog = WaitForNumericDialog(d, v);
                    for (int i = 1; i <= 5; ++i)
                        EXPECT_EQ(DialogDriver::Text(dialog, fields[i - 1]), shown(i));
                    // 1000 is a number above the limit of 100 and brings Msg1; "x" is no number
                    // and brings Msg2. Each message leaves the dialog open, so the 50 can still be
                    // confirmed.
                    DialogDriver::SetText(dialog, v.entry, "1000");
                    EXPECT_EQ(OkAndReadMessage(d, dialog), shown(6));
                    DialogDriver::SetText(dialog, v.entry, "x");
                    EXPECT_EQ(OkAndReadMessage(d, dialog), shown(7));
                    DialogDriver::SetText(dialog, v.entry, "50");
                    DialogDriver::Click(dialog, IDOK);
                });
            EXPECT_EQ(result, 1) << "export " << which << " without text " << missing;
            EXPECT_EQ(TagLink::Real("Level"), 50.0);
            // Puts 7 back after the confirmed 50, so that a 50 found in the next round was written
            // by that round.
            TagLink::Reset();
            TagLink::AddTag("Level", 1, 7.0);
        }
    }
}

TEST_F(NullPointers, PasteArgsTakesANullNameAsEmptyAndANullTextAsNowhereToWrite) {
    char text[8];
    // Without zeros in the buffer, the comparison with "(" holds only if the call wrote the
    // terminator too.
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(Tolvar().PasteArgs(nullptr, text), 0u);
    EXPECT_STREQ(text, "(");
    EXPECT_EQ(Tolvar().PasteArgs("MLDialogValueEntry", nullptr), 0u);
    EXPECT_EQ(Tolvar().PasteArgs(nullptr, nullptr), 0u);
}

} // namespace
