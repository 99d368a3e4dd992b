#include "core/fit_to_screen_setting.h"

bool FitToScreenSetting(const char* text) {
    if (!text)
        return false;
    if (*text == '+' || *text == '-')
        ++text;
    if (!*text)
        return false;
    // Digit by digit, so that no number is too large to be one.
    bool nonzero = false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return false;
        nonzero = nonzero || *text != '0';
    }
    return nonzero;
}
