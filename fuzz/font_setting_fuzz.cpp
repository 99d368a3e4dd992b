// Any FontSetting value a settings file may hold: the split never reads past
// its input, keeps the face name within its field, and reading back what the
// tool writes gives the same items.
#include <cstdint>
#include <string>

#include "core/font_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    FontSettingItems items = ParseFontSetting(text);
    if (items.faceName && items.faceName->size() > kFaceNameChars)
        __builtin_trap();
    for (const auto& flag : items.flags)
        if (flag && (*flag < 0 || *flag > 255))
            __builtin_trap();
    DecimalValue(text);

    // A face name without commas survives the round trip.
    if (items.faceName && items.faceName->find(',') == std::string::npos && items.pointSize) {
        std::string written =
            FormatFontSetting(items.faceName->c_str(), *items.pointSize, 1, 0, 1, 0);
        FontSettingItems back = ParseFontSetting(written);
        if (!back.faceName || *back.faceName != *items.faceName ||
            back.pointSize != items.pointSize)
            __builtin_trap();
    }
    return 0;
}
