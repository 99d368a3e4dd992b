// The size of the panel's screen that the preview shows the library.
#pragma once

struct ScreenSize {
    int width;  // pixels
    int height; // pixels
};

// "WIDTHxHEIGHT" ("x" or "X"), decimal, each from 1 to 32767, the longest
// side the window system keeps; false for anything else.
bool ParseScreenSize(const char* text, ScreenSize& size);
