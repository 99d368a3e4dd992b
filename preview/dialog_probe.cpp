#include "dialog_probe.h"

#include <cstring>

#include "library/resource.h"
#include "library/widen_to_texts.h"

namespace {

// The probe of the export call that runs now, on this program's one thread.
DialogProbe* g_probe = nullptr;

struct DialogControls {
    DialogKind kind;
    int entryField; // whose font is the entry font
};

// Each library dialog is known by its entry field.
const DialogControls kDialogs[] = {
    {DialogKind::kString, IDC_STRING_ENTRY},
    {DialogKind::kNumeric, IDC_NUM_ENTRY},
    {DialogKind::kKeypad, IDC_KEY_ENTRY},
    {DialogKind::kMessage, IDC_MESSAGE_TEXT},
};

// The static text of a message box.
constexpr int kMessageBoxText = 0xFFFF;

// Null for a window that has none of the entry fields; the hook sees other dialogs of the thread
// too.
const DialogControls* ControlsOf(HWND dialog) {
    for (const DialogControls& controls : kDialogs)
        if (::GetDlgItem(dialog, controls.entryField))
            return &controls;
    return nullptr;
}

const int kKeys[] = {IDC_KEY_DIGIT_0,     IDC_KEY_DIGIT_0 + 1, IDC_KEY_DIGIT_0 + 2,
                     IDC_KEY_DIGIT_0 + 3, IDC_KEY_DIGIT_0 + 4, IDC_KEY_DIGIT_0 + 5,
                     IDC_KEY_DIGIT_0 + 6, IDC_KEY_DIGIT_0 + 7, IDC_KEY_DIGIT_0 + 8,
                     IDC_KEY_DIGIT_0 + 9, IDC_KEY_POINT,       IDC_KEY_MINUS,
                     IDC_KEY_BACKSPACE};

// The controls of the script's texts and the numbers, in each dialog.
struct TextControl {
    DialogKind kind;
    ShownText text;
    int control;
};

const TextControl kTextControls[] = {
    {DialogKind::kString, ShownText::kPrompt, IDC_STRING_PROMPT},
    {DialogKind::kNumeric, ShownText::kPrompt, IDC_NUM_PROMPT},
    {DialogKind::kNumeric, ShownText::kCurrentLabel, IDC_NUM_CUR_LABEL},
    {DialogKind::kNumeric, ShownText::kMinimumLabel, IDC_NUM_MIN_LABEL},
    {DialogKind::kNumeric, ShownText::kMaximumLabel, IDC_NUM_MAX_LABEL},
    {DialogKind::kNumeric, ShownText::kNewLabel, IDC_NUM_NEW_LABEL},
    {DialogKind::kNumeric, ShownText::kCurrentValue, IDC_NUM_CUR_VALUE},
    {DialogKind::kNumeric, ShownText::kMinimumValue, IDC_NUM_MIN_VALUE},
    {DialogKind::kNumeric, ShownText::kMaximumValue, IDC_NUM_MAX_VALUE},
    {DialogKind::kKeypad, ShownText::kPrompt, IDC_KEY_PROMPT},
    {DialogKind::kKeypad, ShownText::kCurrentLabel, IDC_KEY_CUR_LABEL},
    {DialogKind::kKeypad, ShownText::kMinimumLabel, IDC_KEY_MIN_LABEL},
    {DialogKind::kKeypad, ShownText::kMaximumLabel, IDC_KEY_MAX_LABEL},
    {DialogKind::kKeypad, ShownText::kNewLabel, IDC_KEY_NEW_LABEL},
    {DialogKind::kKeypad, ShownText::kCurrentValue, IDC_KEY_CUR_VALUE},
    {DialogKind::kKeypad, ShownText::kMinimumValue, IDC_KEY_MIN_VALUE},
    {DialogKind::kKeypad, ShownText::kMaximumValue, IDC_KEY_MAX_VALUE},
    {DialogKind::kMessage, ShownText::kMessage, IDC_MESSAGE_TEXT},
};

// Each text in its control as the operator sees it, measured as the library
// measures it for FitTexts. A text that cannot be read counts as not shown.
void MeasureTexts(HWND dialog, DialogKind kind, TextWidths (&texts)[kShownTexts]) {
    HDC dc = ::GetDC(dialog);
    for (const TextControl& c : kTextControls) {
        HWND control = ::GetDlgItem(dialog, c.control);
        CWideText text;
        if (c.kind != kind || !control || !ReadControlText(control, text))
            continue;
        RECT window;
        ::GetWindowRect(control, &window);
        auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
        MeasuredText measured =
            MeasureControlText(dc, control, font, text, window.right - window.left);
        texts[static_cast<int>(c.text)] = {true, measured.textWidth, measured.shownWidth};
    }
    ::ReleaseDC(dialog, dc);
}

// As the dialog manager sends a button's click.
void Click(HWND dialog, int button) {
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

FontLook FontOf(HWND control) {
    auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    // No font set: the control draws in the system font.
    if (!font || !::GetObjectA(font, sizeof description, &description))
        ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof description, &description);
    FontLook look{};
    std::memcpy(look.face, description.lfFaceName, sizeof look.face);
    look.face[sizeof look.face - 1] = '\0';
    // A LOGFONT gives a character height as a negative number: -16 becomes 16.
    look.pixelHeight = description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
    return look;
}

} // namespace

DialogProbe::DialogProbe(DialogKind kind, bool close, const wchar_t* outOfRange, PanelWindow* panel)
    : m_kind(kind), m_close(close), m_outOfRange(outOfRange), m_panel(panel),
      m_hook(
          ::SetWindowsHookExW(WH_CALLWNDPROCRET, &WatchDialogs, nullptr, ::GetCurrentThreadId())) {
    g_probe = this;
}

DialogProbe::~DialogProbe() {
    g_probe = nullptr;
    if (m_hook)
        ::UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK DialogProbe::WatchDialogs(int code, WPARAM wParam, LPARAM lParam) {
    // A negative code must be passed on without a look at the message, as the hook rules of
    // Windows demand.
    if (code == HC_ACTION && g_probe) {
        auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        // Once WM_INITDIALOG has been handled, the library has laid the
        // dialog out and placed it; it shows next.
        if (sent->message == WM_INITDIALOG)
            g_probe->OnDialogReady(sent->hwnd);
        else if (sent->message == WM_DESTROY)
            g_probe->OnDialogGone(sent->hwnd);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void DialogProbe::OnDialogReady(HWND dialog) {
    const DialogControls* controls = ControlsOf(dialog);
    if (!controls) {
        // A warning of the library: a message box, known by its text's number.
        if (m_panel && ::GetDlgItem(dialog, kMessageBoxText))
            m_panel->Centre(dialog);
        return;
    }
    // Placed by the library already; what lies beyond the panel goes.
    if (m_panel)
        m_panel->Clip(dialog);
    if (m_kind == DialogKind::kMessage && controls->kind == DialogKind::kNumeric) {
        m_entryDialog = dialog;
        ::SetDlgItemTextW(dialog, IDC_NUM_ENTRY, m_outOfRange);
        Click(dialog, IDOK);
        return;
    }
    if (controls->kind != m_kind)
        return;
    Measure(dialog);
    if (m_kind == DialogKind::kMessage)
        m_messageDialog = dialog;
    if (m_close)
        Click(dialog, m_kind == DialogKind::kMessage ? IDOK : IDCANCEL);
}

void DialogProbe::OnDialogGone(HWND dialog) {
    // The operator is back in the entry, with the typed text selected.
    if (m_close && dialog == m_messageDialog && m_entryDialog)
        Click(m_entryDialog, IDCANCEL);
}

void DialogProbe::Measure(HWND dialog) {
    m_look.opened = true;
    RECT window;
    ::GetWindowRect(dialog, &window);
    m_look.window = {window.left, window.top, window.right, window.bottom};
    m_look.font = FontOf(::GetDlgItem(dialog, ControlsOf(dialog)->entryField));
    MeasureTexts(dialog, m_kind, m_look.texts);
    if (m_kind != DialogKind::kKeypad)
        return;
    m_look.keyWidth = m_look.keyHeight = 0;
    for (int key : kKeys) {
        RECT r;
        if (!::GetWindowRect(::GetDlgItem(dialog, key), &r))
            continue;
        int width = r.right - r.left, height = r.bottom - r.top;
        if (!m_look.keyWidth || width < m_look.keyWidth)
            m_look.keyWidth = width;
        if (!m_look.keyHeight || height < m_look.keyHeight)
            m_look.keyHeight = height;
    }
}
