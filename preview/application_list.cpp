/*
 * Fills a combo box with application folders and selects one of them. The folders stay in the
 * system's ANSI code page while they are read and compared with empty, and become UTF-16 only on
 * their way into the combo box.
 */
#include "application_list.h"

#include <cstring>

#include "code_page_text.h"
#include "tool/listed_applications.h"

namespace {

// A text that cannot be had in UTF-16 is left out.
bool Decode(const char* directory, CWideText& text) {
    return DecodeText(CP_ACP, directory, std::strlen(directory), text);
}

void Add(HWND combo, const char* directory) {
    CWideText text;
    if (Decode(directory, text))
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

bool Select(HWND combo, const char* directory) {
    CWideText text;
    return Decode(directory, text) &&
           ::SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>(text.GetString())) != CB_ERR;
}

} // namespace

void ReadCurrentApplication(char (&directory)[kAppDirectoryBytes]) {
    ::GetProfileStringA(ini::kHostSection, ini::kApplicationDirectoryKey, "", directory,
                        sizeof directory);
}

void FillApplicationList(HWND combo, const char* preselect) {
    ReadListedApplications([combo](const char* directory) {
        Add(combo, directory);
        return true;
    });
    // Declared outside the if because preselect may point into it until the end of the function.
    char current[kAppDirectoryBytes] = "";
    if (!preselect) {
        ReadCurrentApplication(current);
        preselect = current;
    }
    // An empty folder adds and selects nothing. The second Select finds the entry that Add has
    // just put in.
    if (preselect[0] && !Select(combo, preselect)) {
        Add(combo, preselect);
        Select(combo, preselect);
    }
}
