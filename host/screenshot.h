// Pictures of what is on the screen, for the walk-through.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The smallest rectangle around the windows, grown by margin and kept on the screen.
RECT AreaAround(const std::vector<HWND>& windows, int margin);
// Writes that part of the screen as a 24-bit BMP file; false when it could not.
bool SaveScreenshot(const RECT& area, const std::string& bmpPath);
