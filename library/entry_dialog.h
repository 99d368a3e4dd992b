// What every dialog of the library shares: its entry font, built anew from
// the settings file each time the dialog window receives a font.
#pragma once

#include <initializer_list>

#include "bitmap_button.h"
#include "core/scaling.h"
#include "dialog.h"
#include "font.h"

class CEntryFontDialog : public CDialog {
  protected:
    using CDialog::CDialog;

    // The set-font hook: the entry font takes the place of the font received.
    // The first one also settles the code page of the dialog's texts.
    void OnSetFont(CFont* font) override;
    // Rescales all the dialog's controls to the entry font, the bitmap buttons
    // as large as their images, and returns the window rectangle that the
    // dialog takes with it.
    WindowPlace FitToEntryFont(std::initializer_list<const CBitmapButton*> buttons);

    CFont m_entryFont;

  private:
    bool m_bCodePageSettled = false;
};
