// The whole text of a window, however long.
#pragma once

#include <windows.h>

#include "afx_string.h"

CString GetWindowTextString(HWND hwnd);
// Sets the text only when it differs, so that an unchanged control keeps its selection.
void SetWindowTextIfChanged(HWND hwnd, const char* text);
