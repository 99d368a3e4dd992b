// The preview's report typed in cmd as "TolvarPreview /report ...": the
// program that cmd starts for the bare name is a console one, which keeps
// the prompt waiting, and the report goes where the console's output goes,
// with its exit code in ERRORLEVEL, or piped into another program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app_directory.h"
#include "pe_image.h"
#include "preview_process.h"

namespace {

// Commands and their output run in cmd take seconds; one that hangs is ended.
const DWORD kCmdTimeoutMs = 60000;

std::string Folder(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

// What cmd starts for a bare name in the folder: the first file of that name
// with an extension of PATHEXT, in its order.
std::string ProgramForBareName(const std::string& folder, const std::string& name) {
    char extensions[512] = "";
    if (!::GetEnvironmentVariableA("PATHEXT", extensions, sizeof extensions))
        std::snprintf(extensions, sizeof extensions, ".COM;.EXE;.BAT;.CMD");
    std::istringstream list(extensions);
    std::string extension;
    while (std::getline(list, extension, ';')) {
        std::string path = folder + "\\" + name + extension;
        if (::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return path;
    }
    return "";
}

// A batch file in a folder of its own, run by cmd in the Preview folder, and
// the files it writes there.
class Batch {
  public:
    explicit Batch(const std::string& lines) : m_folder(NewTempFolder("tolvar-console-")) {
        std::ofstream batch(m_folder + "\\run.bat", std::ios::binary);
        batch << "@echo off\r\ncd /d \"" << Folder(PreviewProgram()) << "\"\r\n" << lines;
    }
    ~Batch() {
        for (const char* file : {"run.bat", "out.txt", "code.txt"})
            ::DeleteFileA((m_folder + "\\" + file).c_str());
        ::RemoveDirectoryA(m_folder.c_str());
    }
    std::string File(const char* name) const { return m_folder + "\\" + name; }

    // Runs it to its end; false when it did not end in time.
    bool Run() const {
        char system[MAX_PATH] = "";
        ::GetSystemDirectoryA(system, sizeof system);
        std::string cmd = std::string(system) + "\\cmd.exe";
        std::string command = "cmd.exe /c \"" + m_folder + "\\run.bat\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!::CreateProcessA(cmd.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process)) {
            ADD_FAILURE() << "cannot start cmd: error " << ::GetLastError();
            return false;
        }
        bool ended = ::WaitForSingleObject(process.hProcess, kCmdTimeoutMs) == WAIT_OBJECT_0;
        if (!ended) {
            ::TerminateProcess(process.hProcess, 99);
            ::WaitForSingleObject(process.hProcess, 5000);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return ended;
    }

  private:
    std::string m_folder;
};

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

TEST(Console, StartsAConsoleProgramForTheBareName) {
    std::string program = ProgramForBareName(Folder(PreviewProgram()), "TolvarPreview");
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(PeSubsystem(program), IMAGE_SUBSYSTEM_WINDOWS_CUI) << program;
}

struct ConsoleCase {
    const char* name;
    const char* arguments; // after "TolvarPreview /report"; %s: the application's folder
    const char* pipe;      // what the report is piped into, if anything
    const char* code;
    std::vector<const char*> starts; // how lines of the output begin, in order
};

class ConsoleReport : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleReport, GoesIntoTheRedirectedFileWithItsExitCode) {
    AppDirectory app;
    app.SetSetting("Height", "-16");
    app.SetSetting("Weight", "400");
    app.SetSetting("FaceName", "DejaVu Sans");
    char arguments[1024];
    std::snprintf(arguments, sizeof arguments, GetParam().arguments, app.Path().c_str());
    Batch batch(std::string("TolvarPreview /report ") + arguments + GetParam().pipe +
                " > \"%~dp0out.txt\"\r\n" + "echo %ERRORLEVEL% > \"%~dp0code.txt\"\r\n");
    ASSERT_TRUE(batch.Run()) << "cmd did not end";
    EXPECT_EQ(Trimmed(FileBytes(batch.File("code.txt"))), GetParam().code);
    std::vector<std::string> lines = ReportLines(FileBytes(batch.File("out.txt")));
    std::vector<std::string> seen;
    for (const char* start : GetParam().starts)
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) {
                seen.push_back(start);
                break;
            }
    EXPECT_EQ(seen, std::vector<std::string>(GetParam().starts.begin(), GetParam().starts.end()))
        << testing::PrintToString(lines);
    if (*GetParam().pipe) {
        EXPECT_EQ(lines.size(), GetParam().starts.size()) << testing::PrintToString(lines);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ConsoleReport,
    testing::Values(
        ConsoleCase{"DoesNotFit",
                    "/app \"%s\" /screen 800x600",
                    "",
                    "1",
                    {"application ", "screen 800x600 at 96 dpi", "keypad ", "code page "}},
        ConsoleCase{"Fits",
                    "/app \"%s\" /screen 1920x1080",
                    "",
                    "0",
                    {"application ", "screen 1920x1080 at 96 dpi", "string ", "message "}},
        ConsoleCase{"Refused",
                    "/app \"%s\" /dpi abc",
                    "",
                    "2",
                    {"error /dpi needs dots per inch from 1 to 1000: abc", "error usage: "}},
        // The exit code is then the filter's: it found the line.
        ConsoleCase{
            "Piped", "/app \"%s\" /screen 800x600", " | find \"keypad \"", "0", {"keypad "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Console, WithoutTheWindowProgramBesideItNamesTheMissingProgram) {
    std::string folder = NewTempFolder("tolvar-console-alone-");
    std::string companion = folder + "\\TolvarPreview.com";
    ASSERT_TRUE(::CopyFileA("TolvarPreview.com", companion.c_str(), FALSE));
    PreviewReport report = RunPreviewReport("/report", companion);
    ::DeleteFileA(companion.c_str());
    ::RemoveDirectoryA(folder.c_str());
    EXPECT_EQ(report.exitCode, 2u);
    EXPECT_EQ(report.lines, std::vector<std::string>{"error cannot start " + folder +
                                                     "\\TolvarPreview.exe (error 2)"});
}

} // namespace
