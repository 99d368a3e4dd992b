#include "one_entry_call.h"

#include <windows.h>

#include "dialog.h"
#include "entry_tag.h"
#include "module_state.h"

namespace {

// The id of the thread whose entry call runs; 0 when none runs.
LONG g_callThread = 0;
// A handle of that thread, opened by the call itself: while it is open the
// system gives the thread's id to no other thread, so the id in g_callThread
// names that thread and no later one. Null until the call has opened it.
HANDLE g_callThreadHandle = nullptr;

// Whether the thread of this id has ended. A thread that cannot be looked at
// for another reason counts as running: its call is then refused, never
// taken over.
bool HasEnded(DWORD threadId) {
    HANDLE thread = ::OpenThread(SYNCHRONIZE, FALSE, threadId);
    if (!thread)
        return ::GetLastError() == ERROR_INVALID_PARAMETER; // no thread of that id
    bool ended = ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    ::CloseHandle(thread);
    return ended;
}

// What a call that did not return left: its thread handle, its tag and
// session, and the framework's records of its dialogs and of its module
// state, which point into its stack.
void ClearLeftCall() {
    if (g_callThreadHandle)
        ::CloseHandle(g_callThreadHandle);
    g_callThreadHandle = nullptr;
    ReleaseAbandonedTag();
    CDialog::ForgetModalRuns();
    AfxForgetModuleStateSwitches();
}

// The system calls it for every exception that passes the running call, and
// once more when an unwinding drops the call's frames. The thread goes on
// then: the windows of the call's dialogs, whose objects go with those
// frames, go first, and the guard is free again.
EXCEPTION_DISPOSITION __cdecl OnExceptionPastCall(EXCEPTION_RECORD* record, void*, CONTEXT*,
                                                  void*) {
    if (record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) {
        CDialog::DestroyThreadDialogs();
        ClearLeftCall();
        ::InterlockedExchange(&g_callThread, 0);
    }
    return ExceptionContinueSearch;
}

NT_TIB* ThreadInformation() {
    return reinterpret_cast<NT_TIB*>(::NtCurrentTeb());
}

} // namespace

OneEntryCall::OneEntryCall() {
    const LONG self = static_cast<LONG>(::GetCurrentThreadId());
    LONG holder = ::InterlockedCompareExchange(&g_callThread, self, 0);
    if (holder != 0) {
        // A nested call on the holder's thread, or a call of another thread
        // while the holder's runs.
        if (holder == self || !HasEnded(static_cast<DWORD>(holder)))
            return;
        // Of two calls that find the same thread gone, one takes its place.
        if (::InterlockedCompareExchange(&g_callThread, self, holder) != holder)
            return;
        ClearLeftCall();
    }
    m_first = true;
    HANDLE process = ::GetCurrentProcess();
    HANDLE thread = nullptr;
    if (::DuplicateHandle(process, ::GetCurrentThread(), process, &thread, SYNCHRONIZE, FALSE, 0))
        g_callThreadHandle = thread;
    NT_TIB* tib = ThreadInformation();
    m_unwind = {reinterpret_cast<UnwindRecord*>(tib->ExceptionList),
                reinterpret_cast<void*>(&OnExceptionPastCall)};
    tib->ExceptionList = reinterpret_cast<EXCEPTION_REGISTRATION_RECORD*>(&m_unwind);
}

OneEntryCall::~OneEntryCall() {
    if (!m_first)
        return;
    ThreadInformation()->ExceptionList =
        reinterpret_cast<EXCEPTION_REGISTRATION_RECORD*>(m_unwind.next);
    HANDLE thread = g_callThreadHandle;
    g_callThreadHandle = nullptr;
    ::InterlockedExchange(&g_callThread, 0);
    if (thread)
        ::CloseHandle(thread);
}
