/*
 * Writes bytes to a uniquely named temporary file and deletes it with the object.
 */
#include "temporary_copy.h"

#include <windows.h>

TemporaryCopy::~TemporaryCopy() {
    if (m_made)
        ::DeleteFileA(m_path);
}

bool TemporaryCopy::Write(const FileBytes& content) {
    // The name leaves room for the 14 characters that GetTempFileName adds.
    char directory[kPathChars - 14];
    DWORD length = ::GetTempPathA(sizeof directory, directory);
    // A directory that does not fit gives the needed length instead, which this test catches.
    if (length == 0 || length >= sizeof directory ||
        !::GetTempFileNameA(directory, "tlv", 0, m_path))
        return false;
    // Set before the file is opened: GetTempFileName has already created it, so it must be deleted
    // even if writing fails.
    m_made = true;
    HANDLE file = ::CreateFileA(m_path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool wrote =
        ::WriteFile(file, content.bytes, static_cast<DWORD>(content.size), &written, nullptr) &&
        written == content.size;
    // Closing comes first so that the handle is released after a failed write too.
    return ::CloseHandle(file) && wrote;
}
