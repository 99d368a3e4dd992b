// Decimal numbers in the tool's files, read and written whatever locale the
// C runtime has.
#pragma once

#include <cstddef>

// "-2147483648" and the terminator.
constexpr size_t kDecimalChars = 12;

// Leading white space and a sign allowed, stops at the first other character,
// no digits give 0; out-of-range values stop at the int limits.
int DecimalValue(const char* text);

// value in base 10, with a minus sign only when negative; returns the length.
size_t FormatDecimal(int value, char (&text)[kDecimalChars]);
