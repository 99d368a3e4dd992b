// The whole content of a small file, for telling whether it has changed.
#pragma once

#include <cstddef>

// Settings files are a few hundred bytes; a larger one is never held.
constexpr size_t kFileBytesBound = 4096;

struct FileBytes {
    size_t size;
    unsigned char bytes[kFileBytesBound];
};

// Reads all of the file at path (a disk file, opened as the profile functions
// open it) into content. false when it cannot be read or is larger than the
// bound; content then holds nothing of use.
bool ReadFileBytes(const char* path, FileBytes& content);

bool SameBytes(const FileBytes& a, const FileBytes& b);
