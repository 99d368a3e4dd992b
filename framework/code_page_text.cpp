#include "code_page_text.h"

#include <cstring>
#include <utility>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 windows");
static_assert(sizeof(LeadByteRanges::ranges) == sizeof(CPINFO::LeadByte), "CPINFO lead bytes");

namespace {

const wchar_t kReplacement = 0xFFFD;

int AsInt(size_t length) {
    return length > 0x7FFFFFFF ? -1 : static_cast<int>(length);
}

char16_t* Units(CWideText& text) {
    return reinterpret_cast<char16_t*>(text.Data());
}

// The system's conversion of the whole text with these flags; false when
// memory runs out, and an empty text with the system's error when it refuses
// the bytes.
bool SystemDecode(UINT codePage, DWORD flags, const char* bytes, int count, CWideText& text,
                  DWORD& refusal) {
    int units = ::MultiByteToWideChar(codePage, flags, bytes, count, nullptr, 0);
    refusal = units <= 0 ? ::GetLastError() : ERROR_SUCCESS;
    if (units <= 0)
        return text.Resize(0);
    if (!text.Resize(static_cast<size_t>(units)))
        return false;
    ::MultiByteToWideChar(codePage, flags, bytes, count, text.Data(), units);
    return true;
}

// All zero, and so no split, for a code page the system does not know.
CPINFO InfoOf(UINT codePage) {
    CPINFO info{};
    if (!::GetCPInfo(codePage, &info))
        info = CPINFO{};
    return info;
}

LeadByteRanges LeadBytesIn(const CPINFO& info) {
    LeadByteRanges leads;
    std::memcpy(leads.ranges, info.LeadByte, sizeof leads.ranges);
    return leads;
}

// Character by character, each invalid one becoming U+FFFD.
bool DecodeEachCharacter(UINT codePage, CharacterSplit split, const LeadByteRanges& leads,
                         const char* bytes, size_t length, CWideText& text) {
    // A character takes at most two units, and so at most two per byte.
    if (length > static_cast<size_t>(-1) / 4 || !text.Resize(length * 2))
        return false;
    size_t written = 0;
    for (size_t at = 0; at < length;) {
        size_t size = split == CharacterSplit::kGb18030
                          ? Gb18030CharacterBytes(bytes + at, length - at)
                          : CharacterBytes(bytes + at, length - at, leads);
        int got = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes + at,
                                        static_cast<int>(size), text.Data() + written, 2);
        // An invalid pair costs only its lead byte: the next byte may be a
        // character of its own. Four bytes of the right ranges are one
        // character, if one the system does not map.
        if (got <= 0) {
            text.Data()[written] = kReplacement;
            got = 1;
            size = size == 4 ? 4 : 1;
        }
        written += static_cast<size_t>(got);
        at += size;
    }
    text.Truncate(written);
    return true;
}

} // namespace

LeadByteRanges LeadBytesOf(UINT codePage) {
    return LeadBytesIn(InfoOf(codePage));
}

bool DecodeText(UINT codePage, const char* bytes, size_t length, CWideText& text) {
    int count = AsInt(length);
    if (count < 0)
        return false;
    if (count == 0)
        return text.Resize(0);
    if (codePage == CP_UTF8) {
        size_t units = DecodeUtf8(bytes, length, nullptr, 0);
        if (!text.Resize(units))
            return false;
        DecodeUtf8(bytes, length, Units(text), units);
        return true;
    }
    DWORD refusal = ERROR_SUCCESS;
    if (codePage == CP_ACP)
        return SystemDecode(codePage, 0, bytes, count, text, refusal);
    if (!SystemDecode(codePage, MB_ERR_INVALID_CHARS, bytes, count, text, refusal))
        return false;
    if (refusal == ERROR_SUCCESS)
        return true;
    // Some code pages take no flags at all, and then have nothing to flag.
    if (refusal == ERROR_INVALID_FLAGS)
        return SystemDecode(codePage, 0, bytes, count, text, refusal);
    CPINFO info = InfoOf(codePage);
    LeadByteRanges leads = LeadBytesIn(info);
    CharacterSplit split = CharacterSplitOf(codePage, info.MaxCharSize, leads);
    // Where the text cannot be split, the system's own replacements keep the
    // rest of it.
    if (split == CharacterSplit::kNone)
        return SystemDecode(codePage, 0, bytes, count, text, refusal);
    return DecodeEachCharacter(codePage, split, leads, bytes, length, text);
}

bool DecodeString(UINT codePage, const char* text, CWideText& wide) {
    return DecodeText(codePage, text ? text : "", text ? std::strlen(text) : 0, wide);
}

TextResult EncodeText(UINT codePage, const wchar_t* text, size_t length, CString& bytes) {
    int count = AsInt(length);
    if (count < 0)
        return TextResult::kNoMemory;
    if (count == 0) {
        bytes.Empty();
        return TextResult::kDone;
    }
    const auto* units = reinterpret_cast<const char16_t*>(text);
    CString encoded;
    if (codePage == CP_UTF8) {
        // Every character can be held; an unpaired surrogate is no character.
        size_t size = 0;
        if (!EncodeUtf8(units, length, nullptr, 0, size))
            return TextResult::kNotHeld;
        char* buffer = encoded.GetBuffer(size);
        if (!buffer)
            return TextResult::kNoMemory;
        EncodeUtf8(units, length, buffer, size, size);
        encoded.ReleaseBuffer(size);
        bytes = std::move(encoded);
        return TextResult::kDone;
    }
    // No flags: some code pages refuse every flag. What the code page cannot
    // hold shows in the way back instead.
    int size = ::WideCharToMultiByte(codePage, 0, text, count, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return TextResult::kNotHeld;
    char* buffer = encoded.GetBuffer(static_cast<size_t>(size));
    if (!buffer)
        return TextResult::kNoMemory;
    ::WideCharToMultiByte(codePage, 0, text, count, buffer, size, nullptr, nullptr);
    encoded.ReleaseBuffer(static_cast<size_t>(size));
    // A look-alike or default character does not come back as what was typed.
    CWideText back;
    if (!DecodeText(codePage, encoded.GetString(), static_cast<size_t>(size), back))
        return TextResult::kNoMemory;
    if (back.GetLength() != length ||
        std::memcmp(back.GetString(), text, length * sizeof(wchar_t)) != 0)
        return TextResult::kNotHeld;
    bytes = std::move(encoded);
    return TextResult::kDone;
}
