/*
 * Joins a directory and a file name, measuring both before copying either, so that no shortened
 * path comes out.
 */
#include "directory_path.h"

#include <cstring>

bool PathInDirectory(const char* directory, const char* fileName, char (&path)[kPathBytes]) {
    path[0] = '\0';
    size_t directoryLength = std::strlen(directory);
    size_t fileLength = std::strlen(fileName);
    // The two single bytes are the backslash and the terminator.
    if (directoryLength >= kPathBytes || directoryLength + 1 + fileLength + 1 > kPathBytes)
        return false;
    std::memcpy(path, directory, directoryLength);
    path[directoryLength] = '\\';
    std::memcpy(path + directoryLength + 1, fileName, fileLength + 1);
    return true;
}
