// Infinite, not-a-number and extreme limits and current values through the
// four numeric exports.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "numeric_dialogs.h"

namespace {

// Sends infinities, NaN and the extremes of double through the numeric exports, as limits and as
// the tag's current value. Limits that do not satisfy low < high must give -1 before a session
// opens. Usable ones must appear in the dialog as the expected text, and entries are then checked
// against them, with the range message for a refusal and a write for an accepted value.
const double kInf = std::numeric_limits<double>::infinity();
// Ordered comparisons with NaN are false, so a check for low >= high would let it pass, while one
// that demands low < high stops it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each of the four exports with these limits, the placed ones at 0, 0.
int CallEveryExport(int which, double low, double high) {
    const TolvarLibrary& lib = Tolvar();
    NumericTexts t;
    switch (which) {
    case 0:
        return lib.NumericEntry("Level", low, high, t.prompt, t.cur, t.min, t.max, t.entry, t.msg1,
                                t.msg2);
    case 1:
        return lib.NumericEntryNoKey("Level", low, high, t.prompt, t.cur, t.min, t.max, t.entry,
                                     t.msg1, t.msg2);
    case 2:
        return lib.NumericEntryEx("Level", low, high, t.prompt, t.cur, t.min, t.max, t.entry,
                                  t.msg1, t.msg2, 0, 0);
    default:
        return lib.NumericEntryNoKeyEx("Level", low, high, t.prompt, t.cur, t.min, t.max, t.entry,
                                       t.msg1, t.msg2, 0, 0);
    }
}

TEST(NumericLimits, BadLimitsGiveMinusOneWithoutASession) {
    // Covers NaN on either side, reversed limits and equal ones. 0.0 and -0.0 belong to the equal
    // ones, since they compare equal despite their signs; -kNaN is still NaN.
    const std::pair<double, double> limits[] = {
        {kNaN, 1},     {0, kNaN},          {kNaN, kNaN}, {kInf, kInf},       {-kInf, -kInf},
        {kInf, -kInf}, {1, -kInf},         {kInf, 0},    {DBL_MAX, DBL_MAX}, {-kNaN, kInf},
        {-kInf, kNaN}, {DBL_MIN, DBL_MIN}, {0.0, -0.0}};
    // Reset once for all 52 calls, 13 pairs through 4 exports: the call list must still be empty
    // at the end, so a single session opened by one of them would show.
    TagLink::Reset();
    TagLink::AddTag("Level", 1, 7.0);
    for (const auto& l : limits)
        for (int which = 0; which < 4; ++which) {
            // A dialog would wait for ever: close whatever opens.
            int result = RunWhileDriving([&] { return CallEveryExport(which, l.first, l.second); },
                                         [](DialogDriver&) {});
            EXPECT_EQ(result, -1) << l.first << " " << l.second << " export " << which;
        }
    EXPECT_EQ(TagLink::Calls(), "");
    EXPECT_EQ(TagLink::Real("Level"), 7.0);
}

struct ShownCase {
    double low, high, current;
    const char *lowText, *highText, *currentText;
};

class NumericShown : public testing::TestWithParam<NumericVariant> {
  protected:
    void SetUp() override { app.WriteTemplateLikeFont(); }
    AppDirectory app;
};

TEST_P(NumericShown, InfiniteAndExtremeNumbersAreShownAndChecked) {
    const NumericVariant& v = GetParam();
    // The expected texts have six significant digits, so DBL_MAX reads 1.79769e+308, and a
    // negative zero keeps its sign. The NaN case shows that a current value outside any range
    // still opens the dialog.
    const ShownCase cases[] = {
        {-kInf, kInf, kInf, "-inf", "inf", "inf"},
        {-kInf, kInf, -kInf, "-inf", "inf", "-inf"},
        {-kInf, 0, kNaN, "-inf", "0", "nan"},
        {-DBL_MAX, DBL_MAX, DBL_MAX, "-1.79769e+308", "1.79769e+308", "1.79769e+308"},
        {0, kInf, std::numeric_limits<double>::denorm_min(), "0", "inf", "4.94066e-324"},
        {-1, 1, -0.0, "-1", "1", "-0"},
    };
    for (const ShownCase& c : cases) {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, c.current);
        NumericTexts texts;
        int result = EnterNumber(v, "Level", c.low, c.high, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            EXPECT_EQ(DialogDriver::Text(dialog, v.minValue), c.lowText);
            EXPECT_EQ(DialogDriver::Text(dialog, v.maxValue), c.highText);
            EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), c.currentText);
            // The entry field starts with the current value, so pressing OK before typing puts
            // that very text through the format check.
            EXPECT_EQ(DialogDriver::Text(dialog, v.entry), c.currentText);
            // The shown value itself is no entry: letters, or a negative zero.
            EXPECT_EQ(OkAndReadMessage(d, dialog), texts.msg2) << c.currentText;
            DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0) << c.currentText;
        EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos) << TagLink::Calls();
    }
}

TEST_P(NumericShown, EntriesAgainstInfiniteLimits) {
    const NumericVariant& v = GetParam();
    struct EntryCase {
        double low, high;
        const char* entry;
        bool accepted;
        // Read only for accepted entries; after a refusal the tag must still hold its starting
        // 1.0.
        double written;
    };
    // Named here because the cases keep only a pointer to its characters. The value is just under
    // 1e254, far below DBL_MAX, so it stays finite and fits under an infinite high limit but not
    // under 100.
    const std::string nines(254, '9');
    // The 20 digits of the first entry are more than a double holds; the literal beside it rounds
    // to the nearest double, and the written value must equal that exactly.
    const EntryCase cases[] = {
        {-kInf, kInf, "-12345678901234567890", true, -12345678901234567890.0},
        // The largest number that 255 characters hold lies within an infinite limit.
        {0, kInf, nines.c_str(), true, std::strtod(nines.c_str(), nullptr)},
        {0, 100, nines.c_str(), false, 0},
        {-kInf, 0, "5", false, 0},
    };
    for (const EntryCase& c : cases) {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 1.0);
        NumericTexts texts;
        int result = EnterNumber(v, "Level", c.low, c.high, [&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, v);
            DialogDriver::SetText(dialog, v.entry, c.entry);
            if (!c.accepted) {
                // The refused entries are well-formed numbers, so the range message is due here
                // and not the format one. The dialog stays open after it and needs the Cancel to
                // end the call.
                EXPECT_EQ(OkAndReadMessage(d, dialog), texts.msg1);
                DialogDriver::Click(dialog, IDCANCEL);
            } else {
                DialogDriver::Click(dialog, IDOK);
            }
        });
        EXPECT_EQ(result, c.accepted ? 1 : 0) << c.entry;
        EXPECT_EQ(TagLink::Real("Level"), c.accepted ? c.written : 1.0) << c.entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, NumericShown, testing::Values(kNoKeypad, kKeypad),
                         testing::PrintToStringParamName());

} // namespace
