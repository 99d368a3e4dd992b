// The procedure behind the four numeric entry exports.
#pragma once

#include "entry_call.h"
#include "numeric_entry_request.h"

// The dialog that asks for the number.
enum class NumericDialog { kKeypad, kWithoutKeypad };

// Asks the operator for a new value of a numeric tag within the request's
// limits, in that dialog; returns the result code.
int RunNumericEntry(NumericDialog dialog, const char* tagName, const NumericEntryRequest& request,
                    const EntryCall& call);
