/*
 * Defines the state that entry calls share, with centred placement as the starting value.
 */
#include "shared_state.h"

#include <cstring>

char g_valueBuffer[kValueBufferChars + 1];
unsigned char g_placeCentered = 1;
int g_placeX = 0;
int g_placeY = 0;

void StoreValueText(const char* text) {
    std::strncpy(g_valueBuffer, text, kValueBufferChars);
    // strncpy writes no terminator when text has 255 characters or more.
    g_valueBuffer[kValueBufferChars] = '\0';
}
