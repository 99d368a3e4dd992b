#include "font_settings.h"

#include <cstring>

#include "core/entry_code_page.h"

namespace {

void Warn(const char* text) {
    ::MessageBoxA(::GetFocus(), text, "Tolvar", MB_OK | MB_ICONEXCLAMATION);
}

void DescribeSystemFont(LOGFONTA& font) {
    ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof font, &font);
}

} // namespace

bool ReadFontSettings(LOGFONTA& font, unsigned& codePage) {
    codePage = 0;
    char directory[255] = "";
    if (!::GetProfileStringA("Orvane", "ApplicationDirectory", "", directory, sizeof directory)) {
        Warn("Path not found!");
        DescribeSystemFont(font);
        return false;
    }
    // Used as stored: a trailing backslash gives a doubled one.
    const char kFileName[] = "\\TOLVAR.INI";
    char path[sizeof directory + sizeof kFileName];
    std::strcpy(path, directory);
    std::strcat(path, kFileName);
    auto read = [&path](const char* key) {
        return static_cast<LONG>(::GetPrivateProfileIntA("Tolvar", key, 0, path));
    };
    auto readByte = [&read](const char* key) { return static_cast<BYTE>(read(key) & 0xFF); };
    font.lfHeight = read("Height");
    font.lfWidth = read("Width");
    font.lfEscapement = read("Escapement");
    font.lfOrientation = read("Orientation");
    font.lfWeight = read("Weight");
    font.lfItalic = readByte("Italic");
    font.lfUnderline = readByte("Underline");
    font.lfStrikeOut = readByte("StrikeOut");
    font.lfCharSet = readByte("CharSet");
    font.lfOutPrecision = readByte("OutPrecision");
    font.lfClipPrecision = readByte("ClipPrecision");
    font.lfQuality = readByte("Quality");
    font.lfPitchAndFamily = readByte("PitchAndFamily");
    DWORD faceChars = ::GetPrivateProfileStringA("Tolvar", "FaceName", "", font.lfFaceName,
                                                 sizeof font.lfFaceName, path);
    if (!faceChars || ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        Warn("TOLVAR.INI-File not found!");
        DescribeSystemFont(font);
        return false;
    }
    // Optional: the code page of the script's texts, for those in UTF-8 or in
    // a code page that no character set names.
    char setting[16] = "";
    ::GetPrivateProfileStringA("Tolvar", "CodePage", "", setting, sizeof setting, path);
    codePage = CodePageSetting(setting);
    return true;
}
