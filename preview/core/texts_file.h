// The file of /texts: the texts to show in the dialogs in place of the
// samples, one line NAME=TEXT for each, the text in the application's code
// page as the script passes it.
#pragma once

#include <cstddef>

#include "sample_texts.h"

// Names: prompt, current, minimum, maximum, new, range, format, tag, in any
// letter case. Lines end in LF or CR LF; empty lines are passed over.
constexpr size_t kMostTextsFileBytes = 64 * 1024;

struct TextsFileRefusal {
    const char* why; // null when the file is good
    int line;        // where, from 1; 0 for the whole file
};

// Puts each text that the file names into texts, marked as in the code page;
// the others stay as they are. On a refusal texts may hold some of the file's.
TextsFileRefusal ParseTextsFile(const char* bytes, size_t size, PreviewTexts& texts);

// The texts that a file gave (those marked as in the code page) in place of
// those in texts.
void PutFileTexts(const PreviewTexts& file, PreviewTexts& texts);
