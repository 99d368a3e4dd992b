// The two numeric dialogs as the tests drive them: their controls by role,
// the exports that run them, and the message dialog of a failed OK.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "dialog_driver.h"
#include "resource.h"
#include "tolvar_library.h"

struct NumericVariant {
    const char* name;
    bool keypad;
    int entry, prompt, curLabel, curValue, minLabel, minValue, maxLabel, maxValue, newLabel;
};

inline void PrintTo(const NumericVariant& v, std::ostream* os) {
    *os << v.name;
}

const NumericVariant kNoKeypad = {"NoKeypad",        false,
                                  IDC_NUM_ENTRY,     IDC_NUM_PROMPT,
                                  IDC_NUM_CUR_LABEL, IDC_NUM_CUR_VALUE,
                                  IDC_NUM_MIN_LABEL, IDC_NUM_MIN_VALUE,
                                  IDC_NUM_MAX_LABEL, IDC_NUM_MAX_VALUE,
                                  IDC_NUM_NEW_LABEL};
const NumericVariant kKeypad = {"Keypad",          true,
                                IDC_KEY_ENTRY,     IDC_KEY_PROMPT,
                                IDC_KEY_CUR_LABEL, IDC_KEY_CUR_VALUE,
                                IDC_KEY_MIN_LABEL, IDC_KEY_MIN_VALUE,
                                IDC_KEY_MAX_LABEL, IDC_KEY_MAX_VALUE,
                                IDC_KEY_NEW_LABEL};

// What a script passes besides the tag and the limits.
struct NumericTexts {
    const char* prompt = "Tank level?";
    const char* cur = "Now";
    const char* min = "Min";
    const char* max = "Max";
    const char* entry = "New";
    const char* msg1 = "Out of range";
    const char* msg2 = "Not a number";
};

// Runs the variant's plain export, or its Ex export when at is given.
inline int EnterNumber(const NumericVariant& v, const char* tag, double low, double high,
                       const std::function<void(DialogDriver&)>& drive,
                       const NumericTexts& t = NumericTexts(),
                       const std::pair<int, int>* at = nullptr) {
    return RunWhileDriving(
        [&] {
            const TolvarLibrary& lib = Tolvar();
            if (at)
                return (v.keypad ? lib.NumericEntryEx : lib.NumericEntryNoKeyEx)(
                    tag, low, high, t.prompt, t.cur, t.min, t.max, t.entry, t.msg1, t.msg2,
                    at->first, at->second);
            return (v.keypad ? lib.NumericEntry : lib.NumericEntryNoKey)(
                tag, low, high, t.prompt, t.cur, t.min, t.max, t.entry, t.msg1, t.msg2);
        },
        drive);
}

// The numeric dialog has no caption; its entry field tells it apart.
inline HWND WaitForNumericDialog(DialogDriver& d, const NumericVariant& v) {
    return d.WaitForDialog(nullptr, v.entry);
}

// Start and end of the selection of an edit control.
inline std::pair<int, int> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    ::SendMessageTimeoutA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end), SMTO_NORMAL, 2000, nullptr);
    return {static_cast<int>(start), static_cast<int>(end)};
}

inline HWND FocusOf(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

// Presses OK, hands the message that the failed test shows to look and closes
// it with its OK button; returns once the message is gone.
inline void OkAndLookAtMessage(DialogDriver& d, HWND dialog,
                               const std::function<void(HWND box)>& look) {
    DialogDriver::Click(dialog, IDOK);
    HWND box = d.WaitForDialog("TolvarEntry", IDC_MESSAGE_TEXT);
    look(box);
    DialogDriver::Click(box, IDOK);
    d.WaitUntilClosed(box);
}

// Presses OK, reads the message that the failed test shows and closes it with
// its OK button; returns once the entry dialog takes messages again.
inline std::string OkAndReadMessage(DialogDriver& d, HWND dialog) {
    std::string message;
    OkAndLookAtMessage(d, dialog,
                       [&](HWND box) { message = DialogDriver::Text(box, IDC_MESSAGE_TEXT); });
    d.WaitForIdle();
    return message;
}
