/*
 * Turns the argument vector into a PreviewArguments, or into a refusal that says why and at which
 * value. One pass takes the options in turn, stops at the first bad one and steps over the element
 * that holds an option's value; the rules on /all and on a list of screens wait until the pass is
 * over. Strings are not copied: the folder, the texts file and a refused value point into argv,
 * which must outlive both results. FormatRefusal then makes the line to show.
 */
#include "preview_arguments.h"

#include <cstdio>
#include <cstring>

#include "preview_option.h"

const char kPreviewUsage[] = "usage: TolvarPreview.exe [/report] [/app FOLDER | /all] "
                             "[/screen WIDTHxHEIGHT[,WIDTHxHEIGHT...]] [/dpi N] [/texts FILE]";

namespace {

const char kScreenNeeds[] = "/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels";

bool SameSize(ScreenSize a, ScreenSize b) {
    return a.width == b.width && a.height == b.height;
}

// The comma-separated sizes of list; each entry is checked on its own, so
// that a refusal names the entry.
ArgumentRefusal ParseScreenList(const char* list, PreviewArguments& arguments) {
    for (const char* entry = list;;) {
        const char* comma = std::strchr(entry, ',');
        size_t length = comma ? static_cast<size_t>(comma - entry) : std::strlen(entry);
        char text[32];
        ScreenSize size{0, 0};
        // Also catches an empty list and a comma at either end, so an accepted list holds at least
        // one size.
        if (length == 0)
            return {"/screen has an empty entry", list};
        ArgumentRefusal bad{kScreenNeeds, entry, static_cast<int>(length)};
        // The copy needs room for its NUL, so 31 bytes is the longest entry that is tried.
        if (length >= sizeof text)
            return bad;
        std::memcpy(text, entry, length);
        text[length] = '\0';
        if (!ParseScreenSize(text, size))
            return bad;
        // Compares the numbers, not the spelling: 0800X600 after 800x600 is refused as the same
        // size.
        for (int i = 0; i < arguments.screenCount; ++i)
            if (SameSize(arguments.screens[i], size))
                return {"/screen names a size twice", entry, static_cast<int>(length)};
        if (arguments.screenCount == kMaxScreens)
            return {"/screen names more than 16 sizes", list};
        arguments.screens[arguments.screenCount++] = size;
        if (!comma)
            return {nullptr, nullptr};
        entry = comma + 1;
    }
}

// Decimal digits only, from 1 to kMaxDotsPerInch.
bool ParseDotsPerInch(const char* text, int& dotsPerInch) {
    int value = 0;
    const char* start = text;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Tested after each digit, so value is at most 1000 before the next multiplication and a
        // long run of digits cannot overflow.
        if (value > kMaxDotsPerInch)
            return false;
    }
    if (text == start || *text || value < 1)
        return false;
    dotsPerInch = value;
    return true;
}

} // namespace

ArgumentRefusal ParsePreviewArguments(int argc, const char* const* argv,
                                      PreviewArguments& arguments) {
    arguments = PreviewArguments{};
    // Known before anything is refused, so that the refusal goes where the report would.
    arguments.report = HasReportOption(argc, argv);
    // arguments.report is already true from the scan above, so a second /report needs a flag of
    // its own.
    bool reportSeen = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (IsPreviewOption(argument, "report")) {
            if (reportSeen)
                return {"/report is given twice", argument};
            reportSeen = true;
        } else if (IsPreviewOption(argument, "app")) {
            if (arguments.app)
                return {"/app is given twice", argument};
            if (!hasValue || !*argv[i + 1])
                return {"/app needs a folder", argument};
            arguments.app = argv[++i];
        } else if (IsPreviewOption(argument, "all")) {
            if (arguments.all)
                return {"/all is given twice", argument};
            arguments.all = true;
        } else if (IsPreviewOption(argument, "screen")) {
            // The count doubles as the mark that /screen was seen, since an accepted list never
            // leaves it at 0.
            if (arguments.screenCount)
                return {"/screen is given twice", argument};
            if (!hasValue)
                return {kScreenNeeds, argument};
            ArgumentRefusal refusal = ParseScreenList(argv[++i], arguments);
            if (refusal.why)
                return refusal;
        } else if (IsPreviewOption(argument, "dpi")) {
            // 0 can only mean that /dpi was not seen, because ParseDotsPerInch refuses 0.
            if (arguments.dotsPerInch)
                return {"/dpi is given twice", argument};
            if (!hasValue)
                return {"/dpi needs dots per inch from 1 to 1000", argument};
            if (!ParseDotsPerInch(argv[i + 1], arguments.dotsPerInch))
                return {"/dpi needs dots per inch from 1 to 1000", argv[i + 1]};
            ++i;
        } else if (IsPreviewOption(argument, "texts")) {
            if (arguments.textsFile)
                return {"/texts is given twice", argument};
            if (!hasValue || !*argv[i + 1])
                return {"/texts needs a file", argument};
            // Works in either order of the two options, because report was settled before the
            // loop.
            if (!arguments.report)
                return {"/texts goes with /report", argument};
            arguments.textsFile = argv[++i];
        } else {
            return {"unknown argument", argument};
        }
    }
    // Checked after the loop, when it no longer matters which option came first; the literal
    // stands in for the argument.
    if (arguments.all && arguments.app)
        return {"/all and /app exclude each other", "/all"};
    if (!arguments.report && arguments.all)
        return {"/all needs /report", "/all"};
    if (!arguments.report && arguments.screenCount > 1)
        return {"a list of screens needs /report", "/screen"};
    return {nullptr, nullptr};
}

void FormatRefusal(const ArgumentRefusal& refusal, char* text, size_t size) {
    if (!refusal.argument) {
        std::snprintf(text, size, "%s", refusal.why);
        return;
    }
    int length = refusal.argumentLength < 0 ? static_cast<int>(std::strlen(refusal.argument))
                                            : refusal.argumentLength;
    // The precision stops the read inside a list: for "800x600,0x5,640x480" the refusal points at
    // "0x5" with length 3, and only those bytes are printed.
    std::snprintf(text, size, "%s: %.*s", refusal.why, length > 200 ? 200 : length,
                  refusal.argument);
}
