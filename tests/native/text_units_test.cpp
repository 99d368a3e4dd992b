// UTF-8 to and from UTF-16, and the splitting of code-page text into characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "text_units.h"

namespace {

using namespace std::string_view_literals;

// Fills the UTF-16 buffers before a call. It occurs in none of the expected texts, so a unit that
// was left unwritten, or one written past the capacity, makes a comparison fail.
constexpr char16_t kGuard = 0xBEEF;
// The same for byte buffers. It is the letter Z, so a text with a capital Z must not be added to
// the encoding cases that are compared through it.
constexpr char kByteGuard = '\x5A';

// Measures, then decodes into a buffer of exactly the measured size.
std::u16string Decode(std::string_view bytes) {
    // A null buffer with capacity 0 only counts. The return value is the number of units the whole
    // text needs, whatever the capacity.
    size_t needed = DecodeUtf8(bytes.data(), bytes.size(), nullptr, 0);
    std::u16string units(needed, kGuard);
    // The second call must report the same count as the first, which ties the counting pass to the
    // writing pass for each case in the tables, malformed ones included.
    EXPECT_EQ(DecodeUtf8(bytes.data(), bytes.size(), units.data(), units.size()), needed);
    return units;
}

// Measures, then encodes; "refused" when the text is not encodable.
std::string Encode(std::u16string_view units) {
    // Starts at 1 so that the check for 0 after a refusal proves that the function itself cleared
    // the count.
    size_t needed = 1;
    if (!EncodeUtf8(units.data(), units.size(), nullptr, 0, needed)) {
        EXPECT_EQ(needed, 0u);
        return "refused";
    }
    std::string bytes(needed, kByteGuard);
    // Despite its name this receives the length of the whole text; it equals the bytes written
    // here because the buffer has exactly that size.
    size_t written = 0;
    EXPECT_TRUE(EncodeUtf8(units.data(), units.size(), bytes.data(), bytes.size(), written));
    EXPECT_EQ(written, needed);
    return bytes;
}

// Views instead of C strings, because some cases contain NUL: the sv literals take their length
// from the literal, so "a\0b"sv has three bytes.
struct DecodeCase {
    const char* what;
    std::string_view bytes;
    std::u16string_view units;
};

TEST(DecodeUtf8, WellFormedText) {
    const DecodeCase cases[] = {
        {"empty", ""sv, u""sv},
        {"ASCII", "abc"sv, u"abc"sv},
        {"NUL inside the length", "a\0b"sv, u"a\0b"sv},
        {"two bytes, lowest", "\xC2\x80"sv, u"\u0080"sv},
        {"two bytes", "\xC3\xA9"sv, u"\u00E9"sv},
        {"two bytes, highest", "\xDF\xBF"sv, u"\u07FF"sv},
        {"three bytes, lowest", "\xE0\xA0\x80"sv, u"\u0800"sv},
        {"three bytes", "\xE2\x82\xAC"sv, u"\u20AC"sv},
        {"below the surrogates", "\xED\x9F\xBF"sv, u"\uD7FF"sv},
        {"above the surrogates", "\xEE\x80\x80"sv, u"\uE000"sv},
        {"three bytes, highest", "\xEF\xBF\xBF"sv, u"\uFFFF"sv},
        {"four bytes, lowest", "\xF0\x90\x80\x80"sv, u"\xD800\xDC00"sv},
        {"four bytes", "\xF0\x9F\x98\x80"sv, u"\xD83D\xDE00"sv},
        {"four bytes, F1 lead", "\xF1\x80\x80\x80"sv, u"\xD8C0\xDC00"sv},
        {"four bytes, highest", "\xF4\x8F\xBF\xBF"sv, u"\xDBFF\xDFFF"sv},
        {"mixed", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"sv, u"a\u00E9\u20AC\xD83D\xDE00z"sv},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.units) << c.what;
}

// A sequence that breaks off gives one U+FFFD for all the bytes that could still have begun a
// character; a byte that cannot continue it is looked at afresh. So F0 9F 98 at the end gives one,
// but E0 80 80 gives three: 80 is not allowed after E0, so E0 stands alone and both 80s are
// strays.
TEST(DecodeUtf8, EachMaximalSubpartBecomesOneReplacement) {
    // The first case splits as 61, F1 80 80, E1 80, C2, 62, 80, 63, 80, BF, 64, where each group
    // but the letters is one replacement. Letters that are hex digits are written as \x62 and so
    // on, because a plain b after \xC2 would be read as part of that escape.
    const DecodeCase cases[] = {
        // The Unicode standard's examples of maximal subparts.
        {"mixed truncations and stray continuations",
         "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64"sv,
         u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"sv},
        {"non-shortest forms", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41"sv,
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"sv},
        {"surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41"sv,
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"sv},
        {"above U+10FFFF and bytes never used", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42"sv,
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA\uFFFD\uFFFDB"sv},
        {"truncated sequences", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41"sv,
         u"\uFFFD\uFFFD\uFFFD\uFFFDA"sv},
        // Overlongs: C0, C1 and the E0/F0 second bytes below A0/90 start nothing.
        {"overlong NUL in two bytes", "\xC0\x80"sv, u"\uFFFD\uFFFD"sv},
        {"overlong NUL in three bytes", "\xE0\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD"sv},
        {"overlong NUL in four bytes", "\xF0\x80\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"overlong U+007F", "\xC1\xBF"sv, u"\uFFFD\uFFFD"sv},
        {"overlong U+07FF", "\xE0\x9F\xBF"sv, u"\uFFFD\uFFFD\uFFFD"sv},
        {"overlong U+FFFF", "\xF0\x8F\xBF\xBF"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"high surrogate", "\xED\xA0\x80"sv, u"\uFFFD\uFFFD\uFFFD"sv},
        {"low surrogate", "\xED\xBF\xBF"sv, u"\uFFFD\uFFFD\uFFFD"sv},
        {"surrogate pair in UTF-8", "\xED\xA0\xBD\xED\xB8\x80"sv,
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"U+110000", "\xF4\x90\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"F5 lead", "\xF5\x80\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"five-byte form", "\xF8\x88\x80\x80\x80"sv, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"sv},
        {"FE and FF", "\xFE\xFF"sv, u"\uFFFD\uFFFD"sv},
        {"lone continuation", "\x80"sv, u"\uFFFD"sv},
        {"continuation after a whole character", "\xC3\xA9\xBF"sv, u"\u00E9\uFFFD"sv},
        {"lead cut by ASCII", "\xE2\x82z"sv, u"\uFFFDz"sv},
        {"lead cut by NUL", "\xC3\0"sv, u"\uFFFD\0"sv},
        {"lead cut by a lead", "\xC3\xC3\xA9"sv, u"\uFFFD\u00E9"sv},
        {"two bytes cut at the end", "a\xC3"sv, u"a\uFFFD"sv},
        {"three bytes cut at the end", "a\xE2\x82"sv, u"a\uFFFD"sv},
        {"four bytes cut at the end", "a\xF0\x9F\x98"sv, u"a\uFFFD"sv},
        {"four-byte lead alone at the end", "a\xF4"sv, u"a\uFFFD"sv},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(Decode(c.bytes), c.units) << c.what;
}

TEST(DecodeUtf8, SmallBufferGetsThePrefixAndNothingPastIt) {
    // Nine bytes that become five units, with a surrogate pair in the middle and a truncated lead
    // at the end, so both the pair and the replacement meet the limit.
    const std::string_view bytes = "a\xF0\x9F\x98\x80\xE2\x82\xAC\xC3"sv;
    const std::u16string_view whole = u"a\xD83D\xDE00\u20AC\uFFFD"sv;
    // Runs one past the full length, so that spare room is covered too. Capacity 2 ends between
    // the halves of the pair: the buffer then holds a and D83D, because the prefix is counted in
    // units and not in characters.
    for (size_t capacity = 0; capacity <= whole.size() + 1; ++capacity) {
        std::u16string buffer(whole.size() + 4, kGuard);
        // The count stays 5 for each capacity, which is how a caller notices that its buffer was
        // too small.
        EXPECT_EQ(DecodeUtf8(bytes.data(), bytes.size(), buffer.data(), capacity), whole.size());
        size_t written = capacity < whole.size() ? capacity : whole.size();
        EXPECT_EQ(buffer.substr(0, written), whole.substr(0, written)) << capacity;
        // The buffer has four units more than the text. Everything behind the written prefix must
        // still be the guard, so no terminator is added either.
        EXPECT_EQ(buffer.substr(written), std::u16string(buffer.size() - written, kGuard))
            << capacity;
    }
}

struct EncodeCase {
    const char* what;
    std::u16string_view units;
    std::string_view bytes;
};

// The mirror of the decoding table for valid text. U+FFFD is encoded like any other character
// here; it is not taken as a sign of an earlier error.
TEST(EncodeUtf8, PairedTextIsEncoded) {
    const EncodeCase cases[] = {
        {"empty", u""sv, ""sv},
        {"ASCII and NUL", u"a\0b"sv, "a\0b"sv},
        {"two bytes, lowest", u"\u0080"sv, "\xC2\x80"sv},
        {"two bytes, highest", u"\u07FF"sv, "\xDF\xBF"sv},
        {"three bytes, lowest", u"\u0800"sv, "\xE0\xA0\x80"sv},
        {"below the surrogates", u"\uD7FF"sv, "\xED\x9F\xBF"sv},
        {"above the surrogates", u"\uE000"sv, "\xEE\x80\x80"sv},
        {"replacement character", u"\uFFFD"sv, "\xEF\xBF\xBD"sv},
        {"three bytes, highest", u"\uFFFF"sv, "\xEF\xBF\xBF"sv},
        {"lowest pair", u"\xD800\xDC00"sv, "\xF0\x90\x80\x80"sv},
        {"pair", u"\xD83D\xDE00"sv, "\xF0\x9F\x98\x80"sv},
        {"highest pair", u"\xDBFF\xDFFF"sv, "\xF4\x8F\xBF\xBF"sv},
        {"two pairs in a row", u"\xD83D\xDE00\xD83D\xDE01"sv, "\xF0\x9F\x98\x80\xF0\x9F\x98\x81"sv},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(Encode(c.units), c.bytes) << c.what;
}

// Decoding replaces what is malformed, while encoding refuses the whole text: "ab" before a lone
// high surrogate does not save the call. A high surrogate needs a low one directly after it, so in
// D83D D83D DE00 the first is unpaired although the last two match.
TEST(EncodeUtf8, UnpairedSurrogateIsRefused) {
    // The byte column stays empty because only the word "refused" is compared.
    const EncodeCase cases[] = {
        {"high alone", u"\xD800"sv, {}},
        {"low alone", u"\xDC00"sv, {}},
        {"high at the end", u"ab\xDBFF"sv, {}},
        {"low after text", u"a\xDFFF"sv, {}},
        {"high before text", u"\xD83Dz"sv, {}},
        {"low before high", u"\xDE00\xD83D"sv, {}},
        {"low before low", u"\xDE00\xDE00"sv, {}},
        {"two highs, then a low", u"\xD83D\xD83D\xDE00"sv, {}},
        {"pair, then a low", u"\xD83D\xDE00\xDE00"sv, {}},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(Encode(c.units), "refused") << c.what;
}

TEST(EncodeUtf8, SmallBufferGetsThePrefixAndNothingPastIt) {
    const std::u16string_view units = u"a\u00E9\xD83D\xDE00\u20AC"sv;
    // Ten bytes: one, two, four and three for the four characters.
    const std::string_view whole = "a\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC"sv;
    for (size_t capacity = 0; capacity <= whole.size() + 1; ++capacity) {
        std::string buffer(whole.size() + 4, kByteGuard);
        size_t needed = 0;
        // A buffer that is too small is no failure: the call still returns true, and only the
        // needed length, 10 for each capacity, tells that the text was cut. With capacity 4 the
        // buffer ends in F0, the first byte of a four-byte character.
        EXPECT_TRUE(EncodeUtf8(units.data(), units.size(), buffer.data(), capacity, needed));
        EXPECT_EQ(needed, whole.size());
        size_t written = capacity < whole.size() ? capacity : whole.size();
        EXPECT_EQ(buffer.substr(0, written), whole.substr(0, written)) << capacity;
        EXPECT_EQ(buffer.substr(written), std::string(buffer.size() - written, kByteGuard))
            << capacity;
    }
}

TEST(Utf8, EveryCodePointRoundTrips) {
    for (uint32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Jumps from U+D7FF to U+E000. The surrogates between them are no characters, and the
        // encoder refuses them when they stand alone.
        if (codePoint == 0xD800)
            codePoint = 0xE000;
        // For values above U+FFFF the cast drops the upper bits, but both units are then
        // overwritten by the pair below.
        char16_t units[2] = {char16_t(codePoint)};
        size_t count = 1;
        if (codePoint >= 0x10000) {
            // The pair is computed here and not taken from the functions under test. At the top,
            // 0x10FFFF less 0x10000 is 0xFFFFF, so both halves are 0x3FF and the units are DBFF
            // and DFFF.
            units[0] = char16_t(0xD800 + ((codePoint - 0x10000) >> 10));
            units[1] = char16_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
            count = 2;
        }
        // The shortest form is demanded: 0x7F takes one byte, 0x80 two, 0x800 three and 0x10000
        // four.
        size_t length = codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
        char bytes[4];
        size_t needed = 0;
        // ASSERT ends the test at the first mismatch; with over a million code points, EXPECT
        // could flood the log. The code point is printed in decimal.
        ASSERT_TRUE(EncodeUtf8(units, count, bytes, sizeof bytes, needed)) << codePoint;
        ASSERT_EQ(needed, length) << codePoint;
        char16_t back[2] = {};
        ASSERT_EQ(DecodeUtf8(bytes, needed, back, 2), count) << codePoint;
        ASSERT_EQ(std::u16string_view(back, count), std::u16string_view(units, count)) << codePoint;
    }
}

// Pairs of first and last lead byte, both inclusive: 9F and FC are leads, A1, DF and FD are not.
// The unnamed remaining bytes are zero, which ends the list.
const LeadByteRanges kCodePage932 = {{0x81, 0x9F, 0xE0, 0xFC}};
// All zero, so no byte is a lead and each one counts as a character.
const LeadByteRanges kSingleByte = {};

struct CharacterCase {
    const char* what;
    std::string_view text;
    // A reference, so the ranges must outlive the table; the named constants of this namespace do.
    const LeadByteRanges& leads;
    size_t bytes;
};

// The function judges just the first character of the text. A second byte is not checked against a
// trail range, only for being there and not being NUL, so 82 01 counts two. Nothing left gives 0,
// while NUL or a lone lead gives 1, so a scan moves on as long as text remains.
TEST(CharacterBytes, LeadByteWithAFollowingByteMakesTwo) {
    const CharacterCase cases[] = {
        {"hiragana", "\x82\xA0"sv, kCodePage932, 2},
        {"lowest lead", "\x81\x40"sv, kCodePage932, 2},
        {"end of the first range", "\x9F\xFC"sv, kCodePage932, 2},
        {"start of the second range", "\xE0\x40"sv, kCodePage932, 2},
        {"highest lead", "\xFC\x40"sv, kCodePage932, 2},
        {"any byte but NUL trails", "\x82\x01"sv, kCodePage932, 2},
        {"a lead byte value trails", "\x81\x81\x81"sv, kCodePage932, 2},
        {"ASCII", "A\x82"sv, kCodePage932, 1},
        {"below the first range", "\x80\x40"sv, kCodePage932, 1},
        {"half-width katakana", "\xA1\x82"sv, kCodePage932, 1},
        {"between the ranges", "\xDF\x40"sv, kCodePage932, 1},
        {"above the second range", "\xFD\x40"sv, kCodePage932, 1},
        {"lead at the very end", "\x82"sv, kCodePage932, 1},
        {"lead before NUL", "\x82\0\x40"sv, kCodePage932, 1},
        {"NUL", "\0\x40"sv, kCodePage932, 1},
        {"nothing left", ""sv, kCodePage932, 0},
        {"single-byte code page", "\x82\xA0"sv, kSingleByte, 1},
    };
    for (const CharacterCase& c : cases)
        EXPECT_EQ(CharacterBytes(c.text.data(), c.text.size(), c.leads), c.bytes) << c.what;
}

// Twelve bytes make six pairs, and F1 is found only if the last pair is read. 82 lies in the gap
// between 81 and 83 and must count one.
TEST(CharacterBytes, AllSixRangePairsAreRead) {
    const LeadByteRanges full = {
        {0x81, 0x81, 0x83, 0x83, 0x85, 0x85, 0x87, 0x87, 0x89, 0x89, 0xF0, 0xF1}};
    EXPECT_EQ(CharacterBytes("\xF1\x40", 2, full), 2u);
    EXPECT_EQ(CharacterBytes("\x82\x40", 2, full), 1u);
    // A pair of zeros ends the list, so the F0 to F1 range behind it is not seen and F1 counts
    // one.
    const LeadByteRanges endedEarly = {{0x81, 0x81, 0, 0, 0xF0, 0xF1}};
    EXPECT_EQ(CharacterBytes("\xF1\x40", 2, endedEarly), 1u);
}

struct Gb18030Case {
    const char* what;
    std::string_view text;
    size_t bytes;
};

// The second byte decides: 40 to 7E or 80 to FE makes two bytes, 30 to 39 asks for a further lead
// and digit to make four. If those do not follow, the result falls back to 1. For 81 30 81 41 a
// scan therefore goes on at the 30 and then takes 81 41 as a pair.
TEST(Gb18030CharacterBytes, OneTwoOrFourBytesByTheirRanges) {
    const Gb18030Case cases[] = {
        {"ASCII", "A\x81\x40"sv, 1},
        {"NUL", "\0\x81"sv, 1},
        {"two bytes, lowest", "\x81\x40"sv, 2},
        {"two bytes, below DEL", "\x81\x7E"sv, 2},
        {"two bytes, above DEL", "\x81\x80"sv, 2},
        {"two bytes, highest", "\xFE\xFE"sv, 2},
        {"common hanzi", "\xD6\xD0\xCE\xC4"sv, 2},
        {"four bytes, lowest", "\x81\x30\x81\x30"sv, 4},
        {"four bytes, highest", "\xFE\x39\xFE\x39"sv, 4},
        {"four bytes of the supplementary planes", "\x90\x30\x81\x30"sv, 4},
        {"four bytes, then more", "\x81\x30\x81\x30\x41"sv, 4},
        {"DEL is no trail", "\x81\x7F"sv, 1},
        {"FF is no trail", "\x81\xFF"sv, 1},
        {"a control byte is no trail", "\x81\x20"sv, 1},
        {"NUL is no trail", "\x81\0"sv, 1},
        {"80 leads nothing", "\x80\x40"sv, 1},
        {"FF leads nothing", "\xFF\x40"sv, 1},
        {"lead at the very end", "\x81"sv, 1},
        {"digit then the end", "\x81\x30"sv, 1},
        {"digit, lead, then the end", "\x81\x30\x81"sv, 1},
        {"digit, lead, no digit", "\x81\x30\x81\x41"sv, 1},
        {"digit, no lead", "\x81\x30\x30\x30"sv, 1},
        {"digit, FF", "\x81\x30\xFF\x30"sv, 1},
        {"digit, 80", "\x81\x30\x80\x30"sv, 1},
        {"nothing left", ""sv, 0},
    };
    for (const Gb18030Case& c : cases)
        EXPECT_EQ(Gb18030CharacterBytes(c.text.data(), c.text.size()), c.bytes) << c.what;
}

// Lead bytes suffice for single bytes, or for at most two bytes with ranges given. 54936 is
// recognised by its number whatever size is passed: with size 0 it still gives kGb18030, whereas
// 99 with size 0 gives kNone.
TEST(CharacterSplitOf, LeadBytesWhereTheyTellEveryCharacter) {
    const struct {
        const char* what;
        unsigned codePage, maxCharBytes;
        const LeadByteRanges& leads;
        CharacterSplit split;
    } cases[] = {
        {"single-byte", 1252, 1, kSingleByte, CharacterSplit::kLeadBytes},
        {"double-byte", 932, 2, kCodePage932, CharacterSplit::kLeadBytes},
        {"GB18030 as the system tells it", 54936, 4, kSingleByte, CharacterSplit::kGb18030},
        {"GB18030, whatever the system tells", 54936, 0, kSingleByte, CharacterSplit::kGb18030},
        {"longer characters without lead bytes", 65000, 5, kSingleByte, CharacterSplit::kNone},
        {"longer characters than lead bytes tell", 20000, 4, kCodePage932, CharacterSplit::kNone},
        {"two bytes without lead bytes", 20000, 2, kSingleByte, CharacterSplit::kNone},
        {"unknown to the system", 99, 0, kSingleByte, CharacterSplit::kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterSplitOf(c.codePage, c.maxCharBytes, c.leads), c.split) << c.what;
}

// Owns its text, unlike the other case types, because many texts are put together at run time by
// Repeat.
struct CutCase {
    const char* what;
    std::string text;
    const LeadByteRanges& leads;
    size_t maxBytes;
    size_t cut;
};

std::string Repeat(std::string_view piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The boundary is found from the front, since a trail byte may have the value of a lead byte and
// the bytes before the limit alone do not tell. Sixteen pairs with limit 31: fifteen end at 30,
// the next would end at 32, so the cut is 30. One A in front shifts the pairs and 31 becomes a
// boundary.
TEST(CutOnCharacterBoundary, NeverEndsInsideADoubleByteCharacter) {
    // The cut can be 0 for a text that is not empty: 81 81 81 with limit 1 has no whole character
    // in the first byte. The case with NUL passes its length of 4, as the constructor would
    // otherwise stop at the NUL.
    const CutCase cases[] = {
        {"31 bytes land inside the sixteenth pair", Repeat("\x82\xA0", 16), kCodePage932, 31, 30},
        {"31 bytes land after a pair", "A" + Repeat("\x82\xA0", 16), kCodePage932, 31, 31},
        {"31 bytes of single bytes", Repeat("\xB1", 40), kCodePage932, 31, 31},
        {"shorter than the limit", "A\x82\xA0z", kCodePage932, 31, 4},
        {"exactly the limit", Repeat("\x82\xA0", 2), kCodePage932, 4, 4},
        {"lone lead at the end counts one", "AB\x82", kCodePage932, 31, 3},
        {"lead before NUL counts one", std::string("\x82\0\x82\xA0", 4), kCodePage932, 2, 2},
        {"lead byte values as trails", "\x81\x81\x81", kCodePage932, 1, 0},
        {"lead byte values as trails, two", "\x81\x81\x81", kCodePage932, 2, 2},
        {"limit 0", "AB", kCodePage932, 0, 0},
        {"empty", "", kCodePage932, 31, 0},
        {"single-byte code page cuts anywhere", Repeat("\x82\xA0", 16), kSingleByte, 31, 31},
        {"single-byte code page, short text", "\x82\xA0", kSingleByte, 31, 2},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(CutOnCharacterBoundary(c.text.data(), c.text.size(), c.maxBytes, c.leads), c.cut)
            << c.what;
}

} // namespace
