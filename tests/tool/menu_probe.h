// Reads a window's system menu inside the process that owns it, where menus
// live under Wine: a message hook loads this DLL into that process, and the
// text comes back through shared memory.
#pragma once

#include <windows.h>

#include <string>

// The text of the item with this command in the system menu of window, or
// nothing after the timeout.
std::wstring SystemMenuItemText(HWND window, UINT command, int timeoutMs = 5000);
