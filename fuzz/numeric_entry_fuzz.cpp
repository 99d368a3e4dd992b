// Any text the operator may type, against any pair of limits: the verdict is
// consistent with the rules and an accepted text fits the value buffer.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/numeric_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double limits[2] = {0, 0};
    if (size < sizeof limits)
        return 0;
    std::memcpy(limits, data, sizeof limits);
    std::string entry(reinterpret_cast<const char*>(data + sizeof limits), size - sizeof limits);
    entry = entry.c_str();

    EntryCheck check = CheckNumericEntry(entry.c_str(), limits[0], limits[1]);
    if (check.verdict == EntryVerdict::kAccepted) {
        if (check.text.length > static_cast<size_t>(kValueBufferChars))
            __builtin_trap();
        for (size_t i = 0; i < check.text.length; ++i)
            if (!std::strchr(" 0123456789.-+", entry[check.text.first + i]))
                __builtin_trap();
    }
    char shown[kNumberChars];
    FormatNumber(check.value, shown);
    FormatNumber(limits[0], shown);
    FormatNumber(limits[1], shown);
    if (std::strlen(shown) >= kNumberChars)
        __builtin_trap();
    return 0;
}
