// CFontDialog: the system font picker around ChooseFontA. Unlike its namesake
// it is not a window object: it only runs the picker modally.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "wnd.h"

class CFontDialog {
  public:
    // Starts on initial when given (CF_INITTOLOGFONTSTRUCT is then the caller's
    // to set); flags go to the picker unchanged.
    CFontDialog(const LOGFONTA* initial, DWORD flags, CWnd* parent);
    CFontDialog(const CFontDialog&) = delete;
    CFontDialog& operator=(const CFontDialog&) = delete;

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    // The chosen font's description.
    void GetCurrentFont(LOGFONTA* font) const { *font = m_lf; }
    // The chosen size in tenths of a point.
    int GetSize() const { return m_cf.iPointSize; }

    CHOOSEFONTA m_cf{};

  private:
    LOGFONTA m_lf{};
    CWnd* m_pParent;
};
