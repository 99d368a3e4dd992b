// The panel runtime's applications, as Varnel lists them.
#pragma once

#include <windows.h>

#include "settings_format.h"

// Bytes in which the library and Varnel read win.ini's ApplicationDirectory.
constexpr size_t kAppDirectoryBytes = ini::kProfileTextBytes;

// win.ini's [Orvane] ApplicationDirectory; empty when there is none.
void ReadCurrentApplication(char (&directory)[kAppDirectoryBytes]);

// Fills the combo box with the applications of APPLIST.INI in the runtime's
// installation folder and selects the first entry that begins with
// preselect, adding it when none does; preselect null: the current application.
void FillApplicationList(HWND combo, const char* preselect);
