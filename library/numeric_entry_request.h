// What a script asks of a numeric entry: the limits and the seven texts, as
// the export received them.
#pragma once

struct NumericEntryRequest {
    double lowLimit;
    double highLimit;
    const char* prompt;
    const char* curLabel;
    const char* minLabel;
    const char* maxLabel;
    const char* newLabel;
    // Used as the script passed them while the dialog is open, never copied:
    // Msg1 for a value outside the limits, Msg2 for a text that is no number.
    const char* rangeMsg;
    const char* formatMsg;
};
