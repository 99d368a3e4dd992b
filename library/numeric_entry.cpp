#include "numeric_entry.h"

#include "core/number_text.h"
#include "core/numeric_rules.h"
#include "entry_tag.h"
#include "keypad_entry_dialog.h"
#include "numeric_entry_dialog.h"
#include "result_codes.h"
#include "shared_state.h"

template <class Dialog>
int RunNumericEntry(const char* tagName, const NumericEntryRequest& request,
                    const EntryCall& call) {
    // Equal limits and a limit that is not a number fail this as well.
    if (!(request.highLimit > request.lowLimit))
        return kResultBadArguments;
    EntryTag entry;
    if (int failure = entry.Open(tagName, TagKind::kNumeric))
        return failure;
    double current = ReadTagReal(entry.Session(), entry.Tag());

    bool confirmed = false;
    double entered = 0.0;
    {
        Dialog dialog(request, current, call, nullptr);
        if (dialog.DoModal() == IDOK) {
            entered =
                ValueWithinLimits(ParseNumber(g_valueBuffer), request.lowLimit, request.highLimit);
            confirmed = true;
        }
    }
    if (!confirmed)
        return kResultCancelled;
    return WriteTagReal(entry.Session(), entry.Tag(), entered) ? kResultWritten
                                                               : kResultWriteFailed;
}

template int RunNumericEntry<CKeypadEntryDlg>(const char*, const NumericEntryRequest&,
                                              const EntryCall&);
template int RunNumericEntry<CNumericEntryDlg>(const char*, const NumericEntryRequest&,
                                               const EntryCall&);
