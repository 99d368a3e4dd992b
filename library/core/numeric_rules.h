// The test that a numeric entry passes before it is handed to the procedure,
// and the format in which the numeric dialogs show numbers.
#pragma once

#include "blank_text.h"
#include "core/number_text.h"
#include "core/value_buffer.h"

enum class EntryVerdict {
    kAccepted,
    kFormatMessage, // the text is not one decimal number, or reads as -0: the script's Msg2
    kRangeMessage,  // the value lies outside the limits: the script's Msg1
};

struct EntryCheck {
    EntryVerdict verdict;
    TextSpan text; // where the entry without white space at either end lies in it
    double value;  // the number at its start, as ParseNumber reads it
};

// Trims the entry (a null one reads as empty), converts it and runs the number, sign, length and
// range rules in that order; the first rule that fails decides.
EntryCheck CheckNumericEntry(const char* entry, double lowLimit, double highLimit);

// The value written for an accepted entry of this value: the limit that it
// passes (by no more than the tolerance, or it would not have been accepted),
// so that no value past a limit reaches the tag; else the value as typed.
double ValueWithinLimits(double value, double lowLimit, double highLimit);
