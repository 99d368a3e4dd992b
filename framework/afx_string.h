// CString: the small 8-bit string type of our dialog framework.
#pragma once

#include <string>

class CString {
  public:
    CString() = default;
    // A null pointer reads as the empty text, so no caller can crash us with one.
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const std::string& text) : m_text(text) {}

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    CString& operator=(const char* text);
    CString& operator+=(const char* text);
    friend CString operator+(const CString& a, const char* b);
    bool operator==(const char* other) const { return m_text == (other ? other : ""); }

    // White space as isspace() sees it in the C locale.
    void TrimLeft();
    void TrimRight();

    char operator[](int index) const { return m_text[static_cast<size_t>(index)]; }

  private:
    std::string m_text;
};
