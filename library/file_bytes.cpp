#include "file_bytes.h"

#include <windows.h>

#include <cstring>

namespace {

// Reads until the end of the file; false when it holds more than the bound.
bool ReadToEnd(HANDLE file, FileBytes& content) {
    content.size = 0;
    DWORD got;
    do {
        if (content.size == kFileBytesBound) {
            unsigned char extra;
            return ::ReadFile(file, &extra, 1, &got, nullptr) && got == 0;
        }
        DWORD room = static_cast<DWORD>(kFileBytesBound - content.size);
        if (!::ReadFile(file, content.bytes + content.size, room, &got, nullptr))
            return false;
        content.size += got;
    } while (got);
    return true;
}

} // namespace

bool ReadFileBytes(const char* path, FileBytes& content) {
    HANDLE file =
        ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Only a disk file: a pipe or a device could keep the read waiting.
    bool read = ::GetFileType(file) == FILE_TYPE_DISK && ReadToEnd(file, content);
    ::CloseHandle(file);
    return read;
}

bool SameBytes(const FileBytes& a, const FileBytes& b) {
    return a.size == b.size && std::memcmp(a.bytes, b.bytes, a.size) == 0;
}
