// Entry calls that a host's timer script makes while a dialog or a warning of
// the library is open: the modal loop dispatches the timer on the same thread.
// Each such call is cancelled at once and leaves the open dialog alone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "numeric_dialogs.h"

namespace {

// What the timer's calls returned; written on the UI thread, read by the drive.
std::atomic<int> g_nestedCalls{0};
std::atomic<int> g_nestedNonZero{0};

// Every entry export in turn, the placed ones at a corner of their own.
void CALLBACK CallEveryExport(HWND, UINT, UINT_PTR, DWORD) {
    const TolvarLibrary& lib = Tolvar();
    const char* t = "nested";
    int results[] = {
        lib.NumericEntry("Level", 0, 100, t, t, t, t, t, t, t),
        lib.NumericEntryEx("Level", 0, 100, t, t, t, t, t, t, t, 5, 5),
        lib.NumericEntryNoKey("Level", 0, 100, t, t, t, t, t, t, t),
        lib.NumericEntryNoKeyEx("Level", 0, 100, t, t, t, t, t, t, t, 5, 5),
        lib.AlphaEntryNoKey("Note", t),
        lib.AlphaEntryNoKeyEx("Note", t, 5, 5),
    };
    for (int result : results)
        if (result != 0)
            ++g_nestedNonZero;
    g_nestedCalls += 6;
}

// A timer on the thread that runs the outer call, for the length of the call.
class NestedCallTimer {
  public:
    explicit NestedCallTimer(UINT periodMs) {
        g_nestedCalls = 0;
        g_nestedNonZero = 0;
        m_timer = ::SetTimer(nullptr, 0, periodMs, &CallEveryExport);
    }
    ~NestedCallTimer() { ::KillTimer(nullptr, m_timer); }
    NestedCallTimer(const NestedCallTimer&) = delete;
    NestedCallTimer& operator=(const NestedCallTimer&) = delete;

  private:
    UINT_PTR m_timer;
};

void WaitForNestedCalls(int count) {
    if (!WaitUntil([count] { return g_nestedCalls >= count; }))
        throw DriveTimeout("the timer's calls did not come");
}

class NestedCalls : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 7.0);
        TagLink::AddTag("Note", 4, 0, "old");
        app.WriteTemplateLikeFont();
    }

    AppDirectory app;
};

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

void ExpectCentred(HWND dialog) {
    RECT r;
    ::GetWindowRect(dialog, &r);
    EXPECT_EQ(r.left, (kScreenWidth - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, (kScreenHeight - (r.bottom - r.top)) / 2);
}

TEST_F(NestedCalls, AreCancelledWhileAnEntryDialogIsOpen) {
    for (const NumericVariant& v : {kNoKeypad, kKeypad}) {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 7.0);
        TagLink::AddTag("Note", 4, 0, "old");
        NestedCallTimer timer(20);
        int result = EnterNumber(v, "Level", 0, 100, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            WaitForNestedCalls(60);
            d.WaitForIdle();
            EXPECT_EQ(d.Windows().size(), 1u) << "a nested call opened a window";
            ExpectCentred(dialog);
            EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), "7");
            DialogDriver::SetText(dialog, v.entry, "42");
            DialogDriver::Click(dialog, IDOK);
        });
        EXPECT_EQ(result, 1) << v.name;
        EXPECT_EQ(g_nestedNonZero, 0) << v.name;
        EXPECT_EQ(TagLink::Real("Level"), 42.0);
        EXPECT_EQ(TagLink::Text("Note"), "old");
        // The outer call's own, and nothing of the nested ones.
        EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag GetTagType ReadTagReal WriteTagReal "
                                    "ReleaseTag CloseTagSession");
        EXPECT_EQ(TagLink::OpenHandles(), 0);
    }
}

TEST_F(NestedCalls, DuringASettingsWarningLeaveThePlacementAlone) {
    SetApplicationDirectory(nullptr);
    int warnings = 0;
    {
        NestedCallTimer timer(20);
        int result = EnterNumber(kKeypad, "Level", 0, 100, [&](DialogDriver& d) {
            // The first warning comes while the dialog's window is made.
            if (!WaitUntil([&] { return !d.Windows().empty(); }))
                throw DriveTimeout("no warning");
            WaitForNestedCalls(30);
            HWND dialog = DialogPastWarnings(d, kKeypad.entry, warnings);
            d.WaitForIdle();
            ExpectCentred(dialog);
            DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0);
    }
    SetApplicationDirectory(app.Path().c_str());
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(g_nestedNonZero, 0);
    EXPECT_EQ(TagLink::Calls(),
              "OpenTagSession FindTag GetTagType ReadTagReal ReleaseTag CloseTagSession");
}

// A cyclic script every 10 ms for ten seconds over a text entry: one dialog
// all the while, and nothing held afterwards.
TEST_F(NestedCalls, AFloodOpensNothingAndHoldsNothing) {
    DWORD handlesBefore = 0, handlesAfter = 0;
    ::GetProcessHandleCount(::GetCurrentProcess(), &handlesBefore);
    int result;
    {
        NestedCallTimer timer(10);
        result = RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Note", "Note?"); },
                                 [&](DialogDriver& d) {
                                     HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                     DWORD start = ::GetTickCount();
                                     while (::GetTickCount() - start < 10000) {
                                         ASSERT_EQ(d.Windows().size(), 1u);
                                         ::Sleep(50);
                                     }
                                     DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "kept");
                                     DialogDriver::Click(dialog, IDOK);
                                 });
    }
    ::GetProcessHandleCount(::GetCurrentProcess(), &handlesAfter);
    EXPECT_EQ(result, 1);
    EXPECT_GT(g_nestedCalls, 600);
    EXPECT_EQ(g_nestedNonZero, 0);
    EXPECT_EQ(TagLink::Text("Note"), "kept");
    EXPECT_EQ(TagLink::OpenHandles(), 0);
    // The driver's thread comes and goes; a handle per nested call would show.
    EXPECT_LE(handlesAfter, handlesBefore + 2);
}

} // namespace
