// The exports that the host's scripts call, and the frame around each entry call.
#include <windows.h>

#include "core/paste_args.h"
#include "numeric_entry.h"
#include "shared_state.h"
#include "string_entry.h"
#include "tolvar_app.h"

namespace {

// Runs one entry procedure with the library's module state current, the
// placement recorded and the screen asked once.
template <class Procedure> int RunInEntryFrame(bool centred, int x, int y, Procedure procedure) {
    CMaintainModuleState libraryState(TolvarModuleState());
    g_screen = ReadScreenMetrics();
    g_placeCentered = centred ? 1 : 0;
    if (!centred) {
        g_placeX = x;
        g_placeY = y;
    }
    return procedure();
}

} // namespace

extern "C" {

DWORD WINAPI PasteArgs(const char* name, char* text) {
    return PasteArgsTemplate(name, text);
}

int WINAPI NumericEntry(const char* tagName, double lowLimit, double highLimit, const char* prompt,
                        const char* curLabel, const char* minLabel, const char* maxLabel,
                        const char* newLabel, const char* rangeMsg, const char* formatMsg) {
    return RunInEntryFrame(true, 0, 0, [&] {
        return RunNumericEntry<CKeypadEntryDlg>(tagName, lowLimit, highLimit, prompt, curLabel,
                                                minLabel, maxLabel, newLabel, rangeMsg, formatMsg);
    });
}

int WINAPI AlphaEntryNoKey(const char* tagName, const char* prompt) {
    return RunInEntryFrame(true, 0, 0, [&] { return RunStringEntry(tagName, prompt); });
}

int WINAPI NumericEntryNoKey(const char* tagName, double lowLimit, double highLimit,
                             const char* prompt, const char* curLabel, const char* minLabel,
                             const char* maxLabel, const char* newLabel, const char* rangeMsg,
                             const char* formatMsg) {
    return RunInEntryFrame(true, 0, 0, [&] {
        return RunNumericEntry<CNumericEntryDlg>(tagName, lowLimit, highLimit, prompt, curLabel,
                                                 minLabel, maxLabel, newLabel, rangeMsg, formatMsg);
    });
}

int WINAPI NumericEntryEx(const char* tagName, double lowLimit, double highLimit,
                          const char* prompt, const char* curLabel, const char* minLabel,
                          const char* maxLabel, const char* newLabel, const char* rangeMsg,
                          const char* formatMsg, int x, int y) {
    return RunInEntryFrame(false, x, y, [&] {
        return RunNumericEntry<CKeypadEntryDlg>(tagName, lowLimit, highLimit, prompt, curLabel,
                                                minLabel, maxLabel, newLabel, rangeMsg, formatMsg);
    });
}

int WINAPI AlphaEntryNoKeyEx(const char* tagName, const char* prompt, int x, int y) {
    return RunInEntryFrame(false, x, y, [&] { return RunStringEntry(tagName, prompt); });
}

int WINAPI NumericEntryNoKeyEx(const char* tagName, double lowLimit, double highLimit,
                               const char* prompt, const char* curLabel, const char* minLabel,
                               const char* maxLabel, const char* newLabel, const char* rangeMsg,
                               const char* formatMsg, int x, int y) {
    return RunInEntryFrame(false, x, y, [&] {
        return RunNumericEntry<CNumericEntryDlg>(tagName, lowLimit, highLimit, prompt, curLabel,
                                                 minLabel, maxLabel, newLabel, rangeMsg, formatMsg);
    });
}

} // extern "C"
