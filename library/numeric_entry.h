// The procedure behind the four numeric entry exports.
#pragma once

#include "entry_call.h"
#include "numeric_entry_request.h"

class CKeypadEntryDlg;
class CNumericEntryDlg;

// Asks the operator for a new value of a numeric tag within the request's
// limits, in a dialog of class Dialog (CKeypadEntryDlg or CNumericEntryDlg);
// returns the result code.
template <class Dialog>
int RunNumericEntry(const char* tagName, const NumericEntryRequest& request, const EntryCall& call);

extern template int RunNumericEntry<CKeypadEntryDlg>(const char*, const NumericEntryRequest&,
                                                     const EntryCall&);
extern template int RunNumericEntry<CNumericEntryDlg>(const char*, const NumericEntryRequest&,
                                                      const EntryCall&);
