#pragma once

#include "entry_call.h"

// Asks the operator for a new text of a message tag; returns the result code.
int RunStringEntry(const char* tagName, const char* prompt, const EntryCall& call);
