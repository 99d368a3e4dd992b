// The about box, opened from the system menu of the main dialog.
#pragma once

#include "dialog.h"

class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
};
