/*
 * Gathers what was found about each dialog into fixed arrays, then reads them back as an exit code
 * or as lines of text. The flags and dialog lines are indexed by DialogKind, while the warnings
 * share one list in which each entry carries its kind. ForgetDialog clears one kind before it is
 * looked at again, so old findings do not mix with new ones.
 */
#include "preview_report.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

void ForgetDialog(PreviewReport& report, DialogKind kind) {
    int at = static_cast<int>(kind);
    report.looked[at] = report.opened[at] = report.fits[at] = report.legible[at] = false;
    report.dialogs[at][0] = '\0';
    size_t kept = 0;
    // Closes the gaps in place and keeps the order; kept never passes i, so no entry is
    // overwritten before it is read.
    for (size_t i = 0; i < report.warningCount; ++i)
        if (report.warnings[i].kind != kind)
            report.warnings[kept++] = report.warnings[i];
    report.warningCount = kept;
}

void AddWarning(PreviewReport& report, DialogKind kind, const char* text) {
    for (size_t i = 0; i < report.warningCount; ++i) {
        ReportWarning& warning = report.warnings[i];
        // Stored texts are cut to 127 bytes, so only that many are compared; otherwise a longer
        // warning would never match its own entry.
        if (warning.kind == kind && std::strncmp(warning.text, text, kWarningTextBytes - 1) == 0) {
            ++warning.count;
            return;
        }
    }
    // Comes after the search, so a full list still counts repeats of the warnings it holds.
    if (report.warningCount == kMaxReportWarnings)
        return;
    ReportWarning& warning = report.warnings[report.warningCount++];
    warning.kind = kind;
    std::snprintf(warning.text, sizeof warning.text, "%s", text);
    warning.count = 1;
}

void ForgetSettingsLines(PreviewReport& report) {
    report.codePage[0] = report.direction[0] = report.note[0] = '\0';
    report.ignoredKeyCount = 0;
}

void AddIgnoredKey(PreviewReport& report, const char* line) {
    if (report.ignoredKeyCount == kMaxIgnoredKeys)
        return;
    std::snprintf(report.ignoredKeys[report.ignoredKeyCount++], kReportLineBytes, "%s", line);
}

int ReportExitCode(const PreviewReport& report) {
    if (report.problem[0])
        return 2;
    bool allFit = true;
    for (int at = 0; at < kDialogKinds; ++at) {
        if (report.looked[at] && !report.opened[at])
            return 2;
        // Does not return yet: a later dialog that did not open must still turn the result into 2.
        if (report.looked[at] && (!report.fits[at] || !report.legible[at]))
            allFit = false;
    }
    return allFit ? 0 : 1;
}

void ForEachReportLine(const PreviewReport& report, void (*take)(const char* line, void* context),
                       void* context) {
    // One buffer serves the error, note and warning lines, so take must copy a line that it wants
    // to keep.
    char line[kReportLineBytes + 16];
    for (const char* header : {report.application, report.screen})
        if (header[0])
            take(header, context);
    if (report.problem[0]) {
        std::snprintf(line, sizeof line, "error %s", report.problem);
        take(line, context);
    }
    for (const char* dialog : report.dialogs)
        if (dialog[0])
            take(dialog, context);
    if (report.codePage[0])
        take(report.codePage, context);
    if (report.direction[0])
        take(report.direction, context);
    if (report.note[0]) {
        std::snprintf(line, sizeof line, "note %s", report.note);
        take(line, context);
    }
    // These lines carry their "warning" prefix already and pass through unchanged.
    for (size_t i = 0; i < report.ignoredKeyCount; ++i)
        take(report.ignoredKeys[i], context);
    for (size_t i = 0; i < report.warningCount; ++i) {
        const ReportWarning& warning = report.warnings[i];
        if (warning.count == 1)
            std::snprintf(line, sizeof line, "warning %s: %s", DialogKindName(warning.kind),
                          warning.text);
        else
            std::snprintf(line, sizeof line, "warning %s: %s (%d times)",
                          DialogKindName(warning.kind), warning.text, warning.count);
        take(line, context);
    }
}
