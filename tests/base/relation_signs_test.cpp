// Relation signs in single precision, the static formatter and the plain
// code page 1252 text.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/ansi_text.h"
#include "base/cp850.h"
#include "base/relation_signs.h"

namespace {

TEST(RelationSigns, InformingSignComparesInSinglePrecision) {
    // The arguments are doubles as callers hold them; the signs compare them as floats.
    struct Case { const char* what; const char* (*sign)(float, float); double a, b; const char* want; };
    const Case cases[] = {
        {"smaller", Informing_Sign_LE, 1.0, 2.0, "<"},
        {"greater", Informing_Sign_LE, 2.0, 1.0, ">"},
        {"equal: less or equal", Informing_Sign_LE, 1.0, 1.0, "\xF3"},
        {"equal as floats", Informing_Sign_LE, 1.0, 1.0 + 1e-12, "\xF3"},
        {"no number does not hold", Informing_Sign_LE, NAN, 1.0, ">"},
        {"no number as the limit does not hold", Informing_Sign_LE, 0.0, NAN, ">"},
        {"no number does not hold, the other way", Informing_Sign_GE, NAN, 1.0, "<"},
        {"infinity above", Informing_Sign_LE, INFINITY, 1.0, ">"},
        {"equal: greater or equal", Informing_Sign_GE, 1.0, 1.0, "\xF2"},
        {"greater, the other way", Informing_Sign_GE, 3.0, 1.0, ">"},
        {"smaller, the other way", Informing_Sign_GE, 1.0, 3.0, "<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.sign(static_cast<float>(c.a), static_cast<float>(c.b)), c.want);
    }
    EXPECT_STREQ(cp850("≤"), Informing_Sign_LE(1, 1));  // the list font's byte of the sign
}

// A decided relation keeps to its decision: a value within the check's
// tolerance on the wrong side prints the sign with the equality bar, a
// failure by a margin on equal values the opposite sign with the bar.
TEST(RelationSigns, DecidedSignFollowsTheDecision) {
    struct Case { const char* what; const char* (*sign)(bool, double, double); bool holds; double a, b; const char* want; };
    const Case cases[] = {
        {"holds, below", Decided_Sign_LE, true, 1.0, 2.0, "<"},
        {"holds within the tolerance above", Decided_Sign_LE, true, 5.08, 5.0, "\xF3"},
        {"holds, equal", Decided_Sign_LE, true, 1.0, 1.0, "\xF3"},
        {"fails, above", Decided_Sign_LE, false, 2.0, 1.0, ">"},
        {"fails for want of a margin", Decided_Sign_LE, false, 1.0, 1.0, "\xF2"},
        {"fails though below by less than the margin", Decided_Sign_LE, false, 0.99995, 1.0, "\xF2"},
        {"GE holds, above", Decided_Sign_GE, true, 2.0, 1.0, ">"},
        {"GE holds within the tolerance below", Decided_Sign_GE, true, 5.0, 5.08, "\xF2"},
        {"GE fails, below", Decided_Sign_GE, false, 0.03146, 0.03171, "<"},
        {"GE fails for want of a margin", Decided_Sign_GE, false, 1.0, 1.0, "\xF3"},
        // A value that is no finite number never holds, whatever the caller found.
        {"no number never holds", Decided_Sign_LE, true, NAN, 1.0, "\xF2"},
        {"no number as the limit never holds", Decided_Sign_LE, true, 1.0, NAN, "\xF2"},
        {"infinity never holds", Decided_Sign_LE, true, INFINITY, 1.0, ">"},
        {"minus infinity never holds", Decided_Sign_LE, true, -INFINITY, 1.0, "\xF2"},
        {"GE: no number never holds", Decided_Sign_GE, true, NAN, 1.0, "\xF3"},
        {"GE: infinity never holds", Decided_Sign_GE, true, 1.0, INFINITY, "<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.sign(c.holds, c.a, c.b), c.want);
    }
}

// At a limit, within 1e-7 and within the single-precision rounding of the
// limit (5e-8 above it, 2e-8 below) on either side, a decided sign says the decision its
// check made in double: a holding "a ≤ b" prints "<" or "≤", a failed one ">"
// or "≥" (and the other way round for "a ≥ b"), whatever the floats of a and
// b would say. The informing sign compares in float and may not stand there.
TEST(RelationSigns, DecidedSignsAtTheLimitSayTheDecision) {
    const std::string le = "\xF3", ge = "\xF2";
    for (const double b : {1.0, 30.0, 171.5}) {
        for (const double offset : {-1e-7, -2e-8, -1e-9, 0.0, 1e-9, 5e-8, 1e-7}) {
            const double a = b * (1.0 + offset);
            SCOPED_TRACE(std::to_string(b) + " with the offset " + std::to_string(offset * 1e9) + "e-9");
            const bool below = a <= b, above = a >= b;
            const std::string sign_le = Decided_Sign_LE(below, a, b), sign_ge = Decided_Sign_GE(above, a, b);
            EXPECT_TRUE(below ? (sign_le == "<" || sign_le == le) : (sign_le == ">" || sign_le == ge)) << sign_le;
            EXPECT_TRUE(above ? (sign_ge == ">" || sign_ge == ge) : (sign_ge == "<" || sign_ge == le)) << sign_ge;
            // Printed with three decimals the values read equal: the bar of the decision.
            EXPECT_EQ(std::string(Decided_Sign_As_Printed_LE(below, a, 3, b, 3)), below ? le : ge);
            EXPECT_EQ(std::string(Decided_Sign_As_Printed_GE(above, a, 3, b, 3)), above ? ge : le);
            EXPECT_FALSE(Passes_By_Tolerance_LE(below, a, 3, b, 3));
            EXPECT_FALSE(Passes_By_Tolerance_GE(above, a, 3, b, 3));
        }
    }
    // The float comparison calls 1 + 5e-8 equal to 1, which a check deciding
    // in double fails: the reason no decided line takes the informing sign.
    EXPECT_STREQ(Informing_Sign_LE(static_cast<float>(1.0 + 5e-8), 1.0f), "\xF3");
    EXPECT_STREQ(Decided_Sign_LE(1.0 + 5e-8 <= 1.0, 1.0 + 5e-8, 1.0), ">");
}

// A minimum "a ≥ b" decided by its printed values: a holding a printed below
// b passes by the tolerance the line names, and prints "<"; a failed one
// never prints ">".
TEST(RelationSigns, PrintedMinimumSignIsTheOneOfThePrintedValues) {
    struct Case { const char* what; bool holds; double a; int a_decimals; double b; int b_decimals; const char* sign; bool named; };
    const Case cases[] = {
        {"above", true, 1.40, 3, 1.357, 3, ">", false},
        {"below within the tolerance", true, 1.280, 3, 1.357, 3, "<", true},
        {"printing equal", true, 1.3571, 3, 1.357, 3, "\xF2", false},
        {"below, failing", false, 3.2, 1, 4.62, 2, "<", false},
        {"printing equal, failing", false, 4.6, 1, 4.6, 2, "\xF3", false},
        {"below by the coarser rounding, failing", false, 4.62, 1, 4.62, 2, "<", false},
        // 4.66 prints 4.7 with one decimal, above 4.68: a failed minimum never says ">".
        {"above by the coarser rounding, failing", false, 4.66, 1, 4.68, 2, "\xF3", false},
        {"no number", true, NAN, 1, 4.62, 2, "\xF3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(Decided_Sign_As_Printed_GE(c.holds, c.a, c.a_decimals, c.b, c.b_decimals), c.sign);
        EXPECT_EQ(Passes_By_Tolerance_GE(c.holds, c.a, c.a_decimals, c.b, c.b_decimals), c.named);
    }
}

// A check decided by its utilisation prints the relation its printed values
// have; printed equal, the sign of its verdict with the equality bar. Only a
// pass whose printed value lies above its limit names the band of a
// utilisation counted as 1.
TEST(RelationSigns, PrintedSignIsTheOneOfThePrintedValues) {
    struct Case {
        const char* what;
        bool holds;
        double a;
        int a_decimals;
        double b;
        int b_decimals;
        const char* sign;
        bool band;
    };
    const Case cases[] = {
        {"below", true, 99.0, 2, 100.0, 2, "<", false},
        {"below, printing equal", true, 99.999, 2, 100.0, 2, "\xF3", false},
        // 100.04 / 100.0 = 1.0004: counted as 1, printed 100.04 > 100.00.
        {"above by the band", true, 100.04, 2, 100.0, 2, ">", true},
        // 94.1 / 94.08: one decimal against two, the numbers as they read.
        {"above by the band with one decimal", true, 94.1, 1, 94.08, 2, ">", true},
        {"above by the band, printing equal", true, 100.004, 2, 100.0, 2, "\xF3", false},
        {"above, failing", false, 100.2, 2, 100.0, 2, ">", false},
        // 10.01 prints 10.0 with one decimal, 10.00 with two.
        {"failing, printing equal", false, 10.01, 1, 10.0, 2, "\xF2", false},
        // 10.04 / 10.03 = 1.001 fails, yet "10.0" reads below "10.03".
        {"failing, printing below by the coarser rounding", false, 10.04, 1, 10.03, 2, "\xF2", false},
        {"below with one decimal", true, 9.8, 1, 10.0, 2, "<", false},
        // A value that is no finite number never holds, nor names a band.
        {"no number", true, NAN, 1, 10.0, 2, "\xF2", false},
        {"no number as the limit", true, 9.8, 1, NAN, 2, "\xF2", false},
        {"infinity", true, INFINITY, 1, 10.0, 2, ">", false},
        {"minus infinity", true, -INFINITY, 1, 10.0, 2, "\xF2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(Decided_Sign_As_Printed_LE(c.holds, c.a, c.a_decimals, c.b, c.b_decimals), c.sign);
        EXPECT_STREQ(Utilisation_Band_Note(c.holds, c.a, c.a_decimals, c.b, c.b_decimals),
                     c.band ? "  (0.1% Toleranz)" : "");
    }
}

TEST(RelationSigns, FormatStaticKeepsAtMostHundredCharacters) {
    const std::string hundred(100, 'a');
    EXPECT_EQ(std::string(Format_Static("%s", hundred.c_str())), hundred);
    EXPECT_EQ(std::string(Format_Static("%s%s", hundred.c_str(), "b")), "");
    EXPECT_EQ(std::string(Format_Static("%5.2lf", 3.14159)), " 3.14");
}

std::string Plain(std::string text, int strip, int convert) {
    Plain_Ansi_Text(text.data(), strip, convert);
    return std::string(text.c_str());
}

TEST(AnsiText, StripsEscapesAndConverts) {
    EXPECT_EQ(Plain(cp850("Größe"), 1, 1), "\x47\x72\xF6\xDF\x65");
    EXPECT_EQ(Plain("\xCE\x62\x46\x65\xCE\x7B\x43\x20\x31\x7D\x78", 1, 0), "Fex");
    EXPECT_EQ(Plain("a\xCE{C 1 2\nb", 1, 0), "a\nb");  // the newline ends the escape
    EXPECT_EQ(Plain("a\xCE{C 1", 1, 0), "a");
    EXPECT_EQ(Plain("ab\xCE", 1, 0), "ab");
    EXPECT_EQ(Plain("\xCE", 0, 1), "\x2B");  // converted only, the escape stays
    Plain_Ansi_Text(nullptr, 1, 1);
}

TEST(AnsiText, TableMapsLettersAndStandIns) {
    struct Case { unsigned char from, to; };
    const Case cases[] = {
        // Letters of the same character.
        {0x81, 0xFC}, {0x84, 0xE4}, {0x8E, 0xC4}, {0x94, 0xF6}, {0x99, 0xD6}, {0x9A, 0xDC},
        {0xE1, 0xDF}, {0x82, 0xE9}, {0x9F, 0x83}, {0xF8, 0xB0}, {0xFD, 0xB2}, {0xE6, 0xB5},
        {0x41, 0x41}, {0x00, 0x00}, {0x7F, 0x7F},
        // The stand-ins.
        {0x0F, 0xA4}, {0x14, 0xB6}, {0x15, 0xA7}, {0xFF, 0x20}, {0xB0, 0x5F}, {0xB1, 0x5F},
        {0xB2, 0x5F}, {0xDB, 0x5F}, {0xDC, 0x5F}, {0xF2, 0x5F}, {0xFE, 0x5F}, {0xB3, 0xA6},
        {0xB4, 0xA6}, {0xB9, 0xA6}, {0xBA, 0xA6}, {0xCC, 0xA6}, {0xBB, 0x2B}, {0xBC, 0x2B},
        {0xBF, 0x2B}, {0xC0, 0x2B}, {0xC3, 0x2B}, {0xC5, 0x2B}, {0xC8, 0x2B}, {0xC9, 0x2B},
        {0xCE, 0x2B}, {0xD9, 0x2B}, {0xDA, 0x2B}, {0xC1, 0x2D}, {0xC2, 0x2D}, {0xC4, 0x2D},
        {0xCA, 0x2D}, {0xCB, 0x2D}, {0xCD, 0x2D}, {0xD5, 0x69}, {0xDF, 0xB7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp850_To_Cp1252(c.from), c.to) << std::hex << int(c.from);
    }
    // Every byte but the 35 stand-ins keeps its character, so no two letters
    // of code page 850 fall onto one byte: count the distinct results.
    bool seen[256] = {};
    int distinct = 0;
    for (int b = 0; b < 256; ++b) {
        const unsigned char to = Cp850_To_Cp1252(static_cast<unsigned char>(b));
        if (!seen[to]) ++distinct;
        seen[to] = true;
    }
    // 221 one-to-one bytes plus the stand-in targets that no letter uses
    // (0x5F, 0x2B, 0x2D, 0x69, 0x20 are ASCII already; 0xA4, 0xB6, 0xA7, 0xA6
    // and 0xB7 are also targets of 0xCF, 0xF4, 0xF5, 0xDD and 0xFA).
    EXPECT_EQ(distinct, 221);
}

}  // namespace
