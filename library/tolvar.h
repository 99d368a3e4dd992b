// Tolvar.dll as a host calls it: the seven exports, standard calling
// convention. The host binds them by their undecorated names; their ordinals
// (2 and 10 to 15, see the library's .def file) are fixed as well.
#pragma once

#include <windows.h>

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

// The seven exports of a loaded Tolvar.dll, taken by name as a host binds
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
    auto at = [library](const char* name) {
        return reinterpret_cast<void (*)()>(::GetProcAddress(library, name));
    };
    return {reinterpret_cast<PasteArgsFn>(at("PasteArgs")),
            reinterpret_cast<NumericEntryFn>(at("NumericEntry")),
            reinterpret_cast<AlphaEntryFn>(at("AlphaEntryNoKey")),
            reinterpret_cast<NumericEntryFn>(at("NumericEntryNoKey")),
            reinterpret_cast<NumericEntryExFn>(at("NumericEntryEx")),
            reinterpret_cast<AlphaEntryExFn>(at("AlphaEntryNoKeyEx")),
            reinterpret_cast<NumericEntryExFn>(at("NumericEntryNoKeyEx"))};
}
