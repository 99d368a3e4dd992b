// CWnd: a C++ object bound to one window handle. Unlike its namesake it never
// creates or destroys its window and keeps no map of handles to objects.
#pragma once

#include <windows.h>

class CDialog;

class CWnd {
  public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Our windows are Unicode windows: texts in messages are UTF-16.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    void SetFocus() const { ::SetFocus(m_hWnd); }

    // Messages a parent hands back to the child that caused them (owner drawing).
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam) {
        (void)message, (void)wParam, (void)lParam;
        return false;
    }

    HWND m_hWnd = nullptr;

  private:
    friend class CDialog;
    // The dialog's chain of the objects bound to its controls.
    CWnd* m_pNextBound = nullptr;
};
