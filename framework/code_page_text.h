// Texts between the 8-bit code page in which a program or script writes them
// and the UTF-16 of the windows that show them.
#pragma once

#include <windows.h>

#include <cstddef>

#include "afx_string.h"
#include "text_units.h"
#include "wide_text.h"

enum class TextResult {
    kDone,
    kNotHeld, // a character that the code page cannot hold
    kNoMemory,
};

// The lead bytes of a double-byte code page; none for any other.
LeadByteRanges LeadBytesOf(UINT codePage);

// The text in UTF-16; false when memory runs out. CP_ACP converts exactly as
// the system's ANSI window functions do. A code page named by its number
// shows every byte sequence that is invalid in it as U+FFFD, whatever the
// system's own conversion would make of it, where its text can be split into
// characters (see CharacterSplitOf); where it cannot, one invalid sequence
// does not cost the rest of the text either: the system converts it whole,
// with its own replacement characters.
bool DecodeText(UINT codePage, const char* bytes, size_t length, CWideText& text);
// As DecodeText, for a terminated text; a null one reads as empty.
bool DecodeString(UINT codePage, const char* text, CWideText& wide);
// The text in the code page. A character the code page cannot hold is not
// replaced by a look-alike or a default character: the whole text is refused.
TextResult EncodeText(UINT codePage, const wchar_t* text, size_t length, CString& bytes);
