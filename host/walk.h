// The walk-through: on a display with nobody at it, runs every export in turn
// through the host's own window, drives each dialog from a second thread as an
// operator would, and saves a screenshot of each state.
#pragma once

#include <windows.h>

#include <string>

#include "tolvar_exports.h"
#include "walk_scripts.h"

struct WalkOptions {
    std::string outDirectory; // screenshots (BMP) and walk.log go here
    const WalkScript* script;
    // Instead of the whole walk, the keypad dialog in every script on this
    // one panel, only TOLVAR.INI differing.
    bool onePanel = false;
    // Instead of the whole walk, the keypad dialog in a large font on a small
    // screen, without FitToScreen and with it.
    bool smallScreen = false;
    // Instead of the whole walk, the numeric dialog with German texts longer
    // than its controls, without FitTexts and with it.
    bool fitTexts = false;
    std::string varnelPath; // empty when there is no Varnel.exe beside the host
    // Empty when there is no preview in the host's folder "preview".
    std::string previewPath;
};

// Runs on its own thread while hostWindow runs on the UI thread; closes the
// window at the end. Returns the number of steps that failed.
int RunWalk(HWND hostWindow, const WalkOptions& options);
