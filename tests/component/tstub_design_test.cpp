// Design of the equivalent T-stub, EN 1993-1-8 Table 6.2: the three modes
// with and without prying forces, the alternative method for mode 1, the
// L-stub, the web weld and the utilisation against the row forces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/cp850.h"
#include "component/tstub_design.h"
#include "component_test_support.h"
#include "material/fastener_tension.h"
#include "support/list_capture.h"

namespace {

// The common case of the tests: a single row of two M20 10.9 bolts (not
// preloaded: A_s = 245 mm², F_t,Rd = 0.9 · 1000 · 245 / 1.25 = 176 400 N,
// ΣF_t,Rd = 2 · 176 400 = 352 800 N), an S235 flange (f_y = 235), given
// lengths Σl_eff,1 = Σl_eff,2 = 200 mm, m = 40 mm, e_min = 45 mm, so
// n = min(45, 1.25 · 40) = 45 mm; γM0 = 1.0, γM2 = 1.25.
class TStubDesign : public ::testing::Test {
protected:
    ComponentScope scope;
    SafetyFactorSet factors{};

    TStubRecord Given(double t_f) {
        Init_Safety_Factors(&factors);
        factors.gamma_M0 = 1.0;
        factors.gamma_M2 = 1.25;
        factors.gamma_M7 = 1.1;
        TStubRecord r;
        TStubRecord_Init(&r);
        r.factors = &factors;
        r.given_lengths = 1;
        r.sum_l_eff_1 = r.sum_l_eff_2 = 200.0;
        r.bolts_per_row = 2;
        r.e = 45.0;
        r.m = 40.0;
        r.m_design = 40.0;
        r.e_min = 45.0;
        r.flange = Grade_Plate(0, t_f);
        r.bolt.size_index = 6;   // M20
        r.bolt.class_index = 6;  // 10.9
        return r;
    }

    std::string Design_Lines(TStubRecord* r, int level, int* result) {
        ListCapture cap;
        *result = TStubRecord_Design(r, cap.stream(), level, 1);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(TStubDesign, EachModeCanGovern) {
    struct Case {
        const char* what;
        double t_f;
        int mode1_method;
        double want_N;
    };
    const Case cases[] = {
        // t_f = 10: M_pl,1,Rd = 0.25 · 200 · 10² · 235 / 1.0 = 1 175 000 Nmm;
        // F_T,1 = 4 · 1 175 000 / 40 = 117 500 N;
        // F_T,2 = (2 · 1 175 000 + 45 · 352 800) / (40 + 45) = 214 423.5 N; F_T,3 = 352 800 N.
        {"mode 1, method 1", 10.0, 0, 117500.0},
        // Method 2: e_w = d_w / 4 = 37 / 4 = 9.25 mm;
        // F_T,1 = (8 · 45 - 2 · 9.25) · 1 175 000 / (2 · 40 · 45 - 9.25 · (40 + 45))
        //       = 341.5 · 1 175 000 / 2813.75 = 142 607.0 N.
        {"mode 1, method 2", 10.0, 1, 341.5 * 1175000.0 / 2813.75},
        // t_f = 15: M_pl = 0.25 · 200 · 225 · 235 = 2 643 750 Nmm; F_T,1 = 264 375 N;
        // F_T,2 = (5 287 500 + 15 876 000) / 85 = 248 982.35 N.
        {"mode 2", 15.0, 0, 21163500.0 / 85.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStubRecord r = Given(c.t_f);
        r.mode1_method = c.mode1_method;
        EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), 0);
        EXPECT_NEAR(r.F_T_Rd, c.want_N, 0.01);
        EXPECT_EQ(r.l_eff_weld, 200.0);
    }
}

TEST_F(TStubDesign, ModeThreeWithPreloadedBolts) {
    // t_f = 30: F_T,1 = 4 · (0.25 · 200 · 900 · 235) / 40 = 1 057 500 N,
    // F_T,2 = (2 · 10 575 000 + 45 · 352 800) / 85 = 435 600 N, F_T,3 = 352 800 N.
    TStubRecord r = Given(30.0);
    r.bolt.preloaded = 1;
    int result = -1;
    const std::string text = Design_Lines(&r, 2, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_T_Rd, 352800.0, 0.01);
    EXPECT_NE(text.find(cp850("Abstützkräfte treten bei vorgespannten Schrauben immer auf !\n")), std::string::npos)
        << text;
    EXPECT_EQ(text.find(cp850("Grenzdehnlänge")), std::string::npos);
}

TEST_F(TStubDesign, WithoutPryingModesOneAndTwoBecomeOne) {
    // t_f = 30, bolts not preloaded: L_b = t_ges + t_p + (t_k + t_m)/2 = 60 + 3 + (12.5 + 19)/2 = 78.75 mm;
    // L_b* = 8.8 · 40³ · 245 · 1 / (200 · 30³) = 25.55 mm < L_b: no prying forces.
    // F_T,1-2 = 2 · 10 575 000 / 40 = 528 750 N; F_T,3 = 352 800 N governs.
    TStubRecord r = Given(30.0);
    int result = -1;
    const std::string text = Design_Lines(&r, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(r.F_T_Rd, 352800.0, 0.01);
    EXPECT_EQ(r.zeta_F, 0.0);
    EXPECT_NE(text.find(cp850("L╬\\b╬r = 78.8 mm > 25.6 mm = L╬\\b╬r╬/*╬r  ⇒  keine Abstützkräfte !\n"
                              "F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 528.75 kN\n"
                              "F╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = 352.80 kN\n"
                              "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) "
                              "= 352.80 kN\n")),
              std::string::npos)
        << text;
}

TEST_F(TStubDesign, ShortPrintoutOfOneCase) {
    // The t_f = 10 case at print level 1: one plastic moment for both modes
    // (Σl_eff,1 = Σl_eff,2), the bolts, prying (L_b = 20 + 3 + 15.75 = 38.75 mm,
    // L_b* = 8.8 · 64 000 · 245 / (200 · 1000) = 689.92 mm) and the three modes,
    // with the distances their formulas use: n = min(e_min, 1.25·m) =
    // min(45, 1.25·40 = 50) = 45 mm.
    TStubRecord r = Given(10.0);
    int result = -1;
    const std::string text = Design_Lines(&r, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text,
              cp850("Grenzzugkraft des T-Stummelflanschs:\n"
                    "n = min(e╬\\min╬r,1.25╬/.╬rm) = 45.0 mm,  e╬\\min╬r = 45.0 mm,  m = 40.0 mm\n"
                    "für Modus 1+2:  M╬\\pl,Rd╬r = (0.25╬/.╬rΣl╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬rf╬\\y╬r) / γ╬\\M0╬r = 1.18 kNm\n"
                    "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90\n"
                    "für Modus 3:  ΣF╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 352.80 kN\n"
                    "L╬\\b╬r = 38.8 mm ≤ 689.9 mm = L╬\\b╬r╬/*╬r  ⇒  Abstützkräfte können auftreten !\n"
                    "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 117.50 kN\n"
                    "F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬rΣF╬\\t,Rd╬r) / (m+n) = 214.42 kN\n"
                    "F╬\\T,3,Rd╬r = ΣF╬\\t,Rd╬r = 352.80 kN\n"
                    "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, "
                    "F╬\\T,3,Rd╬r) = 117.50 kN\n"));

    // Different lengths give one line per mode.
    r.sum_l_eff_2 = 250.0;
    EXPECT_NE(Design_Lines(&r, 1, &result).find(cp850("für Modus 2:  M╬\\pl,2,Rd╬r")), std::string::npos);
}

TEST_F(TStubDesign, AnLStubHalvesTheResistance) {
    TStubRecord r = Given(10.0);
    r.l_stub = 1;
    EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_T_Rd, 117500.0 / 2.0, 0.01);
    // On a column flange with computed lengths it is no L-stub.
    r.given_lengths = 0;
    EXPECT_FALSE(TStubRecord_Is_L_Stub(&r));
}

TEST_F(TStubDesign, UtilisationJustAboveOneIsTakenAsOne) {
    struct Case {
        double U;
        int want_result;
        double want_U;
    };
    // F_T,Rd = 117 500 N; F_T,Ed = 2 · F_t,Ed = U · F_T,Rd.
    const Case cases[] = {{0.5, 0, 0.5}, {1.0005, 0, 1.0}, {1.001, 1, 1.001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U);
        TStubRecord r = Given(10.0);
        r.check_loads = 1;
        r.F_t_Ed[0] = c.U * 117500.0 / 2.0;
        EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), c.want_result);
        EXPECT_DOUBLE_EQ(r.U_max, c.want_U);
    }
}

TEST_F(TStubDesign, VerdictAndSummary) {
    TStubRecord r = Given(10.0);
    r.check_loads = 1;
    r.print_summary = 1;
    // 1.0005 · 117.5 = 117.56 kN prints as 117.6 kN above F_T,Rd = 117.50 kN:
    // U counts as 1, and the line names the band it passes by.
    r.F_t_Ed[0] = 1.0005 * 117500.0 / 2.0;
    int result = -1;
    const std::string text = Design_Lines(&r, 1, &result);
    const size_t check = text.find(cp850("╬HNachweis\n"));
    ASSERT_NE(check, std::string::npos) << text;
    EXPECT_EQ(text.substr(check),
              std::string(cp850("╬HNachweis\n"
                    "F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 117.6 kN  >  F╬\\T,Rd╬r = 117.50 kN  ⇒  Ausnutzung U = 1.000  ≤  1  "
                    "(0.1% Toleranz)  ")) +
                  Mark_Ok() + "\n" + cp850("maximale Ausnutzung U╬\\max╬r = 1.000  ≤  1  ") + Mark_Ok() + "\n" +
                  cp850("╬B") + Verdict_Proven() + "\n");
}

TEST_F(TStubDesign, WeldOfTheWebCanGovern) {
    // t_f = 30: F_T,Rd = 352 800 N. Web plate S235 t = 10, fillet welds a = 4 on both sides:
    // f_vw,d = (360/√3) / (0.8 · 1.25) = 207.846 N/mm²,
    // F_T,w,Rd = 2 · 207.846 · 4 · 200 = 332 553.8 N < 352 800 N.
    TStubRecord r = Given(30.0);
    r.stiffener = Grade_Plate(0, 10.0);
    r.a_st = 4.0;
    EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_T_Rd, 2.0 * 360.0 / std::sqrt(3.0) / (0.8 * 1.25) * 4.0 * 200.0, 0.01);
    // Not checked when switched off.
    r.no_weld_check = 1;
    EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), 0);
    EXPECT_NEAR(r.F_T_Rd, 352800.0, 0.01);
}

TEST_F(TStubDesign, FourBoltsByTheHandbook) {
    // A row of four bolts between the beam flanges, Σl_eff = 300, m 40, e = e_min 40, w 60:
    // n1 = w = 60, n = min(1.25·40, 60 + 40) = 50, n2 = min(40, 50 + 60) = 40; ΣF_t,Rd = 4 · 176 400 = 705 600 N.
    struct Case {
        double t_f;
        double want_N;
        bool additional;
    };
    const Case cases[] = {
        // t_f 15: M_pl = 0.25 · 300 · 225 · 235 = 3 965 625 Nmm; F_T,1 = 4 · M / 40 = 396 562.5 N;
        // F_T,2 = (2 · 3 965 625 + 100 · 0.25 · 705 600 · (3.6 - 1.6 · 60/100)) / (40 + 100)
        //       = (7 931 250 + 46 569 600) / 140 = 389 291.79 N; F_T,3 = 0.9 · 705 600 = 635 040 N.
        {15.0, 54500850.0 / 140.0, false},
        // t_f 40: M_pl = 28 200 000 Nmm; F_T,2 = (56 400 000 + 46 569 600) / 140 = 735 497 N > F_T,3:
        // F_T,3 governs, F_T,4 = 3.6 · M / (1.8 · 40 + 0.8 · 60) = 846 000 N does not limit it.
        {40.0, 635040.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t_f);
        TStubRecord r = Given(c.t_f);
        r.bolts_per_row = 4;
        r.w = 60.0;
        r.e = r.e_min = 40.0;
        r.inner_row = 1;
        r.sum_l_eff_1 = r.sum_l_eff_2 = 300.0;
        int result = -1;
        const std::string text = Design_Lines(&r, 1, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(r.kind, kTStubEndPlate);
        EXPECT_NEAR(r.F_T_Rd, c.want_N, 0.01);
        EXPECT_EQ(text.find(cp850("Zusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ≤  F╬\\T,4,Rd╬r  ⇒  "
                                  "F╬\\T,3,Rd╬r = 635.04 kN\n")) != std::string::npos,
                  c.additional)
            << text;
    }
}

TEST_F(TStubDesign, FourBoltsByTheDissertation) {
    // Inner row beside the beam flange of a connection without overhang: m 40, m2 = m_s 35, w 60, e 40,
    // b_p = l_f = 300, b_st = stiffener length 200, beam flange t_st 12 (S235), web t_w 10, Σl_eff = 300, t_f 15.
    TStubRecord r = Given(15.0);
    r.bolts_per_row = 4;
    r.four_bolt_method = kFourBoltDissertation;
    r.inner_row = 1, r.beside_stiffener = 1, r.ih2 = 1;
    r.m2 = 35.0, r.w = 60.0, r.e = r.e_min = 40.0;
    r.flange.l = 300.0;
    r.stiffener = Grade_Plate(0, 12.0);
    r.stiffener.l = 200.0;
    r.t_w = 10.0;
    r.sum_l_eff_1 = r.sum_l_eff_2 = 300.0;
    EXPECT_EQ(TStubRecord_Design(&r, nullptr, 0, 1), 0);

    // Weights: Σ = 2/35³ + 1/40³ + 1/100³; ζ_F = (2/35³)/Σ = 0.7372, ζ_S = (1/40³ + 1/100³)/Σ = 0.2628.
    const double sum = 2 / 42875.0 + 1 / 64000.0 + 1 / 1e6;
    const double zeta_F = (2 / 42875.0) / sum, zeta_S = (1 / 64000.0 + 1 / 1e6) / sum;
    // w1 = 300 - 2·(60 + 40) = 100; β_Fi = (100 + 60)/200 = 0.8, β_Fa = 0.2.
    // M_pl = 0.25·300·15²·235 = 3 965 625; M_pl,st = 0.25·300·12²·235 = 2 538 000; F_t,Rd = 176 400 N.
    const double M = 3965625.0, M_st = 2538000.0, F_t = 176400.0;
    const double n = 50.0, m_s = 35.0, n_s = 43.75;
    // Mode 1 (method 1): F_T,1 = (2M + 2·min(M, M_st))·ζ_F/m_s + 4M·ζ_S/m.
    const double F1 = (2 * M + 2 * M_st) * zeta_F / m_s + 4 * M * zeta_S / 40.0;
    // Mode 2: (2M(β_Fi ζ_F + ζ_S) + 2n F_t)/(m + n) + (2·min(M, M_st)·β_Fa·ζ_F + 2 n_s F_t)/(m_s + n_s).
    const double F2 = (2 * M * (0.8 * zeta_F + zeta_S) + 2 * n * F_t) / (40.0 + n) +
                      (2 * M_st * 0.2 * zeta_F + 2 * n_s * F_t) / (m_s + n_s);
    // Mode 3: 4 · 176 400 = 705 600 N. Beam flange and web: A_F = 200·12 = 2400 mm²,
    // A_S = Σl_eff,1·ζ_S·t_w = 788.3 mm², (A_F + A_S)·235/1.0 = 749 254 N does not govern.
    EXPECT_NEAR(r.zeta_F, zeta_F, 1e-12);
    EXPECT_NEAR(r.F_T_Rd, std::min({F1, F2, 705600.0}), 0.01);
    EXPECT_GT((2400.0 + 300.0 * zeta_S * 10.0) * 235.0, r.F_T_Rd);
}

TEST_F(TStubDesign, ResistanceThatCannotBeFormedIsNoProof) {
    // Method 2 with m = 40, e_min = 5: n = 5, 2·m·n - e_w·(m + n) = 400 - 9.25 · 45 = -16.25 ≤ 0.
    TStubRecord r = Given(10.0);
    r.mode1_method = 1;
    r.e_min = 5.0;
    r.check_loads = 1;
    r.F_t_Ed[0] = 10000.0;
    int result = -1;
    const std::string text = Design_Lines(&r, 1, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.status & 1u, 1u);
    EXPECT_EQ(r.F_T_Rd, 0.0);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_NE(text.find(cp850("F╬\\T,1,Rd╬r nicht ermittelbar: Nenner ≤ 0 ") + kErrorMark), std::string::npos) << text;

    // No partial factor: no resistance rather than an infinite one.
    TStubRecord g = Given(10.0);
    factors.gamma_M0 = 0.0;
    EXPECT_EQ(TStubRecord_Design(&g, nullptr, 0, 1), 1);
    EXPECT_EQ(g.F_T_Rd, 0.0);
    // No γM2: the bolts carry nothing, F_T,Rd = F_T,3,Rd = 0, and that is no proof either.
    TStubRecord b = Given(10.0);
    factors.gamma_M2 = 0.0;
    EXPECT_EQ(TStubRecord_Design(&b, nullptr, 0, 1), 1);
    EXPECT_EQ(b.F_T_Rd, 0.0);
}

TEST_F(TStubDesign, InputErrors) {
    // Missing lengths: status bit 0 and U_max -1, with the failing verdict.
    TStubRecord r = Given(10.0);
    r.given_lengths = 0;
    r.sum_l_eff_1 = 0.0;
    r.check_loads = 1;
    r.print_summary = 1;
    int result = -1;
    const std::string text = Design_Lines(&r, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.U_max, -1.0);
    EXPECT_EQ(text, cp850("╬B") + std::string(Verdict_Capacity_Exceeded()) + "\n");

    // A failed input check under the quiet flag returns at once, results cleared.
    TStubRecord q = Given(10.0);
    q.flange.t = 0.0;
    EXPECT_EQ(TStubRecord_Design(&q, nullptr, 0, 1), 1);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(q.U_max, 0.0);
    // Without it the failure is recorded.
    EXPECT_EQ(TStubRecord_Design(&q, nullptr, 0, 0), 1);
    EXPECT_EQ(q.status & 1u, 1u);
    EXPECT_EQ(q.U_max, -1.0);
}

// A row force that is no finite number proves nothing.
TEST_F(TStubDesign, NoNaNOrInfinityIsProven) {
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        TStubRecord r = Given(10.0);
        r.check_loads = 1;
        r.print_summary = 1;
        r.F_t_Ed[0] = x;
        int result = -1;
        const std::string text = Design_Lines(&r, 1, &result);
        EXPECT_EQ(text.find(Verdict_Proven()), std::string::npos) << text;
        EXPECT_NE(text.find(Verdict_Capacity_Exceeded()), std::string::npos) << text;
    }
}

}  // namespace
