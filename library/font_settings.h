// The reader of TOLVAR.INI, the entry font of the host's current application.
#pragma once

#include <windows.h>

// Fills the whole of font from TOLVAR.INI in the directory that win.ini names,
// and codePage from its CodePage key (0: none); true. Or, after a warning to
// the operator, font from the stock system font and codePage 0; false.
bool ReadFontSettings(LOGFONTA& font, unsigned& codePage);
