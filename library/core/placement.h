// Where an entry dialog goes on the screen.
#pragma once

#include "core/scaling.h"

struct ScreenPoint {
    int x;
    int y;
};

// Top-left corner that centres the window rectangle on a screen of this size;
// each half truncates toward zero, so a window wider than the screen by an odd
// number of pixels loses the half pixel to the right.
ScreenPoint CenteredPosition(int left, int top, int right, int bottom, int screenWidth,
                             int screenHeight);

// The top-left corner that brings a window of this size at `at` wholly onto
// the screen by the least move along each axis; one that is already on it
// stays. Along an axis where the window is longer than the screen its top or
// left edge goes to the screen's; one where the screen has no length leaves
// the window where it is.
ScreenPoint MovedOntoScreen(ScreenPoint at, int width, int height, int screenWidth,
                            int screenHeight);

// The length the window system keeps of a side of a window asked for this
// size: 0 to 32767.
int KeptWindowLength(int length);

// Whether the dialog manager leaves a dialog window that its template puts
// at left, top with this size where it is: it pulls one back that comes
// within the dialog frame (frameX, frameY) of the work area's right or
// bottom edge, or that lies past its left or top edge.
bool DialogManagerLeavesPlace(int left, int top, int width, int height, const Box& work, int frameX,
                              int frameY);
