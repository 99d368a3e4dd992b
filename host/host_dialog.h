// The demo host's one window: the tags of the stand-in, the arguments, a button
// per export, and what the last call returned, wrote and asked of TAGLINK.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "tolvar_exports.h"

struct HostSetup {
    TolvarExports exports;
    TagLinkControl tagLink;
    // Where the fields are kept between runs; empty: not kept.
    std::string argumentsIni;
    // Run on a thread of its own once the window is up (the walk-through); it
    // ends the window when it is done. Its result is the host's exit code.
    std::function<int(HWND)> driver;
};

// Runs the window until it is closed; returns the driver's result, or 0.
int RunHostDialog(const HostSetup& setup);

// Export calls that have returned so far; a driver waits on it.
long HostCallsCompleted();
