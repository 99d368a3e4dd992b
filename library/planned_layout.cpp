#include "planned_layout.h"

#include <cstddef>
#include <cstring>

#include "core/dialog_template_items.h"
#include "core/placement.h"
#include "memory.h"
#include "place_entry_dialog.h"
#include "widen_to_texts.h"

static_assert(sizeof(DLGTEMPLATE) == kTemplateItemFixedBytes, "the header's fixed part");
static_assert(sizeof(DLGITEMTEMPLATE) == kTemplateItemFixedBytes, "an item's fixed part");
static_assert(offsetof(DLGTEMPLATE, cy) == offsetof(DLGTEMPLATE, x) + 3 * sizeof(short) &&
                  offsetof(DLGITEMTEMPLATE, cy) == offsetof(DLGITEMTEMPLATE, x) + 3 * sizeof(short),
              "x, y, cx and cy one after the other");

// The font the copy is laid out in: one whose unit is at most a pixel.
struct CopyFont {
    WORD pointSize;
    const char* face;
    BaseUnits base;
};

namespace {

// As the dialog manager makes the font of a template's font entry.
// Faces are ASCII: fonts are asked for in the system's 8-bit code page.
HFONT MakeDialogFont(WORD pointSize, const char* face, int dotsPerInch) {
    return ::CreateFontA(-::MulDiv(pointSize, dotsPerInch, 72), 0, 0, 0, FW_DONTCARE, FALSE, FALSE,
                         FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         PROOF_QUALITY, FF_DONTCARE, face);
}

// As the dialog manager measures a template's font; 0, 0 when it cannot.
BaseUnits TemplateBaseUnits(HDC dc, HFONT font) {
    BaseUnits base{};
    TEXTMETRICW metrics{};
    return MeasureBaseUnits(dc, font, base, metrics) ? base : BaseUnits{0, 0};
}

// Faces that every Windows has; the first of them at its largest size whose
// unit is at most a pixel on this screen. The system's fonts do not change
// while the library runs: found once for each resolution.
bool FindCopyFont(int dotsPerInch, CopyFont& found) {
    static const char* const kFaces[] = {"Arial", "Tahoma"};
    static int s_dotsPerInch = 0;
    static CopyFont s_found{};
    if (s_dotsPerInch != dotsPerInch) {
        s_found = {};
        HDC dc = ::GetDC(nullptr);
        for (const char* face : kFaces) {
            for (WORD points = 8; points >= 1 && !s_found.pointSize; --points) {
                CFont font;
                font.Attach(MakeDialogFont(points, face, dotsPerInch));
                BaseUnits base = font.GetSafeHandle() ? TemplateBaseUnits(dc, font) : BaseUnits{};
                if (UnitIsAtMostOnePixel(base))
                    s_found = {points, face, base};
            }
            if (s_found.pointSize)
                break;
        }
        ::ReleaseDC(nullptr, dc);
        s_dotsPerInch = dotsPerInch;
    }
    found = s_found;
    return found.pointSize != 0;
}

// The base units and text units of a template's font. The library's
// templates share one font, and the system's fonts do not change while it
// runs: measured once.
bool MeasureTemplateFont(const char* face, WORD pointSize, int dotsPerInch, BaseUnits& base,
                         TextUnits& units) {
    static char s_face[LF_FACESIZE] = "";
    static WORD s_pointSize = 0;
    static int s_dotsPerInch = 0;
    static BaseUnits s_base{};
    static TextUnits s_units{};
    if (s_pointSize != pointSize || s_dotsPerInch != dotsPerInch ||
        std::strcmp(s_face, face) != 0) {
        CFont font;
        font.Attach(MakeDialogFont(pointSize, face, dotsPerInch));
        if (!font.GetSafeHandle())
            return false;
        HDC dc = ::GetDC(nullptr);
        s_base = TemplateBaseUnits(dc, font);
        s_units = MeasureTextUnits(dc, font);
        ::ReleaseDC(nullptr, dc);
        std::strcpy(s_face, face);
        s_pointSize = pointSize;
        s_dotsPerInch = dotsPerInch;
    }
    base = s_base;
    units = s_units;
    return base.x > 0 && base.y > 0;
}

int X(int units, const BaseUnits& base) {
    return DialogUnitsToPixels(units, base.x, kUnitsPerBaseX);
}
int Y(int units, const BaseUnits& base) {
    return DialogUnitsToPixels(units, base.y, kUnitsPerBaseY);
}

// The template units of a rectangle in pixels, as x, y, cx and cy follow each
// other in a template; false when one cannot be written.
bool UnitsOfPlace(const WindowPlace& place, const BaseUnits& base, short (&units)[4]) {
    return DialogUnitsForPixels(place.x, base.x, kUnitsPerBaseX, units[0]) &&
           DialogUnitsForPixels(place.y, base.y, kUnitsPerBaseY, units[1]) &&
           DialogUnitsForPixels(place.width, base.x, kUnitsPerBaseX, units[2]) &&
           DialogUnitsForPixels(place.height, base.y, kUnitsPerBaseY, units[3]);
}

// The work area of the monitor the dialog manager puts the window on. With
// one monitor that is the primary one, whose work area the system keeps at
// hand; asking for a monitor costs far more than the rest of the layout.
bool WorkAreaOf(const WindowPlace& window, bool oneMonitor, RECT& work) {
    if (oneMonitor)
        return ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT r{window.x, window.y, window.x + window.width, window.y + window.height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromRect(&r, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return false;
    work = monitor.rcWork;
    return true;
}

// Whether the dialog manager leaves a window of this place where it is made
// on the work area; with withinFrame only one that keeps the dialog frame's
// distance from its right and bottom edges, else any that lies on it.
bool DialogManagerLeaves(const WindowPlace& window, bool withinFrame, bool oneMonitor) {
    RECT work;
    if (!WorkAreaOf(window, oneMonitor, work))
        return false;
    return DialogManagerLeavesPlace(window.x, window.y, window.width, window.height,
                                    {work.left, work.top, work.right, work.bottom},
                                    withinFrame ? ::GetSystemMetrics(SM_CXDLGFRAME) : 0,
                                    withinFrame ? ::GetSystemMetrics(SM_CYDLGFRAME) : 0);
}

} // namespace

CPlannedLayout::~CPlannedLayout() {
    AfxFree(m_copy);
}

bool CPlannedLayout::MeasureTemplate(const unsigned char* bytes, size_t size, HWND owner,
                                     int dotsPerInch, const ImageButton* buttons,
                                     size_t buttonCount) {
    size_t offsets[kMostItems];
    m_count = FindTemplateItems(bytes, size, offsets, kMostItems);
    if (!m_count || !FindTemplateFontEntry(bytes, size, m_fontEntry))
        return false;
    DLGTEMPLATE header;
    std::memcpy(&header, bytes, sizeof header);
    // The dialog manager places these itself, or they are no windows of their own.
    if ((header.style & (DS_CENTER | DS_CENTERMOUSE | DS_CONTROL | WS_CHILD)) ||
        header.x == static_cast<short>(0x8000))
        return false;
    m_source = bytes;
    m_sourceSize = size;
    m_style = header.style;
    m_exStyle = header.dwExtendedStyle;

    WORD pointSize;
    std::memcpy(&pointSize, bytes + m_fontEntry.offset, sizeof pointSize);
    // The face's UTF-16 units, the terminator among them.
    size_t faceUnits = (m_fontEntry.end - m_fontEntry.offset - sizeof pointSize) / 2;
    if (faceUnits > LF_FACESIZE)
        return false;
    for (size_t i = 0; i < faceUnits; ++i) {
        WORD unit;
        std::memcpy(&unit, bytes + m_fontEntry.offset + sizeof pointSize + 2 * i, sizeof unit);
        if (unit > 0x7F)
            return false;
        m_face[i] = static_cast<char>(unit);
    }
    m_pointSize = pointSize;
    m_dotsPerInch = dotsPerInch;
    TextUnits units;
    if (!MeasureTemplateFont(m_face, pointSize, dotsPerInch, m_base, units))
        return false;

    for (size_t i = 0; i < m_count; ++i) {
        // The drop-down list of a combo box is not part of its window.
        if (IsComboBoxItem(bytes, size, offsets[i]))
            return false;
        DLGITEMTEMPLATE item;
        std::memcpy(&item, bytes + offsets[i], sizeof item);
        int left = X(item.x, m_base), top = Y(item.y, m_base);
        Box box{left, top, left + X(item.cx, m_base), top + Y(item.cy, m_base)};
        for (size_t b = 0; b < buttonCount; ++b)
            if (buttons[b].id == item.id)
                box = ResizedBox(box, buttons[b].image.cx, buttons[b].image.cy);
        m_items[i] = {item.id, offsets[i], box, item.style, item.dwExtendedStyle, {}, {}};
    }

    int clientWidth = X(header.cx, m_base), clientHeight = Y(header.cy, m_base);
    RECT frame{0, 0, clientWidth, clientHeight};
    DWORD exStyle = m_exStyle | ((m_style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    ::AdjustWindowRectEx(&frame, m_style, FALSE, exStyle);
    m_frame = {-frame.left, -frame.top, frame.right - clientWidth, frame.bottom - clientHeight};
    // The template's position counts in the owner's client area, which a
    // mirrored owner counts from the right.
    m_ownerOrigin = {0, 0};
    m_ownerStep = {1, 1};
    if (owner && !(m_style & DS_ABSALIGN)) {
        POINT next{1, 1};
        ::ClientToScreen(owner, &m_ownerOrigin);
        ::ClientToScreen(owner, &next);
        m_ownerStep = {next.x - m_ownerOrigin.x, next.y - m_ownerOrigin.y};
    }
    m_templatePosition = {X(header.x, m_base), Y(header.y, m_base)};
    m_template = {WindowBox(m_frame, clientWidth, clientHeight), clientWidth, clientHeight, units};
    return true;
}

Box CPlannedLayout::WindowBox(const WindowFrame& frame, int clientWidth, int clientHeight) const {
    // As the dialog manager makes it: the window's corner is where the
    // template's position says, the frame around the client area.
    int left = m_ownerOrigin.x + m_ownerStep.x * (m_templatePosition.x - frame.left);
    int top = m_ownerOrigin.y + m_ownerStep.y * (m_templatePosition.y - frame.top);
    return {left, top, left + frame.left + clientWidth + frame.right,
            top + frame.top + clientHeight + frame.bottom};
}

WindowPlace CPlannedLayout::RescaledWindow(const WindowFrame& frame) const {
    Box window = WindowBox(frame, m_template.clientWidth, m_template.clientHeight);
    return ScaleDialogWindow(window, m_template.clientWidth, m_template.clientHeight,
                             m_template.units, m_entry);
}

WindowPlace CPlannedLayout::PlacedWindow(const WindowFrame& frame) const {
    WindowPlace rescaled = RescaledWindow(frame);
    WindowPlace rect =
        WidenedDialog(rescaled, rescaled.width - frame.left - frame.right, m_widening);
    return m_placement == DialogPlacement::kEntry ? EntryDialogPlace(rect, m_call, m_onScreen)
                                                  : MessageDialogPlace(rect, m_call, m_onScreen);
}

Widening CPlannedLayout::TextsWidening(const CShownTexts& texts, HFONT font,
                                       const TextUnits& units) const {
    MeasuredText measured[kMostTextControls];
    size_t count = 0;
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, font);
    for (size_t t = 0; t < texts.Count(); ++t) {
        const Item* item = nullptr;
        for (size_t i = 0; i < m_count && !item; ++i)
            if (m_items[i].id == texts.Id(t))
                item = &m_items[i];
        if (!item)
            continue;
        int width = ScaleChildRect(item->templateBox, m_template.units, units).width;
        RECT border{0, 0, 0, 0};
        ::AdjustWindowRectEx(&border, item->style, FALSE, item->exStyle);
        int clientWidth = width - (border.right - border.left);
        const CWideText& text = texts.Text(t);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, text.GetString(), static_cast<int>(text.GetLength()), &extent);
        int shown = clientWidth - ExpectedEditMargins(dc, font, clientWidth);
        measured[count++] = {extent.cx, shown, width};
    }
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    return WideningForTexts(measured, count);
}

PlanResult CPlannedLayout::Plan(HFONT entryFont, DialogPlacement placement, const EntryCall& call,
                                bool onScreen, const CShownTexts* texts) {
    HDC dc = ::GetDC(nullptr);
    m_entry = MeasureTextUnits(dc, entryFont);
    ::ReleaseDC(nullptr, dc);
    m_placement = placement;
    m_call = call;
    m_onScreen = onScreen;
    for (size_t i = 0; i < m_count; ++i)
        m_items[i].rescaled = ScaleChildRect(m_items[i].templateBox, m_template.units, m_entry);
    m_widening = kNoWidening;
    if (texts) {
        m_widening =
            WideningWithinScreen(TextsWidening(*texts, entryFont, m_entry), RescaledClientWidth(),
                                 m_frame.left + m_frame.right, call.screen.width);
    }
    for (size_t i = 0; i < m_count; ++i)
        m_items[i].planned = WidenedControl(m_items[i].rescaled, m_widening);
    // The message dialog is rescaled about the place where the dialog manager
    // makes it from the template, which it must not have pulled back.
    if (placement == DialogPlacement::kMessage &&
        !DialogManagerLeaves(PlaceOf(m_template.window), true, call.screen.oneMonitor))
        return PlanResult::kAfterCreation;
    // A window partly off the work area would be pulled back; one within the
    // dialog frame of its edge may be, and the check puts it back.
    WindowPlace window = PlacedWindow(m_frame);
    CopyFont font;
    if (!DialogManagerLeaves(window, false, call.screen.oneMonitor) ||
        !FindCopyFont(call.screen.dotsPerInch, font))
        return PlanResult::kAfterCreation;
    return WriteCopy(window, font);
}

PlanResult CPlannedLayout::WriteCopy(const WindowPlace& window, const CopyFont& font) {
    // The corner in the owner's client area, the size that of the client area.
    short header[4];
    if (!UnitsOfPlace({m_ownerStep.x * (window.x - m_ownerOrigin.x) + m_frame.left,
                       m_ownerStep.y * (window.y - m_ownerOrigin.y) + m_frame.top,
                       window.width - m_frame.left - m_frame.right,
                       window.height - m_frame.top - m_frame.bottom},
                      font.base, header))
        return PlanResult::kAfterCreation;
    short items[kMostItems][4];
    for (size_t i = 0; i < m_count; ++i)
        if (!UnitsOfPlace(m_items[i].planned, font.base, items[i]))
            return PlanResult::kAfterCreation;

    // The header up to the font entry, the copy's font, then the items, which
    // keep their alignment when they move by a multiple of four bytes.
    size_t faceBytes = (std::strlen(font.face) + 1) * sizeof(WORD);
    size_t itemsAt = (m_fontEntry.offset + sizeof font.pointSize + faceBytes + 3) & ~size_t{3};
    size_t size = itemsAt + (m_sourceSize - m_fontEntry.items);
    AfxFree(m_copy);
    m_copy = AfxAllocate(size);
    if (!m_copy)
        return PlanResult::kNoMemory;
    auto* bytes = static_cast<unsigned char*>(m_copy);
    std::memset(bytes, 0, size);
    std::memcpy(bytes, m_source, m_fontEntry.offset);
    std::memcpy(bytes + m_fontEntry.offset, &font.pointSize, sizeof font.pointSize);
    for (size_t i = 0; i < faceBytes / sizeof(WORD); ++i) {
        WORD unit = static_cast<unsigned char>(font.face[i]);
        std::memcpy(bytes + m_fontEntry.offset + sizeof font.pointSize + 2 * i, &unit, sizeof unit);
    }
    std::memcpy(bytes + itemsAt, m_source + m_fontEntry.items, m_sourceSize - m_fontEntry.items);

    if (m_placement == DialogPlacement::kEntry) {
        DWORD exStyle = m_exStyle | WS_EX_TOPMOST;
        std::memcpy(bytes + offsetof(DLGTEMPLATE, dwExtendedStyle), &exStyle, sizeof exStyle);
    }
    std::memcpy(bytes + offsetof(DLGTEMPLATE, x), header, sizeof header);
    for (size_t i = 0; i < m_count; ++i) {
        size_t at = itemsAt + (m_items[i].offset - m_fontEntry.items);
        std::memcpy(bytes + at + offsetof(DLGITEMTEMPLATE, x), items[i], sizeof items[i]);
    }
    return PlanResult::kPlanned;
}

HFONT CPlannedLayout::TemplateFont() const {
    // Made when first asked for: the dialog window's font is seldom asked.
    if (!m_templateFont.GetSafeHandle())
        m_templateFont.Attach(MakeDialogFont(m_pointSize, m_face, m_dotsPerInch));
    return m_templateFont;
}

const CPlannedLayout::Item* CPlannedLayout::ItemOf(HWND child, size_t index, bool* used) const {
    int id = ::GetDlgCtrlID(child);
    // The dialog manager makes the children in template order.
    if (index < m_count && !used[index] && m_items[index].id == id) {
        used[index] = true;
        return &m_items[index];
    }
    for (size_t i = 0; i < m_count; ++i)
        if (!used[i] && m_items[i].id == id) {
            used[i] = true;
            return &m_items[i];
        }
    return nullptr;
}

int CPlannedLayout::RescaledClientWidth() const {
    return RescaledWindow(m_frame).width - m_frame.left - m_frame.right;
}

int CPlannedLayout::RescaledWidth(int id) const {
    for (size_t i = 0; i < m_count; ++i)
        if (m_items[i].id == id)
            return m_items[i].rescaled.width;
    return 0;
}

void CPlannedLayout::MoveToRescaled(HWND dialog) {
    bool used[kMostItems] = {};
    size_t index = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT), ++index)
        if (const Item* item = ItemOf(child, index, used))
            MoveIfElsewhere(dialog, child, item->rescaled);
}

void CPlannedLayout::ResetToTemplate(HWND dialog) {
    bool used[kMostItems] = {};
    size_t index = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT), ++index) {
        ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(TemplateFont()), FALSE);
        if (const Item* item = ItemOf(child, index, used))
            MoveIfElsewhere(dialog, child, PlaceOf(item->templateBox));
    }
    MoveHiddenWindow(dialog, PlaceOf(m_template.window));
    ++m_checkMoves;
}

void CPlannedLayout::MoveIfElsewhere(HWND dialog, HWND child, const WindowPlace& place) {
    if (IsAtPlace(ChildRectangle(dialog, child), place))
        return;
    MoveHiddenWindow(child, place);
    ++m_checkMoves;
}

WindowPlace CPlannedLayout::Apply(HWND dialog, HFONT font) {
    m_checkMoves = 0;
    bool used[kMostItems] = {};
    size_t index = 0;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT), ++index) {
        if (font)
            ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (const Item* item = ItemOf(child, index, used))
            MoveIfElsewhere(dialog, child, font ? item->planned : PlaceOf(item->templateBox));
        if (!font)
            ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(TemplateFont()), FALSE);
    }
    // Without the entry font the dialog keeps the template's size, where the
    // dialog manager would have made it.
    if (!font)
        return PlaceOf(m_template.window);
    // The frame as this system draws it, which the plan took from the styles.
    RECT window, client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    WindowFrame frame{client.left - window.left, client.top - window.top,
                      window.right - client.right, window.bottom - client.bottom};
    return RescaledWindow(frame);
}
