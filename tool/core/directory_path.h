// Paths of the files the tool reads and writes in a directory.
#pragma once

#include <cstddef>

// The path buffers of the profile calls: 256 bytes with the terminator.
constexpr size_t kPathBytes = 256;

// directory, one backslash (always added), fileName; false, and an empty
// path, when that does not fit in kPathBytes.
bool PathInDirectory(const char* directory, const char* fileName, char (&path)[kPathBytes]);
