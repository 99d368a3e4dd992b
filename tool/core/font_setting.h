// The tool's summary of a font in the key FontSetting: face name, whole points
// and the four style flags, joined by commas.
#pragma once

#include <cstddef>
#include <optional>

#include "text_units.h"

// The face name field holds at most this many bytes.
constexpr size_t kFaceNameChars = 31;

struct FaceNameText {
    char text[kFaceNameChars + 1];
};

struct FontSettingItems {
    // Cut to kFaceNameChars bytes, never inside a double-byte character.
    std::optional<FaceNameText> faceName;
    std::optional<int> pointSize;
    // Strike-out, underline, bold, italic: the low 8 bits of each number.
    std::optional<int> flags[4];
};

// Runs of commas separate as one, and empty items vanish, so that later items
// move forward; items after the sixth are ignored. A missing item stays unset.
// leads are the lead bytes of the text's code page.
FontSettingItems ParseFontSetting(const char* text, const LeadByteRanges& leads);

// Room for the longest summary: a face name and five numbers with commas.
constexpr size_t kFontSettingBytes = kFaceNameChars + 5 * 12 + 1;

// "%s,%d,%d,%d,%d,%d" for a face name of at most kFaceNameChars bytes.
void FormatFontSetting(char (&text)[kFontSettingBytes], const char* faceName, int pointSize,
                       int strikeOut, int underline, int bold, int italic);

// "StrikeOut Underline Bold Italic" and the terminator.
constexpr size_t kStyleTextBytes = 32;

// The words of the flags that are set, in the order StrikeOut, Underline, Bold,
// Italic, one space between them.
void StyleText(char (&text)[kStyleTextBytes], int strikeOut, int underline, int bold, int italic);
