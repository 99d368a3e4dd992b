// Any file given to the preview with /texts: taken or refused, every text it
// takes ends within its field, and a refusal names a line of the file.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/texts_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the bytes read, with nothing after them.
    std::vector<char> bytes(data, data + size);
    static PreviewTexts texts;
    texts = PreviewTexts{};
    TextsFileRefusal refusal = ParseTextsFile(bytes.data(), bytes.size(), texts);
    for (const char(&text)[kPreviewTextBytes] : texts.texts)
        if (!std::memchr(text, '\0', sizeof text))
            __builtin_trap();
    if (refusal.why && (refusal.line < 0 || static_cast<size_t>(refusal.line) > size))
        __builtin_trap();
    return 0;
}
