// TolvarPreview.com: what a console starts for "TolvarPreview" typed at its
// prompt, since cmd prefers .com to .exe. A console program, so that the
// prompt waits for the report, prints it and keeps its exit code; the
// report itself is TolvarPreview.exe's, whose lines this one passes on.
// Without /report it starts the window and returns, as for any windowed
// program.
#include <windows.h>

#include <cstring>
#include <cwchar>

#include "core/preview_option.h"
#include "system_handle.h"

namespace {

// The longest command line the system starts, with its terminating null.
constexpr size_t kCommandLineSize = 32768;
// A whole line of the report, or as much of it as comes at once.
constexpr DWORD kLineSize = 4096;

// The window program beside this one: the same name with .exe.
bool WindowProgramPath(wchar_t (&path)[MAX_PATH]) {
    DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || length < 4)
        return false;
    std::memcpy(path + length - 4, L".exe", 4 * sizeof(wchar_t));
    return true;
}

// The program, quoted, then this one's arguments as typed.
bool WindowProgramCommand(const wchar_t* path, wchar_t (&command)[kCommandLineSize]) {
    // What follows the program's name, which may be quoted.
    const wchar_t* typed = ::GetCommandLineW();
    bool quoted = *typed == L'"';
    for (typed += quoted ? 1 : 0; *typed && (quoted ? *typed != L'"' : *typed != L' '); ++typed) {
    }
    if (quoted && *typed)
        ++typed;
    size_t pathLength = std::wcslen(path), typedLength = std::wcslen(typed);
    if (pathLength + 2 + typedLength >= kCommandLineSize)
        return false;
    command[0] = L'"';
    std::memcpy(command + 1, path, pathLength * sizeof(wchar_t));
    command[pathLength + 1] = L'"';
    std::memcpy(command + pathLength + 2, typed, (typedLength + 1) * sizeof(wchar_t));
    return true;
}

// Bytes of the report, in this system's code page, to standard output: as
// they are into a file or a pipe, as text into a console. That is where the
// companion's own error goes too.
void PassOn(HANDLE output, bool console, const char* bytes, DWORD count) {
    DWORD written;
    if (!console) {
        ::WriteFile(output, bytes, count, &written, nullptr);
        return;
    }
    // No byte makes more than one unit.
    wchar_t text[kLineSize];
    int units = ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(count), text, kLineSize);
    if (units > 0)
        ::WriteConsoleW(output, text, static_cast<DWORD>(units), &written, nullptr);
}

// Whole lines only go to a console, so that no character is cut between two reads.
class LineRelay {
  public:
    LineRelay(HANDLE output, bool console) : m_output(output), m_console(console) {}

    void Take(const char* bytes, DWORD count) {
        if (!m_console) {
            PassOn(m_output, false, bytes, count);
            return;
        }
        for (DWORD i = 0; i < count; ++i) {
            m_line[m_used++] = bytes[i];
            if (bytes[i] == '\n' || m_used == sizeof m_line)
                Flush();
        }
    }
    void Flush() {
        PassOn(m_output, m_console, m_line, m_used);
        m_used = 0;
    }

  private:
    HANDLE m_output;
    bool m_console;
    char m_line[kLineSize];
    DWORD m_used = 0;
};

// Appends text at end, as far as it fits before limit; the new end.
wchar_t* Append(wchar_t* end, const wchar_t* limit, const wchar_t* text) {
    while (*text && end < limit)
        *end++ = *text++;
    return end;
}

// The companion's own error line, naming the program it could not start.
void WriteStartError(const wchar_t* program) {
    DWORD error = ::GetLastError();
    wchar_t number[12];
    wchar_t* digit = number + 11;
    *digit = L'\0';
    do
        *--digit = static_cast<wchar_t>(L'0' + error % 10);
    while (error /= 10);
    wchar_t line[MAX_PATH + 64];
    const wchar_t* limit = line + MAX_PATH + 64;
    wchar_t* end = Append(line, limit, L"error cannot start ");
    end = Append(end, limit, program);
    end = Append(end, limit, L" (error ");
    end = Append(end, limit, digit);
    end = Append(end, limit, L")\r\n");
    DWORD length = static_cast<DWORD>(end - line);

    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode, written;
    if (::GetConsoleMode(output, &mode)) {
        ::WriteConsoleW(output, line, length, &written, nullptr);
        return;
    }
    char bytes[2 * (MAX_PATH + 64)];
    int count = ::WideCharToMultiByte(CP_ACP, 0, line, static_cast<int>(length), bytes,
                                      sizeof bytes, nullptr, nullptr);
    if (count > 0)
        ::WriteFile(output, bytes, static_cast<DWORD>(count), &written, nullptr);
}

int RunReport(const wchar_t* program, wchar_t* command) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Handle readEnd, writeEnd;
    if (!::CreatePipe(readEnd.Out(), writeEnd.Out(), &inherit, 0))
        return 2;
    ::SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd.Get();
    startup.hStdError = writeEnd.Get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &started)) {
        WriteStartError(program);
        return 2;
    }
    Handle process(started.hProcess), thread(started.hThread);
    // Only the program holds the pipe's writing end now.
    writeEnd.Close();

    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode;
    LineRelay relay(output, ::GetConsoleMode(output, &mode) != 0);
    // Read while it runs and until the pipe is empty, not until the pipe
    // closes: a process that the program's start made may hold it open.
    auto passWaiting = [&] {
        char buffer[4096];
        DWORD waiting = 0, got = 0;
        while (::PeekNamedPipe(readEnd.Get(), nullptr, 0, nullptr, &waiting, nullptr) && waiting &&
               ::ReadFile(readEnd.Get(), buffer, sizeof buffer, &got, nullptr) && got)
            relay.Take(buffer, got);
    };
    while (::WaitForSingleObject(process.Get(), 20) == WAIT_TIMEOUT)
        passWaiting();
    passWaiting();
    relay.Flush();
    DWORD exitCode = 2;
    ::GetExitCodeProcess(process.Get(), &exitCode);
    return static_cast<int>(exitCode);
}

int StartWindow(const wchar_t* program, wchar_t* command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        WriteStartError(program);
        return 2;
    }
    Handle process(started.hProcess), thread(started.hThread);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    wchar_t program[MAX_PATH];
    static wchar_t command[kCommandLineSize];
    if (!WindowProgramPath(program) || !WindowProgramCommand(program, command))
        return 2;
    return HasReportOption(argc, argv) ? RunReport(program, command)
                                       : StartWindow(program, command);
}
