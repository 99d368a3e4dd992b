// What the report says of the optional keys of TOLVAR.INI: a warning for each
// value that the library ignores, and which way the texts read and why.
#pragma once

#include "dialog_line.h"

// The optional keys as the library reads them; "" when a key is missing.
struct OptionalKeyTexts {
    const char* codePage;
    // Why the system refuses the code page that codePage names; null when it
    // takes it or the text names none.
    const char* codePageRefusal;
    unsigned codePageUsed; // the code page the texts are read in
    const char* fitToScreen;
    const char* rightToLeft;
    const char* mirrorLayout;
    const char* fitTexts;
};

// "warning KEY "VALUE" ignored: why; what the library does instead", one
// line for each key whose value the library ignores, in the file's key order.
void ForEachIgnoredKey(const OptionalKeyTexts& keys, void (*take)(const char* line, void* context),
                       void* context);

// "direction left to right" or "direction right to left" (", mirrored" when
// the layout is), then ": " and why.
void FormatDirectionLine(const OptionalKeyTexts& keys, char (&line)[kReportLineBytes]);
