// The message dialog that shows a script's error text in the entry font.
#pragma once

#include "afx_string.h"
#include "edit.h"

// Shows message modally, then selects the first entryText.GetLength()
// characters of entryField and scrolls the caret into view.
void ShowEntryMessage(const char* message, CEdit& entryField, const CString& entryText);
