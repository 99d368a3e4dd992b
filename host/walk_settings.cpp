#include "walk_settings.h"

#include <windows.h>

namespace {

void Write(const std::string& file, const char* section, const char* key,
           const std::string& value) {
    ::WritePrivateProfileStringA(section, key, value.c_str(), file.c_str());
}

void WriteEntryFont(const std::string& appDirectory, const WalkScript& script) {
    std::string file = appDirectory + "\\TOLVAR.INI";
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
}

} // namespace

WalkSettings PrepareWalkSettings(const std::string& outDirectory, const WalkScript& script) {
    WalkSettings settings{outDirectory + "\\panel-" + script.name, outDirectory + "\\runtime"};
    ::CreateDirectoryA(settings.appDirectory.c_str(), nullptr);
    ::CreateDirectoryA(settings.installDirectory.c_str(), nullptr);
    WriteEntryFont(settings.appDirectory, script);

    std::string list = settings.installDirectory + "\\APPLIST.INI";
    Write(list, "Orvane", "AppCount", "3");
    Write(list, "Orvane", "APP00000", settings.appDirectory);
    Write(list, "Orvane", "APP00001", "C:\\Panels\\Line 2");
    Write(list, "Orvane", "APP00002", "C:\\Panels\\Packaging");

    ::WriteProfileStringA("Orvane Install", "InstallDirectory", settings.installDirectory.c_str());
    SetApplicationDirectory(settings.appDirectory.c_str());
    return settings;
}

void SetApplicationDirectory(const char* directory) {
    ::WriteProfileStringA("Orvane", "ApplicationDirectory", directory);
}
