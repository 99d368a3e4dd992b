// The layout of a library dialog computed before its window exists, and a
// copy of its template in which the dialog manager makes every control, and
// the window itself, where the rescaling to the entry font and the placement
// put them. A check once the window exists moves whatever another system's
// dialog manager put elsewhere.
#pragma once

#include <windows.h>

#include <cstddef>

#include "core/dialog_template_items.h"
#include "core/dialog_units.h"
#include "core/scaling.h"
#include "core/text_widening.h"
#include "entry_call.h"
#include "entry_font.h"
#include "font.h"
#include "widen_to_texts.h"

// A button drawn with an image: it takes the image's size before the rescaling.
struct ImageButton {
    int id;
    SIZE image;
};

enum class DialogPlacement {
    kEntry,   // centred or at the call's corner, topmost
    kMessage, // about its template position, in its place in the z-order
};

// Thicknesses of a window's frame and caption around its client area.
struct WindowFrame {
    int left;
    int top;
    int right;
    int bottom;
};

enum class PlanResult {
    kPlanned,       // the copy is written
    kAfterCreation, // the dialog is laid out once its window exists
    kNoMemory,
};

class CPlannedLayout {
  public:
    CPlannedLayout() = default;
    ~CPlannedLayout();
    CPlannedLayout(const CPlannedLayout&) = delete;
    CPlannedLayout& operator=(const CPlannedLayout&) = delete;

    // Lays the template out as the dialog manager makes it in the template's
    // own font for owner, the buttons at the size of their images. The bytes
    // must stay until Plan has run. false when the template holds what this
    // does not compute (the extended form, a centred dialog, a combo box,
    // more items than any of the library's templates) or its font cannot be
    // made: the dialog is then made from the template and laid out after.
    bool MeasureTemplate(const unsigned char* bytes, size_t size, HWND owner, int dotsPerInch,
                         const ImageButton* buttons, size_t buttonCount);
    const TemplateWindow& Template() const { return m_template; }
    // The template's font as the dialog manager makes it: the dialog window
    // answers with it, as when it is made from the template itself.
    HFONT TemplateFont() const;

    // Rescales the measured layout to the entry font, widens it to texts
    // when they are given, places the window, and writes the copy. Laid out
    // after creation when the dialog manager would pull the window back
    // (partly off the work area), or when a rectangle cannot be written in a
    // template.
    PlanResult Plan(HFONT entryFont, DialogPlacement placement, const EntryCall& call,
                    bool onScreen, const CShownTexts* texts);
    // The factor by which the layout rescaled to a font of these units must
    // be widened for the texts, measured in that font, to fit.
    Widening TextsWidening(const CShownTexts& texts, HFONT font, const TextUnits& units) const;
    // The factor the plan widened the layout by, within the screen.
    const Widening& TextWidening() const { return m_widening; }
    // The client width of the window by the rescaling alone.
    int RescaledClientWidth() const;
    // The width a control takes by the rescaling alone; 0 for one not planned.
    int RescaledWidth(int id) const;
    // Moves every child to its place by the rescaling alone, unwidened, and
    // counts each move.
    void MoveToRescaled(HWND dialog);
    // Gives every child its template rectangle and font, and the window its
    // template rectangle, as the dialog manager makes them from the template;
    // counts each move.
    void ResetToTemplate(HWND dialog);
    // Null until planned.
    const DLGTEMPLATE* Copy() const { return static_cast<const DLGTEMPLATE*>(m_copy); }

    // The check, in the window made from the copy: gives every child font, as
    // it is after the dialog's own WM_SETFONT, and moves each that does not
    // lie where the plan put it. Without font every child gets the template's
    // layout and font back, as a dialog whose font cannot be made. Returns
    // the window rectangle rescaled, before the dialog's placement, and
    // counts each move.
    WindowPlace Apply(HWND dialog, HFONT font);
    int CheckMoves() const { return m_checkMoves; }

  private:
    struct Item {
        int id;
        size_t offset; // of its fixed part in the template measured
        Box templateBox;
        DWORD style;
        DWORD exStyle;
        WindowPlace rescaled;
        WindowPlace planned; // rescaled, then widened
    };
    // More than any template of the library holds.
    static constexpr size_t kMostItems = 40;

    // Where the dialog manager makes the window from the template, with a
    // frame of this size around a client area of this size.
    Box WindowBox(const WindowFrame& frame, int clientWidth, int clientHeight) const;
    // The window's rectangle by the rescaling, then by the placement.
    WindowPlace RescaledWindow(const WindowFrame& frame) const;
    WindowPlace PlacedWindow(const WindowFrame& frame) const;
    PlanResult WriteCopy(const WindowPlace& window, const struct CopyFont& font);
    const Item* ItemOf(HWND child, size_t index, bool* used) const;
    void MoveIfElsewhere(HWND dialog, HWND child, const WindowPlace& place);

    const unsigned char* m_source = nullptr;
    size_t m_sourceSize = 0;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    TemplateFontEntry m_fontEntry{};
    // Screen points of the owner's client area: its origin, and the step of
    // one pixel right and down (left in a mirrored owner); 0, 0 and 1 without.
    POINT m_ownerOrigin{};
    POINT m_ownerStep{};
    // The template's position in pixels of its own font.
    POINT m_templatePosition{};
    BaseUnits m_base{};
    Item m_items[kMostItems]{};
    size_t m_count = 0;
    WindowFrame m_frame{};
    TemplateWindow m_template{};
    char m_face[LF_FACESIZE] = "";
    WORD m_pointSize = 0;
    int m_dotsPerInch = 0;
    mutable CFont m_templateFont;

    TextUnits m_entry{};
    DialogPlacement m_placement = DialogPlacement::kEntry;
    EntryCall m_call{};
    bool m_onScreen = false;
    Widening m_widening = kNoWidening;
    void* m_copy = nullptr;
    int m_checkMoves = 0;
};
