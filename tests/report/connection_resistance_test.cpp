// The connection resistance of a load case: the comparison of the forces with
// the sides' smallest resistances, bolts in shear with tension
// (EN 1993-1-8 Table 3.4: U_v + U_t/1.4 ≤ 1), the kept maxima and the roads
// of the side checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "report/connection_resistance.h"
#include "report_test_support.h"

namespace {

class ConnectionResistance : public LoadCaseReportTest {
protected:
    // An ECCS end plate takes its resistances from the sides (determined once
    // per run): the comparisons can be given their resistances directly.
    void Given_Resistances(bool both_sides) {
        calc.type = kTypeEndPlate;
        calc.method = kMethodEccs;
        calc.verify = 1;
        calc.verifying = 1;
        calc.side[kSideRight].present = 1;
        calc.side[kSideLeft].present = both_sides ? 1 : 0;
        for (ConnectionSide& s : calc.side) {
            s.V_Rd_HT = 100000.0;
            s.N_Rd_HT = 50000.0;
            s.t_req_HT = 6.5;
        }
    }
    int Run(int level) { return Print_Connection_Resistance(&result, cap.stream(), level); }
};

// A verdict line: the code-page-850 text, the mark and the line end.
std::string Ok(const char* text) { return std::string(text) + Mark_Ok() + "\n"; }
std::string Not_Ok(const char* text) { return std::string(text) + Mark_Not_Ok() + "\n"; }

TEST_F(ConnectionResistance, ForcesAreComparedWithTheSmallestResistances) {
    Given_Resistances(true);
    result.V_z_Ed[kSideLeft] = -60000.0;
    result.V_z_Ed[kSideRight] = 80000.0;
    result.N_Ed[kSideRight] = 20000.0;
    result.U_v_bolts[kSideRight] = 0.5;
    result.U_t_bolts[kSideRight] = 0.7;
    EXPECT_EQ(Run(1), 0);
    const std::vector<std::string> lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("╬_Anschluss links:\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("╬_Anschluss rechts:\n")));
    EXPECT_TRUE(Has_Line(lines, Ok(cp850("V╬\\Ed╬r = 60.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 0.600  <  1  "))));
    EXPECT_TRUE(Has_Line(lines, Ok(cp850("V╬\\Ed╬r = 80.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 0.800  <  1  "))));
    EXPECT_TRUE(Has_Line(lines, Ok(cp850("N╬\\Ed╬r = 20.0 kN: ╬tN╬\\Ed╬r / min N╬\\Rd╬r = 0.400  <  1  "))));
    // 0.5 + 0.7/1.4 = 1.000
    EXPECT_TRUE(Has_Line(lines, Ok(cp850("Abscheren mit Zug: ╬tU╬\\v╬r + U╬\\t╬r/1.4 = 0.500 + 0.700/1.4 = 1.000  ¾  1  "))));
    EXPECT_DOUBLE_EQ(result.U_v[kSideLeft], 0.6);
    EXPECT_DOUBLE_EQ(result.U_v[kSideRight], 0.8);
    EXPECT_DOUBLE_EQ(result.U_t[kSideRight], 0.4);
    EXPECT_NEAR(result.U_vt[kSideRight], 1.0, 1e-12);
    EXPECT_NEAR(result.U_a[kSideRight], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], 0.6);
    // The resistances and the required thickness come from the sides.
    EXPECT_EQ(result.min_V_Rd[kSideLeft], 100000.0);
    EXPECT_EQ(result.min_N_Rd[kSideRight], 50000.0);
    EXPECT_EQ(result.t_req[kSideRight], 6.5);
    const std::string bytes = Bytes();
    EXPECT_FALSE(Contains(bytes, cp850("Tragfähigkeit der Verbindung")));
    EXPECT_TRUE(Contains(bytes, "Nachweis der Verbindung"));
    EXPECT_TRUE(Contains(bytes, "beidseitiger Anschluss"));  // both sides: the web's bolts
}

// A ratio below 1.01 counts as 1 and passes, but the line shows it as
// computed and names the tolerance that lets it pass (min V_Rd 100 kN).
TEST_F(ConnectionResistance, ARatioJustAboveOneCountsAsOne) {
    Given_Resistances(false);
    struct Case { double V; double stored; std::string line; };
    const Case cases[] = {
        // 100.05/100 = 1.0005, printed to three places as 1.000 but above 1
        // (and 100.05 kN to one place as 100.0)
        {100050.0, 1.0,
         Ok(cp850("V╬\\Ed╬r = 100.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.000  >  1  (1% Toleranz)  "))},
        {100500.0, 1.0,
         Ok(cp850("V╬\\Ed╬r = 100.5 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.005  >  1  (1% Toleranz)  "))},
        {100900.0, 1.0,
         Ok(cp850("V╬\\Ed╬r = 100.9 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.009  >  1  (1% Toleranz)  "))},
        {101100.0, 1.011, Not_Ok(cp850("V╬\\Ed╬r = 101.1 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.011  >  1  "))},
        {102000.0, 1.02, Not_Ok(cp850("V╬\\Ed╬r = 102.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.020  >  1  "))},
        {100000.0, 1.0, Ok(cp850("V╬\\Ed╬r = 100.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.000  ¾  1  "))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.V);
        result = CombinationResult{};
        cap.clear();
        result.V_z_Ed[kSideRight] = k.V;
        EXPECT_EQ(Run(1), 0);
        EXPECT_DOUBLE_EQ(result.U_v[kSideRight], k.stored);
        // the ratio itself is kept beside it, with its band, for the screen
        EXPECT_DOUBLE_EQ(result.U_v_computed[kSideRight], k.V / 100000.0);
        EXPECT_DOUBLE_EQ(result.ratio_band, 0.01);
        EXPECT_TRUE(Has_Line(Printed(), k.line));
    }
}

// The band a ratio line passes by is judged on the checks of the case it is
// given: a case whose side already failed beyond its band prints 1.005 as
// not ok, the next case, checked right after it with no record handed on or
// reset in between, passes by the 1 % tolerance. The record the checks were
// handed with the calculation copy (here the failed case's) plays no part.
TEST_F(ConnectionResistance, TheRatioBandIsTheGivenCasesOwn) {
    Given_Resistances(false);
    const std::string failed = Not_Ok(cp850("V╬\\Ed╬r = 100.5 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.005  >  1  "));
    const std::string passed =
        Ok(cp850("V╬\\Ed╬r = 100.5 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 1.005  >  1  (1% Toleranz)  "));
    CombinationResult beyond{};
    beyond.V_z_Ed[kSideRight] = 100500.0;
    beyond.verdict.U_beyond_at[kSideRight] = 1.2;  // a check of the right side failed beyond its band
    CombinationResult sound{};
    sound.V_z_Ed[kSideRight] = 100500.0;
    calc.verdict = &beyond.verdict;  // the record the checks were handed
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cap.clear();
        EXPECT_EQ(Print_Connection_Resistance(&beyond, cap.stream(), 1), 0);
        EXPECT_TRUE(Has_Line(Printed(), failed));
        cap.clear();
        EXPECT_EQ(Print_Connection_Resistance(&sound, cap.stream(), 1), 0);
        EXPECT_TRUE(Has_Line(Printed(), passed));
    }
    // Each ratio goes into its own case's record, not into the one handed on.
    EXPECT_NEAR(sound.verdict.U_max[kSideRight], 1.005, 1e-9);
    EXPECT_NEAR(beyond.verdict.U_max[kSideRight], 1.005, 1e-9);
    EXPECT_DOUBLE_EQ(beyond.verdict.U_beyond_at[kSideRight], 1.2);
    calc.verdict = nullptr;
}

// No minimum, or a minimum over a resistance that could not be determined,
// is nothing to compare with: the line says which resistance is missing,
// never a ratio marked ok, and the check's result is the error marker.
TEST_F(ConnectionResistance, AMissingResistanceIsAnError) {
    struct Case {
        double V_Rd, N_Rd;
        int V_undetermined, N_undetermined;
        std::string shear, tension;
    };
    const std::string missing = std::string(Mark_Red_Text(" nicht ermittelbar")) + "  ";
    const std::string V = cp850("V╬\\Ed╬r = 80.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r");
    const std::string N = cp850("N╬\\Ed╬r = 20.0 kN: ╬tN╬\\Ed╬r / min N╬\\Rd╬r");
    const Case cases[] = {
        {0.0, 50000.0, 0, 0, Not_Ok((V + cp850(":  min V╬\\Rd╬r") + missing).c_str()),
         Ok((N + " = 0.400  <  1  ").c_str())},
        // the minimum 100 kN would give 0.800, but it passes over V_Rd,2
        {100000.0, 50000.0, 2, 0, Not_Ok((V + cp850(":  V╬\\Rd,2╬r") + missing).c_str()),
         Ok((N + " = 0.400  <  1  ").c_str())},
        {100000.0, 50000.0, 0, 5, Ok((V + " = 0.800  <  1  ").c_str()),
         Not_Ok((N + cp850(":  N╬\\Rd,5╬r") + missing).c_str())},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shear);
        Given_Resistances(false);
        result = CombinationResult{};
        cap.clear();
        calc.side[kSideRight].V_Rd_HT = k.V_Rd;
        calc.side[kSideRight].N_Rd_HT = k.N_Rd;
        result.V_Rd_undetermined[kSideRight] = k.V_undetermined;
        result.N_Rd_undetermined[kSideRight] = k.N_undetermined;
        result.V_z_Ed[kSideRight] = 80000.0;
        result.N_Ed[kSideRight] = 20000.0;
        calc.verdict = &result.verdict;
        EXPECT_EQ(Run(1), 0);
        calc.verdict = nullptr;
        const std::vector<std::string> lines = Printed();
        EXPECT_TRUE(Has_Line(lines, k.shear));
        EXPECT_TRUE(Has_Line(lines, k.tension));
        const bool shear_missing = k.V_Rd == 0.0 || k.V_undetermined > 0;
        EXPECT_EQ(result.U_v[kSideRight], shear_missing ? -1.0 : 0.8);
        EXPECT_EQ(result.U_t[kSideRight], shear_missing ? 0.4 : -1.0);
        EXPECT_EQ(result.U_a[kSideRight], -1.0);
        EXPECT_TRUE(Verdict_Has_Error(&result.verdict));
        EXPECT_STREQ(result.verdict.failed_check, shear_missing ? "Querkraftnachweis (rechts): nicht ermittelbar"
                                                                : "Normalkraftnachweis (rechts): nicht ermittelbar");
    }
}

TEST_F(ConnectionResistance, TheStoredMaximumAndErrorsStay) {
    Given_Resistances(false);
    result.V_z_Ed[kSideRight] = 50000.0;  // 0.5 this time
    result.U_v[kSideRight] = 0.9;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(result.U_v[kSideRight], 0.9);
    EXPECT_EQ(result.U_a[kSideRight], 0.9);
    result.U_v[kSideRight] = -1.0;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(result.U_v[kSideRight], -1.0);
    EXPECT_EQ(result.U_a[kSideRight], -1.0);

    double stored = 0.3;
    Keep_Maximum(&stored, 0.2);
    EXPECT_EQ(stored, 0.3);
    Keep_Maximum(&stored, -1.0);
    EXPECT_EQ(stored, -1.0);
    Keep_Maximum(&stored, 5.0);
    EXPECT_EQ(stored, -1.0);
    // a value that is no number could not be determined either: it is kept
    // and stays, where a comparison with it alone would drop it
    stored = 0.3;
    Keep_Maximum(&stored, std::nan(""));
    EXPECT_TRUE(std::isnan(stored));
    Keep_Maximum(&stored, 5.0);
    EXPECT_TRUE(std::isnan(stored));
}

TEST_F(ConnectionResistance, WithoutVerificationTheUtilisationsAreCleared) {
    Given_Resistances(false);
    calc.verify = 0;
    result.V_z_Ed[kSideRight] = 80000.0;
    result.U_v[kSideRight] = result.U_t[kSideRight] = result.U_vt[kSideRight] = 0.7;
    result.U_v[kSideLeft] = 0.4;
    EXPECT_EQ(Run(1), 0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(result.U_v[s], 0.0);
        EXPECT_EQ(result.U_t[s], 0.0);
        EXPECT_EQ(result.U_vt[s], 0.0);
    }
    EXPECT_FALSE(Contains(Bytes(), "Nachweis der Verbindung"));
}

// The bolts at the secondary beam under shear and normal force at once have a
// utilisation of their own (no resistance to compare with): the line names
// it, it enters the connection's utilisation, and one above 1 says not ok.
TEST_F(ConnectionResistance, TheBoltsUnderBothForcesShowTheirOwnUtilisation) {
    Given_Resistances(false);
    result.V_z_Ed[kSideRight] = 45000.0;  // 0.450 of min V_Rd
    result.N_Ed[kSideRight] = 5000.0;     // 0.100 of min N_Rd
    result.U_vN_bolts[kSideRight] = 0.58;
    EXPECT_EQ(Run(1), 0);
    EXPECT_TRUE(Has_Line(Printed(), Ok(cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: ╬tmax U = 0.580  <  1  "))));
    EXPECT_DOUBLE_EQ(result.U_v[kSideRight], 0.45);
    EXPECT_DOUBLE_EQ(result.U_t[kSideRight], 0.1);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], 0.58);

    cap.clear();
    result = CombinationResult{};
    result.V_z_Ed[kSideRight] = 45000.0;
    result.U_vN_bolts[kSideRight] = 1.2;
    EXPECT_EQ(Run(0), 0);
    EXPECT_TRUE(Has_Line(Printed(), Not_Ok(cp850("Schrauben unter V╬\\Ed╬r und N╬\\Ed╬r: max U = 1.200  >  1  "))));
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], 1.2);
}

TEST_F(ConnectionResistance, LevelZeroShowsTheRatiosOnly) {
    Given_Resistances(false);
    result.V_z_Ed[kSideRight] = 80000.0;
    EXPECT_EQ(Run(0), 0);
    const std::vector<std::string> lines = Printed();
    EXPECT_TRUE(Has_Line(lines, Ok(cp850("V╬\\Ed╬r / min V╬\\Rd╬r = 0.800  <  1  "))));
    EXPECT_FALSE(Has_Line(lines, Ok(cp850("V╬\\Ed╬r = 80.0 kN: ╬tV╬\\Ed╬r / min V╬\\Rd╬r = 0.800  <  1  "))));
    EXPECT_FALSE(Contains(Bytes(), "Anschluss rechts"));  // one side: no side headings
}

TEST_F(ConnectionResistance, OneSideWithoutForceOrVerificationIsLeftOut) {
    Given_Resistances(true);
    result.V_z_Ed[kSideRight] = 80000.0;
    calc.verifying = 0;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(result.U_v[kSideRight], 0.0);
    calc.verifying = 1;
    calc.side[kSideLeft].present = 0;
    result.U_both_sided = 0.33;
    EXPECT_EQ(Run(1), 0);
    EXPECT_DOUBLE_EQ(result.U_v[kSideRight], 0.8);
    EXPECT_EQ(result.U_v[kSideLeft], 0.0);  // no force on the left
    EXPECT_EQ(result.U_both_sided, 0.33);   // one-sided: no bolts shared
}

TEST_F(ConnectionResistance, CleatsGetTheirResistancesFromTheSideChecks) {
    Base_Connection(&calc, kSideRight);
    Cleat_Side(&calc, kSideRight);
    // The legs on the secondary beam: two rows of one M16 bolt.
    ConnectionSide& legs = calc.side[kSideRight];
    Bolt(&legs.fastener_b, kSizeM16, kClass8_8);
    legs.n_z = 2;
    legs.d_z[0] = 50.0, legs.d_z[1] = 100.0;
    legs.n_y = 1;
    legs.d_y[0] = 40.0;
    calc.verifying = 1;
    result.V_z_Ed[kSideRight] = 50000.0;
    Report_Heading_Level = 2;
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(Report_Heading_Level, 2);
    const ConnectionSide& s = calc.side[kSideRight];
    EXPECT_GT(s.V_Rd_HT, 0.0);
    EXPECT_GT(s.V_Rd_NT, 0.0);
    const double min_V_Rd = std::min(s.V_Rd_HT, s.V_Rd_NT);
    EXPECT_DOUBLE_EQ(result.min_V_Rd[kSideRight], min_V_Rd);
    EXPECT_GE(result.U_v[kSideRight], 50000.0 / min_V_Rd - 1e-12);  // the side checks may have stored more
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], result.U_v[kSideRight]);
    const std::string bytes = Bytes();
    EXPECT_TRUE(Contains(bytes, cp850("Tragfähigkeit der Verbindung")));
    EXPECT_TRUE(Contains(bytes, cp850("Winkelschenkel am Hauptträger")));
    EXPECT_FALSE(Has_Utf8_Text(bytes));
}

TEST_F(ConnectionResistance, AFailedSideCheckMakesTheConnectionAnError) {
    Base_Connection(&calc, kSideRight);
    Cleat_Side(&calc, kSideRight);
    calc.side[kSideRight].n_z_ht = 21;  // refused by the side check
    result.V_z_Ed[kSideRight] = 50000.0;
    result.U_a[kSideRight] = 0.3;
    EXPECT_EQ(Run(1), 1);
    EXPECT_EQ(result.U_a[kSideRight], -1.0);
    EXPECT_EQ(result.U_a[kSideLeft], 0.0);  // absent
    EXPECT_FALSE(Contains(Bytes(), "Nachweis der Verbindung"));
}

TEST_F(ConnectionResistance, NoConnectionNoCheck) {
    Given_Resistances(true);
    calc.type = kTypeNone;
    result.V_z_Ed[kSideRight] = 80000.0;
    EXPECT_EQ(Run(2), 0);
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(result.U_v[kSideRight], 0.0);
}

}  // namespace
