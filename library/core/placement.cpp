#include "placement.h"

ScreenPoint CenteredPosition(int left, int top, int right, int bottom, int screenWidth,
                             int screenHeight) {
    return {(left + screenWidth - right) / 2, (top + screenHeight - bottom) / 2};
}

int KeptWindowLength(int length) {
    if (length < 0)
        return 0;
    return length > 32767 ? 32767 : length;
}
