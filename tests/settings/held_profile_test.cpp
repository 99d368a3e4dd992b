// The library's reading of settings bytes held in memory against the system's
// profile functions reading the same bytes from a file, key by key: hand-made
// files for each rule, then random ones. Run in the system code page of each
// locale its CMake list names.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app_directory.h"
#include "file_bytes.h"
#include "held_profile.h"

namespace {

using namespace std::string_literals;

// Differences asks for each of these 11 keys in both sections, present in the file or not, so the
// answers for missing keys are compared too. One integer read and six text reads a pair make 154
// comparisons a file.
const char* const kSections[] = {"Tolvar", "Other"};
const char* const kKeys[] = {"Height",   "Weight",       "Italic",      "CharSet",
                             "FaceName", "CodePage",     "FitToScreen", "RightToLeft",
                             "Key",      "MirrorLayout", "FitTexts"};
// Those of the library's reads, and the bounds around them: 31 characters of
// a face name, 254 of a profile text.
const DWORD kBufferBytes[] = {2, 3, 16, 32, 64, 255};

// A backslash is written as \x5C too, so an escape cannot be mistaken for text of the file. The
// loop takes unsigned char because a signed E9 would reach the format as a negative int and print
// as \xFFFFFFE9.
std::string Escaped(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char hex[8];
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// A buffer after a read: up to its terminator when the rest is the same as
// in the other.
std::string Shown(const std::string& buffer, const std::string& other) {
    size_t end = buffer.find('\0');
    // Compares from the terminator on, so a difference in the text before it does not prevent the
    // cut. If two 16-byte buffers hold Arial, its NUL and the same ten filler bytes, only
    // Arial\x00 is shown; if one filler byte differs, the whole buffer is.
    bool restAlike = end != std::string::npos && end < other.size() &&
                     buffer.compare(end, std::string::npos, other, end, std::string::npos) == 0;
    return Escaped(restAlike ? buffer.substr(0, end + 1) : buffer).substr(0, 80);
}

// gtest makes a new object for each TEST_F, so each test has a folder of its own and numbers its
// files from 0. TearDown deletes the files first, since RemoveDirectory takes only an empty
// folder.
class HeldProfileAgainstTheSystem : public testing::Test {
  protected:
    void TearDown() override {
        for (const std::string& file : m_files)
            ::DeleteFileA(file.c_str());
        ::RemoveDirectoryA(m_folder.c_str());
    }

    // A file of its own for every case: the profile functions keep the last
    // files they read in memory while their time is unchanged.
    std::string WriteFile(const std::string& bytes) {
        std::string path = m_folder + "\\case" + std::to_string(m_files.size()) + ".ini";
        m_files.push_back(path);
        HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        ::CloseHandle(file);
        EXPECT_EQ(written, bytes.size());
        return path;
    }

    // What differs between the held bytes and the file, one line each.
    std::string Differences(const std::string& bytes) {
        const std::string path = WriteFile(bytes);
        static FileBytes file;
        // Bytes that cannot be read or held give a text that is not empty, so ExpectSame fails on
        // them as it does on a differing key.
        if (!ReadFileBytes(path.c_str(), file))
            return "the file's bytes cannot be held\n";
        // The same object serves all files of the run: each Hold must replace what the last one
        // left, or a key of an earlier file would turn up as a difference.
        static HeldProfile held;
        if (!held.Hold(file))
            return "the bytes are not held\n";
        std::string differences;
        for (const char* section : kSections)
            for (const char* key : kKeys) {
                const std::string where = std::string(section) + "/" + key;
                UINT system = ::GetPrivateProfileIntA(section, key, 0, path.c_str());
                // The system is given 0 as its default, so Integer must also answer 0 for a key
                // that is not there.
                UINT mine = held.Integer(section, key);
                if (system != mine)
                    differences += where + " integer: " + std::to_string(system) + " against " +
                                   std::to_string(mine) + "\n";
                for (DWORD size : kBufferBytes) {
                    // The same bytes in both buffers beforehand: what is left
                    // of them after the read must match too.
                    std::string a(size, '\x7F'), b(size, '\x7F');
                    DWORD systemLength =
                        ::GetPrivateProfileStringA(section, key, "", &a[0], size, path.c_str());
                    DWORD myLength = held.String(section, key, &b[0], size);
                    // Comparing the strings covers all size bytes, the terminator and what follows
                    // it included. The length is compared apart from them, as a value cut to fit
                    // must also be reported with the system's count.
                    if (systemLength != myLength || a != b)
                        differences += where + " in " + std::to_string(size) +
                                       " bytes: " + std::to_string(systemLength) + " \"" +
                                       Shown(a, b) + "\" against " + std::to_string(myLength) +
                                       " \"" + Shown(b, a) + "\"\n";
                }
            }
        return differences;
    }

    // EXPECT rather than ASSERT, so one differing case does not hide those after it.
    void ExpectSame(const std::string& name, const std::string& bytes) {
        std::string differences = Differences(bytes);
        EXPECT_EQ(differences, "") << name << ": \"" << Escaped(bytes) << "\"";
    }

  private:
    std::string m_folder = NewTempFolder("tolvar-profile-");
    std::vector<std::string> m_files;
};

// For ASCII only, as each char just gets a zero byte behind it: A becomes 41 00 after the mark FF
// FE. A byte above 7F would not become its code page's character.
std::string Utf16LittleEndian(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

TEST(HeldProfileCodePage, IsTheOneTheRunIsFor) {
    char expected[16] = "";
    // The call returns 0 when the variable is not set; the test then passes without comparing
    // anything.
    if (::GetEnvironmentVariableA("TOLVAR_EXPECTED_CODE_PAGE", expected, sizeof expected)) {
        EXPECT_EQ(std::to_string(::GetACP()), expected);
    }
}

// No case says what the right answer is: the system's functions give it at run time, in the code
// page of the run. A further rule is covered by adding its bytes here.
TEST_F(HeldProfileAgainstTheSystem, HandMadeFiles) {
    const std::string face = "FaceName=DejaVu Sans\r\n";
    const struct {
        const char* name;
        // A std::string because some cases hold NUL bytes; their literals carry the s suffix,
        // which keeps the full length. Literals are broken after an escape such as \x01 when a hex
        // digit follows, or the escape would swallow that digit.
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"as the tool writes it",
         "[Tolvar]\r\nFontSetting=Arial,12,0,0,1,0\r\nHeight=-16\r\nWidth=0\r\nWeight=700\r\n"
         "Italic=0\r\nCharSet=204\r\n" +
             face},
        {"names in any case", "[tOLVAR]\r\nheight=-16\r\nFACENAME=Arial\r\nWeIgHt=700\r\n"},
        {"blanks around names and values",
         "  [Tolvar]  \r\n\t Height \t=\t -16 \t\r\n FaceName =  DejaVu Sans  \r\n"},
        {"blanks inside the brackets", "[ Tolvar ]\r\n" + face + "[Tolvar]\r\nHeight=5\r\n"},
        {"duplicate keys", "[Tolvar]\r\nHeight=1\r\nHeight=2\r\n" + face + "FaceName=Arial\r\n"},
        {"duplicate sections",
         "[Tolvar]\r\nHeight=1\r\n[Other]\r\nKey=1\r\n[TOLVAR]\r\nHeight=2\r\nWeight=700\r\n"},
        {"a line without '=' hides a later key",
         "[Tolvar]\r\nHeight\r\nHeight=5\r\nFaceName\r\n" + face + "Weight =\r\n"},
        {"comment lines", "[Tolvar]\r\n;Height=5\r\n; FaceName=x\r\n" + face + "#Weight=7\r\n"},
        {"lines before the first section",
         "Height=5\r\n" + face + "\r\n[Tolvar]\r\nWeight=700\r\n"},
        {"quoted values",
         "[Tolvar]\r\nFaceName=\"DejaVu Sans\"\r\nCodePage='1251'\r\nKey=\"a'\r\n"
         "FitToScreen=\"\"\r\nRightToLeft=\"1\r\nMirrorLayout='\r\n[Other]\r\nKey=' x '\r\n"},
        {"quotes around a value longer than the buffer",
         "[Tolvar]\r\nFaceName=\"" + std::string(31, 'f') + "\"\r\nCodePage=\"" +
             std::string(14, '1') + "\"\r\nKey='" + std::string(15, 'k') + "'\r\nHeight='" +
             std::string(30, '7') + "'\r\n"},
        {"numbers in every form",
         "[Tolvar]\r\nHeight=0x2BC\r\nWeight=0X2BC\r\nItalic=0b101\r\nCharSet=0o17\r\n"
         "CodePage=+1251\r\nFitToScreen=--1\r\nRightToLeft=55zz\r\nKey= \t 12\r\n"
         "MirrorLayout=-0x10\r\n[Other]\r\nHeight=4294967297\r\nWeight=-2147483649\r\n"
         "Italic=99999999999999999999999999999999999\r\nCharSet=0x\r\nKey=ff\r\n"},
        {"254 and 31 characters", "[Tolvar]\r\nFaceName=" + std::string(40, 'F') +
                                      "\r\nKey=" + std::string(300, 'k') +
                                      "\r\nCodePage=" + std::string(254, 'c') +
                                      "\r\nHeight=" + std::string(31, '1') + "\r\n"},
        {"line feeds only", "[Tolvar]\nHeight=-16\n"
                            "FaceName=Arial\n"},
        {"carriage returns only", "[Tolvar]\rHeight=-16\rFaceName=Arial\r"},
        {"carriage returns only after a line feed", "\n[Tolvar]\nHeight=1\rWeight=2\n"},
        {"no final line end", "[Tolvar]\r\nHeight=-16\r\nFaceName=Arial"},
        {"NUL bytes", "[Tolvar]\r\nHeight=-1\0"
                      "6\r\nFace\0Name=x\r\nFaceName=A\0rial\r\n"
                      "Weight\0junk=700\r\n[Other\0]\r\nKey=1\r\n"s},
        {"a NUL in the section name", "[Tolvar\0x]\r\nHeight=9\r\n"s},
        {"control characters", "\x1A[Tolvar]\x1A\r\n\x0BHeight\x0C=\x1A"
                               "5\x1A\r\n"
                               "\x1F"
                               "FaceName=x\r\nWeight=\x01"
                               "7\r\n"},
        {"bytes above ASCII",
         "[Tolvar]\r\nFaceName=\xC9t\xE9 \xA0\r\n\xA0Height=5\r\nWeight=\xA0"
         "7\r\n"
         "CodePage=\x81\x40\x82\xA0\r\nKey=\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82"
         "\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0"
         "\x82\xA0\x82\xA0\x82\xA0\r\n"},
        {"a section line without its bracket", "[Tolvar\r\nHeight=1\r\n[Tolvar]x\r\nWeight=2\r\n"},
        {"text after the bracket", "[Tolvar] ; the font\r\nHeight=1\r\n[Tol]var]\r\nWeight=2\r\n"},
        {"UTF-16 with its mark",
         Utf16LittleEndian("[Tolvar]\r\nHeight=-16\r\nFaceName=\"DejaVu Sans\"\r\n")},
        {"UTF-16 letters that fold onto ASCII ones elsewhere",
         "\xFF\xFE[\0T\0o\0l\0v\0a\0r\0]\0\n\0\x2A\x21"
         "e\0y\0=\0"
         "1\0\n\0"
         "H\0e\0\x30\x01g\0h\0t\0=\0"
         "2\0\n\0H\0e\0\x31\x01g\0h\0t\0=\0"
         "3\0\n\0"
         "F\0i\0t\0T\0o\0\x7F\x01"
         "c\0r\0e\0e\0n\0=\0"
         "4\0\n\0"s},
        {"just a mark", "\xFF\xFE"},
    };
    for (const auto& c : cases)
        ExpectSame(c.name, c.bytes);
}

TEST_F(HeldProfileAgainstTheSystem, FilesOfTheLargestHeldSize) {
    // The filler sits in a section that is not asked for and the wanted keys come at the very end,
    // so losing even the last byte of the file would show as a shorter face name.
    std::string padding = "[Notes]\r\nText=";
    std::string tail = "\r\n[Tolvar]\r\nHeight=-16\r\nFaceName=Arial";
    // The padding is 14 bytes and the tail 38, so a bound of 4,096 leaves 4,044 filler bytes.
    std::string file =
        padding + std::string(kFileBytesBound - padding.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(file.size(), kFileBytesBound);
    ExpectSame("4,096 bytes", file);
    // The 19 bytes taken off are the 10 of the section line with its line end and the 9 of
    // FaceName=, so this file too is exactly as long as the bound.
    ExpectSame("one long line", "[Tolvar]\r\nFaceName=" + std::string(kFileBytesBound - 19, 'y'));
}

TEST_F(HeldProfileAgainstTheSystem, MarksTheSystemsReadOtherwiseAreNotHeld) {
    const std::string ascii = "[Tolvar]\r\nHeight=1\r\n";
    // The UTF-8 mark, the big-endian UTF-16 mark, and little-endian UTF-16 with an odd byte at its
    // end: 2 + 2 * 20 + 1 = 43 bytes. The system is not asked here; only Hold's refusal is
    // checked.
    for (const std::string& bytes :
         {"\xEF\xBB\xBF" + ascii, "\xFE\xFF" + ascii, Utf16LittleEndian(ascii) + "7"}) {
        FileBytes file{};
        std::memcpy(file.bytes, bytes.data(), bytes.size());
        file.size = bytes.size();
        HeldProfile held;
        EXPECT_FALSE(held.Hold(file)) << Escaped(bytes);
    }
}

// Lines put together from the pieces that each rule is about.
std::string RandomFile(std::mt19937& random) {
    static const char* const sections[] = {"[Tolvar]",  "[TOLVAR]", "[ Tolvar ]",
                                           "[Tolvar",   "Tolvar]",  "[Other]",
                                           "[Tolvar]x", "[]",       " [tolvar] "};
    static const char* const names[] = {"Height", "height",   " Weight ",     "FaceName",
                                        "Italic", "CharSet",  "CodePage",     "FitToScreen",
                                        "Key",    ";Key",     "Right ToLeft", "MirrorLayout",
                                        "",       "FACENAME", "FitTexts"};
    static const char* const separators[] = {"=", " = ", "==", "\t=", "", "= "};
    static const char* const values[] = {
        "-16",
        "0x2BC",
        "0X1F",
        "0b11",
        "+7",
        "--5",
        " 12abc",
        "4294967296",
        "99999999999999999999999",
        "'Arial'",
        "\"DejaVu Sans\"",
        "\"Arial",
        "'a\"",
        "\"\"",
        "'",
        "DejaVu Sans",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd",
        "\xA0"
        "5",
        "\xE9t\xE9",
        "\x82\xA0\x82\xA2\x82\xA4",
        "\x81",
        "1",
        "0",
        "",
        "\"1\"",
        "' 1 '",
        "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0"
        "\x82\xA0\x82\xA0\x82\xA0\x82\xA0\x82\xA0"};
    static const char* const ends[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\n", " \t\r\n"};
    static const char junk[] = {'\0', '\x1A', '\xA0', '\xFF', '\t', '\x0B', '[', ']', '=', '"'};
    auto pick = [&random](const auto& list) {
        return list[std::uniform_int_distribution<size_t>(0, std::size(list) - 1)(random)];
    };
    std::string file;
    // Zero lines give an empty file. A line is at most 60 bytes (name 12, separator 3, value 40,
    // junk 1, end 4), so 24 make 1,440, and their UTF-16 form of 2,882 still fits the 4,096 that
    // can be held. Longer pieces or more lines use up that room.
    const int lines = std::uniform_int_distribution<int>(0, 24)(random);
    for (int line = 0; line < lines; ++line) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind == 0)
            file += pick(sections);
        else if (kind == 1)
            file += std::string(1, pick(junk));
        else
            file += std::string(pick(names)) + pick(separators) + pick(values);
        // The byte can land anywhere in what is built so far, not just in this line, so it can
        // also part the CR and LF of an earlier line end.
        if (kind == 2)
            file.insert(std::uniform_int_distribution<size_t>(0, file.size())(random), 1,
                        pick(junk));
        // Each line but the last gets an end; the last gets one only for an odd kind, so about
        // half the files stop without it.
        if (line + 1 < lines || kind % 2)
            file += pick(ends);
    }
    return file;
}

TEST_F(HeldProfileAgainstTheSystem, RandomFiles) {
    // The fixed seed brings a failing round back on the next run. Another compiler or standard
    // library may give other files, as the distributions and the order of the picks within a line
    // are left to them.
    std::mt19937 random(20270101);
    for (int round = 0; round < 300; ++round) {
        std::string file = RandomFile(random);
        if (round % 10 == 9) {
            // Now and then the same lines in UTF-16.
            std::string wide = "\xFF\xFE";
            // Widens byte by byte: E9 becomes U+00E9 whatever the code page.
            for (char c : file)
                wide += std::string{c, '\0'};
            file = wide;
        }
        ExpectSame("random file " + std::to_string(round), file);
    }
}

} // namespace
