// White space at the ends of a text, as the C locale's isspace() sees it,
// whatever locale the process has set.
#pragma once

#include <cstddef>

constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

struct TextSpan {
    size_t first;
    size_t length;
};

// The part of text without white space at either end.
inline TextSpan TrimmedSpan(const char* text, size_t length) {
    size_t first = 0;
    while (first < length && IsBlank(text[first]))
        ++first;
    size_t end = length;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    return {first, end - first};
}
