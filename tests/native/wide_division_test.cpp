/*
 * Checks DivideUnsigned and DivideTruncated against the compiler's own 64-bit operators, which
 * serve as the reference. Each test runs all pairs of two lists chosen around the places where a
 * division in 32-bit halves changes its course. The lists leave out pairs for which the operators
 * themselves are undefined.
 */
#include "wide_division.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Every quotient and remainder as the built-in 64-bit division gives them.
TEST(WideDivision, UnsignedGivesTheBuiltInQuotientAndRemainder) {
    // The values around 0x100000000 are where the upper half stops being zero; the largest ones
    // fill both halves.
    const uint64_t dividends[] = {0,
                                  1,
                                  9,
                                  10,
                                  0xFFFFFFFF,
                                  0x100000000,
                                  0x100000009,
                                  0x123456789ABCDEF0,
                                  uint64_t{9} << 60,
                                  (uint64_t{10} << 60) - 1,
                                  UINT64_MAX - 1,
                                  UINT64_MAX};
    const uint32_t divisors[] = {1,   2,          3,          7,          10,        72,
                                 720, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    for (uint64_t dividend : dividends) {
        for (uint32_t divisor : divisors) {
            // Starts at a value that is not expected, so a function that leaves the remainder
            // unwritten is noticed.
            uint32_t remainder = 12345;
            EXPECT_EQ(DivideUnsigned(dividend, divisor, remainder), dividend / divisor)
                << dividend << " / " << divisor;
            EXPECT_EQ(remainder, dividend % divisor) << dividend << " % " << divisor;
        }
    }
}

TEST(WideDivision, SignedTruncatesTowardZeroAsTheBuiltInDivision) {
    // INT64_MIN itself is missing because its quotient by -1 does not fit 64 bits. Negative
    // dividends tell truncation from rounding down: -36 / 7 must be -5, not -6.
    const int64_t dividends[] = {0,
                                 1,
                                 -1,
                                 35,
                                 -35,
                                 36,
                                 -36,
                                 int64_t{INT32_MAX} * INT32_MAX,
                                 int64_t{INT32_MIN} * INT32_MAX,
                                 int64_t{INT32_MIN} * INT32_MIN,
                                 INT64_MAX,
                                 INT64_MIN + 1};
    // INT32_MIN has no positive counterpart in 32 bits, so its magnitude must be taken in an
    // unsigned or wider type.
    const int32_t divisors[] = {1, -1, 2, -2, 7, -7, 72, 720, INT32_MAX, -INT32_MAX, INT32_MIN};
    for (int64_t dividend : dividends)
        for (int32_t divisor : divisors)
            EXPECT_EQ(DivideTruncated(dividend, divisor), dividend / divisor)
                << dividend << " / " << divisor;
}

} // namespace
