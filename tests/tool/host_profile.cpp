/*
 * Plants and removes the host's entries in win.ini and APPLIST.INI through the Win32 profile
 * functions, and reads INI files back without them, line by line from the raw file, so that tests
 * see the keys in file order with any duplicates.
 */
#include "host_profile.h"

#include "app_directory.h"

#include <windows.h>

#include <fstream>

InstallDirectory::InstallDirectory() : m_path(NewTempFolder("varnel-install-")) {
    SetInstallDirectory(m_path.c_str());
}

// The list file goes first, because RemoveDirectory deletes only an empty folder; the null value
// then takes the entry out of win.ini.
InstallDirectory::~InstallDirectory() {
    ::DeleteFileA((m_path + "\\APPLIST.INI").c_str());
    ::RemoveDirectoryA(m_path.c_str());
    SetInstallDirectory(nullptr);
}

void InstallDirectory::SetListKey(const char* key, const std::string& value) const {
    ::WritePrivateProfileStringA("Orvane", key, value.c_str(), (m_path + "\\APPLIST.INI").c_str());
}

void SetInstallDirectory(const char* path) {
    ::WriteProfileStringA("Orvane Install", "InstallDirectory", path);
}

std::vector<std::pair<std::string, std::string>> SectionLines(const std::string& file,
                                                              const std::string& section) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::pair<std::string, std::string>> lines;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            // The whole line must equal the bracketed name, letter case aside: "[TOLVAR]" opens
            // section Tolvar, while "[Tolvar] " with a trailing blank does not.
            inSection = ::lstrcmpiA(line.c_str(), ("[" + section + "]").c_str()) == 0;
            continue;
        }
        size_t equals = line.find('=');
        if (inSection && equals != std::string::npos)
            lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return lines;
}

bool FileExists(const std::string& file) {
    return ::GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WithoutHostEntries::SetUp() {
    SetInstallDirectory(nullptr);
    SetApplicationDirectory(nullptr);
}

void WithoutHostEntries::TearDown() {
    SetInstallDirectory(nullptr);
    SetApplicationDirectory(nullptr);
}
