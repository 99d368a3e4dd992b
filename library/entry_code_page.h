// The code page in which a script writes the texts of a library dialog, and
// why that one.
#pragma once

#include <windows.h>

enum class CodePageSource { kCodePageKey, kCharSet, kPanel };
// Why a CodePage key was not used.
enum class CodePageRefusal { kNone, kUnknown, kNotBytes, kNotAscii, kShiftState };
struct CodePageChoice {
    UINT codePage; // CP_ACP when the panel's own code page is used
    CodePageSource source;
    unsigned refusedSetting;        // the CodePage key's number when it was refused, else 0
    CodePageRefusal settingRefusal; // why it was refused
    bool charSetRefused;            // CharSet names one script the system cannot read bytes in
};

// The CodePage setting (0: none) when the system can take the script's texts
// in it; else the code page of the font's character set when that names one
// script and the system can take texts in it; else CP_ACP, the system's ANSI
// code page. The system can take texts in a code page that it knows as one of
// bytes, in which the bytes 0x20 to 0x7E are those ASCII characters both ways,
// and whose bytes switch no state. The character set is looked at only when
// no CodePage setting is taken.
CodePageChoice ChooseEntryCodePage(unsigned setting, BYTE charSet);
// The code page of that choice.
UINT EntryCodePage(unsigned setting, BYTE charSet);
