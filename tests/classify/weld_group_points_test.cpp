// The weld-group check at the points: the stresses at the end points of the
// lines (contact, torsion of a tube), the design of one point by both
// methods of EN 1993-1-8, 4.5.3, the result block and the extreme stresses.
// Expected values are worked out by hand.

#include <cmath>
#include <string>

#include "listout/report_markup.h"
#include "weld_group_test_support.h"

namespace {

class WeldGroupPoints : public WeldGroupTest {
protected:
    std::string Printed(WeldGroup* g, int detail, int limits_print = 0, int intermediate = 0, int* result = nullptr) {
        ListCapture cap;
        const int r = Check_Weld_Group(g, cap.stream(), detail, limits_print, 0, intermediate);
        if (result) *result = r;
        return Text_Lines(cap.bytes());
    }
};

// The end plate's group: flat bar 200 × 10, a_w 4 on the long sides, S235,
// γ_M2 1.25; V_z,Ed in kN, conventional split.
WeldGroup End_Plate(double V_z_kN) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = g.a_w[2] = 4;
    g.no_weld_limits = 1;
    g.V_z = V_z_kN * 1000.0;
    return g;
}

TEST_F(WeldGroupPoints, CompressionContact) {
    // Two lines of 5 × 200 mm at y ±100 mm; M_z,Ed 20 kNm:
    // N_w = ∓2·10⁷ · 100 · 1000 / (2·10⁷) = ∓100 kN on 1000 mm², ∓100 N/mm².
    WeldGroup g = Flat_Bar_Group(200, 200);
    g.a_w[1] = g.a_w[2] = 5;
    g.no_weld_limits = 1;
    g.M_z = 2e7;
    g.contact_share = 0.9;
    g.check_mode = 0;
    const std::string text = Printed(&g, 2);
    EXPECT_EQ(g.contact_share, 0.75);
    // -100 · (1 - 0.75) = -25 at +y; +100 stays.
    EXPECT_TRUE(Has_Line(text, cp850("Naht 2, ╬tPkt. 0: ╬tσ╬\\w,x╬r = -25.00 N/mm²   (Druckkontakt)"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("Naht 3, ╬tPkt. 0: ╬tσ╬\\w,x╬r = 100.00 N/mm² "))) << text;
}

TEST_F(WeldGroupPoints, TubeUnderShearAndTorsion) {
    // Tube d 100, a 5: A_w,z = 5 · π · 50 = 785.40 mm², W_w,t = 2π · 50² · 5 = 78 540 mm³.
    // τ_Vz = 15 708 / 785.40 = 20.00; point 2 at y = r: τ_w,t = 2 · 50 · 20 / 100 = 20.00;
    // τ_T = 0.98175·10⁶ / 78 540 = 12.50 → 32.50 N/mm².
    WeldGroup g = Flat_Bar_Group(100, 5);
    g.section.type = 9;
    g.section.y_s = -50;
    g.section.z_s = 50;
    g.a_w[0] = 5;
    g.V_z = 15708.0;
    g.M_x = 0.98175e6;
    g.check_mode = 0;
    ListCapture cap;
    LineSection ls = Lines_Of(&g);
    ls.list = cap.stream();
    ls.detail = 2;
    Clean_Point_Heights(&ls);
    ls.N_Ed *= 0.001;
    Weld_Group_Design_Forces(&ls);
    Weld_Line_Section_Values(&ls);
    ls.col_sigma = ls.col_tau_y = ls.col_tau_z = true;
    Weld_Point_Stresses(&ls);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_TRUE(Has_Line(text, cp850("╬HMaximale Spannungen im Linienquerschnitt:"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("Pkt. 2: ╬tτ╬\\w,Vt╬r = 20.00 N/mm² ╬tτ╬\\w,T╬r = 12.50 N/mm² "
                                     "╬t⇒  τ╬\\w,t+T╬r = 32.50 N/mm²")))
        << text;
    EXPECT_NEAR(ls.tau_z[0][2], 32.5, 1e-3);
}

// One point of slot 0 (the bar's short top side, running in y) with
// σ_w,x 100, τ_w,z 20 (across the weld) and τ_w,y 30 N/mm² (along it).
struct OnePoint {
    WeldGroup g;
    LineSection ls;
    std::string text;
    int status;
};

// The working state points at the record: the case is filled in place.
void Design_One_Point(OnePoint* out, int directional, int butt, double contact = 0.0) {
    OnePoint& p = *out;
    p.g = Flat_Bar_Group(200, 10);
    p.g.a_w[0] = 4;
    p.g.no_weld_limits = 1;
    p.g.no_length_check = 1;  // 10 mm is below the shortest weld that counts
    p.g.directional = directional;
    p.g.butt_line[0] = butt;
    p.g.contact_share = contact;
    ListCapture cap;
    p.ls = Lines_Of(&p.g);
    p.ls.list = cap.stream();
    p.ls.detail = 2;
    p.ls.forces_printed = true;
    p.ls.sigma_x[0][0] = 100.0;
    p.ls.tau_z[0][0] = 20.0;
    p.ls.tau_y[0][0] = 30.0;
    p.status = Check_Weld_Points(&p.ls);
    p.text = Text_Lines(cap.bytes());
}

TEST_F(WeldGroupPoints, OnePointDesign) {
    // Directional, θ 90°: α = 45°; σ⊥ = (100 - 20) · cos 45° = 56.57,
    // τ⊥ = (20 + 100) · sin 45° = 84.85, τ∥ = 30.
    {
        OnePoint p;
        Design_One_Point(&p, 1, 0);
        EXPECT_EQ(p.status, 0);
        EXPECT_NEAR(p.g.sigma_perp, 56.5685, 1e-4);
        EXPECT_NEAR(p.g.tau_perp, 84.8528, 1e-4);
        EXPECT_NEAR(p.g.tau_par, 30.0, 1e-9);
        EXPECT_TRUE(Has_Line(p.text, cp850("╬HNachweis für Naht 1, Pkt. 0:"))) << p.text;
        EXPECT_TRUE(Has_Line(p.text, cp850("Spannungen auf der wirksamen Nahtfläche (α = 45°,  σ╬\\w╬r = σ╬\\w,x╬r,  "
                                           "τ╬\\w╬r = τ╬\\w,z╬r):")))
            << p.text;
        EXPECT_TRUE(Has_Line(p.text, cp850("σ╬\\s╬r = σ╬\\w╬r╬/.╬rcos(α) - τ╬\\w╬r╬/.╬rsin(α) = 56.6 N/mm²"))) << p.text;
        EXPECT_TRUE(Has_Line(p.text, cp850("τ╬\\p╬r = τ╬\\w,y╬r = 30.0 N/mm²"))) << p.text;
        // σ_1,w,Ed = √(56.57² + 3 · (84.85² + 30²)) = √(3200 + 24 300) = 165.83;
        // f_u / (β_w γ_M2) = 360; |σ⊥| ≤ 0.9 · 360 / 1.25 = 259.2 → U = 165.83 / 360 = 0.4606
        EXPECT_NEAR(p.g.sigma_1w_Ed, 165.831, 1e-3);
        EXPECT_NEAR(p.g.U, 0.46064, 1e-5);
        EXPECT_EQ(p.ls.gov_slot, 0);
        EXPECT_EQ(p.ls.gov_point, 0);
    }
    // Simplified: σ_w,Ed = √(100² + 30² + 20²) = 106.30 N/mm²; F_w,Ed = 106.30 · 4 = 425.21 N/mm.
    {
        OnePoint p;
        Design_One_Point(&p, 0, 0);
        EXPECT_TRUE(Has_Line(p.text, cp850("σ╬\\w,Ed╬r = (σ╬\\w,x╬r² + τ╬\\w,y╬r² + τ╬\\w,z╬r²)╬/1/2╬r = 106.3 N/mm²")))
            << p.text;
        EXPECT_NEAR(p.g.F_w_Ed, 425205.8, 0.1);
        EXPECT_NEAR(p.g.U, 425.2058 / 831.3844, 1e-5);
    }
    // A butt-weld line: α = 0, σ⊥ = σ_w,x, τ⊥ = τ_t.
    {
        OnePoint p;
        Design_One_Point(&p, 1, 1);
        EXPECT_NEAR(p.g.sigma_perp, 100.0, 1e-9);
        EXPECT_NEAR(p.g.tau_perp, 20.0, 1e-9);
        EXPECT_NE(p.text.find(cp850("(α = 0°")), std::string::npos) << p.text;
    }
    // The contact share is named under the heading.
    {
        OnePoint p;
        Design_One_Point(&p, 1, 0, 0.4);
        EXPECT_TRUE(Has_Line(p.text, cp850("╬HNachweise in den Endpunkten der Nähte:\n"
                                           "╬S40% Spannungsabtrag über Druckkontakt")))
            << p.text;
    }
}

TEST_F(WeldGroupPoints, NoStressedPoint) {
    WeldGroup g = End_Plate(0.0);
    int result = -1;
    const std::string text = Printed(&g, 2, 0, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g.U, 0.0);
    EXPECT_EQ(text.find(cp850("Nachweis für")), std::string::npos) << text;
    EXPECT_EQ(text.find("Ergebnis"), std::string::npos) << text;
}

TEST_F(WeldGroupPoints, ResultBlock) {
    // V_z,Ed 350 kN: F_w,Ed = 1000 · 350 / 1600 · 4 = 875 N/mm > 831.38 → U = 1.052.
    {
        WeldGroup g = End_Plate(350.0);
        const std::string text = Printed(&g, 1);
        EXPECT_NEAR(g.U, 875.0 / 831.3844, 1e-5);
        EXPECT_TRUE(Has_Line(text, cp850("╬HErgebnis:"))) << text;
        EXPECT_TRUE(Has_Line(text, cp850("Max:  ╬tF╬\\w,Ed╬r = 875.00 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  "
                                         "U╬\\w╬r = 1.052  >  1  ") +
                                       std::string(Mark_Not_Ok())))
            << text;
    }
    // V_z,Ed 332.72 kN: F_w,Ed = 332 720 / 400 = 831.80 N/mm, 1.0005 · 831.38:
    // U counts as 1, and as the force prints above its resistance the line
    // names the band it passes by.
    {
        WeldGroup g = End_Plate(332.72);
        const std::string text = Printed(&g, 1);
        EXPECT_EQ(g.U, 1.0);
        EXPECT_TRUE(Has_Line(text, cp850("Max:  ╬tF╬\\w,Ed╬r = 831.80 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  "
                                         "U╬\\w╬r = 1.000  ≤  1  (0.1% Toleranz)  ") +
                                       std::string(Mark_Ok())))
            << text;
    }
    // Detail 0: the maximum line alone.
    {
        WeldGroup g = End_Plate(100.0);
        const std::string text = Printed(&g, 0);
        EXPECT_EQ(text.find("Ergebnis"), std::string::npos) << text;
        EXPECT_NE(text.find("Max:  "), std::string::npos) << text;
    }
    // A joint that cannot be verified (β_w 0) fails the group: U -1, result 1.
    {
        WeldGroup g = End_Plate(100.0);
        g.section.material.beta_w = 0.0;
        g.plate.material.beta_w = 0.0;
        int result = -1;
        const std::string text = Printed(&g, 1, 0, 0, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(g.U, -1.0);
        EXPECT_EQ(g.U_line[1], -1.0);
        EXPECT_EQ(text.find("Ergebnis"), std::string::npos) << text;
        EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 1);
        EXPECT_EQ(g.U, -1.0);
    }
}

TEST_F(WeldGroupPoints, LineModeStoresExtremes) {
    // As lines the group designs nothing; τ_w,z = 1000 · 100 / 1600 = 62.5 on slots 1 and 2.
    WeldGroup g = End_Plate(100.0);
    g.check_mode = -1;
    int result = -1;
    const std::string text = Printed(&g, 2, 0, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g.U, 0.0);
    EXPECT_EQ(text.find(cp850("Nachweis")), std::string::npos) << text;
    EXPECT_NEAR(g.tau_wz_max[1], 62.5, 1e-9);
    EXPECT_NEAR(g.tau_wz_max[2], 62.5, 1e-9);
    for (int i : {0, 3, 19}) {
        EXPECT_EQ(g.sigma_wx_max[i], 0.0);
        EXPECT_EQ(g.sigma_wx_min[i], 0.0);
        EXPECT_EQ(g.tau_wy_max[i], 0.0);
        EXPECT_EQ(g.tau_wz_max[i], 0.0);
    }
}

TEST_F(WeldGroupPoints, ExtremesOfLargeAndNegativeStresses) {
    WeldGroup g = End_Plate(0.0);
    g.check_mode = -1;
    LineSection ls = Lines_Of(&g);
    // Slot 1: every point at -12 000 N/mm² stands as it is (not 0).
    for (int k = 0; k < 2; ++k) ls.sigma_x[1][k] = -12000.0;
    // Slot 2: all τ_w,y negative: the largest is the one nearest zero.
    ls.tau_y[2][0] = -5.0;
    ls.tau_y[2][1] = -3.0;
    Store_Line_Extremes(&ls);
    EXPECT_EQ(g.sigma_wx_max[1], -12000.0);
    EXPECT_EQ(g.sigma_wx_min[1], -12000.0);
    EXPECT_EQ(g.tau_wy_max[2], -3.0);
    EXPECT_EQ(g.sigma_wx_max[2], 0.0);  // τ-only points count with σ 0
    EXPECT_EQ(g.tau_wz_max[0], 0.0);

    // Printed for the group at detail 1: heading, then the values (the
    // points of slot 1 count with τ_w,y 0).
    ListCapture cap;
    ls.list = cap.stream();
    ls.detail = 1;
    ls.flags_word = 1;
    ls.forces_printed = true;
    ls.V_y_Ed = 1.0;
    Print_Weld_Extremes(&ls);
    EXPECT_TRUE(Has_Line(Text_Lines(cap.bytes()),
                         cp850("╬HExtremale Spannungen:\nσ╬\\w,x,max╬r = 0.0 N/mm²  σ╬\\w,x,min╬r = -12000.0 N/mm²  "
                               "τ╬\\w,y,max╬r = 0.0 N/mm²")))
        << Text_Lines(cap.bytes());
}

}  // namespace
