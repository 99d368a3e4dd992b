// What decides the code page in which a script writes its texts, as far as it
// needs no window: the CodePage setting and the font's character set.
#pragma once

// The CodePage key of TOLVAR.INI as read: decimal digits naming a code page
// number (1 to 65535); 0, meaning none, for anything else.
unsigned CodePageSetting(const char* text);

// Whether a font character set stands for one script: none of ANSI (0),
// DEFAULT (1), SYMBOL (2), MAC (77) and OEM (255), which stand for the
// system's code pages or for none.
bool CharSetNamesOneScript(unsigned char charSet);

// Whether the code page's bytes switch a state that later bytes are read in:
// UTF-7, the ISO-2022 pages, HZ and ISCII. No byte of their texts means one
// thing alone, not even an ASCII one.
bool KeepsShiftState(unsigned codePage);
