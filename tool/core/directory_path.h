// Paths of the files the tool reads and writes in a directory.
#pragma once

#include <optional>
#include <string>

// The path buffers of the profile calls: 256 bytes with the terminator.
constexpr size_t kPathBytes = 256;

// directory, one backslash (always added), fileName; nothing when that does not
// fit in kPathBytes.
std::optional<std::string> PathInDirectory(const std::string& directory, const char* fileName);
