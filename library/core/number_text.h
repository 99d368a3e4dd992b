// Numbers as text in the form of the "C" locale, whatever locale the host has
// set: the library shares the C runtime with its host, so the runtime's own
// conversions would follow the host's decimal point.
#pragma once

#include <cstddef>

// Room for any number that FormatNumber writes, with its terminator.
const int kNumberChars = 24;

// Six significant digits without trailing zeros, as the runtime of the
// Windows build prints "%-.6lg" in the "C" locale: the exact value rounded
// half to even, "inf" and "-inf", and "nan" for a NaN of either sign.
void FormatNumber(double value, char (&buffer)[kNumberChars]);

// The value of the decimal number at the start of the text, as strtod reads
// it in the "C" locale: white space, an optional sign, digits with an
// optional '.' and fraction, an optional exponent; the first character that
// does not fit ends the number. Correctly rounded for any number of digits;
// too large gives an infinity, too small a zero of the number's sign. No
// number at all gives 0. Hexadecimal numbers, "inf" and "nan" are not read:
// "0x10" gives 0, "-inf" gives 0.
double ParseNumber(const char* text, std::size_t length);

// The same for a text that ends with a NUL.
double ParseNumber(const char* text);

// Whether the text is one decimal number and nothing else: an optional sign,
// then digits with at most one '.' among or around them, at least one digit.
// No white space, no exponent.
bool IsDecimalNumber(const char* text, std::size_t length);
