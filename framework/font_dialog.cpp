/*
 * Runs the system font picker on a CHOOSEFONTA whose lpLogFont points at m_lf, so the choice lands
 * there.
 */
#include "font_dialog.h"

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CWnd* parent) : m_pParent(parent) {
    if (initial)
        m_lf = *initial;
    m_cf.lStructSize = sizeof m_cf;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
}

INT_PTR CFontDialog::DoModal() {
    m_cf.hwndOwner = m_pParent ? m_pParent->m_hWnd : nullptr;
    return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}
