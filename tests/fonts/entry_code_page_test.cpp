// On a panel whose system code page is 1252, the script's texts are read in
// the code page that TOLVAR.INI gives: its CodePage key, else the one of the
// entry font's character set. What the controls hold is checked as UTF-16 and
// what the tag receives as bytes. Runs in a locale of code page 1252 (see the
// ctest entry); elsewhere it fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_directory.h"
#include "dialog_driver.h"
#include "font_probe.h"
#include "numeric_dialogs.h"
#include "resource.h"
#include "text_in_control.h"
#include "tolvar_library.h"

namespace {

// Presses OK and returns once the dialog has handled it.
void PressOkAndWait(HWND dialog) {
    DWORD_PTR ignored;
    ::SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)), SMTO_NORMAL, 5000,
                          &ignored);
}

struct Script {
    const char* name;
    const char* charSet;
    const char* codePage; // the CodePage key, or none when empty
    const char* face;
    const char* prompt; // bytes in the script's code page
    const wchar_t* promptLetters;
    const char* typed; // the bytes of typedLetters in that code page
    const wchar_t* typedLetters;
};

void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name;
}

class EntryCodePage : public testing::Test {
  protected:
    void SetUp() override {
        // A case that cannot run where it is fails rather than skips.
        ASSERT_EQ(::GetACP(), 1252u) << "these cases need a panel of code page 1252";
        TagLink::Reset();
    }

    void UseFont(const char* face, const char* charSet, const char* codePage = "") {
        app.SetSetting("FaceName", face);
        app.SetSetting("Height", "-16");
        app.SetSetting("CharSet", charSet);
        if (*codePage)
            app.SetSetting("CodePage", codePage);
    }

    // A text entry of tag Note, holding current, under prompt; look sees the
    // dialog, then the text of typed goes into the field and OK is pressed.
    // Returns the result.
    int EnterText(const char* current, const char* prompt, const std::wstring& typed,
                  const std::function<void(HWND dialog)>& look = nullptr) {
        TagLink::AddTag("Note", 4, 0, current);
        return RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Note", prompt); },
                               [&](DialogDriver& d) {
                                   HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                   if (look)
                                       look(dialog);
                                   SetControlWideText(dialog, IDC_STRING_ENTRY, typed);
                                   DialogDriver::Click(dialog, IDOK);
                               });
    }

    // A text entry in which refused is typed and refused on OK, as an overlong
    // text is: the dialog stays, the text selected whole, nothing written.
    // Then held is typed and OK writes it: the tag's text afterwards.
    std::string RefusedThenWritten(const std::wstring& refused, const std::wstring& held) {
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, "old");
        int result =
            RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Note", "Type"); },
                            [&](DialogDriver& d) {
                                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                SetControlWideText(dialog, IDC_STRING_ENTRY, refused);
                                PressOkAndWait(dialog);
                                EXPECT_TRUE(::IsWindowVisible(dialog));
                                EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos)
                                    << TagLink::Calls();
                                EXPECT_EQ(Selection(::GetDlgItem(dialog, IDC_STRING_ENTRY)),
                                          std::make_pair(0, static_cast<int>(refused.size())));
                                SetControlWideText(dialog, IDC_STRING_ENTRY, held);
                                DialogDriver::Click(dialog, IDOK);
                            });
        EXPECT_EQ(result, 1);
        return TagLink::Text("Note");
    }

    AppDirectory app;
};

class EntryCodePageScripts : public EntryCodePage, public testing::WithParamInterface<Script> {};

TEST_P(EntryCodePageScripts, TextEntryShowsTheScriptAndWritesWhatWasTyped) {
    const Script& s = GetParam();
    UseFont(s.face, s.charSet, s.codePage);
    int result = EnterText(s.prompt, s.prompt, s.typedLetters, [&](HWND dialog) {
        EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), s.promptLetters);
        EXPECT_EQ(ControlWideText(dialog, IDC_STRING_ENTRY), s.promptLetters);
        EXPECT_EQ(DescribeFont(FontOf(::GetDlgItem(dialog, IDC_STRING_PROMPT))).lfCharSet,
                  std::stoi(s.charSet));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Note"), s.typed);
}

TEST_P(EntryCodePageScripts, NumericDialogShowsLabelsAndMessageInTheScript) {
    const Script& s = GetParam();
    UseFont(s.face, s.charSet, s.codePage);
    TagLink::AddTag("Level", 1, 5.0);
    std::wstring shownMessage, shownLabel, shownValue;
    int result = RunWhileDriving(
        [&] {
            return Tolvar().NumericEntryNoKey("Level", 0, 10, s.prompt, s.prompt, "Min", "Max",
                                              s.typed, "range", s.prompt);
        },
        [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
            EXPECT_EQ(ControlWideText(dialog, IDC_NUM_PROMPT), s.promptLetters);
            shownLabel = ControlWideText(dialog, IDC_NUM_NEW_LABEL);
            shownValue = ControlWideText(dialog, IDC_NUM_CUR_VALUE);
            DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "abc");
            OkAndLookAtMessage(d, dialog, [&](HWND box) {
                shownMessage = ControlWideText(box, IDC_MESSAGE_TEXT);
            });
            DialogDriver::Click(dialog, IDCANCEL);
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shownLabel, s.typedLetters);
    EXPECT_EQ(shownMessage, s.promptLetters);
    // Numbers stay ASCII in every code page.
    EXPECT_EQ(shownValue, L"5");
}

INSTANTIATE_TEST_SUITE_P(
    OnePanel, EntryCodePageScripts,
    testing::Values(
        Script{"Cyrillic", "204", "", "DejaVu Sans",
               "\xD3\xF1\xF2\xE0\xE2\xEA\xE0\x20\xEA\xEE\xF2\xEB\xE0",
               L"\u0423\u0441\u0442\u0430\u0432\u043A\u0430 \u043A\u043E\u0442\u043B\u0430",
               "\xC1\xEE\xF0\xF9", L"\u0411\u043E\u0440\u0449"},
        Script{"Greek", "161", "", "DejaVu Sans",
               "\xD3\xF4\xDC\xE8\xEC\xE7\x20\xE4\xE5\xEE\xE1\xEC\xE5\xED\xDE\xF2",
               L"\u03A3\u03C4\u03AC\u03B8\u03BC\u03B7 "
               L"\u03B4\u03B5\u03BE\u03B1\u03BC\u03B5\u03BD\u03AE\u03C2",
               "\xCC\xEF\xF5\xF3\xE1\xEA\xDC\xF2",
               L"\u039C\u03BF\u03C5\u03C3\u03B1\u03BA\u03AC\u03C2"},
        Script{"CentralEuropean", "238", "", "DejaVu Sans",
               "\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD\x20\x6B\xF9\xF2",
               L"\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148", "\xC8\x65\x9A\x74\x69\x6E\x61",
               L"\u010Ce\u0161tina"},
        Script{"Japanese", "128", "", "IPAGothic",
               "\x83\x7B\x83\x43\x83\x89\x81\x5B\x82\xCC\x90\xDD\x92\xE8\x92\x6C",
               L"\u30DC\u30A4\u30E9\u30FC\u306E\u8A2D\u5B9A\u5024", "\x90\x65\x8E\x71\x98\xA5",
               L"\u89AA\u5B50\u4E3C"},
        Script{"Utf8ThreeScripts", "0", "65001", "DejaVu Sans",
               "\xD0\x9A\xD0\xBE\xD1\x82\xD1\x91\xD0\xBB\x20\xCE\x9B\xCE\xAD\xCE\xB2\xCE\xB7\xCF"
               "\x84\xCE\xB1\xCF\x82\x20\x4B\x65\x73\x73\x65\x6C",
               L"\u041A\u043E\u0442\u0451\u043B \u039B\u03AD\u03B2\u03B7\u03C4\u03B1\u03C2 Kessel",
               "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\x20\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\x20"
               "\xD0\x96\xD1\x83\xD0\xBA",
               L"\u017B\u00F3\u0142\u0107 \u03A9\u03BC\u03AD\u03B3\u03B1 \u0416\u0443\u043A"}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

TEST_F(EntryCodePage, DefaultCharacterSetReadsTheSystemsCodePageAsBefore) {
    // Cyrillic bytes on a panel of code page 1252, without a character set
    // that names their script, show as the panel's own letters.
    UseFont("DejaVu Sans", "0");
    int result = EnterText("\xCF\xF0\xE8\xE2\xE5\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2", L"\u00C7a va",
                           [](HWND dialog) {
                               EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT),
                                         L"\u00CF\u00F0\u00E8\u00E2\u00E5\u00F2");
                           });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Note"), "\xC7"
                                     "a va");
}

// A typed character that the code page cannot hold is refused on OK.
TEST_F(EntryCodePage, TypedCharacterOutsideTheCodePageIsRefusedNotReplaced) {
    const struct {
        const char* charSet;
        std::wstring refused;
        std::wstring held;
        std::string written;
    } cases[] = {
        // Czech letters are no Cyrillic; on 1252 the default would be a look-alike C.
        {"204", L"\u010Caj", L"\u0427\u0430\u0439", "\xD7\xE0\xE9"},
        {"0", L"\u010Caj", L"Caj", "Caj"},
        {"0", L"\u0416", L"\u00C4", "\xC4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charSet);
        UseFont("DejaVu Sans", c.charSet);
        EXPECT_EQ(RefusedThenWritten(c.refused, c.held), c.written);
    }
}

TEST_F(EntryCodePage, FullWidthDigitsAreNoNumber) {
    UseFont("DejaVu Sans", "0");
    TagLink::AddTag("Level", 1, 5.0);
    int result = RunWhileDriving(
        [] {
            return Tolvar().NumericEntryNoKey("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                              "range", "not a number");
        },
        [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
            // Best fit would make them 12.
            SetControlWideText(dialog, IDC_NUM_ENTRY, L"\uFF11\uFF12");
            OkAndLookAtMessage(d, dialog, [](HWND box) {
                EXPECT_EQ(ControlWideText(box, IDC_MESSAGE_TEXT), L"not a number");
            });
            d.WaitForIdle();
            EXPECT_EQ(Selection(::GetDlgItem(dialog, IDC_NUM_ENTRY)), std::make_pair(0, 2));
            DialogDriver::Click(dialog, IDCANCEL);
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TagLink::Real("Level"), 5.0);
}

// The value buffer holds 255 bytes: double-byte and UTF-8 texts reach it
// with fewer characters.
TEST_F(EntryCodePage, ByteBoundCountsEncodedBytes) {
    auto repeat = [](const wchar_t* unit, int times) {
        std::wstring text;
        for (int i = 0; i < times; ++i)
            text += unit;
        return text;
    };
    auto repeatBytes = [](const char* unit, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += unit;
        return text;
    };
    const struct {
        const char* charSet;
        const char* codePage;
        std::wstring tooLong;
        std::wstring fits;
        std::string written;
    } cases[] = {
        {"128", "", repeat(L"\u3042", 128), repeat(L"\u3042", 127) + L"a",
         repeatBytes("\x82\xA0", 127) + "a"},
        {"0", "65001", repeat(L"\u20AC", 85) + L"a", repeat(L"\u20AC", 85),
         repeatBytes("\xE2\x82\xAC", 85)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charSet);
        UseFont(c.charSet[0] == '1' ? "IPAGothic" : "DejaVu Sans", c.charSet, c.codePage);
        EXPECT_EQ(RefusedThenWritten(c.tooLong, c.fits), c.written);
    }
}

// The keypad's "whole text selected" counts the field's units: two for the
// two characters of a double-byte text of four bytes.
TEST_F(EntryCodePage, KeypadSeesAWholeSelectionOfDoubleByteText) {
    UseFont("IPAGothic", "128");
    TagLink::AddTag("Level", 1, 5.0);
    int result = RunWhileDriving(
        [] {
            return Tolvar().NumericEntry("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                         "range", "not a number");
        },
        [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog(nullptr, IDC_KEY_ENTRY);
            HWND entry = ::GetDlgItem(dialog, IDC_KEY_ENTRY);
            for (int key : {IDC_KEY_MINUS, IDC_KEY_POINT}) {
                SetControlWideText(dialog, IDC_KEY_ENTRY, L"\u3042\u3044");
                ::SendMessageA(entry, EM_SETSEL, 0, -1);
                DialogDriver::Click(dialog, key);
                d.WaitForIdle();
                EXPECT_EQ(ControlWideText(dialog, IDC_KEY_ENTRY),
                          key == IDC_KEY_MINUS ? L"-" : L".");
            }
            SetControlWideText(dialog, IDC_KEY_ENTRY, L" \u3042\u3044");
            OkAndLookAtMessage(d, dialog, [](HWND) {});
            d.WaitForIdle();
            // The trimmed text has two characters: the first two units.
            EXPECT_EQ(Selection(entry), std::make_pair(0, 2));
            DialogDriver::Click(dialog, IDCANCEL);
        });
    EXPECT_EQ(result, 0);
}

// Bytes that are invalid in the entry code page show as U+FFFD; a CodePage
// that names no code page the system reads bytes in is ignored.
TEST_F(EntryCodePage, InvalidBytesShowAsReplacementAndUnusableCodePagesAreIgnored) {
    const struct {
        const char* charSet;
        const char* codePage;
        const char* prompt;
        const wchar_t* shown;
    } cases[] = {
        {"128", "", "a\x82", L"a\uFFFD"},
        {"128", "", "\x82 b", L"\uFFFD b"},
        {"0", "65001", "a\xE2\x82", L"a\uFFFD"},
        {"0", "65001", "\xC0\x80x\xED\xA0\x80", L"\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD"},
        {"0", "1200", "\xC4", L"\u00C4"},
        {"0", "12000", "\xC4", L"\u00C4"},
        {"204", "1200", "\xC4", L"\u0414"},
        {"204", "99999", "\xC4", L"\u0414"},
        {"204", "abc", "\xC4", L"\u0414"},
        {"204", "0", "\xC4", L"\u0414"},
        {"0", "1251", "\xC4", L"\u0414"},
        // One bad byte costs one character, not the whole text.
        {"0", "936", "\xD6\xD0\x81\x20\xCE\xC4", L"\u4E2D\uFFFD \u6587"},
        {"0", "936", "\xD6\xD0\xFF\xCE\xC4", L"\u4E2D\uFFFD\u6587"},
        {"0", "949", "\xC7\xD1\xFF\xB1\xDB", L"\uD55C\uFFFD\uAE00"},
        {"0", "949", "\xC7\xD1\xC9\x20\xB1\xDB", L"\uD55C\uFFFD \uAE00"},
        {"0", "950", "\xA4\xA4\xFF\xA4\xE5", L"\u4E2D\uFFFD\u6587"},
        {"0", "950", "\xA4\xA4\xA4\xE5\xA4", L"\u4E2D\u6587\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.charSet) + " " + c.codePage + " " + c.prompt);
        AppDirectory fresh;
        fresh.SetSetting("FaceName", "DejaVu Sans");
        fresh.SetSetting("Height", "-16");
        fresh.SetSetting("CharSet", c.charSet);
        if (*c.codePage)
            fresh.SetSetting("CodePage", c.codePage);
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, "");
        RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Note", c.prompt); },
                        [&](DialogDriver& d) {
                            HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                            EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), c.shown);
                            DialogDriver::Click(dialog, IDCANCEL);
                        });
    }
}

// Under a CodePage whose bytes for printable ASCII are other characters, or
// whose bytes switch a state, numbers and every text after a '+' would change:
// it is ignored like an unknown one, and the texts read as without it.
TEST_F(EntryCodePage, CodePagesThatAreNotAsciiUnderneathAreIgnored) {
    const struct {
        const char* charSet;
        const char* codePage;
        const wchar_t* shown;
    } cases[] = {
        {"0", "37", L"a+b \u00C4"},    {"0", "1026", L"a+b \u00C4"},
        {"0", "65000", L"a+b \u00C4"}, {"204", "65000", L"a+b \u0414"},
        {"0", "50220", L"a+b \u00C4"}, {"0", "50225", L"a+b \u00C4"},
        {"0", "52936", L"a+b \u00C4"}, {"0", "57002", L"a+b \u00C4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.charSet) + " " + c.codePage);
        AppDirectory fresh;
        fresh.SetSetting("FaceName", "DejaVu Sans");
        fresh.SetSetting("Height", "-16");
        fresh.SetSetting("CharSet", c.charSet);
        fresh.SetSetting("CodePage", c.codePage);
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 1.0);
        int result = RunWhileDriving(
            [] {
                return Tolvar().NumericEntryNoKey("Level", 0, 10, "a+b \xC4", "Now", "Min", "Max",
                                                  "New", "range", "not a number");
            },
            [&](DialogDriver& d) {
                HWND dialog = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
                EXPECT_EQ(ControlWideText(dialog, IDC_NUM_PROMPT), c.shown);
                DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "+5");
                DialogDriver::Click(dialog, IDOK);
                d.WaitUntilClosed(dialog, 2000);
            });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Real("Level"), 5.0);
    }
}

TEST_F(EntryCodePage, LongUtf8TextsShowWhole) {
    UseFont("DejaVu Sans", "0", "65001");
    std::string prompt;
    for (int i = 0; i < 10000; ++i)
        prompt += "\xD0\x96";
    std::wstring shown;
    int result = EnterText("old", prompt.c_str(), L"\u0416", [&](HWND dialog) {
        shown = ControlWideText(dialog, IDC_STRING_PROMPT);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, std::wstring(10000, L'\u0416'));
    EXPECT_EQ(TagLink::Text("Note"), "\xD0\x96");
}

// The font is only how the texts look: when it cannot be made, the dialog
// keeps its template font and still reads the texts as the settings say.
TEST_F(EntryCodePage, FontThatCannotBeMadeKeepsTheCodePage) {
    UseFont("DejaVu Sans", "204", "65001");
    app.SetSetting("Height", "-100000");
    const char* utf8 = "\xD0\x9A\xD0\xBE\xD1\x82\xD1\x91\xD0\xBB \xCE\x9B\xCE\xAD\xCE\xB2";
    int result = EnterText(utf8, utf8, L"\u0416\u0443\u043A", [&](HWND dialog) {
        EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT),
                  L"\u041A\u043E\u0442\u0451\u043B \u039B\u03AD\u03B2");
        EXPECT_STREQ(DescribeFont(FontOf(::GetDlgItem(dialog, IDC_STRING_PROMPT))).lfFaceName,
                     "MS Sans Serif");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Note"), "\xD0\x96\xD1\x83\xD0\xBA");
}

} // namespace
