/*
 * Makes temporary folders and points the process or the host at them for a test. An AppDirectory
 * first makes its folder through NewTempFolder and then enters the path in the host's profile, and
 * its settings are written to the INI file in that folder. The entry is a single one outside the
 * object, so the AppDirectory made last decides it. Its destructor deletes the settings file
 * before the folder, which can be removed only when empty.
 */
#include "app_directory.h"

#include <windows.h>

#include <atomic>
#include <cstring>

std::string NewTempFolder(const char* prefix) {
    // With the process id this keeps names apart: process 1234 gets 1234-0, then 1234-1. Atomic,
    // so threads cannot draw the same number.
    static std::atomic<int> counter{0};
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    std::string path = std::string(temp) + prefix + std::to_string(::GetCurrentProcessId()) + "-" +
                       std::to_string(counter++);
    ::CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::vector<std::string> FolderContent(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    // Returns a name rather than an empty list, so a folder that cannot be listed does not pass
    // for an empty one.
    if (search == INVALID_HANDLE_VALUE)
        return {"(cannot be listed)"};
    do {
        if (std::strcmp(found.cFileName, ".") != 0 && std::strcmp(found.cFileName, "..") != 0)
            names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

FolderWatch::FolderWatch(const std::string& folder)
    : m_change(::FindFirstChangeNotificationA(
          folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE)) {}

FolderWatch::~FolderWatch() {
    if (m_change != INVALID_HANDLE_VALUE)
        ::FindCloseChangeNotification(m_change);
}

bool FolderWatch::Changed() const {
    // A watch that could not begin counts as a change: it proves nothing.
    return m_change == INVALID_HANDLE_VALUE || ::WaitForSingleObject(m_change, 0) != WAIT_TIMEOUT;
}

TemporaryFolderSetTo::TemporaryFolderSetTo(const std::string& folder) {
    for (Variable& v : m_variables) {
        // The call returns 0 for a variable that is not set; the destructor then passes null,
        // which removes it again instead of leaving it empty.
        v.had = ::GetEnvironmentVariableA(v.name, v.value, sizeof v.value) > 0;
        ::SetEnvironmentVariableA(v.name, folder.c_str());
    }
}

TemporaryFolderSetTo::~TemporaryFolderSetTo() {
    for (const Variable& v : m_variables)
        ::SetEnvironmentVariableA(v.name, v.had ? v.value : nullptr);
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
