// The settings a walk-through runs with: an application directory with its
// TOLVAR.INI, the panel runtime's application list, and the win.ini entries
// that name them, all on drive C of the Wine prefix the walk runs in.
#pragma once

#include <string>

#include "walk_scripts.h"

struct WalkSettings {
    std::string appDirectory;     // holds TOLVAR.INI with the script's entry font
    std::string installDirectory; // holds APPLIST.INI
};

WalkSettings PrepareWalkSettings(const WalkScript& script);
// Stores the script's entry font in the application's TOLVAR.INI.
void WriteEntryFont(const WalkSettings& settings, const WalkScript& script);
// Writes one key of the application's TOLVAR.INI; null removes it.
void SetEntryFontKey(const WalkSettings& settings, const char* key, const char* value);
// Puts back the win.ini entries as they were before PrepareWalkSettings.
void RestoreWinIni();
// The host's application directory entry; null removes it.
void SetApplicationDirectory(const char* directory);
