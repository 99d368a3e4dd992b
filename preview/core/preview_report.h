// What the preview tells of an application's dialogs: a line for each
// dialog, the code page line, the warnings, and what went wrong; the same
// lines on standard output and in the preview's window.
#pragma once

#include <cstddef>

#include "dialog_line.h"

constexpr size_t kMaxReportWarnings = 16;
constexpr size_t kWarningTextBytes = 128;

// A warning of the library, counted for each dialog that gave it.
struct ReportWarning {
    DialogKind kind;
    char text[kWarningTextBytes];
    int count;
};

struct PreviewReport {
    // Why the settings could not be read or the dialogs not shown; empty when none.
    char problem[kReportLineBytes];
    bool looked[kDialogKinds]; // the dialog was asked for
    bool opened[kDialogKinds];
    bool fits[kDialogKinds];
    char dialogs[kDialogKinds][kReportLineBytes];
    char codePage[kReportLineBytes];
    // A remark on the texts, such as characters their code page cannot hold.
    char note[kReportLineBytes];
    ReportWarning warnings[kMaxReportWarnings];
    size_t warningCount;
};

// Forgets what the last look at the dialog found, its warnings included.
void ForgetDialog(PreviewReport& report, DialogKind kind);
// Warnings beyond kMaxReportWarnings different ones are dropped.
void AddWarning(PreviewReport& report, DialogKind kind, const char* text);

// 2 when something went wrong or a dialog did not open, 1 when one does not
// fit, else 0.
int ReportExitCode(const PreviewReport& report);

// Each line in order: "error ...", the dialogs, the code page, "note ...",
// each "warning ...".
void ForEachReportLine(const PreviewReport& report, void (*take)(const char* line, void* context),
                       void* context);
