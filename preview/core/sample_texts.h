// The texts the preview shows in the dialogs: samples in each script, or the
// engineer's own.
#pragma once

#include <cstddef>

// The script's texts, in the order of the numeric exports' arguments, and
// the message tag's text that the text entry shows.
enum TextField {
    kPromptText,
    kCurrentLabel,
    kMinimumLabel,
    kMaximumLabel,
    kEntryLabel,
    kRangeMessage,
    kFormatMessage,
    kTagText,
    kTextFields
};

// UTF-8; the preview writes them in the entry code page as a script would.
struct SampleTexts {
    const char* name;  // in the preview's list of texts
    unsigned codePage; // the code page they are written for; 0: any
    const char* texts[kTextFields];
};

// Every set, in the order of the preview's list.
const SampleTexts* SampleTextSets(size_t& count);
// The set written for the code page, else the one that any code page holds.
const SampleTexts& SamplesForCodePage(unsigned codePage);

// Texts as the engineer has them, UTF-8, each cut to fit.
constexpr size_t kPreviewTextBytes = 1024;
struct PreviewTexts {
    char texts[kTextFields][kPreviewTextBytes];
    // Given in the application's code page, as a script passes it (/texts),
    // not in UTF-8: passed to the library as it is.
    bool inCodePage[kTextFields];
};

void CopySampleTexts(const SampleTexts& samples, PreviewTexts& texts);
