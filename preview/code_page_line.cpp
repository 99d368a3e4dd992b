/*
 * Turns the preview's settings into a choice of code page and describes that choice in one line of
 * the report. FormatCodePageLine gets the choice from EntryCodePageOf, then appends its source and
 * each setting that was passed over. Each write is bounded by the size of its buffer, so a long
 * line is cut.
 */
#include "code_page_line.h"

#include <cstdio>
#include <cstring>

const char* CodePageRefusalText(CodePageRefusal refusal) {
    switch (refusal) {
    case CodePageRefusal::kNone:
        break;
    case CodePageRefusal::kUnknown:
        return "the system does not know it";
    case CodePageRefusal::kNotBytes:
        return "it is not a code page of bytes";
    case CodePageRefusal::kNotAscii:
        return "its bytes 0x20 to 0x7E are not ASCII";
    case CodePageRefusal::kShiftState:
        return "it keeps a shift state";
    }
    // Reached for kNone, and for a value that no case names.
    return "";
}

namespace {

void Append(char (&line)[kReportLineBytes], const char* text) {
    size_t used = std::strlen(line);
    // line is a reference to the array, so sizeof gives the whole buffer and snprintf ends the
    // text within what is left of it.
    std::snprintf(line + used, sizeof line - used, "%s", text);
}

} // namespace

CodePageChoice EntryCodePageOf(const PreviewSettings& settings) {
    if (settings.state != SettingsState::kRead)
        return {CP_ACP, CodePageSource::kPanel, 0, CodePageRefusal::kNone, false};
    return ChooseEntryCodePage(settings.codePage, settings.charSet);
}

UINT CodePageNumber(const CodePageChoice& choice) {
    // CP_ACP is 0 and only stands for the system's code page, so the report would otherwise say
    // "code page 0" instead of 1252, for instance.
    return choice.codePage == CP_ACP ? ::GetACP() : choice.codePage;
}

void FormatCodePageLine(const PreviewSettings& settings, char (&line)[kReportLineBytes]) {
    CodePageChoice choice = EntryCodePageOf(settings);
    std::snprintf(line, sizeof line, "code page %u", CodePageNumber(choice));
    char part[kReportLineBytes];
    switch (choice.source) {
    case CodePageSource::kCodePageKey:
        Append(line, " from the CodePage key");
        break;
    case CodePageSource::kCharSet:
        std::snprintf(part, sizeof part, " from CharSet %u", unsigned{settings.charSet});
        Append(line, part);
        break;
    case CodePageSource::kPanel:
        Append(line, ", the panel's own (here this system's)");
        if (settings.state != SettingsState::kRead)
            Append(line, ": the settings were not read");
        break;
    }
    // Zero means that no number was refused. The other branch is for a key whose text gave no
    // number, such as "abc"; an empty text or "0" is not reported.
    if (choice.refusedSetting) {
        std::snprintf(part, sizeof part, "; CodePage %u ignored: %s", choice.refusedSetting,
                      CodePageRefusalText(choice.settingRefusal));
        Append(line, part);
    } else if (settings.state == SettingsState::kRead && !settings.codePage &&
               settings.codePageText[0] && std::strcmp(settings.codePageText, "0") != 0) {
        // The library takes what names no code page number as no key at all.
        std::snprintf(part, sizeof part, "; CodePage \"%s\" ignored: not a code page number",
                      settings.codePageText);
        Append(line, part);
    }
    if (choice.charSetRefused) {
        std::snprintf(part, sizeof part,
                      "; CharSet %u ignored: the system cannot read texts in its code page",
                      unsigned{settings.charSet});
        Append(line, part);
    }
}
