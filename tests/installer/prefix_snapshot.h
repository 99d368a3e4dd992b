// What a run of the installer can change in a prefix: every file and folder
// outside the Windows folder, and the registry, taken before and after a step
// to see exactly what the step changed.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Snapshot {
    // "file C:\...", "dir C:\...", "key HKLM\...", "value HKLM\...\name" and
    // what they hold: size and time of a file, type and data of a value.
    std::map<std::string, std::string> entries;
};

Snapshot TakeSnapshot();

// "+ NAME" for what came, "- NAME" for what went and "~ NAME" for what
// changed, sorted; the file ignoredFile (the log) is left out.
std::vector<std::string> Changes(const Snapshot& before, const Snapshot& after,
                                 const std::string& ignoredFile = "");
