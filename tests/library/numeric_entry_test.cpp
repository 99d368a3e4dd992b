// Numeric entry through the real exports, in both dialogs: what they show, the
// OK test with the script's messages, the results and the tag-access calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "app_directory.h"
#include "numeric_dialogs.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The log is compared as one string, so an extra, missing or reordered tag call fails a test as
// surely as a wrong name. The handle must be released before the session is closed.
const char* const kWritten = "OpenTagSession FindTag GetTagType ReadTagReal WriteTagReal "
                             "ReleaseTag CloseTagSession";
// Expected when the dialog opened but no write was tried: the tag is still read to fill the
// dialog, and both the tag and the session are still given back.
const char* const kNotWritten =
    "OpenTagSession FindTag GetTagType ReadTagReal ReleaseTag CloseTagSession";

// Each TEST_P below runs once for every variant listed at the end of the file. Control ids must
// therefore come from GetParam() and not from constants, because the two dialogs are driven by the
// same code.
class NumericEntry : public testing::TestWithParam<NumericVariant> {
  protected:
    // TagLink is used through static calls, so its tags and call log outlive a test; the reset
    // keeps one test from seeing what another left. "Level" at 12.0 is the value that tests ending
    // without a write expect to find again.
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.0);
        TagLink::AddTag("Message", 4, 0, "text");
        app.WriteTemplateLikeFont();
    }

    // Runs one complete entry on "Level": drive acts on the open dialog and has to end it with OK,
    // Cancel or a key, and the export's result code comes back.
    int Enter(double low, double high, const std::function<void(DialogDriver&)>& drive,
              const NumericTexts& texts = NumericTexts()) {
        return EnterNumber(GetParam(), "Level", low, high, drive, texts);
    }

    // GoogleTest builds a new fixture object for each test, so this member is constructed again
    // before every SetUp and a setting changed by a test is made on that test's own object.
    AppDirectory app;
};

// The percent signs in the texts matter: a dialog that passed them through a printf-style format
// would change "%s now" or "100%", so finding them unaltered proves that they are shown literally.
TEST_P(NumericEntry, ShowsTextsValueAndLimitsAndWritesTheAcceptedDouble) {
    const NumericVariant& v = GetParam();
    // Replaces the fixture's tags, because 47.25 has a fraction and so tells a correctly shown
    // value from a truncated one.
    TagLink::Reset();
    TagLink::AddTag("Level", 1, 47.25);
    NumericTexts texts;
    texts.prompt = "Level in %?";
    texts.cur = "%s now";
    texts.min = "100%";
    int result = Enter(
        -5, 250,
        [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            EXPECT_EQ(DialogDriver::WindowText(dialog), "");
            EXPECT_EQ(DialogDriver::Text(dialog, v.prompt), "Level in %?");
            EXPECT_EQ(DialogDriver::Text(dialog, v.curLabel), "%s now");
            EXPECT_EQ(DialogDriver::Text(dialog, v.minLabel), "100%");
            EXPECT_EQ(DialogDriver::Text(dialog, v.maxLabel), "Max");
            EXPECT_EQ(DialogDriver::Text(dialog, v.newLabel), "New");
            EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), "47.25");
            EXPECT_EQ(DialogDriver::Text(dialog, v.minValue), "-5");
            EXPECT_EQ(DialogDriver::Text(dialog, v.maxValue), "250");
            // Pre-filled and selected whole, so the first key replaces it.
            HWND entry = ::GetDlgItem(dialog, v.entry);
            EXPECT_EQ(DialogDriver::Text(dialog, v.entry), "47.25");
            // The end of the selection is the length of "47.25", five characters.
            EXPECT_EQ(Selection(entry), std::make_pair(0, 5));
            EXPECT_EQ(FocusOf(dialog), entry);
            EXPECT_TRUE(::GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
            DialogDriver::SetText(dialog, v.entry, "12.5");
            DialogDriver::Click(dialog, IDOK);
        },
        texts);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 12.5);
    EXPECT_EQ(TagLink::Calls(), kWritten);
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

// One text that OK must refuse, with the script message it must bring up. For " 500a " the
// expected selection end is 4, the length of "500a".
struct FailedEntry {
    const char* typed;
    const char* message;
    int selected; // length of the trimmed text
};

// The cases separate two checks made in order: the text must first be one number, and only then is
// it held against the limits. "101" is a number and gets the range message, while "12a" gets the
// format message. "100.0000002" lies 0.0000002 past the limit, more than the tolerance of about
// 0.00000012, so it is refused too.
TEST_P(NumericEntry, BadEntriesShowTheirMessageAndKeepTheDialogOpen) {
    const NumericVariant& v = GetParam();
    const FailedEntry cases[] = {
        {"  4x", "Not a number", 2},
        {"-", "Not a number", 1},
        {"-0", "Not a number", 2},
        {"- 5", "Not a number", 3},
        {"12a", "Not a number", 3},
        {"1e3", "Not a number", 3},
        {"1,5", "Not a number", 3},
        {" 500a ", "Not a number", 4},
        {"100.0000002", "Out of range", 11},
        {" -0.0000002", "Out of range", 10},
        {"101", "Out of range", 3},
        // Texts of number characters that are not one number, and the empty
        // field: they used to be written as the number at their start, or as 0.
        {"1.2.3", "Not a number", 5},
        {"5 5", "Not a number", 3},
        {" 1 000 ", "Not a number", 5},
        {"5-", "Not a number", 2},
        {"+-5", "Not a number", 3},
        {".", "Not a number", 1},
        {"", "Not a number", 0},
        {"   ", "Not a number", 0},
    };
    // All cases share one dialog, which shows that a refusal leaves it usable for the next try. It
    // is also why the log at the end holds just one session.
    int result = Enter(0, 100, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        HWND entry = ::GetDlgItem(dialog, v.entry);
        for (const FailedEntry& c : cases) {
            SCOPED_TRACE(c.typed);
            DialogDriver::SetText(dialog, v.entry, c.typed);
            EXPECT_EQ(OkAndReadMessage(d, dialog), c.message);
            EXPECT_TRUE(::IsWindowVisible(dialog));
            // The field must keep the text exactly as typed, blanks included, so that the operator
            // can correct it.
            EXPECT_EQ(DialogDriver::Text(dialog, v.entry), c.typed);
            EXPECT_EQ(Selection(entry), std::make_pair(0, c.selected));
            EXPECT_EQ(FocusOf(dialog), entry);
        }
        DialogDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TagLink::Real("Level"), 12.0);
    EXPECT_EQ(TagLink::Calls(), kNotWritten);
}

struct AcceptedEntry {
    const char* typed;
    double low, high;
    double written;
};

// There is no reset between the cases, so each run starts from the value the last one wrote. Every
// expected value differs from the one before it (12, 42, 0, 100, 7, 0.5, -12, 0), so a run that
// failed to write would be noticed. Keep that property when adding a case.
TEST_P(NumericEntry, AcceptedEntriesAreWrittenAsAtofReadsThem) {
    const NumericVariant& v = GetParam();
    const AcceptedEntry cases[] = {
        {" 42 ", 0, 100, 42},
        // Within the tolerance past a limit: written as that limit, no longer
        // as typed, which wrote a value past the script's limits.
        {"-0.0000001", 0, 100, 0},
        {"100.0000001", 0, 100, 100},
        {"+7", 0, 100, 7},
        {"\t.5 ", -1, 1, 0.5},
        {"-12.", -20, 0, -12},
        {"0", 0, 100, 0},
    };
    for (const AcceptedEntry& c : cases) {
        SCOPED_TRACE(c.typed);
        int result = Enter(c.low, c.high, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            DialogDriver::SetText(dialog, v.entry, c.typed);
            DialogDriver::Click(dialog, IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Real("Level"), c.written);
    }
}

// When accepted is false, written is ignored and the tag is expected to keep 12.0.
struct LimitCase {
    const char* typed;
    double low, high;
    bool accepted;
    double written;
};

// At, inside and just past each limit: past one by no more than the tolerance
// of 2^-23 the entry is accepted and written as that limit, further past it
// gets the range message.
TEST_P(NumericEntry, EntriesAtTheLimitsAreWrittenWithinThem) {
    // The long decimals are exactly 2^-23 past their limit and are accepted, so the tolerance
    // includes its own end; 0.00000011921 is slightly more and is refused. The same cut applies at
    // 0 and at 100, so the tolerance is absolute and does not scale with the limit. Between -20
    // and -10, "-10.0000001" is inside and stays as typed, while "-9.9999999" is 0.0000001 past
    // the upper limit and becomes -10.
    const NumericVariant& v = GetParam();
    const LimitCase cases[] = {
        {"0", 0, 100, true, 0},
        {"100", 0, 100, true, 100},
        {"0.0000001", 0, 100, true, 0.0000001},
        {"99.9999999", 0, 100, true, 99.9999999},
        {"-0.00000011", 0, 100, true, 0},
        {"-0.00000011920928955078125", 0, 100, true, 0},
        {"100.00000011920928955078125", 0, 100, true, 100},
        {"-0.00000011921", 0, 100, false, 0},
        {"100.00000011921", 0, 100, false, 0},
        {"-20.0000001", -20, -10, true, -20},
        {"-10.0000001", -20, -10, true, -10.0000001},
        {"-9.9999999", -20, -10, true, -10},
        {"-9.9999998", -20, -10, false, 0},
        {"0.30000001", 0.1, 0.3, true, 0.3},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case needs an empty call log and a tag back at 12.0, since both are compared after
        // every run.
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.0);
        int result = Enter(c.low, c.high, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            DialogDriver::SetText(dialog, v.entry, c.typed);
            // A refused entry leaves the dialog open, so the callback has to cancel it before
            // returning for the entry call to come to an end.
            if (!c.accepted) {
                EXPECT_EQ(OkAndReadMessage(d, dialog), "Out of range");
                DialogDriver::Click(dialog, IDCANCEL);
                return;
            }
            DialogDriver::Click(dialog, IDOK);
        });
        EXPECT_EQ(result, c.accepted ? 1 : 0);
        EXPECT_EQ(TagLink::Real("Level"), c.accepted ? c.written : 12.0);
        EXPECT_EQ(TagLink::Calls(), c.accepted ? kWritten : kNotWritten);
    }
}

// Types on the keyboard into the field, replacing what is selected.
void Type(HWND edit, const std::string& text) {
    // SendMessage returns only after the field has handled the character, so the text is complete
    // when the loop ends. The cast keeps a char above 127 from being sign-extended into a wrong
    // character code, and the 1 is the repeat count.
    for (char c : text)
        ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// A refused text and its correction, both entered as single keystrokes. No refused text has blanks
// at its ends, so the selection left by the message covers all of it and the correction replaces
// it whole.
struct TypedCase {
    const char* refused;   // typed over the pre-filled value
    const char* corrected; // typed over the selection that the message leaves
    double written;
};

// Unlike the tests that set the field's text directly, this one relies on the selection: the first
// text must replace the pre-filled "12", and the second must replace the refused text. If either
// selection were missing, the typed characters would be added to what is there.
TEST_P(NumericEntry, TypedTextsThatAreNotOneNumberAreRefusedUntilCorrected) {
    const NumericVariant& v = GetParam();
    const TypedCase cases[] = {
        {"1 000", "1000", 1000},
        {"1.2.3", "1.23", 1.23},
        {"5-", "-5", -5},
        {"+-5", "+5", 5},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.refused);
        int result = Enter(-10, 10000, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            HWND entry = ::GetDlgItem(dialog, v.entry);
            Type(entry, c.refused);
            EXPECT_EQ(DialogDriver::Text(dialog, v.entry), c.refused);
            EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
            EXPECT_EQ(Selection(entry),
                      std::make_pair(0, static_cast<int>(std::strlen(c.refused))));
            Type(entry, c.corrected);
            // Confirms with the Enter key sent to the field, so the path by keyboard is covered as
            // well as the click on OK.
            DialogDriver::PressKey(entry, VK_RETURN);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(TagLink::Real("Level"), c.written);
        EXPECT_EQ(TagLink::Calls(), kWritten);
        // Prepares the next case, as the log is compared in each one; the first case relies on
        // SetUp for the same state.
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.0);
    }
}

// The field goes through a format refusal and a range refusal, then holds "50", which OK would
// accept. Finding 12.0 afterwards shows that leaving the dialog discards even a valid entry.
TEST_P(NumericEntry, CancelAndEscapeAfterFailuresWriteNothing) {
    const NumericVariant& v = GetParam();
    for (bool escape : {false, true}) {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.0);
        int result = Enter(0, 100, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            DialogDriver::SetText(dialog, v.entry, "abc");
            // The returned message is not checked here; the call is made to put the dialog through
            // a refusal.
            OkAndReadMessage(d, dialog);
            DialogDriver::SetText(dialog, v.entry, "1000");
            OkAndReadMessage(d, dialog);
            DialogDriver::SetText(dialog, v.entry, "50");
            if (escape)
                DialogDriver::PressKey(::GetDlgItem(dialog, v.entry), VK_ESCAPE);
            else
                DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(TagLink::Real("Level"), 12.0);
        EXPECT_EQ(TagLink::Calls(), kNotWritten);
    }
}

// The pre-filled text has six significant digits, and OK reads that text and not the tag's
// original value. Confirming 123456.7 untouched therefore writes 123457.
TEST_P(NumericEntry, PrefilledValuesKeepSixDigitsAndExponentsAreRefused) {
    const NumericVariant& v = GetParam();
    TagLink::Reset();
    TagLink::AddTag("Level", 1, 123456.7);
    int result = EnterNumber(v, "Level", 0, 1e7, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        EXPECT_EQ(DialogDriver::Text(dialog, v.entry), "123457");
        EXPECT_EQ(DialogDriver::Text(dialog, v.maxValue), "1e+07");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 123457.0);

    // Both values lie within 0 to 1e7, but six digits turn them into "1.23457e+06" and
    // "1.234e-05". The exponent makes the text fail the number test, so OK refuses even the
    // untouched pre-filled value.
    for (double current : {1234567.0, 0.00001234}) {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, current);
        // Declared outside the callback so that the text can be compared after the dialog has
        // closed.
        std::string shown;
        result = EnterNumber(v, "Level", 0, 1e7, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            shown = DialogDriver::Text(dialog, v.entry);
            EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), shown);
            EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
            DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(shown, current > 1 ? "1.23457e+06" : "1.234e-05");
        EXPECT_EQ(result, 0);
    }
}

TEST_P(NumericEntry, FailuresBeforeTheDialogReturnTheirCodes) {
    const NumericVariant& v = GetParam();
    // Calls the export directly, without a driver, because every call in this test has to return
    // before a dialog opens. One that did open would have nothing here to close it.
    auto call = [&](const char* tag, double low, double high) {
        NumericTexts t;
        const TolvarLibrary& lib = Tolvar();
        return (v.keypad ? lib.NumericEntry : lib.NumericEntryNoKey)(
            tag, low, high, t.prompt, t.cur, t.min, t.max, t.entry, t.msg1, t.msg2);
    };
    // In none of these pairs is low < high true. Comparisons with NaN are false, so a check
    // written as low >= high would let the two NaN pairs through.
    const double badLimits[][2] = {{0, 0}, {10, 5}, {0, kNaN}, {kNaN, 5}, {kInf, kInf}};
    for (const auto& limits : badLimits) {
        EXPECT_EQ(call("Level", limits[0], limits[1]), -1);
        // A null tag name together with bad limits still gives -1 and not -3, which fixes the
        // order: limits are checked before the tag is looked up.
        EXPECT_EQ(call(nullptr, limits[0], limits[1]), -1);
    }
    // No session may have been opened for bad limits. The next check relies on this empty log too,
    // as there is no reset in between.
    EXPECT_EQ(TagLink::Calls(), "");

    EXPECT_EQ(call("Unknown", 0, 1), -3);
    // A tag that is not found gives no handle, so the session is closed without a ReleaseTag.
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag CloseTagSession");

    TagLink::Reset();
    // A null name takes the same path as an unknown one: the lookup is still made and the result
    // is -3.
    EXPECT_EQ(call(nullptr, 0, 1), -3);
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag CloseTagSession");

    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "text");
    // A tag of type 4 is found but refused once its type is known. It is not read, yet its handle
    // has to be released.
    EXPECT_EQ(call("Message", 0, 1), -4);
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag GetTagType ReleaseTag CloseTagSession");

    TagLink::Reset();
    TagLink::FailSessions(true);
    // When the session cannot be opened there is nothing to close, so the log ends after the first
    // call.
    EXPECT_EQ(call("Level", 0, 1), -2);
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession");
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

// The attempt itself is logged, so the calls match those of a successful write; only the result -5
// and the unchanged 12.0 tell them apart. Cleanup must run after the failed write as well.
TEST_P(NumericEntry, RefusedWriteReturnsMinusFive) {
    const NumericVariant& v = GetParam();
    TagLink::RefuseWrites("Level", true);
    int result = Enter(0, 100, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        DialogDriver::SetText(dialog, v.entry, "33");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, -5);
    EXPECT_EQ(TagLink::Real("Level"), 12.0);
    EXPECT_EQ(TagLink::Calls(), kWritten);
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

// Null is allowed for all seven texts. A null message must still bring up a message box, only with
// empty text, and must not turn the refusal into an acceptance.
TEST_P(NumericEntry, NullTextsShowAsEmptyTexts) {
    const NumericVariant& v = GetParam();
    NumericTexts none;
    none.prompt = none.cur = none.min = none.max = none.entry = none.msg1 = none.msg2 = nullptr;
    int result = Enter(
        0, 100,
        [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            for (int id : {v.prompt, v.curLabel, v.minLabel, v.maxLabel, v.newLabel})
                EXPECT_EQ(DialogDriver::Text(dialog, id), "") << id;
            DialogDriver::SetText(dialog, v.entry, "x");
            EXPECT_EQ(OkAndReadMessage(d, dialog), "");
            DialogDriver::SetText(dialog, v.entry, "101");
            EXPECT_EQ(OkAndReadMessage(d, dialog), "");
            DialogDriver::SetText(dialog, v.entry, "99");
            DialogDriver::Click(dialog, IDOK);
        },
        none);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 99.0);
}

// The expected texts follow the six-digit form, so the largest double, 1.7976931348623157e308,
// appears as "1.79769e+308".
struct ExtremeCase {
    double current, low, high;
    const char* shownCurrent;
    const char* shownLow;
    const char* shownHigh;
};

// Every pair of limits satisfies low < high, so the dialog opens even with infinite limits or a
// current value outside them. The pre-filled texts contain letters, as in "inf", "nan" and "-inf",
// so OK gives the format message and not the range message.
TEST_P(NumericEntry, ExtremeValuesAndLimitsAreShownAndRefused) {
    const NumericVariant& v = GetParam();
    const ExtremeCase cases[] = {
        {kInf, -kInf, kInf, "inf", "-inf", "inf"},
        {kNaN, -1.7976931348623157e308, 1.7976931348623157e308, "nan", "-1.79769e+308",
         "1.79769e+308"},
        {-kInf, 4.9406564584124654e-324, 1e-300, "-inf", "4.94066e-324", "1e-300"},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.shownCurrent);
        TagLink::Reset();
        TagLink::AddTag("Level", 1, c.current);
        int result = Enter(c.low, c.high, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), c.shownCurrent);
            EXPECT_EQ(DialogDriver::Text(dialog, v.minValue), c.shownLow);
            EXPECT_EQ(DialogDriver::Text(dialog, v.maxValue), c.shownHigh);
            // What is shown of them is no number that OK accepts.
            EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
            DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0);
    }
}

// The upper limit is infinite so that length alone decides: 256 ones make a finite number within
// the limits and are still refused. The second text has 259 characters but 255 after trimming, so
// the length is counted without the surrounding blanks.
TEST_P(NumericEntry, TextsTooLongForTheValueBufferAreRefused) {
    const NumericVariant& v = GetParam();
    int result = Enter(0, kInf, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        DialogDriver::SetText(dialog, v.entry, std::string(256, '1'));
        EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
        DialogDriver::SetText(dialog, v.entry, "  " + std::string(255, '1') + "  ");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), std::atof(std::string(255, '1').c_str()));
}

// The selection covers only part of "1234" on purpose. If focus left the entry and came back, the
// dialog manager could select the whole text, and (1, 3) would become (0, 4).
TEST_P(NumericEntry, ClickIntoAReadOnlyFieldLeavesFocusAndSelectionInTheEntry) {
    const NumericVariant& v = GetParam();
    Enter(0, 100, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        HWND entry = ::GetDlgItem(dialog, v.entry);
        DialogDriver::SetText(dialog, v.entry, "1234");
        ::SendMessageA(entry, EM_SETSEL, 1, 3);
        for (int id : {v.prompt, v.curLabel, v.curValue, v.minLabel, v.minValue, v.maxLabel,
                       v.maxValue, v.newLabel}) {
            ::PostMessageA(dialog, WM_NEXTDLGCTL,
                           reinterpret_cast<WPARAM>(::GetDlgItem(dialog, id)), TRUE);
            // The message was posted, so the focus request is handled later on the dialog's
            // thread; checking at once could pass before anything had happened.
            d.WaitForIdle();
            EXPECT_EQ(FocusOf(dialog), entry) << id;
            EXPECT_EQ(Selection(entry), std::make_pair(1, 3)) << id;
        }
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

TEST_P(NumericEntry, ExExportsPlaceTheDialogAndPlainOnesCentreIt) {
    const NumericVariant& v = GetParam();
    const std::pair<int, int> at(100, 50);
    // The cast is needed because a braced list in a range-based for must have a single element
    // type, and a bare nullptr does not have the type of &at.
    for (const std::pair<int, int>* place :
         {&at, static_cast<const std::pair<int, int>*>(nullptr)}) {
        // Filled in by the callback, because the window no longer exists when EnterNumber returns.
        RECT placed{};
        LONG exStyle = 0;
        EnterNumber(
            v, "Level", 0, 100,
            [&](DialogDriver& d) {
                HWND dialog = WaitForNumericDialog(d, v);
                ::GetWindowRect(dialog, &placed);
                exStyle = ::GetWindowLongA(dialog, GWL_EXSTYLE);
                DialogDriver::Click(dialog, IDCANCEL);
            },
            NumericTexts(), place);
        EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
        if (place) {
            EXPECT_EQ(placed.left, 100);
            EXPECT_EQ(placed.top, 50);
        } else {
            int width = placed.right - placed.left, height = placed.bottom - placed.top;
            // Uses the same integer division for both axes; with a screen width of 1024 and a
            // window width of 300, left must be 362.
            EXPECT_EQ(placed.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
            EXPECT_EQ(placed.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
        }
    }
}

// The position has to be computed from the final size. A dialog centred at its template size and
// grown afterwards would be off centre by half the growth.
TEST_P(NumericEntry, DialogIsPlacedAfterGrowingToALargerEntryFont) {
    const NumericVariant& v = GetParam();
    const std::pair<int, int> at(100, 50);
    // Opens and cancels the dialog once, stores its window rectangle and returns the client
    // height, which leaves the frame and caption out of the size comparison.
    auto open = [&](const std::pair<int, int>* place, RECT& window) {
        RECT client{};
        EnterNumber(
            v, "Level", 0, 100,
            [&](DialogDriver& d) {
                HWND dialog = WaitForNumericDialog(d, v);
                ::GetWindowRect(dialog, &window);
                ::GetClientRect(dialog, &client);
                DialogDriver::Click(dialog, IDCANCEL);
            },
            NumericTexts(), place);
        return client.bottom;
    };
    RECT window;
    int templateHeight = open(nullptr, window);
    // Set between two openings, so the test also requires the setting to be picked up when a
    // dialog opens, not once at load.
    app.SetSetting("Height", "-22");
    // The growth must be clear and not a pixel or two: a client height of 200 before has to exceed
    // 300 now. This also ensures that the position checks below really concern a dialog that has
    // grown.
    EXPECT_GT(open(nullptr, window), templateHeight * 3 / 2);
    EXPECT_EQ(window.left, (::GetSystemMetrics(SM_CXSCREEN) - (window.right - window.left)) / 2);
    EXPECT_EQ(window.top, (::GetSystemMetrics(SM_CYSCREEN) - (window.bottom - window.top)) / 2);
    open(&at, window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 50);
}

// The expected size is the same for both variants, although their layouts have different control
// ids.
TEST_P(NumericEntry, ButtonsShowTheirSixtyFourByFortyImages) {
    const NumericVariant& v = GetParam();
    Enter(0, 100, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        for (int id : {IDOK, IDCANCEL})
            EXPECT_EQ(DialogDriver::ControlSize(dialog, id), std::make_pair(64, 40)) << id;
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

// The lambda puts the variant's own name in the test names in place of an index. GoogleTest
// requires these names to be unique and made of letters, digits and underscores, which a new
// variant's name has to respect.
INSTANTIATE_TEST_SUITE_P(Dialogs, NumericEntry, testing::Values(kNoKeypad, kKeypad),
                         [](const testing::TestParamInfo<NumericVariant>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
