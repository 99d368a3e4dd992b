// The entry font of the library's dialogs, and the rescaling of a dialog to it.
#pragma once

#include <initializer_list>

#include "bitmap_button.h"
#include "core/scaling.h"
#include "font.h"
#include "screen_metrics.h"
#include "wnd.h"

// What a reading of the settings says of a dialog beyond its font.
struct DialogSettings {
    // Of the script's texts: CP_ACP when the settings could not be read.
    UINT codePage;
};

// Builds font anew from the settings file: the stored height times 8 and width
// times 4, created as a point font for the screen of the entry call. Returns
// what the same reading says of the dialog's texts, whether or not the font
// could be made.
DialogSettings CreateEntryFont(CFont& font, const ScreenMetrics& screen);

// Gives the dialog font again, which runs its set-font hook, then gives every
// child the font as it is after that and moves it once to its rectangle
// rescaled from the dialog's font to it, a bitmap button of buttons at the
// size of its image. The dialog is still hidden: nothing is redrawn. Returns
// the dialog's window rectangle rescaled about its centre, for the caller to
// give it. Without an entry font, or when it cannot be made again, the buttons
// only take the size of their images, everything else keeps the template's
// font and size, and the rectangle returned is the dialog's own.
WindowPlace FitDialogToFont(CWnd& dialog, CFont& font,
                            std::initializer_list<const CBitmapButton*> buttons);
