/*
 * Answers questions about code pages and character sets from plain numbers and text, with no
 * system calls and no state kept between calls.
 */
#include "core/code_page_rules.h"

unsigned CodePageSetting(const char* text) {
    if (!text || !*text)
        return 0;
    unsigned value = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return 0;
        value = value * 10 + static_cast<unsigned>(*text - '0');
        // Tested after every digit, so value is at most 65535 before the next multiplication and
        // cannot overflow, however long the text is.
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

bool KeepsShiftState(unsigned codePage) {
    const unsigned kUtf7 = 65000, kHz = 52936;
    bool iso2022 = codePage >= 50220 && codePage <= 50229;
    // Their attribute byte switches the script.
    bool iscii = codePage >= 57002 && codePage <= 57011;
    return codePage == kUtf7 || codePage == kHz || iso2022 || iscii;
}
