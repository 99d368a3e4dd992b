// Any text: ParseNumber gives glibc's strtod in the "C" locale bit for bit,
// where strtod reads the decimal syntax. Where strtod reads a hexadecimal
// number, an infinity or a NaN, the decimal syntax takes only what comes
// before it ("0" of "0x"), and ParseNumber gives strtod of that.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number_text.h"

namespace {

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DecimalStrtod(std::string text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    if (start < text.size() && (text[start] == '+' || text[start] == '-'))
        ++start;
    size_t read = end - text.c_str();
    if (read <= start)
        return value;
    char first = text[start];
    if (first == 'i' || first == 'I' || first == 'n' || first == 'N')
        text.resize(start);
    else if (read > start + 1 && first == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X'))
        text.resize(start + 1);
    else
        return value;
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string text(bytes, size);
    uint64_t expected = Bits(DecimalStrtod(text));
    if (Bits(ParseNumber(bytes, size)) != expected || Bits(ParseNumber(text.c_str())) != expected)
        __builtin_trap();
    return 0;
}
