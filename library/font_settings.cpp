#include "font_settings.h"

#include <cstring>

#include "core/code_page_rules.h"
#include "core/fit_to_screen_setting.h"
#include "file_bytes.h"
#include "font_keys.h"
#include "held_profile.h"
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
HeldProfile g_held;

bool HoldsLastReading(const char* path) {
    return g_last.valid && std::strcmp(g_last.path, path) == 0 && SameBytes(g_last.file, g_now);
}

void KeepReading(const char* path, const EntrySettings& settings) {
    std::strcpy(g_last.path, path);
    std::memcpy(&g_last.file, &g_now, sizeof g_now);
    g_last.settings = settings;
    g_last.valid = true;
}

// The keys of section Tolvar: from the bytes of one reading when they are
// held, else from the file where it is, key by key.
class TolvarKeys {
  public:
    TolvarKeys(const char* path, const HeldProfile* held) : m_path(path), m_held(held) {}

    int Integer(const char* key) const {
        return static_cast<int>(m_held ? m_held->Integer(ini::kSection, key)
                                       : ::GetPrivateProfileIntA(ini::kSection, key, 0, m_path));
    }
    DWORD String(const char* key, char* value, DWORD bytes) const {
        return m_held ? m_held->String(ini::kSection, key, value, bytes)
                      : ::GetPrivateProfileStringA(ini::kSection, key, "", value, bytes, m_path);
    }
    // Right after a String: whether the file was not there. Held bytes were.
    bool FileMissing() const { return !m_held && ::GetLastError() == ERROR_FILE_NOT_FOUND; }

  private:
    const char* m_path;
    const HeldProfile* m_held;
};

// Each key as the settings tool wrote it.
bool ReadFontKeys(const TolvarKeys& keys, EntrySettings& settings) {
    LOGFONTA& font = settings.font;
    for (const ini::FontKey& key : ini::kFontKeys)
        key.Set(font, keys.Integer(key.Name()));
    DWORD faceChars = keys.String(ini::kFaceNameKey, font.lfFaceName, sizeof font.lfFaceName);
    if (!faceChars || keys.FileMissing()) {
        Warn("TOLVAR.INI-File not found!");
        DescribeSystemFont(font);
        return false;
    }
    // Optional: the code page of the script's texts, for those in UTF-8 or in
    // a code page that no character set names; which way they read; whether
    // the dialogs are laid out from the right.
    auto readSetting = [&keys](const char* key, char(&value)[16]) {
        keys.String(key, value, sizeof value);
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
    keys.String(ini::kFitToScreenKey, fit, sizeof fit);
    settings.fitToScreen = FitToScreenSetting(fit);
    // Optional, by the same rule: the layout widened until its texts fit.
    keys.String(ini::kFitTextsKey, fit, sizeof fit);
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
        return ReadFontKeys(TolvarKeys(path, nullptr), settings);
    if (HoldsLastReading(path)) {
        settings = g_last.settings;
        return true;
    }
    // The keys are taken from the bytes just read, so that the reading
    // belongs to those bytes: a rewrite of the file meanwhile, even one with
    // the same bytes (truncate, then write), would leave some keys read from
    // an empty file.
    if (!g_held.Hold(g_now))
        return ReadFontKeys(TolvarKeys(path, nullptr), settings);
    if (!ReadFontKeys(TolvarKeys(path, &g_held), settings))
        return false;
    KeepReading(path, settings);
    return true;
}
