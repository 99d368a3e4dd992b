#include "font_settings.h"

#include <cstring>

#include "core/code_page_rules.h"
#include "core/fit_to_screen_setting.h"
#include "file_bytes.h"
#include "font_keys.h"
#include "settings_format.h"
#include "settings_path.h"
#include "temporary_copy.h"

namespace {

void Warn(const char* text) {
    ::MessageBoxA(::GetFocus(), text, "Tolvar", MB_OK | MB_ICONEXCLAMATION);
}

void DescribeSystemFont(LOGFONTA& font) {
    ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
}

// The directory as win.ini holds it, a backslash and the file name.
constexpr size_t kPathChars = ini::kProfileTextBytes + 1 + sizeof ini::kFileName;

// The last reading that succeeded: what it gave and the bytes it read. Each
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

bool HoldsLastReading(const char* path) {
    return g_last.valid && std::strcmp(g_last.path, path) == 0 && SameBytes(g_last.file, g_now);
}

void KeepReading(const char* path, const EntrySettings& settings) {
    std::strcpy(g_last.path, path);
    std::memcpy(&g_last.file, &g_now, sizeof g_now);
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
    // a code page that no character set names; which way they read; whether
    // the dialogs are laid out from the right.
    auto readSetting = [path](const char* key, char(&value)[16]) {
        ::GetPrivateProfileStringA(ini::kSection, key, "", value, sizeof value, path);
    };
    char setting[16] = "";
    readSetting(ini::kCodePageKey, setting);
    settings.codePage = CodePageSetting(setting);
    readSetting(ini::kRightToLeftKey, setting);
    settings.rightToLeft = ReadRightToLeftSetting(setting);
    readSetting(ini::kMirrorLayoutKey, setting);
    settings.mirrorLayout = ReadMirrorLayoutSetting(setting);
    // Optional: dialogs made smaller and moved to stay on a small screen.
    char fit[64] = "";
    ::GetPrivateProfileStringA(ini::kSection, ini::kFitToScreenKey, "", fit, sizeof fit, path);
    settings.fitToScreen = FitToScreenSetting(fit);
    // Optional, by the same rule: the layout widened until its texts fit.
    ::GetPrivateProfileStringA(ini::kSection, ini::kFitTextsKey, "", fit, sizeof fit, path);
    settings.fitTexts = FitToScreenSetting(fit);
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
    if (!ReadFileBytes(path, g_now))
        return ReadFontKeys(path, settings);
    if (HoldsLastReading(path)) {
        settings = g_last.settings;
        return true;
    }
    // The keys are read from a copy of the bytes just read, so that the
    // reading belongs to those bytes: a rewrite of the file meanwhile, even
    // one with the same bytes (truncate, then write), would leave some keys
    // read from an empty file.
    TemporaryCopy copy;
    if (!copy.Write(g_now))
        return ReadFontKeys(path, settings);
    if (!ReadFontKeys(copy.Path(), settings))
        return false;
    KeepReading(path, settings);
    return true;
}
