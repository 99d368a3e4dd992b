// A profile file's bytes held in memory and answered from there as the
// profile functions would answer from the file, so that every key of one
// reading comes from the same bytes and nothing is written anywhere.
#pragma once

#include <windows.h>

#include "file_bytes.h"

class HeldProfile {
  public:
    // Decodes the bytes as the profile functions decode the file; false for a
    // UTF-8 or big-endian UTF-16 mark, which the systems do not read alike,
    // and for UTF-16 of an odd size: such a file is read where it is.
    bool Hold(const FileBytes& file);

    // As GetPrivateProfileStringA with the default "" into value of bytes
    // (at least 1) bytes.
    DWORD String(const char* section, const char* key, char* value, DWORD bytes) const;
    // As GetPrivateProfileIntA with the default 0.
    UINT Integer(const char* section, const char* key) const;

  private:
    // The text in UTF-16: no byte becomes more than one character.
    char16_t m_text[kFileBytesBound];
    size_t m_units = 0;
};
