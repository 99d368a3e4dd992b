#include "placement.h"

ScreenPoint CenteredPosition(int left, int top, int right, int bottom, int screenWidth,
                             int screenHeight) {
    return {(left + screenWidth - right) / 2, (top + screenHeight - bottom) / 2};
}
