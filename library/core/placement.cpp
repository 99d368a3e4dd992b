#include "placement.h"

#include <cstdint>

namespace {
int OntoScreen(int start, int length, int screenLength) {
    if (screenLength <= 0)
        return start;
    // 64 bits: a start near the end of the range still has an end.
    if (static_cast<int64_t>(start) + length > screenLength)
        start = screenLength - length;
    // Checked last, so a window too long shows its start: length 1200 on 1000 gives -200, then 0.
    return start < 0 ? 0 : start;
}
} // namespace

ScreenPoint CenteredPosition(int left, int top, int right, int bottom, int screenWidth,
                             int screenHeight) {
    return {(left + screenWidth - right) / 2, (top + screenHeight - bottom) / 2};
}

ScreenPoint MovedOntoScreen(ScreenPoint at, int width, int height, int screenWidth,
                            int screenHeight) {
    return {OntoScreen(at.x, width, screenWidth), OntoScreen(at.y, height, screenHeight)};
}

int KeptWindowLength(int length) {
    if (length < 0)
        return 0;
    return length > 32767 ? 32767 : length;
}

bool DialogManagerLeavesPlace(int left, int top, int width, int height, const Box& work, int frameX,
                              int frameY) {
    return static_cast<int64_t>(left) + width + frameX <= work.right &&
           static_cast<int64_t>(top) + height + frameY <= work.bottom && left >= work.left &&
           top >= work.top;
}
