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

// The seven exports of a loaded Tolvar.dll, taken by ordinal as a host binds
// them; one that the library lacks is null.
struct TolvarExports {
    PasteArgsFn PasteArgs;
    NumericEntryFn NumericEntry;
    AlphaEntryFn AlphaEntryNoKey;
    NumericEntryFn NumericEntryNoKey;
    NumericEntryExFn NumericEntryEx;
    AlphaEntryExFn AlphaEntryNoKeyEx;
    NumericEntryExFn NumericEntryNoKeyEx;
};

inline TolvarExports TolvarExportsOf(HMODULE library) {
    // Through void(*)() so the compiler accepts the change of function type.
    auto at = [library](int ordinal) {
        return reinterpret_cast<void (*)()>(::GetProcAddress(library, MAKEINTRESOURCEA(ordinal)));
    };
    return {reinterpret_cast<PasteArgsFn>(at(kOrdinalPasteArgs)),
            reinterpret_cast<NumericEntryFn>(at(kOrdinalNumericEntry)),
            reinterpret_cast<AlphaEntryFn>(at(kOrdinalAlphaEntryNoKey)),
            reinterpret_cast<NumericEntryFn>(at(kOrdinalNumericEntryNoKey)),
            reinterpret_cast<NumericEntryExFn>(at(kOrdinalNumericEntryEx)),
            reinterpret_cast<AlphaEntryExFn>(at(kOrdinalAlphaEntryNoKeyEx)),
            reinterpret_cast<NumericEntryExFn>(at(kOrdinalNumericEntryNoKeyEx))};
}
