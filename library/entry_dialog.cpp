#include "entry_dialog.h"

#include "entry_font.h"

void CEntryFontDialog::OnSetFont(CFont*) {
    CreateEntryFont(m_entryFont);
    CDialog::OnSetFont(&m_entryFont);
}

void CEntryFontDialog::FitToEntryFont() {
    FitDialogToFont(*this, m_entryFont);
}
