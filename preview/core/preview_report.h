// What the preview tells of an application's dialogs on one screen: the
// application and the screen, a line for each dialog, the code page and the
// direction, the warnings, and what went wrong; the same lines on standard
// output and in the preview's window.
#pragma once

#include <cstddef>

#include "dialog_line.h"

constexpr size_t kMaxReportWarnings = 16;
constexpr size_t kWarningTextBytes = 128;
// CodePage, FitToScreen, RightToLeft, MirrorLayout and room for more.
constexpr size_t kMaxIgnoredKeys = 8;

// A warning of the library, counted for each dialog that gave it.
struct ReportWarning {
    DialogKind kind;
    char text[kWarningTextBytes];
    int count;
};

struct PreviewReport {
    // "application FOLDER" and "screen WIDTHxHEIGHT at N dpi": the block's header.
    char application[kReportLineBytes];
    char screen[kReportLineBytes];
    // Why the settings could not be read or the dialogs not shown; empty when none.
    char problem[kReportLineBytes];
    bool looked[kDialogKinds]; // the dialog was asked for
    bool opened[kDialogKinds];
    bool fits[kDialogKinds];
    // Every text whole, the font above the legible floor, the keys large enough.
    bool legible[kDialogKinds];
    char dialogs[kDialogKinds][kReportLineBytes];
    char codePage[kReportLineBytes];
    char direction[kReportLineBytes];
    // A remark on the texts, such as characters their code page cannot hold.
    char note[kReportLineBytes];
    // A "warning ..." line for each setting that the library ignores.
    char ignoredKeys[kMaxIgnoredKeys][kReportLineBytes];
    size_t ignoredKeyCount;
    ReportWarning warnings[kMaxReportWarnings];
    size_t warningCount;
};

// Forgets what the last look at the dialog found, its warnings included.
void ForgetDialog(PreviewReport& report, DialogKind kind);
// Empties the lines that follow the dialogs': the code page, the direction,
// the note on the texts and the warnings of the settings.
void ForgetSettingsLines(PreviewReport& report);
// Warnings beyond kMaxReportWarnings different ones are dropped.
void AddWarning(PreviewReport& report, DialogKind kind, const char* text);
// A line of ForEachIgnoredKey; beyond kMaxIgnoredKeys they are dropped.
void AddIgnoredKey(PreviewReport& report, const char* line);

// 2 when something went wrong or a dialog did not open, 1 when one does not
// fit or is not legible, else 0.
int ReportExitCode(const PreviewReport& report);

// Each line in order: the header, "error ...", the dialogs, the code page,
// the direction, "note ...", each "warning ..." of the settings, then of the
// library.
void ForEachReportLine(const PreviewReport& report, void (*take)(const char* line, void* context),
                       void* context);
