// The verdict record of a load case: what fails it, under which band and
// tolerance, and which check it names.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/case_verdict.h"

namespace {

TEST(CaseVerdict, AUtilisationFailsBeyondItsBandAndTheTolerance) {
    struct Case {
        const char* what;
        double U, band, tolerance;
        bool fails;
    };
    const Case cases[] = {
        {"exactly 1", 1.0, 0.0, 0.0, false},
        {"just above 1 without band", 1.0005, 0.0, 0.0, true},
        {"1.006 within the 1 % band", 1.006, 0.01, 0.0, false},
        {"1.01 is no longer within the 1 % band", 1.01, 0.01, 0.0, true},
        {"1.03 within a 5 % tolerance", 1.03, 0.0, 0.05, false},
        {"1.03 beyond a 2 % tolerance", 1.03, 0.01, 0.02, true},
        {"a marker fails whatever the tolerance", -1.0, 0.01, 0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseVerdict v{};
        Verdict_Record_Utilisation(&v, 0, "Probe", c.U, c.band);
        EXPECT_EQ(Verdict_Fails(&v, c.tolerance), c.fails);
    }
}

TEST(CaseVerdict, ZeroAndNegativeResistancesAndErrorsFailAndAreNamed) {
    struct Case {
        const char* what;
        void (*record)(CaseVerdict*);
        const char* named;
    };
    const Case cases[] = {
        {"resistance 0", [](CaseVerdict* v) { Verdict_Record_Resistance(v, 0, "V_Rd,3", 0.0); },
         "V_Rd,3 (rechts): Tragf\x84higkeit 0"},
        {"resistance -1", [](CaseVerdict* v) { Verdict_Record_Resistance(v, 1, "V_Rd,2", -1.0); },
         "V_Rd,2 (links): nicht ermittelbar"},
        {"an error of no one side", [](CaseVerdict* v) { Verdict_Record_Error(v, kVerdictBothSides, "Datencheck"); },
         "Datencheck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseVerdict v{};
        c.record(&v);
        EXPECT_TRUE(Verdict_Has_Error(&v));
        EXPECT_TRUE(Verdict_Fails(&v, 0.1));
        EXPECT_EQ(std::string(v.failed_check), c.named);
    }
    // A requirement not met fails whatever the tolerance, but is no error
    // of the computation.
    CaseVerdict weld{};
    Verdict_Record_Failure(&weld, kVerdictBothSides, "Schweissnaht");
    EXPECT_TRUE(Verdict_Fails(&weld, 0.1));
    EXPECT_FALSE(Verdict_Has_Error(&weld));
    EXPECT_EQ(std::string(weld.failed_check), "Schweissnaht");

    // A resistance above 0 is no failure, also a very large one.
    CaseVerdict v{};
    Verdict_Record_Resistance(&v, 0, "V_Rd,1", 1e20);
    Verdict_Record_Resistance(&v, 0, "V_Rd,2", 0.01);
    EXPECT_FALSE(Verdict_Fails(&v, 0.0));
}

// The first hard failure keeps its name; among utilisations beyond their
// band the largest is named, and no utilisation replaces a hard failure.
TEST(CaseVerdict, TheNameIsTheFirstHardFailureElseTheWorstUtilisation) {
    CaseVerdict v{};
    Verdict_Record_Utilisation(&v, 0, "A", 1.2, 0.0);
    Verdict_Record_Utilisation(&v, 0, "B", 1.5, 0.0);
    Verdict_Record_Utilisation(&v, 0, "C", 1.3, 0.0);
    EXPECT_EQ(std::string(v.failed_check), "B (rechts)");
    Verdict_Record_Error(&v, 1, "D");
    Verdict_Record_Resistance(&v, 1, "E", 0.0);
    Verdict_Record_Utilisation(&v, 0, "F", 2.0, 0.0);
    EXPECT_EQ(std::string(v.failed_check), "D (links)");
}

// The largest utilisation of each side with the band it is allowed by; a
// record takes what is recorded into it, none takes nothing.
TEST(CaseVerdict, TheRecordKeepsTheLargestUtilisationOfEachSide) {
    // No record: nowhere, and nothing breaks.
    Verdict_Record_Utilisation(nullptr, 0, "nowhere", 5.0, 0.0);
    Verdict_Record_Shown_Resistance(nullptr, 0, "nowhere", 0.0, 50.0);
    Verdict_Record_Error(nullptr, 0, "nowhere");
    CaseVerdict v{};
    Verdict_Record_Utilisation(&v, 0, "Querkraftnachweis", 1.006, 0.01);
    Verdict_Record_Utilisation(&v, 0, "Schraube", 0.9, 0.001);
    Verdict_Record_Utilisation(&v, kVerdictBothSides, "beidseitig", 0.5, 0.0);
    double band = 0.0;
    int side = -1;
    EXPECT_DOUBLE_EQ(Verdict_Max(&v, &band, &side), 1.006);
    EXPECT_DOUBLE_EQ(band, 0.01);
    EXPECT_EQ(side, 0);
    EXPECT_DOUBLE_EQ(v.U_max[1], 0.5);
    EXPECT_FALSE(Verdict_Fails(&v, 0.0));
}

// A resistance as its list line shows it (kN to one decimal, in N: half
// the last digit is 50 N): what the line rounds to 0.0 fails as a 0.
TEST(CaseVerdict, AResistanceShownAsZeroFailsAsZero) {
    struct Case {
        double R;
        bool fails;
    };
    const Case cases[] = {{0.0, true}, {1.3, true}, {49.9, true}, {50.0, false}, {46200.0, false}, {-1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.R);
        CaseVerdict v{};
        Verdict_Record_Shown_Resistance(&v, 0, "Probe", c.R, 50.0);
        EXPECT_EQ(Verdict_Fails(&v, 0.0), c.fails);
        EXPECT_EQ(Verdict_Has_Hard_Failure(&v), c.fails);
    }
}

// A value that is no finite number is no result: whatever the band and the
// tolerance, recorded as a utilisation or a resistance, it fails the case
// as a result that could not be determined, and none of the comparisons
// the other writers decide by lets it pass.
TEST(CaseVerdict, NoNaNOrInfinityEverPasses) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {nan, inf, -inf}) {
        SCOPED_TRACE(x);
        CaseVerdict u{};
        Verdict_Record_Utilisation(&u, 0, "Probe", x, 0.01);
        EXPECT_TRUE(Verdict_Fails(&u, 0.1));
        EXPECT_TRUE(Verdict_Has_Error(&u));
        EXPECT_EQ(std::string(u.failed_check), "Probe (rechts): nicht ermittelbar");
        EXPECT_EQ(u.U_max[0], 0.0) << "kept out of the maxima";
        CaseVerdict r{};
        Verdict_Record_Resistance(&r, 1, "Probe", x);
        EXPECT_TRUE(Verdict_Fails(&r, 0.1));
        EXPECT_TRUE(Verdict_Has_Error(&r));
        CaseVerdict shown{};
        Verdict_Record_Shown_Resistance(&shown, 0, "Probe", x, 50.0);
        EXPECT_TRUE(Verdict_Has_Error(&shown));

        EXPECT_TRUE(Verdict_Not_Determinable(x));
        EXPECT_TRUE(Verdict_Beyond(x, 0.1));
        EXPECT_FALSE(Verdict_Proves(x, 1.0));
        // A running maximum keeps the value, before and after others.
        EXPECT_FALSE(std::isfinite(Verdict_Raise(0.5, x)));
        EXPECT_FALSE(std::isfinite(Verdict_Raise(Verdict_Raise(0.5, x), 2.0)));
    }
    EXPECT_TRUE(Verdict_Proves(1.0, 1.0));
    EXPECT_FALSE(Verdict_Proves(1.0005, 1.0));
    EXPECT_FALSE(Verdict_Proves(-0.002, 1.0));
    EXPECT_TRUE(Verdict_Proves(-0.0005, 1.0));
    EXPECT_DOUBLE_EQ(Verdict_Raise(0.5, 0.7), 0.7);
    EXPECT_DOUBLE_EQ(Verdict_Raise(0.7, 0.5), 0.7);
}

// A null record has no maximum, as its siblings have no failure.
TEST(CaseVerdict, ANullRecordHasNoMaximum) {
    double band = 1.0;
    int side = 5;
    EXPECT_EQ(Verdict_Max(nullptr, &band, &side), 0.0);
    EXPECT_EQ(band, 0.0);
    EXPECT_EQ(side, 0);
    EXPECT_FALSE(Verdict_Fails(nullptr, 0.0));
}

// Which side holds a value beyond its band: a bolt's 1.004 beyond its
// 0.1 % at the right side fails the right side's lines under no tolerance,
// not under 1 %, and never the left side's; a result of both sides counts
// at each.
TEST(CaseVerdict, ASideKnowsAValueBeyondItsBand) {
    struct Case {
        const char* what;
        int side;
        double U, band, tolerance;
        bool right, left;
    };
    const Case cases[] = {
        {"beyond its 0.1 % at the right", 0, 1.004, 0.001, 0.0, true, false},
        {"accepted by a 1 % tolerance", 0, 1.004, 0.001, 0.01, false, false},
        {"within its own band", 1, 1.004, 0.01, 0.0, false, false},
        {"beyond at the left", 1, 1.02, 0.01, 0.0, false, true},
        {"a result of both sides", kVerdictBothSides, 1.02, 0.0, 0.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaseVerdict v{};
        Verdict_Record_Utilisation(&v, c.side, "Probe", c.U, c.band);
        EXPECT_EQ(Verdict_Side_Fails_Beyond(&v, 0, c.tolerance), c.right);
        EXPECT_EQ(Verdict_Side_Fails_Beyond(&v, 1, c.tolerance), c.left);
    }
    EXPECT_FALSE(Verdict_Side_Fails_Beyond(nullptr, 0, 0.0));
}

}  // namespace
