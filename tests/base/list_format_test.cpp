// The list writers' formatter gives vsnprintf's bytes and return value for
// every format it writes itself and for those it hands on: each number format
// over many values (signed zeros, halves, ties, extremes, random bit
// patterns), the flags and widths, texts and characters, cut buffers.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/list_format.h"

namespace {

// Both forms of one call: the text and the return value.
template <typename... Args>
void Expect_Same(const char* format, Args... args) {
    char want[512];
    char got[512];
    std::memset(want, 'x', sizeof want);
    std::memset(got, 'x', sizeof got);
    const int n = std::snprintf(want, sizeof want, format, args...);
    const int m = List_Format(got, sizeof got, format, args...);
    ASSERT_EQ(m, n) << format;
    ASSERT_STREQ(got, want) << format;
}

std::vector<std::string> Number_Formats(char conversion, const char* length, bool with_precision) {
    std::vector<std::string> formats;
    const char* flag_sets[] = {"", "-", "+", " ", "0", "-0", "+0", " 0", "+ ", "-+", "- ", "0-+"};
    const char* widths[] = {"", "1", "5", "8", "12", "25"};
    std::vector<std::string> precisions = {""};
    if (with_precision) {
        for (const char* p : {".", ".0", ".1", ".2", ".3", ".4", ".6", ".9", ".10", ".12", ".20", ".02"}) precisions.push_back(p);
    }
    for (const char* flags : flag_sets) {
        for (const char* width : widths) {
            for (const std::string& precision : precisions) {
                formats.push_back(std::string("<%") + flags + width + precision + length + conversion + ">");
            }
        }
    }
    return formats;
}

std::vector<double> Doubles() {
    std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.125, 0.0625, 1e-7, -5e-7, 0.005, 0.015, 0.025,
                             1.005, 2.675, 999.9995, 12345.6789, -12345.6789, 1e15, 1e16, 9007199254740993.0,
                             DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), 1e300,
                             -1e22, 4.35, 20000.0, 0.001, 0.0005, 0.00049999999999999999};
    std::mt19937_64 random(52);
    for (int i = 0; i < 300; ++i) {
        // Values of the size of list numbers, and random bit patterns.
        v.push_back(std::ldexp(static_cast<double>(random() >> 11), -50) * (i % 2 ? -1 : 1) *
                    std::pow(10.0, static_cast<int>(random() % 9) - 3));
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) v.push_back(d);
        // Halves at each number of decimals.
        v.push_back((static_cast<double>(random() % 200000) + 0.5) / std::pow(10.0, static_cast<int>(random() % 6)));
    }
    return v;
}

TEST(ListFormat, FixedNumbersInEveryFlagWidthAndPrecision) {
    const std::vector<double> values = Doubles();
    for (const char* length : {"", "l"}) {
        for (const std::string& format : Number_Formats('f', length, true)) {
            for (double v : values) Expect_Same(format.c_str(), v);
        }
    }
}

// "%g" as the paragraph formats of the list write it ("%.6g"), and in every
// flag, width and precision: the same choice between the fixed and the
// exponent form, the trailing zeros dropped, the exponent's two digits.
TEST(ListFormat, GeneralNumbersInEveryFlagWidthAndPrecision) {
    std::vector<double> values = Doubles();
    for (double v : {1e-5, 1e-4, 0.0001234565, 123456.0, 1234567.0, 999999.5, 9999995.0, 0.3, 100.0, 1e100, -1e-100,
                     2.54, 0.635, 28.3465, 1.27}) {
        values.push_back(v);
    }
    for (const char* length : {"", "l"}) {
        for (const std::string& format : Number_Formats('g', length, true)) {
            for (double v : values) Expect_Same(format.c_str(), v);
        }
    }
    for (double v : values) Expect_Same("%d %.6g\n", 3, v);
}

TEST(ListFormat, IntegersInEveryFlagAndWidth) {
    std::vector<long long> values = {0, 1, -1, 7, -7, 10, 99, -100, 12345, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    std::mt19937_64 random(53);
    for (int i = 0; i < 100; ++i) values.push_back(static_cast<long long>(random()) >> (random() % 60));
    for (const std::string& format : Number_Formats('d', "", false)) {
        for (long long v : values) Expect_Same(format.c_str(), static_cast<int>(v));
    }
    values.push_back(LLONG_MIN);
    values.push_back(LLONG_MAX);
    for (const char* length : {"l", "ll"}) {
        for (const std::string& format : Number_Formats('i', length, false)) {
            for (long long v : values) {
                if (std::strcmp(length, "l") == 0) {
                    Expect_Same(format.c_str(), static_cast<long>(v));
                } else {
                    Expect_Same(format.c_str(), v);
                }
            }
        }
    }
}

TEST(ListFormat, HexadecimalsInEveryFlagAndWidth) {
    std::vector<unsigned long long> values = {0, 1, 9, 10, 15, 16, 255, 0x380, 0xabcdef, UINT_MAX, UINT_MAX - 1};
    std::mt19937_64 random(54);
    for (int i = 0; i < 100; ++i) values.push_back(random() >> (random() % 64));
    values.push_back(ULLONG_MAX);
    for (const std::string& format : Number_Formats('x', "", false)) {
        for (unsigned long long v : values) Expect_Same(format.c_str(), static_cast<unsigned int>(v));
    }
    for (const char* length : {"l", "ll"}) {
        for (const std::string& format : Number_Formats('x', length, false)) {
            for (unsigned long long v : values) {
                if (std::strcmp(length, "l") == 0) {
                    Expect_Same(format.c_str(), static_cast<unsigned long>(v));
                } else {
                    Expect_Same(format.c_str(), v);
                }
            }
        }
    }
    Expect_Same("0x%x %d\n", 0u, 12);
    Expect_Same("%5.2x|%#x|%+x|% x", 7u, 255u, 3u, 4u);  // handed on
}

TEST(ListFormat, TextsAndCharacters) {
    const char* texts[] = {"", "a", "abc", "M\x81hle", "Stirnplatte mit Schrauben M20", "  blanks  "};
    for (const char* flags : {"", "-"}) {
        for (const char* width : {"", "1", "3", "10", "40"}) {
            for (const char* precision : {"", ".", ".0", ".2", ".79"}) {
                const std::string format = std::string("[%") + flags + width + precision + "s]";
                for (const char* t : texts) Expect_Same(format.c_str(), t);
            }
            const std::string star = std::string("[%") + flags + width + ".*s]";
            for (int precision : {-5, -1, 0, 1, 3, 79}) {
                for (const char* t : texts) Expect_Same(star.c_str(), precision, t);
            }
            const std::string format = std::string("[%") + flags + width + "c]";
            for (int c : {int{'a'}, int{' '}, 0x81, 0xFF, int{'Z'}}) Expect_Same(format.c_str(), c);
        }
    }
}

// Whole lines as the writers build them, and what is handed on to vsnprintf:
// other conversions, '*' widths, a null text, infinite and NaN numbers.
TEST(ListFormat, MixedLinesAndWhatIsHandedOn) {
    Expect_Same("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", 12, 13, 1.25, -0.0, 14, 7, 0);
    Expect_Same(" %-4d %8.2lf %8.2lf 100%% %s\n", 3, -12.345, 0.005, "kN");
    Expect_Same("no conversion at all");
    Expect_Same("");
    Expect_Same("%%%d%%", 5);
    Expect_Same("%x %o %u %e %g %X", 255u, 8u, 3000000000u, 1.5, 0.0001, 255u);
    Expect_Same("%5.3d|%.0d|%#f|%'d", 7, 0, 1.0, 1234567);
    Expect_Same("%*d|%-*.*f", 6, 42, 10, 3, 3.14159);
    Expect_Same("%1$d %1$d", 9);
    Expect_Same("%hd %hhd %zu %Lf", 70000, 300, std::size_t{5}, 1.5L);
    const char* volatile none = nullptr;  // unseen by the compiler's format check
    Expect_Same("%s|%10s|%.3s", none, none, none);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Expect_Same("%f %08.2f %-8f| %+f %f", inf, -inf, nan, inf, -nan);
    Expect_Same("%5%|%-%");
    Expect_Same("ends in a lone %");
    Expect_Same("%.21f %.30f", 0.1, 1.0 / 3.0);
    Expect_Same("%5000d|", 1);
    // A long line of plain "%lf": written in place while the buffer has room
    // for any number, by the field road after that, cut at its end.
    std::string many;
    for (int i = 0; i < 16; ++i) many += "%lf ";
    Expect_Same(many.c_str(), 12345.6789, -0.0, 1e15, -2.5e-7, 0.5, 1e12, 7.0, -123456789.125, 12345.6789, -0.0,
                1e15, -2.5e-7, 0.5, 3.0, 7.0, -123456789.125);
    Expect_Same("%lf %lf|%lf", std::numeric_limits<double>::infinity(), 1.5, -1.5);
}

// A buffer too small: the text is cut and terminated as vsnprintf cuts it,
// and the length it would have had is returned; no buffer writes nothing.
TEST(ListFormat, ACutBufferAndNoBuffer) {
    for (std::size_t size : {1u, 2u, 5u, 9u, 10u, 11u}) {
        char want[16];
        char got[16];
        std::memset(want, 'x', sizeof want);
        std::memset(got, 'x', sizeof got);
        const int n = std::snprintf(want, size, "%d %6.2f", 12, 3.14159);
        const int m = List_Format(got, size, "%d %6.2f", 12, 3.14159);
        EXPECT_EQ(m, n) << size;
        EXPECT_EQ(std::memcmp(got, want, sizeof got), 0) << size;
    }
    // The plain "%d" and "%s" near the buffer's end.
    for (std::size_t size : {1u, 2u, 4u, 12u, 13u, 24u, 25u, 26u, 30u, 40u}) {
        char want[48];
        char got[48];
        std::memset(want, 'x', sizeof want);
        std::memset(got, 'x', sizeof got);
        const int n = std::snprintf(want, size, "%s%d|%s", "twelve chars", -2147483647 - 1, "abc");
        const int m = List_Format(got, size, "%s%d|%s", "twelve chars", -2147483647 - 1, "abc");
        EXPECT_EQ(m, n) << size;
        EXPECT_EQ(std::memcmp(got, want, sizeof got), 0) << size;
    }
    EXPECT_EQ(List_Format(nullptr, 0, "%d %s", 123, "abc"), 7);
}

// printf writes the decimal point of the process locale; where it is not
// '.', the text is printf's own.
TEST(ListFormat, ALocaleWithAnotherDecimalPointIsLeftToPrintf) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if ((found = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma here";
    Expect_Same("%8.2f %lf %d", 3.25, -1.5, 4);
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
