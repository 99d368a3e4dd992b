// What a process holds of the system: GDI objects by type, windows, memory.
// Under Wine the system's own counters read 0, so the GDI handle table is
// scanned: a handle whose high word is 0 matches any generation there.
#pragma once

#include <windows.h>

#include <cstddef>

int CountGdiObjects(DWORD objectType);
// Windows of the calling thread, visible or not.
int CountThreadWindows();
// Committed private memory of the process.
size_t PrivateBytes();
// Bytes of the blocks in use in every heap of the process.
size_t HeapBytesInUse();
