#include "decimal_text.h"

#include <climits>

#include "blank_text.h"

int DecimalValue(const char* text) {
    while (IsBlank(*text))
        ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    // Counted towards the negative limit, which has room for one more.
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 - (*text - '0');
        if (value < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return static_cast<int>(value);
    return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

size_t FormatDecimal(int value, char (&text)[kDecimalChars]) {
    char digits[kDecimalChars];
    size_t count = 0;
    // Digits of the magnitude, taken from the negative side so INT_MIN fits;
    // in int, whose division needs no routine of the runtime.
    int rest = value < 0 ? value : -value;
    do {
        digits[count++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    size_t length = 0;
    if (value < 0)
        text[length++] = '-';
    while (count > 0)
        text[length++] = digits[--count];
    text[length] = '\0';
    return length;
}
