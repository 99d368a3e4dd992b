// What one entry call settles when it begins, for every dialog it opens: a
// value of the call, so that nothing a later call does can move its dialogs.
#pragma once

#include "screen_metrics.h"

struct EntryCall {
    // Centred on the screen, or with the top-left corner at x, y.
    bool centred;
    int x;
    int y;
    ScreenMetrics screen;
};
