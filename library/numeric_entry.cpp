#include "numeric_entry.h"

#include "core/number_text.h"
#include "core/numeric_rules.h"
#include "entry_tag.h"
#include "keypad_entry_dialog.h"
#include "numeric_entry_dialog.h"
#include "result_codes.h"
#include "shared_state.h"

namespace {

// What the operator answered in a dialog of class Dialog; the accepted text
// is in g_valueBuffer.
template <class Dialog>
INT_PTR Ask(const NumericEntryRequest& request, double current, const EntryCall& call) {
    Dialog dialog(request, current, call, nullptr);
    return dialog.DoModal();
}

} // namespace

int RunNumericEntry(NumericDialog dialog, const char* tagName, const NumericEntryRequest& request,
                    const EntryCall& call) {
    // Equal limits and a limit that is not a number fail this as well.
    if (!(request.highLimit > request.lowLimit))
        return kResultBadArguments;
    EntryTag entry;
    if (int failure = entry.Open(tagName, TagKind::kNumeric))
        return failure;
    double current = ReadTagReal(entry.Session(), entry.Tag());

    INT_PTR answer = dialog == NumericDialog::kKeypad
                         ? Ask<CKeypadEntryDlg>(request, current, call)
                         : Ask<CNumericEntryDlg>(request, current, call);
    if (answer != IDOK)
        return kResultCancelled;
    double entered =
        ValueWithinLimits(ParseNumber(g_valueBuffer), request.lowLimit, request.highLimit);
    return WriteTagReal(entry.Session(), entry.Tag(), entered) ? kResultWritten
                                                               : kResultWriteFailed;
}
