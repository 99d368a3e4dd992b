/*
 * Converts between UTF-8 and UTF-16 and finds character boundaries in code-page text, all in the
 * caller's buffers. Both converters send their units through Output, which goes on counting past
 * the end of the buffer, so the same pass measures and writes. CharacterSplitOf tells which of the
 * two character-length functions suits a code page, if either does, and CutOnCharacterBoundary
 * walks text with the lead-byte one.
 */
#include "text_units.h"

#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// What a UTF-8 lead byte promises: how many continuation bytes follow, and the
// range the first of them must lie in to rule out overlongs, surrogates and
// code points above U+10FFFF (the later ones are always 80..BF).
struct SequenceStart {
    int continuations;
    uint32_t firstLow, firstHigh;
    uint32_t payload;
};

// continuations is 0 for bytes that start no multi-byte sequence.
SequenceStart StartOf(unsigned char lead) {
    // C0 and C1 could only begin overlong forms of ASCII, so they count as no lead.
    if (lead >= 0xC2 && lead <= 0xDF)
        return {1, 0x80, 0xBF, lead & 0x1Fu};
    // After E0 a byte below A0 would encode less than U+0800, which fits two bytes; after ED a
    // byte above 9F would reach U+D800, the first surrogate.
    if (lead >= 0xE0 && lead <= 0xEF)
        return {2, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu, lead & 0x0Fu};
    // F0 90 starts at U+10000 and F4 8F ends at U+10FFFF, the bounds of the four-byte range.
    if (lead >= 0xF0 && lead <= 0xF4)
        return {3, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu, lead & 0x07u};
    return {0, 0, 0, 0};
}

// Counts every unit and keeps those that fit.
template <typename Unit> class Output {
  public:
    Output(Unit* out, size_t capacity) : out_(out), capacity_(capacity) {}
    void Put(uint32_t unit) {
        if (count_ < capacity_)
            out_[count_] = static_cast<Unit>(unit);
        ++count_;
    }
    size_t Count() const { return count_; }

  private:
    Unit* out_;
    size_t capacity_;
    size_t count_ = 0;
};

bool IsLeadByte(unsigned char byte, const LeadByteRanges& leads) {
    // The bound also ends the search when all six pairs are in use and no 0, 0 pair follows.
    for (size_t i = 0; i + 1 < sizeof leads.ranges; i += 2) {
        unsigned char first = leads.ranges[i], last = leads.ranges[i + 1];
        if (first == 0 && last == 0)
            return false;
        if (byte >= first && byte <= last)
            return true;
    }
    return false;
}

} // namespace

size_t DecodeUtf8(const char* bytes, size_t length, char16_t* out, size_t capacity) {
    Output<char16_t> output(out, capacity);
    size_t i = 0;
    while (i < length) {
        unsigned char lead = static_cast<unsigned char>(bytes[i++]);
        if (lead < 0x80) {
            output.Put(lead);
            continue;
        }
        SequenceStart start = StartOf(lead);
        if (start.continuations == 0) {
            output.Put(kReplacement);
            continue;
        }
        // Take continuation bytes while they still fit a well-formed sequence;
        // what was taken when one does not is a single maximal subpart.
        uint32_t codePoint = start.payload;
        uint32_t low = start.firstLow, high = start.firstHigh;
        int missing = start.continuations;
        while (missing > 0 && i < length) {
            unsigned char next = static_cast<unsigned char>(bytes[i]);
            // The byte that does not fit is left unread and decoded afresh as a lead: E2 82 41
            // gives U+FFFD and then A.
            if (next < low || next > high)
                break;
            codePoint = codePoint << 6 | (next & 0x3Fu);
            low = 0x80;
            high = 0xBF;
            ++i;
            --missing;
        }
        if (missing > 0) {
            output.Put(kReplacement);
        } else if (codePoint < 0x10000) {
            output.Put(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            codePoint -= 0x10000;
            output.Put(0xD800 | codePoint >> 10);
            output.Put(0xDC00 | (codePoint & 0x3FF));
        }
    }
    return output.Count();
}

bool EncodeUtf8(const char16_t* units, size_t length, char* out, size_t capacity, size_t& needed) {
    needed = 0;
    Output<char> output(out, capacity);
    for (size_t i = 0; i < length; ++i) {
        uint32_t codePoint = units[i];
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            bool paired = codePoint <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
            if (!paired)
                return false;
            // Steps onto the low half, so the loop's own increment moves past the pair.
            ++i;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[i] - 0xDC00);
        }
        if (codePoint < 0x80) {
            output.Put(codePoint);
        } else if (codePoint < 0x800) {
            output.Put(0xC0 | codePoint >> 6);
            output.Put(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
            output.Put(0xE0 | codePoint >> 12);
            output.Put(0x80 | (codePoint >> 6 & 0x3F));
            output.Put(0x80 | (codePoint & 0x3F));
        } else {
            output.Put(0xF0 | codePoint >> 18);
            output.Put(0x80 | (codePoint >> 12 & 0x3F));
            output.Put(0x80 | (codePoint >> 6 & 0x3F));
            output.Put(0x80 | (codePoint & 0x3F));
        }
    }
    needed = output.Count();
    return true;
}

size_t CharacterBytes(const char* text, size_t remaining, const LeadByteRanges& leads) {
    if (remaining == 0)
        return 0;
    // A lead byte before a NUL counts as one byte, so a terminator is not swallowed as a trail
    // byte.
    if (remaining >= 2 && text[1] != '\0' && IsLeadByte(static_cast<unsigned char>(text[0]), leads))
        return 2;
    return 1;
}

size_t Gb18030CharacterBytes(const char* text, size_t remaining) {
    auto at = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
    auto isLead = [](unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; };
    auto isDigit = [](unsigned char byte) { return byte >= 0x30 && byte <= 0x39; };
    if (remaining == 0)
        return 0;
    if (remaining < 2 || !isLead(at(0)))
        return 1;
    // A digit lies below 40, so a lead and digit that fail this test count as one byte: 81 30 41
    // gives 1.
    if (remaining >= 4 && isDigit(at(1)) && isLead(at(2)) && isDigit(at(3)))
        return 4;
    return at(1) >= 0x40 && at(1) <= 0xFE && at(1) != 0x7F ? 2 : 1;
}

CharacterSplit CharacterSplitOf(unsigned codePage, unsigned maxCharBytes,
                                const LeadByteRanges& leads) {
    if (codePage == 54936)
        return CharacterSplit::kGb18030;
    bool hasLeadBytes = leads.ranges[0] != 0 || leads.ranges[1] != 0;
    // A longest character of more than two bytes, as in UTF-8, or of two without lead bytes falls
    // through to kNone.
    if (maxCharBytes == 1 || (maxCharBytes == 2 && hasLeadBytes))
        return CharacterSplit::kLeadBytes;
    return CharacterSplit::kNone;
}

size_t CutOnCharacterBoundary(const char* text, size_t length, size_t maxBytes,
                              const LeadByteRanges& leads) {
    size_t cut = 0;
    while (cut < length) {
        size_t next = cut + CharacterBytes(text + cut, length - cut, leads);
        // A character is kept whole or not at all: with a lead byte, its trail byte and maxBytes
        // 1, the cut stays 0.
        if (next > maxBytes)
            break;
        cut = next;
    }
    return cut;
}
