// Effective lengths of the equivalent T-stub (EN 1993-1-8 6.2.6.4 with
// Table 6.4, 6.2.6.5 with Table 6.6), the factor α of Figure 6.11, the
// distances m and e_min and the layout check.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/tstub_lengths.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class TStubLengths : public ::testing::Test {
protected:
    ComponentScope scope;

    // A column-flange T-stub of one row: m 40, e 50, two bolts.
    TStubRecord Column_Row() {
        TStubRecord r;
        TStubRecord_Init(&r);
        r.bolts_per_row = 2;
        r.m = 40.0;
        r.e = 50.0;
        r.p = 80.0;
        return r;
    }
};

TEST_F(TStubLengths, AlphaOfFigure611) {
    struct Case {
        const char* what;
        double m, e, m2, want;
    };
    const Case cases[] = {
        // λ1 = λ2 = 30/70 = 0.4286; bisection 6.225, 7.1125, 6.66875, 6.446875, 6.3359375,
        // 6.28046875: its curve gives λ1 = 0.42839, within 0.1 % of 0.42857.
        {"bisection", 30, 40, 30, 6.28046875},
        // λ1 = 0.75 ≥ λ1,lim(4.45) = 0.7353 with λ2 = 1.7 beyond λ2,lim = 1.636.
        {"upper bound", 75, 25, 170, 4.45},
        // λ2 = 0 lies below the curve 8 for every λ1 < 1.
        {"lower bound", 30, 40, 0, 8.0},
        {"no m", 0.0005, 40, 30, -1.0},
        {"no e", 30, 0.0, 30, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListCapture cap;
        EXPECT_DOUBLE_EQ(TStub_Alpha_Factor(cap.stream(), 1, c.m, c.e, c.m2), c.want);
        VuzWrt_EndText(cap.stream());
        if (c.want < 0) {
            EXPECT_EQ(cap.bytes(), "");
        }
    }
    ListCapture cap;
    TStub_Alpha_Factor(cap.stream(), 1, 30, 40, 30);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("Beiwert für ausgesteifte Stützenflansche/Stirnbleche α = 6.28 (berechnet)\n"));

    cap.clear();
    TStub_Alpha_Factor(cap.stream(), 2, 30, 40, 30);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"
                    "Eingabewerte λ╬\\1╬r = m / (m+e) = 0.429,  λ╬\\2╬r = m╬\\2╬r / (m+e) = 0.429  ⇒  α = 6.28 (berechnet)\n"));
}

TEST_F(TStubLengths, AlphaFromTheDigitisedCurves) {
    // At λ2 = 0.4 the row of 0.4 holds 0.24 (α 8), 0.34 (α 7), 0.44 (α 6.2832).
    EXPECT_DOUBLE_EQ(TStub_Alpha_From_Table(0.44, 0.4), 6.2832);
    // λ1 = 0.39 between the curves 7 (0.34) and 6.2832 (0.44):
    // α = 7 + (0.39 - 0.34)/(0.44 - 0.34) · (6.2832 - 7) = 6.6416.
    EXPECT_NEAR(TStub_Alpha_From_Table(0.39, 0.4), 6.6416, 1e-12);
    // Below the curve 8 (λ1 raised to 0.23 first).
    EXPECT_DOUBLE_EQ(TStub_Alpha_From_Table(0.1, 0.8), 8.0);
    // Outside the table.
    EXPECT_EQ(TStub_Alpha_From_Table(0.95, 0.4), -1.0);
    EXPECT_EQ(TStub_Alpha_From_Table(0.5, 0.01), -1.0);
    EXPECT_EQ(TStub_Alpha_From_Table(0.5, 1.5), -1.0);
    // The closed form lies near the digitised values: curve 6.2832 at 0.4 gives 0.4428.
    EXPECT_NEAR(TStub_Alpha_Curve(6.2832, 0.4), 0.44, 0.005);
}

TEST_F(TStubLengths, ColumnFlangeSingleRows) {
    struct Case {
        const char* what;
        int inner;
        double e1;
        double want_1, want_2;
    };
    // m 40, e 50 (Table 6.4, bolt-row considered individually):
    const Case cases[] = {
        // inner: l_cp = 2π·40 = 251.33, l_nc = 4·40 + 1.25·50 = 222.5.
        {"inner row", 1, 0.0, 222.5, 222.5},
        // end row, e1 = 60: l_cp = min(251.33, π·40 + 120 = 245.66), l_nc = min(222.5, 80 + 31.25 + 60 = 171.25).
        {"end row", 0, 60.0, 171.25, 171.25},
        // end row at e1 = 300: l_cp = min(251.33, 725.66) = 251.33, l_nc = min(222.5, 411.25) = 222.5.
        {"far end", 0, 300.0, 222.5, 222.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStubRecord r = Column_Row();
        r.rows_individually = 1;
        r.inner_row = c.inner;
        r.e1 = c.e1;
        TStub_Effective_Lengths(&r, kTStubColumnFlange, 37.0, nullptr, 0, 0);
        EXPECT_NEAR(r.sum_l_eff_1, c.want_1, 1e-9);
        EXPECT_NEAR(r.sum_l_eff_2, c.want_2, 1e-9);
    }

    // The printout of one row at level 2.
    TStubRecord r = Column_Row();
    r.rows_individually = 1;
    r.e1 = 60.0;
    ListCapture cap;
    TStub_Effective_Lengths(&r, kTStubColumnFlange, 37.0, cap.stream(), 2, 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)\n"
                    "(andere) äußere Schraubenreihe\n"
                    "l╬\\eff,cp,a╬r = min(2╬/.╬rπ╬/.╬rm, π╬/.╬rm + 2╬/.╬re╬\\1╬r) = 245.7 mm\n"
                    "l╬\\eff,nc,a╬r = min(4╬/.╬rm + 1.25╬/.╬re, 2╬/.╬rm + 0.625╬/.╬re + e╬\\1╬r) = 171.2 mm\n"
                    "für Modus 1:  Σl╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = 171.2 mm\n"
                    "für Modus 2:  Σl╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 171.2 mm\n"));
}

TEST_F(TStubLengths, ColumnFlangeGroupOfThreeRows) {
    // Group values of Table 6.4 with m 40, e 50, p 80 and no free end:
    // outer row l_cp,a = π·40 + 80 = 205.66, l_nc,a = 2·40 + 0.625·50 + 0.5·80 = 151.25;
    // inner row l_cp,i = 2·80 = 160, l_nc,i = 80.
    TStubRecord r = Column_Row();
    r.rows = 3;
    TStub_Effective_Lengths(&r, kTStubColumnFlange, 37.0, nullptr, 0, 0);
    // Σl_cp = l_cp,a + 2·l_cp,i = 525.66; Σl_nc = 151.25 + 2·80 = 311.25.
    EXPECT_NEAR(r.sum_l_eff_1, std::min(311.25, kPi * 40 + 80 + 2 * 160), 1e-9);
    EXPECT_NEAR(r.sum_l_eff_2, 311.25, 1e-9);

    // With a stiffener beside an inner row (m2 = 30): α = 6.5925 (λ1 = 0.444, λ2 = 0.333);
    // l_cp,si = π·40 + 80 = 205.66, l_nc,si = 0.5·80 + α·40 - (80 + 31.25) = 192.45;
    // Σl_cp = l_cp,a + l_cp,si + l_cp,i = 571.33, Σl_nc = 151.25 + 192.45 + 80 = 423.70.
    r = Column_Row();
    r.rows = 3;
    r.beside_stiffener = 1;
    r.m2 = 30.0;
    ListCapture cap;
    TStub_Effective_Lengths(&r, kTStubColumnFlange, 37.0, cap.stream(), 2, 0);
    VuzWrt_EndText(cap.stream());
    const double alpha = TStub_Alpha_Factor(nullptr, 0, 40, 50, 30);
    EXPECT_NEAR(alpha, 6.59248046875, 1e-12);
    const double nc = 151.25 + (40 + alpha * 40 - 111.25) + 80;
    EXPECT_NEAR(r.sum_l_eff_2, nc, 1e-9);
    EXPECT_NEAR(r.sum_l_eff_1, std::min(nc, 2 * (kPi * 40 + 80) + 160), 1e-9);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                              " ⇒  Σl╬\\eff,cp╬r = l╬\\eff,cp,a╬r + l╬\\eff,cp,si╬r + l╬\\eff,cp,i╬r = 571.3 mm\n"
                              " ⇒  Σl╬\\eff,nc╬r = l╬\\eff,nc,a╬r + l╬\\eff,nc,si╬r + l╬\\eff,nc,i╬r = 423.7 mm\n")),
              std::string::npos)
        << text;

    // The end plate counts the rows the same way.
    r = Column_Row();
    r.rows = 3;
    TStub_Effective_Lengths(&r, kTStubEndPlate, 37.0, nullptr, 0, 0);
    EXPECT_NEAR(r.sum_l_eff_2, 311.25, 1e-9);
}

TEST_F(TStubLengths, EndRowBesideAStiffenerInAGroupIsNotRelevant) {
    TStubRow row{};
    row.beside_stiffener = 1;
    row.m = 40;
    row.e = 50;
    row.e1 = 60;
    row.m2 = 30;
    row.p = 80;
    ListCapture cap;
    TStub_Column_Flange_Row_Lengths(&row, cap.stream(), 2);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(row.l_cp_sa, 0.0);
    EXPECT_EQ(row.l_nc_sa, 0.0);
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n")), std::string::npos);

    // On its own, with e1 = 60: l_cp = min(2π·40, π·40 + 120) = 245.66,
    // l_nc = e1 + α·m - (2m + 0.625e) = 60 + 6.5925·40 - 111.25 = 212.45.
    row.individually = 1;
    TStub_Column_Flange_Row_Lengths(&row, nullptr, 0);
    EXPECT_NEAR(row.l_cp_sa, kPi * 40 + 120, 1e-9);
    EXPECT_NEAR(row.l_nc_sa, 60 + 6.59248046875 * 40 - 111.25, 1e-9);
}

TEST_F(TStubLengths, OverhangRow) {
    // Table 6.6, bolt-row outside the tension flange: m_x 35, e_x 40, e 40, b_p 200, w = b_p - 2e = 120:
    // l_cp = min(2π·35 = 219.91, π·35 + 120 = 229.96, π·35 + 80 = 189.96) = 189.96;
    // l_nc = min(4·35 + 1.25·40 = 190, 40 + 70 + 25 = 135, 100, 60 + 70 + 25 = 155) = 100.
    TStubRecord r;
    TStubRecord_Init(&r);
    r.bolts_per_row = 2;
    r.m1 = 35;
    r.e1 = 40;
    r.e = 40;
    r.b_p = 200;
    r.rows = 3;  // the layout check makes the overhang a single row on its own
    ListCapture cap;
    TStub_Effective_Lengths(&r, kTStubOverhang, 37.0, cap.stream(), 2, 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.rows_individually, 1);
    EXPECT_EQ(r.beside_stiffener, 1);
    EXPECT_NEAR(r.sum_l_eff_1, 100.0, 1e-9);
    EXPECT_NEAR(r.sum_l_eff_2, 100.0, 1e-9);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("╬Se╬\\x╬r╬S = e╬\\1╬r╬S = 40.0 mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = 35.0 mm,  w = b╬\\p╬r╬S-2╬/.╬r╬Se = "
                              "120.0 mm  mit  b╬\\p╬r╬S = 200.0 mm,  e = 40.0 mm\n"
                              "äußere Schraubenreihe neben dem Trägerzugflansch, ohne Stirnblechsteife (nicht genormt)\n")),
              std::string::npos)
        << text;

    // A given spacing w = 100 is used as it stands: l_cp = min(219.91, 209.96, 189.96).
    TStubRecord_Init(&r);
    r.bolts_per_row = 2;
    r.m1 = 35, r.e1 = 40, r.e = 40, r.b_p = 200, r.w_overhang = 100;
    TStubRow row{};
    row.individually = 1, row.beside_stiffener = 1, row.m_x = 35, row.e1 = 40, row.e = 40, row.b_p = 200, row.w = 30;
    TStub_End_Plate_Row_Lengths(&row, nullptr, 0);
    // w = 30: l_cp = min(219.91, π·35 + 30 = 139.96, 189.96); l_nc = min(190, 135, 100, 15 + 95 = 110) = 100.
    EXPECT_NEAR(row.l_cp_sa, kPi * 35 + 30, 1e-9);
    EXPECT_NEAR(row.l_nc_sa, 100.0, 1e-9);
}

// Rows of four bolts in a group (handbook method), where the pattern term
// 2πm + 2w2 + 2p governs the circular patterns: m 30, w2 60, p 50.
TEST_F(TStubLengths, FourBoltRowsInAGroupTakeTwoPitchesInThePatternTerm) {
    struct Case {
        const char* what;
        int inner_row, beside_stiffener;
        double m, w3, e1, m2;
        double l_cp, l_nc;  // l_nc < 0: not checked here
    };
    // 2π·30 = 188.50, π·30 = 94.25; 2π·40 = 251.33, π·40 = 125.66.
    const Case cases[] = {
        // Inner row, w3 100: l_cp = min(188.50 + 120 + 100 = 408.50, 94.25 + 2·160 + 50 = 464.25);
        // l_nc = 4·30 + 1.25·160 + 50 = 370.
        {"inner row", 1, 0, 30.0, 100.0, 40.0, 0.0, 2 * kPi * 30 + 120 + 100, 370.0},
        // Outer row, w3 40, e1 100: l_cp = min(408.50, 188.50 + 400 + 200 = 788.50,
        // 94.25 + 200 + 100 + 60 = 454.25); l_nc = 2·30 + 0.625·100 + 100 = 222.5.
        {"outer row", 0, 0, 30.0, 40.0, 100.0, 0.0, 2 * kPi * 30 + 120 + 100, 222.5},
        // Inner row beside a stiffener, m 40, w3 100, m2 35: l_cp = min(251.33 + 120 + 100 = 471.33,
        // 125.66 + 2·160 + 50 = 495.66); its l_nc = α·m + p takes α from the chart.
        {"inner row beside a stiffener", 1, 1, 40.0, 100.0, 40.0, 35.0, 2 * kPi * 40 + 120 + 100, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStubRow row{};
        row.inner_row = c.inner_row;
        row.beside_stiffener = c.beside_stiffener;
        row.m = c.m, row.w2 = 60, row.e = c.w3, row.p = 50, row.e1 = c.e1, row.m2 = c.m2, row.b_p = 400;
        TStub_Four_Bolt_Row_Lengths(&row, kFourBoltHandbook, nullptr, 0);
        const double l_cp = c.beside_stiffener ? row.l_cp_si : c.inner_row ? row.l_cp_i : row.l_cp_a;
        const double l_nc = c.beside_stiffener ? row.l_nc_si : c.inner_row ? row.l_nc_i : row.l_nc_a;
        EXPECT_NEAR(l_cp, c.l_cp, 1e-9);
        if (c.l_nc >= 0.0) {
            EXPECT_NEAR(l_nc, c.l_nc, 1e-9);
        }
    }
}

TEST_F(TStubLengths, FourBoltsPerRow) {
    // Handbook method, inner row beside the beam flange on its own: m 40, w2 60, w3 = e = 40, m2 35.
    // α with e = w2 + w3 = 100: λ1 = 0.286, λ2 = 0.25 lies below the curve 8, α = 8.
    // l_cp = min(4π·40 = 502.65, 2(π·40 + 60) = 371.33, π·40 + 2·100 = 325.66) = 325.66;
    // l_nc = min(8·40 = 320, 4·40 + 1.25·100 = 285) = 285.
    TStubRow row{};
    row.individually = 1, row.inner_row = 1, row.beside_stiffener = 1;
    row.m = 40, row.w2 = 60, row.e = 40, row.m2 = 35, row.b_p = 300;
    TStub_Four_Bolt_Row_Lengths(&row, kFourBoltHandbook, nullptr, 0);
    EXPECT_NEAR(row.l_cp_si, kPi * 40 + 200, 1e-9);
    EXPECT_NEAR(row.l_nc_si, 285.0, 1e-9);
    // The research report: l_cp = 4π·40, l_nc = α·m = 320.
    TStub_Four_Bolt_Row_Lengths(&row, kFourBoltReport, nullptr, 0);
    EXPECT_NEAR(row.l_cp_si, 4 * kPi * 40, 1e-9);
    EXPECT_NEAR(row.l_nc_si, 320.0, 1e-9);
    // Rows in a group exist for the handbook only.
    row.individually = 0;
    TStub_Four_Bolt_Row_Lengths(&row, kFourBoltDissertation, nullptr, 0);
    EXPECT_EQ(row.l_cp_si, 0.0);
    EXPECT_EQ(row.l_nc_si, 0.0);

    // A group of rows with four bolts gets no lengths: the design refuses it.
    TStubRecord r;
    TStubRecord_Init(&r);
    r.bolts_per_row = 4;
    r.rows = 2;
    r.m = 40, r.e = 40, r.w = 60, r.p = 80;
    r.distance_check = 0;
    TStub_Effective_Lengths(&r, kTStubEndPlate, 37.0, nullptr, 0, 0);
    EXPECT_EQ(r.sum_l_eff_1, 0.0);
    EXPECT_EQ(r.sum_l_eff_2, 0.0);
}

TEST_F(TStubLengths, DistancesMAndEMin) {
    // m = 0.5·(b_f - t_w) - w_s - e = 0.5·(300 - 11) - 0.8·27 - 60 = 62.9 mm.
    EXPECT_NEAR(TStub_Distance_M(kTStubColumnFlange, 300, 11, 0.8 * 27, 60, 0, 0, nullptr, 0), 62.9, 1e-9);
    EXPECT_EQ(TStub_Distance_M(kTStubColumnFlange, 300, 11, 0, 60, 0, 45.0, nullptr, 0), 45.0);
    EXPECT_EQ(TStub_Distance_M(kTStubOverhang, 300, 11, 0, 60, 33.0, 0, nullptr, 0), 33.0);
    EXPECT_EQ(TStub_Distance_M(kTStubColumnFlange, 100, 10, 0, 45.0005, 0, 0, nullptr, 0), 0.0);
    // e_min: a flange 40 wider than the other plate loses 20 at each side.
    EXPECT_NEAR(TStub_Distance_E_Min(kTStubColumnFlange, 300, 260, 60, 0, nullptr, 0), 40.0, 1e-9);
    EXPECT_EQ(TStub_Distance_E_Min(kTStubColumnFlange, 240, 260, 60, 0, nullptr, 0), 60.0);
    EXPECT_EQ(TStub_Distance_E_Min(kTStubOverhang, 240, 260, 60, 35, nullptr, 0), 35.0);

    ListCapture cap;
    TStub_Distance_M(kTStubColumnFlange, 100, 10, 0, 50, 0, 0, cap.stream(), 2);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Abstand der Schraubenachse vom Stummelsteg m = 0.5╬/.╬r(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = -5.0 mm,  "
                    "e = 50.0 mm,  w╬\\s╬r = 0.0 mm\n"
                    "Abstand m ≤ 0  ⇒  Fehler ") +
                  kErrorMark + "\n");
}

TEST_F(TStubLengths, LayoutCheck) {
    // The column flange has two bolts per row, whatever is given.
    TStubRecord r;
    TStubRecord_Init(&r);
    EXPECT_EQ(r.bolts_per_row, 0);
    r.bolts_per_row = 4;
    r.m = 40, r.e = 50;
    EXPECT_EQ(TStub_Check_Layout(&r, kTStubColumnFlange, 37.0, nullptr, 0), 0);
    EXPECT_EQ(r.bolts_per_row, 2);

    // e below d_p/2 = 18.5 fails, with one list line.
    r.e = 18.0;
    ListCapture cap;
    EXPECT_EQ(TStub_Check_Layout(&r, kTStubColumnFlange, 37.0, cap.stream(), 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 18.0 mm < d╬\\p╬r/2 = 18.5 mm\n"));
    // Distance checks that only report never fail; none at all with 0.
    r.distance_check = 2;
    EXPECT_EQ(TStub_Check_Layout(&r, kTStubColumnFlange, 37.0, nullptr, 0), 0);
    r.distance_check = 0;
    EXPECT_EQ(TStub_Check_Layout(&r, kTStubColumnFlange, 37.0, nullptr, 0), 0);

    // Four bolts by the research report: single inner rows beside a stiffener only.
    TStubRecord f;
    TStubRecord_Init(&f);
    f.bolts_per_row = 4;
    f.four_bolt_method = kFourBoltReport;
    f.rows = 2;
    f.m = 40, f.e = 40, f.w = 60, f.p = 80;
    cap.clear();
    EXPECT_EQ(TStub_Check_Layout(&f, kTStubEndPlate, 37.0, cap.stream(), 0), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht "
                    "zugelassen!\n"
                    "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n"
                    "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife "
                    "liegen!\n"));
    // These concern the method, not a distance: they fail without distance checks too.
    f.distance_check = 0;
    EXPECT_EQ(TStub_Check_Layout(&f, kTStubEndPlate, 37.0, nullptr, 0), 1);
}

}  // namespace
