// The exports that the host's scripts call, and the frame around each entry call.
#include <windows.h>

#include "core/paste_args.h"
#include "entry_call.h"
#include "numeric_entry.h"
#include "one_entry_call.h"
#include "result_codes.h"
#include "shared_state.h"
#include "string_entry.h"
#include "tolvar_app.h"

namespace {

// Runs one entry procedure with the library's module state current, the
// placement recorded and the screen asked once. A call made while another
// runs is cancelled before it touches anything.
template <class Procedure> int RunInEntryFrame(bool centred, int x, int y, Procedure procedure) {
    // Declared first and so destroyed last: the guard outlives libraryState and the whole run of
    // procedure.
    OneEntryCall one;
    if (!one.IsFirst())
        return kResultCancelled;
    CMaintainModuleState libraryState(TolvarModuleState());
    // A centred call leaves g_placeX and g_placeY as they were: right after a call placed at 40,
    // 60, a centred one carries 40, 60 in call, not the 0, 0 it was given.
    g_placeCentered = centred ? 1 : 0;
    if (!centred) {
        g_placeX = x;
        g_placeY = y;
    }
    // Built only after the globals are set, since it copies them; it exists only until procedure
    // returns.
    const EntryCall call{g_placeCentered != 0, g_placeX, g_placeY, ReadScreenMetrics()};
    return procedure(call);
}

// The numeric exports: the request built from the export's arguments.
int RunNumericExport(NumericDialog dialog, bool centred, int x, int y, const char* tagName,
                     const NumericEntryRequest& request) {
    // Capturing by reference works because RunInEntryFrame runs the lambda before it returns,
    // while request, a temporary of the calling export, still exists.
    return RunInEntryFrame(centred, x, y, [&](const EntryCall& call) {
        return RunNumericEntry(dialog, tagName, request, call);
    });
}

} // namespace

extern "C" {

// Sets up no entry frame here: no guard, no module state, no stored placement.
DWORD WINAPI PasteArgs(const char* name, char* text) {
    return PasteArgsTemplate(name, text);
}

// WINAPI makes the callee clear the stack in a 32-bit build, so the number, order and types of the
// parameters must match what the callers declare.
int WINAPI NumericEntry(const char* tagName, double lowLimit, double highLimit, const char* prompt,
                        const char* curLabel, const char* minLabel, const char* maxLabel,
                        const char* newLabel, const char* rangeMsg, const char* formatMsg) {
    // The braces fill the request by position. The seven texts share one type, so two of them
    // swapped would still compile.
    return RunNumericExport(
        NumericDialog::kKeypad, true, 0, 0, tagName,
        {lowLimit, highLimit, prompt, curLabel, minLabel, maxLabel, newLabel, rangeMsg, formatMsg});
}

int WINAPI AlphaEntryNoKey(const char* tagName, const char* prompt) {
    return RunInEntryFrame(
        true, 0, 0, [&](const EntryCall& call) { return RunStringEntry(tagName, prompt, call); });
}

int WINAPI NumericEntryNoKey(const char* tagName, double lowLimit, double highLimit,
                             const char* prompt, const char* curLabel, const char* minLabel,
                             const char* maxLabel, const char* newLabel, const char* rangeMsg,
                             const char* formatMsg) {
    return RunNumericExport(
        NumericDialog::kWithoutKeypad, true, 0, 0, tagName,
        {lowLimit, highLimit, prompt, curLabel, minLabel, maxLabel, newLabel, rangeMsg, formatMsg});
}

int WINAPI NumericEntryEx(const char* tagName, double lowLimit, double highLimit,
                          const char* prompt, const char* curLabel, const char* minLabel,
                          const char* maxLabel, const char* newLabel, const char* rangeMsg,
                          const char* formatMsg, int x, int y) {
    // With x 40 and y 60, centred false stores both, and call starts with false, 40, 60.
    return RunNumericExport(
        NumericDialog::kKeypad, false, x, y, tagName,
        {lowLimit, highLimit, prompt, curLabel, minLabel, maxLabel, newLabel, rangeMsg, formatMsg});
}

int WINAPI AlphaEntryNoKeyEx(const char* tagName, const char* prompt, int x, int y) {
    return RunInEntryFrame(
        false, x, y, [&](const EntryCall& call) { return RunStringEntry(tagName, prompt, call); });
}

// The numeric exports differ only in dialog and placement, so a new request field has to be passed
// in each.
int WINAPI NumericEntryNoKeyEx(const char* tagName, double lowLimit, double highLimit,
                               const char* prompt, const char* curLabel, const char* minLabel,
                               const char* maxLabel, const char* newLabel, const char* rangeMsg,
                               const char* formatMsg, int x, int y) {
    return RunNumericExport(
        NumericDialog::kWithoutKeypad, false, x, y, tagName,
        {lowLimit, highLimit, prompt, curLabel, minLabel, maxLabel, newLabel, rangeMsg, formatMsg});
}

} // extern "C"
