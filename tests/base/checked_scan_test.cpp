// The readers' scanner: numbers that are no finite numbers, or do not fit
// their field, fail the conversion; everything else reads as fscanf reads it
// and leaves the input where fscanf leaves it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/checked_scan.h"

namespace {

FILE* Stream(const std::string& content) {
    FILE* f = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    return f;
}

std::string Rest(FILE* f) {
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

TEST(CheckedScan, RefusesDecimalsThatAreNoFiniteNumbers) {
    const std::string thousand_digits = "1" + std::string(999, '0');
    const std::string long_zeros = std::string(300, '0') + "5";  // longer than any number written
    const char* cases[] = {
        "nan", "-nan", "NaN", "nan(0x1)", "inf", "-inf", "+INF", "Infinity", "-infinity",
        "1e400", "-1e400", "1.8e308",
        "0x1p1023", "-0x1p3", "0X10", "0x0",
        thousand_digits.c_str(), long_zeros.c_str(),
        "1e31", "-1.000001e30",  // finite, above the magnitude a value may have
        "", "   ", "x", ".", "-", "+.", ".e5", "1e", "1e+", "2E-x", "--5",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(std::string(text).substr(0, 40));
        double d = 7.0;
        EXPECT_LT(Scan_Text(text, "%lf", &d), 1);
        EXPECT_EQ(d, 7.0);
        float f = 7.0f;
        EXPECT_LT(Scan_Text(text, "%f", &f), 1);
        EXPECT_EQ(f, 7.0f);
        FILE* stream = Stream(text);
        d = 7.0;
        EXPECT_LT(Scan_File(stream, " %lf", &d), 1);
        EXPECT_EQ(d, 7.0);
        std::fclose(stream);
    }
}

TEST(CheckedScan, ReadsPlainDecimalsAsFscanfDoes) {
    struct Case {
        const char* text;
        double want;
        const char* rest;  // what fscanf leaves after the number
    };
    const Case cases[] = {
        {"1.5", 1.5, ""},
        {"  -2e3 4", -2000.0, " 4"},
        {"\n\t.5", 0.5, ""},
        {"5.", 5.0, ""},
        {"+7E+2", 700.0, ""},
        {"1e30", 1e30, ""},
        {"-1e30", -1e30, ""},
        {"1e-400", 0.0, ""},  // underflows to 0: a number near 0, kept
        {"12.5kg", 12.5, "kg"},
        {"12,5", 12.0, ",5"},
        {"3nan", 3.0, "nan"},
        {"00x5", 0.0, "x5"},
        {"2.000000 -0.100000", 2.0, " -0.100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double got = 0.0;
        int n = -1;
        ASSERT_EQ(Scan_Text(c.text, "%lf%n", &got, &n), 1);
        EXPECT_EQ(got, c.want);
        EXPECT_STREQ(c.text + n, c.rest);
        // The C library reads the same value and stops at the same place.
        double want = 0.0;
        int want_n = -1;
        ASSERT_EQ(std::sscanf(c.text, "%lf%n", &want, &want_n), 1);
        EXPECT_EQ(got, want);
        EXPECT_EQ(n, want_n);
        FILE* stream = Stream(c.text);
        got = 0.0;
        ASSERT_EQ(Scan_File(stream, "%lf", &got), 1);
        EXPECT_EQ(Rest(stream), c.rest);
        std::fclose(stream);
    }
}

// Most numbers of a file are converted without strtod; the value must be
// strtod's to the last bit, on both sides of where that road ends (15
// significant digits, decimal exponents of ±22) and for the spellings the
// writers use (six decimals, negative zero).
TEST(CheckedScan, DecimalsReadBitForBitAsStrtodReadsThem) {
    std::vector<std::string> texts = {
        "0", "-0", "-0.000000", "+0.0", "0.000000", "235.000000", "80769.230769", "-2.5", "10.700001",
        "0.1", "0.3", "1.1", "2.675", "9007199254740993", "900719925474099.3", "999999999999999",
        "9999999999999999", "123456789012345.6", "0.000000000000000000001", "0.0000000000000000000001",
        "0.00000000000000000000001", "1e22", "1e23", "123456789012345e15", "12345678901234e16", "1e-22", "1e-23", "5e-324",
        "4.9406564584124654e-324", "1.7976931348623157e29", "1e30", "000000000000000000000000001.5",
        "1.000000000000000000000000", "100000000000000000000000000", ".5", "5.", "1E+05", "7e-0",
        "0.1e1", "1.5e-7", "33333333333333.3e-3",
    };
    // Many values as the writers spell them ("%lf", "%.3f") and by the
    // shortest round-trip spelling.
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const int digits = static_cast<int>((state >> 33) % 12);
        const double magnitude = std::pow(10.0, digits - 4);
        const double value = (static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5) * magnitude;
        char text[64];
        std::snprintf(text, sizeof text, i % 3 == 0 ? "%lf" : i % 3 == 1 ? "%.3f" : "%.17g", value);
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        double got = 7.0;
        ASSERT_EQ(Scan_Text(text.c_str(), "%lf", &got), 1);
        const double want = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << got << " against " << want;
        float got_float = 7.0f;
        ASSERT_EQ(Scan_Text(text.c_str(), "%f", &got_float), 1);
        const float want_float = static_cast<float>(want);
        EXPECT_EQ(std::memcmp(&got_float, &want_float, sizeof got_float), 0);
    }
}

TEST(CheckedScan, IntegersMustFitTheirField) {
    struct Case {
        const char* format;
        const char* text;
        int want_count;
        long long want;
        const char* rest;
    };
    const Case cases[] = {
        {"%d", "2147483647", 1, 2147483647LL, ""},
        {"%d", "-2147483648", 1, -2147483648LL, ""},
        {"%d", "2147483648", 0, 0, ""},
        {"%d", "-2147483649", 0, 0, ""},
        {"%d", "99999999999", 0, 0, ""},
        {"%d", "99999999999999999999999", 0, 0, ""},
        {"%d", "+5 6", 1, 5, " 6"},
        {"%d", "0x10", 1, 0, "x10"},       // decimal only: stops at the x
        {"%d", "12.5", 1, 12, ".5"},
        {"%d", "007", 1, 7, ""},
        {"%d", "nan", 0, 0, "nan"},
        {"%d", "- 5", 0, 0, " 5"},
        {"%4d", "123456", 1, 1234, "56"},
        {"%i", "0x10", 1, 16, ""},
        {"%i", "-0x7fffffff", 1, -0x7fffffffLL, ""},
        {"%i", "0xFFFFFFFF", 0, 0, ""},
        {"%i", "010", 1, 8, ""},
        {"%i", "09", 1, 0, "9"},
        {"%i", "0xg", 0, 0, "g"},
        {"%hd", "32767", 1, 32767, ""},
        {"%hd", "40000", 0, 0, ""},
        {"%ld", "99999999999", 1, 99999999999LL, ""},
        {"%lld", "99999999999999999999", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " on " + c.text);
        long long got = 0;
        int count = 0;
        int n = -1;
        const std::string with_n = std::string(c.format) + "%n";
        const char* f = c.format;
        if (f[1] == 'h') {
            short v = 0;
            count = Scan_Text(c.text, with_n.c_str(), &v, &n);
            got = v;
        } else if (f[1] == 'l' && f[2] == 'l') {
            long long v = 0;
            count = Scan_Text(c.text, with_n.c_str(), &v, &n);
            got = v;
        } else if (f[1] == 'l') {
            long v = 0;
            count = Scan_Text(c.text, with_n.c_str(), &v, &n);
            got = v;
        } else {
            int v = 0;
            count = Scan_Text(c.text, with_n.c_str(), &v, &n);
            got = v;
        }
        EXPECT_EQ(count, c.want_count);
        EXPECT_EQ(got, c.want);
        if (count == 1) {
            EXPECT_STREQ(c.text + n, c.rest);
        }
        FILE* stream = Stream(c.text);
        int v = 0;
        if (c.format[1] == 'd' || c.format[1] == 'i' || c.format[1] == '4') {
            EXPECT_EQ(Scan_File(stream, c.format, &v), c.want_count);
            if (c.want_count == 1) {
                EXPECT_EQ(Rest(stream), c.rest);
            }
        }
        std::fclose(stream);
    }
}

// The count, EOF and the other directives keep fscanf's meaning.
TEST(CheckedScan, CountsAndDirectivesAsFscanf) {
    int a = 0, b = 0, n = 0;
    double x = 0.0, y = 0.0;
    EXPECT_EQ(Scan_Text("", "%d", &a), EOF);
    EXPECT_EQ(Scan_Text("  \n ", " %d", &a), EOF);
    EXPECT_EQ(Scan_Text("x", "%d", &a), 0);
    EXPECT_EQ(Scan_Text("1 x", "%d%d", &a, &b), 1);
    EXPECT_EQ(Scan_Text("1", "%d%d", &a, &b), 1);
    EXPECT_EQ(Scan_Text("1 2 3.5 nan", "%d%d%lf%lf", &a, &b, &x, &y), 3);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(Scan_Text("4 9 7", "%d%*d%d", &a, &b), 2);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(Scan_Text("1 99999999999 2", "%d%*d%d", &a, &b), 1);  // a suppressed int is checked too

    float d = 0.0f, t = 0.0f;
    EXPECT_EQ(Scan_Text("R88.9X5", "R%fX%f", &d, &t), 2);
    EXPECT_EQ(d, 88.9f);
    EXPECT_EQ(t, 5.0f);
    EXPECT_EQ(Scan_Text("Rinfx5", "R%fX%f", &d, &t), 0);
    EXPECT_EQ(Scan_Text("NAD/Version 3", "NAD/Version %d", &a), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(Scan_Text("NAD/Versio", "NAD/Version %d", &a), EOF);
    char tail = 0;
    EXPECT_EQ(Scan_Text("12.NAD", "%d.NA%c", &a, &tail), 2);
    EXPECT_EQ(tail, 'D');

    char word[5] = {};
    char c1 = 0, c2 = 0;
    EXPECT_EQ(Scan_Text("10/12/2003abc", "%d%c%d%c%4s", &a, &c1, &b, &c2, word), 5);
    EXPECT_EQ(c1, '/');
    EXPECT_STREQ(word, "2003");
    char name[17] = {};
    EXPECT_EQ(Scan_Text(" \xAEHEA 200\xAF", " \xAE%16[^\xAF]\xAF", name), 1);
    EXPECT_STREQ(name, "HEA 200");
    EXPECT_EQ(Scan_Text("\xAE\xAF", "\xAE%16[^\xAF]\xAF", name), 0);  // an empty set match fails
    EXPECT_EQ(Scan_Text("  7 rest", " %d%n", &a, &n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Scan_Text("50%", "%d%%", &a), 1);
    EXPECT_EQ(Scan_Text("5", "%x", &a), 0);  // not supported: fails, never guesses
}

TEST(CheckedScan, StreamIsLeftWhereFscanfLeavesIt) {
    const char* text = "1 2.5 abc\n 0x1p3";
    FILE* ours = Stream(text);
    FILE* theirs = Stream(text);
    int a = 0, b = 0;
    double x = 0.0, y = 0.0;
    char w[8] = {}, v[8] = {};
    EXPECT_EQ(Scan_File(ours, "%d%lf%7s", &a, &x, w), 3);
    EXPECT_EQ(std::fscanf(theirs, "%d%lf%7s", &b, &y, v), 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(x, y);
    EXPECT_STREQ(w, v);
    EXPECT_EQ(std::ftell(ours), std::ftell(theirs));
    // fscanf would take the hexadecimal number; this scanner refuses it.
    EXPECT_EQ(Scan_File(ours, "%lf", &x), 0);
    EXPECT_EQ(x, 2.5);
    std::fclose(ours);
    std::fclose(theirs);
    EXPECT_EQ(Scan_File(nullptr, "%d", &a), EOF);
}

// The scanner reads a stream's buffer in place: a stream read through
// buffers of every small size (numbers, words and failed conversions
// across the buffer's ends, a character given back at an end) gives the
// results of one large buffer and stands at the same place after every
// scan, and the stream's own reads go on from there.
TEST(CheckedScan, StreamBuffersOfEverySizeReadAlike) {
    const std::string content =
        "NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n#EC0\n 1.35 1.00\r\n -0.5e-3 123456789012345678901 7\n"
        " 0x10 99999999999 2.5kg 1e 12,5 word\xA0next\n\t+7E+2 -0 00012 3.000000000000000000001 end";
    // The whole text, one scan after the other: values, an integer that does
    // not fit, "1e" without its exponent, and the end.
    const char* const formats[] = {"NAD/Version %d", "%d",   " \xAE%16[^\xAF]\xAF", "%d",    " #EC%d", "%lf%lf",
                                   "%lf%d",          "%d",   "%i",                  "%d",    "%lf%2s", "%lf",
                                   "%d%c%d",         "%39s", "%lf%lf%d%lf",         "%4s%n", "%d"};
    struct Scan {
        int result;
        alignas(double) unsigned char values[64];  // room for any target, aligned for each
        long position;
        int next;  // the stream's next byte after the scan
    };
    auto read_all = [&](std::size_t buffer_size) {
        char path[] = "/tmp/gk_checked_scan_XXXXXX";
        const int fd = mkstemp(path);
        EXPECT_GE(fd, 0);
        FILE* out = fdopen(fd, "w");
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
        FILE* in = std::fopen(path, "r");
        std::vector<char> buffer(buffer_size > 0 ? buffer_size : 1);
        if (buffer_size > 0) setvbuf(in, buffer.data(), _IOFBF, buffer_size);
        std::vector<Scan> scans;
        for (const char* format : formats) {
            Scan scan{};
            std::memset(scan.values, 0x5a, sizeof scan.values);
            unsigned char* v = scan.values;
            scan.result = Scan_File(in, format, v, v + 16, v + 32, v + 48);
            scan.position = std::ftell(in);
            scan.next = std::getc(in);
            if (scan.next != EOF) std::ungetc(scan.next, in);
            scans.push_back(scan);
        }
        std::fclose(in);
        std::remove(path);
        return scans;
    };
    const std::vector<Scan> want = read_all(0);
    ASSERT_EQ(want.size(), std::size(formats));
    const int results[] = {1, 1, 1, 1, 1, 2, 1, 1, 1, 0, 2, 0, 3, 1, 4, 1, EOF};
    for (std::size_t i = 0; i < std::size(results); ++i) EXPECT_EQ(want[i].result, results[i]) << formats[i];
    EXPECT_STREQ(reinterpret_cast<const char*>(want[2].values), "Deutschland");
    int sixteen = 0;
    std::memcpy(&sixteen, want[8].values, sizeof sixteen);
    EXPECT_EQ(sixteen, 16);  // "%i" of 0x10
    EXPECT_EQ(want[15].position, static_cast<long>(content.size()));
    EXPECT_EQ(want[15].next, EOF);
    for (std::size_t size : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 13u, 64u}) {
        SCOPED_TRACE(size);
        const std::vector<Scan> got = read_all(size);
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(formats[i]);
            EXPECT_EQ(got[i].result, want[i].result);
            EXPECT_EQ(std::memcmp(got[i].values, want[i].values, sizeof got[i].values), 0);
            EXPECT_EQ(got[i].position, want[i].position);
            EXPECT_EQ(got[i].next, want[i].next);
        }
    }
}

}  // namespace
