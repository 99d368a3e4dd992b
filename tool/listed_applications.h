// The applications of the panel runtime as its APPLIST.INI names them, read
// for Varnel's list and the preview's alike.
#pragma once

#include <windows.h>

#include "core/app_list.h"
#include "settings_format.h"
#include "settings_path.h"

// Calls add(directory) for every application that APPLIST.INI in the
// runtime's installation folder names, in the file's order, skipping empty
// entries; stops and returns false as soon as add does. A list file whose path
// does not fit in 256 bytes is not read, as if it were missing.
template <class Add> bool ReadListedApplications(Add&& add) {
    char installDirectory[ini::kProfileTextBytes] = "";
    ::GetProfileStringA(ini::kInstallSection, ini::kInstallDirectoryKey, "", installDirectory,
                        sizeof installDirectory);
    char listFile[256];
    if (!installDirectory[0] ||
        !ini::PathInDirectory(installDirectory, ini::kAppListFile, listFile))
        return true;
    int count = AppListEntriesToRead(static_cast<int>(
        ::GetPrivateProfileIntA(ini::kHostSection, ini::kAppCountKey, 0, listFile)));
    for (int i = 0; i < count; ++i) {
        char key[16], directory[ini::kProfileTextBytes] = "";
        AppListKey(i, key);
        ::GetPrivateProfileStringA(ini::kHostSection, key, "", directory, sizeof directory,
                                   listFile);
        if (directory[0] && !add(directory))
            return false;
    }
    return true;
}
