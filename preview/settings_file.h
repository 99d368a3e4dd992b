// What the preview reads of an application's TOLVAR.INI, as the library
// reads it, to tell what the dialogs should show. It only reads.
#pragma once

#include <windows.h>

#include "core/dialog_line.h"
#include "settings_format.h"

enum class SettingsState {
    kRead,
    kNoDirectory, // no folder named
    kTooLong,     // longer than the library reads of win.ini's entry
    kNoFolder,    // no such folder
    kNoFile,      // no TOLVAR.INI in it
    kNoFaceName,  // TOLVAR.INI without a FaceName, or unreadable
};

// The library reads at most this many characters of the application directory.
constexpr size_t kAppDirectoryChars = ini::kProfileTextBytes - 1;

struct PreviewSettings {
    SettingsState state;
    int height; // as stored
    BYTE charSet;
    char faceName[kFaceNameBytes];
    char codePageText[16]; // as stored; empty when there is none
    unsigned codePage;     // the number it names; 0 for none
    // The other optional keys as the library reads them; empty when missing.
    char fitToScreenText[64];
    char fitTextsText[64];
    char rightToLeftText[16];
    char mirrorLayoutText[16];
};

PreviewSettings ReadPreviewSettings(const char* directory);

// Why the settings could not be read, for the engineer; null when they were.
const char* SettingsProblem(SettingsState state);
// Whether the library's dialogs can be shown at all: the folder is there.
bool CanShowDialogs(SettingsState state);
