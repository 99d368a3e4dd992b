// Tolvar.dll loaded as the host loads it, its exports taken by name, and the
// control interface of our TAGLINK stand-in that it brings along.
#pragma once

#include <windows.h>

#include <string>

#include "tolvar.h"

struct TolvarLibrary : TolvarExports {
    HMODULE module;
};

// Loaded once for the whole test program, as the host keeps it loaded.
const TolvarLibrary& Tolvar();
// The file that Tolvar() loads, when not Tolvar.dll of the program's search
// path; set before the first call of Tolvar().
void SetTolvarPath(const std::string& path);

// The tag store and call log of the TAGLINK stand-in in this process.
namespace TagLink {
void Reset();
void AddTag(const char* name, int type, double real, const char* text = "");
double Real(const char* name);
std::string Text(const char* name);
void FailSessions(bool on);
void RefuseWrites(const char* name, bool refuse);
// The call log with the handle numbers taken out: "OpenTagSession FindTag ...".
std::string Calls();
// Empties the call log, which otherwise grows with every call.
void ClearCalls();
int OpenHandles();
} // namespace TagLink
