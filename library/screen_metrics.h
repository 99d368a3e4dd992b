// What the library's dialogs need to know of the screen.
#pragma once

struct ScreenMetrics {
    int width;  // pixels
    int height; // pixels
    int dotsPerInch;
    // Whether the screen is the only monitor, whose work area is then the
    // primary one; asked once, since asking costs more than a dialog's layout.
    bool oneMonitor;
};

// Asks the system; once per entry call is enough.
ScreenMetrics ReadScreenMetrics();
