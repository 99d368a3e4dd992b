// The preview's command line: TolvarPreview.exe [/report] [/app FOLDER]
// [/screen WIDTHxHEIGHT], options in any order and letter case, "-" for "/".
#pragma once

#include "screen_size.h"

struct PreviewArguments {
    bool report = false;
    const char* app = nullptr; // null: the one win.ini names
    bool screenGiven = false;
    ScreenSize screen{0, 0};
};

// Why the arguments were refused, and the argument at which; why is null
// when they are good.
struct ArgumentRefusal {
    const char* why;
    const char* argument;
};

// argv[0] is the program. arguments.report tells whether /report is among
// the arguments, also when they are refused.
ArgumentRefusal ParsePreviewArguments(int argc, const char* const* argv,
                                      PreviewArguments& arguments);

// The usage line that goes with a refusal.
extern const char kPreviewUsage[];
