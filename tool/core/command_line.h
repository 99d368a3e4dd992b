// Command lines of the programs the tool starts.
#pragma once

#include <cstddef>

// Appends a blank and text as one argument, quoted so that the C runtime's
// parsing gives it back unchanged: a backslash is doubled only where a quote
// follows it. false, with line as it was, when it does not fit in lineChars
// with the terminator.
bool AppendQuotedArgument(wchar_t* line, size_t lineChars, const wchar_t* text);
