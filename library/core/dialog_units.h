// Dialog template units and pixels, converted as the dialog manager converts
// them, and back.
#pragma once

// A font's dialog base units: pixels for 4 horizontal and for 8 vertical units.
struct BaseUnits {
    int x;
    int y;
};

// Horizontal and vertical template units per base unit.
constexpr int kUnitsPerBaseX = 4;
constexpr int kUnitsPerBaseY = 8;

// units x base / unitsPerBase rounded half away from zero, as the system's
// MulDiv, which the dialog manager converts with.
int DialogUnitsToPixels(int units, int base, int unitsPerBase);

// The smallest template value, within a template's 16-bit field, that the
// dialog manager converts to exactly pixels; false when there is none.
bool DialogUnitsForPixels(int pixels, int base, int unitsPerBase, short& units);

// The base units of a font from the width of the 52 letters a to z and A to Z
// in it and its height (tmHeight): the average letter width, rounded.
BaseUnits FontBaseUnits(int alphabetWidth, int height);

// Whether every pixel length can be written in a template laid out in a font
// of these base units: one unit is at most one pixel, and at least a part of one.
bool UnitIsAtMostOnePixel(const BaseUnits& base);
