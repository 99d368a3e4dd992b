// Where a library dialog goes, given to it in one call while it is still hidden.
#pragma once

#include "core/scaling.h"
#include "dialog.h"
#include "entry_call.h"

// The entry dialogs: the size of rect, the position that the call says
// (centred on its screen, or at the given corner), and topmost, which
// activates the dialog as well.
void PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call);
// The message dialog: rect as it is, in its place in the z-order.
void PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect);
