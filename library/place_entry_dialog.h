// Where a library dialog goes, given to it in one call while it is still hidden.
#pragma once

#include "core/scaling.h"
#include "dialog.h"
#include "entry_call.h"

// The entry dialogs: the size of rect, the position that the call says
// (centred on its screen, or at the given corner). With onScreen, a dialog
// that then lies partly off the call's screen is moved onto it by the least
// distance.
WindowPlace EntryDialogPlace(const WindowPlace& rect, const EntryCall& call, bool onScreen);
// The message dialog: rect as it is; with onScreen moved onto the call's
// screen as an entry dialog is.
WindowPlace MessageDialogPlace(const WindowPlace& rect, const EntryCall& call, bool onScreen);

// Puts an entry dialog where EntryDialogPlace says and makes it topmost, which
// activates it as well; one that is there and topmost already is left alone.
// Returns whether it was moved.
bool PlaceEntryDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                      bool onScreen);
// Puts the message dialog where MessageDialogPlace says, in its place in the
// z-order, unless it is there. Returns whether it was moved.
bool PlaceMessageDialog(CDialog& dialog, const WindowPlace& rect, const EntryCall& call,
                        bool onScreen);
