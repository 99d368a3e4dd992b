#include "core/numeric_rules.h"

#include <cstring>

namespace {

// Entries may lie this far outside a limit and still be accepted.
const double kLimitTolerance = 1.1920928955078125e-7; // 2^-23

EntryVerdict Verdict(const char* text, size_t length, double value, double lowLimit,
                     double highLimit) {
    // Only one number is read from the text: "1.2.3", "5-" or "1 000" would be
    // written as another one, and an empty field as 0.
    if (!IsDecimalNumber(text, length))
        return EntryVerdict::kFormatMessage;
    // A negative zero is no entry either.
    if (text[0] == '-' && value == 0.0)
        return EntryVerdict::kFormatMessage;
    // The accepted text travels in a 256-byte buffer; a longer one would be cut
    // into another number, so it is refused.
    if (length > static_cast<size_t>(kValueBufferChars))
        return EntryVerdict::kFormatMessage;
    // A difference that is not a number is not greater, so a NaN limit never fails.
    if (lowLimit - value > kLimitTolerance || value - highLimit > kLimitTolerance)
        return EntryVerdict::kRangeMessage;
    return EntryVerdict::kAccepted;
}

} // namespace

double ValueWithinLimits(double value, double lowLimit, double highLimit) {
    // A limit that is not a number compares false and keeps the value.
    if (value < lowLimit)
        return lowLimit;
    if (value > highLimit)
        return highLimit;
    return value;
}

EntryCheck CheckNumericEntry(const char* entry, double lowLimit, double highLimit) {
    if (!entry)
        entry = "";
    EntryCheck check{EntryVerdict::kAccepted, TrimmedSpan(entry, std::strlen(entry)), 0.0};
    const char* text = entry + check.text.first;
    check.value = ParseNumber(text, check.text.length);
    check.verdict = Verdict(text, check.text.length, check.value, lowLimit, highLimit);
    return check;
}
