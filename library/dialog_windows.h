// What the layout asks of a dialog's windows and fonts while the dialog is
// still hidden; shared with the preview, which measures texts as the library does.
#pragma once

#include <windows.h>

#include "core/dialog_units.h"
#include "core/scaling.h"

// A font's dialog base units as the dialog manager measures them, and its
// metrics; false when it cannot be measured.
bool MeasureBaseUnits(HDC dc, HFONT font, BaseUnits& base, TEXTMETRICW& metrics);

// Moves a window of a dialog that is still hidden: nothing to redraw,
// nothing to copy, its z-order and activation kept.
void MoveHiddenWindow(HWND window, const WindowPlace& place);

// A child's rectangle in the dialog's client coordinates, as the layout
// counts it (mirrored dialogs count from the right).
Box ChildRectangle(HWND dialog, HWND child);
