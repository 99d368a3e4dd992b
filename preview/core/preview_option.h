// Options of the preview's command line: "/name" or "-name", the name in any
// letter case. Apart from the rest of the parsing, so that the console
// companion, which only needs to know whether /report is asked for, takes
// nothing else with it.
#pragma once

// name in lower case.
bool IsPreviewOption(const char* argument, const char* name);

// Whether /report is among the arguments; argv[0] is the program.
bool HasReportOption(int argc, const char* const* argv);
