#include "dialog.h"

#include "data_exchange.h"
#include "fault_points.h"
#include "module_state.h"
#include "win_app.h"

namespace {

// The framework's dialogs run on the one user-interface thread of their
// program or of the host, so plain statics do; a host thread that ends inside
// a dialog leaves them to ForgetModalRuns.
// The dialog whose window is being created: its first messages (WM_SETFONT
// among them) arrive before WM_INITDIALOG carries the pointer.
CDialog* g_dialogInCreation = nullptr;
// The innermost dialog whose modal loop runs.
CDialog* g_runningModal = nullptr;

// Makes a dialog the one in creation and the innermost modal one for the
// length of its modal run, and puts back the outer ones however it ends.
class ModalScope {
  public:
    explicit ModalScope(CDialog* dialog)
        : m_outerCreation(g_dialogInCreation), m_outerModal(g_runningModal) {
        g_dialogInCreation = dialog;
        g_runningModal = dialog;
    }
    ~ModalScope() {
        g_dialogInCreation = m_outerCreation;
        g_runningModal = m_outerModal;
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

  private:
    CDialog* m_outerCreation;
    CDialog* m_outerModal;
};

// Hands a font to OnSetFont as a CFont without taking it over.
class BorrowedFont {
  public:
    explicit BorrowedFont(HFONT font) { m_font.Attach(font); }
    ~BorrowedFont() { m_font.Detach(); }
    BorrowedFont(const BorrowedFont&) = delete;
    BorrowedFont& operator=(const BorrowedFont&) = delete;
    CFont* Get() { return &m_font; }

  private:
    CFont m_font;
};

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParent(parent) {}

void CDialog::ForgetModalRuns() {
    g_dialogInCreation = nullptr;
    g_runningModal = nullptr;
}

void CDialog::DestroyThreadDialogs() {
    // All are cut before any goes: an owner takes the dialogs it owns along.
    ::EnumThreadWindows(::GetCurrentThreadId(), &CDialog::CutDialog, FALSE);
    ::EnumThreadWindows(::GetCurrentThreadId(), &CDialog::CutDialog, TRUE);
}

BOOL CALLBACK CDialog::CutDialog(HWND window, LPARAM destroy) {
    if (::GetWindowLongPtrW(window, DWLP_DLGPROC) ==
        reinterpret_cast<LONG_PTR>(&CDialog::DialogProc)) {
        ::SetWindowLongPtrW(window, DWLP_USER, 0);
        if (destroy)
            ::DestroyWindow(window);
    }
    return TRUE;
}

const MessageMap* CDialog::GetThisMessageMap() {
    static const MessageMap map{nullptr, nullptr, 0};
    return &map;
}

INT_PTR CDialog::DoModal() {
    if (m_bFailed || FaultInjected(FaultPoint::kDialog))
        return -1;
    HWND parent = ModalOwner();
    INT_PTR result;
    {
        ModalScope scope(this);
        LPARAM self = reinterpret_cast<LPARAM>(this);
        result = m_pCreationTemplate
                     ? ::DialogBoxIndirectParamW(AfxGetResourceHandle(), m_pCreationTemplate,
                                                 parent, &CDialog::DialogProc, self)
                     : ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_templateId),
                                         parent, &CDialog::DialogProc, self);
    }
    UnbindControls();
    m_hWnd = nullptr;
    return m_bFailed ? -1 : result;
}

HWND CDialog::ModalOwner() const {
    // Without a parent, a dialog opened from another's modal loop is owned by
    // that one: it stays above it and the other takes no input meanwhile.
    if (m_pParent)
        return m_pParent->m_hWnd;
    return g_runningModal ? g_runningModal->m_hWnd : nullptr;
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

void CDialog::Fail() {
    m_bFailed = true;
    if (m_hWnd)
        ::EndDialog(m_hWnd, -1);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
    if (!dialog && g_dialogInCreation) {
        dialog = g_dialogInCreation;
        g_dialogInCreation = nullptr;
        dialog->m_hWnd = hwnd;
        ::SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    }
    if (!dialog)
        return FALSE;
    INT_PTR result = dialog->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        dialog->UnbindControls();
    }
    return result;
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    if (DispatchWindowMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_SETFONT: {
        BorrowedFont received(reinterpret_cast<HFONT>(wParam));
        OnSetFont(received.Get());
        return FALSE; // the dialog manager records the font as well
    }
    case WM_GETFONT:
        if (HFONT font = OnGetFont()) {
            ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(font));
            return TRUE;
        }
        return FALSE;
    case WM_INITDIALOG:
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        return DispatchCommand(HIWORD(wParam), LOWORD(wParam));
    case WM_HELP:
        // F1 is the standard Help command; when nothing answers it, the
        // request goes on to the owner as usual.
        return DispatchCommand(0, ID_HELP);
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (CWnd* control = m_pFirstBound; control; control = control->m_pNextBound)
            if (control->m_hWnd == item->hwndItem)
                return control->OnChildNotify(message, wParam, lParam);
        return FALSE;
    }
    default:
        return FALSE;
    }
}

bool CDialog::DispatchCommand(UINT notifyCode, UINT controlId) {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base)
        for (size_t i = 0; i < map->count; ++i) {
            const MessageMapEntry& entry = map->entries[i];
            if (entry.message == WM_COMMAND && entry.notifyCode == notifyCode &&
                entry.controlId == controlId) {
                entry.onCommand(*this, controlId);
                return true;
            }
        }
    // Buttons, Enter and Escape end the dialog through the virtual handlers.
    if (notifyCode == BN_CLICKED && controlId == IDOK) {
        OnOK();
        return true;
    }
    if (notifyCode == BN_CLICKED && controlId == IDCANCEL) {
        OnCancel();
        return true;
    }
    // A command no dialog takes goes to the application's command map. Only
    // the dialog in front runs a modal loop that takes input, so its help
    // context goes along.
    CWinApp* app = AfxGetApp();
    return notifyCode == 0 && app && app->OnCmdMsg(controlId, HelpContext());
}

bool CDialog::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (message == WM_COMMAND)
        return false;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base)
        for (size_t i = 0; i < map->count; ++i) {
            const MessageMapEntry& entry = map->entries[i];
            if (entry.message == message && entry.onMessage)
                return entry.onMessage(*this, wParam, lParam, result);
        }
    return false;
}

void CDialog::BindControl(CWnd& control, HWND hwnd) {
    // An object is chained once, when it first gets a window.
    if (!hwnd || control.m_hWnd)
        return;
    control.m_hWnd = hwnd;
    control.m_pNextBound = m_pFirstBound;
    m_pFirstBound = &control;
}

HWND CDialog::ControlHandle(int id) const {
    for (CWnd* control = m_pFirstBound; control; control = control->m_pNextBound)
        if (::GetDlgCtrlID(control->m_hWnd) == id)
            return control->m_hWnd;
    return ::GetDlgItem(m_hWnd, id);
}

void CDialog::UnbindControls() {
    for (CWnd* control = m_pFirstBound; control;) {
        CWnd* next = control->m_pNextBound;
        control->m_hWnd = nullptr;
        control->m_pNextBound = nullptr;
        control = next;
    }
    m_pFirstBound = nullptr;
}
