/*
 * Chooses the output once, in the constructor, and then writes lines as bytes to a pipe or file
 * and as UTF-16 to a console. Without a usable output m_output is null and WriteLine does nothing,
 * so callers need not check.
 */
#include "report_output.h"

#include <cstring>

#include "code_page_text.h"

namespace {

// GetConsoleMode succeeds on console handles alone, which tells them from pipes and files.
bool IsConsole(HANDLE handle) {
    DWORD mode;
    return ::GetConsoleMode(handle, &mode) != 0;
}

} // namespace

ReportOutput::ReportOutput() {
    HANDLE inherited = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (inherited && inherited != INVALID_HANDLE_VALUE &&
        ::GetFileType(inherited) != FILE_TYPE_UNKNOWN) {
        m_output = inherited;
    } else if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Started from a console without redirection: write into that one.
        m_output = ::CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
        // The destructor closes just a handle opened here; an inherited one is left open.
        m_ownsHandle = m_output != INVALID_HANDLE_VALUE;
        // CreateFileA reports failure as INVALID_HANDLE_VALUE; as null it is covered by
        // WriteLine's one test.
        if (!m_ownsHandle)
            m_output = nullptr;
    }
    m_console = m_output && IsConsole(m_output);
}

ReportOutput::~ReportOutput() {
    if (m_ownsHandle)
        ::CloseHandle(m_output);
}

void ReportOutput::WriteLine(const char* line) const {
    if (!m_output)
        return;
    DWORD written;
    if (!m_console) {
        ::WriteFile(m_output, line, static_cast<DWORD>(std::strlen(line)), &written, nullptr);
        ::WriteFile(m_output, "\r\n", 2, &written, nullptr);
        return;
    }
    // A console shows UTF-16 as it is, whatever its own code page.
    CWideText text;
    if (!DecodeText(CP_ACP, line, std::strlen(line), text))
        return;
    ::WriteConsoleW(m_output, text.GetString(), static_cast<DWORD>(text.GetLength()), &written,
                    nullptr);
    ::WriteConsoleW(m_output, L"\r\n", 2, &written, nullptr);
}
