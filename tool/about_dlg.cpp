#include "about_dlg.h"

#include "resource.h"
#include "win_app.h"

// Without a parent of its own the box is owned by the main window, which it
// keeps disabled while it is open.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, AfxGetApp()->m_pMainWnd) {}
