// The code page in which a script writes the texts of a library dialog.
#pragma once

#include <windows.h>

// The CodePage setting when the system can read bytes in it; else the code
// page of the font's character set when that names one script; else CP_ACP,
// the system's ANSI code page.
UINT EntryCodePage(unsigned setting, BYTE charSet);
