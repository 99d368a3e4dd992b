// CWideText: a UTF-16 text of the framework, as the wide window functions
// take and give it. Growing returns false when memory runs out.
#pragma once

#include <cstddef>

class CWideText {
  public:
    CWideText() = default;
    ~CWideText();
    CWideText(const CWideText&) = delete;
    CWideText& operator=(const CWideText&) = delete;

    // Room for units characters and a terminator; the text then holds units
    // characters for the caller to fill.
    [[nodiscard]] bool Resize(size_t units);
    // Keeps the first units characters.
    void Truncate(size_t units);

    wchar_t* Data() { return m_data; }
    const wchar_t* GetString() const { return m_data ? m_data : L""; }
    size_t GetLength() const { return m_length; }

  private:
    wchar_t* m_data = nullptr;
    size_t m_length = 0;
};
