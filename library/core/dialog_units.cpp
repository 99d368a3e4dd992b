/*
 * Converts template units to pixels with integers only, and back by trying candidates through that
 * same forward conversion.
 */
#include "core/dialog_units.h"

#include <cstdint>

#include "wide_division.h"

int DialogUnitsToPixels(int units, int base, int unitsPerBase) {
    if (unitsPerBase <= 0)
        return 0;
    // The product is taken in 64 bits so it cannot overflow. With base 6 and 4 units per base, 5
    // units give (30 + 2) / 4 = 8, and -5 give -8.
    int64_t product = static_cast<int64_t>(units) * base;
    int64_t half = unitsPerBase / 2;
    return static_cast<int>(
        DivideTruncated(product >= 0 ? product + half : product - half, unitsPerBase));
}

bool DialogUnitsForPixels(int pixels, int base, int unitsPerBase, short& units) {
    if (base <= 0 || base > unitsPerBase)
        return false;
    // Each unit adds at most one pixel: the value lies next to the quotient.
    int64_t near = DivideTruncated(static_cast<int64_t>(pixels) * unitsPerBase, base);
    // Ascending, so the lowest match of the five wins: 3 pixels at base 2 of 4 start from 6 and
    // yield 5.
    for (int64_t tried = near - 2; tried <= near + 2; ++tried) {
        if (tried < INT16_MIN || tried > INT16_MAX)
            continue;
        if (DialogUnitsToPixels(static_cast<int>(tried), base, unitsPerBase) == pixels) {
            units = static_cast<short>(tried);
            return true;
        }
    }
    return false;
}

BaseUnits FontBaseUnits(int alphabetWidth, int height) {
    // Dividing by 26 gives twice the average: 338 becomes 13, then 7.
    return {(alphabetWidth / 26 + 1) / 2, height};
}

bool UnitIsAtMostOnePixel(const BaseUnits& base) {
    return base.x >= 1 && base.x <= kUnitsPerBaseX && base.y >= 1 && base.y <= kUnitsPerBaseY;
}
