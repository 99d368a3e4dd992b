// The procedure behind the four numeric entry exports.
#pragma once

class CKeypadEntryDlg;
class CNumericEntryDlg;

// Asks the operator for a new value of a numeric tag within the limits, in a
// dialog of class Dialog (CKeypadEntryDlg or CNumericEntryDlg); returns the
// result code.
template <class Dialog>
int RunNumericEntry(const char* tagName, double lowLimit, double highLimit, const char* prompt,
                    const char* curLabel, const char* minLabel, const char* maxLabel,
                    const char* newLabel, const char* rangeMsg, const char* formatMsg);

extern template int RunNumericEntry<CKeypadEntryDlg>(const char*, double, double, const char*,
                                                     const char*, const char*, const char*,
                                                     const char*, const char*, const char*);
extern template int RunNumericEntry<CNumericEntryDlg>(const char*, double, double, const char*,
                                                      const char*, const char*, const char*,
                                                      const char*, const char*, const char*);
