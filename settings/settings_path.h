// The path of a file in a directory, as both deliverables build it.
#pragma once

#include <cstddef>

namespace ini {

// directory exactly as stored, one backslash (always added, so a trailing
// backslash is doubled), fileName. false, and an empty path, when that and the
// terminator do not fit in pathBytes.
bool PathInDirectory(const char* directory, const char* fileName, char* path, size_t pathBytes);

template <size_t N>
bool PathInDirectory(const char* directory, const char* fileName, char (&path)[N]) {
    return PathInDirectory(directory, fileName, path, N);
}

} // namespace ini
