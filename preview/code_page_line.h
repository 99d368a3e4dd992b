// The code page in which the library reads a script's texts for an
// application, and the report line that says which and why.
#pragma once

#include <windows.h>

#include "core/dialog_line.h"
#include "entry_code_page.h"
#include "settings_file.h"

// What the library chooses with these settings: the panel's own code page
// when they cannot be read.
CodePageChoice EntryCodePageOf(const PreviewSettings& settings);
// The choice's code page by its number, CP_ACP as this system's.
UINT CodePageNumber(const CodePageChoice& choice);

// Why the system refuses a CodePage key's number, for the report; "" for kNone.
const char* CodePageRefusalText(CodePageRefusal refusal);

// "code page N ..." with its source and each setting that was ignored and why.
void FormatCodePageLine(const PreviewSettings& settings, char (&line)[kReportLineBytes]);
