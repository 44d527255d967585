// Basic component 5, the end plate in bending (EN 1993-1-8 6.2.6.5 with
// Table 6.6): the overhang row, the rows between the beam flanges and their
// group, with the checks of the inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/cp850.h"
#include "component/end_plate_component.h"
#include "component/tstub_lengths.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWeldToe = 1.1313708498984762;  // 0.8·√2
// f_vw,d of S235 with γM2 1.25: (360/√3) / (0.8·1.25) = 207.846 N/mm².
const double kFvw = 360.0 / std::sqrt(3.0) / (0.8 * 1.25);

// EN 1993-1-8 Table 6.2 with prying forces, method 2 for mode 1
// (e_w = d_w/4 = 37/4), t_f 20, f_y 235, γM0 1.0: the smallest mode, in N.
double Table_6_2(double l_1, double l_2, double m, double n, double sum_F_t) {
    const double t_f = 20, f_y = 235, e_w = 9.25;
    const double M_1 = 0.25 * l_1 * t_f * t_f * f_y;
    const double M_2 = 0.25 * l_2 * t_f * t_f * f_y;
    const double F_1 = (8 * n - 2 * e_w) * M_1 / (2 * m * n - e_w * (m + n));
    const double F_2 = (2 * M_2 + n * sum_F_t) / (m + n);
    return std::min({F_1, F_2, sum_F_t});
}

class EndPlate : public ::testing::Test {
protected:
    ComponentScope scope;

    // An extended end plate 200 × 500 × 20 (S235) on a beam of h_b 400,
    // t_f 13.5, t_w 8.6, b_f 180 (S235), welds a_f 6 and a_w 4, overhang 80;
    // three rows of two M20 10.9 at 40, 140 and 230 from the tension edge,
    // e_2 50; the column flange 200 × 20.
    EndPlateBendingComponent Plate() {
        EndPlateBendingComponent c;
        EndPlateBendingComponent_Init(&c);
        c.normed = 0;
        c.gamma_M0 = 1.0, c.gamma_M2 = 1.25, c.gamma_M7 = 1.1;
        c.end_plate = Grade_Plate(0, 20);
        c.end_plate.b = 200, c.end_plate.l = 500;
        c.n_rows = c.n_group_rows = 3;
        c.bolt.size_index = 6;
        c.bolt.class_index = 6;
        c.e_1 = 40;
        c.p[0] = 100, c.p[1] = 90;
        c.e_2 = 50;
        c.h_b = 400, c.t_fb = c.t_fb2 = 13.5, c.t_wb = 8.6, c.b_fb = 180;
        c.a_f = 6, c.a_w = 4, c.a_f2 = 6;
        c.h_overhang = 80;
        c.b_fc = 200, c.t_fc = 20;
        c.bolts_per_row = 2;
        for (int i = 0; i < 3; ++i) c.row_bolts[i] = 2;
        c.beam_material.index = 0;
        return c;
    }

    std::string Calc_Lines(EndPlateBendingComponent* c, int level, int* status) {
        ListCapture cap;
        *status = EndPlateBendingComponent_Calc(c, cap.stream(), level);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }

    std::string Check_Lines(EndPlateBendingComponent* c, unsigned* result) {
        ListCapture cap;
        *result = EndPlateBendingComponent_Check(c, cap.stream(), 0, 0);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(EndPlate, ExtendedEndPlateByHand) {
    EndPlateBendingComponent c = Plate();
    ASSERT_EQ(EndPlateBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    int status = -1;
    const std::string text = Calc_Lines(&c, 2, &status);
    EXPECT_EQ(status, 0) << text;
    const double F_t2 = 2 * 176400.0;  // two bolts: 2 · 0.9 · 1000 · 245 / 1.25

    // Overhang (bolt-row outside the tension flange): m_x = (80 - 40) - 0.8·√2·6 = 33.21 mm,
    // e_x = 40, e = 50, w = b_p - 2e = 100:
    // l_cp = min(2π·m_x = 208.7, π·m_x + w = 204.3, π·m_x + 2e = 204.3) = 204.3;
    // l_nc = min(4·m_x + 1.25·e_x = 182.8, e + 2·m_x + 0.625·e_x = 141.4, 0.5·b_p = 100, 141.4) = 100.
    // n = min(e_x, 1.25·m_x) = 40. The weld at the flange (a 6 on both sides over l_eff = 100):
    // 2·207.846·6·100 = 249 415 N.
    const double m_x = 40 - kWeldToe * 6;
    EXPECT_NEAR(c.m_row[0], m_x, 1e-9);
    EXPECT_NEAR(c.l_eff_min_row[0], 100.0, 1e-9);
    EXPECT_NEAR(c.F_row[0], std::min(Table_6_2(100, 100, m_x, 40, F_t2), 2 * kFvw * 6 * 100), 0.01);

    // Rows between the flanges: m = 0.5·(200 - 8.6) - 0.8·√2·4 - 50 = 41.17 mm, e = e_min = 50, n = 50.
    // Row 2 lies beside the tension flange: m2 = 140 - (80 + 13.5) - 0.8·√2·6 = 39.71 mm.
    const double m = 0.5 * (200 - 8.6) - kWeldToe * 4 - 50;
    const double m2 = 140 - 93.5 - kWeldToe * 6;
    EXPECT_NEAR(c.m_row[1], m, 1e-9);
    EXPECT_NEAR(c.m2_row[1], m2, 1e-9);
    EXPECT_EQ(c.m2_row[2], 0.0);  // 229.7 mm to the lower flange exceed 2·m
    const double alpha = TStub_Alpha_Factor(nullptr, 0, m, 50, m2);
    // Row 2 on its own: l_cp = 2π·m = 258.7, l_nc = α·m; the web weld a 4 over Σl_eff,1.
    const double l_2 = std::min(alpha * m, 2 * kPi * m);
    EXPECT_NEAR(c.F_row[1], std::min(Table_6_2(l_2, alpha * m, m, 50, F_t2), 2 * kFvw * 4 * l_2), 0.01);
    // Row 3, an end row without a free edge: l_cp = 2π·m = 258.7, l_nc = 4·m + 1.25·e = 227.2.
    const double l_3 = 4 * m + 1.25 * 50;
    EXPECT_NEAR(c.l_eff_min_row[2], l_3, 1e-9);
    EXPECT_NEAR(c.F_row[2], std::min(Table_6_2(l_3, l_3, m, 50, F_t2), 2 * kFvw * 4 * l_3), 0.01);
    // Prying everywhere: L_b = 40 + 3 + (12.5 + 19)/2 = 58.75 mm below L_b* = 8.8·m³·A_s·n_b/(Σl·t³) ≥ 75 mm.

    // Rows 2 and 3 as a group (pitch 90): row 2, beside the flange, l_nc = 0.5·p + α·m - (2m + 0.625e);
    // row 3, an end row, l_nc = 2m + 0.625e + 0.5p; Σl_eff,nc = α·m + p, below Σl_eff,cp = 2·(π·m + p).
    ASSERT_EQ(c.group_first[0], 1);
    EXPECT_EQ(c.group_last[0], 2);
    const double l_group = alpha * m + 90;
    EXPECT_NEAR(c.l_eff_groups[0], l_group, 1e-9);
    EXPECT_NEAR(c.F_groups[0], std::min(Table_6_2(l_group, l_group, m, 50, 2 * F_t2), 2 * kFvw * 4 * l_group), 0.01);

    EXPECT_NE(text.find(cp850("╬HTeil des Stirnblechs zwischen den Trägerflanschen\n")), std::string::npos);
    // Without automatic groups the one group is reported with its length.
    EXPECT_NE(text.find(cp850("effektive Länge:  Σl╬\\eff╬r = ")), std::string::npos) << text;
}

TEST_F(EndPlate, TheOverhangRowAlone) {
    // What the joint checks ask: the overhang row only.
    EndPlateBendingComponent c = Plate();
    c.only_row = 0;
    c.overhang_l_stub = 0;
    ASSERT_EQ(EndPlateBendingComponent_Check(&c, nullptr, 0, 0), 0u);
    EXPECT_EQ(EndPlateBendingComponent_Calc(&c, nullptr, 0), 0);
    EXPECT_GT(c.F_row[0], 0.0);
    EXPECT_EQ(c.F_row[1], 0.0);
    EXPECT_EQ(c.group_first[0], -1);

    // No overhang row where it equals e_1: row 1 lies between the flanges.
    EndPlateBendingComponent d = Plate();
    d.h_overhang = 40;
    d.p[0] = 60;  // row 2 at 100
    EndPlateBendingComponent_Check(&d, nullptr, 0, 0);
    int status = -1;
    const std::string text = Calc_Lines(&d, 1, &status);
    EXPECT_EQ(text.find(cp850("Überstehender Teil")), std::string::npos) << text;
    EXPECT_GT(d.F_row[0], 0.0);
}

TEST_F(EndPlate, RibsInTheOverhang) {
    // A rib 60 long with d 20, h_overhang 90, e_1 40: (20 + 90) - 40 - 0.001 = 69.999 > 60: not effective.
    EndPlateBendingComponent c = Plate();
    c.h_overhang = 90;
    c.rib = 1;
    c.rib_plate = Grade_Plate(0, 10);
    c.rib_plate.l = 60, c.rib_plate.b = 60;
    c.a_R = 4;
    c.p[0] = 110;
    EndPlateBendingComponent_Check(&c, nullptr, 0, 0);
    int status = -1;
    EXPECT_NE(Calc_Lines(&c, 2, &status).find(cp850("Dreieckrippe: l = 60.0 mm  <  70.0 mm  ⇒  nicht wirksam\n")),
              std::string::npos);

    // A rib 100 long and 50 wide: atan(2) = 1.107 > 0.7856: the proportion hint, no error.
    EndPlateBendingComponent d = Plate();
    d.h_overhang = 110;
    d.e_1 = 50;
    d.p[0] = 110;
    d.end_plate.l = 530;
    d.rib = 1;
    d.rib_plate = Grade_Plate(0, 10);
    d.rib_plate.l = 100, d.rib_plate.b = 50;
    d.a_R = 4;
    unsigned result = 9;
    const std::string text = Check_Lines(&d, &result);
    EXPECT_EQ(result, 0u) << text;
    EXPECT_NE(text.find(cp850("Dreieckrippe: Blechlänge/Blechbreite > 1.0 ") + std::string(Mark_DI3_Condition())),
              std::string::npos)
        << text;
}

TEST_F(EndPlate, OverhangWithoutACorrespondingRow) {
    // x_a = 90 - 40 = 50; row 2 at 40 + 180 = 220, x_b = 220 - (10 + 90) = 120: |70| > 50.
    EndPlateBendingComponent c = Plate();
    c.h_overhang = 90;
    c.t_fb = c.t_fb2 = 10;
    c.p[0] = 180;
    c.n_rows = c.n_group_rows = 2;
    c.overhang_l_stub = 0;
    int status = -1;
    const std::string text = Calc_Lines(&c, 1, &status);
    EXPECT_NE(text.find(cp850("T-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (70.00 > 50.00) ") +
                        kErrorMark),
              std::string::npos)
        << text;
    const double F_T = c.F_row[0];
    // As an L-stub the overhang carries half.
    EndPlateBendingComponent d = c;
    d.overhang_l_stub = 1;
    EndPlateBendingComponent_Calc(&d, nullptr, 0);
    EXPECT_NEAR(d.F_row[0], F_T / 2.0, 1e-6);
}

TEST_F(EndPlate, FailuresOfTheCalculation) {
    // m_x = (h_overhang - e_1) - 0.8·√2·a_f = 5 - 6.79 < 0.001: no length, status 1.
    EndPlateBendingComponent c = Plate();
    c.h_overhang = 45;
    int status = -1;
    const std::string text = Calc_Lines(&c, 0, &status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find(cp850("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !")), std::string::npos)
        << text;

    // A row below the lower face of the beam (at 40 + 100 + 400 = 540 > 80 + 400) is not computed.
    EndPlateBendingComponent d = Plate();
    d.p[1] = 400;
    d.end_plate.l = 700;
    EndPlateBendingComponent_Calc(&d, nullptr, 0);
    EXPECT_EQ(d.F_row[2], 0.0);
    EXPECT_GT(d.F_row[1], 0.0);

    // Four bolts by the research report in a row not beside the flange: taken with two.
    EndPlateBendingComponent f = Plate();
    f.bolts_per_row = 4;
    f.four_bolt_method = kFourBoltReport;
    f.w_2 = 40;
    f.e_2 = 30;
    for (int i = 0; i < 3; ++i) f.row_bolts[i] = 4;
    f.only_row = 2;
    EndPlateBendingComponent_Check(&f, nullptr, 0, 0);
    EndPlateBendingComponent_Calc(&f, nullptr, 0);
    EXPECT_EQ(f.row_bolts[2], 2);
}

TEST_F(EndPlate, CheckOfTheInputs) {
    // The lower flange takes the tension flange's thickness and weld.
    EndPlateBendingComponent c = Plate();
    c.t_fb2 = 0, c.a_f2 = 0;
    unsigned result = 9;
    Check_Lines(&c, &result);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(c.t_fb2, 13.5);
    EXPECT_EQ(c.a_f2, 6.0);

    // An intermediate stiffener 10 from a flange 15 thick lies on it.
    EndPlateBendingComponent d = Plate();
    d.t_fb = 15;
    d.intermediate_stiffener = 1;
    d.t_st = 10, d.p_st = 10, d.a_st = 4;
    const std::string text = Check_Lines(&d, &result);
    EXPECT_EQ(result, 1u);
    EXPECT_NE(text.find(std::string(cp850("Zwischensteife liegt auf dem oberen Trägerflansch ")) + kErrorMark), std::string::npos) << text;

    // Rows are held for 20; more are refused.
    EndPlateBendingComponent e = Plate();
    e.n_rows = 21;
    Check_Lines(&e, &result);
    EXPECT_EQ(result, 1u);

    // A missing column flange width takes the plate's.
    EndPlateBendingComponent f = Plate();
    f.b_fc = 0;
    f.t_fc = 20;
    Check_Lines(&f, &result);
    EXPECT_EQ(f.b_fc, 200.0);
}

}  // namespace
