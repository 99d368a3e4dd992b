#include "directory_path.h"

std::optional<std::string> PathInDirectory(const std::string& directory, const char* fileName) {
    std::string path = directory + "\\" + fileName;
    if (path.size() + 1 > kPathBytes)
        return std::nullopt;
    return path;
}
