// The tool's summary of a font in the key FontSetting: face name, whole points
// and the four style flags, joined by commas.
#pragma once

#include <optional>
#include <string>

// The face name field holds at most this many characters.
constexpr size_t kFaceNameChars = 31;

struct FontSettingItems {
    std::optional<std::string> faceName; // cut to kFaceNameChars
    std::optional<int> pointSize;
    // Strike-out, underline, bold, italic: the low 8 bits of each number.
    std::optional<int> flags[4];
};

// Runs of commas separate as one, and empty items vanish, so that later items
// move forward; items after the sixth are ignored. A missing item stays unset.
FontSettingItems ParseFontSetting(const std::string& text);

// Leading white space and a sign allowed, stops at the first other character,
// no digits give 0; out-of-range values stop at the int limits.
int DecimalValue(const std::string& text);

// "%s,%d,%d,%d,%d,%d".
std::string FormatFontSetting(const char* faceName, int pointSize, int strikeOut, int underline,
                              int bold, int italic);

// The words of the flags that are set, in the order StrikeOut, Underline, Bold,
// Italic, one space between them.
std::string StyleText(int strikeOut, int underline, int bold, int italic);
