#include "data_exchange.h"

#include <cstring>

#include "dialog.h"
#include "window_text.h"

HWND CDataExchange::ControlHandle(int id) const {
    return ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
}

void CDataExchange::Bind(CWnd& control, int id) const {
    m_pDlgWnd->AttachControl(control, ControlHandle(id));
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (!control.m_hWnd)
        dx->Bind(control, id);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->ControlHandle(id);
    if (dx->m_bSaveAndValidate)
        value = GetWindowTextString(control);
    else
        SetWindowTextIfChanged(control, value);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    HWND combo = dx->ControlHandle(id);
    if (dx->m_bSaveAndValidate) {
        LRESULT index = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) {
            value.Empty();
            return;
        }
        LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&text[0]));
        value = text.c_str();
    } else if (!value.IsEmpty()) {
        ::SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(value.GetString()));
    }
}
