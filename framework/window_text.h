// The text of a window, in the code page of the program or script that
// gives and takes it.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "code_page_text.h"
#include "wide_text.h"

// The whole text of the control as it holds it; false when memory runs out.
bool ReadControlText(HWND control, CWideText& text);

// The whole text of the window, however long.
TextResult GetWindowTextIn(HWND window, UINT codePage, CString& text);
// Sets the text only when it differs, so that an unchanged control keeps its
// selection; false when memory runs out.
bool SetWindowTextIfChanged(HWND window, UINT codePage, const char* text);
