#include "point_font_height.h"

#include <cstdint>

#include "wide_division.h"

int PointFontHeight(int tenthsOfPoint, int dotsPerInch) {
    // 64 bits so that a hostile height cannot overflow the product.
    int64_t height = DivideTruncated(static_cast<int64_t>(tenthsOfPoint) * dotsPerInch, 720);
    if (height < 0)
        height = -height;
    if (height > INT32_MAX)
        height = INT32_MAX;
    return static_cast<int>(-height);
}
