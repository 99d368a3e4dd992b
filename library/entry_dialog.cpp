#include "entry_dialog.h"

void CEntryFontDialog::OnSetFont(CFont*) {
    // Made again in the size the dialog was fitted to, not as read.
    DialogSettings settings =
        CreateEntryFont(m_entryFont, m_call.screen, m_bFitted ? &m_fittedFont : nullptr);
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
    if (m_settings.fitToScreen &&
        FitEntryFontToScreen(m_hWnd, m_settings.font, m_entryFont, m_call.screen, m_fittedFont)) {
        m_bFitted = true;
        m_entryFont.DeleteObject();
        MakeEntryFont(m_entryFont, m_fittedFont, m_call.screen);
    }
    return FitDialogToFont(*this, m_entryFont, buttons);
}
