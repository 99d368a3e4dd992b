// The editable arguments of the main window: read for a call, filled by the
// walk-through, and kept from one run of the host to the next.
#pragma once

#include <windows.h>

#include <string>

struct EntryArguments {
    std::string tag, prompt, cur, min, max, entry, msg1, msg2, function;
    double low, high;
    int x, y;
};

EntryArguments ReadArguments(HWND dialog);
// Every field from arguments; the limits and X, Y as given.
void FillArguments(HWND dialog, const EntryArguments& arguments);

// The fields as they were when the host last ran, or examples on a first run.
void LoadArguments(HWND dialog, const std::string& iniPath);
void SaveArguments(HWND dialog, const std::string& iniPath);
