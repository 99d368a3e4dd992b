#include "entry_code_page.h"

#include "core/entry_code_page.h"

namespace {

// A code page the system knows and can read bytes in: not 1200, 12000 and
// the like, which only name how UTF-16 and UTF-32 are stored.
bool ReadsBytes(UINT codePage) {
    if (!::IsValidCodePage(codePage))
        return false;
    wchar_t unit;
    return ::MultiByteToWideChar(codePage, 0, "a", 1, &unit, 1) == 1;
}

} // namespace

UINT EntryCodePage(unsigned setting, BYTE charSet) {
    if (setting && ReadsBytes(setting))
        return setting;
    CHARSETINFO info{};
    if (CharSetNamesOneScript(charSet) &&
        ::TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charSet)), &info,
                               TCI_SRCCHARSET) &&
        ReadsBytes(info.ciACP))
        return info.ciACP;
    return CP_ACP;
}
