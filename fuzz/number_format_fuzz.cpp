// Any double: FormatNumber writes what "%-.6lg" prints, byte for byte. glibc
// stands in for the Windows runtime, which prints the same for every double
// but a NaN with its sign bit set: "nan" there, "-nan" here.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double value;
    if (size != sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    char printed[kNumberChars];
    std::snprintf(printed, sizeof printed, "%-.6lg", value);
    const char* expected = std::isnan(value) ? "nan" : printed;

    char shown[kNumberChars];
    FormatNumber(value, shown);
    if (std::strcmp(shown, expected) != 0)
        __builtin_trap();
    return 0;
}
