#include "data_exchange.h"

#include <cwchar>
#include <utility>

#include "dialog.h"
#include "window_text.h"

HWND CDataExchange::ControlHandle(int id) const {
    return m_pDlgWnd->ControlHandle(id);
}

void CDataExchange::Bind(CWnd& control, int id) const {
    m_pDlgWnd->BindControl(control, ControlHandle(id));
}

UINT CDataExchange::CodePage() const {
    return m_pDlgWnd->TextCodePage();
}

// The mark is not taken back by a later success. A text the code page cannot hold stops at the
// exchange; just a lack of memory is passed on to the dialog.
void CDataExchange::Fail(TextResult why) {
    m_bFailed = true;
    if (why == TextResult::kNoMemory)
        m_pDlgWnd->Fail();
}

namespace {

// A read-only edit shows a text the program gave it; it has nothing to take back.
bool IsReadOnlyEdit(HWND control) {
    // A longer class name is cut to seven characters and still cannot equal "Edit"; if the call
    // fails, the empty start value does not match either.
    wchar_t className[8] = L"";
    ::GetClassNameW(control, className, 8);
    return ::lstrcmpiW(className, L"Edit") == 0 &&
           (::GetWindowLongW(control, GWL_STYLE) & ES_READONLY) != 0;
}

} // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // An object that already has a window is left alone, so repeated exchanges in either direction
    // bind it once.
    if (!control.m_hWnd)
        dx->Bind(control, id);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->ControlHandle(id);
    if (!dx->m_bSaveAndValidate) {
        if (!SetWindowTextIfChanged(control, dx->CodePage(), value))
            dx->Fail(TextResult::kNoMemory);
        return;
    }
    // Read into a local first, so value is replaced only by a text that was converted whole.
    CString text;
    TextResult result = GetWindowTextIn(control, dx->CodePage(), text);
    if (result == TextResult::kDone)
        value = std::move(text);
    else if (result == TextResult::kNoMemory || !IsReadOnlyEdit(control))
        dx->Fail(result);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    HWND combo = dx->ControlHandle(id);
    if (dx->m_bSaveAndValidate) {
        LRESULT index = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
        // Having no selection is a valid state: it empties value and does not fail the exchange.
        if (index == CB_ERR) {
            value.Empty();
            return;
        }
        LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        CWideText entry;
        // CB_GETLBTEXTLEN answers a negative number on error, which is treated here as an empty
        // entry.
        if (!entry.Resize(static_cast<size_t>(length > 0 ? length : 0))) {
            dx->Fail(TextResult::kNoMemory);
            return;
        }
        if (length > 0)
            ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                           reinterpret_cast<LPARAM>(entry.Data()));
        CString text;
        // The length is measured afresh because CB_GETLBTEXTLEN may report more than the text
        // really has.
        TextResult result =
            EncodeText(dx->CodePage(), entry.GetString(), std::wcslen(entry.GetString()), text);
        if (result == TextResult::kDone)
            value = std::move(text);
        else
            dx->Fail(result);
    } else if (!value.IsEmpty()) {
        // The entries are UTF-16, so value is decoded before the search; the -1 makes that start
        // at the first entry.
        CWideText text;
        if (!DecodeText(dx->CodePage(), value, static_cast<size_t>(value.GetLength()), text)) {
            dx->Fail(TextResult::kNoMemory);
            return;
        }
        ::SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(text.GetString()));
    }
}
