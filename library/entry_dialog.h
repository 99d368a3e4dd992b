// What every dialog of the library shares: its entry font, built anew from
// the settings file each time the dialog window receives a font, the
// direction of its texts, its layout, and the entry call it belongs to.
#pragma once

#include <initializer_list>

#include "bitmap_button.h"
#include "core/scaling.h"
#include "dialog.h"
#include "directed_template.h"
#include "entry_call.h"
#include "entry_font.h"
#include "font.h"
#include "planned_layout.h"
#include "widen_to_texts.h"

class CEntryFontDialog : public CDialog, protected ControlRoles {
  public:
    // The first reading of the settings comes before the window is made: it
    // settles the code page and the direction of the texts, and right-to-left
    // texts need a template restyled for them. The layout is computed from it
    // too, and the window made from a copy of the template laid out so.
    INT_PTR DoModal() override;

  protected:
    // The dialog lives within the call. One opened over a dialog that was
    // made smaller to fit the screen takes that one's font (ownerFitted) in
    // place of the font read, so that the operator sees one size; with
    // FitToScreen it is made smaller still if it must.
    CEntryFontDialog(UINT templateId, DialogPlacement placement, const EntryCall& call,
                     CWnd* parent, const LOGFONTA* ownerFitted = nullptr)
        : CDialog(templateId, parent), m_placement(placement), m_call(call) {
        if (ownerFitted) {
            m_fittedFont = *ownerFitted;
            m_bFitted = true;
        }
    }

    // The set-font hook: the entry font takes the place of the font received.
    // The first one is that of the first reading; each later one is made anew.
    void OnSetFont(CFont* font) override;
    HFONT OnGetFont() const override;
    // The buttons that show images.
    virtual ImageButtons Buttons() const = 0;
    // The script texts and numbers that FitToEntryFont's texts will show,
    // before the window exists; false when memory runs out.
    virtual bool ShownTexts(CShownTexts& texts) const = 0;
    // Rescales all the dialog's controls to the entry font, the bitmap buttons
    // as large as their images, and returns the window rectangle that the
    // dialog takes with it. With FitTexts on, the layout is then made wider
    // until the texts of the controls numbered in texts fit, within the
    // screen. With FitToScreen on, the entry font is first made as much
    // smaller as the whole window, so widened, needs to fit the screen.
    WindowPlace FitToEntryFont(std::initializer_list<int> texts);
    // Gives the dialog that rectangle where its placement says.
    void Place(const WindowPlace& rect);

    const EntryCall& Call() const { return m_call; }
    // The font that the dialog was made smaller to, or null.
    const LOGFONTA* FittedFont() const { return m_bFitted ? &m_fittedFont : nullptr; }
    // As the first reading of the settings gave them.
    const DialogSettings& Settings() const { return m_settings; }

    CFont m_entryFont;

  private:
    // Chooses the template the window is made from; false when memory ran out
    // or the template cannot be had.
    bool ChooseTemplate();
    // Lays the dialog out before its window exists, from its template in
    // bytes, unless it has to be done after; widened to its texts as they
    // will be shown.
    PlanResult PlanLayout(const unsigned char* bytes, size_t size);
    // The widening of the texts as the controls show them, from the widths
    // the rescaling alone gives the controls; false when memory runs out.
    bool ShownWidening(std::initializer_list<int> texts, Widening& shown);
    // Whether the texts as the controls show them, in the font chosen for the
    // screen, need the widening that chose it.
    bool FontFitHolds(std::initializer_list<int> texts, int frameWidth);
    // Puts the window back as the dialog manager makes it from the template,
    // with the font as the first reading made it, to be laid out after creation.
    void LayOutFromTemplateAgain();
    // With the layout planned: the texts as the controls show them confirm
    // the widening planned, or the layout goes back to the rescaling alone
    // and is widened as they are shown. Returns the window widened.
    WindowPlace CheckPlannedWidening(const WindowPlace& rescaled, int frameWidth,
                                     std::initializer_list<int> texts);
    // Makes the entry font smaller when the window would not fit the screen,
    // once; window is the dialog's when it exists, for the texts to be measured.
    ScreenFit FitFontToScreen(const TemplateWindow& dialog, HWND window,
                              std::initializer_list<int> texts,
                              const CTextsNeed* plannedTexts = nullptr);

    const DialogPlacement m_placement;
    const EntryCall& m_call;
    DialogSettings m_settings{CP_ACP, false, {}, {false, false}, false};
    bool m_bFirstFontPending = false;
    CDirectedTemplate m_directedTemplate;
    CPlannedLayout m_plan;
    bool m_bPlanned = false;
    // Made from the plan, and not laid out again from the template since.
    bool m_bPlannedLayoutKept = false;
    bool m_bScreenFitChosen = false;
    // The smaller entry font that keeps the dialog on the screen, once chosen.
    LOGFONTA m_fittedFont{};
    bool m_bFitted = false;
    // As they were when the first reading made the entry font.
    LOGFONTA m_firstFittedFont{};
    bool m_bFirstFitted = false;
};
