/*
 * Runs the preview as a child process and turns what it writes into lines that tests can search.
 * RunPreviewReport puts the child's output and errors on one pipe, empties the pipe while the
 * child runs, and passes the text to ReportLines; Line and Size then search the result by how a
 * line begins. PreviewWindow instead leaves the process to its base class and only waits for the
 * window. The remaining helpers write settings and read files and window sizes in the form the
 * tests compare.
 */
#include "preview_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "preview/resource.h"

namespace {

// A report takes about a second; a preview that hangs is ended.
const DWORD kReportTimeoutMs = 60000;

} // namespace

std::string PreviewProgram() {
    return ProgramInTestFolder("TolvarPreview.exe");
}

std::string PreviewReport::Line(const std::string& start) const {
    for (const std::string& line : lines)
        if (line.compare(0, start.size(), start) == 0)
            return line;
    return "";
}

std::string PreviewReport::Size(const char* dialog) const {
    // The space keeps a name from matching a longer word. From "keypad 480x614 fits; ..." the
    // second word, "480x614", is returned; without such a line the result is "".
    std::istringstream words(Line(std::string(dialog) + " "));
    std::string kind, size;
    words >> kind >> size;
    return size;
}

PreviewReport RunPreviewReport(const std::string& arguments, const std::string& program) {
    // STILL_ACTIVE stays as the exit code when the pipe or the process cannot be made, so such a
    // report never looks like exit code 0, 1 or 2.
    PreviewReport report{STILL_ACTIVE, {}};
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        ADD_FAILURE() << "no pipe";
        return report;
    }
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION process{};
    std::string command = CommandLine(program, arguments);
    // Handles are inherited, so the child gets the pipe's write end. The copy held here is closed
    // right afterwards, whether or not the start succeeded.
    bool started = ::CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, TRUE, 0,
                                    nullptr, nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    if (!started) {
        ADD_FAILURE() << "cannot start " << program << ": error " << ::GetLastError();
        ::CloseHandle(readEnd);
        return report;
    }
    // Read while it runs and until the pipe is empty, without waiting for its
    // end: a process that the preview's start made (Wine's desktop) may hold
    // the pipe's other end for ever.
    std::string output;
    // Looks before it reads: ReadFile on an empty pipe would block for as long as another process
    // holds the write end.
    auto readWaiting = [&] {
        DWORD waiting = 0;
        char buffer[4096];
        DWORD got;
        while (::PeekNamedPipe(readEnd, nullptr, 0, nullptr, &waiting, nullptr) && waiting &&
               ::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got)
            output.append(buffer, got);
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReportTimeoutMs);
    // Emptying the pipe between the short waits keeps a long report from filling it, which would
    // block the child in its write. After a timeout the ended process also ends this loop.
    while (::WaitForSingleObject(process.hProcess, 10) == WAIT_TIMEOUT) {
        readWaiting();
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the preview did not end: " << command;
            ::TerminateProcess(process.hProcess, 99);
            ::WaitForSingleObject(process.hProcess, 5000);
        }
    }
    // Fetches what was written between the last read and the process's end.
    readWaiting();
    ::GetExitCodeProcess(process.hProcess, &report.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(readEnd);
    report.lines = ReportLines(output);
    return report;
}

HWND PreviewWindow::MainWindow() const {
    return Driver().WaitForDialog("Tolvar Preview", IDC_APP, 10000);
}

void WriteFont(const AppDirectory& app, int height, int charSet) {
    app.SetSetting("Height", std::to_string(height));
    app.SetSetting("Weight", "400");
    app.SetSetting("CharSet", std::to_string(charSet));
    app.SetSetting("FaceName", "DejaVu Sans");
}

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string SizeOf(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "(none)";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string WinIniPath() {
    char windows[MAX_PATH] = "";
    ::GetWindowsDirectoryA(windows, sizeof windows);
    return std::string(windows) + "\\win.ini";
}

std::vector<std::string> ReportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // A final line end adds no empty line: "a\r\nb\r\n" gives "a" and "b". Empty lines within the
    // text are kept.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
