#include "core/numeric_rules.h"

#include <cmath>

namespace {

// Entries may lie this far outside a limit and still be accepted.
const double kLimitTolerance = 1.1920928955078125e-7; // 2^-23

std::string Trimmed(const char* entry) {
    std::string text = entry ? entry : "";
    size_t first = 0;
    while (first < text.size() && IsSpaceCharacter(text[first]))
        ++first;
    size_t end = text.size();
    while (end > first && IsSpaceCharacter(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

bool IsNumberCharacter(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

EntryVerdict Verdict(const std::string& text, double value, double lowLimit, double highLimit) {
    // atof reads a lone or doubled minus as 0; a negative zero is no entry either.
    if (!text.empty() && text[0] == '-' && (value == 0.0 || std::isnan(value)))
        return EntryVerdict::kFormatMessage;
    for (char c : text)
        if (!IsNumberCharacter(c))
            return EntryVerdict::kFormatMessage;
    // The accepted text travels in a 256-byte buffer; a longer one would be cut
    // into another number, so it is refused.
    if (text.size() > kLongestEntryText)
        return EntryVerdict::kFormatMessage;
    // A difference that is not a number is not greater, so a NaN limit never fails.
    if (lowLimit - value > kLimitTolerance || value - highLimit > kLimitTolerance)
        return EntryVerdict::kRangeMessage;
    return EntryVerdict::kAccepted;
}

} // namespace

EntryCheck CheckNumericEntry(const char* entry, double lowLimit, double highLimit) {
    EntryCheck check{EntryVerdict::kAccepted, Trimmed(entry), 0.0};
    check.value = ParseNumber(check.text.c_str(), check.text.size());
    check.verdict = Verdict(check.text, check.value, lowLimit, highLimit);
    return check;
}
