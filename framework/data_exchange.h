// Data exchange between a dialog's members and its controls.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "wnd.h"

class CDialog;

class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    HWND ControlHandle(int id) const;
    void Bind(CWnd& control, int id) const;

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate; // TRUE: controls to members
};

// Binds a control object to the control with this number (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Text of a control. Towards the control, a text already shown is not set again.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Combo box string. From the control: the current selection's text. Towards the
// control: selects the first entry that begins with the text, ignoring case; an
// empty text, or one that no entry begins with, leaves the selection alone.
void DDX_CBString(CDataExchange* dx, int id, CString& value);
