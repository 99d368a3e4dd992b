// CComboBox: a combo box control. Its texts are UTF-16, unlike the 8-bit ones
// of its namesake.
#pragma once

#include "wnd.h"

class CComboBox : public CWnd {
  public:
    int AddString(const wchar_t* text) const {
        return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    // First entry from the top that begins with text, ignoring case; CB_ERR if none.
    int SelectString(int startAfter, const wchar_t* text) const {
        return static_cast<int>(Send(CB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(text)));
    }
    // The entry whose whole text is text, ignoring case; CB_ERR if none.
    int FindStringExact(int startAfter, const wchar_t* text) const {
        return static_cast<int>(
            Send(CB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text)));
    }
    int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void SetCurSel(int index) const { Send(CB_SETCURSEL, index); }
};
