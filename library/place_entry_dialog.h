#pragma once

#include "dialog.h"

// Moves the dialog as the placement state says (no repaint).
void MoveEntryDialog(CDialog& dialog);
// Makes the dialog topmost without moving or resizing it.
void MakeEntryDialogTopmost(CDialog& dialog);
// Both, in that order: what every entry dialog does when it opens.
void PlaceEntryDialog(CDialog& dialog);
