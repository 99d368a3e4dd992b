// Any text the operator may type, against any pair of limits: the verdict is
// consistent with the rules, an accepted text is one number that fits the
// value buffer, and what it writes lies within limits that are numbers.
#include <cstdint>
#include <cstdlib>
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
    // One decimal number: strtod reads all of it, and it holds neither blanks
    // nor an exponent.
    std::string trimmed(entry, check.text.first, check.text.length);
    char* end = nullptr;
    double value = std::strtod(trimmed.c_str(), &end);
    bool number = !trimmed.empty() && end == trimmed.c_str() + trimmed.size() &&
                  trimmed.find_first_not_of("0123456789.-+") == std::string::npos;
    if (check.verdict == EntryVerdict::kAccepted &&
        (!number || check.text.length > static_cast<size_t>(kValueBufferChars)))
        __builtin_trap();
    // Such a number gets the format message only as a negative zero or when too long.
    if (check.verdict == EntryVerdict::kFormatMessage && number &&
        !(trimmed[0] == '-' && value == 0.0) &&
        check.text.length <= static_cast<size_t>(kValueBufferChars))
        __builtin_trap();
    // The procedure refuses limits that are not a low below a high.
    if (check.verdict == EntryVerdict::kAccepted && limits[0] < limits[1]) {
        double written = ValueWithinLimits(check.value, limits[0], limits[1]);
        if (written < limits[0] || written > limits[1])
            __builtin_trap();
        // Inside the limits the value is written as typed.
        if (check.value >= limits[0] && check.value <= limits[1] && written != check.value)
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
