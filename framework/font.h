// CFont: owns one GDI font and deletes it. Unlike its namesake it has no
// point-size creation of its own (see point_font_height.h).
#pragma once

#include <windows.h>

class CFont {
  public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // FALSE, and no font, when the system cannot make it.
    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    BOOL DeleteObject();

    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    // Takes the handle over: it is deleted with this object unless Detach
    // hands it back first. A font held before is not deleted.
    void Attach(HFONT font) { m_hObject = font; }
    HFONT Detach();

  private:
    HFONT m_hObject = nullptr;
};
