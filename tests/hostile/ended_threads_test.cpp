// Host threads that end inside an entry call without returning from it: a
// script watchdog's TerminateThread, a timer that calls ExitThread. The next
// call, on another thread, opens its dialog as if nothing had happened, and
// what the ended call held is released.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "../library/numeric_dialogs.h"
#include "app_directory.h"

namespace {

const DWORD kTerminated = 77;
const DWORD kExitedByTimer = 78;

// Set by the test once the dialog to leave is open; the host's timer then
// ends its thread from inside the dialog's modal loop.
std::atomic<bool> g_timerEndsThread{false};

void CALLBACK EndThreadFromTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (g_timerEndsThread)
        ::ExitThread(kExitedByTimer);
}

// One host thread that runs one entry call. However a test ends, the thread
// does not outlive it with a dialog open.
class HostThread {
  public:
    HostThread(std::function<int()> call, bool withTimer)
        : m_call(std::move(call)), m_withTimer(withTimer) {
        g_timerEndsThread = false;
        m_thread = ::CreateThread(nullptr, 0, &Run, this, 0, &m_id);
    }
    ~HostThread() {
        if (!HasEnded()) {
            DialogDriver(m_id).CloseEverything();
            if (::WaitForSingleObject(m_thread, 5000) != WAIT_OBJECT_0)
                ::TerminateThread(m_thread, kTerminated);
        }
        ::CloseHandle(m_thread);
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

  private:
    static DWORD WINAPI Run(void* self) {
        auto* host = static_cast<HostThread*>(self);
        if (host->m_withTimer)
            ::SetTimer(nullptr, 0, 20, &EndThreadFromTimer);
        host->m_result = host->m_call();
        return 0;
    }

    std::function<int()> m_call;
    bool m_withTimer;
    std::atomic<int> m_result{-100};
    HANDLE m_thread;
    DWORD m_id = 0;
};

enum class Ending { kTerminateThread, kTimerCallsExitThread };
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
            DialogDriver::Click(dialog, IDOK);
            HWND box = d.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
            EXPECT_EQ(::GetWindow(box, GW_OWNER), dialog);
            EXPECT_EQ(DialogDriver::Text(box, IDC_MESSAGE_TEXT), "Out of range");
            DialogDriver::Click(box, IDOK);
            d.WaitUntilClosed(box);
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
        HostThread host([&] { return CallEntry(c.entry); },
                        c.ending == Ending::kTimerCallsExitThread);
        DialogDriver d(host.Id());
        HWND dialog = c.entry == Entry::kString ? d.WaitForDialog("Tolvar", IDC_STRING_ENTRY)
                                                : WaitForNumericDialog(d, VariantOf(c.entry));
        if (c.messageOpen) {
            DialogDriver::SetText(dialog, VariantOf(c.entry).entry, "500");
            DialogDriver::Click(dialog, IDOK);
            d.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
        }
        if (c.ending == Ending::kTerminateThread)
            ::TerminateThread(host.Handle(), kTerminated);
        else
            g_timerEndsThread = true;
        ASSERT_TRUE(host.HasEnded(5000)) << "the host thread did not end";
        EXPECT_EQ(host.ExitCode(),
                  c.ending == Ending::kTerminateThread ? kTerminated : kExitedByTimer);
        EXPECT_EQ(TagLink::OpenHandles(), 2) << "the ended call holds its tag and session";
    }

    ExpectSoundKeypadEntry();
    // The ended call's reading, its tag and session released by the next call,
    // then that call's own.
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
    HostThread host([] { return CallEntry(Entry::kKeypad); }, false);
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
