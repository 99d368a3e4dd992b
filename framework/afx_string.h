// CString: the 8-bit string type of our dialog framework. Whatever would need
// more memory than can be had returns false and leaves the text as it was.
// Unlike its namesake it is never wide, cannot be copied (only moved), and
// Set and Insert can fail: their result must be looked at.
#pragma once

#include <cstddef>

class CString {
  public:
    CString() = default;
    ~CString();
    CString(const CString&) = delete;
    CString& operator=(const CString&) = delete;
    CString(CString&& other) noexcept;
    CString& operator=(CString&& other) noexcept;

    // A null pointer reads as the empty text, so no caller can crash us with one.
    [[nodiscard]] bool Set(const char* text);
    [[nodiscard]] bool Set(const char* text, size_t length);
    [[nodiscard]] bool Insert(size_t at, const char* text);

    operator const char*() const { return GetString(); }
    const char* GetString() const { return m_data ? m_data : ""; }
    int GetLength() const { return static_cast<int>(m_length); }
    bool IsEmpty() const { return m_length == 0; }
    void Empty();
    char operator[](int index) const { return GetString()[index]; }

    // Room for length characters and a terminator for a callee to fill, then
    // ReleaseBuffer with the length it wrote; null when memory runs out.
    char* GetBuffer(size_t length);
    void ReleaseBuffer(size_t length);

  private:
    bool Reserve(size_t length);

    char* m_data = nullptr;
    size_t m_length = 0;
    size_t m_capacity = 0; // characters, without the terminator
};
