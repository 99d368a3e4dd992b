/*
 * Finds Varnel's windows from the test process and reads or works their controls with window
 * messages. The finders wait through the driver for a dialog that holds a given control; the
 * static helpers take the dialog handle a finder returned and act on it at once. Texts are handed
 * back in the system's 8-bit code page.
 */
#include "varnel_process.h"

#include <gtest/gtest.h>

#include "resource.h"

HWND VarnelProcess::MainDialog(int timeoutMs) const {
    return Driver().WaitForDialog("Varnel", IDC_APP_LIST, timeoutMs);
}

HWND VarnelProcess::MessageBox(int timeoutMs) const {
    // The static text 0xFFFF is the message box's own.
    return Driver().WaitForDialog("Varnel", 0xFFFF, timeoutMs);
}

HWND VarnelProcess::FontPicker(int timeoutMs) const {
    // The face name list of the picker's standard template.
    return Driver().WaitForDialog(nullptr, 1136, timeoutMs);
}

bool VarnelProcess::IsMainDialog(HWND window) {
    return ::GetDlgItem(window, IDC_APP_LIST) != nullptr;
}

std::string VarnelProcess::FontFields(HWND dialog) {
    return DialogDriver::Text(dialog, IDC_FONT_NAME) + "|" +
           DialogDriver::Text(dialog, IDC_FONT_SIZE) + "|" +
           DialogDriver::Text(dialog, IDC_FONT_STYLE);
}

std::string VarnelProcess::ListText(HWND dialog, int index) {
    // Asked for in UTF-16: this Wine hands the 8-bit form of a list text
    // across processes in UTF-16 all the same.
    HWND list = ::GetDlgItem(dialog, IDC_APP_LIST);
    LRESULT length = ::SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index outside the list gives CB_ERR, which is told apart from an empty entry, whose
    // length is 0.
    if (length == CB_ERR)
        return "(no entry)";
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&wide[0]));
    // The length reported may be larger than the text, so the string is cut at its terminator.
    wide.resize(::lstrlenW(wide.c_str()));
    // Two bytes for each UTF-16 unit leave room for a double-byte code page.
    std::string text(wide.size() * 2 + 1, '\0');
    int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()),
                                      &text[0], static_cast<int>(text.size()), nullptr, nullptr);
    // The source length is passed explicitly, so bytes counts no terminator; an empty entry gives
    // 0 and an empty string.
    text.resize(static_cast<size_t>(bytes));
    return text;
}

int VarnelProcess::ListCount(HWND dialog) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_APP_LIST, CB_GETCOUNT, 0, 0));
}

int VarnelProcess::ListSelection(HWND dialog) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_APP_LIST, CB_GETCURSEL, 0, 0));
}

void VarnelProcess::SelectListEntry(HWND dialog, int index) {
    // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the notification follows by hand; without
    // it the dialog would not read the new entry's settings.
    HWND list = ::GetDlgItem(dialog, IDC_APP_LIST);
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_APP_LIST, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}
