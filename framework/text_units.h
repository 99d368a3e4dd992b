// The text conversions that the system's functions do differently from one
// Windows version to the next and under Wine: UTF-8 to and from UTF-16, and
// the splitting of code-page text into characters. No heap: the caller passes
// the buffers.
#pragma once

#include <cstddef>

// UTF-8 to UTF-16. Returns the number of units the whole text needs and writes
// the first min(needed, capacity) of them, so out == nullptr with capacity 0
// measures; a cut result may end in the high half of a surrogate pair. Each
// maximal subpart of an ill-formed sequence becomes one U+FFFD, the Unicode
// standard's practice; NUL bytes inside length decode as U+0000.
size_t DecodeUtf8(const char* bytes, size_t length, char16_t* out, size_t capacity);

// UTF-16 to UTF-8. False when the text holds an unpaired surrogate: needed is
// then 0, and out, written to within capacity, holds nothing meaningful.
// Otherwise needed is the byte count of the whole text and the first
// min(needed, capacity) bytes are written, so out == nullptr with capacity 0
// measures; a cut result may end inside a character.
bool EncodeUtf8(const char16_t* units, size_t length, char* out, size_t capacity, size_t& needed);

// Lead-byte ranges of a double-byte code page: pairs of first and last byte,
// ended by a 0, 0 pair, laid out as CPINFO::LeadByte so that the Windows side
// can copy that field in. All zero for a single-byte code page.
struct LeadByteRanges {
    unsigned char ranges[12];
};

// Bytes of the character at text: 0 when remaining is 0; 2 when text starts
// with a lead byte and a byte other than NUL follows (the pair itself is for
// the system to judge); else 1.
size_t CharacterBytes(const char* text, size_t remaining, const LeadByteRanges& leads);

// Bytes of the GB18030 character at text: 0 when remaining is 0; 4 for a byte
// 81..FE, a digit, a byte 81..FE and a digit; 2 for a byte 81..FE and one of
// 40..7E or 80..FE; else 1. Whether the system maps it is for the system to
// judge.
size_t Gb18030CharacterBytes(const char* text, size_t remaining);

// How a code page's text splits into its characters.
enum class CharacterSplit {
    kLeadBytes, // by CharacterBytes
    kGb18030,   // by Gb18030CharacterBytes
    kNone,      // characters longer than its lead bytes tell: no way to split
};

// The split of a code page, from what the system tells of it: the bytes of its
// longest character (0 when it tells nothing) and its lead bytes. GB18030
// (54936) has characters of four bytes and no lead bytes to tell of them.
CharacterSplit CharacterSplitOf(unsigned codePage, unsigned maxCharBytes,
                                const LeadByteRanges& leads);

// Length of the longest prefix of text of at most maxBytes bytes that does not
// end inside a double-byte character.
size_t CutOnCharacterBoundary(const char* text, size_t length, size_t maxBytes,
                              const LeadByteRanges& leads);
