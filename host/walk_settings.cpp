/*
 * Sets up and undoes the ini entries that a walk runs with. PrepareWalkSettings makes the folders,
 * writes the entry font, keeps two win.ini entries in g_saved and only then overwrites them;
 * RestoreWinIni writes the kept ones back. The order matters: a restore without a preparation
 * removes both entries, and a second preparation before the restore would keep the walk's own
 * values as the old ones.
 */
#include "walk_settings.h"

#include <windows.h>

namespace {

void Write(const std::string& file, const char* section, const char* key,
           const std::string& value) {
    ::WritePrivateProfileStringA(section, key, value.c_str(), file.c_str());
}

} // namespace

// MirrorLayout is removed, not left alone, for a script that is not mirrored, so that one written
// after a mirrored script does not inherit its layout.
void WriteEntryFont(const WalkSettings& settings, const WalkScript& script) {
    // A full path, because the profile functions look for a bare file name in the Windows
    // directory.
    std::string file = settings.appDirectory + "\\TOLVAR.INI";
    // Stored as the font picker gives it: 12 points on a 96-dpi screen is -16.
    const std::pair<const char*, std::string> keys[] = {
        {"FontSetting", std::string(script.faceName) + ",12,0,0,0,0"},
        {"Height", "-16"},
        {"Width", "0"},
        {"Escapement", "0"},
        {"Orientation", "0"},
        {"Weight", "400"},
        {"Italic", "0"},
        {"Underline", "0"},
        {"StrikeOut", "0"},
        {"CharSet", std::to_string(script.charSet)},
        {"OutPrecision", "0"},
        {"ClipPrecision", "0"},
        {"Quality", "0"},
        {"PitchAndFamily", "0"},
        {"FaceName", script.faceName},
    };
    for (const auto& key : keys)
        Write(file, "Tolvar", key.first, key.second);
    ::WritePrivateProfileStringA("Tolvar", "MirrorLayout", script.mirrorLayout ? "1" : nullptr,
                                 file.c_str());
    // The small-screen walk's key stays in the demo's prefix after it.
    ::WritePrivateProfileStringA("Tolvar", "FitToScreen", nullptr, file.c_str());
}

void SetEntryFontKey(const WalkSettings& settings, const char* key, const char* value) {
    ::WritePrivateProfileStringA("Tolvar", key, value,
                                 (settings.appDirectory + "\\TOLVAR.INI").c_str());
}

namespace {

struct Entry {
    const char* section;
    const char* key;
    bool present;
    std::string value;
};

Entry g_saved[] = {{"Orvane", "ApplicationDirectory", false, ""},
                   {"Orvane Install", "InstallDirectory", false, ""}};

void SaveWinIni() {
    for (Entry& entry : g_saved) {
        char value[256] = "";
        // A default no entry can have tells a missing entry from an empty one.
        ::GetProfileStringA(entry.section, entry.key, "\x01", value, sizeof value);
        // An entry that is present but empty comes back empty, while a missing one is deleted
        // again by passing null.
        entry.present = std::string(value) != "\x01";
        entry.value = entry.present ? value : "";
    }
}

} // namespace

void RestoreWinIni() {
    for (const Entry& entry : g_saved)
        ::WriteProfileStringA(entry.section, entry.key,
                              entry.present ? entry.value.c_str() : nullptr);
}

WalkSettings PrepareWalkSettings(const WalkScript& script) {
    // Short paths on the prefix's own drive, as an engineer would have them.
    WalkSettings settings{"C:\\Panels\\Boiler house", "C:\\Orvane"};
    ::CreateDirectoryA("C:\\Panels", nullptr);
    ::CreateDirectoryA(settings.appDirectory.c_str(), nullptr);
    ::CreateDirectoryA(settings.installDirectory.c_str(), nullptr);
    WriteEntryFont(settings, script);
    // Has to come before the win.ini writes below, which replace both saved entries.
    SaveWinIni();

    std::string list = settings.installDirectory + "\\APPLIST.INI";
    // The count matches the keys, numbered from 0: three entries, APP00000 to APP00002. Only the
    // middle one's folder is created here.
    Write(list, "Orvane", "AppCount", "3");
    Write(list, "Orvane", "APP00000", "C:\\Panels\\Line 2");
    Write(list, "Orvane", "APP00001", settings.appDirectory);
    Write(list, "Orvane", "APP00002", "C:\\Panels\\Packaging");

    ::WriteProfileStringA("Orvane Install", "InstallDirectory", settings.installDirectory.c_str());
    SetApplicationDirectory(settings.appDirectory.c_str());
    return settings;
}

void SetApplicationDirectory(const char* directory) {
    ::WriteProfileStringA("Orvane", "ApplicationDirectory", directory);
}
