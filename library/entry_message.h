// A script's error text shown over an entry dialog, and the entry handed back.
#pragma once

#include "edit.h"
#include "entry_call.h"

// Shows message modally, then selects the first selectionEnd units of
// entryField and scrolls the caret into view. false when the message dialog
// could not be shown (memory, its images, its window). ownerFitted: the font
// of the entry dialog, when that was made smaller to fit the screen.
bool ShowEntryMessage(const char* message, CEdit& entryField, int selectionEnd,
                      const EntryCall& call, const LOGFONTA* ownerFitted);
