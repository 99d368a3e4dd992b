// State that lives from one entry call to the next.
#pragma once

#include "core/value_buffer.h"
#include "screen_metrics.h"

// The accepted text of the last dialog: 255 characters and the terminator.
// Never cleared.
extern char g_valueBuffer[kValueBufferChars + 1];

// Placement of the next entry dialog: centred, or top-left at (g_placeX, g_placeY).
extern unsigned char g_placeCentered;
extern int g_placeX;
extern int g_placeY;

// The screen as the current entry call found it when it began.
extern ScreenMetrics g_screen;

// Copies text into g_valueBuffer, cut after 255 characters.
void StoreValueText(const char* text);
