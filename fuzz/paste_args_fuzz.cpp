// Any name the script editor may hand over: nothing is written past the output
// buffer that the caller sized by the contract (name length + 101 bytes).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/paste_args.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name(reinterpret_cast<const char*>(data), size);
    name = name.c_str(); // up to the first NUL, as the caller's text ends there
    std::vector<char> text(name.size() + 101);
    uint32_t result = PasteArgsTemplate(name.c_str(), text.data());
    if (result) {
        size_t first = result & 0xFFFF, end = result >> 16;
        if (first >= end || end > std::strlen(text.data()))
            __builtin_trap();
    }
    return 0;
}
