#include "screen_size.h"

namespace {

constexpr int kLongestSide = 32767;

// Digits up to a character that is not one; false when there are none or
// the number passes kLongestSide.
bool ParseSide(const char*& text, int& side) {
    side = 0;
    const char* start = text;
    for (; *text >= '0' && *text <= '9'; ++text) {
        side = side * 10 + (*text - '0');
        if (side > kLongestSide)
            return false;
    }
    return text != start && side > 0;
}

} // namespace

bool ParseScreenSize(const char* text, ScreenSize& size) {
    if (!text || !ParseSide(text, size.width) || (*text != 'x' && *text != 'X'))
        return false;
    ++text;
    return ParseSide(text, size.height) && *text == '\0';
}
