/*
 * Starts a program in its own process and hands its main thread to a DialogDriver. A zero process
 * handle marks a start that failed, and the methods test it before they use the handle. The
 * destructor first asks the windows to close and ends the process by force when that does not
 * help.
 */
#include "driven_process.h"

#include <gtest/gtest.h>

std::string ProgramInTestFolder(const char* name) {
    char folder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(sizeof folder, folder);
    return std::string(folder) + "\\" + name;
}

// Program C:\t\a.exe with arguments /x gives "C:\t\a.exe" /x; the quotes keep a path with spaces
// in one piece.
std::string CommandLine(const std::string& program, const std::string& arguments) {
    return "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
}

DrivenProcess::DrivenProcess(const std::string& program, const std::string& arguments) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = CommandLine(program, arguments);
    if (!::CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &m_process)) {
        ADD_FAILURE() << "cannot start " << program << ": error " << ::GetLastError();
        return;
    }
    // The thread belongs to another process, so the driver gets no message hook and WaitForIdle
    // relies on its WM_NULL message alone.
    m_driver = DialogDriver(m_process.dwThreadId);
}

DrivenProcess::~DrivenProcess() {
    if (!m_process.hProcess)
        return;
    if (Running()) {
        // Returns early once no visible window is left; the process then has 3 more seconds to
        // exit by itself.
        m_driver.CloseEverything(3000);
        if (!WaitForExit(3000)) {
            ::TerminateProcess(m_process.hProcess, 3);
            ::WaitForSingleObject(m_process.hProcess, 5000);
        }
    }
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

bool DrivenProcess::WaitForExit(int timeoutMs) const {
    return m_process.hProcess &&
           ::WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(timeoutMs)) ==
               WAIT_OBJECT_0;
}

DWORD DrivenProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (m_process.hProcess)
        ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}
