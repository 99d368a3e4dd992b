/*
 * Turns the arguments of /report into lines on the output and an exit code. RunReport stops with 2
 * at the first thing that keeps it from starting: refused arguments, a library that does not load,
 * or a texts file that cannot be used. Otherwise each application goes through ReportApplication,
 * which runs all dialogs once per screen, and the highest code of any block is returned.
 */
#include "report_mode.h"

#include <cstdio>
#include <iterator>

#include "application_list.h"
#include "core/texts_file.h"
#include "preview_run.h"
#include "report_output.h"
#include "texts_file_reading.h"
#include "tool/listed_applications.h"

namespace {

// Each block shows all four, closed as soon as they are measured.
const DialogKind kAllDialogs[] = {DialogKind::kString, DialogKind::kNumeric, DialogKind::kKeypad,
                                  DialogKind::kMessage};

// The untyped pointer must be the ReportOutput that ReportApplication passes along with this
// function.
void WriteReportLine(const char* line, void* output) {
    static_cast<const ReportOutput*>(output)->WriteLine(line);
}

void WriteError(const ReportOutput& output, const char* why) {
    char line[kReportLineBytes];
    std::snprintf(line, sizeof line, "error %s", why);
    output.WriteLine(line);
}

ScreenSize ThisScreen() {
    HDC screen = ::GetDC(nullptr);
    ScreenSize size{::GetDeviceCaps(screen, HORZRES), ::GetDeviceCaps(screen, VERTRES)};
    ::ReleaseDC(nullptr, screen);
    return size;
}

// The blocks of one application, one for each screen; the worst exit code.
// The texts of the engineer's file, when there is one, take the place of the
// samples.
int ReportApplication(const PreviewLibrary& library, const PreviewArguments& arguments,
                      const char* folder, const PreviewTexts* fileTexts, ReportOutput& output) {
    // Too large for the stack of every block.
    static PreviewTexts texts;
    // Used again for every block, so it must be written out before the next run.
    static PreviewReport report;
    // The samples come first and the file's texts go over them. Both steps are repeated for each
    // application, as the static texts still hold those of the one before.
    CopySampleTexts(SamplesForApplication(folder), texts);
    if (fileTexts)
        PutFileTexts(*fileTexts, texts);
    // With no screen asked for, the loop runs once with the station's own size and
    // arguments.screens is not read.
    bool thisStation = arguments.screenCount == 0;
    ScreenSize station = ThisScreen();
    int worst = 0;
    for (int i = 0; i < (thisStation ? 1 : arguments.screenCount); ++i) {
        PreviewChoice choice{folder, thisStation ? station : arguments.screens[i], &texts,
                             thisStation, arguments.dotsPerInch};
        RunPreview(library, choice, kAllDialogs, std::size(kAllDialogs), true, report);
        ForEachReportLine(report, &WriteReportLine, &output);
        // Blocks with codes 0, 2 and 1 give 2: a later, better block does not lower the result.
        int code = ReportExitCode(report);
        if (code > worst)
            worst = code;
    }
    return worst;
}

} // namespace

int RunReport(const PreviewArguments& arguments, const ArgumentRefusal& refusal) {
    ReportOutput output;
    if (refusal.why) {
        char why[kReportLineBytes];
        FormatRefusal(refusal, why, sizeof why);
        WriteError(output, why);
        WriteError(output, kPreviewUsage);
        return 2;
    }
    PreviewLibrary library;
    if (const char* why = LoadPreviewLibrary(library)) {
        WriteError(output, why);
        return 2;
    }
    // Read once, before any application, so that a faulty file is reported once and no dialog is
    // opened.
    static PreviewTexts fileTexts;
    const PreviewTexts* own = nullptr;
    if (arguments.textsFile) {
        char why[kTextsFileErrorBytes];
        if (!ReadTextsFile(arguments.textsFile, fileTexts, why)) {
            WriteError(output, why);
            return 2;
        }
        own = &fileTexts;
    }
    if (!arguments.all) {
        // Stays empty when no current application is found; the empty folder is still reported, as
        // a block with the problem that no application is named.
        char current[kAppDirectoryBytes] = "";
        if (!arguments.app)
            ReadCurrentApplication(current);
        return ReportApplication(library, arguments, arguments.app ? arguments.app : current, own,
                                 output);
    }
    int worst = 0, listed = 0;
    // Counted apart from the codes, since a worst code of 0 could mean either that all dialogs fit
    // or that nothing was listed.
    ReadListedApplications([&](const char* folder) {
        ++listed;
        int code = ReportApplication(library, arguments, folder, own, output);
        if (code > worst)
            worst = code;
        return true;
    });
    if (listed == 0) {
        char install[ini::kProfileTextBytes] = "";
        ::GetProfileStringA(ini::kInstallSection, ini::kInstallDirectoryKey, "", install,
                            sizeof install);
        char why[kReportLineBytes];
        std::snprintf(why, sizeof why,
                      "/all finds no application in APPLIST.INI of the runtime's folder: %s",
                      install[0] ? install : "(win.ini names none)");
        WriteError(output, why);
        return 2;
    }
    return worst;
}
