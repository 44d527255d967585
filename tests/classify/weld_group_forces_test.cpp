// The weld-group check from the distribution of the forces to the result:
// elastic shares and the conventional shear split, the stresses at the end
// points, the design of every point (EN 1993-1-8, 4.5.3), the result and the
// extreme stresses. Expected values are worked out by hand.

#include <cmath>
#include <string>

#include "listout/report_markup.h"
#include "weld_group_test_support.h"

namespace {

class WeldGroupForces : public WeldGroupTest {
protected:
    std::string Printed(WeldGroup* g, int detail, int limits_print = 0, int intermediate = 0, int* result = nullptr) {
        ListCapture cap;
        const int r = Check_Weld_Group(g, cap.stream(), detail, limits_print, 0, intermediate);
        if (result) *result = r;
        return Text_Lines(cap.bytes());
    }
};

// Two lines of 5 × 200 mm along z at y ±100 mm (a 200 × 200 bar):
// A_i = 1000 mm², I_w,z = 2 · 1000 · 100² = 2·10⁷ mm⁴.
WeldGroup Two_Lines(int shear_mode) {
    WeldGroup g = Flat_Bar_Group(200, 200);
    g.a_w[1] = g.a_w[2] = 5;
    g.no_weld_limits = 1;
    g.shear_mode = shear_mode;
    return g;
}

// The group's lines with the design forces and the section values, ready
// for the distribution.
LineSection Distributed(WeldGroup* g, int* result) {
    LineSection ls = Lines_Of(g);
    ls.detail = 2;  // the column switches are all off at detail 0
    Clean_Point_Heights(&ls);
    ls.N_Ed *= 0.001;
    Weld_Group_Design_Forces(&ls);
    Weld_Line_Section_Values(&ls);
    *result = Distribute_Weld_Forces(&ls);
    return ls;
}

TEST_F(WeldGroupForces, ElasticShares) {
    // N_Ed 100 kN: σ_N = 100 000 / 2000 = 50 N/mm² → N_w = 50 kN on each line.
    {
        WeldGroup g = Two_Lines(kWeldShearConventional);
        g.N = 1e5;
        int result = -1;
        const LineSection ls = Distributed(&g, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(ls.sigma_x[1][0], 50.0, 1e-9);
        EXPECT_NEAR(ls.sigma_x[2][1], 50.0, 1e-9);
        const std::string text = Printed(&g, 2, 0, 1);
        EXPECT_TRUE(Has_Line(text, cp850("╬HSchnittgrößenverteilung:"))) << text;
        EXPECT_TRUE(Has_Line(text, cp850("Naht 2: ╬tN╬\\w╬r = 50.00 kN "))) << text;
        EXPECT_TRUE(Has_Line(text, cp850("Naht 3: ╬tN╬\\w╬r = 50.00 kN "))) << text;
    }
    // M_z,Ed 10 kNm: N_w = -10⁷ · 100 · 1000 / (2·10⁷) N... per line ∓50 kN,
    // negative at +y (slot 1, y 0 of the bar, +100 from its centroid).
    {
        WeldGroup g = Two_Lines(kWeldShearConventional);
        g.M_z = 1e7;
        int result = -1;
        const LineSection ls = Distributed(&g, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(ls.slot[1].y, 100.0, 1e-9);
        EXPECT_NEAR(ls.sigma_x[1][0], -50.0, 1e-9);  // -50 kN / 1000 mm²
        EXPECT_NEAR(ls.sigma_x[2][0], 50.0, 1e-9);
    }
    // shear_mode 2, V_z,Ed 20 kN: V_z,w = 10 kN each, τ_w,z = 10 000 / 1000 = 10 N/mm².
    {
        WeldGroup g = Two_Lines(kWeldShearSteiner);
        g.V_z = 2e4;
        int result = -1;
        const LineSection ls = Distributed(&g, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NEAR(ls.tau_z[1][0], 10.0, 1e-9);
        EXPECT_NEAR(ls.tau_z[2][1], 10.0, 1e-9);
        EXPECT_TRUE(ls.col_tau_y && ls.col_tau_z);
        const std::string text = Printed(&g, 2, 0, 1);
        EXPECT_TRUE(Has_Line(text, cp850("Naht 2: ╬tV╬\\z,w╬r = 10.00 kN "))) << text;
    }
}

// One straight line cannot carry N or M: the elastic shares are all 0.
TEST_F(WeldGroupForces, SingleLineCannotCarryNormalForce) {
    WeldGroup g = Two_Lines(kWeldShearSteiner);
    g.a_w[2] = 0;
    g.N = 1e3;
    int result = -1;
    const std::string text = Printed(&g, 1, 0, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g.U, -1.0);
    EXPECT_TRUE(Has_Line(text, cp850("Normalkraft/Momente können nicht aufgenommen werden, ") +
                                   std::string(Mark_Not_Ok())))
        << text;
    EXPECT_EQ(text.find("Ergebnis"), std::string::npos);
    EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(g.U, -1.0);
}

TEST_F(WeldGroupForces, ConventionalSplit) {
    const std::string not_y = cp850("Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht "
                                    "aufgenommen werden, ") +
                              std::string(Mark_Not_Ok());
    // The end plate's welds all run in z: V_y has nothing to go to.
    {
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.a_w[1] = g.a_w[2] = 4;
        g.no_weld_limits = 1;
        g.V_y = 5e3;
        int result = -1;
        const std::string text = Printed(&g, 1, 0, 0, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(g.U, -1.0);
        EXPECT_TRUE(Has_Line(text, not_y)) << text;
        // 0.0005 kN is no force.
        g.V_y = 0.5;
        EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
        EXPECT_EQ(g.U, 0.0);
    }
    // V_z,Ed 12 kN alone: no heading, the conventional block, the τ_w,y column off.
    {
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.a_w[1] = g.a_w[2] = 4;
        g.no_weld_limits = 1;
        g.V_z = 1.2e4;
        g.check_mode = 0;
        const std::string text = Printed(&g, 2, 0, 1);
        EXPECT_TRUE(Has_Line(text, cp850("aus konventioneller Querkraftaufteilung:  V╬\\z,w╬r = 12.00 kN"))) << text;
        EXPECT_EQ(text.find(cp850("Schnittgrößenverteilung")), std::string::npos) << text;
        int result = -1;
        const LineSection ls = Distributed(&g, &result);
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(ls.col_tau_y);
        EXPECT_TRUE(ls.col_tau_z);
        EXPECT_EQ(ls.A_w_y, 0.0);
    }
}

// The end plate's group: flat bar 200 × 10, a_w 4 on both long sides, S235
// (f_u 360, β_w 0.8), γ_M2 1.25, V_z,Ed 100 kN in the conventional split:
// τ_w,z = 1000 · 100 / 1600 = 62.50 N/mm² at every point of welds 2 and 3.
WeldGroup End_Plate(int directional) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = g.a_w[2] = 4;
    g.no_weld_limits = 1;
    g.V_z = 1e5;
    g.directional = directional;
    return g;
}

TEST_F(WeldGroupForces, EndPlateSimplified) {
    WeldGroup g = End_Plate(0);
    int result = -1;
    const std::string text = Printed(&g, 2, 1, 1, &result);
    EXPECT_EQ(result, 0);
    // f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.846 N/mm²; F_w,Rd = 207.846 · 4 = 831.38 N/mm
    // F_w,Ed = 62.5 · 4 = 250 N/mm; U = 250 / 831.38 = 0.3007
    EXPECT_NEAR(g.tau_wz, 62.5, 1e-9);
    EXPECT_NEAR(g.F_w_Ed, 250000.0, 1e-6);
    EXPECT_NEAR(g.F_w_Rd, 831384.4, 0.1);
    EXPECT_NEAR(g.U, 0.30070, 1e-5);
    EXPECT_NEAR(g.U_line[1], g.U, 1e-12);
    EXPECT_NEAR(g.U_line[2], g.U, 1e-12);
    EXPECT_EQ(g.U_line[0], 0.0);
    // Equal values later on do not take over: the first point governs.
    EXPECT_TRUE(Has_Line(text, cp850("Naht 2, Pkt. 0: ╬tτ╬\\w,z╬r = 62.50 N/mm²"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("Max:  ╬tF╬\\w,Ed╬r = 250.00 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  "
                                     "U╬\\w╬r = 0.301  <  1  ") +
                                   std::string(Mark_Ok())))
        << text;
    EXPECT_TRUE(Has_Line(text, cp850("Extremale Spannungen  σ╬\\w,x,max╬r = 0.0 N/mm²  σ╬\\w,x,min╬r = 0.0 N/mm²  "
                                     "τ╬\\w,z,max╬r = 62.5 N/mm²")))
        << text;
    EXPECT_TRUE(Has_Line(text, cp850("╬HNachweise in den Endpunkten der Nähte:"))) << text;
}

TEST_F(WeldGroupForces, EndPlateDirectional) {
    WeldGroup g = End_Plate(1);
    int result = -1;
    const std::string text = Printed(&g, 2, 0, 0, &result);
    EXPECT_EQ(result, 0);
    // Slot 1 of the bar runs in z: τ_w,z is the shear along the weld, τ∥ = 62.5.
    // σ_1,w,Ed = √(3 · 62.5²) = 108.253 ≤ f_u / (β_w · γ_M2) = 360 / (0.8 · 1.25) = 360.0
    EXPECT_NEAR(g.tau_par, 62.5, 1e-9);
    EXPECT_NEAR(g.sigma_perp, 0.0, 1e-9);
    EXPECT_NEAR(g.sigma_1w_Ed, 108.2532, 1e-4);
    EXPECT_NEAR(g.f_1w_d, 360.0, 1e-9);
    EXPECT_NEAR(g.U, 0.30070, 1e-5);
    EXPECT_TRUE(Has_Line(text, cp850("Max:  ╬tσ╬\\1,w,Ed╬r = 108.25 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ⇒  "
                                     "U╬\\w╬r = 0.301  <  1  ") +
                                   std::string(Mark_Ok())))
        << text;
}

}  // namespace
