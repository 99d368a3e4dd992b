/*
 * Reads the command line in two passes: the first only looks for /report, the second takes the
 * options in order and stops at the first that is refused. A refusal carries a fixed text and the
 * argument at fault; a null text means that all were taken.
 */
#include "preview_arguments.h"

const char kPreviewUsage[] =
    "usage: TolvarPreview.exe [/report] [/app FOLDER] [/screen WIDTHxHEIGHT]";

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "/name" or "-name", the name in any letter case.
bool IsOption(const char* argument, const char* name) {
    if (*argument != '/' && *argument != '-')
        return false;
    // The name must be given in lower case. An argument that ends early differs from the name at
    // its terminator, so the loop does not run past it; "/reporter" fails at the return below,
    // with "er" left over.
    for (++argument; *name; ++argument, ++name)
        if (Lower(*argument) != *name)
            return false;
    return *argument == '\0';
}

} // namespace

ArgumentRefusal ParsePreviewArguments(int argc, const char* const* argv,
                                      PreviewArguments& arguments) {
    arguments = PreviewArguments{};
    // Known before anything is refused, so that the refusal goes where the report would.
    for (int i = 1; i < argc; ++i)
        arguments.report = arguments.report || IsOption(argv[i], "report");
    bool reportSeen = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (IsOption(argument, "report")) {
            if (reportSeen)
                return {"/report is given twice", argument};
            reportSeen = true;
        } else if (IsOption(argument, "app")) {
            if (arguments.app)
                return {"/app is given twice", argument};
            if (!hasValue || !*argv[i + 1])
                return {"/app needs a folder", argument};
            // The pointer goes into argv, which must outlive the arguments. The step of i keeps
            // the folder from being read as an option.
            arguments.app = argv[++i];
        } else if (IsOption(argument, "screen")) {
            if (arguments.screenGiven)
                return {"/screen is given twice", argument};
            // A refused size may leave a part of itself in arguments.screen, so screenGiven alone
            // tells whether the size counts.
            if (!hasValue || !ParseScreenSize(argv[i + 1], arguments.screen))
                return {"/screen needs WIDTHxHEIGHT, each from 1 to 32767 pixels", argument};
            arguments.screenGiven = true;
            ++i;
        } else {
            return {"unknown argument", argument};
        }
    }
    return {nullptr, nullptr};
}
