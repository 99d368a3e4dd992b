/*
 * Reads an application's TOLVAR.INI into PreviewSettings and judges how far it got. The checks run
 * from the folder's name to the folder, the file and the face name, and the first that fails
 * decides the state. SettingsProblem words that state for the engineer, and CanShowDialogs tells
 * whether it still allows a run.
 */
#include "settings_file.h"

#include <cstring>

#include "core/code_page_rules.h"
#include "font_keys.h"
#include "settings_path.h"

PreviewSettings ReadPreviewSettings(const char* directory) {
    // Zeroed settings carry the state kRead, the first enumerator, so each early return must set
    // its own state first.
    PreviewSettings settings{};
    size_t length = std::strlen(directory);
    if (length == 0) {
        settings.state = SettingsState::kNoDirectory;
        return settings;
    }
    // Also keeps the path buffer below large enough: 254 characters, the backslash and TOLVAR.INI
    // with its terminator take 266 of its 267 bytes.
    if (length > kAppDirectoryChars) {
        settings.state = SettingsState::kTooLong;
        return settings;
    }
    DWORD attributes = ::GetFileAttributesA(directory);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        settings.state = SettingsState::kNoFolder;
        return settings;
    }
    // As the library builds it: the directory as stored, a backslash, the name.
    char path[ini::kProfileTextBytes + 1 + sizeof ini::kFileName];
    ini::PathInDirectory(directory, ini::kFileName, path);
    // A folder that bears the file's name counts as no file.
    attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        settings.state = SettingsState::kNoFile;
        return settings;
    }
    LOGFONTA font{};
    // A missing key reads as 0, and a byte field keeps the low 8 bits: a CharSet of 300 becomes
    // 44.
    for (const ini::FontKey& key : ini::kFontKeys)
        key.Set(font,
                static_cast<int>(::GetPrivateProfileIntA(ini::kSection, key.Name(), 0, path)));
    // Only the height and the character set are kept from the font; its other fields end here.
    settings.height = font.lfHeight;
    settings.charSet = font.lfCharSet;
    ::GetPrivateProfileStringA(ini::kSection, ini::kFaceNameKey, "", settings.faceName,
                               sizeof settings.faceName, path);
    ::GetPrivateProfileStringA(ini::kSection, ini::kCodePageKey, "", settings.codePageText,
                               sizeof settings.codePageText, path);
    settings.codePage = CodePageSetting(settings.codePageText);
    ::GetPrivateProfileStringA(ini::kSection, ini::kFitToScreenKey, "", settings.fitToScreenText,
                               sizeof settings.fitToScreenText, path);
    ::GetPrivateProfileStringA(ini::kSection, ini::kFitTextsKey, "", settings.fitTextsText,
                               sizeof settings.fitTextsText, path);
    ::GetPrivateProfileStringA(ini::kSection, ini::kRightToLeftKey, "", settings.rightToLeftText,
                               sizeof settings.rightToLeftText, path);
    ::GetPrivateProfileStringA(ini::kSection, ini::kMirrorLayoutKey, "", settings.mirrorLayoutText,
                               sizeof settings.mirrorLayoutText, path);
    // Decided last, so the other keys are filled in even when the face name is missing. An
    // unreadable file gives the empty default and ends here as well.
    settings.state = settings.faceName[0] ? SettingsState::kRead : SettingsState::kNoFaceName;
    return settings;
}

// The 254 in the text repeats kAppDirectoryChars and must be changed together with it.
const char* SettingsProblem(SettingsState state) {
    switch (state) {
    case SettingsState::kRead:
        return nullptr;
    case SettingsState::kNoDirectory:
        return "no application: win.ini names no ApplicationDirectory";
    case SettingsState::kTooLong:
        return "the folder's path is longer than the 254 characters the library reads";
    case SettingsState::kNoFolder:
        return "no such folder";
    case SettingsState::kNoFile:
        return "no TOLVAR.INI in the folder: the operator sees the system font and a warning";
    case SettingsState::kNoFaceName:
        return "TOLVAR.INI names no FaceName: the operator sees the system font and a warning";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a new state
    // needs its own case.
    return nullptr;
}

// Without the file or its face name the dialogs still come up, in the system font, so these two
// states have a problem text and yet allow a run.
bool CanShowDialogs(SettingsState state) {
    return state == SettingsState::kRead || state == SettingsState::kNoFile ||
           state == SettingsState::kNoFaceName;
}
