// A thousand entry calls in one process, mixing all six exports with
// confirmations, cancels, refused input and failures, as a long shift would.
#include <gtest/gtest.h>

#include <cstdio>

#include "app_directory.h"
#include "numeric_dialogs.h"
#include "process_resources.h"

namespace {

struct Balance {
    int result;
    bool stackBalanced;
};

// Calls f and reports whether the stack pointer is back where it was, which a
// standard-call export that removed the wrong number of argument bytes breaks.
template <class F> Balance CallBalanced(F f) {
    // Reads esp around the call, so this builds for 32-bit x86 only. There a standard-call
    // function removes its own arguments; one that removed 4 bytes too few would leave the pointer
    // 4 lower than before.
    DWORD before, after;
    asm volatile("movl %%esp, %0" : "=r"(before));
    int result = f();
    asm volatile("movl %%esp, %0" : "=r"(after));
    return {result, before == after};
}

class Soak : public testing::Test {
  protected:
    // The rounds share this state: Level and Note keep what was last written from one round to the
    // next, and Locked serves case 6 alone.
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 50.0);
        TagLink::AddTag("Note", 4, 0, "shift A");
        TagLink::AddTag("Locked", 1, 1.0);
        TagLink::RefuseWrites("Locked", true);
    }

    // One call of the kind picked by round; checks its result and effect.
    void RunRound(int round) {
        const NumericTexts texts;
        const TolvarLibrary& lib = Tolvar();
        // Odd rounds use the keypad dialog, so cases 2 and 4 run without the keypad and 3 and 5
        // with it. Case 6 is even and runs without.
        const NumericVariant& v = round % 2 ? kKeypad : kNoKeypad;
        Balance b{};
        switch (round % 10) {
        case 0: // text confirmed
            b = CallBalanced([&] {
                return RunWhileDriving([&] { return lib.AlphaEntryNoKey("Note", "Note?"); },
                                       [&](DialogDriver& d) {
                                           HWND dlg = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                           DialogDriver::SetText(dlg, IDC_STRING_ENTRY,
                                                                 "round " + std::to_string(round));
                                           DialogDriver::Click(dlg, IDOK);
                                       });
            });
            EXPECT_EQ(b.result, 1);
            EXPECT_EQ(TagLink::Text("Note"), "round " + std::to_string(round));
            break;
        case 1: // text placed, cancelled
            b = CallBalanced([&] {
                return RunWhileDriving(
                    [&] { return lib.AlphaEntryNoKeyEx("Note", "Note?", 10, 20); },
                    [&](DialogDriver& d) {
                        HWND dlg = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                        DialogDriver::SetText(dlg, IDC_STRING_ENTRY, "never written");
                        DialogDriver::Click(dlg, IDCANCEL);
                    });
            });
            EXPECT_EQ(b.result, 0);
            break;
        case 2:
        case 3: { // number confirmed after one refused entry
            // Within the limits 0 to 100 in each round: round 342 enters 42. Small whole numbers
            // are exact in a double, so the comparison for equality below holds.
            double value = round % 100;
            b = CallBalanced([&] {
                return EnterNumber(v, "Level", 0, 100, [&](DialogDriver& d) {
                    HWND dlg = WaitForNumericDialog(d, v);
                    DialogDriver::SetText(dlg, v.entry, "12a");
                    // The refusal leaves the numeric dialog open: the same window takes the second
                    // entry and its OK.
                    EXPECT_EQ(OkAndReadMessage(d, dlg), texts.msg2);
                    DialogDriver::SetText(dlg, v.entry, std::to_string(round % 100));
                    DialogDriver::Click(dlg, IDOK);
                });
            });
            EXPECT_EQ(b.result, 1);
            EXPECT_EQ(TagLink::Real("Level"), value);
            break;
        }
        case 4:
        case 5: { // number out of range, then cancelled: the tag keeps its value
            // Read here because earlier rounds change it: round 13 writes 13, and round 14 must
            // leave 13 there although 1000 was typed.
            double before = TagLink::Real("Level");
            std::pair<int, int> at{5, 5};
            b = CallBalanced([&] {
                return EnterNumber(
                    v, "Level", 0, 100,
                    [&](DialogDriver& d) {
                        HWND dlg = WaitForNumericDialog(d, v);
                        DialogDriver::SetText(dlg, v.entry, "1000");
                        EXPECT_EQ(OkAndReadMessage(d, dlg), texts.msg1);
                        DialogDriver::Click(dlg, IDCANCEL);
                    },
                    texts, &at);
            });
            EXPECT_EQ(b.result, 0);
            EXPECT_EQ(TagLink::Real("Level"), before);
            break;
        }
        case 6: // refused write
            b = CallBalanced([&] {
                // The tag's 1.0 lies within 0 to 10, so the limits do not stand in the way and the
                // failure comes from the write.
                return EnterNumber(v, "Locked", 0, 10, [&](DialogDriver& d) {
                    DialogDriver::Click(WaitForNumericDialog(d, v), IDOK);
                });
            });
            EXPECT_EQ(b.result, -5);
            break;
        case 7: // bad limits, unknown tag, wrong types
            // Nothing drives a dialog here, so each call has to fail before it opens one, which
            // would wait with nobody to close it. Equal limits give -1, an unknown tag -3, and a
            // tag of the wrong type -4, be it text for a number or a number for text.
            b = CallBalanced(
                [&] { return lib.NumericEntry("Level", 5, 5, "p", "c", "l", "h", "n", "1", "2"); });
            EXPECT_EQ(b.result, -1);
            b = CallBalanced([&] {
                return lib.NumericEntryNoKeyEx("Nothing", 0, 1, "p", "c", "l", "h", "n", "1", "2",
                                               0, 0);
            });
            EXPECT_EQ(b.result, -3);
            b = CallBalanced([&] {
                return lib.NumericEntryEx("Note", 0, 1, "p", "c", "l", "h", "n", "1", "2", 0, 0);
            });
            EXPECT_EQ(b.result, -4);
            b = CallBalanced([&] { return lib.AlphaEntryNoKey("Level", "p"); });
            EXPECT_EQ(b.result, -4);
            break;
        case 8: // no session
            TagLink::FailSessions(true);
            b = CallBalanced([&] { return lib.AlphaEntryNoKeyEx("Note", "p", 0, 0); });
            EXPECT_EQ(b.result, -2);
            // Has to be undone before the next round that opens a dialog. EXPECT does not leave
            // the function, so this line is reached even when the check above fails.
            TagLink::FailSessions(false);
            break;
        case 9: { // script-editor templates between the calls
            char text[200];
            // PasteArgs returns a DWORD, not the int that CallBalanced carries, so the stack is
            // measured here by hand. The 0 put into b only fills the result, which is not looked
            // at after the switch.
            DWORD before, after;
            asm volatile("movl %%esp, %0" : "=r"(before));
            DWORD packed = lib.PasteArgs("MLDialogValueEntryEx", text);
            asm volatile("movl %%esp, %0" : "=r"(after));
            EXPECT_EQ(packed, 1769493u);
            b = {0, before == after};
            break;
        }
        }
        EXPECT_TRUE(b.stackBalanced) << "round " << round;
        // Checked after each round, so a handle left open is reported with the round that left it.
        EXPECT_EQ(TagLink::OpenHandles(), 0) << "round " << round;
    }

    AppDirectory app;
};

TEST_F(Soak, ThousandCallsLeaveNoObjectsMemoryOrHandlesBehind) {
    // Warm up: the first dialogs load fonts and classes that stay for the process.
    for (int round = 0; round < 20; ++round)
        RunRound(round);
    // Counted after 20 rounds, in which each of the ten kinds ran twice, so what stays loaded is
    // already in these numbers.
    int fonts = CountGdiObjects(OBJ_FONT), bitmaps = CountGdiObjects(OBJ_BITMAP);
    int dcs = CountGdiObjects(OBJ_MEMDC) + CountGdiObjects(OBJ_DC);
    int windows = CountThreadWindows();
    size_t memory = PrivateBytes();

    // Each kind runs 100 times, unless a failure ends the loop early.
    for (int round = 0; round < 1000 && !HasFailure(); ++round)
        RunRound(round);

    EXPECT_EQ(CountGdiObjects(OBJ_FONT), fonts);
    EXPECT_EQ(CountGdiObjects(OBJ_BITMAP), bitmaps);
    EXPECT_EQ(CountGdiObjects(OBJ_MEMDC) + CountGdiObjects(OBJ_DC), dcs);
    EXPECT_EQ(CountThreadWindows(), windows);
    // size_t is unsigned: without this test, memory that shrank would wrap round to a huge growth.
    size_t grown = PrivateBytes() > memory ? PrivateBytes() - memory : 0;
    std::printf("private bytes before %zu, after %zu\n", memory, PrivateBytes());
    // The object counts must match exactly, but memory gets some room: 2 MiB over 1000 rounds is
    // about 2,097 bytes a round.
    EXPECT_LT(grown, 2u * 1024 * 1024) << "private memory grew by " << grown << " bytes";
}

} // namespace
