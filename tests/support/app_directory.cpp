#include "app_directory.h"

#include <windows.h>

#include <atomic>

std::string NewTempFolder(const char* prefix) {
    static std::atomic<int> counter{0};
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    std::string path = std::string(temp) + prefix + std::to_string(::GetCurrentProcessId()) + "-" +
                       std::to_string(counter++);
    ::CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

AppDirectory::AppDirectory() : m_path(NewTempFolder("tolvar-test-")) {
    ::DeleteFileA(SettingsFile().c_str());
    SetApplicationDirectory(m_path.c_str());
}

AppDirectory::~AppDirectory() {
    ::DeleteFileA(SettingsFile().c_str());
    ::RemoveDirectoryA(m_path.c_str());
}

void AppDirectory::SetSetting(const char* key, const std::string& value) const {
    ::WritePrivateProfileStringA("Tolvar", key, value.c_str(), SettingsFile().c_str());
}

void AppDirectory::WriteTemplateLikeFont() const {
    // 8-point "MS Sans Serif" on the screen is 11 pixels high; a stored -11
    // becomes 88 tenths of a point, which is again 11 pixels at 96 dots per inch.
    SetSetting("Height", "-11");
    SetSetting("Weight", "400");
    SetSetting("FaceName", "MS Sans Serif");
}

void SetApplicationDirectory(const char* path) {
    ::WriteProfileStringA("Orvane", "ApplicationDirectory", path);
}
