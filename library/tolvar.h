// Tolvar.dll as a host calls it: the seven exports, standard calling convention,
// by undecorated name or by these ordinals.
#pragma once

#include <windows.h>

enum TolvarOrdinal {
    kOrdinalPasteArgs = 2,
    kOrdinalNumericEntry = 10,
    kOrdinalAlphaEntryNoKey = 11,
    kOrdinalNumericEntryNoKey = 12,
    kOrdinalNumericEntryEx = 13,
    kOrdinalAlphaEntryNoKeyEx = 14,
    kOrdinalNumericEntryNoKeyEx = 15,
};

using PasteArgsFn = DWORD(WINAPI*)(const char* name, char* text);
using AlphaEntryFn = int(WINAPI*)(const char* tag, const char* prompt);
using AlphaEntryExFn = int(WINAPI*)(const char* tag, const char* prompt, int x, int y);
using NumericEntryFn = int(WINAPI*)(const char* tag, double low, double high, const char* prompt,
                                    const char* cur, const char* min, const char* max,
                                    const char* entry, const char* msg1, const char* msg2);
using NumericEntryExFn = int(WINAPI*)(const char* tag, double low, double high, const char* prompt,
                                      const char* cur, const char* min, const char* max,
                                      const char* entry, const char* msg1, const char* msg2, int x,
                                      int y);
