// What a binary imports and exports, read from its file as the loader sees it.
#pragma once

#include <string>
#include <vector>

struct ImportedDll {
    std::string name;
    std::vector<std::string> functions; // "#N" for a function imported by ordinal
};

struct ExportedFunction {
    std::string name; // empty when exported by ordinal only
    unsigned ordinal;
    unsigned rva;
};

std::vector<ImportedDll> ReadImports(const std::string& path);
std::vector<ExportedFunction> ReadExports(const std::string& path);
// Whether the file is a 32-bit (i386) image.
bool IsPe32I386(const std::string& path);
// The subsystem its header declares (IMAGE_SUBSYSTEM_WINDOWS_GUI or _CUI);
// 0 when the file is no image.
int PeSubsystem(const std::string& path);
