// The system's folder picker, for an application folder that no list names.
#pragma once

#include <windows.h>

// The folder the engineer chose, starting on start (8-bit, may be empty);
// false when the engineer cancelled or the picker gave no file-system path.
bool BrowseForFolder(HWND owner, const char* start, wchar_t (&folder)[MAX_PATH]);
