// Hebrew and Arabic on a panel whose system code page is 1252: the script's
// texts read from the right in every dialog, numbers from the left, and on
// request the dialogs are mirrored. Each control's styles are checked against
// the same template laid out by the dialog manager alone, so that nothing but
// the direction differs, to the bit; what the controls hold is checked as
// UTF-16 and what the tag receives as bytes. Runs in a locale of code page
// 1252 (see the ctest entry); elsewhere it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app_directory.h"
#include "dialog_driver.h"
#include "numeric_dialogs.h"
#include "resource.h"
#include "text_in_control.h"
#include "tolvar_library.h"

namespace {

// One child's style bits as plain values, so that those of a bare dialog can be compared after
// that dialog is destroyed.
struct ControlStyle {
    int id;
    DWORD style;
    DWORD exStyle;
};

// Walks the direct children in window order, which for a newly made dialog is the order of its
// template. ExpectStyles relies on this when it pairs the controls of two dialogs by position.
std::vector<ControlStyle> ChildStyles(HWND dialog) {
    std::vector<ControlStyle> styles;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        styles.push_back({::GetDlgCtrlID(child),
                          static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE)),
                          static_cast<DWORD>(::GetWindowLongW(child, GWL_EXSTYLE))});
    return styles;
}

// Touches no control, so what ChildStyles reads is what the template and the dialog manager gave.
// TRUE for WM_INITDIALOG lets the dialog manager set the focus as usual.
INT_PTR CALLBACK BareProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

// The template of Tolvar.dll as the dialog manager alone makes it.
std::vector<ControlStyle> BareStyles(int templateId) {
    HWND dialog =
        ::CreateDialogParamW(Tolvar().module, MAKEINTRESOURCEW(templateId), nullptr, &BareProc, 0);
    // A dialog that cannot be made is reported here without ending the test. The list then comes
    // back empty, and the size check in ExpectStyles stops the comparison.
    EXPECT_TRUE(dialog) << templateId;
    std::vector<ControlStyle> styles = dialog ? ChildStyles(dialog) : std::vector<ControlStyle>{};
    if (dialog)
        ::DestroyWindow(dialog);
    return styles;
}

// A control whose alignment and reading order the direction sets.
struct Directed {
    int id;
    DWORD align; // ES_LEFT, ES_CENTER or ES_RIGHT
    // True adds WS_EX_RTLREADING to what is expected; false leaves the template's extended style
    // as it is.
    bool readsFromTheRight;
};

using DirectedControls = std::vector<Directed>;

// Every control as in the bare template but for those directed, which differ
// in their alignment and reading order only.
void ExpectStyles(const std::vector<ControlStyle>& bare, HWND dialog,
                  const DirectedControls& directed) {
    std::vector<ControlStyle> live = ChildStyles(dialog);
    // The loop indexes both lists with one counter, so equal sizes are a precondition. A failed
    // ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(live.size(), bare.size());
    for (size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "control " << live[i].id);
        // Guards the pairing by position: styles of two different controls would say nothing about
        // the direction.
        ASSERT_EQ(live[i].id, bare[i].id);
        DWORD style = bare[i].style, exStyle = bare[i].exStyle;
        for (const Directed& d : directed)
            if (d.id == live[i].id) {
                // The old alignment must be cleared first, since OR cannot replace it: ES_CENTER
                // (1) with ES_RIGHT (2) would give 3. ES_LEFT is 0, so for it the clearing does
                // the whole work. Static controls use the same numbers for SS_LEFT, SS_CENTER and
                // SS_RIGHT, so one mask serves labels and edit fields.
                style = (style & ~static_cast<DWORD>(ES_CENTER | ES_RIGHT)) | d.align;
                if (d.readsFromTheRight)
                    exStyle |= WS_EX_RTLREADING;
            }
        EXPECT_EQ(live[i].style, style);
        EXPECT_EQ(live[i].exStyle, exStyle);
        EXPECT_FALSE(live[i].exStyle & WS_EX_LAYOUTRTL) << "a control laid out from the right";
    }
}

bool Mirrored(HWND dialog) {
    // WS_EX_LAYOUTRTL flips the dialog's own layout and WS_EX_NOINHERITLAYOUT keeps its children
    // from inheriting that, so both must be set. A dialog with just one of them gives false; a
    // case that must rule out any mirroring tests WS_EX_LAYOUTRTL by itself.
    DWORD mirrored = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
    return (::GetWindowLongW(dialog, GWL_EXSTYLE) & mirrored) == mirrored;
}

// Screen coordinates grow to the right for mirrored dialogs too, so these rectangles can be
// compared directly. Client coordinates of a mirrored dialog run the other way.
RECT ScreenRect(HWND dialog, int controlId) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, controlId), &r);
    return r;
}

// The roles of the numeric dialogs' controls, by template.
struct NumericControls {
    int templateId;
    int entry, prompt, curLabel, curValue, minLabel, minValue, maxLabel, maxValue, newLabel;

    // For a dialog that is not mirrored. The value fields and the entry are left out on purpose:
    // ExpectStyles then demands the template's own styles for them.
    DirectedControls RightToLeft() const {
        return {{prompt, ES_CENTER, true},
                {curLabel, ES_RIGHT, true},
                {minLabel, ES_RIGHT, true},
                {maxLabel, ES_RIGHT, true},
                {newLabel, ES_RIGHT, true}};
    }
    // Labels lean on their fields, which now stand to their left; numbers
    // still read from the left.
    DirectedControls MirroredLayout() const {
        // Label and field have changed sides, so their alignments change too: a label goes to
        // ES_LEFT and the number beside it to ES_RIGHT, and the two still meet. The false entries
        // keep the numbers' reading order as in the template.
        return {
            {prompt, ES_CENTER, true},   {curLabel, ES_LEFT, true},   {minLabel, ES_LEFT, true},
            {maxLabel, ES_LEFT, true},   {newLabel, ES_LEFT, true},   {curValue, ES_RIGHT, false},
            {minValue, ES_RIGHT, false}, {maxValue, ES_RIGHT, false}, {entry, ES_RIGHT, false}};
    }
};

// Filled by position, so the ids must follow the order of the members in NumericControls. They are
// all int, and two swapped ids would still compile.
const NumericControls kKeypadControls = {
    IDD_KEYPAD_ENTRY,  IDC_KEY_ENTRY,     IDC_KEY_PROMPT,    IDC_KEY_CUR_LABEL, IDC_KEY_CUR_VALUE,
    IDC_KEY_MIN_LABEL, IDC_KEY_MIN_VALUE, IDC_KEY_MAX_LABEL, IDC_KEY_MAX_VALUE, IDC_KEY_NEW_LABEL};
const NumericControls kNumericControls = {
    IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY,     IDC_NUM_PROMPT,    IDC_NUM_CUR_LABEL, IDC_NUM_CUR_VALUE,
    IDC_NUM_MIN_LABEL, IDC_NUM_MIN_VALUE, IDC_NUM_MAX_LABEL, IDC_NUM_MAX_VALUE, IDC_NUM_NEW_LABEL};

// Used for mirrored and unmirrored dialogs alike: the entry is expected right-aligned in both.
const DirectedControls kStringEntryDirected = {{IDC_STRING_PROMPT, ES_CENTER, true},
                                               {IDC_STRING_ENTRY, ES_RIGHT, true}};
const DirectedControls kMessageDirected = {{IDC_MESSAGE_TEXT, ES_CENTER, true}};

// A panel's settings with its texts, each text given twice: as the bytes that pass through the
// library and as the UTF-16 that a control must hold. The two forms must spell the same letters,
// because the tests compare against them and convert nothing.
struct Script {
    const char* name;
    const char* charSet;
    const char* codePage;    // the CodePage key, or none when empty
    const char* rightToLeft; // the RightToLeft key, or none when empty
    const char* prompt;      // bytes in the script's code page
    const wchar_t* promptLetters;
    const char* label;
    const wchar_t* labelLetters;
    // The bytes expected in the tag after typedLetters were put in the field and OK was pressed.
    const char* typed;
    const wchar_t* typedLetters;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter by its name
// instead of dumping its bytes.
void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name;
}

// The two empty strings make UseScript write neither CodePage nor RightToLeft, so the character
// set alone has to bring both the decoding and the direction on a panel of code page 1252.
const Script kHebrew = {"Hebrew",
                        "177",
                        "",
                        "",
                        "\xF2\xF8\xEA\x20\xE7\xE3\xF9\x20\xEC\xE3\xE5\xE3\x3F",
                        L"\u05E2\u05E8\u05DA \u05D7\u05D3\u05E9 \u05DC\u05D3\u05D5\u05D3?",
                        "\xE7\xE3\xF9\x3A",
                        L"\u05D7\u05D3\u05E9:",
                        "\xF9\xEC\xE5\xED",
                        L"\u05E9\u05DC\u05D5\u05DD"};
const Script kArabic = {"Arabic",
                        "178",
                        "",
                        "",
                        "\xDE\xED\xE3\xC9\x20\xCC\xCF\xED\xCF\xC9\xBF",
                        L"\u0642\u064A\u0645\u0629 \u062C\u062F\u064A\u062F\u0629\u061F",
                        "\xCC\xCF\xED\xCF\x3A",
                        L"\u062C\u062F\u064A\u062F:",
                        "\xE3\xD1\xCD\xC8\xC7",
                        L"\u0645\u0631\u062D\u0628\u0627"};
// Character set 0 names no script here, so the code page and the direction are both given by key.
// Letters take two bytes each, as \xD7\xA9 for U+05E9, so byte and character counts differ, which
// the length cases further down make use of.
const Script kUtf8 = {
    "Utf8HebrewAndArabic",
    "0",
    "65001",
    "1",
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\x20\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\x3F",
    L"\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645?",
    "\xD7\x97\xD7\x93\xD7\xA9\x3A",
    L"\u05D7\u05D3\u05E9:",
    "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA\x20\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A",
    L"\u05E2\u05D1\u05E8\u05D9\u05EA \u0639\u0631\u0628\u064A"};

// A numeric export with the script's texts: prompt, labels and messages.
using NumericExport = int (*)(const Script& s);

// One label text goes to the four labels and the prompt also serves as both messages, so a test
// needs just two expected strings. The bounds 0 and 10 are what the minimum and maximum fields
// must show.
int KeypadEntry(const Script& s) {
    return Tolvar().NumericEntry("Level", 0, 10, s.prompt, s.label, s.label, s.label, s.label,
                                 s.prompt, s.prompt);
}
int NumericEntry(const Script& s) {
    return Tolvar().NumericEntryNoKey("Level", 0, 10, s.prompt, s.label, s.label, s.label, s.label,
                                      s.prompt, s.prompt);
}

// Ties an export to the control ids of the dialog it opens, so that the tests can run the same
// checks over both numeric dialogs.
struct NumericDialog {
    const char* name;
    NumericExport run;
    const NumericControls* controls;
};

const NumericDialog kNumericDialogs[] = {{"keypad", &KeypadEntry, &kKeypadControls},
                                         {"numeric", &NumericEntry, &kNumericControls}};

class RightToLeft : public testing::Test {
  protected:
    void SetUp() override {
        // A case that cannot run where it is fails rather than skips.
        ASSERT_EQ(::GetACP(), 1252u) << "these cases need a panel of code page 1252";
    }

    // The tags of one call: a real of 5 and a message tag holding text.
    static void FreshTags(const char* text) {
        // The tags are set anew before each call, so that a text written by an earlier call cannot
        // satisfy a later check.
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 5.0);
        TagLink::AddTag("Note", 4, 0, text);
    }

    // An empty string writes no key, which is not the same as writing "0": kHebrew without
    // RightToLeft reads from the right, with "0" it does not. Each call is given an AppDirectory
    // of its own, so no key of an earlier script is carried along by it.
    static void UseScript(const AppDirectory& app, const Script& s, const char* mirror = "") {
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
        app.SetSetting("CharSet", s.charSet);
        if (*s.codePage)
            app.SetSetting("CodePage", s.codePage);
        if (*s.rightToLeft)
            app.SetSetting("RightToLeft", s.rightToLeft);
        if (*mirror)
            app.SetSetting("MirrorLayout", mirror);
    }

    // A text entry of tag Note under prompt; look sees the dialog, then typed
    // goes into the field and OK is pressed. Returns the result.
    static int EnterText(const char* prompt, const std::wstring& typed,
                         const std::function<void(HWND dialog)>& look) {
        // The prompt is also the tag's starting text, so look can check the prompt and the entry
        // field against the same letters.
        FreshTags(prompt);
        return RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Note", prompt); },
                               [&](DialogDriver& d) {
                                   HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                   // Must come before the typing, which replaces the starting text
                                   // that look may want to see.
                                   look(dialog);
                                   SetControlWideText(dialog, IDC_STRING_ENTRY, typed);
                                   DialogDriver::Click(dialog, IDOK);
                               });
    }

    // A numeric dialog: look sees it, then "abc" is refused and look sees the
    // message; then the dialog is cancelled.
    static int RefuseOnce(const Script& s, const NumericDialog& numeric,
                          const std::function<void(HWND dialog)>& lookAtDialog,
                          const std::function<void(HWND box)>& lookAtMessage) {
        // The text of Note plays no part here; the numeric exports work on Level, which starts at
        // 5.
        FreshTags("");
        return RunWhileDriving([&] { return numeric.run(s); },
                               [&](DialogDriver& d) {
                                   HWND dialog = d.WaitForDialog(nullptr, numeric.controls->entry);
                                   lookAtDialog(dialog);
                                   // Also comes after the look at the dialog, since it overwrites
                                   // the 5 that the entry field shows at first.
                                   DialogDriver::SetText(dialog, numeric.controls->entry, "abc");
                                   OkAndLookAtMessage(d, dialog, lookAtMessage);
                                   // The refusal leaves the numeric dialog open, so Cancel is what
                                   // ends the call, and the tests expect 0 for it.
                                   DialogDriver::Click(dialog, IDCANCEL);
                               });
    }
};

// Adds a Script parameter to the fixture, while the TEST_F cases go on using RightToLeft without
// one.
class RightToLeftScripts : public RightToLeft, public testing::WithParamInterface<Script> {};

TEST_P(RightToLeftScripts, TextEntryReadsFromTheRightAndWritesWhatWasTyped) {
    const Script& s = GetParam();
    AppDirectory app;
    UseScript(app, s);
    // Taken before the library is called, so the bare dialog, which has the same control ids, is
    // gone when the driver starts to look.
    std::vector<ControlStyle> bare = BareStyles(IDD_STRING_ENTRY);
    int result = EnterText(s.prompt, s.typedLetters, [&](HWND dialog) {
        ExpectStyles(bare, dialog, kStringEntryDirected);
        EXPECT_FALSE(Mirrored(dialog));
        EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), s.promptLetters);
        EXPECT_EQ(ControlWideText(dialog, IDC_STRING_ENTRY), s.promptLetters);
    });
    EXPECT_EQ(result, 1);
    // The way back is checked in bytes: for kHebrew four typed letters must arrive as four bytes,
    // while kUtf8 needs two for each letter.
    EXPECT_EQ(TagLink::Text("Note"), s.typed);
}

TEST_P(RightToLeftScripts, NumericDialogsAndMessageReadFromTheRightNumbersFromTheLeft) {
    const Script& s = GetParam();
    AppDirectory app;
    UseScript(app, s);
    std::vector<ControlStyle> message = BareStyles(IDD_MESSAGE);
    for (const NumericDialog& numeric : kNumericDialogs) {
        SCOPED_TRACE(numeric.name);
        const NumericControls& c = *numeric.controls;
        // Each numeric dialog has its own template, so the reference is read inside the loop; the
        // message template is the same for both and is read once.
        std::vector<ControlStyle> bare = BareStyles(c.templateId);
        int result = RefuseOnce(
            s, numeric,
            [&](HWND dialog) {
                ExpectStyles(bare, dialog, c.RightToLeft());
                EXPECT_FALSE(Mirrored(dialog));
                EXPECT_EQ(ControlWideText(dialog, c.prompt), s.promptLetters);
                for (int label : {c.curLabel, c.minLabel, c.maxLabel, c.newLabel})
                    EXPECT_EQ(ControlWideText(dialog, label), s.labelLetters) << label;
                // The 5 comes from FreshTags, the 0 and the 10 from the call in KeypadEntry or
                // NumericEntry. The entry field starts with the current value, hence the second 5.
                EXPECT_EQ(ControlWideText(dialog, c.curValue), L"5");
                EXPECT_EQ(ControlWideText(dialog, c.minValue), L"0");
                EXPECT_EQ(ControlWideText(dialog, c.maxValue), L"10");
                EXPECT_EQ(ControlWideText(dialog, c.entry), L"5");
            },
            [&](HWND box) {
                ExpectStyles(message, box, kMessageDirected);
                EXPECT_FALSE(Mirrored(box));
                // The prompt was passed as both error messages, so its letters are expected
                // whichever of them the library picks.
                EXPECT_EQ(ControlWideText(box, IDC_MESSAGE_TEXT), s.promptLetters);
            });
        EXPECT_EQ(result, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(OnePanel, RightToLeftScripts, testing::Values(kHebrew, kArabic, kUtf8),
                         [](const testing::TestParamInfo<Script>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of characters that GoogleTest allows there, such as letters
                             // and digits.
                             return std::string(info.param.name);
                         });

// Left-to-right texts, by the code page or by the key, keep every style of
// the template, and MirrorLayout does nothing for them.
TEST_F(RightToLeft, LeftToRightApplicationsKeepEveryStyle) {
    const Script latin = {"Latin", "0", "", "", "Wert?", L"Wert?", "Neu:", L"Neu:", "", L""};
    // Differs from kHebrew in the key alone. The texts are still Hebrew, so this shows that the
    // key can turn the direction off.
    Script hebrewOff = kHebrew;
    hebrewOff.rightToLeft = "0";
    Script latinByCodePage = latin;
    // "yes" is neither 1 nor 0, so the direction is left to the code page, which is a
    // left-to-right one here.
    latinByCodePage.rightToLeft = "yes";
    const struct {
        const char* name;
        Script script;
        const char* mirror;
    } cases[] = {
        {"Latin", latin, ""},
        {"Latin mirrored", latin, "1"},
        {"Latin, RightToLeft=yes", latinByCodePage, "1"},
        {"Hebrew, RightToLeft=0", hebrewOff, ""},
        {"Hebrew, RightToLeft=0, mirrored", hebrewOff, "1"},
    };
    std::vector<ControlStyle> stringEntry = BareStyles(IDD_STRING_ENTRY);
    std::vector<ControlStyle> message = BareStyles(IDD_MESSAGE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppDirectory app;
        UseScript(app, c.script, c.mirror);
        EnterText(c.script.prompt, L"x", [&](HWND dialog) {
            // With an empty list no control is excused: every style must equal the template's.
            ExpectStyles(stringEntry, dialog, {});
            // Tests the one bit rather than calling Mirrored, which would also be false for a
            // dialog that has WS_EX_LAYOUTRTL without WS_EX_NOINHERITLAYOUT.
            EXPECT_FALSE(::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        });
        for (const NumericDialog& numeric : kNumericDialogs) {
            SCOPED_TRACE(numeric.name);
            std::vector<ControlStyle> bare = BareStyles(numeric.controls->templateId);
            // Builds a callback for a given reference list. The inner lambda refers to the vector
            // and does not copy it, so the vector must live until RefuseOnce returns, as bare and
            // message do.
            auto look = [&](const std::vector<ControlStyle>& expected) {
                return [&](HWND dialog) {
                    ExpectStyles(expected, dialog, {});
                    EXPECT_FALSE(::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
                };
            };
            RefuseOnce(c.script, numeric, look(bare), look(message));
        }
    }
}

// Whether the button shows its image as the image is drawn: the part of the
// button on the screen against the image, pixel by pixel, at the size both have.
void ExpectImageAsDrawn(HWND button, const char* imageName) {
    auto* image = static_cast<HBITMAP>(
        ::LoadImageA(Tolvar().module, imageName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_TRUE(image) << imageName;
    BITMAP info{};
    ::GetObjectA(image, sizeof info, &info);
    RECT shown;
    ::GetWindowRect(button, &shown);
    // The part both have, from the top left corner: a 60 pixel wide image on a 64 pixel wide
    // button is compared over 60 columns.
    int width = std::min<int>(info.bmWidth, shown.right - shown.left);
    int height = std::min<int>(info.bmHeight, shown.bottom - shown.top);
    // A strip only a few pixels wide could look the same mirrored and prove nothing.
    ASSERT_GT(width, 8);
    BITMAPINFO format{};
    // The negative height puts the top row first, and at 32 bits a row needs no padding, so pixel
    // (x, y) is found at y * width + x in the loops below.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = ::GetDC(nullptr);
    // The captured pixels are copied from the screen itself, so the button must be painted and
    // uncovered by then. The caller redraws the dialog just before.
    HDC drawn = ::CreateCompatibleDC(screen), captured = ::CreateCompatibleDC(screen),
        source = ::CreateCompatibleDC(screen);
    void *drawnBits = nullptr, *capturedBits = nullptr;
    HBITMAP drawnImage =
        ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &drawnBits, nullptr, 0);
    HBITMAP capturedImage =
        ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &capturedBits, nullptr, 0);
    // The former bitmaps are kept to be selected back at the end, because a bitmap cannot be
    // deleted while a DC holds it.
    HGDIOBJ oldDrawn = ::SelectObject(drawn, drawnImage);
    HGDIOBJ oldCaptured = ::SelectObject(captured, capturedImage);
    HGDIOBJ oldSource = ::SelectObject(source, image);
    ::BitBlt(drawn, 0, 0, width, height, source, 0, 0, SRCCOPY);
    ::BitBlt(captured, 0, 0, width, height, screen, shown.left, shown.top, SRCCOPY);
    ::GdiFlush();
    // Reading the bits directly is valid once GdiFlush has carried out the batched copies.
    auto* a = static_cast<const DWORD*>(drawnBits);
    auto* b = static_cast<const DWORD*>(capturedBits);
    int same = 0, sameMirrored = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The top byte of a 32 bit BI_RGB pixel carries no color and may differ between the
            // two copies, so it is masked off.
            DWORD pixel = b[y * width + x] & 0xFFFFFF;
            same += (a[y * width + x] & 0xFFFFFF) == pixel;
            // Counts the matches with the image flipped: at width 60, column 0 is held against
            // column 59.
            sameMirrored += (a[y * width + width - 1 - x] & 0xFFFFFF) == pixel;
        }
    EXPECT_EQ(same, width * height) << imageName;
    // Shows that the comparison can tell the two apart. An image equal to its own mirror image
    // would pass the check above even if drawn flipped, and fails here.
    EXPECT_LT(sameMirrored, width * height) << imageName;
    ::SelectObject(source, oldSource);
    ::SelectObject(captured, oldCaptured);
    ::SelectObject(drawn, oldDrawn);
    for (HDC dc : {drawn, captured, source})
        ::DeleteDC(dc);
    ::DeleteObject(drawnImage);
    ::DeleteObject(capturedImage);
    ::DeleteObject(image);
    ::ReleaseDC(nullptr, screen);
}

TEST_F(RightToLeft, MirroredDialogsPutLabelsRightOfTheirFieldsAndKeepTheKeypad) {
    AppDirectory app;
    UseScript(app, kHebrew, "1");
    std::vector<ControlStyle> message = BareStyles(IDD_MESSAGE);
    for (const NumericDialog& numeric : kNumericDialogs) {
        SCOPED_TRACE(numeric.name);
        const NumericControls& c = *numeric.controls;
        std::vector<ControlStyle> bare = BareStyles(c.templateId);
        RefuseOnce(
            kHebrew, numeric,
            [&](HWND dialog) {
                EXPECT_TRUE(Mirrored(dialog));
                ExpectStyles(bare, dialog, c.MirroredLayout());
                // Each label must begin at or beyond the right edge of its field: with a field
                // ending at 200, a label from 200 on passes. The entry is the field of the new
                // value's label. The first pair is spelled out so that the type of the list can be
                // deduced.
                for (auto [label, field] : {std::pair{c.curLabel, c.curValue},
                                            {c.minLabel, c.minValue},
                                            {c.maxLabel, c.maxValue},
                                            {c.newLabel, c.entry}})
                    EXPECT_GE(ScreenRect(dialog, label).left, ScreenRect(dialog, field).right)
                        << label;
                EXPECT_EQ(ControlWideText(dialog, c.curValue), L"5");
                // The checks from here on are about keys and button images of the keypad dialog.
                if (c.templateId != IDD_KEYPAD_ENTRY)
                    return;
                // Each row of keys from left to right on the screen, as on every keypad.
                const int rows[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {-1, 0, -2}};
                for (const auto& row : rows) {
                    // Lets the first key of a row pass wherever the dialog stands, even at
                    // negative screen coordinates.
                    int previous = INT_MIN;
                    for (int key : row) {
                        // In the rows -1 stands for the minus key and -2 for the point. The digits
                        // are reached by adding to IDC_KEY_DIGIT_0, so their ids must be
                        // consecutive.
                        int id = key == -1   ? IDC_KEY_MINUS
                                 : key == -2 ? IDC_KEY_POINT
                                             : IDC_KEY_DIGIT_0 + key;
                        EXPECT_GT(ScreenRect(dialog, id).left, previous) << "key " << key;
                        previous = ScreenRect(dialog, id).left;
                    }
                }
                ::RedrawWindow(dialog, nullptr, nullptr,
                               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                // RDW_UPDATENOW has the buttons painted before RedrawWindow returns, so the
                // capture finds them on the screen. A mirrored device context flips what is copied
                // to it, which is why the images are checked in this layout.
                ExpectImageAsDrawn(::GetDlgItem(dialog, IDOK), "OKUP");
                ExpectImageAsDrawn(::GetDlgItem(dialog, IDCANCEL), "CANCELUP");
            },
            [&](HWND box) {
                EXPECT_TRUE(Mirrored(box));
                ExpectStyles(message, box, kMessageDirected);
            });
    }
    std::vector<ControlStyle> stringEntry = BareStyles(IDD_STRING_ENTRY);
    EnterText(kHebrew.prompt, L"x", [&](HWND dialog) {
        EXPECT_TRUE(Mirrored(dialog));
        ExpectStyles(stringEntry, dialog, kStringEntryDirected);
        // OK, left of Cancel in the template, stands to its right.
        EXPECT_GE(ScreenRect(dialog, IDOK).left, ScreenRect(dialog, IDCANCEL).right);
    });
}

// Keys with other values: RightToLeft that is neither 1 nor 0 leaves it to
// the code page, and MirrorLayout mirrors for 1 alone.
TEST_F(RightToLeft, OtherKeyValuesFallBackToTheRule) {
    Script hebrew = kHebrew, utf8 = kUtf8;
    const struct {
        // Each row gives the two keys, then whether the texts read from the right and whether the
        // dialog is mirrored. UTF-8 with "true" falls back to a code page that names no direction,
        // so it stays left to right, and MirrorLayout=1 has no effect there.
        Script script;
        const char* rightToLeft;
        const char* mirror;
        bool readsFromTheRight;
        bool mirrored;
    } cases[] = {
        {hebrew, "2", "yes", true, false}, {hebrew, "-1", "1", true, true},
        {hebrew, "on", "01", true, false}, {utf8, "true", "1", false, false},
        {utf8, "1", "2", true, false},     {utf8, "0", "1", false, false},
    };
    std::vector<ControlStyle> bare = BareStyles(IDD_STRING_ENTRY);
    // Taken by value, because the array is const and the script's key is replaced below.
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.script.name) + " RightToLeft=" + c.rightToLeft +
                     " MirrorLayout=" + c.mirror);
        c.script.rightToLeft = c.rightToLeft;
        AppDirectory app;
        UseScript(app, c.script, c.mirror);
        int result = EnterText(c.script.prompt, c.script.typedLetters, [&](HWND dialog) {
            ExpectStyles(bare, dialog,
                         c.readsFromTheRight ? kStringEntryDirected : DirectedControls{});
            EXPECT_EQ(Mirrored(dialog), c.mirrored);
            // The letters are expected right in each row, whatever the direction: the keys tried
            // here must not change how the bytes are read.
            EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), c.script.promptLetters);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Text("Note"), c.script.typed);
    }
}

// Texts of both directions, with numbers, and texts without letters show
// whole in every field; what is typed reaches the tag whole up to the
// 255 bytes of the value buffer and is refused beyond them.
TEST_F(RightToLeft, MixedAndPunctuationTextsShowWholeAndTheByteBoundHolds) {
    const struct {
        const Script* script;
        const char* text;
        std::wstring letters;
    } texts[] = {
        {&kHebrew,
         "\xE3\xE5\xE3\x20\x33\x20\x28\x4B\x65\x73\x73\x65\x6C\x29\x20\x32\x35\x2E\x35\x20\xB0\x43"
         "\x3F\x20\xE0\xE9\xF9\xE5\xF8",
         L"\u05D3\u05D5\u05D3 3 (Kessel) 25.5 \u00B0C? \u05D0\u05D9\u05E9\u05D5\u05E8"},
        {&kArabic, "?!.:;-() 42", L"?!.:;-() 42"},
        {&kUtf8, "\xE2\x80\x8F?\xE2\x80\x8E!", L"\u200F?\u200E!"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.script->name);
        AppDirectory app;
        UseScript(app, *t.script, "1");
        for (const NumericDialog& numeric : kNumericDialogs) {
            Script s = *t.script;
            // With one text as prompt, labels and messages, every text field of the dialog and its
            // message box is compared with the same letters.
            s.prompt = s.label = t.text;
            RefuseOnce(
                s, numeric,
                [&](HWND dialog) {
                    const NumericControls& c = *numeric.controls;
                    for (int id : {c.prompt, c.curLabel, c.minLabel, c.maxLabel, c.newLabel})
                        EXPECT_EQ(ControlWideText(dialog, id), t.letters) << id;
                },
                [&](HWND box) { EXPECT_EQ(ControlWideText(box, IDC_MESSAGE_TEXT), t.letters); });
        }
        // EnterText also puts the text in the tag, so this covers the entry field, which the
        // numeric dialogs use for a number.
        EnterText(t.text, L"x", [&](HWND dialog) {
            EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), t.letters);
            EXPECT_EQ(ControlWideText(dialog, IDC_STRING_ENTRY), t.letters);
        });
    }

    // The bound counts bytes, not letters. In the Hebrew code page 256 letters are 256 bytes and
    // refused, 255 fit. In UTF-8 the letter takes two bytes, so 128 letters are already 256 bytes,
    // while 127 letters and an "a" are 127 * 2 + 1 = 255.
    const struct {
        const Script* script;
        std::wstring tooLong;
        std::wstring fits;
        std::string written;
    } bounds[] = {
        {&kHebrew, std::wstring(256, L'\u05E9'), std::wstring(255, L'\u05E9'),
         std::string(255, '\xF9')},
        {&kUtf8, std::wstring(128, L'\u05E9'), std::wstring(127, L'\u05E9') + L"a",
         [] {
             std::string bytes;
             for (int i = 0; i < 127; ++i)
                 bytes += "\xD7\xA9";
             return bytes + "a";
         }()},
    };
    for (const auto& b : bounds) {
        SCOPED_TRACE(b.script->name);
        AppDirectory app;
        UseScript(app, *b.script, "1");
        // A known starting text, so that the check after the refused OK shows the tag untouched.
        FreshTags("old");
        int result = RunWhileDriving(
            [] { return Tolvar().AlphaEntryNoKey("Note", "?"); },
            [&](DialogDriver& d) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                SetControlWideText(dialog, IDC_STRING_ENTRY, b.tooLong);
                // Sending WM_COMMAND returns when the dialog has handled it, or after five
                // seconds, so the checks that follow see the outcome of this OK.
                DWORD_PTR ignored;
                ::SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                      reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)),
                                      SMTO_NORMAL, 5000, &ignored);
                EXPECT_TRUE(::IsWindowVisible(dialog)) << "an overlong text taken";
                EXPECT_EQ(TagLink::Text("Note"), "old");
                // The same dialog goes on after the refusal, and a text of exactly 255 bytes must
                // be taken by it.
                SetControlWideText(dialog, IDC_STRING_ENTRY, b.fits);
                DialogDriver::Click(dialog, IDOK);
            });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Text("Note"), b.written);
    }
}

// On a panel of its own code page, Hebrew needs no character set: the
// panel's code page decides, as it does which bytes the texts are. Runs in a
// locale of code page 1255 (see the ctest entry).
TEST(HebrewPanel, ThePanelsCodePageDecidesWithoutACharacterSet) {
    // A plain TEST, since the SetUp of RightToLeft demands code page 1252 and would fail at once
    // here.
    ASSERT_EQ(::GetACP(), 1255u) << "this case needs a panel of code page 1255";
    std::vector<ControlStyle> bare = BareStyles(IDD_STRING_ENTRY);
    // The empty string stands for no key, where the panel's code page gives the direction; "0"
    // must turn it off even on this panel.
    for (const char* rightToLeft : {"", "0"}) {
        SCOPED_TRACE(std::string("RightToLeft=") + rightToLeft);
        AppDirectory app;
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
        // Names no script, so the direction cannot come from the character set.
        app.SetSetting("CharSet", "0");
        if (*rightToLeft)
            app.SetSetting("RightToLeft", rightToLeft);
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, kHebrew.prompt);
        int result = RunWhileDriving(
            [] { return Tolvar().AlphaEntryNoKey("Note", kHebrew.prompt); },
            [&](DialogDriver& d) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                ExpectStyles(bare, dialog,
                             *rightToLeft ? DirectedControls{} : kStringEntryDirected);
                EXPECT_EQ(ControlWideText(dialog, IDC_STRING_PROMPT), kHebrew.promptLetters);
                SetControlWideText(dialog, IDC_STRING_ENTRY, kHebrew.typedLetters);
                DialogDriver::Click(dialog, IDOK);
            });
        EXPECT_EQ(result, 1);
        // Expected for both values of the key: it changes the styles, not the bytes that reach the
        // tag.
        EXPECT_EQ(TagLink::Text("Note"), kHebrew.typed);
    }
}

} // namespace
