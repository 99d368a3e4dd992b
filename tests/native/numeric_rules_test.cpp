#include "core/numeric_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct EntryCase {
    std::string entry;
    double low, high;
    EntryVerdict verdict;
    std::string text; // what is handed over (or selected after a message)
    double value;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << '"' << c.entry << "\" in [" << c.low << ", " << c.high << "]";
}

class NumericEntryTable : public testing::TestWithParam<EntryCase> {};

TEST_P(NumericEntryTable, TrimsConvertsAndRulesInOrder) {
    const EntryCase& c = GetParam();
    EntryCheck check = CheckNumericEntry(c.entry.c_str(), c.low, c.high);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(std::string(c.entry, check.text.first, check.text.length), c.text);
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(check.value)) << check.value;
    else
        EXPECT_EQ(check.value, c.value);
}

const EntryVerdict kOk = EntryVerdict::kAccepted;
const EntryVerdict kFormat = EntryVerdict::kFormatMessage;
const EntryVerdict kRange = EntryVerdict::kRangeMessage;

INSTANTIATE_TEST_SUITE_P(
    Entries, NumericEntryTable,
    testing::Values(
        // Nothing typed is no number: it used to be accepted and written as 0.
        EntryCase{"", -10, 10, kFormat, "", 0}, EntryCase{"   ", -10, 10, kFormat, "", 0},
        EntryCase{"", 1, 10, kFormat, "", 0},
        // A leading minus whose value is zero.
        EntryCase{"-", -10, 10, kFormat, "-", 0}, EntryCase{"-0", -10, 10, kFormat, "-0", 0},
        EntryCase{"-0.0", -10, 10, kFormat, "-0.0", 0},
        EntryCase{"-.0", -10, 10, kFormat, "-.0", 0}, EntryCase{"--5", -10, 10, kFormat, "--5", 0},
        EntryCase{"- 5", -10, 10, kFormat, "- 5", 0}, EntryCase{"-5", -10, 10, kOk, "-5", -5},
        EntryCase{"+0", -10, 10, kOk, "+0", 0},
        // The tolerance of 2^-23 at both limits; a limit itself is inside.
        EntryCase{"-0.0000001", 0, 100, kOk, "-0.0000001", -0.0000001},
        EntryCase{"-0.0000002", 0, 100, kRange, "-0.0000002", -0.0000002},
        EntryCase{"100.0000001", 0, 100, kOk, "100.0000001", 100.0000001},
        EntryCase{"100.0000002", 0, 100, kRange, "100.0000002", 100.0000002},
        EntryCase{"0", 0, 100, kOk, "0", 0}, EntryCase{"100", 0, 100, kOk, "100", 100},
        EntryCase{"+7", 0, 100, kOk, "+7", 7}, EntryCase{".5", 0, 100, kOk, ".5", 0.5},
        EntryCase{"5.", 0, 100, kOk, "5.", 5},
        // Texts of the number characters that are not one number: they used to
        // pass and be written as the number at their start.
        EntryCase{"1.2.3", 0, 100, kFormat, "1.2.3", 1.2},
        EntryCase{"5-", 0, 100, kFormat, "5-", 5}, EntryCase{"+-5", -10, 10, kFormat, "+-5", 0},
        EntryCase{"5 5", 0, 100, kFormat, "5 5", 5},
        EntryCase{"1 000", 0, 10000, kFormat, "1 000", 1},
        EntryCase{"3-12", 0, 100, kFormat, "3-12", 3}, EntryCase{".", 0, 100, kFormat, ".", 0},
        EntryCase{"+", 0, 100, kFormat, "+", 0},
        // Any other character.
        EntryCase{"12a", 0, 100, kFormat, "12a", 12},
        EntryCase{"1e3", 0, 10000, kFormat, "1e3", 1000},
        EntryCase{"1,5", 0, 100, kFormat, "1,5", 1}, EntryCase{"  4x", 0, 100, kFormat, "4x", 4},
        EntryCase{"nan", 0, 100, kFormat, "nan", 0},
        EntryCase{"-inf", -kInf, 100, kFormat, "-inf", 0},
        // A malformed text gets the format message even when out of range too.
        EntryCase{"500a", 0, 100, kFormat, "500a", 500},
        // White space at both ends goes.
        EntryCase{" 42 ", 0, 100, kOk, "42", 42}, EntryCase{"\t7\r\n", 0, 100, kOk, "7", 7},
        // Exponent notation of a pre-filled value is refused.
        EntryCase{"1.23457e+06", 0, 1e7, kFormat, "1.23457e+06", 1234570},
        EntryCase{"1.234e-05", 0, 1, kFormat, "1.234e-05", 0.00001234},
        // A limit that is not a number never makes the range rule fail.
        EntryCase{"5", kNaN, 10, kOk, "5", 5}, EntryCase{"-1e9", kNaN, kNaN, kFormat, "-1e9", -1e9},
        EntryCase{"-1000000000", kNaN, 10, kOk, "-1000000000", -1e9},
        EntryCase{"1000", 0, kNaN, kOk, "1000", 1000},
        // Digits beyond any double are too long for the buffer anyway.
        EntryCase{std::string(400, '9'), 0, kInf, kFormat, std::string(400, '9'), kInf},
        EntryCase{std::string(255, '9'), 0, 100, kRange, std::string(255, '9'), 1e255},
        // The value buffer carries 255 characters whole and no more.
        EntryCase{std::string(255, '0'), 0, 100, kOk, std::string(255, '0'), 0},
        EntryCase{std::string(256, '0'), 0, 100, kFormat, std::string(256, '0'), 0}));

// An empty entry is no number, so it is refused like any other (it used to be
// accepted as 0).
TEST(NumericEntryRules, NullEntryReadsAsEmpty) {
    EntryCheck check = CheckNumericEntry(nullptr, -1, 1);
    EXPECT_EQ(check.verdict, EntryVerdict::kFormatMessage);
    EXPECT_EQ(check.text.length, 0u);
}

// What an accepted entry writes: within the limits its value as typed, past a
// limit by no more than the tolerance that limit.
struct WrittenCase {
    const char* entry;
    double low, high;
    double written;
};

void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << '"' << c.entry << "\" in [" << c.low << ", " << c.high << "]";
}

class WrittenValueTable : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenValueTable, StaysWithinTheLimits) {
    const WrittenCase& c = GetParam();
    EntryCheck check = CheckNumericEntry(c.entry, c.low, c.high);
    ASSERT_EQ(check.verdict, EntryVerdict::kAccepted);
    double written = ValueWithinLimits(check.value, c.low, c.high);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(std::signbit(written), std::signbit(c.written));
}

const double kTolerance = 1.1920928955078125e-7; // 2^-23

INSTANTIATE_TEST_SUITE_P(
    Limits, WrittenValueTable,
    testing::Values(
        // At, inside and past each limit within the tolerance, to its edge.
        WrittenCase{"0", 0, 100, 0}, WrittenCase{"100", 0, 100, 100},
        WrittenCase{"0.0000001", 0, 100, 0.0000001}, WrittenCase{"99.9999999", 0, 100, 99.9999999},
        WrittenCase{"-0.0000001", 0, 100, 0}, WrittenCase{"-0.00000011", 0, 100, 0},
        WrittenCase{"-0.00000011920928955078125", 0, 100, 0},
        WrittenCase{"100.0000001", 0, 100, 100},
        WrittenCase{"100.00000011920928955078125", 0, 100, 100},
        // Limits that are not whole numbers, negative ones, and a low limit of
        // -0, which is written as the script passed it.
        WrittenCase{"0.1", 0.1, 0.3, 0.1}, WrittenCase{"0.09999999", 0.1, 0.3, 0.1},
        WrittenCase{"0.30000001", 0.1, 0.3, 0.3}, WrittenCase{"0.29999999", 0.1, 0.3, 0.29999999},
        WrittenCase{"-20.0000001", -20, -10, -20}, WrittenCase{"-9.9999999", -20, -10, -10},
        WrittenCase{"-10.0000001", -20, -10, -10.0000001},
        WrittenCase{"-0.00000005", -0.0, 1, -0.0},
        // A limit that is not a number or an infinite one keeps the value.
        WrittenCase{"-5", kNaN, 100, -5}, WrittenCase{"1000", 0, kNaN, 1000},
        WrittenCase{"-1000", -kInf, 0, -1000}));

// Just past the tolerance an entry is refused, so nothing is written for it.
TEST(WrittenValue, EntriesPastTheToleranceAreRefused) {
    for (const char* entry : {"-0.0000002", "-0.00000011921"})
        EXPECT_EQ(CheckNumericEntry(entry, 0, 100).verdict, EntryVerdict::kRangeMessage) << entry;
    for (const char* entry : {"100.0000002", "100.00000011921"})
        EXPECT_EQ(CheckNumericEntry(entry, 0, 100).verdict, EntryVerdict::kRangeMessage) << entry;
    EXPECT_EQ(ValueWithinLimits(-kTolerance, 0, 100), 0.0);
    EXPECT_EQ(ValueWithinLimits(100 + kTolerance, 0, 100), 100.0);
    EXPECT_EQ(ValueWithinLimits(kInf, 0, kInf), kInf);
}

struct FormatCase {
    double value;
    const char* shown;
};

class NumberFormatTable : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTable, SixSignificantDigits) {
    char buffer[kNumberChars];
    FormatNumber(GetParam().value, buffer);
    EXPECT_STREQ(buffer, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberFormatTable,
                         testing::Values(FormatCase{12.5, "12.5"}, FormatCase{123456.7, "123457"},
                                         FormatCase{1234567, "1.23457e+06"},
                                         FormatCase{0.00001234, "1.234e-05"},
                                         FormatCase{0.0001234, "0.0001234"},
                                         FormatCase{999999.5, "1e+06"}, FormatCase{0, "0"},
                                         FormatCase{-0.5, "-0.5"},
                                         FormatCase{-1.7976931348623157e308, "-1.79769e+308"},
                                         FormatCase{4.9406564584124654e-324, "4.94066e-324"},
                                         FormatCase{kInf, "inf"}, FormatCase{-kInf, "-inf"}));

TEST(NumberFormat, NotANumberFitsTheBuffer) {
    char buffer[kNumberChars];
    FormatNumber(kNaN, buffer);
    EXPECT_NE(std::string(buffer).find("nan"), std::string::npos) << buffer;
}

} // namespace
