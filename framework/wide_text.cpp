/*
 * Holds a zero-terminated wide text on the framework's heap, replaced by Resize and shortened in
 * place by Truncate.
 */
#include "wide_text.h"

#include "memory.h"

CWideText::~CWideText() {
    AfxFree(m_data);
}

bool CWideText::Resize(size_t units) {
    if (units >= static_cast<size_t>(-1) / sizeof(wchar_t) - 1)
        return false;
    auto* data = static_cast<wchar_t*>(AfxAllocate((units + 1) * sizeof(wchar_t)));
    if (!data)
        return false;
    // Freed only now, so a failed Resize keeps the old text; a successful one does not copy it
    // over.
    AfxFree(m_data);
    m_data = data;
    m_data[units] = L'\0';
    m_length = units;
    return true;
}

void CWideText::Truncate(size_t units) {
    if (!m_data || units >= m_length)
        return;
    m_data[units] = L'\0';
    m_length = units;
}
