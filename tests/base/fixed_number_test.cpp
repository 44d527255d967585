// Fixed-point number texts: the same bytes as printf's "%.Nf" for every
// precision the list and plot writers use, over a million values per
// precision: random magnitudes, exact ties, the neighbours of the decimal
// rounding boundaries, signed zeros and the extremes.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/fixed_number.h"

namespace {

std::string Printf_Form(double value, int precision) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string Helper_Form(double value, int precision) {
    char buffer[kFixedNumberSize];
    return std::string(buffer, Fixed_Number(buffer, value, precision));
}

// A million values that put the rounding at the given precision to work.
std::vector<double> Values_For(int precision) {
    std::vector<double> v = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             -2.5,
                             1e-7,
                             -1e-7,
                             5e-7,
                             -5e-7,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             -DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             1e300,
                             -1e300,
                             1e22,
                             1e23,
                             9007199254740993.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 random(20261215u + static_cast<unsigned>(precision));
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<long long> integer(-100000000LL, 100000000LL);
    const double step = std::pow(10.0, -precision);
    while (v.size() < 1000000) {
        // Random values of every magnitude a drawing or a list shows.
        v.push_back(unit(random) * std::pow(10.0, exponent(random)));
        // Exact binary ties at this precision and around it: m / 2^k has k
        // decimals, its last one a 5 for odd m.
        const long long m = integer(random) | 1;
        for (int k = precision; k <= precision + 2; ++k) v.push_back(std::ldexp(static_cast<double>(m), -k));
        // The nearest doubles to a decimal half-way point and its neighbours.
        const double boundary = (static_cast<double>(integer(random) % 1000000) + 0.5) * step;
        v.push_back(boundary);
        v.push_back(std::nextafter(boundary, 1e308));
        v.push_back(std::nextafter(boundary, -1e308));
        v.push_back(-boundary);
        // Tiny values that round to a signed zero.
        v.push_back(unit(random) * step * 0.4);
    }
    // Around the largest magnitudes the short road takes (10^15 / 10^precision)
    // and 2^53 scaled the same way, with their ties.
    for (const double scaled : {1e15, 9007199254740992.0}) {
        double x = scaled * step;
        for (int i = 0; i < 200; ++i) {
            for (double w : {x, x + 0.5 * step, x - 0.5 * step}) {
                v.push_back(w);
                v.push_back(-w);
            }
            x = std::nextafter(x, i < 100 ? 1e308 : 0.0);
        }
    }
    // Any bit pattern at all: huge and tiny doubles, NaNs with payloads.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        v.push_back(d);
    }
    return v;
}

TEST(FixedNumber, GivesPrintfsBytesForEveryPrecisionUsed) {
    for (int precision : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(precision);
        int mismatches = 0;
        for (double value : Values_For(precision)) {
            const std::string want = Printf_Form(value, precision);
            const std::string got = Helper_Form(value, precision);
            if (got == want) continue;
            if (++mismatches <= 5) ADD_FAILURE() << "%." << precision << "f of " << want << " gave " << got;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(FixedNumber, SpellsZerosInfinitiesAndNaNsAsPrintfDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double value; int precision; const char* want; };
    const Case cases[] = {
        {-0.0, 6, "-0.000000"},   {-1e-9, 6, "-0.000000"}, {0.0, 0, "0"},        {-0.4, 0, "-0"},
        {0.5, 0, "0"},            {1.5, 0, "2"},           {2.5, 0, "2"},        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},       {inf, 6, "inf"},         {-inf, 2, "-inf"},    {nan, 6, "nan"},
        {-nan, 4, "-nan"},        {1e22, 0, "10000000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper_Form(c.value, c.precision), c.want);
        EXPECT_EQ(Printf_Form(c.value, c.precision), c.want);
    }
}

// "%lf" writes a whole part of up to four digits from the digit pairs and a
// longer one digit by digit: both sides of each length, a carry into the next
// length, and the largest values of the short road (below 10^9 scaled).
TEST(FixedNumber, SixDecimalsOnBothSidesOfEveryWholeLength) {
    struct Case { double value; const char* want; };
    const Case cases[] = {
        {9.0, "9.000000"},          {9.9999996, "10.000000"},    {10.0, "10.000000"},
        {-99.25, "-99.250000"},     {100.0, "100.000000"},       {999.0000004, "999.000000"},
        {999.9999996, "1000.000000"}, {1000.5, "1000.500000"},   {9999.0, "9999.000000"},
        {9999.9999996, "10000.000000"}, {10000.0, "10000.000000"}, {-123456.789, "-123456.789000"},
        {4294967295.0, "4294967295.000000"}, {4294967296.0, "4294967296.000000"},
        {999999999.5, "999999999.500000"}, {0.000001, "0.000001"}, {-0.0000004, "-0.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper_Form(c.value, 6), c.want);
        EXPECT_EQ(Printf_Form(c.value, 6), c.want);
    }
}

TEST(FixedNumber, AppendsToAText) {
    std::string text = "x ";
    Append_Fixed(&text, -12.3456785, 6);
    text += ' ';
    Append_Int(&text, -42);
    text += ' ';
    Append_Fixed(&text, DBL_MAX, 20);
    EXPECT_EQ(text, "x " + Printf_Form(-12.3456785, 6) + " -42 " + Printf_Form(DBL_MAX, 20));
}

TEST(FixedNumber, WritesIntegersAsPrintfDoesInTheirRoom) {
    std::vector<long> values = {0L, 1L, -1L, 9L, 10L, -10L, 99L, 100L, 2147483647L, -2147483648L,
                                std::numeric_limits<long>::max(), std::numeric_limits<long>::min()};
    // Every value around the short road of up to four digits.
    for (long v = -1100; v <= 11000; ++v) values.push_back(v);
    for (long value : values) {
        char want[32];
        const int n = std::snprintf(want, sizeof want, "%ld", value);
        char room[kIntNumberSize];
        char* end = Int_Number(room, value);
        EXPECT_EQ(std::string(room, static_cast<std::size_t>(end - room)), std::string(want, static_cast<std::size_t>(n)));
    }
}

}  // namespace
