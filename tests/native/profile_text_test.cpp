/*
 * Checks how a value is found in the text of a profile, copied out, read as an integer, and how
 * the file's encoding is recognised. Most tests go through Read, which widens the file, looks the
 * key up in the section "Tolvar" and copies the value into a buffer of a chosen size, so each
 * result covers both the lookup and the copy. The integer and encoding tests call their functions
 * directly. The tests share no state, and file texts that hold a NUL are built with their length
 * so that it is not lost.
 */
#include "core/profile_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The ASCII text widened to UTF-16, as a file in a single-byte code page decodes.
std::u16string Wide(const std::string& text) {
    // Copies by length, so a NUL inside the file survives. Only ASCII keeps its value: where char
    // is signed, a byte above 0x7F would be sign-extended.
    return std::u16string(text.begin(), text.end());
}

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

// The value as a read into a buffer of units gives it; "(none)" when not found.
std::string Read(const std::string& file, const char* key, size_t units = 255) {
    const std::u16string text = Wide(file);
    // The section is fixed, so a case varies the spelling of the section in the file and not in
    // the call.
    const auto found = FindProfileValue(text, "Tolvar", key);
    if (!found)
        return "(none)";
    // Filled with '#', so a copy that forgets its terminating NUL is caught by the check of
    // buffer[length].
    std::u16string buffer(units, u'#');
    // The length leaves out the NUL and is therefore at most units - 1.
    size_t length = CopyProfileValue(*found, &buffer[0], units);
    EXPECT_EQ(buffer[length], u'\0');
    return Narrow(std::u16string_view(buffer.data(), length));
}

// The search commits to the first match. With two sections of the same name only the first is
// searched, and a key line without '=' ends the search even if a complete line follows. Blanks and
// control characters around names and values are dropped, those inside a value are kept, and
// quotes go only as a matching pair.
TEST(ProfileText, FindsTheValueOfTheFirstLineOfAKeyInTheFirstSection) {
    const struct {
        const char* what;
        // Literals with an inner NUL carry the s suffix, which keeps their full length. Where a
        // digit follows the NUL the literal is split, because \02 would be read as one octal
        // escape.
        std::string file;
        const char* key;
        // "(none)" means that the key was not found; an empty string means that it was found with
        // an empty value.
        std::string value;
    } cases[] = {
        {"plain", "[Tolvar]\r\nHeight=-16\r\n", "Height", "-16"},
        {"any case", "[tOLVAR]\r\nHEIGHT=-16\r\n", "height", "-16"},
        {"blanks", " \t[Tolvar] \r\n\t Height \t= \t-16 \x1A\r\n", "Height", "-16"},
        {"blanks in the brackets", "[ Tolvar\t]\r\nHeight=1\r\n", "Height", "1"},
        {"blanks inside a value stay", "[Tolvar]\r\nFaceName= DejaVu  Sans \r\n", "FaceName",
         "DejaVu  Sans"},
        {"first of two lines", "[Tolvar]\r\nHeight=1\r\nHeight=2\r\n", "Height", "1"},
        {"first of two sections", "[Tolvar]\r\nA=1\r\n[tolvar]\r\nHeight=2\r\n", "Height",
         "(none)"},
        {"a later section of another name", "[Other]\r\nHeight=1\r\n[Tolvar]\r\nHeight=2\r\n",
         "Height", "2"},
        {"before any section", "Height=1\r\n[Tolvar]\r\n", "Height", "(none)"},
        {"no '=' hides a later line", "[Tolvar]\r\nHeight\r\nHeight=2\r\n", "Height", "(none)"},
        {"empty value", "[Tolvar]\r\nHeight=\r\n", "Height", ""},
        {"comment", "[Tolvar]\r\n;Height=1\r\n", "Height", "(none)"},
        {"second '=' is value", "[Tolvar]\r\nHeight==1\r\n", "Height", "=1"},
        {"no line end at the end", "[Tolvar]\r\nHeight=1", "Height", "1"},
        {"line feeds only", "[Tolvar]\nHeight=1\n", "Height", "1"},
        {"carriage returns only", "[Tolvar]\rHeight=1\r", "Height", "1"},
        {"text after the bracket", "[Tolvar] junk\r\nHeight=1\r\n", "Height", "1"},
        {"up to the last bracket", "[Tolvar]x]\r\nHeight=1\r\n", "Height", "(none)"},
        {"no closing bracket is a key", "[Tolvar\r\nHeight=1\r\n", "Height", "(none)"},
        {"a name ends at NUL", "[Tolvar\0x]\r\nHeight\0junk=1\r\n"s, "Height", "1"},
        {"a value ends at NUL",
         "[Tolvar]\r\nHeight=1\0"
         "2\r\n"s,
         "Height", "1"},
        {"NUL before the name's end", "[Tolvar]\r\nHei\0ght=1\r\n"s, "Height", "(none)"},
        {"double quotes", "[Tolvar]\r\nFaceName=\"Deja Vu\"\r\n", "FaceName", "Deja Vu"},
        {"single quotes", "[Tolvar]\r\nFaceName='x'\r\n", "FaceName", "x"},
        {"unlike quotes", "[Tolvar]\r\nFaceName='x\"\r\n", "FaceName", "'x\""},
        {"one quote", "[Tolvar]\r\nFaceName=\"\r\n", "FaceName", "\""},
        {"two quotes", "[Tolvar]\r\nFaceName=\"\"\r\n", "FaceName", ""},
        {"quotes inside", "[Tolvar]\r\nFaceName=a\"b\"\r\n", "FaceName", "a\"b\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.file, c.key), c.value) << c.what;
}

TEST(ProfileText, CutsAValueToItsBuffer) {
    const std::string file = "[Tolvar]\r\nFaceName=" + std::string(40, 'F') + "\r\nQ=\"" +
                             std::string(31, 'q') + "\"\r\n";
    // 32 units hold 31 characters and the NUL.
    EXPECT_EQ(Read(file, "FaceName", 32), std::string(31, 'F'));
    // A buffer of one unit has room for the NUL alone, so the value comes out empty but
    // terminated.
    EXPECT_EQ(Read(file, "FaceName", 1), "");
    // A quoted value that fills the buffer loses its last character too.
    EXPECT_EQ(Read(file, "Q", 33), std::string(31, 'q'));
    // After the opening quote 32 characters remain: 31 times q and the closing quote. 33 units
    // take them all and the last one dropped is the quote; 32 units take just the 31 q, and
    // dropping the last leaves 30.
    EXPECT_EQ(Read(file, "Q", 32), std::string(30, 'q'));
    // A shorter buffer keeps the cut value as it is.
    EXPECT_EQ(Read(file, "Q", 31), std::string(30, 'q'));
    EXPECT_EQ(Read(file, "Q", 2), "q");
}

TEST(ProfileText, LongLinesAndManyLines) {
    const std::string longLine = std::string(100000, 'x');
    // A very long line without '=' is only a key of another name and must not stop the search.
    EXPECT_EQ(Read("[Tolvar]\r\n" + longLine + "\r\nHeight=1\r\n", "Height"), "1");
    EXPECT_EQ(Read("[Tolvar]\r\nFaceName=" + longLine, "FaceName", 32), std::string(31, 'x'));
    std::string many = "[Tolvar]\n";
    for (int i = 0; i < 20000; ++i)
        many += "K" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    // The last of 20000 keys, many of which, such as K1 and K19, are beginnings of its name; only
    // the whole name may match.
    EXPECT_EQ(Read(many, "K19999"), "19999");
    // Runs of bare line feeds and of bare carriage returns are both just empty lines, before the
    // section and inside it.
    EXPECT_EQ(Read(std::string(5000, '\n') + "[Tolvar]" + std::string(5000, '\r') + "A=1", "A"),
              "1");
}

TEST(ProfileText, EmptyTextsHoldNothing) {
    // An empty section name or an empty key matches nothing that was asked for, and nine NULs make
    // one line with an empty name.
    for (const std::string& file : {""s, "\r\n"s, "[Tolvar]"s, "[]\r\n="s, std::string(9, '\0')})
        EXPECT_EQ(Read(file, "Height"), "(none)") << file.size();
}

// Reads one optional sign, then an optional lower-case prefix 0x, 0o or 0b, then digits up to the
// first that does not belong to the base: "0b102" is binary 10, so 2, and "0X2BC" ends after its
// 0. Too large a number wraps modulo 2^32 and does not saturate, so 4294967297 gives 1.
TEST(ProfileText, IntegersAsTheIntegerReadMakesThem) {
    const struct {
        const char* text;
        // Unsigned, so a negative number appears as its two's complement: -16 is 2^32 - 16.
        uint32_t value;
    } cases[] = {
        {"256", 256},
        {"-16", 0xFFFFFFF0u},
        {"+7", 7},
        {" \t 12", 12},
        {"55zz", 55},
        {"0x2BC", 700},
        {"0x2bc", 700},
        {"0X2BC", 0},
        {"-0x10", 0xFFFFFFF0u},
        {"0o17", 15},
        {"0b101", 5},
        {"0b102", 2},
        {"0x", 0},
        {"0", 0},
        {"", 0},
        {"--5", 0},
        {"- 5", 0},
        {"abc", 0},
        {"4294967295", 0xFFFFFFFFu},
        {"4294967296", 0},
        {"4294967297", 1},
        {"-2147483648", 0x80000000u},
        {"99999999999999999999999999999", 2684354559u},
        {"1\x7F"
         "2",
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileInteger(Wide(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ProfileInteger(u"12\u0663"), 12u); // digits of other scripts end the number
    // A no-break space is not skipped as space and tab are, so no digit is reached and the result
    // is 0.
    EXPECT_EQ(ProfileInteger(u"\u00A0"
                             u"5"),
              0u);
}

// Only a complete mark counts: two of the three UTF-8 bytes, or a lone 0xFF, leave the file as
// kAnsi with nothing to skip, as does an empty file.
TEST(ProfileText, EncodingByTheMarkAtTheStart) {
    const struct {
        std::string bytes;
        ProfileEncoding encoding;
        size_t markBytes;
    } cases[] = {
        {"[Tolvar]", ProfileEncoding::kAnsi, 0},
        {"", ProfileEncoding::kAnsi, 0},
        {"\xEF\xBB\xBF[", ProfileEncoding::kUtf8, 3},
        {"\xEF\xBB", ProfileEncoding::kAnsi, 0},
        {"\xFF\xFE", ProfileEncoding::kUtf16LittleEndian, 2},
        {"\xFF\xFE[\0"s, ProfileEncoding::kUtf16LittleEndian, 2},
        {"\xFE\xFF\0["s, ProfileEncoding::kUtf16BigEndian, 2},
        {"\xFF", ProfileEncoding::kAnsi, 0},
    };
    for (const auto& c : cases) {
        ProfileMark mark = ProfileEncodingOf(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                             c.bytes.size());
        EXPECT_EQ(mark.encoding, c.encoding) << c.bytes.size();
        EXPECT_EQ(mark.bytes, c.markBytes) << c.bytes.size();
    }
}

} // namespace
