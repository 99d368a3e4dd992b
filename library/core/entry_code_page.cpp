/*
 * Reads a code page number from text and sorts font character sets, in functions that keep no
 * state.
 */
#include "core/entry_code_page.h"

unsigned CodePageSetting(const char* text) {
    if (!text || !*text)
        return 0;
    unsigned value = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return 0;
        value = value * 10 + static_cast<unsigned>(*text - '0');
        // "65535" passes and "65536" gives 0; leaving at once keeps longer numbers from wrapping
        // round.
        if (value > 65535)
            return 0;
    }
    return value;
}

bool CharSetNamesOneScript(unsigned char charSet) {
    switch (charSet) {
    case 0:   // ANSI
    case 1:   // DEFAULT
    case 2:   // SYMBOL
    case 77:  // MAC
    case 255: // OEM
        return false;
    default:
        return true;
    }
}
