// CEdit: an edit control.
#pragma once

#include "wnd.h"

class CEdit : public CWnd {
  public:
    void SetSel(int start, int end) const { SendMessage(EM_SETSEL, start, end); }
    void GetSel(int& start, int& end) const {
        DWORD first = 0, last = 0;
        SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
        start = static_cast<int>(first);
        end = static_cast<int>(last);
    }
    void ReplaceSel(const char* text, BOOL canUndo = FALSE) const {
        SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
    }
    void LimitText(int characters) const { SendMessage(EM_LIMITTEXT, characters); }
};
