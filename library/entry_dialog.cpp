#include "entry_dialog.h"

INT_PTR CEntryFontDialog::DoModal() {
    if (!HasFailed()) {
        // The texts are read as the first reading says, however the file
        // changes later.
        m_settings = CreateEntryFont(m_entryFont, m_call.screen, nullptr);
        SetTextCodePage(m_settings.codePage);
        m_bFirstFontPending = true;
        if (m_settings.direction.rightToLeft) {
            if (m_directedTemplate.Make(TemplateId(), m_settings.direction, *this))
                SetCreationTemplate(m_directedTemplate.Get());
            else
                Fail();
        }
    }
    return CDialog::DoModal();
}

void CEntryFontDialog::OnSetFont(CFont*) {
    // The dialog manager's font, before the controls are made, gets the font
    // of the first reading. Later ones are made again in the size the dialog
    // was fitted to, not as read.
    if (m_bFirstFontPending)
        m_bFirstFontPending = false;
    else
        CreateEntryFont(m_entryFont, m_call.screen, m_bFitted ? &m_fittedFont : nullptr);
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
