/*
 * Joins directory and file name in the caller's buffer, measuring both before any of the path is
 * copied.
 */
#include "settings_path.h"

#include <cstring>

namespace ini {

bool PathInDirectory(const char* directory, const char* fileName, char* path, size_t pathBytes) {
    if (pathBytes == 0)
        return false;
    path[0] = '\0';
    size_t directoryLength = std::strlen(directory);
    size_t fileLength = std::strlen(fileName);
    // Each length is tested alone first, so the sum cannot wrap. C:\APP and TOLVAR.INI need
    // 6+1+10+1 = 18 bytes.
    if (directoryLength >= pathBytes || fileLength >= pathBytes ||
        directoryLength + 1 + fileLength + 1 > pathBytes)
        return false;
    std::memcpy(path, directory, directoryLength);
    path[directoryLength] = '\\';
    std::memcpy(path + directoryLength + 1, fileName, fileLength + 1);
    return true;
}

} // namespace ini
