/*
 * Turns the stored texts of the option keys into typed options and back into the texts that a save
 * writes. ReadOptions applies the setting rules and marks stored values that had no effect,
 * IgnoredValuesNote puts those marks into one line of text, and SameOption with OptionValue lets a
 * save touch only what differs. The key names, the stored texts and the marks are indexed by the
 * numeric value of OptionKey, so they have to keep one order. The caller brings both the texts and
 * the code page check.
 */
#include "core/options.h"

#include <cstring>
#include <iterator>

#include "core/code_page_rules.h"
#include "core/decimal_text.h"
#include "core/fit_to_screen_setting.h"
#include "settings_format.h"

namespace {

size_t Index(OptionKey key) {
    return static_cast<size_t>(key);
}

} // namespace

const char* OptionKeyName(OptionKey key) {
    static const char* const kNames[] = {ini::kFitToScreenKey, ini::kFitTextsKey, ini::kCodePageKey,
                                         ini::kRightToLeftKey, ini::kMirrorLayoutKey};
    // Catches a missing name, but not two names in the wrong order.
    static_assert(std::size(kNames) == kOptionKeyCount, "a name for every option");
    return kNames[Index(key)];
}

bool SameOption(const Options& a, const Options& b, OptionKey key) {
    switch (key) {
    case OptionKey::kFitToScreen:
        return a.fitToScreen == b.fitToScreen;
    case OptionKey::kFitTexts:
        return a.fitTexts == b.fitTexts;
    case OptionKey::kCodePage:
        return a.codePage == b.codePage;
    case OptionKey::kRightToLeft:
        return a.rightToLeft == b.rightToLeft;
    case OptionKey::kMirrorLayout:
        return a.mirrorLayout == b.mirrorLayout;
    }
    // Reached only by a value outside the enumeration, which then counts as unchanged.
    return true;
}

OptionsReading ReadOptions(const StoredOptions& stored, CodePageAcceptance accepts) {
    OptionsReading reading{};
    auto text = [&](OptionKey key) { return stored.texts[Index(key)]; };
    // An empty text stands for a missing key and is never marked, so the conditions passed below
    // may also hold for a missing key.
    auto ignore = [&](OptionKey key, bool ignored) {
        reading.ignored[Index(key)] = *text(key) && ignored;
    };
    Options& o = reading.options;
    o.fitToScreen = FitToScreenSetting(text(OptionKey::kFitToScreen));
    // A zero spelled out is the default, not a value the library passes over.
    ignore(OptionKey::kFitToScreen, !IsSwitchNumber(text(OptionKey::kFitToScreen)));
    // FitTexts has FitToScreen's rule.
    o.fitTexts = FitToScreenSetting(text(OptionKey::kFitTexts));
    ignore(OptionKey::kFitTexts, !IsSwitchNumber(text(OptionKey::kFitTexts)));
    unsigned codePage = CodePageSetting(text(OptionKey::kCodePage));
    // A number that is not accepted becomes 0, the same as no key, and accepts is not asked about
    // 0 itself.
    o.codePage = codePage && accepts(codePage) ? codePage : 0;
    ignore(OptionKey::kCodePage, o.codePage == 0);
    o.rightToLeft = ReadRightToLeftSetting(text(OptionKey::kRightToLeft));
    ignore(OptionKey::kRightToLeft, o.rightToLeft == RightToLeftSetting::kByCodePage);
    o.mirrorLayout = ReadMirrorLayoutSetting(text(OptionKey::kMirrorLayout));
    // The comparison is exact: "0" is a valid way to say off, while a different text that reads as
    // off is marked.
    ignore(OptionKey::kMirrorLayout,
           !o.mirrorLayout && std::strcmp(text(OptionKey::kMirrorLayout), "0") != 0);
    return reading;
}

// The result is a literal, null or value itself, so the caller's buffer has to outlive its use.
// Only a code page is written to the buffer: 1251 gives "1251" there.
const char* OptionValue(const Options& options, OptionKey key, char (&value)[12]) {
    auto on = [&](bool set) -> const char* { return set ? "1" : nullptr; };
    switch (key) {
    case OptionKey::kFitToScreen:
        return on(options.fitToScreen);
    case OptionKey::kFitTexts:
        return on(options.fitTexts);
    case OptionKey::kCodePage:
        if (!options.codePage)
            return nullptr;
        FormatDecimal(static_cast<int>(options.codePage), value);
        return value;
    case OptionKey::kRightToLeft:
        return options.rightToLeft == RightToLeftSetting::kOn    ? "1"
               : options.rightToLeft == RightToLeftSetting::kOff ? "0"
                                                                 : nullptr;
    case OptionKey::kMirrorLayout:
        return on(options.mirrorLayout);
    }
    return nullptr;
}

void IgnoredValuesNote(char* note, size_t noteBytes, const OptionsReading& reading,
                       const StoredOptions& stored) {
    // Enough of a value to recognise it.
    const size_t kShownChars = 16;
    size_t length = 0;
    // Stops at count, at the end of text or when only the terminator's place is left in note. With
    // noteBytes 8 at most 7 characters are stored, so the terminator written at the end stays
    // inside the buffer.
    auto append = [&](const char* text, size_t count) {
        for (size_t i = 0; i < count && text[i] && length + 1 < noteBytes; ++i)
            note[length++] = text[i];
    };
    if (noteBytes == 0)
        return;
    for (size_t i = 0; i < kOptionKeyCount; ++i) {
        if (!reading.ignored[i])
            continue;
        const char* value = stored.texts[i];
        const char* name = OptionKeyName(static_cast<OptionKey>(i));
        if (length == 0) {
            // sizeof counts the terminator too, but append stops in front of it.
            const char kStart[] = "TOLVAR.INI holds values the library ignores: ";
            append(kStart, sizeof kStart);
        } else {
            append(", ", 2);
        }
        append(name, std::strlen(name));
        append("=", 1);
        // A value of 20 characters shows its first 16 and then "..."; one of exactly 16 is shown
        // whole, without dots.
        append(value, kShownChars);
        if (std::strlen(value) > kShownChars)
            append("...", 3);
    }
    note[length] = '\0';
}

// The dialog fills its list in this order and selects by the index found here. The entry for 0 has
// to stay, or the default would be shown as an unnamed code page.
const NamedCodePage kNamedCodePages[] = {
    {0, "From the font's script"},
    {65001, "UTF-8 (65001)"},
    {1250, "Central European (1250)"},
    {1251, "Cyrillic (1251)"},
    {1252, "Western European (1252)"},
    {1253, "Greek (1253)"},
    {1254, "Turkish (1254)"},
    {1255, "Hebrew (1255)"},
    {1256, "Arabic (1256)"},
    {1257, "Baltic (1257)"},
    {1258, "Vietnamese (1258)"},
    {874, "Thai (874)"},
    {932, "Japanese (932)"},
    {936, "Simplified Chinese (936)"},
    {949, "Korean (949)"},
    {950, "Traditional Chinese (950)"},
    {20866, "Cyrillic, KOI8-R (20866)"},
    {21866, "Cyrillic, KOI8-U (21866)"},
    {28591, "Western European, ISO (28591)"},
    {28592, "Central European, ISO (28592)"},
    {28595, "Cyrillic, ISO (28595)"},
    {28596, "Arabic, ISO (28596)"},
    {28597, "Greek, ISO (28597)"},
    {28598, "Hebrew, ISO (28598)"},
    {28599, "Turkish, ISO (28599)"},
    {28605, "Western European, ISO with euro (28605)"},
};
const size_t kNamedCodePageCount = std::size(kNamedCodePages);
