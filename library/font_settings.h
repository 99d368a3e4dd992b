// The reader of TOLVAR.INI, the entry font of the host's current application.
#pragma once

#include <windows.h>

// Fills the whole of font from TOLVAR.INI in the directory that win.ini names,
// or, after a warning to the operator, from the stock system font.
void ReadFontSettings(LOGFONTA& font);
