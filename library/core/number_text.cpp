#include "core/number_text.h"

#include <cstdint>
#include <cstring>

#include "blank_text.h"
#include "wide_division.h"

// Both directions work on exact decimal digits and build or take apart the
// bits of the double with integer arithmetic only, so neither the locale nor
// the floating-point control word of the host changes a result.

namespace {

// A double has at most 767 significant decimal digits, and a point halfway
// between two doubles at most 768: all of them fit, which is what makes the
// flag below enough for correct rounding. Digits are only ever cut off, so a
// number never falls below a halfway point that it lies above; it can only
// land on it, and then the flag says that it lies above.
const int kDecimalDigits = 800;

// The largest shift that keeps digit * 2^bits + carry, and ten times a
// remainder below 2^bits, within 64 bits.
const int kLongestShift = 60;

// A number 0.d[0]d[1]...d[count-1] * 10^point, no digits meaning zero. When
// nonzero digits past the last one were left off, `dropped` says that the
// number is a little larger than its digits.
struct Decimal {
    unsigned char digits[kDecimalDigits];
    int count = 0;
    int point = 0;
    bool dropped = false;
};

int DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < d.count ? d.digits[index] : 0;
}

void AppendDigit(Decimal& d, int digit) {
    if (d.count < kDecimalDigits)
        d.digits[d.count++] = static_cast<unsigned char>(digit);
    else if (digit != 0)
        d.dropped = true;
}

void TrimTrailingZeros(Decimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == 0)
        --d.count;
}

// The last decimal digit of value, which loses it.
unsigned char TakeLastDigit(uint64_t& value) {
    uint32_t digit;
    value = DivideUnsigned(value, 10, digit);
    return static_cast<unsigned char>(digit);
}

void SetInteger(Decimal& d, uint64_t value) {
    unsigned char reversed[20];
    int length = 0;
    while (value != 0)
        reversed[length++] = TakeLastDigit(value);
    d.count = 0;
    d.point = length;
    d.dropped = false;
    while (length > 0)
        AppendDigit(d, reversed[--length]);
    TrimTrailingZeros(d);
}

// Multiplies a nonzero d by 2^bits, bits <= kLongestShift.
void ShiftLeft(Decimal& d, int bits) {
    unsigned char reversed[kDecimalDigits + 20]; // the carry adds at most 19 digits
    int produced = 0;
    uint64_t carry = 0;
    for (int i = d.count - 1; i >= 0; --i) {
        carry += uint64_t{d.digits[i]} << bits;
        reversed[produced++] = TakeLastDigit(carry);
    }
    while (carry != 0)
        reversed[produced++] = TakeLastDigit(carry);
    d.point += produced - d.count;
    int kept = produced < kDecimalDigits ? produced : kDecimalDigits;
    for (int i = 0; i < produced - kept; ++i)
        if (reversed[i] != 0)
            d.dropped = true;
    for (int i = 0; i < kept; ++i)
        d.digits[i] = reversed[produced - 1 - i];
    d.count = kept;
    TrimTrailingZeros(d);
}

// Divides a nonzero d by 2^bits, bits <= kLongestShift: long division from
// the first digit, in place, since each digit written lies left of the next
// one read.
void ShiftRight(Decimal& d, int bits) {
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    uint64_t remainder = 0;
    int read = 0;
    while ((remainder >> bits) == 0)
        remainder = remainder * 10 + DigitAt(d, read++);
    d.point -= read - 1;
    int written = 0;
    while (read < d.count || remainder != 0) {
        int digit = static_cast<int>(remainder >> bits);
        remainder &= mask;
        if (written < kDecimalDigits)
            d.digits[written++] = static_cast<unsigned char>(digit);
        else if (digit != 0)
            d.dropped = true;
        remainder = remainder * 10 + DigitAt(d, read++);
    }
    d.count = written;
    TrimTrailingZeros(d);
}

// Whether cutting d before the digit at index rounds up: by more than half,
// or by exactly half when the digits kept end odd.
bool RoundsUp(const Decimal& d, int index, bool keptOdd) {
    int first = DigitAt(d, index);
    if (first != 5)
        return first > 5;
    if (d.dropped)
        return true;
    for (int i = index + 1; i < d.count; ++i)
        if (d.digits[i] != 0)
            return true;
    return keptOdd;
}

const uint64_t kSignBit = uint64_t{1} << 63;
const uint64_t kImplicitBit = uint64_t{1} << 52;
const uint64_t kFractionMask = kImplicitBit - 1;
const uint64_t kInfinityBits = uint64_t{0x7ff} << 52;
const int kExponentBias = 1023;
const int kLowestExponent = -1022; // of a normal double
const int kHighestExponent = 1023;
const int kSignificandBits = 53;

// A point beyond these makes any number infinite or zero: 10^309 overflows,
// and 10^-331 lies below half the least subnormal (2.47e-324).
const int kOverflowPoint = 310;
const int kUnderflowPoint = -330;

// The bits of the double nearest to a nonzero d (ties to even) whose point
// lies within kUnderflowPoint and kOverflowPoint.
uint64_t NearestDoubleBits(Decimal& d) {
    // Bring d into [0.5, 1), counting the factor of two taken out.
    int exponent = 0;
    while (d.point > 0) {
        // Three bits a decade (8 < 10) seldom takes d below 0.5.
        int bits = d.point >= 20 ? kLongestShift : 3 * d.point;
        ShiftRight(d, bits);
        exponent += bits;
    }
    while (d.point < 0 || (d.point == 0 && d.digits[0] < 5)) {
        // d < 10^point, so multiplying by 8^-point or by 2^59 < 10^18, or
        // doubling what lies below 0.5, keeps it below 1.
        int bits = d.point == 0 ? 1 : d.point <= -20 ? kLongestShift - 1 : -3 * d.point;
        ShiftLeft(d, bits);
        exponent -= bits;
    }
    // The number is now (2d) * 2^(exponent - 1) with 1 <= 2d < 2.
    int binaryExponent = exponent - 1;
    if (binaryExponent > kHighestExponent)
        return kInfinityBits;
    // Below the normal range the significand loses its leading bits.
    for (int shift = kLowestExponent - binaryExponent; shift > 0; shift -= kLongestShift)
        ShiftRight(d, shift < kLongestShift ? shift : kLongestShift);
    if (binaryExponent < kLowestExponent)
        binaryExponent = kLowestExponent;

    ShiftLeft(d, kSignificandBits);
    uint64_t significand = 0;
    for (int i = 0; i < d.point; ++i)
        significand = significand * 10 + DigitAt(d, i);
    if (RoundsUp(d, d.point, (significand & 1) != 0))
        ++significand;
    if (significand == kImplicitBit << 1) {
        significand >>= 1;
        if (++binaryExponent > kHighestExponent)
            return kInfinityBits;
    }
    uint64_t field = significand >= kImplicitBit ? binaryExponent + kExponentBias : 0;
    return field << 52 | (significand & kFractionMask);
}

double DoubleFromBits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Caps a written exponent far beyond any number's reach while keeping the
// sum with the position of the point within 64 bits.
const long long kExponentCap = 100000000000000000; // 10^17

// The exponent at p if an 'e' there is followed by digits, else 0.
long long ExponentAt(const char* p, const char* end) {
    if (p == end || (*p != 'e' && *p != 'E'))
        return 0;
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    long long exponent = 0;
    for (; p < end && IsDigit(*p); ++p)
        if (exponent < kExponentCap)
            exponent = exponent * 10 + (*p - '0');
    return negative ? -exponent : exponent;
}

// Significant digits of "%.6g".
const int kPrecision = 6;

char* WriteDigits(char* out, const int* digits, int count) {
    for (int i = 0; i < count; ++i)
        *out++ = static_cast<char>('0' + digits[i]);
    return out;
}

// The fraction part of a number shown in general form: nothing when no
// digits are left after stripping trailing zeros.
char* WriteFraction(char* out, const int* digits, int count) {
    if (count <= 0)
        return out;
    *out++ = '.';
    return WriteDigits(out, digits, count);
}

// "%.6g" of significand * 2^exponent, which is nonzero.
char* WriteGeneral(char* out, uint64_t significand, int exponent) {
    Decimal d;
    SetInteger(d, significand);
    for (int left = exponent; left > 0; left -= kLongestShift)
        ShiftLeft(d, left < kLongestShift ? left : kLongestShift);
    for (int right = -exponent; right > 0; right -= kLongestShift)
        ShiftRight(d, right < kLongestShift ? right : kLongestShift);

    int digits[kPrecision];
    for (int i = 0; i < kPrecision; ++i)
        digits[i] = DigitAt(d, i);
    int decimalExponent = d.point - 1;
    if (RoundsUp(d, kPrecision, digits[kPrecision - 1] % 2 != 0)) {
        int i = kPrecision - 1;
        for (; i >= 0 && digits[i] == 9; --i)
            digits[i] = 0;
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = 1;
            ++decimalExponent;
        }
    }
    int shown = kPrecision;
    while (shown > 1 && digits[shown - 1] == 0)
        --shown;

    // The exponent form below 10^-4 and from 10^6 on, judged after rounding.
    if (decimalExponent < -4 || decimalExponent >= kPrecision) {
        out = WriteDigits(out, digits, 1);
        out = WriteFraction(out, digits + 1, shown - 1);
        *out++ = 'e';
        *out++ = decimalExponent < 0 ? '-' : '+';
        int magnitude = decimalExponent < 0 ? -decimalExponent : decimalExponent;
        if (magnitude >= 100)
            *out++ = static_cast<char>('0' + magnitude / 100);
        *out++ = static_cast<char>('0' + magnitude / 10 % 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (decimalExponent >= 0) {
        int whole = decimalExponent + 1;
        out = WriteDigits(out, digits, whole);
        out = WriteFraction(out, digits + whole, shown - whole);
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = decimalExponent + 1; i < 0; ++i)
            *out++ = '0';
        out = WriteDigits(out, digits, shown);
    }
    return out;
}

char* WriteText(char* out, const char* text) {
    while (*text)
        *out++ = *text++;
    return out;
}

} // namespace

void FormatNumber(double value, char (&buffer)[kNumberChars]) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int field = static_cast<int>(bits >> 52 & 0x7ff);
    uint64_t fraction = bits & kFractionMask;
    char* out = buffer;
    // The runtime prints no sign on a NaN.
    if (field == 0x7ff && fraction != 0) {
        out = WriteText(out, "nan");
    } else {
        if (bits & kSignBit)
            *out++ = '-';
        if (field == 0x7ff)
            out = WriteText(out, "inf");
        else if (field == 0 && fraction == 0)
            out = WriteText(out, "0");
        else if (field == 0)
            out = WriteGeneral(out, fraction, kLowestExponent - (kSignificandBits - 1));
        else
            out = WriteGeneral(out, fraction | kImplicitBit,
                               field - kExponentBias - (kSignificandBits - 1));
    }
    *out = '\0';
}

double ParseNumber(const char* text, std::size_t length) {
    const char* p = text;
    const char* end = text + length;
    while (p < end && IsBlank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';

    // Leading zeros are not kept; they only move the point.
    Decimal d;
    long long point = 0;
    bool anyDigit = false;
    for (; p < end && IsDigit(*p); ++p) {
        anyDigit = true;
        if (d.count > 0 || *p != '0') {
            AppendDigit(d, *p - '0');
            ++point;
        }
    }
    if (p < end && *p == '.') {
        for (++p; p < end && IsDigit(*p); ++p) {
            anyDigit = true;
            if (d.count > 0 || *p != '0')
                AppendDigit(d, *p - '0');
            else
                --point;
        }
    }
    if (!anyDigit)
        return 0.0;
    point += ExponentAt(p, end);
    TrimTrailingZeros(d);

    uint64_t bits;
    if (d.count == 0 || point < kUnderflowPoint) {
        bits = 0;
    } else if (point > kOverflowPoint) {
        bits = kInfinityBits;
    } else {
        d.point = static_cast<int>(point);
        bits = NearestDoubleBits(d);
    }
    return DoubleFromBits(negative ? bits | kSignBit : bits);
}

double ParseNumber(const char* text) {
    return ParseNumber(text, std::strlen(text));
}

bool IsDecimalNumber(const char* text, std::size_t length) {
    const char* p = text;
    const char* end = text + length;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    bool anyDigit = false;
    bool point = false;
    for (; p < end; ++p) {
        if (IsDigit(*p))
            anyDigit = true;
        else if (*p == '.' && !point)
            point = true;
        else
            return false;
    }
    return anyDigit;
}
