// Any bytes a settings file may hold, taken as a single-byte text and as
// UTF-16: every value found lies inside the text on one line, a copy never
// passes its buffer and ends in its terminator, and numbers read anything.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/profile_text.h"

namespace {

void Check(std::u16string_view text) {
    for (const char* key : {"Height", "FaceName", "FitToScreen", ""}) {
        const auto found = FindProfileValue(text, "Tolvar", key);
        if (!found)
            continue;
        if (found->data() < text.data() ||
            found->data() + found->size() > text.data() + text.size())
            __builtin_trap();
        if (found->find_first_of(u"\r\n") != std::u16string_view::npos)
            __builtin_trap();
        for (size_t units : {1, 2, 16, 32, 64, 255}) {
            // One unit past the buffer, to see that it stays untouched.
            char16_t buffer[256];
            std::fill(buffer, buffer + units + 1, u'#');
            size_t length = CopyProfileValue(*found, buffer, units);
            if (length >= units || buffer[length] != u'\0' || buffer[units] != u'#')
                __builtin_trap();
            ProfileInteger(std::u16string_view(buffer, length));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProfileMark mark = ProfileEncodingOf(data, size);
    if (mark.bytes > size)
        __builtin_trap();
    Check(std::u16string(data, data + size));
    std::u16string wide(size / 2, u'\0');
    DecodeLittleEndianUnits(data, size, wide.data());
    Check(wide);
    return 0;
}
