/*
 * Pins number formatting and parsing to exact results by tables. FormatNumber is compared as text
 * with six significant digits, ParseNumber bit by bit in both its forms, and IsDecimalNumber as a
 * yes or no on the whole text. Each table has a case struct, a parameterised fixture and one test
 * body that runs once per entry, while the PrintTo functions give Google Test a readable name for
 * a failing case. The hard entries sit at rounding ties, at the ends of the double range and in
 * texts thousands of characters long.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// Builds NaNs with a chosen sign and payload, which a literal or arithmetic would not reliably
// give.
double FromBits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Comparing bits tells -0.0 from 0.0, which == treats as equal.
uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct FormatCase {
    double value;
    const char* shown;
};

// Hexadecimal shows the exact value, so a number and its nextafter neighbour do not look the same
// in a failure message.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << std::hexfloat << c.value << " as \"" << c.shown << '"';
}

class FormatNumberTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, PrintsWhatTheWindowsRuntimePrints) {
    char buffer[kNumberChars];
    // With the buffer full of x, a terminator that was not written shows up as wrong text and
    // cannot be supplied by a zero left there by chance.
    std::memset(buffer, 'x', sizeof buffer);
    FormatNumber(GetParam().value, buffer);
    EXPECT_STREQ(buffer, GetParam().shown);
}

// 1234565 lies halfway between 1.23456e+06 and 1.23457e+06 and goes to the even 6; 1234575 goes up
// to the even 8. The form is chosen after rounding: 999999.5 becomes 1000000, whose exponent of 6
// calls for "1e+06", while 9.9999951e-5 becomes 0.0001 and stays in plain form. Exponents have at
// least two digits and a third when needed.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatNumberTable,
    testing::Values(
        // Exact ties at the seventh digit go to the even neighbour.
        FormatCase{1234565.0, "1.23456e+06"}, FormatCase{1234575.0, "1.23458e+06"},
        FormatCase{1000005.0, "1e+06"}, FormatCase{12345650.0, "1.23456e+07"},
        FormatCase{100000.5, "100000"}, FormatCase{100001.5, "100002"},
        FormatCase{12345.25, "12345.2"}, FormatCase{12345.75, "12345.8"},
        FormatCase{1234.125, "1234.12"}, FormatCase{0.0009765625, "0.000976562"},
        // Just off a tie, the exact value decides.
        FormatCase{std::nextafter(1234565.0, 2e6), "1.23457e+06"},
        FormatCase{std::nextafter(1234575.0, 0.0), "1.23457e+06"},
        // Rounding that adds a digit moves the number into the other form.
        FormatCase{999999.5, "1e+06"}, FormatCase{999999.4, "999999"},
        FormatCase{999998.5, "999998"}, FormatCase{9999995.0, "1e+07"},
        FormatCase{9.9999951e-5, "0.0001"}, FormatCase{9.9999949e-5, "9.99999e-05"},
        // The exponent form below 10^-4 and from 10^6 on.
        FormatCase{0.0001, "0.0001"}, FormatCase{0.00001, "1e-05"},
        FormatCase{0.000123456789, "0.000123457"}, FormatCase{100000, "100000"},
        FormatCase{123456, "123456"}, FormatCase{1e6, "1e+06"}, FormatCase{1.5e-7, "1.5e-07"},
        FormatCase{1e100, "1e+100"}, FormatCase{-2.5e-100, "-2.5e-100"},
        // Trailing zeros and a bare point go.
        FormatCase{12.5, "12.5"}, FormatCase{42.5, "42.5"}, FormatCase{100, "100"},
        FormatCase{-0.5, "-0.5"}, FormatCase{0.1, "0.1"}, FormatCase{1.0 / 3, "0.333333"},
        FormatCase{2.0 / 3, "0.666667"}, FormatCase{123456.7, "123457"},
        // The ends of the range.
        FormatCase{DBL_MAX, "1.79769e+308"}, FormatCase{-DBL_MAX, "-1.79769e+308"},
        FormatCase{DBL_MIN, "2.22507e-308"}, FormatCase{0x0.fffffffffffffp-1022, "2.22507e-308"},
        FormatCase{0x0.0000000000001p-1022, "4.94066e-324"},
        FormatCase{-0x0.0000000000001p-1022, "-4.94066e-324"},
        FormatCase{0x0.0000000000003p-1022, "1.4822e-323"},
        // Zeros, infinities, and a NaN without a sign whatever its bits.
        FormatCase{0.0, "0"}, FormatCase{-0.0, "-0"}, FormatCase{kInf, "inf"},
        FormatCase{-kInf, "-inf"}, FormatCase{FromBits(0x7ff8000000000000), "nan"},
        FormatCase{FromBits(0xfff8000000000000), "nan"},
        FormatCase{FromBits(0x7ff0000000000001), "nan"},
        FormatCase{FromBits(0xffffffffffffffff), "nan"}));

// The text is a std::string so that entries can be joined from long runs of digits.
struct ParseCase {
    std::string text;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    // Some entries have over ten thousand characters, which would bury the message of a failure.
    if (c.text.size() > 60)
        *os << '"' << c.text.substr(0, 30) << "...\" of " << c.text.size() << " characters";
    else
        *os << '"' << c.text << '"';
}

class ParseNumberTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, ReadsWhatStrtodReadsOfTheDecimalSyntax) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(Bits(ParseNumber(c.text.c_str())), Bits(c.value))
        << std::hexfloat << ParseNumber(c.text.c_str()) << " instead of " << c.value;
    // The form with a length must agree with the zero-terminated one on every entry.
    EXPECT_EQ(Bits(ParseNumber(c.text.data(), c.text.size())), Bits(c.value));
}

// Halfway between the largest subnormal and the least normal double, written
// out exactly: 768 significant digits, times 10^-308.
const std::string kSubnormalTie =
    "2.22507385850720113605740979670913197593481954635164564802342610972482222202107694551652"
    "9523908135087914149158913039621106870086438694594645527657207407820621743379988141063267"
    "3292535522868813721490129811224514518898490572223072852551331557550159143974763979834118"
    "0199932396254828901710708185069063066665599493827577257201576306269066333264756530000924"
    "5888316433037779791869612049497390377829704905051080609940730262937128958950003583799967"
    "2072543043602840788957717961509455167482434710307026091446215722898802581825451803257070"
    "1886087211312807951223342628836862232150377566662250398253433597456888442390026549819838"
    "5487948292206894721689831099698365846814022854243330660339850886445804001034933970427567"
    "18644338377048603786162277173854562306587467901408672332763671875";

// A tie's digits with the last one, 5, made 4 and followed by nines.
std::string JustBelow(const std::string& tie, std::size_t nines) {
    // "2.5" with three nines becomes "2.4999": below the tie, but by less the more nines follow.
    // The tie must end in 5, or the result is not its near neighbour.
    return tie.substr(0, tie.size() - 1) + "4" + std::string(nines, '9');
}

// Halfway between 1 and the next double.
const std::string kOneTie = "1.00000000000000011102230246251565404236316680908203125";

// These two and DBL_MIN mark the subnormal range; DBL_MIN is exactly one kLeastSubnormal above
// kMaxSubnormal.
const double kMaxSubnormal = 0x0.fffffffffffffp-1022;
const double kLeastSubnormal = 0x0.0000000000001p-1022;

INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberTable,
    testing::Values(ParseCase{"12.5", 12.5}, ParseCase{"  42 ", 42}, ParseCase{" \t\n\v\f\r7", 7},
                    ParseCase{"1.2.3", 1.2}, ParseCase{"5-", 5}, ParseCase{"+7", 7},
                    ParseCase{"+-5", 0}, ParseCase{"--5", 0}, ParseCase{"- 5", 0},
                    ParseCase{"-0", -0.0}, ParseCase{"-0.000e99", -0.0}, ParseCase{"000", 0},
                    ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"-.25", -0.25},
                    ParseCase{".", 0}, ParseCase{"-", 0}, ParseCase{"", 0}, ParseCase{"1,5", 1},
                    ParseCase{"12a", 12},
                    // An exponent needs digits; a sign alone does not make one.
                    ParseCase{"1e3", 1000}, ParseCase{"1E-2", 0.01}, ParseCase{"2e+2", 200},
                    ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"1e-", 1},
                    ParseCase{"1ee2", 1}, ParseCase{".e5", 0}, ParseCase{"0.5e0001", 5},
                    ParseCase{"7e-0", 7},
                    // White space only from the "C" locale; no hexadecimal, infinity or NaN.
                    ParseCase{"\xa0"
                              "5",
                              0},
                    ParseCase{"0x1p3", 0}, ParseCase{"-0x10", -0.0}, ParseCase{"inf", 0},
                    ParseCase{"-infinity", 0}, ParseCase{"nan", 0}, ParseCase{"-nan", 0},
                    ParseCase{"nan(1)", 0}));

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even
// 9007199254740992; a single 1 far behind the point lifts it to 9007199254740994. Hence a nonzero
// digit may not be dropped unnoticed, even after ten thousand zeros. Huge exponents must end in
// infinity or zero without overflowing the count that holds them, and a zero stays zero under any
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ParseNumberTable,
    testing::Values(
        // Ties between neighbours go to the even one; anything past a tie goes up.
        ParseCase{"9007199254740993", 9007199254740992.0},
        ParseCase{"9007199254740995", 9007199254740996.0},
        ParseCase{"9007199254740993.0000000000000000000001", 9007199254740994.0},
        ParseCase{kOneTie, 1.0}, ParseCase{kOneTie + "1", 0x1.0000000000001p0},
        ParseCase{kOneTie + std::string(10000, '0') + "1", 0x1.0000000000001p0},
        ParseCase{JustBelow(kOneTie, 10000), 1.0}, ParseCase{"0.1", 0.1}, ParseCase{"1e23", 1e23},
        ParseCase{"8.5e-323", 8.5e-323},
        ParseCase{"123456789012345678901234567890", 123456789012345678901234567890.0},
        ParseCase{"3.14159265358979323846264338327950288", 3.14159265358979323846},
        // Across the boundary between subnormal and normal doubles.
        ParseCase{"2.2250738585072011e-308", kMaxSubnormal},
        ParseCase{"2.2250738585072012e-308", DBL_MIN},
        ParseCase{"2.2250738585072014e-308", DBL_MIN}, ParseCase{kSubnormalTie + "e-308", DBL_MIN},
        ParseCase{JustBelow(kSubnormalTie, 1) + "e-308", kMaxSubnormal},
        ParseCase{JustBelow(kSubnormalTie, 10000) + "e-308", kMaxSubnormal},
        ParseCase{kSubnormalTie + std::string(10000, '0') + "1e-308", DBL_MIN},
        // Subnormals, down to half the least one.
        ParseCase{"4.9406564584124654e-324", kLeastSubnormal},
        ParseCase{"2.4703282292062328e-324", kLeastSubnormal},
        ParseCase{"2.4703282292062327e-324", 0}, ParseCase{"-2.4703282292062327e-324", -0.0},
        ParseCase{"7.4109846876186982e-324", 0x0.0000000000002p-1022}, ParseCase{"1e-320", 1e-320},
        ParseCase{"1e-400", 0}, ParseCase{"-1e-400", -0.0},
        ParseCase{"1e-99999999999999999999999", 0},
        // The top of the range and beyond.
        ParseCase{"1.7976931348623157e308", DBL_MAX}, ParseCase{"1.7976931348623158e308", DBL_MAX},
        ParseCase{"1.7976931348623159e308", kInf}, ParseCase{"-1.7976931348623159e308", -kInf},
        ParseCase{"1e400", kInf}, ParseCase{"-1e400", -kInf},
        ParseCase{"1e99999999999999999999999", kInf}, ParseCase{"0e99999999999999999999", 0}));

// The written exponent cannot be judged alone: "0." with 9999 zeros and "1e10000" is 10^-10000 *
// 10^10000 = 1, though 1e10000 by itself would be infinite. Likewise ten thousand nines with
// e-9990 lie just under 10^10 and round to it. The last entry is 1.333... / 10, which is 2 / 15.
INSTANTIATE_TEST_SUITE_P(LongTexts, ParseNumberTable,
                         testing::Values(
                             // Leading zeros on either side of the point only move it.
                             ParseCase{std::string(10000, '0') + "1.5", 1.5},
                             ParseCase{"0." + std::string(9999, '0') + "1e10000", 1.0},
                             ParseCase{"1" + std::string(9999, '0') + "e-9999", 1.0},
                             ParseCase{"0." + std::string(10000, '0') + "1", 0},
                             // Ten thousand significant digits.
                             ParseCase{std::string(10000, '9'), kInf},
                             ParseCase{"0." + std::string(10000, '9'), 1.0},
                             ParseCase{std::string(10000, '9') + "e-9990", 1e10},
                             ParseCase{"1." + std::string(10000, '3') + "e-1", 2.0 / 15}));

// Characters past the length must not count: two characters of "1e5" leave "1e", which is 1, and
// no characters at all give 0.
TEST(ParseNumber, StopsAtTheGivenLength) {
    EXPECT_EQ(ParseNumber("12345", 2), 12);
    EXPECT_EQ(ParseNumber("1e5", 2), 1);
    EXPECT_EQ(ParseNumber("2.5", 2), 2);
    EXPECT_EQ(ParseNumber("7", 0), 0);
    // A zero byte within the length ends the number. The literal is split because "\05" would be
    // read as one octal escape.
    EXPECT_EQ(ParseNumber("4\0"
                          "5",
                          3),
              4);
}

// Again a std::string, here also because one entry holds a zero byte that a plain C string would
// end at.
struct DecimalCase {
    std::string text;
    bool decimal;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class DecimalNumberTable : public testing::TestWithParam<DecimalCase> {};

// Stricter than ParseNumber, which takes a leading part: "1.2.3" parses as 1.2 but is no decimal
// number here.
TEST_P(DecimalNumberTable, OneSignDigitsAndAtMostOnePoint) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(IsDecimalNumber(c.text.data(), c.text.size()), c.decimal);
}

// Digits are needed on only one side of the point, so "5." and ".5" pass while "." does not.
// Length is no limit, as the entry of 20001 characters shows. Bytes such as \xb2 and \xa0 are
// negative where char is signed and must count neither as digits nor as space.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalNumberTable,
    testing::Values(
        DecimalCase{"0", true}, DecimalCase{"42", true}, DecimalCase{"+7", true},
        DecimalCase{"-5", true}, DecimalCase{"12.5", true}, DecimalCase{".5", true},
        DecimalCase{"5.", true}, DecimalCase{"-.25", true}, DecimalCase{"+0.0", true},
        DecimalCase{"-0", true}, DecimalCase{"007", true},
        DecimalCase{std::string(10000, '9') + "." + std::string(10000, '1'), true},
        // At least one digit.
        DecimalCase{"", false}, DecimalCase{"+", false}, DecimalCase{"-", false},
        DecimalCase{".", false}, DecimalCase{"-.", false}, DecimalCase{"+.", false},
        // One sign, in front; one point.
        DecimalCase{"+-5", false}, DecimalCase{"--5", false}, DecimalCase{"5-", false},
        DecimalCase{"3-12", false}, DecimalCase{"1+1", false}, DecimalCase{"1.2.3", false},
        DecimalCase{"5..", false}, DecimalCase{"..5", false},
        // No white space anywhere: the caller trims the ends.
        DecimalCase{"5 5", false}, DecimalCase{"1 000", false}, DecimalCase{"- 5", false},
        DecimalCase{" 5", false}, DecimalCase{"5 ", false}, DecimalCase{"\t5", false},
        DecimalCase{std::string("4\0"
                                "5",
                                3),
                    false},
        // Nothing else that strtod would read, nor other characters.
        DecimalCase{"1e3", false}, DecimalCase{"1E3", false}, DecimalCase{"0x10", false},
        DecimalCase{"inf", false}, DecimalCase{"-nan", false}, DecimalCase{"1,5", false},
        DecimalCase{"12a", false}, DecimalCase{"\xb2", false}, DecimalCase{"5\xa0", false}));

} // namespace
