// Any bytes as UTF-8 text, as UTF-16 text and as double-byte and GB18030 text:
// nothing is written past a buffer, measuring agrees with writing, decoding
// agrees with a plain reference, every result is well formed, and well-formed
// text comes back unchanged from a round trip.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text_units.h"

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

// The reference below judges UTF-8 apart from the decoder: by bit patterns,
// then by the value decoded.

// Bytes of the sequence that a byte starts by its bit pattern; 0 when none.
size_t PatternBytes(uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Bytes of the well-formed character at the start of bytes, 0 when there is none.
size_t WellFormedCharacter(const uint8_t* bytes, size_t length, uint32_t& codePoint) {
    static const uint32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
    size_t size = PatternBytes(bytes[0]);
    if (size == 0 || size > length)
        return 0;
    codePoint = size == 1 ? bytes[0] : bytes[0] & (0x7F >> size);
    for (size_t k = 1; k < size; ++k) {
        if ((bytes[k] & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (bytes[k] & 0x3F);
    }
    if (codePoint < kLowest[size] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return size;
}

bool IsWellFormedUtf8(const char* text, size_t length) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    uint32_t codePoint;
    for (size_t i = 0, size; i < length; i += size)
        if ((size = WellFormedCharacter(bytes + i, length - i, codePoint)) == 0)
            return false;
    return true;
}

// Whether the first size bytes begin a well-formed character: some way of
// finishing them makes one. Second bytes 80, 90 and A0 reach every range a
// second byte may have to lie in; later bytes 80 always fit.
bool BeginsCharacter(const uint8_t* bytes, size_t size) {
    size_t whole = PatternBytes(bytes[0]);
    if (size >= whole)
        return false;
    uint8_t trial[4];
    std::memcpy(trial, bytes, size);
    uint32_t codePoint;
    for (uint8_t second : {0x80, 0x90, 0xA0}) {
        for (size_t k = size; k < whole; ++k)
            trial[k] = k == 1 ? second : 0x80;
        if (WellFormedCharacter(trial, whole, codePoint) == whole)
            return true;
    }
    return false;
}

// What decoding must give: each well-formed character as itself, and each
// maximal subpart (the longest beginning of a well-formed character, or else
// a single byte) as one U+FFFD.
std::vector<char16_t> ReferenceDecode(const char* text, size_t length) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text);
    std::vector<char16_t> units;
    size_t i = 0;
    while (i < length) {
        uint32_t codePoint;
        size_t size = WellFormedCharacter(bytes + i, length - i, codePoint);
        if (size == 0) {
            size = 1;
            while (i + size < length && BeginsCharacter(bytes + i, size + 1))
                ++size;
            units.push_back(0xFFFD);
        } else if (codePoint < 0x10000) {
            units.push_back(static_cast<char16_t>(codePoint));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        }
        i += size;
    }
    return units;
}

bool HasUnpairedSurrogate(const char16_t* units, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (units[i] >= 0xDC00 && units[i] <= 0xDFFF)
            return true;
        if (units[i] >= 0xD800 && units[i] <= 0xDBFF) {
            if (i + 1 == length || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return true;
            ++i;
        }
    }
    return false;
}

// Decodes into a buffer of the measured size and into one shortBy units
// shorter; each buffer is allocated to its exact capacity, so that the
// address sanitizer sees any write past it.
std::vector<char16_t> Decode(const char* bytes, size_t length, size_t shortBy) {
    size_t needed = DecodeUtf8(bytes, length, nullptr, 0);
    std::vector<char16_t> units(needed);
    Check(DecodeUtf8(bytes, length, units.data(), units.size()) == needed);
    std::vector<char16_t> prefix(needed > shortBy ? needed - shortBy : 0);
    Check(DecodeUtf8(bytes, length, prefix.data(), prefix.size()) == needed);
    Check(std::equal(prefix.begin(), prefix.end(), units.begin()));
    return units;
}

// The same for encoding; false when the text is refused, which measuring and
// writing must agree on. A refused text gets a buffer large enough for any
// encoding, which must not be written past either.
bool Encode(const char16_t* units, size_t length, size_t shortBy, std::vector<char>& bytes) {
    size_t needed = 1;
    bool encodable = EncodeUtf8(units, length, nullptr, 0, needed);
    Check(encodable || needed == 0);
    bytes.assign(encodable ? needed : 3 * length, 0);
    size_t written = 1;
    Check(EncodeUtf8(units, length, bytes.data(), bytes.size(), written) == encodable);
    Check(written == needed);
    if (!encodable)
        return false;
    std::vector<char> prefix(needed > shortBy ? needed - shortBy : 0);
    size_t cut = 1;
    Check(EncodeUtf8(units, length, prefix.data(), prefix.size(), cut));
    Check(cut == needed);
    Check(std::equal(prefix.begin(), prefix.end(), bytes.begin()));
    return true;
}

void CheckUtf8(const char* text, size_t length, size_t shortBy) {
    std::vector<char16_t> units = Decode(text, length, shortBy);
    Check(units == ReferenceDecode(text, length));
    Check(!HasUnpairedSurrogate(units.data(), units.size()));
    std::vector<char> again;
    Check(Encode(units.data(), units.size(), shortBy, again));
    Check(IsWellFormedUtf8(again.data(), again.size()));
    bool same = again.size() == length && std::equal(again.begin(), again.end(), text);
    Check(same == IsWellFormedUtf8(text, length));
}

void CheckUtf16(const uint8_t* data, size_t size, size_t shortBy) {
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof units[0]);
    std::vector<char> bytes;
    bool encodable = Encode(units.data(), units.size(), shortBy, bytes);
    Check(encodable == !HasUnpairedSurrogate(units.data(), units.size()));
    if (encodable)
        Check(Decode(bytes.data(), bytes.size(), shortBy) == units);
}

// Lead-byte ranges from the first bytes, whatever they hold; text from the rest.
void CheckCharacters(const uint8_t* data, size_t size, size_t maxBytes) {
    LeadByteRanges leads;
    if (size < sizeof leads.ranges)
        return;
    std::memcpy(leads.ranges, data, sizeof leads.ranges);
    const char* text = reinterpret_cast<const char*>(data) + sizeof leads.ranges;
    size_t length = size - sizeof leads.ranges;
    // Every character to the end: the cut is the last boundary within maxBytes.
    size_t at = 0, lastFit = 0;
    while (at < length) {
        size_t bytes = CharacterBytes(text + at, length - at, leads);
        Check(bytes == 1 || (bytes == 2 && length - at >= 2 && text[at + 1] != '\0'));
        at += bytes;
        if (at <= maxBytes)
            lastFit = at;
    }
    Check(CharacterBytes(text + length, 0, leads) == 0);
    Check(CutOnCharacterBoundary(text, length, maxBytes, leads) == lastFit);
}

// Every GB18030 character ends within the text, and one of four bytes has
// the digits of one.
void CheckGb18030(const char* text, size_t length) {
    for (size_t at = 0; at < length;) {
        size_t bytes = Gb18030CharacterBytes(text + at, length - at);
        Check(bytes == 1 || bytes == 2 || bytes == 4);
        Check(bytes <= length - at);
        if (bytes == 4)
            Check(text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 3] >= '0' &&
                  text[at + 3] <= '9');
        at += bytes;
    }
    Check(Gb18030CharacterBytes(text + length, 0) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t shortBy = size ? data[0] % 8 : 0;
    CheckUtf8(reinterpret_cast<const char*>(data), size, shortBy);
    CheckUtf16(data, size, shortBy);
    CheckCharacters(data, size, size ? data[size - 1] : 0);
    CheckGb18030(reinterpret_cast<const char*>(data), size);
    return 0;
}
