// The library's optional keys of TOLVAR.INI as the tool shows and saves them:
// read by the library's own rules, and written only where the engineer
// changed one, so that a file stays as small as the choices.
#pragma once

#include <cstddef>

#include "core/text_direction.h"

enum class OptionKey { kFitToScreen, kFitTexts, kCodePage, kRightToLeft, kMirrorLayout };
inline constexpr size_t kOptionKeyCount = 5;

// The key's name in TOLVAR.INI.
const char* OptionKeyName(OptionKey key);

struct Options {
    bool fitToScreen = false;
    bool fitTexts = false;
    unsigned codePage = 0; // 0: the font's script decides
    RightToLeftSetting rightToLeft = RightToLeftSetting::kByCodePage;
    bool mirrorLayout = false;
};

bool SameOption(const Options& a, const Options& b, OptionKey key);

// Whether the library takes the texts in this code page; the check needs the
// system, so the caller brings it.
using CodePageAcceptance = bool (*)(unsigned codePage);

// The stored texts of the five keys, in the order of OptionKey; empty for a
// key that is missing.
struct StoredOptions {
    const char* texts[kOptionKeyCount];
};

struct OptionsReading {
    Options options; // as the library reads them
    // A value is stored that the library ignores: the option reads as its
    // default although the key is there.
    bool ignored[kOptionKeyCount];
};

OptionsReading ReadOptions(const StoredOptions& stored, CodePageAcceptance accepts);

// What saving writes for an option: its value, or null for no key at all when
// it is at its default. value has room for any option's value.
const char* OptionValue(const Options& options, OptionKey key, char (&value)[12]);

// "TOLVAR.INI holds values the library ignores: FitToScreen=yes, CodePage=abc",
// empty when none is ignored. Values longer than a few words are cut with
// "...". Cut to the text's size.
void IgnoredValuesNote(char* note, size_t noteBytes, const OptionsReading& reading,
                       const StoredOptions& stored);

// The choices of the code page of the script's texts, in the order shown: the
// font's script (0) first, then code pages named by their script and number.
struct NamedCodePage {
    unsigned codePage;
    const char* name; // "Cyrillic (1251)"
};
extern const NamedCodePage kNamedCodePages[];
extern const size_t kNamedCodePageCount;
