// Fixed-point number texts (see fixed_number.h). std::to_chars with the fixed
// format and a precision rounds the exact value correctly, as glibc's printf
// does; only the spellings of infinity and NaN are set here, so that they
// cannot differ from printf's. The numbers of drawings and lists (up to 9
// decimals, magnitudes far below 10^15) take a shorter road of the same
// result, below.

#include "base/fixed_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

char* Copy(char* out, const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int kFastMaxPrecision = 9;
// The scaled magnitude below which its integer part and the exact error of
// the scaling are plain doubles (2^53 is about 9.007e15).
constexpr double kFastScaledLimit = 1e15;

// The magnitude a, scaled by 10^precision and rounded to an integer as the
// exact product rounds, ties to even; false where the short road does not
// hold (a * 10^precision not below kFastScaledLimit).
//
// y = a * scale rounded, and e = fma(a, scale, -y) is the exact rest of the
// product (no underflow: y >= 0.25 means a >= 2.5e-10), so a * scale =
// n + f + e exactly with n = floor(y) and f = y - n, both exact. The rounding
// goes up when f + e > 1/2, i.e. f - 1/2 > -e (f - 1/2 exact as well), and a
// tie (f - 1/2 == -e) goes to the even integer. Below y = 0.25 the product is
// under 1/2 and rounds to 0. The rest is at most half an ulp of y, below
// y * 2^-53; where f - 1/2 lies farther from 0 than y * 2^-52, its sign alone
// decides and the rest is not needed.
inline bool Scaled_Rounded_By(double a, double scale, std::uint64_t* rounded) {
    const double y = a * scale;
    if (!(y < kFastScaledLimit)) return false;
    if (y < 0.25) {
        *rounded = 0;
        return true;
    }
    // y is below 2^53, so its integer part converts exactly.
    std::uint64_t m = static_cast<std::uint64_t>(y);
    const double half_off = (y - static_cast<double>(m)) - 0.5;
    const double margin = y * 0x1p-52;
    if (half_off > margin) {
        ++m;
    } else if (!(half_off < -margin)) {
        const double e = std::fma(a, scale, -y);
        if (half_off > -e || (half_off == -e && (m & 1u) != 0)) ++m;
    }
    *rounded = m;
    return true;
}

bool Scaled_Rounded(double a, int precision, std::uint64_t* rounded) {
    return Scaled_Rounded_By(a, kPowersOfTen[precision], rounded);
}

// The two-digit texts of 0 to 99, one after the other.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t kPowersOfTenInt[] = {1ull,
                                              10ull,
                                              100ull,
                                              1000ull,
                                              10000ull,
                                              100000ull,
                                              1000000ull,
                                              10000000ull,
                                              100000000ull,
                                              1000000000ull,
                                              10000000000ull,
                                              100000000000ull,
                                              1000000000000ull,
                                              10000000000000ull,
                                              100000000000000ull,
                                              1000000000000000ull,
                                              10000000000000000ull,
                                              100000000000000000ull,
                                              1000000000000000000ull,
                                              10000000000000000000ull};

// The number of decimal digits of v (1 for 0): from its bit length, which
// gives the count or one less.
int Digit_Count(std::uint64_t v) {
    const int bits = 64 - __builtin_clzll(v | 1);
    int digits = (bits * 1233) >> 12;  // floor(bits * log10(2)), at most the count
    if (digits < 19 && v >= kPowersOfTenInt[digits]) ++digits;
    return digits > 0 ? digits : 1;
}

// Writes exactly `count` digits of v (leading zeros) backwards, ending at end.
template <typename Unsigned>
void Digits_Backwards(char* end, Unsigned v, int count) {
    char* p = end;
    for (; count >= 2; count -= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (count == 1) *--p = static_cast<char>('0' + v % 10);
}

// Writes the integer m with its last Precision digits after a point (and a
// 0 before the point where m has no more digits), straight into out. The
// precision is a constant, so that the split into whole and decimal part
// costs no division.
template <int Precision>
char* Write_Scaled_As(char* out, std::uint64_t m) {
    constexpr std::uint64_t kScale = kPowersOfTenInt[Precision];
    const std::uint64_t whole = m / kScale;
    const int digits = Digit_Count(whole);
    char* p = out + digits;
    if (whole <= 0xffffffffu) {
        Digits_Backwards(p, static_cast<std::uint32_t>(whole), digits);
    } else {
        Digits_Backwards(p, whole, digits);
    }
    if constexpr (Precision == 6) {
        // The six decimals of "%lf", the most frequent: three pairs from one
        // split by 10^4 and one by 10^2.
        *p++ = '.';
        const auto decimals = static_cast<std::uint32_t>(m % kScale);
        const std::uint32_t low = decimals % 10000u;
        std::memcpy(p, kDigitPairs + 2 * (decimals / 10000u), 2);
        std::memcpy(p + 2, kDigitPairs + 2 * (low / 100u), 2);
        std::memcpy(p + 4, kDigitPairs + 2 * (low % 100u), 2);
        p += 6;
    } else if constexpr (Precision > 0) {
        *p++ = '.';
        // Below 10^9, so 32 bits hold it.
        Digits_Backwards(p + Precision, static_cast<std::uint32_t>(m % kScale), Precision);
        p += Precision;
    }
    return p;
}

// Write_Scaled_As<6> with the whole part of up to four digits (the
// coordinates of the drawings) straight from the digit pairs.
char* Write_Six(char* out, std::uint64_t m) {
    const std::uint64_t whole = m / 1000000u;
    const auto decimals = static_cast<std::uint32_t>(m - whole * 1000000u);
    char* p = out;
    if (whole < 10000u) {
        const auto w = static_cast<std::uint32_t>(whole);
        if (w < 10u) {
            *p++ = static_cast<char>('0' + w);
        } else if (w < 100u) {
            std::memcpy(p, kDigitPairs + 2 * w, 2);
            p += 2;
        } else if (w < 1000u) {
            *p = static_cast<char>('0' + w / 100u);
            std::memcpy(p + 1, kDigitPairs + 2 * (w % 100u), 2);
            p += 3;
        } else {
            std::memcpy(p, kDigitPairs + 2 * (w / 100u), 2);
            std::memcpy(p + 2, kDigitPairs + 2 * (w % 100u), 2);
            p += 4;
        }
    } else {
        const int digits = Digit_Count(whole);
        p += digits;
        if (whole <= 0xffffffffu) {
            Digits_Backwards(p, static_cast<std::uint32_t>(whole), digits);
        } else {
            Digits_Backwards(p, whole, digits);
        }
    }
    *p++ = '.';
    const std::uint32_t low = decimals % 10000u;
    std::memcpy(p, kDigitPairs + 2 * (decimals / 10000u), 2);
    std::memcpy(p + 2, kDigitPairs + 2 * (low / 100u), 2);
    std::memcpy(p + 4, kDigitPairs + 2 * (low % 100u), 2);
    return p + 6;
}

char* Write_Scaled(char* out, std::uint64_t m, int precision) {
    switch (precision) {
        case 0: return Write_Scaled_As<0>(out, m);
        case 1: return Write_Scaled_As<1>(out, m);
        case 2: return Write_Scaled_As<2>(out, m);
        case 3: return Write_Scaled_As<3>(out, m);
        case 4: return Write_Scaled_As<4>(out, m);
        case 5: return Write_Scaled_As<5>(out, m);
        case 6: return Write_Scaled_As<6>(out, m);
        case 7: return Write_Scaled_As<7>(out, m);
        case 8: return Write_Scaled_As<8>(out, m);
        default: return Write_Scaled_As<9>(out, m);
    }
}

}  // namespace

char* Fixed_Number(char* out, double value, int precision) {
    if (precision == 6) {
        // "%lf", the most frequent, first (NaN and infinity fail the
        // scaling and take the road below).
        std::uint64_t rounded = 0;
        if (Scaled_Rounded_By(std::fabs(value), 1e6, &rounded)) {
            if (std::signbit(value)) *out++ = '-';
            return Write_Six(out, rounded);
        }
    }
    if (precision < 0) precision = 0;
    if (precision > kFixedMaxPrecision) precision = kFixedMaxPrecision;
    if (std::isnan(value)) return Copy(out, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Copy(out, value < 0 ? "-inf" : "inf");
    std::uint64_t rounded = 0;
    if (precision <= kFastMaxPrecision && Scaled_Rounded(std::fabs(value), precision, &rounded)) {
        // printf keeps the sign of a negative value that rounds to zero.
        if (std::signbit(value)) *out++ = '-';
        return Write_Scaled(out, rounded, precision);
    }
    const auto result = std::to_chars(out, out + kFixedNumberSize, value, std::chars_format::fixed, precision);
    return result.ptr;
}

void Append_Fixed(std::string* text, double value, int precision) {
    char buffer[kFixedNumberSize];
    text->append(buffer, static_cast<std::size_t>(Fixed_Number(buffer, value, precision) - buffer));
}

void Append_Int(std::string* text, long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text->append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

char* Int_Number(char* out, long value) {
    // The identifiers, pens and counts of the drawings are small: up to four
    // digits straight from the digit pairs.
    if (value >= 0 && value < 10000) {
        const auto v = static_cast<unsigned>(value);
        if (v < 10) {
            *out = static_cast<char>('0' + v);
            return out + 1;
        }
        if (v < 100) {
            std::memcpy(out, kDigitPairs + 2 * v, 2);
            return out + 2;
        }
        if (v < 1000) {
            *out = static_cast<char>('0' + v / 100);
            std::memcpy(out + 1, kDigitPairs + 2 * (v % 100), 2);
            return out + 3;
        }
        std::memcpy(out, kDigitPairs + 2 * (v / 100), 2);
        std::memcpy(out + 2, kDigitPairs + 2 * (v % 100), 2);
        return out + 4;
    }
    return std::to_chars(out, out + kIntNumberSize, value).ptr;
}
