/*
 * Finds Varnel's windows by a control they contain, some by caption as well, and works them with
 * window messages from the test's process. Setting a combo box's selection by message doesn't
 * notify its parent, so each method that does so follows it with the CBN_SELCHANGE a user's choice
 * would cause. A sent message returns only when its handler is done; where the handler may open a
 * question, the message is posted instead, which leaves the test free to call Answer.
 */
#include "varnel_process.h"

#include <gtest/gtest.h>

#include "resource.h"

// Message boxes carry the same caption, so the application list is what tells the dialog from
// them.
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

// Size comes before style here, though PickFont takes the style first: "DejaVu Sans", "Bold", "12"
// reads back as "DejaVu Sans|12|Bold". Three empty fields give "||".
std::string VarnelProcess::FontFields(HWND dialog) {
    return DialogDriver::Text(dialog, IDC_FONT_NAME) + "|" +
           DialogDriver::Text(dialog, IDC_FONT_SIZE) + "|" +
           DialogDriver::Text(dialog, IDC_FONT_STYLE);
}

namespace {

// Asked for in UTF-16: this Wine hands the 8-bit form of a list text across
// processes in UTF-16 all the same.
std::string EntryText(HWND list, int index) {
    LRESULT length = ::SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index of -1, which ListSelection returns when nothing is selected, ends here too.
    if (length == CB_ERR)
        return "(no entry)";
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&wide[0]));
    // The reported length may exceed the real one, so the text is cut at its terminator.
    wide.resize(::lstrlenW(wide.c_str()));
    std::string text(wide.size() * 2 + 1, '\0');
    int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()),
                                      &text[0], static_cast<int>(text.size()), nullptr, nullptr);
    // The length passed in leaves out the terminator, so the count does too; an empty entry
    // converts to 0 bytes and gives an empty string.
    text.resize(static_cast<size_t>(bytes));
    return text;
}

} // namespace

std::string VarnelProcess::ListText(HWND dialog, int index) {
    return EntryText(::GetDlgItem(dialog, IDC_APP_LIST), index);
}

int VarnelProcess::ListCount(HWND dialog) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_APP_LIST, CB_GETCOUNT, 0, 0));
}

int VarnelProcess::ListSelection(HWND dialog) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_APP_LIST, CB_GETCURSEL, 0, 0));
}

// Returns after the dialog has handled the change, so it would block on a handler that asks a
// question; SelectApplication is for that case.
void VarnelProcess::SelectListEntry(HWND dialog, int index) {
    HWND list = ::GetDlgItem(dialog, IDC_APP_LIST);
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_APP_LIST, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

void VarnelProcess::SelectApplication(HWND dialog, const std::string& directory) {
    HWND list = ::GetDlgItem(dialog, IDC_APP_LIST);
    for (int i = 0; i < ListCount(dialog); ++i)
        if (ListText(dialog, i) == directory) {
            ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            // Posted: the dialog may ask before it goes on.
            ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_APP_LIST, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(list));
            // The dialog may not have handled the change yet when this returns.
            return;
        }
    ADD_FAILURE() << "not listed: " << directory;
}

void VarnelProcess::PickFont(const char* face, const char* style, const char* size) const {
    DialogDriver::Click(MainDialog(), IDC_SELECT_FONT);
    ChooseFont(face, style, size);
}

// The face goes first because the picker refills its style and size lists to suit it.
void VarnelProcess::ChooseFont(const char* face, const char* style, const char* size) const {
    HWND picker = FontPicker();
    // The face, style and size lists of the picker's standard template.
    for (const auto& [id, text] :
         {std::pair<int, const char*>{1136, face}, {1137, style}, {1138, size}}) {
        HWND list = ::GetDlgItem(picker, id);
        // Matches by prefix from the top of the list: "1" would select "10" if that came first.
        EXPECT_NE(::SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text)),
                  CB_ERR)
            << "no entry " << text << " in picker list " << id;
        ::SendMessageA(picker, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
    }
    DialogDriver::Click(picker, IDOK);
    Driver().WaitUntilClosed(picker);
    // The dialog takes over the pick after the picker has closed, so the fields are read only once
    // it is idle.
    Driver().WaitForIdle();
}

void VarnelProcess::Answer(const std::string& text, int button) const {
    HWND box = MessageBox();
    // A wrong text is recorded without stopping, so the box is still answered and doesn't stay
    // open.
    EXPECT_EQ(DialogDriver::MessageBoxText(box), text);
    EXPECT_TRUE(::GetDlgItem(box, button)) << "no button " << button << " in: " << text;
    DialogDriver::Click(box, button);
    Driver().WaitUntilClosed(box);
    Driver().WaitForIdle();
}

bool VarnelProcess::Press(HWND dialog, int buttonId) {
    DWORD_PTR ignored;
    return ::SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, buttonId)),
                                 SMTO_NORMAL, 10000, &ignored) != 0;
}

void VarnelProcess::Toggle(HWND dialog, int checkBoxId) {
    // A click of the button itself: it changes its check and tells the dialog.
    ::SendMessageA(::GetDlgItem(dialog, checkBoxId), BM_CLICK, 0, 0);
}

// A check box in the indeterminate state counts as unchecked.
bool VarnelProcess::IsChecked(HWND dialog, int checkBoxId) {
    return ::SendDlgItemMessageA(dialog, checkBoxId, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void VarnelProcess::Choose(HWND dialog, int listId, const char* entry) {
    HWND list = ::GetDlgItem(dialog, listId);
    LRESULT index = ::SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(entry));
    // Leaves only this method; the calling test runs on with the selection unchanged.
    ASSERT_NE(index, CB_ERR) << "no entry " << entry << " in list " << listId;
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
}

std::string VarnelProcess::Chosen(HWND dialog, int listId) {
    HWND list = ::GetDlgItem(dialog, listId);
    LRESULT index = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? "(none)" : EntryText(list, static_cast<int>(index));
}

// A control the dialog doesn't have also reads as disabled.
bool VarnelProcess::IsEnabled(HWND dialog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != 0;
}
