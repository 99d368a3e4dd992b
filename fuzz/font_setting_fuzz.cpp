// Any FontSetting value a settings file may hold: the split never reads past
// its input, keeps the face name within its field and on a character
// boundary, and reading back what the tool writes gives the same items.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/decimal_text.h"
#include "core/font_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    const LeadByteRanges japanese{{0x81, 0x9F, 0xE0, 0xFC}};
    for (const LeadByteRanges& leads : {LeadByteRanges{}, japanese}) {
        FontSettingItems items = ParseFontSetting(text.c_str(), leads);
        if (items.faceName && std::strlen(items.faceName->text) > kFaceNameChars)
            __builtin_trap();
        for (const auto& flag : items.flags)
            if (flag && (*flag < 0 || *flag > 255))
                __builtin_trap();

        // A face name without commas survives the round trip.
        if (items.faceName && !std::strchr(items.faceName->text, ',') && items.pointSize) {
            char written[kFontSettingBytes];
            FormatFontSetting(written, items.faceName->text, *items.pointSize, 1, 0, 1, 0);
            FontSettingItems back = ParseFontSetting(written, leads);
            if (!back.faceName || std::strcmp(back.faceName->text, items.faceName->text) != 0 ||
                back.pointSize != items.pointSize)
                __builtin_trap();
        }
    }
    int value = DecimalValue(text.c_str());
    char written[kDecimalChars];
    FormatDecimal(value, written);
    if (DecimalValue(written) != value)
        __builtin_trap();
    return 0;
}
