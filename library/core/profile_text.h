// A profile (INI) file's text as the system's profile functions read it, so
// that keys taken from bytes already in memory are the keys those functions
// would give: the text is UTF-16, decoded from the file's bytes as they
// decode it (see ProfileEncodingOf).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// How the profile functions decode a file: by the byte-order mark at its
// start, without one in the system's code page.
enum class ProfileEncoding { kAnsi, kUtf8, kUtf16LittleEndian, kUtf16BigEndian };
struct ProfileMark {
    ProfileEncoding encoding;
    size_t bytes; // of the mark, which is not text
};
ProfileMark ProfileEncodingOf(const unsigned char* bytes, size_t size);

// The size / 2 UTF-16 units of little-endian bytes, into units; an odd last
// byte is left out.
void DecodeLittleEndianUnits(const unsigned char* bytes, size_t size, char16_t* units);

// The value of key in section: in the first section of that name, the first
// line of that key, after its '=' and without the blanks around it. Names
// match without regard to ASCII case. None when there is no such section or
// key, and when that first line has no '=' (it hides any later line of the
// key). section and key are plain ASCII names without blanks at their ends.
std::optional<std::u16string_view> FindProfileValue(std::u16string_view text,
                                                    std::string_view section, std::string_view key);

// What a read of value into a buffer of units characters (at least 1) gives:
// up to a NUL, one pair of quotes around the whole dropped, cut to fit with
// its terminator. Returns the characters written before the terminator.
size_t CopyProfileValue(std::u16string_view value, char16_t* buffer, size_t units);

// The integer read takes the value into a buffer of this many characters...
inline constexpr size_t kProfileIntegerUnits = 30;
// ...and reads it as this: blanks and control characters skipped, an optional
// sign, "0x", "0o" or "0b" for base 16, 8 or 2, digits up to the first that
// is not one, in 32 bits that wrap; 0 when there are none.
uint32_t ProfileInteger(std::u16string_view copied);
