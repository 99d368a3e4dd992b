// What both sides of the menu probe agree on.
#pragma once

#include <windows.h>

const wchar_t kProbeMessage[] = L"TolvarTestsMenuProbe";
const wchar_t kProbeMapping[] = L"TolvarTestsMenuProbeAnswer";
const wchar_t kProbeDone[] = L"TolvarTestsMenuProbeDone";

struct ProbeAnswer {
    wchar_t text[256];
};
