// Letter case of the ASCII letters alone, whatever the code page or the
// locale: names of options, of texts and of faces are matched in it.
#pragma once

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
