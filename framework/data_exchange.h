// Data exchange between a dialog's members and its controls. Unlike its
// namesake nothing is validated and nothing is thrown: a text that cannot be
// exchanged marks the exchange as failed.
#pragma once

#include <windows.h>

#include "afx_string.h"
#include "code_page_text.h"
#include "wnd.h"

class CDialog;

class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    HWND ControlHandle(int id) const;
    void Bind(CWnd& control, int id) const;
    UINT CodePage() const;
    // A text could not be exchanged; memory that ran out fails the dialog too.
    void Fail(TextResult why);

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate; // true: controls to members
    bool m_bFailed = false;
};

// Binds a control object to the control with this number (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Text of a control, in the dialog's text code page. Towards the control, a
// text already shown is not set again. From the control, a text with a
// character the code page cannot hold leaves value as it was, and fails the
// exchange unless the control is a read-only edit, whose text is the
// program's own.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Combo box string. From the control: the current selection's text. Towards the
// control: selects the first entry that begins with the text, ignoring case; an
// empty text, or one that no entry begins with, leaves the selection alone.
void DDX_CBString(CDataExchange* dx, int id, CString& value);
