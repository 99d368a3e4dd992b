// What the library's dialogs need to know of the screen.
#pragma once

struct ScreenMetrics {
    int width;  // pixels
    int height; // pixels
    int dotsPerInch;
};

// Asks the system; once per entry call is enough.
ScreenMetrics ReadScreenMetrics();
