#include "dialog.h"

#include "data_exchange.h"
#include "module_state.h"
#include "win_app.h"

namespace {
// The dialog whose window is being created on this thread: its first messages
// (WM_SETFONT among them) arrive before WM_INITDIALOG carries the pointer.
thread_local CDialog* t_dialogInCreation = nullptr;
// The innermost dialog whose modal loop runs on this thread.
thread_local CDialog* t_runningModal = nullptr;
} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParent(parent) {}

const CDialog* CDialog::InnermostModal() {
    return t_runningModal;
}

const MessageMap* CDialog::GetThisMessageMap() {
    static const MessageMap map{nullptr, nullptr, 0};
    return &map;
}

INT_PTR CDialog::DoModal() {
    // Without a parent, a dialog opened from another's modal loop is owned by
    // that one: it stays above it and the other takes no input meanwhile.
    HWND parent = m_pParent ? m_pParent->m_hWnd : nullptr;
    if (!parent && t_runningModal)
        parent = t_runningModal->m_hWnd;
    CDialog* outerCreation = t_dialogInCreation;
    CDialog* outerModal = t_runningModal;
    t_dialogInCreation = this;
    t_runningModal = this;
    INT_PTR result =
        ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_templateId), parent,
                          &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    t_dialogInCreation = outerCreation;
    t_runningModal = outerModal;
    DetachControls();
    m_hWnd = nullptr;
    return result;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    if (!dialog && t_dialogInCreation) {
        dialog = t_dialogInCreation;
        t_dialogInCreation = nullptr;
        dialog->m_hWnd = hwnd;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    }
    if (!dialog)
        return FALSE;
    INT_PTR result = dialog->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        dialog->DetachControls();
    }
    return result;
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    if (DispatchMessage(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_SETFONT: {
        CFont received;
        received.Attach(reinterpret_cast<HFONT>(wParam));
        OnSetFont(&received);
        received.Detach();
        return FALSE; // the dialog manager records the font as well
    }
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        return DispatchCommand(HIWORD(wParam), LOWORD(wParam));
    case WM_HELP:
        // F1 is the standard Help command; when nothing answers it, the
        // request goes on to the owner as usual.
        return DispatchCommand(0, ID_HELP);
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (CWnd* control : m_controls)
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
                (this->*entry.onCommand)();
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
    // A command no dialog takes goes to the application's command map.
    CWinApp* app = AfxGetApp();
    return notifyCode == 0 && app && app->OnCmdMsg(controlId);
}

bool CDialog::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (message == WM_COMMAND)
        return false;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base)
        for (size_t i = 0; i < map->count; ++i) {
            const MessageMapEntry& entry = map->entries[i];
            if (entry.message == message && entry.onMessage)
                return (this->*entry.onMessage)(wParam, lParam, result);
        }
    return false;
}

void CDialog::AttachControl(CWnd& control, HWND hwnd) {
    control.Attach(hwnd);
    m_controls.push_back(&control);
}

void CDialog::DetachControls() {
    for (CWnd* control : m_controls)
        control->Detach();
    m_controls.clear();
}
