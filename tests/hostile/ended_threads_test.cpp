// Host threads that leave an entry call without returning from it: a script
// watchdog's TerminateThread and a timer that calls ExitThread end the
// thread, a timer that jumps out of the call with longjmp (as a handler of
// the host's unwinds past it) leaves it running. The next call, on another
// thread, opens its dialog as if nothing had happened, and what the left
// call held is released.
#include <gtest/gtest.h>

#include <atomic>
#include <csetjmp>
#include <functional>
#include <string>

#include "app_directory.h"
#include "numeric_dialogs.h"

namespace {

enum class Ending { kTerminateThread, kTimerCallsExitThread, kTimerJumpsOut };

const DWORD kTerminated = 77;
const DWORD kExitedByTimer = 78;
const int kLeftByJump = 79;

// Set by the test once the dialog to leave is open; the host's timer then
// leaves the call from inside the dialog's modal loop.
std::atomic<bool> g_timerLeaves{false};
Ending g_timerEnding = Ending::kTimerCallsExitThread;
// Where the jumping timer's thread takes up again, outside the call.
std::jmp_buf g_outsideTheCall;

void CALLBACK LeaveFromTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_timerLeaves)
        return;
    if (g_timerEnding == Ending::kTimerJumpsOut)
        std::longjmp(g_outsideTheCall, 1);
    ::ExitThread(kExitedByTimer);
}

// One host thread that runs one entry call. A thread that jumped out of its
// call waits until the test lets it end. However a test ends, the thread
// does not outlive it with a dialog open.
class HostThread {
  public:
    HostThread(std::function<int()> call, Ending ending)
        : m_call(std::move(call)), m_ending(ending),
          m_release(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        g_timerLeaves = false;
        g_timerEnding = ending;
        m_thread = ::CreateThread(nullptr, 0, &Run, this, 0, &m_id);
    }
    ~HostThread() {
        ::SetEvent(m_release);
        if (!HasEnded(1000)) {
            DialogDriver(m_id).CloseEverything();
            if (::WaitForSingleObject(m_thread, 5000) != WAIT_OBJECT_0)
                ::TerminateThread(m_thread, kTerminated);
        }
        ::CloseHandle(m_thread);
        ::CloseHandle(m_release);
    }
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_thread; }
    bool HasEnded(int timeoutMs = 0) const {
        return ::WaitForSingleObject(m_thread, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
    }
    DWORD ExitCode() const {
        DWORD code = 0;
        ::GetExitCodeThread(m_thread, &code);
        return code;
    }
    int Result() const { return m_result; }
    // Whether the call returned, or was left by a jump, within the time.
    bool WaitForResult(int timeoutMs) const {
        return WaitUntil([this] { return m_result != kNoResult; }, timeoutMs);
    }

  private:
    static constexpr int kNoResult = -100;

    static DWORD WINAPI Run(void* self) {
        auto* host = static_cast<HostThread*>(self);
        if (host->m_ending != Ending::kTerminateThread)
            ::SetTimer(nullptr, 0, 20, &LeaveFromTimer);
        if (setjmp(g_outsideTheCall) == 0) {
            host->m_result = host->m_call();
        } else {
            host->m_result = kLeftByJump;
            ::WaitForSingleObject(host->m_release, 20000);
        }
        return 0;
    }

    std::function<int()> m_call;
    Ending m_ending;
    HANDLE m_release;
    std::atomic<int> m_result{kNoResult};
    HANDLE m_thread;
    DWORD m_id = 0;
};

enum class Entry { kKeypad, kNoKeypad, kString };

struct EndedCall {
    const char* name;
    Ending ending;
    Entry entry;
    bool messageOpen; // the range message over the entry dialog when it ends
};

void PrintTo(const EndedCall& c, std::ostream* os) {
    *os << c.name;
}

const EndedCall kEndedCalls[] = {
    {"TerminatedInKeypadMessage", Ending::kTerminateThread, Entry::kKeypad, true},
    {"TerminatedInTextEntry", Ending::kTerminateThread, Entry::kString, false},
    {"TimerExitInKeypad", Ending::kTimerCallsExitThread, Entry::kKeypad, false},
    {"TimerExitInNumericMessage", Ending::kTimerCallsExitThread, Entry::kNoKeypad, true},
    {"JumpOutOfKeypadMessage", Ending::kTimerJumpsOut, Entry::kKeypad, true},
    {"JumpOutOfTextEntry", Ending::kTimerJumpsOut, Entry::kString, false},
};

int CallEntry(Entry entry) {
    const TolvarLibrary& lib = Tolvar();
    const char* t = "ended";
    switch (entry) {
    case Entry::kKeypad:
        return lib.NumericEntry("Level", 0, 100, t, t, t, t, t, "Out of range", t);
    case Entry::kNoKeypad:
        return lib.NumericEntryNoKey("Level", 0, 100, t, t, t, t, t, "Out of range", t);
    case Entry::kString:
        return lib.AlphaEntryNoKey("Note", t);
    }
    return -100;
}

const NumericVariant& VariantOf(Entry entry) {
    return entry == Entry::kKeypad ? kKeypad : kNoKeypad;
}

class EndedThreads : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 7.0);
        TagLink::AddTag("Note", 4, 0, "old");
        app.WriteTemplateLikeFont();
    }

    // A keypad entry on this thread with its range message: each dialog has
    // the owner of a call that nothing went before.
    static void ExpectSoundKeypadEntry() {
        int result = EnterNumber(kKeypad, "Level", 0, 100, [](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, kKeypad);
            EXPECT_EQ(::GetWindow(dialog, GW_OWNER), nullptr);
            DialogDriver::SetText(dialog, kKeypad.entry, "500");
            OkAndLookAtMessage(d, dialog, [&](HWND box) {
                EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
                EXPECT_EQ(DialogDriver::Text(box, IDC_MESSAGE_TEXT), "Out of range");
            });
            d.WaitForIdle();
            EXPECT_EQ(d.Windows().size(), 1u);
            DialogDriver::SetText(dialog, kKeypad.entry, "42");
            DialogDriver::Click(dialog, IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Real("Level"), 42.0);
    }

    AppDirectory app;
};

class EndedThreadCalls : public EndedThreads, public testing::WithParamInterface<EndedCall> {};

TEST_P(EndedThreadCalls, LeaveTheNextCallSound) {
    const EndedCall& c = GetParam();
    {
        HostThread host([&] { return CallEntry(c.entry); }, c.ending);
        DialogDriver d(host.Id());
        HWND dialog = c.entry == Entry::kString ? d.WaitForDialog("Tolvar", IDC_STRING_ENTRY)
                                                : WaitForNumericDialog(d, VariantOf(c.entry));
        if (c.messageOpen) {
            DialogDriver::SetText(dialog, VariantOf(c.entry).entry, "500");
            DialogDriver::Click(dialog, IDOK);
            d.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
        }
        // Ended while it waits for the operator, as a watchdog finds it: a
        // thread ended in the middle of a paint can leave the system's own
        // locks held, which no library can mend.
        d.WaitForIdle();
        if (c.ending == Ending::kTerminateThread)
            ::TerminateThread(host.Handle(), kTerminated);
        else
            g_timerLeaves = true;
        if (c.ending == Ending::kTimerJumpsOut) {
            // The thread goes on, and the call left nothing open behind it.
            ASSERT_TRUE(host.WaitForResult(5000)) << "the timer did not jump";
            EXPECT_EQ(host.Result(), kLeftByJump);
            EXPECT_FALSE(host.HasEnded());
            EXPECT_TRUE(d.Windows().empty()) << "the left call's dialogs are still open";
            EXPECT_EQ(TagLink::OpenHandles(), 0);
        } else {
            ASSERT_TRUE(host.HasEnded(5000)) << "the host thread did not end";
            EXPECT_EQ(host.ExitCode(),
                      c.ending == Ending::kTerminateThread ? kTerminated : kExitedByTimer);
            EXPECT_EQ(TagLink::OpenHandles(), 2) << "the ended call holds its tag and session";
        }
        // The next call, while a jumped thread still runs.
        ExpectSoundKeypadEntry();
    }

    // The left call's reading, its tag and session released, then the next
    // call's own.
    const std::string ended = c.entry == Entry::kString
                                  ? "OpenTagSession FindTag GetTagType ReadTagString "
                                  : "OpenTagSession FindTag GetTagType ReadTagReal ";
    EXPECT_EQ(TagLink::Calls(), ended + "ReleaseTag CloseTagSession "
                                        "OpenTagSession FindTag GetTagType ReadTagReal "
                                        "WriteTagReal ReleaseTag CloseTagSession");
    EXPECT_EQ(TagLink::OpenHandles(), 0);
    // And the call after it, on this thread as well.
    ExpectSoundKeypadEntry();
}

INSTANTIATE_TEST_SUITE_P(Endings, EndedThreadCalls, testing::ValuesIn(kEndedCalls),
                         [](const testing::TestParamInfo<EndedCall>& info) {
                             return std::string(info.param.name);
                         });

// A host thread that runs is no ended one: another thread's call is still
// refused while its dialog is open, and works once it has returned.
TEST_F(EndedThreads, AnotherThreadIsRefusedWhileACallRuns) {
    HostThread host([] { return CallEntry(Entry::kKeypad); }, Ending::kTerminateThread);
    DialogDriver d(host.Id());
    HWND dialog = WaitForNumericDialog(d, kKeypad);
    EXPECT_EQ(Tolvar().AlphaEntryNoKey("Note", "refused"), 0);
    EXPECT_EQ(Tolvar().NumericEntryNoKey("Level", 0, 100, "", "", "", "", "", "", ""), 0);
    EXPECT_EQ(DialogDriver(::GetCurrentThreadId()).Windows().size(), 0u);
    d.WaitForIdle();
    EXPECT_EQ(d.Windows().size(), 1u);
    DialogDriver::SetText(dialog, kKeypad.entry, "9");
    DialogDriver::Click(dialog, IDOK);
    ASSERT_TRUE(host.HasEnded(5000));
    EXPECT_EQ(host.Result(), 1);
    EXPECT_EQ(TagLink::Real("Level"), 9.0);
    EXPECT_EQ(TagLink::Text("Note"), "old");
    ExpectSoundKeypadEntry();
}

} // namespace
