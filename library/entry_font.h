// The entry font of the library's dialogs, and the rescaling of a dialog to it.
#pragma once

#include "font.h"
#include "wnd.h"

// Builds font anew from the settings file: the stored height times 8 and width
// times 4, created as a point font for the screen of the entry call. Returns
// the code page of the script's texts that goes with it: CP_ACP when there is
// no entry font.
UINT CreateEntryFont(CFont& font);

// Rescales the dialog about its centre and every child from the dialog's
// current font to font, and gives them font.
void FitDialogToFont(CWnd& dialog, CFont& font);
