#include "entry_dialog.h"

#include "entry_font.h"

void CEntryFontDialog::OnSetFont(CFont*) {
    UINT codePage = CreateEntryFont(m_entryFont);
    // The texts are read in the code page of the first reading, which comes
    // before the controls get their texts, however the file changes later.
    if (!m_bCodePageSettled) {
        SetTextCodePage(codePage);
        m_bCodePageSettled = true;
    }
    CDialog::OnSetFont(&m_entryFont);
}

WindowPlace CEntryFontDialog::FitToEntryFont(std::initializer_list<const CBitmapButton*> buttons) {
    return FitDialogToFont(*this, m_entryFont, buttons);
}
