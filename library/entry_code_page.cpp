#include "entry_code_page.h"

#include <algorithm>

#include "core/code_page_rules.h"

namespace {

constexpr int kPrintables = 0x7F - 0x20;

// Numbers, the keypad's characters and the format strings are ASCII in every
// script's texts, so they must come through as themselves. Flags 0 and no
// default character: several code pages refuse anything else.
CodePageRefusal RefusalOf(UINT codePage) {
    // Known from the number alone, whether or not this system has the code page.
    if (KeepsShiftState(codePage))
        return CodePageRefusal::kShiftState;
    if (!::IsValidCodePage(codePage))
        return CodePageRefusal::kUnknown;
    char ascii[kPrintables];
    for (int i = 0; i < kPrintables; ++i)
        ascii[i] = static_cast<char>(0x20 + i);
    // 1200, 12000 and the like only name how UTF-16 and UTF-32 are stored.
    int units = ::MultiByteToWideChar(codePage, 0, ascii, kPrintables, nullptr, 0);
    if (units <= 0)
        return CodePageRefusal::kNotBytes;
    wchar_t wide[kPrintables];
    char back[kPrintables];
    bool same =
        units == kPrintables &&
        ::MultiByteToWideChar(codePage, 0, ascii, kPrintables, wide, kPrintables) == kPrintables &&
        std::equal(wide, wide + kPrintables, ascii) &&
        ::WideCharToMultiByte(codePage, 0, wide, kPrintables, back, kPrintables, nullptr,
                              nullptr) == kPrintables &&
        std::equal(back, back + kPrintables, ascii);
    return same ? CodePageRefusal::kNone : CodePageRefusal::kNotAscii;
}

} // namespace

CodePageChoice ChooseEntryCodePage(unsigned setting, BYTE charSet) {
    CodePageChoice choice{CP_ACP, CodePageSource::kPanel, 0, CodePageRefusal::kNone, false};
    if (setting) {
        choice.settingRefusal = RefusalOf(setting);
        if (choice.settingRefusal == CodePageRefusal::kNone) {
            choice.codePage = setting;
            choice.source = CodePageSource::kCodePageKey;
            return choice;
        }
        choice.refusedSetting = setting;
    }
    if (!CharSetNamesOneScript(charSet))
        return choice;
    CHARSETINFO info{};
    if (::TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charSet)), &info,
                               TCI_SRCCHARSET) &&
        RefusalOf(info.ciACP) == CodePageRefusal::kNone) {
        choice.codePage = info.ciACP;
        choice.source = CodePageSource::kCharSet;
    } else {
        choice.charSetRefused = true;
    }
    return choice;
}

UINT EntryCodePage(unsigned setting, BYTE charSet) {
    return ChooseEntryCodePage(setting, charSet).codePage;
}
