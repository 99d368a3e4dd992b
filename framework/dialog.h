// CDialog: a modal Unicode dialog on a template of the current module, whose
// messages reach the C++ object through a message map. Its texts are 8-bit
// texts in the dialog's text code page, converted where they meet the windows.
// Unlike its namesake it is only modal, and what goes wrong is a value: Fail
// ends it, DoModal then returns -1, and nothing is thrown.
#pragma once

#include <windows.h>

#include <cstddef>
#include <type_traits>

#include "font.h"
#include "wnd.h"

class CDialog;
class CDataExchange;

// The handlers are plain functions that call the dialog's member, so that a
// map is a constant table rather than one filled in at its first use.
using CommandHandler = void (*)(CDialog& dialog, UINT controlId);
// Returns true when handled; result is what the dialog procedure hands back.
using MessageHandler = bool (*)(CDialog& dialog, WPARAM wParam, LPARAM lParam, INT_PTR& result);

struct MessageMapEntry {
    UINT message;    // WM_COMMAND for notifications, else the window message
    UINT notifyCode; // WM_COMMAND only
    UINT controlId;  // WM_COMMAND only
    CommandHandler onCommand;
    MessageHandler onMessage;
};

struct MessageMap {
    const MessageMap* base;
    const MessageMapEntry* entries;
    size_t count;
};

// The class whose member a handler is.
template <class Member> struct HandlerClass;
template <class D> struct HandlerClass<void (D::*)()> { using type = D; };
template <class D> struct HandlerClass<void (D::*)(UINT)> { using type = D; };
template <class D> struct HandlerClass<bool (D::*)(WPARAM, LPARAM, INT_PTR&)> { using type = D; };

// One row of a message map: a control's notification to the member handler
// of a dialog class, OnNotify<&D::OnSomething>(code, id). A handler that
// serves several controls takes the control's id.
template <auto handler> constexpr MessageMapEntry OnNotify(UINT notifyCode, UINT controlId) {
    using D = typename HandlerClass<decltype(handler)>::type;
    return {WM_COMMAND, notifyCode, controlId,
            [](CDialog& dialog, [[maybe_unused]] UINT id) {
                if constexpr (std::is_invocable_v<decltype(handler), D&, UINT>)
                    (static_cast<D&>(dialog).*handler)(id);
                else
                    (static_cast<D&>(dialog).*handler)();
            },
            nullptr};
}

// One row of a message map: a window message to the member handler of a
// dialog class, OnMessage<&D::OnSomething>(message).
template <auto handler> constexpr MessageMapEntry OnMessage(UINT message) {
    using D = typename HandlerClass<decltype(handler)>::type;
    return {message, 0, 0, nullptr,
            [](CDialog& dialog, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
                return (static_cast<D&>(dialog).*handler)(wParam, lParam, result);
            }};
}

class CDialog : public CWnd {
  public:
    CDialog(UINT templateId, CWnd* parent);
    ~CDialog() override = default;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the window could
    // not be made or the dialog failed (see Fail). Without a parent the owner
    // is the dialog whose modal loop runs, if any.
    virtual INT_PTR DoModal();
    // true: controls to members; false: members to controls. Returns false
    // when a text could not be exchanged; its member then keeps its text.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);
    // The dialog cannot go on (memory ran out, a resource is missing): it
    // ends, or never opens, and DoModal returns -1.
    void Fail();
    bool HasFailed() const { return m_bFailed; }
    // The code page of the dialog's 8-bit texts; the system's ANSI code page
    // unless the dialog chose another.
    UINT TextCodePage() const { return m_nTextCodePage; }
    UINT TemplateId() const { return m_templateId; }
    // The help context of the dialog's template: the framework's base for
    // dialog resources plus the template number.
    DWORD HelpContext() const { return 0x20000 + m_templateId; }

    static const MessageMap* GetThisMessageMap();

    // Forgets the dialogs in creation and in their modal loops. For a host
    // thread that ended inside one: its scopes never put the outer ones back,
    // and what they record lies on that thread's stack.
    static void ForgetModalRuns();
    // Destroys the windows of this thread's dialogs, cut from their objects
    // first. For a call that an unwinding left, which drops the objects.
    static void DestroyThreadDialogs();

  protected:
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
    virtual bool OnInitDialog();
    // Runs for every WM_SETFONT to the dialog window; the dialog manager still
    // records the font that the message carries.
    virtual void OnSetFont(CFont* font) { (void)font; }
    // The font the dialog window answers WM_GETFONT with; null leaves the
    // answer to the dialog manager, which gives the template's font.
    virtual HFONT OnGetFont() const { return nullptr; }
    virtual void OnOK();
    virtual void OnCancel();

    void SetTextCodePage(UINT codePage) { m_nTextCodePage = codePage; }
    // The window that will own the dialog's window: its parent, or without
    // one the dialog whose modal loop runs, if any.
    HWND ModalOwner() const;
    // DoModal makes the window from this template in place of the resource
    // (null: the resource again). It must outlive DoModal.
    void SetCreationTemplate(const DLGTEMPLATE* dialogTemplate) {
        m_pCreationTemplate = dialogTemplate;
    }

  private:
    friend class CDataExchange;
    friend class CBitmapButton;
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // For DestroyThreadDialogs: cuts a dialog of ours from its object, and
    // destroys it when destroy is TRUE.
    static BOOL CALLBACK CutDialog(HWND window, LPARAM destroy);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool DispatchCommand(UINT notifyCode, UINT controlId);
    bool DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    void BindControl(CWnd& control, HWND hwnd);
    // The control numbered id: an object bound to it knows its handle, which
    // spares a trip to the window system for each exchange.
    HWND ControlHandle(int id) const;
    void UnbindControls();

    UINT m_templateId;
    const DLGTEMPLATE* m_pCreationTemplate = nullptr;
    CWnd* m_pParent;
    CWnd* m_pFirstBound = nullptr; // objects bound to controls of this window
    UINT m_nTextCodePage = CP_ACP;
    bool m_bFailed = false;
};
