// The reader of TOLVAR.INI, the entry font of the host's current application.
#pragma once

#include <windows.h>

#include "core/text_direction.h"

// What TOLVAR.INI holds for the library's dialogs.
struct EntrySettings {
    LOGFONTA font;
    unsigned codePage; // the CodePage key; 0 when there is none
    bool fitToScreen;  // the FitToScreen key
    RightToLeftSetting rightToLeft;
    bool mirrorLayout;
    bool fitTexts; // the FitTexts key
};

// Fills the whole of settings from TOLVAR.INI in the directory that win.ini
// names; true. Or, after a warning to the operator, the font from the stock
// system font and nothing else; false.
bool ReadFontSettings(EntrySettings& settings);
