#include "entry_dialog.h"

#include <iterator>

#include "layout_figures.h"
#include "place_entry_dialog.h"
#include "widen_to_texts.h"

namespace {

// What the texts need at each font tried, measured before the window exists.
class PlannedTexts final : public CTextsNeed {
  public:
    PlannedTexts(const CPlannedLayout& plan, const CShownTexts& texts)
        : m_plan(plan), m_texts(texts) {}
    Widening At(HFONT font, const TextUnits& units) const override {
        return m_plan.TextsWidening(m_texts, font, units);
    }

  private:
    const CPlannedLayout& m_plan;
    const CShownTexts& m_texts;
};

} // namespace

INT_PTR CEntryFontDialog::DoModal() {
    if (!HasFailed()) {
        // The texts are read as the first reading says, however the file
        // changes later.
        m_settings = CreateEntryFont(m_entryFont, m_call.screen, FittedFont());
        SetTextCodePage(m_settings.codePage);
        m_bFirstFontPending = true;
        m_bFirstFitted = m_bFitted;
        m_firstFittedFont = m_fittedFont;
        if (!ChooseTemplate())
            Fail();
    }
    return CDialog::DoModal();
}

bool CEntryFontDialog::ChooseTemplate() {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    if (m_settings.direction.rightToLeft) {
        if (!m_directedTemplate.Make(TemplateId(), m_settings.direction, *this))
            return false;
        SetCreationTemplate(m_directedTemplate.Get());
        bytes = m_directedTemplate.Bytes();
        size = m_directedTemplate.Size();
    } else if (!FindTemplateResource(TemplateId(), bytes, size)) {
        // The dialog manager tells of it.
        return true;
    }
    switch (PlanLayout(bytes, size)) {
    case PlanResult::kPlanned:
        m_bPlanned = true;
        m_bPlannedLayoutKept = true;
        SetCreationTemplate(m_plan.Copy());
        return true;
    case PlanResult::kAfterCreation:
        return true;
    case PlanResult::kNoMemory:
        break;
    }
    return false;
}

PlanResult CEntryFontDialog::PlanLayout(const unsigned char* bytes, size_t size) {
    // Without an entry font the template stays as it is.
    if (LayoutAfterCreation() || !m_entryFont.GetSafeHandle())
        return PlanResult::kAfterCreation;
    ImageButtons buttons = Buttons();
    ImageButton images[std::size(buttons.items)];
    size_t count = 0;
    for (size_t i = 0; i < buttons.count; ++i)
        if (buttons.items[i].button->GetImageSize(images[count].image))
            images[count++].id = buttons.items[i].id;
    if (!m_plan.MeasureTemplate(bytes, size, ModalOwner(), m_call.screen.dotsPerInch, images,
                                count))
        return PlanResult::kAfterCreation;
    CShownTexts shown;
    if (m_settings.fitTexts && !ShownTexts(shown))
        return PlanResult::kNoMemory;
    // The fonts tried for the screen are widened to the texts as they will
    // be shown. Nothing to measure in a window: the fit cannot fail.
    PlannedTexts need(m_plan, shown);
    FitFontToScreen(m_plan.Template(), nullptr, {}, m_settings.fitTexts ? &need : nullptr);
    if (!m_entryFont.GetSafeHandle())
        return PlanResult::kAfterCreation;
    return m_plan.Plan(m_entryFont, m_placement, m_call, m_settings.fitToScreen,
                       m_settings.fitTexts ? &shown : nullptr);
}

ScreenFit CEntryFontDialog::FitFontToScreen(const TemplateWindow& dialog, HWND window,
                                            std::initializer_list<int> texts,
                                            const CTextsNeed* plannedTexts) {
    if (m_bScreenFitChosen || !m_settings.fitToScreen)
        return ScreenFit::kAsAsked;
    m_bScreenFitChosen = true;
    // A font taken from the owner is the one asked for.
    const LOGFONTA asked = m_bFitted ? m_fittedFont : m_settings.font;
    ScreenFit fit = FitEntryFontToScreen(dialog, window, asked, m_entryFont, m_call.screen,
                                         m_settings.fitTexts ? texts : std::initializer_list<int>{},
                                         plannedTexts, m_fittedFont);
    if (fit == ScreenFit::kSmaller) {
        m_bFitted = true;
        m_entryFont.DeleteObject();
        MakeEntryFont(m_entryFont, m_fittedFont, m_call.screen);
    }
    return fit;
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

HFONT CEntryFontDialog::OnGetFont() const {
    // A window made from the copy has the copy's font: it answers with the
    // template's, as it would have been made from the template.
    return m_bPlanned ? m_plan.TemplateFont() : nullptr;
}

WindowPlace CEntryFontDialog::FitToEntryFont(std::initializer_list<int> texts) {
    ImageButtons buttons = Buttons();
    RECT window, client;
    ::GetWindowRect(m_hWnd, &window);
    ::GetClientRect(m_hWnd, &client);
    int frameWidth = window.right - window.left - client.right;
    // The font for the screen was chosen on the texts as they would be
    // shown: unless the controls show them so, the dialog is laid out again
    // from its template as once its window exists.
    if (m_bPlanned && m_settings.fitTexts && m_settings.fitToScreen &&
        m_entryFont.GetSafeHandle() && !FontFitHolds(texts, frameWidth))
        LayOutFromTemplateAgain();
    if (!m_bPlannedLayoutKept &&
        FitFontToScreen(MeasureTemplateWindow(m_hWnd), m_hWnd, texts) == ScreenFit::kFailed) {
        Fail();
        return FitDialogToFont(*this, m_entryFont, buttons);
    }
    WindowPlace place;
    if (m_bPlannedLayoutKept) {
        // This runs the set-font hook again, which replaces the entry font:
        // the children get the handle as it is after that.
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(m_entryFont.GetSafeHandle()), FALSE);
        place = m_plan.Apply(m_hWnd, m_entryFont.GetSafeHandle());
    } else {
        place = FitDialogToFont(*this, m_entryFont, buttons);
    }
    if (!m_settings.fitTexts)
        return place;
    if (m_bPlannedLayoutKept && m_entryFont.GetSafeHandle())
        return CheckPlannedWidening(place, frameWidth, texts);
    // The texts are measured as they are shown, in the rescaled layout.
    Widening widening;
    if (!WideningOfDialog(m_hWnd, texts, nullptr, widening)) {
        Fail();
        return place;
    }
    return WidenDialog(m_hWnd, place, place.width - frameWidth, widening, m_call.screen);
}

bool CEntryFontDialog::ShownWidening(std::initializer_list<int> texts, Widening& shown) {
    int widths[kMostTextControls] = {};
    size_t count = 0;
    for (int id : texts)
        if (count < kMostTextControls)
            widths[count++] = m_plan.RescaledWidth(id);
    if (WideningOfDialog(m_hWnd, texts, widths, shown))
        return true;
    Fail();
    return false;
}

bool CEntryFontDialog::FontFitHolds(std::initializer_list<int> texts, int frameWidth) {
    // Measured in the font chosen, which the controls take for it, as the
    // fit measures each font tried; the layout gives them theirs after.
    for (int id : texts)
        if (HWND control = ::GetDlgItem(m_hWnd, id))
            ::SendMessageW(control, WM_SETFONT,
                           reinterpret_cast<WPARAM>(m_entryFont.GetSafeHandle()), FALSE);
    Widening shown;
    if (!ShownWidening(texts, shown))
        return true;
    // The window was made widened: the width it was widened from is the plan's.
    return SameWidening(
        WideningWithinScreen(shown, m_plan.RescaledClientWidth(), frameWidth, m_call.screen.width),
        m_plan.TextWidening());
}

void CEntryFontDialog::LayOutFromTemplateAgain() {
    m_plan.ResetToTemplate(m_hWnd);
    m_bPlannedLayoutKept = false;
    m_bScreenFitChosen = false;
    m_bFitted = m_bFirstFitted;
    m_fittedFont = m_firstFittedFont;
    m_entryFont.DeleteObject();
    MakeEntryFont(m_entryFont, m_bFitted ? m_fittedFont : m_settings.font, m_call.screen);
}

WindowPlace CEntryFontDialog::CheckPlannedWidening(const WindowPlace& rescaled, int frameWidth,
                                                   std::initializer_list<int> texts) {
    Widening shown;
    if (!ShownWidening(texts, shown))
        return rescaled;
    int clientWidth = rescaled.width - frameWidth;
    Widening within = WideningWithinScreen(shown, clientWidth, frameWidth, m_call.screen.width);
    if (SameWidening(within, m_plan.TextWidening()))
        return WidenedDialog(rescaled, clientWidth, within);
    m_plan.MoveToRescaled(m_hWnd);
    return WidenDialog(m_hWnd, rescaled, clientWidth, shown, m_call.screen);
}

void CEntryFontDialog::Place(const WindowPlace& rect) {
    bool moved = m_placement == DialogPlacement::kEntry
                     ? PlaceEntryDialog(*this, rect, m_call, m_settings.fitToScreen)
                     : PlaceMessageDialog(*this, rect, m_call, m_settings.fitToScreen);
    RecordLayout(m_bPlanned, m_bPlanned ? m_plan.CheckMoves() + (moved ? 1 : 0) : 0);
}
