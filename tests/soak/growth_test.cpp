// Memory over many openings of each dialog, beside as many openings in the
// same process of a bare dialog of the same template, with a dialog procedure
// that does nothing: what the bare one grows by is the system's, and the
// library's dialog may grow by no more.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app_directory.h"
#include "numeric_dialogs.h"
#include "process_resources.h"

namespace {

const int kOpenings = 2000;
// The first openings load classes, fonts and the settings that then stay.
const int kWarmUp = 50;

INT_PTR CALLBACK BareProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        ::EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

int OpenBare(int templateId) {
    return static_cast<int>(
        ::DialogBoxParamA(Tolvar().module, MAKEINTRESOURCEA(templateId), nullptr, &BareProc, 0));
}

// A bare dialog shown, then closed with Cancel.
void BareOpening(int templateId, int controlId) {
    RunWhileDriving([&] { return OpenBare(templateId); },
                    [&](DialogDriver& d) {
                        DialogDriver::Click(d.WaitForDialog(nullptr, controlId), IDCANCEL);
                    });
}

// A bare numeric dialog whose OK opens the bare message dialog over it, as the
// library's numeric dialog opens its message.
INT_PTR CALLBACK BareNumericProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        ::DialogBoxParamA(Tolvar().module, MAKEINTRESOURCEA(IDD_MESSAGE), dialog, &BareProc, 0);
        return TRUE;
    }
    return BareProc(dialog, message, wParam, lParam);
}

void BareMessageOpening() {
    RunWhileDriving(
        [] {
            return static_cast<int>(::DialogBoxParamA(Tolvar().module,
                                                      MAKEINTRESOURCEA(IDD_NUMERIC_ENTRY), nullptr,
                                                      &BareNumericProc, 0));
        },
        [](DialogDriver& d) {
            HWND numeric = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
            OkAndReadMessage(d, numeric);
            DialogDriver::Click(numeric, IDCANCEL);
        });
}

struct Growth {
    const char* name;
    int templateId;
    std::function<void()> library; // one opening through the exports
    std::function<void()> bare;
};

void PrintTo(const Growth& g, std::ostream* os) {
    *os << g.name;
}

void StringOpening() {
    RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Note", "Note?"); },
                    [](DialogDriver& d) {
                        DialogDriver::Click(d.WaitForDialog("Tolvar", IDC_STRING_ENTRY), IDCANCEL);
                    });
}

void NumericOpening(const NumericVariant& v) {
    EnterNumber(v, "Level", 0, 100, [&](DialogDriver& d) {
        DialogDriver::Click(WaitForNumericDialog(d, v), IDCANCEL);
    });
}

void MessageOpening() {
    EnterNumber(kNoKeypad, "Level", 0, 100, [](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, kNoKeypad);
        DialogDriver::SetText(dialog, kNoKeypad.entry, "1000");
        OkAndReadMessage(d, dialog);
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

struct PerOpening {
    double heap;      // bytes in use in the heaps
    double committed; // private memory committed
};

// What count openings add, divided among them.
PerOpening GrowthPerOpening(const std::function<void()>& open, int count) {
    size_t heap = HeapBytesInUse(), committed = PrivateBytes();
    for (int i = 0; i < count && !testing::Test::HasFailure(); ++i) {
        // The stand-in's log keeps its room once it is emptied: it does not count.
        TagLink::ClearCalls();
        open();
    }
    auto per = [count](size_t before, size_t after) {
        return (static_cast<double>(after) - static_cast<double>(before)) / count;
    };
    return {per(heap, HeapBytesInUse()), per(committed, PrivateBytes())};
}

class MemoryGrowth : public testing::TestWithParam<Growth> {
  protected:
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 50.0);
        TagLink::AddTag("Note", 4, 0, "shift A");
    }

    AppDirectory app;
};

TEST_P(MemoryGrowth, PerOpeningIsNoMoreThanTheBareDialogs) {
    const Growth& g = GetParam();
    GrowthPerOpening(g.bare, kWarmUp);
    GrowthPerOpening(g.library, kWarmUp);
    PerOpening bare = GrowthPerOpening(g.bare, kOpenings);
    PerOpening library = GrowthPerOpening(g.library, kOpenings);
    std::printf("%s dialog (template %d), %d openings each, growth per opening: heap bytes in "
                "use %.1f, bare dialog %.1f; private memory committed %.1f, bare dialog %.1f\n",
                g.name, g.templateId, kOpenings, library.heap, bare.heap, library.committed,
                bare.committed);
    std::fflush(stdout);
    // A margin of 8 KiB over all the openings for a cache of the system that
    // fills late; anything the library kept of each opening would pass it.
    EXPECT_LE(library.heap, bare.heap + 8192.0 / kOpenings) << g.name;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, MemoryGrowth,
    testing::Values(Growth{"string", IDD_STRING_ENTRY, StringOpening,
                           [] { BareOpening(IDD_STRING_ENTRY, IDC_STRING_ENTRY); }},
                    Growth{"numeric", IDD_NUMERIC_ENTRY, [] { NumericOpening(kNoKeypad); },
                           [] { BareOpening(IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY); }},
                    Growth{"keypad", IDD_KEYPAD_ENTRY, [] { NumericOpening(kKeypad); },
                           [] { BareOpening(IDD_KEYPAD_ENTRY, IDC_KEY_ENTRY); }},
                    Growth{"message", IDD_MESSAGE, MessageOpening, BareMessageOpening}),
    [](const testing::TestParamInfo<Growth>& info) { return std::string(info.param.name); });

} // namespace
