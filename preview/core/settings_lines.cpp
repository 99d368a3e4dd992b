/*
 * Explains the optional keys in words, asking the library's own setting readers so that the report
 * follows the same rules. ForEachIgnoredKey hands a finished line to the callback for each value
 * that is passed over, and FormatDirectionLine states the reading direction with its reason.
 * Neither keeps any state; a line given to the callback lives only during the call.
 */
#include "settings_lines.h"

#include <cstdio>
#include <cstring>

#include "core/code_page_rules.h"
#include "core/fit_to_screen_setting.h"
#include "core/text_direction.h"

namespace {

// Null and "" both count as a missing key, which earns no warning.
bool Given(const char* text) {
    return text && *text;
}

void Take(void (*take)(const char*, void*), void* context, const char* key, const char* value,
          const char* why, const char* instead) {
    char line[kReportLineBytes];
    // The value is cut to 64 bytes, so that a long one leaves room for the reason after it.
    std::snprintf(line, sizeof line, "warning %s \"%.64s\" ignored: %s; %s", key, value, why,
                  instead);
    take(line, context);
}

} // namespace

void ForEachIgnoredKey(const OptionalKeyTexts& keys, void (*take)(const char* line, void* context),
                       void* context) {
    char instead[96];
    std::snprintf(instead, sizeof instead, "the texts are read in code page %u", keys.codePageUsed);
    // "0" names no code page, as a missing key.
    if (Given(keys.codePage) && std::strcmp(keys.codePage, "0") != 0) {
        // A text that is no code page number is reported as such first; the system's refusal
        // matters only for a valid number.
        if (!CodePageSetting(keys.codePage))
            Take(take, context, "CodePage", keys.codePage, "not a code page number from 1 to 65535",
                 instead);
        else if (keys.codePageRefusal)
            Take(take, context, "CodePage", keys.codePage, keys.codePageRefusal, instead);
    }
    if (Given(keys.fitToScreen) && !IsSwitchNumber(keys.fitToScreen))
        Take(take, context, "FitToScreen", keys.fitToScreen, "not a number",
             "the dialogs keep the size of their font and their place");
    if (Given(keys.fitTexts) && !IsSwitchNumber(keys.fitTexts))
        Take(take, context, "FitTexts", keys.fitTexts, "not a number",
             "the dialogs are not widened to their texts");
    // kByCodePage is also what a missing key amounts to, so Given has to rule that out first.
    if (Given(keys.rightToLeft) &&
        ReadRightToLeftSetting(keys.rightToLeft) == RightToLeftSetting::kByCodePage) {
        // Reuses the buffer of the CodePage warning, whose line has already been delivered.
        std::snprintf(instead, sizeof instead, "the direction follows code page %u",
                      keys.codePageUsed);
        Take(take, context, "RightToLeft", keys.rightToLeft, "neither 1 nor 0", instead);
    }
    // "0" is the library's default spelled out, not a value it passes over.
    if (Given(keys.mirrorLayout) && !ReadMirrorLayoutSetting(keys.mirrorLayout) &&
        std::strcmp(keys.mirrorLayout, "0") != 0)
        Take(take, context, "MirrorLayout", keys.mirrorLayout, "neither 1 nor 0",
             "the layout is not mirrored");
}

void FormatDirectionLine(const OptionalKeyTexts& keys, char (&line)[kReportLineBytes]) {
    RightToLeftSetting setting = ReadRightToLeftSetting(keys.rightToLeft);
    bool mirrorLayout = ReadMirrorLayoutSetting(keys.mirrorLayout);
    TextDirection direction = DecideTextDirection(setting, mirrorLayout, keys.codePageUsed);
    // Each case of the setting fills this, since the last line prints it unconditionally.
    char why[96];
    switch (setting) {
    case RightToLeftSetting::kOn:
        std::snprintf(why, sizeof why, "RightToLeft=1");
        break;
    case RightToLeftSetting::kOff:
        std::snprintf(why, sizeof why, "RightToLeft=0");
        break;
    case RightToLeftSetting::kByCodePage:
        std::snprintf(why, sizeof why, "code page %u reads from the %s", keys.codePageUsed,
                      direction.rightToLeft ? "right" : "left");
        break;
    }
    // Three outcomes: nothing when mirroring is not asked for, the key when it took effect, and
    // the reason when it was asked for but the texts read from the left.
    const char* mirror = !mirrorLayout        ? ""
                         : direction.mirrored ? ", MirrorLayout=1"
                                              : "; MirrorLayout=1 mirrors only texts that "
                                                "read from the right";
    // With both keys at 1 and the layout mirrored this gives "direction right to left, mirrored:
    // RightToLeft=1, MirrorLayout=1".
    std::snprintf(line, sizeof line, "direction %s%s: %s%s",
                  direction.rightToLeft ? "right to left" : "left to right",
                  direction.mirrored ? ", mirrored" : "", why, mirror);
}
