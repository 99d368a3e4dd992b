// The preview's command line: TolvarPreview.exe [/report] [/app FOLDER | /all]
// [/screen WIDTHxHEIGHT[,WIDTHxHEIGHT...]] [/dpi N] [/texts FILE], options in
// any order and letter case, "-" for "/". /texts goes with /report.
#pragma once

#include <cstddef>

#include "screen_size.h"

// More sizes than a panel family has; a longer list is refused.
constexpr int kMaxScreens = 16;
// Dots per inch of a panel, from a small HMI to a dense tablet.
constexpr int kMaxDotsPerInch = 1000;

struct PreviewArguments {
    bool report = false;
    const char* app = nullptr; // null: the one win.ini names
    bool all = false;          // every application of the runtime's list
    int screenCount = 0;       // 0: this station's screen
    ScreenSize screens[kMaxScreens]{};
    int dotsPerInch = 0;             // 0: this station's
    const char* textsFile = nullptr; // null: the sample texts
};

// Why the arguments were refused, and the value at which: argumentLength
// bytes of argument, all of it when negative. why is null when they are good.
struct ArgumentRefusal {
    const char* why;
    const char* argument;
    int argumentLength = -1;
};

// argv[0] is the program. arguments.report tells whether /report is among
// the arguments, also when they are refused.
ArgumentRefusal ParsePreviewArguments(int argc, const char* const* argv,
                                      PreviewArguments& arguments);

// "WHY: VALUE", the value cut to 200 bytes; "WHY" when there is none.
void FormatRefusal(const ArgumentRefusal& refusal, char* text, size_t size);

// The usage line that goes with a refusal.
extern const char kPreviewUsage[];
