#include "font_settings.h"

#include <cstring>

#include "core/code_page_rules.h"
#include "core/fit_to_screen_setting.h"
#include "file_bytes.h"
#include "font_keys.h"
#include "settings_format.h"
#include "settings_path.h"

namespace {

void Warn(const char* text) {
    ::MessageBoxA(::GetFocus(), text, "Tolvar", MB_OK | MB_ICONEXCLAMATION);
}

void DescribeSystemFont(LOGFONTA& font) {
    ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
}

// The directory as win.ini holds it, a backslash and the file name.
constexpr size_t kPathChars = ini::kProfileTextBytes + 1 + sizeof ini::kFileName;

// The last reading that succeeded: what it gave and the file it read. Each
// dialog reads the settings twice and they seldom change, so a file whose
// bytes are the same is not read key by key again. Bytes, not size and time:
// a rewrite of the same size within the time resolution of a FAT card keeps both.
struct Reading {
    bool valid;
    char path[kPathChars];
    FileBytes file;
    EntrySettings settings;
};
Reading g_last;
// The file as it is now. The library runs on the host's user-interface
// thread only, so plain statics do.
FileBytes g_now;

bool HoldsLastReading(const char* path, bool readable) {
    return readable && g_last.valid && std::strcmp(g_last.path, path) == 0 &&
           SameBytes(g_last.file, g_now);
}

// Kept only when the file still has the bytes it had before it was read key
// by key: then what was read belongs to those bytes.
void KeepReading(const char* path, const EntrySettings& settings) {
    g_last.valid = false;
    if (!ReadFileBytes(path, g_last.file) || !SameBytes(g_last.file, g_now))
        return;
    std::strcpy(g_last.path, path);
    g_last.settings = settings;
    g_last.valid = true;
}

// The profile functions read each key, as the settings tool wrote it.
bool ReadFontKeys(const char* path, EntrySettings& settings) {
    LOGFONTA& font = settings.font;
    for (const ini::FontKey& key : ini::kFontKeys)
        key.Set(font,
                static_cast<int>(::GetPrivateProfileIntA(ini::kSection, key.Name(), 0, path)));
    DWORD faceChars = ::GetPrivateProfileStringA(ini::kSection, ini::kFaceNameKey, "",
                                                 font.lfFaceName, sizeof font.lfFaceName, path);
    if (!faceChars || ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        Warn("TOLVAR.INI-File not found!");
        DescribeSystemFont(font);
        return false;
    }
    // Optional: the code page of the script's texts, for those in UTF-8 or in
    // a code page that no character set names.
    char setting[16] = "";
    ::GetPrivateProfileStringA(ini::kSection, ini::kCodePageKey, "", setting, sizeof setting, path);
    settings.codePage = CodePageSetting(setting);
    // Optional: dialogs made smaller and moved to stay on a small screen.
    char fit[64] = "";
    ::GetPrivateProfileStringA(ini::kSection, ini::kFitToScreenKey, "", fit, sizeof fit, path);
    settings.fitToScreen = FitToScreenSetting(fit);
    return true;
}

} // namespace

bool ReadFontSettings(EntrySettings& settings) {
    settings = EntrySettings{};
    char directory[ini::kProfileTextBytes] = "";
    if (!::GetProfileStringA(ini::kHostSection, ini::kApplicationDirectoryKey, "", directory,
                             sizeof directory)) {
        Warn("Path not found!");
        DescribeSystemFont(settings.font);
        return false;
    }
    // Used as stored: a trailing backslash gives a doubled one.
    char path[kPathChars];
    ini::PathInDirectory(directory, ini::kFileName, path);
    bool readable = ReadFileBytes(path, g_now);
    if (HoldsLastReading(path, readable)) {
        settings = g_last.settings;
        return true;
    }
    if (!ReadFontKeys(path, settings))
        return false;
    if (readable)
        KeepReading(path, settings);
    return true;
}
