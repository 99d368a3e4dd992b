/*
 * Makes one look at all the dialogs without a window and sends everything, refusals included,
 * through one ReportOutput. Wrong arguments and a library that cannot be used end the run with 2
 * before any dialog is tried; after that the report decides the exit code.
 */
#include "report_mode.h"

#include <cstdio>
#include <iterator>

#include "application_list.h"
#include "preview_run.h"
#include "report_output.h"

namespace {

const DialogKind kAllDialogs[] = {DialogKind::kString, DialogKind::kNumeric, DialogKind::kKeypad,
                                  DialogKind::kMessage};

void WriteReportLine(const char* line, void* output) {
    static_cast<const ReportOutput*>(output)->WriteLine(line);
}

void WriteError(const ReportOutput& output, const char* why, const char* argument) {
    char line[kReportLineBytes];
    // Without an argument the format has a single %s, and the surplus null after it is ignored, as
    // printf's rules allow.
    std::snprintf(line, sizeof line, argument ? "error %s: %.200s" : "error %s", why, argument);
    output.WriteLine(line);
}

ScreenSize ThisScreen() {
    HDC screen = ::GetDC(nullptr);
    ScreenSize size{::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, VERTRES)};
    ::ReleaseDC(nullptr, screen);
    return size;
}

} // namespace

int RunReport(const PreviewArguments& arguments, const ArgumentRefusal& refusal) {
    ReportOutput output;
    if (refusal.why) {
        WriteError(output, refusal.why, refusal.argument);
        WriteError(output, kPreviewUsage, nullptr);
        return 2;
    }
    PreviewLibrary library;
    if (const char* why = LoadPreviewLibrary(library)) {
        WriteError(output, why, nullptr);
        return 2;
    }
    char current[kAppDirectoryBytes] = "";
    // A folder from the arguments wins; the current application is looked up only when there is
    // none.
    if (!arguments.app)
        ReadCurrentApplication(current);
    const char* folder = arguments.app ? arguments.app : current;
    static PreviewTexts texts;
    CopySampleTexts(SamplesForApplication(folder), texts);
    // Static storage starts zeroed, so no dialog counts as looked at before RunPreview.
    static PreviewReport report;
    PreviewChoice choice{folder, arguments.screenGiven ? arguments.screen : ThisScreen(), &texts};
    RunPreview(library, choice, kAllDialogs, std::size(kAllDialogs), true, report);
    ForEachReportLine(report, &WriteReportLine, &output);
    return ReportExitCode(report);
}
