/*
 * Measures what the process holds by walking handles, windows, memory regions and heap blocks one
 * by one; the functions share no state, and each call scans afresh.
 */
#include "process_resources.h"

int CountGdiObjects(DWORD objectType) {
    int count = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index)) == objectType)
            ++count;
    return count;
}

namespace {
BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}
} // namespace

int CountThreadWindows() {
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

size_t PrivateBytes() {
    // Walk the address space: Wine leaves the process memory counters at 0.
    size_t committed = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; ::VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            committed += region.RegionSize;
        // In a 32-bit process the end of the last region can wrap: 0xFFFF0000 + 0x10000 gives 0,
        // and the walk would start over.
        if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at)
            break;
    }
    return committed;
}

size_t HeapBytesInUse() {
    HANDLE heaps[64];
    DWORD count = ::GetProcessHeaps(64, heaps);
    size_t inUse = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        // Locked so that no other thread changes the heap during the walk.
        if (!::HeapLock(heaps[i]))
            continue;
        // Must be zeroed: a null lpData makes HeapWalk start at the first block.
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                inUse += entry.cbData;
        ::HeapUnlock(heaps[i]);
    }
    return inUse;
}
