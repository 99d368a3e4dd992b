/*
 * Matches by folding the argument alone, so "-Report" equals "report"; the final NUL test turns
 * away longer words such as "/reports".
 */
#include "preview_option.h"

#include "ascii_case.h"

bool IsPreviewOption(const char* argument, const char* name) {
    if (*argument != '/' && *argument != '-')
        return false;
    for (++argument; *name; ++argument, ++name)
        if (AsciiLower(*argument) != *name)
            return false;
    return *argument == '\0';
}

bool HasReportOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (IsPreviewOption(argv[i], "report"))
            return true;
    return false;
}
