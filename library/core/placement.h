// Where an entry dialog goes on the screen.
#pragma once

struct ScreenPoint {
    int x;
    int y;
};

// Top-left corner that centres the window rectangle on a screen of this size;
// each half truncates toward zero, so a window wider than the screen by an odd
// number of pixels loses the half pixel to the right.
ScreenPoint CenteredPosition(int left, int top, int right, int bottom, int screenWidth,
                             int screenHeight);

// The length the window system keeps of a side of a window asked for this
// size: 0 to 32767.
int KeptWindowLength(int length);
