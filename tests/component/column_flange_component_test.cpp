// Basic component 4, the column flange in bending: welded beam flanges
// (EN 1993-1-8 6.2.6.4.3 with 4.10) and bolted end plates (6.2.6.4 with
// Table 6.4), with the groups of bolt rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/column_flange_component.h"
#include "component/tstub_lengths.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// EN 1993-1-8 Table 6.2 with prying forces, method 2 for mode 1
// (e_w = d_w/4): the smallest of the three modes, in N.
double Table_6_2(double l_1, double l_2, double t_f, double f_y, double m, double n, double e_w, double sum_F_t) {
    const double M_1 = 0.25 * l_1 * t_f * t_f * f_y;  // γM0 = 1.0
    const double M_2 = 0.25 * l_2 * t_f * t_f * f_y;
    const double F_1 = (8 * n - 2 * e_w) * M_1 / (2 * m * n - e_w * (m + n));
    const double F_2 = (2 * M_2 + n * sum_F_t) / (m + n);
    return std::min({F_1, F_2, sum_F_t});
}

class ColumnFlange : public ::testing::Test {
protected:
    ComponentScope scope;

    // A rolled column (b_fc 300, t_fc 19, t_wc 11, r 27, S235) with an end
    // plate (b_ep 220, t_ep 20) bolted by rows of two M20 10.9, e_2s 60,
    // rows 100 apart, no free end of the column; groups listed.
    ColumnFlangeBendingComponent Bolted(int rows) {
        ColumnFlangeBendingComponent c;
        ColumnFlangeBendingComponent_Init(&c);
        c.normed = 0;
        c.gamma_M0 = 1.0, c.gamma_M2 = 1.25, c.gamma_M7 = 1.1;
        c.connection_kind = kColumnFlangeEndPlate;
        c.t_wc = 11;
        c.column_flange = Grade_Plate(0, 19);
        c.column_flange.b = 300;
        c.s_c = 27;
        c.n_rows = c.n_group_rows = rows;
        c.bolt.size_index = 6;
        c.bolt.class_index = 6;
        for (int i = 0; i < rows; ++i) {
            c.p[i] = 100;
            c.row_bolts[i] = 2;
        }
        c.e_2s = 60;
        c.b_ep = 220, c.t_ep = 20;
        c.bolts_per_row = 2;
        c.tstub_method = 1;
        c.auto_groups = 1;
        c.group_eval = kGroupsListed;
        return c;
    }

    std::string Calc_Lines(ColumnFlangeBendingComponent* c, int level, int* status) {
        ListCapture cap;
        *status = ColumnFlangeBendingComponent_Calc(c, cap.stream(), level);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(ColumnFlange, WeldedBeamFlange) {
    // t_fc = t_fb = 15, S235 both: k = (15/15)·(235/235) = 1;
    // b_eff = t_wc + 2·s_c + 7·k·t_fc = 10 + 2·15 + 7·15 = 145 mm ≤ b_p 200, ≤ b_fc 250;
    // (f_y,fb/f_u,fb)·b_p = 235/360·200 = 130.6 mm ≤ b_eff: applicable.
    // F_t,fc,Rd = 235·15·145/1.0 = 511 125 N.
    ColumnFlangeBendingComponent c;
    ColumnFlangeBendingComponent_Init(&c);
    c.normed = 0;
    c.gamma_M0 = 1.0, c.gamma_M2 = 1.25;
    c.t_wc = 10, c.s_c = 15;
    c.column_flange = Grade_Plate(0, 15);
    c.column_flange.b = 250;
    c.beam_flange = Grade_Plate(0, 15);
    c.beam_flange.b = 200;
    EXPECT_EQ(ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(c.b_eff_welded, 145.0, 1e-9);
    EXPECT_NEAR(c.F_welded, 235.0 * 15 * 145, 1e-6);
    EXPECT_NE(text.find(cp850("wirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2╬/.╬rs + "
                              "7╬/.╬rk╬/.╬rt╬\\f╬r = 145.0 mm,  k = 1.00\n")),
              std::string::npos)
        << text;

    // A thicker column flange keeps k at 1.0: b_eff = 10 + 30 + 7·20 = 180 mm.
    c.column_flange = Grade_Plate(0, 20);
    c.column_flange.b = 250;
    ColumnFlangeBendingComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.b_eff_welded, 180.0, 1e-9);
    // Wider than both b_p and b_fc (b_fc 170 < b_p 200): b_eff = b_fc.
    c.column_flange.b = 170;
    ColumnFlangeBendingComponent_Calc(&c, nullptr, 0);
    EXPECT_NEAR(c.b_eff_welded, 170.0, 1e-9);

    // A butt weld (a_b = t_fb = 15): F_Rd = f_sw,d·a·b_eff = 0.9·360/1.25·15·145 = 563 760 N
    // against F_Ed = 511 125 N: U_w = 0.907.
    c.column_flange = Grade_Plate(0, 15);
    c.column_flange.b = 250;
    c.a_b = 15;
    EXPECT_EQ(Calc_Lines(&c, 1, &status).find(cp850("Nachweis: F╬\\Ed╬r/F╬\\Rd╬r = 0.907")) != std::string::npos, true);
    EXPECT_EQ(status, 0);
}

TEST_F(ColumnFlange, WeldedMethodNotApplicable) {
    // b_fc 120 limits b_eff to 120 mm < (235/360)·200 = 130.6 mm: not applicable, no stiffeners.
    ColumnFlangeBendingComponent c;
    ColumnFlangeBendingComponent_Init(&c);
    c.normed = 0;
    c.gamma_M0 = 1.0, c.gamma_M2 = 1.25;
    c.t_wc = 10, c.s_c = 15;
    c.column_flange = Grade_Plate(0, 15);
    c.column_flange.b = 120;
    c.beam_flange = Grade_Plate(0, 15);
    c.beam_flange.b = 200;
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(c.F_welded, 0.0);
    EXPECT_NE(text.find(cp850("  ⇒  Verfahren nicht anwendbar ")), std::string::npos) << text;
    EXPECT_NE(text.find("Der Anschluss ist auszusteifen (Stegsteifen)"), std::string::npos) << text;
}

TEST_F(ColumnFlange, CheckOfTheBoltedConnection) {
    // b_ep 150 < b_fc - 2·(e_2s - 0.5·d_p) = 200 - 2·(40 - 18.5) = 157 mm.
    ColumnFlangeBendingComponent c = Bolted(2);
    c.column_flange.b = 200;
    c.e_2s = 40;
    c.b_ep = 150;
    ListCapture cap;
    EXPECT_EQ(ColumnFlangeBendingComponent_Check(&c, cap.stream(), 0, 0), 1u);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("Stirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = 150.0 mm < "
                                                 "b╬\\fc╬r - 2╬/.╬r(e╬\\2s╬r-0.5╬/.╬rd╬\\p╬r) = 157.0 mm\n")),
              std::string::npos)
        << Text_Lines(cap.bytes());

    // More group rows than rows raise the rows; more than 20 rows are refused.
    ColumnFlangeBendingComponent d = Bolted(2);
    d.n_group_rows = 3;
    EXPECT_EQ(ColumnFlangeBendingComponent_Check(&d, nullptr, 0, 0), 0u);
    EXPECT_EQ(d.n_rows, 3);
    d.n_rows = 21;
    EXPECT_EQ(ColumnFlangeBendingComponent_Check(&d, nullptr, 0, 0), 1u);

    // Four bolts by a method other than the handbook's: no groups.
    ColumnFlangeBendingComponent f = Bolted(2);
    f.bolts_per_row = 4;
    f.w_2 = 60;
    f.four_bolt_method = kFourBoltReport;
    f.row_bolts[0] = f.row_bolts[1] = 4;
    ColumnFlangeBendingComponent_Check(&f, nullptr, 0, 0);
    EXPECT_EQ(f.auto_groups, 0);
    EXPECT_EQ(f.row_kind[0], 1);
}

TEST_F(ColumnFlange, TwoRowsByHand) {
    // Table 6.4 with m = 0.5·(300 - 11) - 0.8·27 - 60 = 62.9 mm, e = 60 mm,
    // e_min = 60 - (300 - 220)/2 = 20 mm, n = min(20, 1.25·62.9) = 20 mm,
    // e_w = 37/4 = 9.25 mm, t_f = 19, f_y = 235, F_t,Rd = 176 400 N.
    ColumnFlangeBendingComponent c = Bolted(2);
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&c, 2, &status);
    EXPECT_EQ(status, 0) << text;
    const double m = 62.9, e = 60, p = 100;
    EXPECT_NEAR(c.m_row[0], m, 1e-9);
    // Each row on its own, an end row without a free end:
    // l_cp = 2π·m = 395.2, l_nc = 4·m + 1.25·e = 326.6 mm.
    const double l_row = 4 * m + 1.25 * e;
    EXPECT_NEAR(c.l_eff_min_row[0], l_row, 1e-9);
    const double F_row = Table_6_2(l_row, l_row, 19, 235, m, 20, 9.25, 2 * 176400.0);
    EXPECT_NEAR(c.F_row[0], F_row, 0.01);
    EXPECT_NEAR(c.F_row[1], F_row, 0.01);
    // The group of both rows, each an end row of the group:
    // l_cp = π·m + p = 297.6, l_nc = 2·m + 0.625·e + 0.5·p = 213.3 mm;
    // Σl_eff,1 = Σl_eff,2 = 2·213.3 = 426.6 mm, ΣF_t,Rd = 4·176 400 N.
    const double l_group = 2 * (2 * m + 0.625 * e + 0.5 * p);
    ASSERT_EQ(c.group_first[0], 0);
    EXPECT_EQ(c.group_last[0], 1);
    EXPECT_NEAR(c.F_groups[0], Table_6_2(l_group, l_group, 19, 235, m, 20, 9.25, 4 * 176400.0), 0.01);
    EXPECT_EQ(c.group_first[1], -1);
    // Listed groups leave no governing group.
    EXPECT_EQ(c.F_group, 0.0);
    EXPECT_NE(text.find(cp850("F╬\\fc,Rd,1-2╬r = ")), std::string::npos) << text;
}

TEST_F(ColumnFlange, AutomaticGroupsCloseAtAnUnevenPitch) {
    // Rows at 0, 80, 160, 290, 370: p_min 80. Rows 1-2 and 1-3 are evaluated;
    // 1-4 is closed at row 3 (its distances 80 and 130 differ by 50 > 40.001);
    // with two rows after row 3 the widening starts again: rows 4-5.
    ColumnFlangeBendingComponent c = Bolted(5);
    const double p[4] = {80, 80, 130, 80};
    for (int i = 0; i < 4; ++i) c.p[i] = p[i];
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(c.group_first[0], 0);
    EXPECT_EQ(c.group_last[0], 1);
    EXPECT_EQ(c.group_first[1], 0);
    EXPECT_EQ(c.group_last[1], 2);
    EXPECT_EQ(c.group_first[2], 3);
    EXPECT_EQ(c.group_last[2], 4);
    EXPECT_EQ(c.group_first[3], -1);
    EXPECT_NE(text.find(cp850("Abstand der Schraubenreihen voneinander zu groß (p╬\\2-3╬r = 80.0 mm, p╬\\3-4╬r = 130.0 "
                              "mm)  ⇒  Gruppe geschlossen\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("╬HÄquivalenter T-Stummelflansch (Schraubengruppe 4):\n")), std::string::npos);
    EXPECT_EQ(text.find(cp850("(Schraubengruppe 5)")), std::string::npos);

    // Equal distances of 100: no group is closed; four widenings 1-2 .. 1-5.
    ColumnFlangeBendingComponent d = Bolted(5);
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&d, nullptr, 0, 0), 0u);
    ColumnFlangeBendingComponent_Calc(&d, nullptr, 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.group_first[k], 0);
        EXPECT_EQ(d.group_last[k], k + 1);
    }
}

TEST_F(ColumnFlange, GoverningGroupAndDistribution) {
    // The governing group has the smallest resistance per row.
    ColumnFlangeBendingComponent c = Bolted(3);
    c.group_eval = kGroupsGoverning;
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    EXPECT_EQ(ColumnFlangeBendingComponent_Calc(&c, nullptr, 0), 0);
    const double per_row_12 = c.F_groups[0] / 2, per_row_123 = c.F_groups[1] / 3;
    EXPECT_NEAR(c.F_group, per_row_123 < per_row_12 ? c.F_groups[1] : c.F_groups[0], 1e-9);
    EXPECT_EQ(c.governing_group_rows, per_row_123 < per_row_12 ? 3 : 2);

    // Distribution: the rows' resistances never sum above a group's.
    ColumnFlangeBendingComponent d = Bolted(3);
    d.group_eval = kGroupsDistributed;
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&d, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&d, 1, &status);
    EXPECT_LE(d.F_row[0] + d.F_row[1], d.F_groups[0] + 1e-6);
    EXPECT_LE(d.F_row[0] + d.F_row[1] + d.F_row[2], d.F_groups[1] + 1e-6);
    EXPECT_NE(text.find(cp850("Tragfähigkeiten eines Stützenflanschs mit Biegung (einschl. Schraubengruppen, je "
                              "Schraubenreihe):\n")),
              std::string::npos)
        << text;
}

TEST_F(ColumnFlange, ARowOfThreeBoltsIsIgnored) {
    ColumnFlangeBendingComponent c = Bolted(2);
    c.bolts_per_row = 4;
    c.four_bolt_method = kFourBoltHandbook;
    c.w_2 = 60;
    c.e_2s = 40;
    c.row_bolts[0] = 4;
    c.row_bolts[1] = 3;
    c.column_flange.b = 300;
    c.b_ep = 300;
    ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0);
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_NE(text.find("3 Schrauben je Reihe: Schraubenreihe 2 wird ignoriert\n"), std::string::npos) << text;
    EXPECT_EQ(c.F_row[1], 0.0);
    EXPECT_GT(c.F_row[0], 0.0);
    EXPECT_EQ(status, 0);
}

TEST_F(ColumnFlange, StiffenedColumn) {
    // Stiffeners t 10 with welds a 5 at -50 and 250 about the first row; rows at 0, 100, 200.
    // Allowance h = 10/2 + 0.8·√2·5 = 10.657 mm. Row 1: up 0 - (-50 + 10.657) = 39.34 mm;
    // row 2: 139.3 mm either way, more than the 100 to the next row: none;
    // row 3: down 250 - 200 - 10.657 = 39.34 mm. m = 62.9 mm: both within 2·m.
    ColumnFlangeBendingComponent c = Bolted(3);
    c.stiffened = 1;
    c.n_stiffeners = 2;
    c.stiffener = Grade_Plate(0, 10);
    c.stiffener.b = 140;
    c.e_st = -50;
    c.p_st[0] = 300;
    c.a_st = c.a_st_first = 5;
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_EQ(status, 0) << text;
    const double m2 = 50 - (5 + 1.1313708498984762 * 5);
    EXPECT_NEAR(c.m2_row[0], m2, 1e-9);
    EXPECT_EQ(c.m2_row[1], 0.0);
    EXPECT_NEAR(c.m2_row[2], m2, 1e-9);
    EXPECT_NE(text.find(cp850("╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 2 (zwischen den Steifen)\n")), std::string::npos)
        << text;
    EXPECT_EQ(c.group_first[0], 0);
    EXPECT_EQ(c.group_last[1], 2);

    // A stiffener of 2 mm has no allowance: no row lies beside it.
    ColumnFlangeBendingComponent d = Bolted(3);
    d.stiffened = 1;
    d.n_stiffeners = 2;
    d.stiffener = Grade_Plate(0, 2);
    d.e_st = -50;
    d.p_st[0] = 300;
    d.a_st = d.a_st_first = 1;
    ASSERT_EQ(ColumnFlangeBendingComponent_Check(&d, nullptr, 0, 0), 0u);
    ColumnFlangeBendingComponent_Calc(&d, nullptr, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.m2_row[i], 0.0);
}

}  // namespace
