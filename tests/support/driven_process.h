// A program of ours run as the engineer runs it, in a process of its own, and
// driven from the test through the windows of its UI thread. Whatever a test
// does, the process is closed, and ended after a timeout, when the object goes.
#pragma once

#include <windows.h>

#include <string>

#include "dialog_driver.h"

// The program of this name in the folder the tests run in, the binaries' own.
std::string ProgramInTestFolder(const char* name);
// The quoted program and the arguments as typed after its name, if any.
std::string CommandLine(const std::string& program, const std::string& arguments);

class DrivenProcess {
  public:
    // arguments as typed after the program's name; none when empty.
    explicit DrivenProcess(const std::string& program, const std::string& arguments = "");
    ~DrivenProcess();
    DrivenProcess(const DrivenProcess&) = delete;
    DrivenProcess& operator=(const DrivenProcess&) = delete;

    const DialogDriver& Driver() const { return m_driver; }
    // Whether the program ended within the time.
    bool WaitForExit(int timeoutMs = 5000) const;
    bool Running() const { return !WaitForExit(0); }
    // The exit code of the program once it has ended; STILL_ACTIVE before.
    DWORD ExitCode() const;

  private:
    PROCESS_INFORMATION m_process{};
    DialogDriver m_driver{0};
};
