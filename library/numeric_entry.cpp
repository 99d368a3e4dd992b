#include "numeric_entry.h"

#include "core/number_text.h"
#include "entry_tag.h"
#include "keypad_entry_dialog.h"
#include "numeric_entry_dialog.h"
#include "result_codes.h"
#include "shared_state.h"

template <class Dialog>
int RunNumericEntry(const char* tagName, double lowLimit, double highLimit, const char* prompt,
                    const char* curLabel, const char* minLabel, const char* maxLabel,
                    const char* newLabel, const char* rangeMsg, const char* formatMsg) {
    // Equal limits and a limit that is not a number fail this as well.
    if (!(highLimit > lowLimit))
        return kResultBadArguments;
    EntryTag entry;
    if (int failure = entry.Open(tagName, TagKind::kNumeric))
        return failure;
    double current = ReadTagReal(entry.Session(), entry.Tag());

    bool confirmed = false;
    double entered = 0.0;
    {
        Dialog dialog(lowLimit, highLimit, current, prompt, curLabel, minLabel, maxLabel, newLabel,
                      rangeMsg, formatMsg, nullptr);
        if (dialog.DoModal() == IDOK) {
            entered = ParseNumber(g_valueBuffer);
            confirmed = true;
        }
    }
    if (!confirmed)
        return kResultCancelled;
    return WriteTagReal(entry.Session(), entry.Tag(), entered) ? kResultWritten
                                                               : kResultWriteFailed;
}

template int RunNumericEntry<CKeypadEntryDlg>(const char*, double, double, const char*, const char*,
                                              const char*, const char*, const char*, const char*,
                                              const char*);
template int RunNumericEntry<CNumericEntryDlg>(const char*, double, double, const char*,
                                               const char*, const char*, const char*, const char*,
                                               const char*, const char*);
