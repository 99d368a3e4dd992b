#include "entry_dialog.h"

#include "widen_to_texts.h"

INT_PTR CEntryFontDialog::DoModal() {
    if (!HasFailed()) {
        // The texts are read as the first reading says, however the file
        // changes later.
        m_settings = CreateEntryFont(m_entryFont, m_call.screen, FittedFont());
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

WindowPlace CEntryFontDialog::FitToEntryFont(std::initializer_list<const CBitmapButton*> buttons,
                                             std::initializer_list<int> texts) {
    std::initializer_list<int> widened = m_settings.fitTexts ? texts : std::initializer_list<int>{};
    // A font taken from the owner is the one asked for.
    const LOGFONTA asked = m_bFitted ? m_fittedFont : m_settings.font;
    ScreenFit fit =
        m_settings.fitToScreen
            ? FitEntryFontToScreen(m_hWnd, asked, m_entryFont, m_call.screen, widened, m_fittedFont)
            : ScreenFit::kAsAsked;
    if (fit == ScreenFit::kFailed) {
        Fail();
        return FitDialogToFont(*this, m_entryFont, buttons);
    }
    if (fit == ScreenFit::kSmaller) {
        m_bFitted = true;
        m_entryFont.DeleteObject();
        MakeEntryFont(m_entryFont, m_fittedFont, m_call.screen);
    }
    RECT window, client;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    int frameWidth = window.right - window.left - client.right;
    WindowPlace place = FitDialogToFont(*this, m_entryFont, buttons);
    if (!m_settings.fitTexts)
        return place;
    Widening widening;
    if (!WideningOfDialog(m_hWnd, texts, widening)) {
        Fail();
        return place;
    }
    return WidenDialog(m_hWnd, place, place.width - frameWidth, widening, m_call.screen);
}
