#include "font_setting.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

FontSettingItems ParseFontSetting(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size() && items.size() < 6) {
        size_t comma = text.find(',', start);
        size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start)
            items.push_back(text.substr(start, end - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    FontSettingItems result;
    if (items.size() > 0)
        result.faceName = items[0].substr(0, kFaceNameChars);
    if (items.size() > 1)
        result.pointSize = DecimalValue(items[1]);
    for (size_t i = 2; i < items.size(); ++i)
        result.flags[i - 2] = DecimalValue(items[i]) & 0xFF;
    return result;
}

int DecimalValue(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string FormatFontSetting(const char* faceName, int pointSize, int strikeOut, int underline,
                              int bold, int italic) {
    const char* format = "%s,%d,%d,%d,%d,%d";
    int length =
        std::snprintf(nullptr, 0, format, faceName, pointSize, strikeOut, underline, bold, italic);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), format, faceName, pointSize, strikeOut, underline, bold,
                  italic);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string StyleText(int strikeOut, int underline, int bold, int italic) {
    const struct {
        int flag;
        const char* word;
    } words[] = {
        {strikeOut, "StrikeOut"}, {underline, "Underline"}, {bold, "Bold"}, {italic, "Italic"}};
    std::string text;
    for (const auto& w : words) {
        if (!w.flag)
            continue;
        if (!text.empty())
            text += ' ';
        text += w.word;
    }
    return text;
}
