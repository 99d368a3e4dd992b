/*
 * Keeps the text in a single heap block with room for m_capacity characters and a terminator; a
 * null m_data stands for an empty text that has no block yet. When a text outgrows its block, the
 * new one is allocated and filled before the old one is freed, so a failed allocation changes
 * nothing.
 */
#include "afx_string.h"

#include <cstring>
#include <utility>

#include "blank_text.h"
#include "memory.h"

CString::~CString() {
    AfxFree(m_data);
}

CString::CString(CString&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_length(std::exchange(other.m_length, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

// The old text is handed to other, which frees it when it is destroyed; assigning a string to
// itself changes nothing.
CString& CString::operator=(CString&& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_length, other.m_length);
    std::swap(m_capacity, other.m_capacity);
    return *this;
}

bool CString::Reserve(size_t length) {
    if (length <= m_capacity && m_data)
        return true;
    // The largest size_t would wrap to a request for zero bytes.
    if (length + 1 == 0)
        return false;
    auto* data = static_cast<char*>(AfxAllocate(length + 1));
    if (!data)
        return false;
    // Without a block GetString gives "", so this copies just the terminator.
    std::memcpy(data, GetString(), m_length + 1);
    AfxFree(m_data);
    m_data = data;
    m_capacity = length;
    return true;
}

bool CString::Set(const char* text) {
    return Set(text, text ? std::strlen(text) : 0);
}

bool CString::Set(const char* text, size_t length) {
    if (!text)
        length = 0;
    if (length == 0) {
        Empty();
        return true;
    }
    // text may lie inside this string: copy before the old buffer goes.
    if (length > m_capacity || !m_data) {
        auto* data = static_cast<char*>(AfxAllocate(length + 1));
        if (!data)
            return false;
        std::memcpy(data, text, length);
        AfxFree(m_data);
        m_data = data;
        m_capacity = length;
    } else {
        std::memmove(m_data, text, length);
    }
    m_data[length] = '\0';
    m_length = length;
    return true;
}

bool CString::Insert(size_t at, const char* text) {
    size_t added = text ? std::strlen(text) : 0;
    if (at > m_length)
        at = m_length;
    if (added == 0)
        return true;
    if (added > static_cast<size_t>(-1) / 2 - m_length || !Reserve(m_length + added))
        return false;
    // The extra one takes the terminator along: putting "XY" at 1 in "abcd" moves four bytes from
    // 1 to 3 and gives "aXYbcd".
    std::memmove(m_data + at + added, m_data + at, m_length - at + 1);
    std::memcpy(m_data + at, text, added);
    m_length += added;
    return true;
}

void CString::Empty() {
    m_length = 0;
    if (m_data)
        m_data[0] = '\0';
}

char* CString::GetBuffer(size_t length) {
    return Reserve(length) ? m_data : nullptr;
}

void CString::ReleaseBuffer(size_t length) {
    if (!m_data)
        return;
    // A length beyond the capacity is cut, so that the terminator stays inside the block.
    m_length = length <= m_capacity ? length : m_capacity;
    m_data[m_length] = '\0';
}
