// The guard that lets one entry call run at a time. Hosts run cyclic scripts
// from timers, which the modal loops of our dialogs and warnings dispatch: a
// call that arrives then would open a dialog over the one the operator is
// answering, so it is refused.
//
// The guard belongs to the thread whose call runs. A thread can end inside
// its call without unwinding it (a script watchdog's TerminateThread, a
// timer's ExitThread): the next call then finds the guard's thread gone,
// clears what the ended call left behind and runs. A thread can also go on
// after leaving its call, when a handler of the host's or a longjmp unwinds
// past it: the call then clears what it leaves while it is unwound.
#pragma once

class OneEntryCall {
  public:
    OneEntryCall();
    ~OneEntryCall();
    OneEntryCall(const OneEntryCall&) = delete;
    OneEntryCall& operator=(const OneEntryCall&) = delete;

    // false for a call made while another one runs: it must do nothing.
    bool IsFirst() const { return m_first; }

  private:
    // The call's entry in the thread's chain of exception registrations,
    // through which the system tells it of an unwinding that passes it.
    struct UnwindRecord {
        UnwindRecord* next;
        void* handler;
    };

    UnwindRecord m_unwind{};
    bool m_first = false;
};
