// Standard output of a program that has no console of its own: the handle it
// inherited (a pipe or a file), else the console of the program that started it.
#pragma once

#include <windows.h>

class ReportOutput {
  public:
    ReportOutput();
    ~ReportOutput();
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // The line in the system's code page; CR LF follows it.
    void WriteLine(const char* line) const;

  private:
    HANDLE m_output = nullptr;
    bool m_console = false;
    bool m_ownsHandle = false;
};
