#include "wide_division.h"

uint64_t DivideUnsigned(uint64_t dividend, uint32_t divisor, uint32_t& remainder) {
    const uint32_t high = static_cast<uint32_t>(dividend >> 32);
    const uint32_t low = static_cast<uint32_t>(dividend);
    if (high == 0) {
        remainder = low % divisor;
        return low / divisor;
    }
    // The high half as 32-bit numbers divide, then the low half a bit at a
    // time: the rest stays below the divisor, so it fits 33 bits.
    uint64_t rest = high % divisor;
    uint32_t quotientLow = 0;
    for (int bit = 31; bit >= 0; --bit) {
        rest = rest << 1 | (low >> bit & 1);
        quotientLow <<= 1;
        if (rest >= divisor) {
            rest -= divisor;
            quotientLow |= 1;
        }
    }
    remainder = static_cast<uint32_t>(rest);
    return static_cast<uint64_t>(high / divisor) << 32 | quotientLow;
}

int64_t DivideTruncated(int64_t dividend, int32_t divisor) {
    const bool negative = (dividend < 0) != (divisor < 0);
    const uint64_t magnitude =
        dividend < 0 ? 0 - static_cast<uint64_t>(dividend) : static_cast<uint64_t>(dividend);
    const uint32_t divisorMagnitude =
        divisor < 0 ? 0 - static_cast<uint32_t>(divisor) : static_cast<uint32_t>(divisor);
    uint32_t remainder;
    const uint64_t quotient = DivideUnsigned(magnitude, divisorMagnitude, remainder);
    return static_cast<int64_t>(negative ? 0 - quotient : quotient);
}
