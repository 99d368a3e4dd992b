/*
 * Settles reading direction and layout from setting strings and a code page number, then applies
 * the result to single controls. The two decisions stay separate: texts may read from the right in
 * a dialog that is not mirrored.
 */
#include "core/text_direction.h"

#include <cstring>

RightToLeftSetting ReadRightToLeftSetting(const char* text) {
    if (text && std::strcmp(text, "1") == 0)
        return RightToLeftSetting::kOn;
    if (text && std::strcmp(text, "0") == 0)
        return RightToLeftSetting::kOff;
    // Null lands here too, as does "1" followed by a blank, since the comparisons are exact.
    return RightToLeftSetting::kByCodePage;
}

bool ReadMirrorLayoutSetting(const char* text) {
    return text && std::strcmp(text, "1") == 0;
}

bool IsRightToLeftCodePage(unsigned codePage) {
    switch (codePage) {
    case 1255:  // Hebrew
    case 1256:  // Arabic
    case 28596: // ISO 8859-6, Arabic
    case 28598: // ISO 8859-8, Hebrew
        return true;
    default:
        return false;
    }
}

TextDirection DecideTextDirection(RightToLeftSetting rightToLeft, bool mirrorLayout,
                                  unsigned codePage) {
    bool rtl = rightToLeft == RightToLeftSetting::kOn ||
               (rightToLeft == RightToLeftSetting::kByCodePage && IsRightToLeftCodePage(codePage));
    return {rtl, rtl && mirrorLayout};
}

TextAlign DirectedAlign(TextAlign templateAlign, ControlRole role, const TextDirection& direction) {
    if (direction.mirrored) {
        switch (templateAlign) {
        case TextAlign::kLeft:
            return TextAlign::kRight;
        case TextAlign::kRight:
            return TextAlign::kLeft;
        case TextAlign::kCenter:
            return TextAlign::kCenter;
        }
    }
    // Reached only unmirrored, since each alignment has returned above.
    if (direction.rightToLeft && role == ControlRole::kScriptText &&
        templateAlign == TextAlign::kLeft)
        return TextAlign::kRight;
    return templateAlign;
}

int KeyLeftKeepingOrder(int left, int width, int blockLeft, int blockRight) {
    // In a block from 10 to 100, a key 20 wide at 10 goes to 80, and one at 80 to 10.
    return blockLeft + blockRight - left - width;
}
