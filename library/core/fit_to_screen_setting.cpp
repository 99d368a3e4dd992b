#include "core/fit_to_screen_setting.h"

bool IsSwitchNumber(const char* text) {
    if (!text)
        return false;
    if (*text == '+' || *text == '-')
        ++text;
    if (!*text)
        return false;
    // Digit by digit, so that no number is too large to be one.
    for (; *text; ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

bool FitToScreenSetting(const char* text) {
    if (!IsSwitchNumber(text))
        return false;
    for (; *text; ++text)
        if (*text >= '1' && *text <= '9')
            return true;
    return false;
}
