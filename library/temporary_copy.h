// A private copy of a file's bytes in the temporary directory, for reading
// with the profile functions while the original may be rewritten.
#pragma once

#include "file_bytes.h"

class TemporaryCopy {
  public:
    TemporaryCopy() = default;
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    // Deletes the copy.
    ~TemporaryCopy();

    // Writes content into a new file of the temporary directory; false when
    // no file could be made or written.
    bool Write(const FileBytes& content);
    const char* Path() const { return m_path; }

  private:
    static constexpr int kPathChars = 260; // MAX_PATH
    char m_path[kPathChars] = "";
    bool m_made = false;
};
