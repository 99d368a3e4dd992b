#include "entry_dialog.h"

void CEntryFontDialog::OnSetFont(CFont*) {
    DialogSettings settings = CreateEntryFont(m_entryFont, m_call.screen);
    // The texts are read as the first reading says, which comes before the
    // controls get their texts, however the file changes later.
    if (!m_bSettingsSettled) {
        m_settings = settings;
        SetTextCodePage(settings.codePage);
        m_bSettingsSettled = true;
    }
    CDialog::OnSetFont(&m_entryFont);
}

WindowPlace CEntryFontDialog::FitToEntryFont(std::initializer_list<const CBitmapButton*> buttons) {
    return FitDialogToFont(*this, m_entryFont, buttons);
}
