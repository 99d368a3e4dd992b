/*
 * Takes the FontSetting text apart, puts it together again and builds the words shown for the
 * style flags. Parsing first collects the non-empty items as pieces of the caller's text and then
 * gives them a meaning by position: face name, points, four flags. Formatting writes the same
 * order.
 */
#include "font_setting.h"

#include <cstring>

#include "decimal_text.h"

namespace {

// One item of the summary, up to the next comma.
struct Item {
    // Points into the caller's text, so length alone marks the end.
    const char* text;
    size_t length;
};

} // namespace

FontSettingItems ParseFontSetting(const char* text, const LeadByteRanges& leads) {
    Item items[6];
    size_t count = 0;
    for (const char* start = text; count < 6;) {
        const char* comma = std::strchr(start, ',');
        size_t length = comma ? static_cast<size_t>(comma - start) : std::strlen(start);
        // Empty items are not stored: "Arial,,10" gives Arial and 10, and 10 becomes the point
        // size.
        if (length > 0)
            items[count++] = {start, length};
        if (!comma)
            break;
        start = comma + 1;
    }
    FontSettingItems result;
    if (count > 0) {
        // Zeroed, so that the name has its terminator even at the full 31 bytes.
        FaceNameText face{};
        size_t length =
            CutOnCharacterBoundary(items[0].text, items[0].length, kFaceNameChars, leads);
        std::memcpy(face.text, items[0].text, length);
        result.faceName = face;
    }
    // Each number stops at its comma at the latest: the next character is one.
    if (count > 1)
        result.pointSize = DecimalValue(items[1].text);
    // Items 2 to 5 become flags 0 to 3; after the mask 257 reads as 1.
    for (size_t i = 2; i < count; ++i)
        result.flags[i - 2] = DecimalValue(items[i].text) & 0xFF;
    return result;
}

void FormatFontSetting(char (&text)[kFontSettingBytes], const char* faceName, int pointSize,
                       int strikeOut, int underline, int bold, int italic) {
    size_t length = 0;
    while (length < kFaceNameChars && faceName[length]) {
        text[length] = faceName[length];
        ++length;
    }
    for (int number : {pointSize, strikeOut, underline, bold, italic}) {
        char digits[kDecimalChars];
        size_t count = FormatDecimal(number, digits);
        text[length++] = ',';
        std::memcpy(text + length, digits, count);
        length += count;
    }
    text[length] = '\0';
}

// All four words take 9 + 9 + 4 + 6 characters and three spaces, 31 in all, so the terminator
// exactly fills the buffer.
void StyleText(char (&text)[kStyleTextBytes], int strikeOut, int underline, int bold, int italic) {
    const struct {
        int flag;
        const char* word;
    } words[] = {
        {strikeOut, "StrikeOut"}, {underline, "Underline"}, {bold, "Bold"}, {italic, "Italic"}};
    text[0] = '\0';
    for (const auto& w : words) {
        if (!w.flag)
            continue;
        if (text[0])
            std::strcat(text, " ");
        std::strcat(text, w.word);
    }
}
