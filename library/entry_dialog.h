// What every dialog of the library shares: its entry font, built anew from
// the settings file each time the dialog window receives a font.
#pragma once

#include "dialog.h"
#include "font.h"

class CEntryFontDialog : public CDialog {
  protected:
    using CDialog::CDialog;

    // The set-font hook: the entry font takes the place of the font received.
    // The first one also settles the code page of the dialog's texts.
    void OnSetFont(CFont* font) override;
    // Rescales the dialog and all its controls to the entry font.
    void FitToEntryFont();

    CFont m_entryFont;

  private:
    bool m_bCodePageSettled = false;
};
