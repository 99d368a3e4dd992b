// TolvarPreview.exe: the operator's dialogs of a panel application, shown
// by the real Tolvar.dll with the application's own TOLVAR.INI on the panel's
// screen size, and measured. With /report it writes what it measured to
// standard output and opens no window of its own.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "core/preview_arguments.h"
#include "preview_dlg.h"
#include "preview_library.h"
#include "report_mode.h"

namespace {

int Refuse(const char* why) {
    ::MessageBoxA(nullptr, why, "Tolvar Preview", MB_OK | MB_ICONEXCLAMATION);
    return 2;
}

int RunWindow(const PreviewArguments& arguments, const ArgumentRefusal& refusal) {
    if (refusal.why) {
        char why[512], text[768];
        FormatRefusal(refusal, why, sizeof why);
        std::snprintf(text, sizeof text, "%s\n\n%s", why, kPreviewUsage);
        return Refuse(text);
    }
    PreviewLibrary library;
    if (const char* why = LoadPreviewLibrary(library))
        return Refuse(why);
    CPreviewDlg dialog(library, arguments);
    return dialog.DoModal() == -1 ? Refuse("The preview's window cannot be opened.") : 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    PreviewArguments arguments;
    ArgumentRefusal refusal = ParsePreviewArguments(__argc, __argv, arguments);
    return arguments.report ? RunReport(arguments, refusal) : RunWindow(arguments, refusal);
}
