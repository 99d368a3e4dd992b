// The test that a numeric entry passes before it is handed to the procedure,
// and the format in which the numeric dialogs show numbers.
#pragma once

#include <string>

#include "core/number_text.h"

enum class EntryVerdict {
    kAccepted,
    kFormatMessage, // the text is not a well-formed number: the script's Msg2
    kRangeMessage,  // the value lies outside the limits: the script's Msg1
};

struct EntryCheck {
    EntryVerdict verdict;
    std::string text; // the entry without white space at either end
    double value;     // the number at its start, as ParseNumber reads it
};

// Longest text that the shared value buffer carries whole.
const std::size_t kLongestEntryText = 255;

// Trims the entry, converts it and runs the sign, character, length and range
// rules in that order; the first rule that fails decides.
EntryCheck CheckNumericEntry(const char* entry, double lowLimit, double highLimit);
