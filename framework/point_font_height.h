// Character height in pixels of a font asked for in tenths of a point.
#pragma once

// -|tenths x dotsPerInch / 720|, multiplied first, truncated toward zero.
int PointFontHeight(int tenthsOfPoint, int dotsPerInch);
