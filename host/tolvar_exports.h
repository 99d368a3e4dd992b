// Tolvar.dll loaded as the panel runtime loads it, its seven exports taken by
// ordinal, and the control interface of the TAGLINK stand-in it brings along.
#pragma once

#include <windows.h>

#include <string>

#include "taglink.h"
#include "taglink_control.h"
#include "tolvar.h"

using NumericEntryFn = int(WINAPI*)(const char* tag, double low, double high, const char* prompt,
                                    const char* cur, const char* min, const char* max,
                                    const char* entry, const char* msg1, const char* msg2);
using NumericEntryExFn = int(WINAPI*)(const char* tag, double low, double high, const char* prompt,
                                      const char* cur, const char* min, const char* max,
                                      const char* entry, const char* msg1, const char* msg2, int x,
                                      int y);

// An export the library does not have is null; the host then offers no button for it.
struct TolvarExports {
    PasteArgsFn PasteArgs;
    NumericEntryFn NumericEntry;
    AlphaEntryFn AlphaEntryNoKey;
    NumericEntryFn NumericEntryNoKey;
    NumericEntryExFn NumericEntryEx;
    AlphaEntryExFn AlphaEntryNoKeyEx;
    NumericEntryExFn NumericEntryNoKeyEx;
};

struct TagLinkControl {
    decltype(&TagLinkReset) Reset;
    decltype(&TagLinkAddTag) AddTag;
    decltype(&TagLinkTagCount) TagCount;
    decltype(&TagLinkGetTag) GetTag;
    decltype(&TagLinkSetFailure) SetFailure;
    decltype(&TagLinkRefuseWrites) RefuseWrites;
    decltype(&TagLinkGetCallLog) GetCallLog;
    decltype(&TagLinkClearCallLog) ClearCallLog;
};

// Loads Tolvar.dll from the program's folder. On failure error says why and
// false is returned.
bool LoadTolvar(TolvarExports& exports, TagLinkControl& tagLink, std::string& error);

// The folder this program was started from, with a trailing backslash.
std::string ProgramFolder();
