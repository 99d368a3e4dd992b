// The thirteen integer keys of TOLVAR.INI as fields of the font description.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>

#include "settings_format.h"

namespace ini {

// One integer key and the field it holds, in the order of kFontKeyNames.
class FontKey {
  public:
    constexpr FontKey(const FontKeyName& name, LONG LOGFONTA::*wide, BYTE LOGFONTA::*narrow)
        : m_name(name), m_wide(wide), m_narrow(narrow) {}

    const char* Name() const { return m_name.name; }
    // A byte field keeps the low 8 bits.
    void Set(LOGFONTA& font, int value) const {
        if (m_wide)
            font.*m_wide = value;
        else
            font.*m_narrow = static_cast<BYTE>(value & 0xFF);
    }
    // What is written: a byte field as 0 to 255.
    int Value(const LOGFONTA& font) const {
        return m_wide ? static_cast<int>(font.*m_wide) : int{font.*m_narrow};
    }

  private:
    FontKeyName m_name;
    LONG LOGFONTA::*m_wide;
    BYTE LOGFONTA::*m_narrow;
};

inline constexpr FontKey kFontKeys[] = {
    {kFontKeyNames[0], &LOGFONTA::lfHeight, nullptr},
    {kFontKeyNames[1], &LOGFONTA::lfWidth, nullptr},
    {kFontKeyNames[2], &LOGFONTA::lfEscapement, nullptr},
    {kFontKeyNames[3], &LOGFONTA::lfOrientation, nullptr},
    {kFontKeyNames[4], &LOGFONTA::lfWeight, nullptr},
    {kFontKeyNames[5], nullptr, &LOGFONTA::lfItalic},
    {kFontKeyNames[6], nullptr, &LOGFONTA::lfUnderline},
    {kFontKeyNames[7], nullptr, &LOGFONTA::lfStrikeOut},
    {kFontKeyNames[8], nullptr, &LOGFONTA::lfCharSet},
    {kFontKeyNames[9], nullptr, &LOGFONTA::lfOutPrecision},
    {kFontKeyNames[10], nullptr, &LOGFONTA::lfClipPrecision},
    {kFontKeyNames[11], nullptr, &LOGFONTA::lfQuality},
    {kFontKeyNames[12], nullptr, &LOGFONTA::lfPitchAndFamily},
};
static_assert(std::size(kFontKeys) == std::size(kFontKeyNames), "one field for every key");

} // namespace ini
