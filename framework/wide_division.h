// Division of 64-bit numbers by 32-bit divisors in 32-bit steps. The 32-bit
// binaries divide wide products in a few places only; the compiler's 64-bit
// division routines would add about 1 KiB of code to each of them.
#pragma once

#include <cstdint>

// dividend / divisor, and dividend % divisor in remainder; divisor is not 0.
uint64_t DivideUnsigned(uint64_t dividend, uint32_t divisor, uint32_t& remainder);

// dividend / divisor truncated toward zero, as the built-in division gives it;
// divisor is not 0.
int64_t DivideTruncated(int64_t dividend, int32_t divisor);
