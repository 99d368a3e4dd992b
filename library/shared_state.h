// State that lives from one entry call to the next.
#pragma once

#include "core/value_buffer.h"

// The accepted text of the last dialog: 255 characters and the terminator.
// Never cleared.
extern char g_valueBuffer[kValueBufferChars + 1];

// Placement of the last entry call: centred, or top-left at (g_placeX,
// g_placeY). Each call takes its own copy when it begins (EntryCall).
extern unsigned char g_placeCentered;
extern int g_placeX;
extern int g_placeY;

// Copies text into g_valueBuffer, cut after 255 characters.
void StoreValueText(const char* text);
