#include "held_profile.h"

#include "core/profile_text.h"

namespace {

// The system's wide characters are the 16-bit units of the parser's text.
static_assert(sizeof(WCHAR) == sizeof(char16_t), "UTF-16 units");

} // namespace

bool HeldProfile::Hold(const FileBytes& file) {
    m_units = 0;
    const ProfileMark mark = ProfileEncodingOf(file.bytes, file.size);
    const unsigned char* text = file.bytes + mark.bytes;
    const size_t size = file.size - mark.bytes;
    switch (mark.encoding) {
    case ProfileEncoding::kAnsi:
        // An empty file is no failure: it holds no keys.
        if (size)
            m_units = static_cast<size_t>(::MultiByteToWideChar(
                CP_ACP, 0, reinterpret_cast<const char*>(text), static_cast<int>(size),
                reinterpret_cast<LPWSTR>(m_text), static_cast<int>(kFileBytesBound)));
        return !size || m_units;
    case ProfileEncoding::kUtf16LittleEndian:
        // The system reads an odd last byte with whatever lies past the
        // file's end: such a file is read where it is.
        if (size % 2)
            return false;
        m_units = size / 2;
        DecodeLittleEndianUnits(text, size, m_text);
        return true;
    case ProfileEncoding::kUtf8:
    case ProfileEncoding::kUtf16BigEndian:
        break;
    }
    return false;
}

DWORD HeldProfile::String(const char* section, const char* key, char* value, DWORD bytes) const {
    // The profile functions take the value in wide characters into a buffer
    // of as many characters as the caller's bytes, then convert it.
    char16_t wide[kFileBytesBound + 1];
    const size_t units = bytes < sizeof wide / sizeof *wide ? bytes : sizeof wide / sizeof *wide;
    const auto found = FindProfileValue({m_text, m_units}, section, key);
    const size_t length = CopyProfileValue(found ? *found : std::u16string_view(), wide, units);
    // Into the bytes but the last, which ends the text; a character that does
    // not fit whole is left out, with what follows it.
    DWORD converted = 0;
    if (length) {
        converted = static_cast<DWORD>(::WideCharToMultiByte(
            CP_ACP, 0, reinterpret_cast<LPCWSTR>(wide), static_cast<int>(length), value,
            static_cast<int>(bytes - 1), nullptr, nullptr));
        if (!converted)
            converted = bytes - 1;
    }
    value[converted] = '\0';
    return converted;
}

UINT HeldProfile::Integer(const char* section, const char* key) const {
    char16_t copied[kProfileIntegerUnits];
    const auto found = FindProfileValue({m_text, m_units}, section, key);
    if (!found)
        return 0;
    const size_t length = CopyProfileValue(*found, copied, kProfileIntegerUnits);
    return ProfileInteger({copied, length});
}
