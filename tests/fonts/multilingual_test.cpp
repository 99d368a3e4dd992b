// A prompt in the system code page shows in its script when TOLVAR.INI names
// a face and character set for it. Each case runs where Wine's locale gives
// its code page (see the ctest entries); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <string>

#include "app_directory.h"
#include "dialog_driver.h"
#include "font_probe.h"
#include "resource.h"
#include "text_in_control.h"
#include "tolvar_library.h"

namespace {

struct ScriptCase {
    const char* name;
    UINT codePage;
    const char* charSet;
    const char* prompt;     // bytes in the code page
    const wchar_t* letters; // what the operator should read
};

class Multilingual : public testing::TestWithParam<ScriptCase> {};

bool FontHasGlyphs(HFONT font, const std::wstring& text) {
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    for (WORD glyph : glyphs)
        if (glyph == 0xFFFF)
            return false;
    return true;
}

// The prompt and the tag's text, shown with the font's character set.
void ExpectShownInScript(const ScriptCase& c, const char* charSet) {
    AppDirectory app;
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-16");
    app.SetSetting("CharSet", charSet);
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, c.prompt);
    RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Message", c.prompt); },
                    [&](DialogDriver& d) {
                        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                        HWND prompt = ::GetDlgItem(dialog, IDC_STRING_PROMPT);
                        EXPECT_EQ(ControlWideText(prompt), c.letters);
                        EXPECT_EQ(ControlWideText(::GetDlgItem(dialog, IDC_STRING_ENTRY)),
                                  c.letters);
                        HFONT font = FontOf(prompt);
                        EXPECT_EQ(DescribeFont(font).lfCharSet, std::stoi(charSet));
                        EXPECT_TRUE(FontHasGlyphs(font, c.letters));
                        DialogDriver::Click(dialog, IDCANCEL);
                    });
}

TEST_P(Multilingual, PromptShowsInItsScript) {
    const ScriptCase& c = GetParam();
    if (::GetACP() != c.codePage)
        GTEST_SKIP() << "code page " << ::GetACP();
    ExpectShownInScript(c, c.charSet);
}

// Without a character set that names a script, the texts are read in the
// system's code page, as they always were.
TEST_P(Multilingual, DefaultCharacterSetReadsTheSystemsCodePage) {
    const ScriptCase& c = GetParam();
    if (::GetACP() != c.codePage)
        GTEST_SKIP() << "code page " << ::GetACP();
    ExpectShownInScript(c, "0");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Multilingual,
    testing::Values(
        ScriptCase{"Cyrillic", 1251, "204", "\xD3\xF1\xF2\xE0\xE2\xEA\xE0\x20\xEA\xEE\xF2\xEB\xE0",
                   L"\u0423\u0441\u0442\u0430\u0432\u043A\u0430 \u043A\u043E\u0442\u043B\u0430"},
        ScriptCase{"Greek", 1253, "161",
                   "\xD3\xF4\xDC\xE8\xEC\xE7\x20\xE4\xE5\xEE\xE1\xEC\xE5\xED\xDE\xF2",
                   L"\u03A3\u03C4\u03AC\u03B8\u03BC\u03B7 "
                   L"\u03B4\u03B5\u03BE\u03B1\u03BC\u03B5\u03BD\u03AE\u03C2"},
        ScriptCase{"CentralEuropean", 1250, "238",
                   "\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD\x20\x6B\xF9\xF2",
                   L"\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

} // namespace
