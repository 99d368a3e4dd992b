/*
 * Finds the preview program beside the running executable or one folder below it, and starts it
 * with an application folder as its argument. The program path stays UTF-16 from the search to the
 * start; only the application folder arrives as 8-bit text and is decoded first.
 */
#include "preview_program.h"

#include <cstring>
#include <cwchar>
#include <iterator>

#include "code_page_text.h"
#include "core/command_line.h"

namespace {

bool IsFile(const wchar_t* path) {
    DWORD attributes = ::GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

bool FindPreviewProgram(wchar_t (&program)[MAX_PATH]) {
    const wchar_t kName[] = L"TolvarPreview.exe";
    const wchar_t kSubfolder[] = L"Preview\\";
    DWORD length = ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    // A path that was cut gives a length of MAX_PATH, so that counts as a failure just like 0.
    wchar_t* name = length && length < MAX_PATH ? std::wcsrchr(program, L'\\') : nullptr;
    if (name) {
        ++name;
        size_t room = static_cast<size_t>(program + MAX_PATH - name);
        // Strictly less, because wcslen leaves out the terminator that wcscpy also writes.
        if (std::wcslen(kName) < room) {
            std::wcscpy(name, kName);
            if (IsFile(program))
                return true;
        }
        if (std::wcslen(kSubfolder) + std::wcslen(kName) < room) {
            std::wcscpy(name, kSubfolder);
            std::wcscat(name, kName);
            if (IsFile(program))
                return true;
        }
    }
    program[0] = L'\0';
    return false;
}

bool StartPreview(const wchar_t* program, const char* appDirectory) {
    CWideText directory;
    if (!DecodeText(CP_ACP, appDirectory, std::strlen(appDirectory), directory))
        return false;
    // The program, /app and the folder, each quoted, and the terminator.
    wchar_t line[5 * MAX_PATH] = L"";
    // The 5 are the characters of " /app"; with >= one place remains for the terminator.
    if (!AppendQuotedArgument(line, std::size(line), program) ||
        std::wcslen(line) + 5 >= std::size(line))
        return false;
    std::wcscat(line, L" /app");
    if (!AppendQuotedArgument(line, std::size(line), directory.GetString()))
        return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The line begins with the blank that AppendQuotedArgument puts first.
    if (!::CreateProcessW(program, line + 1, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
