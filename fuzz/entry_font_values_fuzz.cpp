// Any numbers a settings file may hold, through the entry font and scaling
// arithmetic: no overflow, and a rectangle never turns inside out.
#include <cstdint>
#include <cstring>

#include "core/scaling.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int v[6];
    if (size < sizeof v)
        return 0;
    std::memcpy(v, data, sizeof v);
    EntryFontTenths(v[0]);
    EntryFontWidth(v[1]);
    FontFitsScreen(v[0], v[1], 1024, 768);
    int low = ScaleLength(v[2], v[4], v[5]);
    int high = ScaleLength(v[2] > v[3] ? v[2] : v[3], v[4], v[5]);
    if (v[4] > 0 && v[5] > 0 && low > high)
        __builtin_trap();
    return 0;
}
