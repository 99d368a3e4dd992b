// The preview's report of the texts on each dialog, of the legible floor and
// of small keys, and the file and option of /texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dialog_line.h"
#include "core/preview_arguments.h"
#include "core/preview_report.h"
#include "core/texts_file.h"

namespace {

// At 96 dots per inch the legible floor is 11 px (8 points: 8 * 96 / 72 = 10.7, rounded), so a
// font of 17 px is well above it.
const PanelScreen kScreen{{800, 600}, 96, 96};
const FontLook kStored{"DejaVu Sans", 17};

// Value-initialised first, so a text not named below counts as not measured. The window is 506 by
// 338, which fits kScreen. With the default height the font equals kStored; a smaller pixelHeight
// stands for a font that was made smaller than stored.
DialogLook Numeric(int pixelHeight = 17) {
    DialogLook look{};
    look.opened = true;
    look.window = {147, 131, 653, 469};
    std::strcpy(look.font.face, "DejaVu Sans");
    look.font.pixelHeight = pixelHeight;
    // The fields are the measured flag, the width the text needs and the width it has: 100 of 140
    // px, so nothing is cut until a test overwrites an entry.
    for (ShownText t : {ShownText::kPrompt, ShownText::kCurrentLabel, ShownText::kCurrentValue})
        look.texts[static_cast<int>(t)] = {true, 100, 140};
    return look;
}

// Returns a std::string so that EXPECT_EQ compares the characters and not the addresses of two
// char arrays.
std::string Line(DialogKind kind, const DialogLook& look) {
    char line[kReportLineBytes];
    FormatDialogLine(kind, look, &kStored, kScreen, line);
    return line;
}

TEST(TextsOnTheLine, WholeOrEachCutOneWithItsWidthsInOrder) {
    DialogLook look = Numeric();
    EXPECT_EQ(Line(DialogKind::kNumeric, look),
              "numeric 506x338 fits; font \"DejaVu Sans\" 17 px, as stored; texts whole");
    EXPECT_TRUE(IsLegible(DialogKind::kNumeric, look, &kStored, kScreen));
    // One pixel more than it has.
    look.texts[static_cast<int>(ShownText::kMaximumValue)] = {true, 141, 140};
    // The entries are filled out of order, the maximum value before the prompt, yet the line has
    // to list them in the order of ShownText.
    look.texts[static_cast<int>(ShownText::kPrompt)] = {true, 812, 590};
    look.texts[static_cast<int>(ShownText::kCurrentLabel)] = {true, 141, 118};
    EXPECT_EQ(Line(DialogKind::kNumeric, look),
              "numeric 506x338 fits; font \"DejaVu Sans\" 17 px, as stored; texts cut: prompt (812 "
              "of 590 px), current label (141 of 118 px), maximum value (141 of 140 px)");
    EXPECT_FALSE(IsLegible(DialogKind::kNumeric, look, &kStored, kScreen));
    // A text that was not measured is not judged.
    DialogLook none = Numeric();
    // 900 px in 10 would be a cut text if the flag were true; the flag alone keeps it out of the
    // verdict.
    none.texts[static_cast<int>(ShownText::kMessage)] = {false, 900, 10};
    EXPECT_TRUE(IsLegible(DialogKind::kNumeric, none, &kStored, kScreen));
}

TEST(TextsOnTheLine, EveryNameAsTheReportGivesIt) {
    // Indexed by the value of ShownText, so the order here must follow the enumerators. If
    // kShownTexts grows without a name being added, the last entry is null and the comparison
    // fails.
    const char* const names[kShownTexts] = {"prompt",        "current label", "minimum label",
                                            "maximum label", "new label",     "message",
                                            "current value", "minimum value", "maximum value"};
    for (int i = 0; i < kShownTexts; ++i)
        EXPECT_STREQ(ShownTextName(static_cast<ShownText>(i)), names[i]);
}

// Only a height equal to the floor counts, and only if the stored font was larger. At 120 dots per
// inch the floor is 13 px, so 13 is reported, while 11, which lies below it, is neither reported
// nor judged illegible.
TEST(LegibleFloorOnTheLine, IsSaidOfAFontMadeSmallerToItAndMakesTheDialogIllegible) {
    const struct {
        int pixelHeight;
        int dotsPerInch;
        bool atFloor;
    } cases[] = {{11, 96, true}, {12, 96, false}, {13, 120, true}, {11, 120, false}};
    for (const auto& c : cases) {
        // The floor depends on the resolution, so each case needs its own screen in place of
        // kScreen.
        PanelScreen screen{{800, 600}, c.dotsPerInch, c.dotsPerInch};
        DialogLook look = Numeric(c.pixelHeight);
        char line[kReportLineBytes];
        FormatDialogLine(DialogKind::kNumeric, look, &kStored, screen, line);
        EXPECT_EQ(std::strstr(line, ", at the legible floor") != nullptr, c.atFloor) << line;
        EXPECT_EQ(IsLegible(DialogKind::kNumeric, look, &kStored, screen), !c.atFloor) << line;
    }
    // Stored at the floor's size: kept as stored, not made smaller.
    const FontLook small{"DejaVu Sans", 11};
    DialogLook look = Numeric(11);
    char line[kReportLineBytes];
    FormatDialogLine(DialogKind::kNumeric, look, &small, kScreen, line);
    // Looks for the shorter phrase, so that no other wording about the floor slips through either.
    EXPECT_EQ(std::strstr(line, "legible floor"), nullptr) << line;
    EXPECT_TRUE(IsLegible(DialogKind::kNumeric, look, &small, kScreen));
}

// Both sides of a key count: at 96 dots per inch 28 px on either side fails, however long the
// other side is, and 29 by 29 passes.
TEST(SmallKeys, MakeTheKeypadIllegible) {
    const struct {
        int width, height;
        bool legible;
    } cases[] = {{73, 57, true}, {40, 28, false}, {28, 57, false}, {29, 29, true}};
    for (const auto& c : cases) {
        DialogLook look = Numeric();
        look.keyWidth = c.width;
        look.keyHeight = c.height;
        // The same look goes to both checks, so the kind alone makes the difference between the
        // two answers.
        EXPECT_EQ(IsLegible(DialogKind::kKeypad, look, &kStored, kScreen), c.legible) << c.width;
        // Only the keypad has keys.
        EXPECT_TRUE(IsLegible(DialogKind::kNumeric, look, &kStored, kScreen));
    }
}

TEST(PreviewReport, ExitCodeIsOneForADialogThatIsNotLegible) {
    // Static storage outlives the test body, so the assignment below is what gives a repeated run
    // a fresh report.
    static PreviewReport report;
    report = PreviewReport{};
    // Every flag of every kind has to be set for a baseline of 0; the single flag cleared
    // afterwards is then the only possible cause of the 1.
    for (int at = 0; at < kDialogKinds; ++at)
        report.looked[at] = report.opened[at] = report.fits[at] = report.legible[at] = true;
    EXPECT_EQ(ReportExitCode(report), 0);
    // The index must be the slot of kKeypad, because forgetting that kind below has to take the
    // failure away again.
    report.legible[2] = false;
    EXPECT_EQ(ReportExitCode(report), 1);
    ForgetDialog(report, DialogKind::kKeypad);
    EXPECT_EQ(ReportExitCode(report), 0);
}

struct FileCase {
    const char* name;
    // A std::string, as a file may hold NUL bytes; the case with one passes its length, 7, since
    // the literal would otherwise end at the NUL.
    std::string bytes;
    const char* why; // null: taken
    // Counted from 1; 0 when the refusal concerns the file as a whole. Compared for refused files
    // only.
    int line;
};

// Checks acceptance and refusal only; the next test looks at the stored texts. Names match in any
// case, so "new" and "NEW" are one name given twice. The oversized file consists of line feeds
// alone, so its size has to be checked before the complaint that no text is named. The limit of
// 1023 bytes applies to the text without its name and '='.
TEST(TextsFile, TakesNamedTextsAsTheyAreAndRefusesWhatItCannotRead) {
    const FileCase cases[] = {
        {"all names",
         "prompt=P\ncurrent=C\nminimum=Mi\nmaximum=Ma\nnew=N\nrange=R\nformat=F\ntag=T", nullptr,
         0},
        {"CR LF, blank lines, any case", "\r\nPrompt=P\r\n\r\nTAG=T\r\n", nullptr, 0},
        {"bytes of another code page, blanks and '='", "prompt= \xc0\xe1=\xff \n", nullptr, 0},
        {"an empty text", "prompt=\n", nullptr, 0},
        {"a mark of UTF-8 first", "\xEF\xBB\xBFprompt=P", nullptr, 0},
        {"empty", "", "the file names no text", 0},
        {"blank lines only", "\r\n\n", "the file names no text", 0},
        {"unknown name", "prompt=P\ncolour=red", "the line does not begin with a known name", 2},
        {"no '='", "prompt", "the line does not begin with a known name", 1},
        {"a name's start", "prom=P", "the line does not begin with a known name", 1},
        {"blank before the name", " prompt=P", "the line does not begin with a known name", 1},
        {"twice", "new=A\nNEW=B", "the name is given twice", 2},
        {"NUL", std::string("tag=a\0b", 7), "the line holds a NUL byte", 1},
        {"1023 bytes", "range=" + std::string(1023, 'x'), nullptr, 0},
        {"1024 bytes", "range=" + std::string(1024, 'x'), "the text is longer than 1023 bytes", 1},
        {"too large", std::string(kMostTextsFileBytes + 1, '\n'), "the file is larger than 64 KiB",
         0},
    };
    for (const FileCase& c : cases) {
        static PreviewTexts texts;
        // Clears what the previous case parsed into the static object.
        texts = PreviewTexts{};
        std::strcpy(texts.texts[kCurrentLabel], "sample");
        TextsFileRefusal refusal = ParseTextsFile(c.bytes.data(), c.bytes.size(), texts);
        if (!c.why) {
            // The message is streamed only when the check fails, and then why is not null.
            EXPECT_EQ(refusal.why, nullptr) << c.name << ": " << refusal.why;
            continue;
        }
        // Has to stop the test here: building a std::string from a null pointer below would be
        // undefined.
        ASSERT_NE(refusal.why, nullptr) << c.name;
        // rfind with position 0 tests for a prefix, so the reason may go on after the expected
        // words.
        EXPECT_EQ(std::string(refusal.why).rfind(c.why, 0), 0u) << c.name << ": " << refusal.why;
        EXPECT_EQ(refusal.line, c.line) << c.name;
    }
}

TEST(TextsFile, PutsEachTextInItsFieldMarkedAsInTheCodePage) {
    static PreviewTexts texts;
    texts = PreviewTexts{};
    std::strcpy(texts.texts[kCurrentLabel], "sample");
    // The bytes above 0x7F and the blank before the line end belong to the text; only CR LF is
    // dropped. The first '=' ends the name, so "a=b" stays whole.
    const std::string bytes = "prompt=\xcd\xee\xe2\xe0\xff \r\nrange=a=b\r\ntag=\n";
    ASSERT_EQ(ParseTextsFile(bytes.data(), bytes.size(), texts).why, nullptr);
    EXPECT_STREQ(texts.texts[kPromptText], "\xcd\xee\xe2\xe0\xff ");
    EXPECT_STREQ(texts.texts[kRangeMessage], "a=b");
    EXPECT_STREQ(texts.texts[kTagText], "");
    EXPECT_STREQ(texts.texts[kCurrentLabel], "sample");
    EXPECT_TRUE(texts.inCodePage[kPromptText]);
    // An empty text was still given by the file, so it is marked like the others; the label that
    // the file does not name keeps both its sample and its unmarked state.
    EXPECT_TRUE(texts.inCodePage[kTagText]);
    EXPECT_FALSE(texts.inCodePage[kCurrentLabel]);
}

// Options match in any case, with '/' or '-', and /report may come before or after /texts. An
// empty file name is refused just like a missing one.
TEST(TextsOption, NeedsAFileAndTheReport) {
    const struct {
        std::vector<const char*> args;
        const char* why;
        const char* file;
    } cases[] = {
        {{"/report", "/texts", "a.txt"}, nullptr, "a.txt"},
        {{"-TEXTS", "C:\\t x.txt", "/report"}, nullptr, "C:\\t x.txt"},
        {{"/report", "/texts"}, "/texts needs a file", nullptr},
        {{"/report", "/texts", ""}, "/texts needs a file", nullptr},
        {{"/report", "/texts", "a", "/texts", "b"}, "/texts is given twice", nullptr},
        {{"/texts", "a.txt"}, "/texts goes with /report", nullptr},
    };
    for (const auto& c : cases) {
        // The parser gets the array as main would, with the program's name first and counted in
        // argc.
        std::vector<const char*> argv = {"TolvarPreview.exe"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        PreviewArguments arguments;
        ArgumentRefusal refusal =
            ParsePreviewArguments(static_cast<int>(argv.size()), argv.data(), arguments);
        if (c.why) {
            EXPECT_STREQ(refusal.why, c.why) << c.args.size();
            continue;
        }
        EXPECT_EQ(refusal.why, nullptr) << refusal.why;
        EXPECT_STREQ(arguments.textsFile, c.file);
    }
}

} // namespace
