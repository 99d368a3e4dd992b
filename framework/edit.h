// CEdit: an edit control. Positions count the control's own UTF-16 units;
// texts go through data exchange, not through the control object.
#pragma once

#include "wnd.h"

class CEdit : public CWnd {
  public:
    void SetSel(int start, int end) const { Send(EM_SETSEL, start, end); }
    void GetSel(int& start, int& end) const {
        DWORD first = 0, last = 0;
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
        start = static_cast<int>(first);
        end = static_cast<int>(last);
    }
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE) const {
        Send(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
    }
    void LimitText(int characters) const { Send(EM_LIMITTEXT, characters); }
    int GetTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
};
