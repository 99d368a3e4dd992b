// Where a library dialog goes, given to it in one call while it is still hidden.
#pragma once

#include "core/scaling.h"
#include "dialog.h"
#include "entry_call.h"

// The entry dialogs: the size of rect, the position that the call says
// (centred on its screen, or at the given corner), and topmost, which
// activates the dialog as well. With onScreen, a dialog that then lies partly
// off the call's screen is moved onto it by the least distance.
void PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                      bool onScreen);
// The message dialog: rect as it is, in its place in the z-order; with
// onScreen moved onto the call's screen as an entry dialog is.
void PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                        bool onScreen);
