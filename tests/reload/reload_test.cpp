// A host that loads and frees the library again and again, as a runtime does
// each time it reloads a project. Each load brings TAGLINK.dll along; after a
// thousand loads and frees the process holds what it held before.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "process_resources.h"
#include "tolvar.h"

namespace {

// The thread-local slot that the process gets next: it moves up when a load
// takes a slot that its free does not give back.
DWORD NextThreadLocalSlot() {
    DWORD slot = ::TlsAlloc();
    ::TlsFree(slot);
    return slot;
}

DWORD HandleCount() {
    DWORD count = 0;
    EXPECT_TRUE(::GetProcessHandleCount(::GetCurrentProcess(), &count));
    return count;
}

// One load with a call that goes through the tag store (an unknown tag: no
// dialog), then the free, which takes the stand-in with it.
void LoadCallAndFree() {
    HMODULE library = ::LoadLibraryA("Tolvar.dll");
    ASSERT_NE(library, nullptr) << "error " << ::GetLastError();
    EXPECT_NE(::GetModuleHandleA("TAGLINK.dll"), nullptr);
    EXPECT_EQ(TolvarExportsOf(library).AlphaEntryNoKey("NoSuchTag", "Prompt"), -3);
    ::FreeLibrary(library);
    EXPECT_EQ(::GetModuleHandleA("TAGLINK.dll"), nullptr);
}

TEST(Reload, AThousandLoadsLeaveNoThreadLocalSlotHandleOrMemoryBehind) {
    LoadCallAndFree(); // the system's own first-use state
    DWORD slot = NextThreadLocalSlot(), handles = HandleCount();
    size_t memory = PrivateBytes();

    for (int i = 0; i < 1000 && !HasFailure(); ++i)
        LoadCallAndFree();

    EXPECT_EQ(NextThreadLocalSlot(), slot);
    EXPECT_EQ(HandleCount(), handles);
    size_t grown = PrivateBytes() > memory ? PrivateBytes() - memory : 0;
    std::printf("private bytes before %zu, after %zu\n", memory, PrivateBytes());
    EXPECT_LT(grown, 256u * 1024) << "private memory grew by " << grown << " bytes";
}

} // namespace
