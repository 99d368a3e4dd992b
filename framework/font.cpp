/*
 * Makes, deletes and releases the one GDI font handle of a CFont, where null stands for no font.
 */
#include "font.h"

#include "fault_points.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont) {
    // Deleted first, so a failure leaves no font behind.
    DeleteObject();
    if (FaultInjected(FaultPoint::kFont))
        return FALSE;
    m_hObject = ::CreateFontIndirectA(logFont);
    return m_hObject != nullptr;
}

BOOL CFont::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

HFONT CFont::Detach() {
    HFONT font = m_hObject;
    m_hObject = nullptr;
    return font;
}
