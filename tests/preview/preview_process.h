// TolvarPreview.exe run as the engineer runs it, in a process of its own:
// its report read from its standard output, or its window driven from the
// test. Whatever a test does, the process ends, after a timeout at the latest.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app_directory.h"
#include "driven_process.h"

// The preview in the folder the tests run in: the package's Preview folder.
std::string PreviewProgram();

struct PreviewReport {
    DWORD exitCode;
    std::vector<std::string> lines;

    // The first line that begins with start; "" when there is none.
    std::string Line(const std::string& start) const;
    // "WIDTHxHEIGHT" of the dialog's line.
    std::string Size(const char* dialog) const;
};

// The lines of a report's text, without their line ends.
std::vector<std::string> ReportLines(const std::string& text);

// Runs program with the arguments (as typed after its name) to its end.
PreviewReport RunPreviewReport(const std::string& arguments,
                               const std::string& program = PreviewProgram());

// The preview with its window, driven from the test.
class PreviewWindow : public DrivenProcess {
  public:
    explicit PreviewWindow(const std::string& arguments = "",
                           const std::string& program = PreviewProgram())
        : DrivenProcess(program, arguments) {}

    // The preview's own window, once it shows.
    HWND MainWindow() const;
};

// The settings of an application whose entry font is "DejaVu Sans" stored
// with this height, of weight 400.
void WriteFont(const AppDirectory& app, int height, int charSet = 0);
// A path quoted for a command line.
std::string Quoted(const std::string& path);
// "WIDTHxHEIGHT" of a window.
std::string SizeOf(HWND window);

// The file's bytes; "(none)" when it cannot be read.
std::string FileBytes(const std::string& path);
// The host's win.ini, whose bytes the preview must leave alone.
std::string WinIniPath();
