// The weld-group record and the check's driver: the fresh record, what the
// call keeps for its caller, the early ends, the design forces, the section
// values of the line cross-section and the list of the weld lines.

#include <cmath>
#include <string>

#include "weld_group_test_support.h"

namespace {

class WeldGroupCheck : public WeldGroupTest {
protected:
    // Runs the check into a capture and returns its text lines.
    std::string Printed(WeldGroup* g, int detail, int limits_print = 0, int sketch = 0, int intermediate = 0,
                        int* result = nullptr) {
        ListCapture cap;
        const int r = Check_Weld_Group(g, cap.stream(), detail, limits_print, sketch, intermediate);
        if (result) *result = r;
        return Text_Lines(cap.bytes());
    }
};

TEST_F(WeldGroupCheck, FreshRecord) {
    WeldGroup g;
    g.U = 5;
    g.a_w[7] = 3;
    g.weld_no[19] = 4;
    g.tau_wz_max[19] = 1;
    Init_Weld_Group(&g);
    EXPECT_EQ(g.weld_angle, 90.0);
    const double scalars[] = {g.gamma_M2, g.contact_share, g.N, g.M_y, g.M_z, g.V_y, g.V_z, g.M_x, g.U,
                              g.sigma_perp, g.tau_perp, g.tau_par, g.sigma_1w_Ed, g.f_1w_d, g.sigma_2w_Ed,
                              g.f_2w_d, g.sigma_wx, g.tau_wy, g.tau_wz, g.F_w_Ed, g.F_w_Rd, g.plate.t, g.section.h};
    for (double v : scalars) EXPECT_EQ(v, 0.0);
    const int flags[] = {g.weld_kind, g.full_penetration, g.crater_deduction, g.section_is_weld, g.all_round,
                         g.shear_mode, g.no_length_check, g.no_weld_limits, g.no_symmetry, g.check_mode,
                         g.directional, g.section.type, g.section.kind};
    for (int v : flags) EXPECT_EQ(v, 0);
    for (int i = 0; i < kWeldGroupSlots; ++i) {
        EXPECT_EQ(g.a_w[i] + g.l_w[i] + g.U_line[i] + g.sigma_wx_max[i] + g.sigma_wx_min[i] + g.tau_wy_max[i] +
                      g.tau_wz_max[i],
                  0.0);
        EXPECT_EQ(g.weld_no[i] + g.butt_line[i], 0);
    }
    EXPECT_EQ(Init_Weld_Group(nullptr), 0);
}

// The caller's section_is_weld comes back on every return, and so does the
// list's indent.
TEST_F(WeldGroupCheck, CallerValuesKept) {
    struct Case {
        const char* what;
        bool welds;
        int want_result;
    };
    const Case cases[] = {
        {"normal end", true, 0},
        {"early end: no weld at all", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.weld_kind = kWeldButt;
        g.full_penetration = 1;
        g.all_round = 1;
        if (c.welds) g.a_w[0] = 4;
        VuzWrt_SetIndent(0.6);
        int result = -1;
        const std::string text = Printed(&g, 2, 1, 0, 1, &result);
        EXPECT_EQ(result, c.want_result);
        EXPECT_EQ(g.section_is_weld, 0);
        EXPECT_DOUBLE_EQ(VuzWrt_GetIndent(), 0.6);
        if (c.want_result) {
            EXPECT_EQ(g.U, -1.0);
        } else {
            // The bar was the weld during the call: its short sides carry no line.
            EXPECT_TRUE(Has_Line(text, cp850("Naht 1: ╬ta╬\\w╬r = 0.0 mm╬tl╬\\w╬r = 0.0 mm"))) << text;
            EXPECT_TRUE(Has_Line(text, cp850("Naht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm"))) << text;
        }
    }
}

// A group without any line cross-section cannot carry anything: U -1 and
// result 1, and nothing of the section values is printed.
TEST_F(WeldGroupCheck, EmptyLineSectionFails) {
    struct Case {
        const char* what;
        int type;
        bool welds;
    };
    const Case cases[] = {
        {"default type", 0, true}, {"box", 16, true}, {"trapezoid", 17, true}, {"flat bar without welds", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.section.type = c.type;
        if (c.welds) g.a_w[1] = g.a_w[2] = 4;
        g.V_z = 1e5;
        int result = -1;
        const std::string text = Printed(&g, 2, 0, 0, 0, &result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(g.U, -1.0);
        EXPECT_EQ(text.find("Querschnittswerte"), std::string::npos) << text;
        EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 1);
        EXPECT_EQ(g.U, -1.0);
    }
}

TEST_F(WeldGroupCheck, ViolatedLimitEndsTheCheck) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = g.a_w[2] = 4;
    g.plate = Grade_Plate(0, 2.0);  // t1 = 2 mm < 4 mm
    g.V_z = 1e5;
    EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(g.U, -1.0);
    // With no_weld_limits the plate is not looked at.
    g.no_weld_limits = 1;
    EXPECT_EQ(Check_Weld_Group(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GE(g.U, 0.0);
}

// The end plate's group at detail 2: the list of the welds, the forces and
// the line cross-section's values.
TEST_F(WeldGroupCheck, EndPlateValuesPrinted) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    g.a_w[1] = g.a_w[2] = 4;
    g.no_weld_limits = 1;
    g.N = 1e5;
    g.V_z = 1.2e4;
    const std::string text = Printed(&g, 2);
    EXPECT_TRUE(Has_Line(text, cp850("╬HSchweißnähte:"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("Naht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("N╬\\Ed╬r = 100.00 kN,  V╬\\z,Ed╬r = 12.00 kN"))) << text;
    EXPECT_TRUE(Has_Line(text, cp850("╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:")))
        << text;
    // A_w = 2 · 4 · 200 = 1600 mm², l_w = 400 mm
    EXPECT_TRUE(Has_Line(text, cp850("ΣA╬\\w╬r = 16.00 cm²,  A╬\\w,z╬r = 16.00 cm²,  Σl╬\\w╬r = 40.0 cm"))) << text;
    // I_w,y = 2 · 4 · 200³/12 = 5 333 333 mm⁴; I_w,z = 2 · 800 · 5² = 40 000 mm⁴
    EXPECT_TRUE(Has_Line(text, cp850("I╬\\w,y╬r = 533.33 cm╬/4╬r,  I╬\\w,z╬r = 4.00 cm╬/4╬r,  "
                                     "Δy╬\\w╬r = 0.0 mm,  Δz╬\\w╬r = 0.0 mm")))
        << text;
    // The bytes of code page 850 as the list font shows them.
    EXPECT_NE(text.find("\xB2" "A\xCE\\w\xCEr = 16.00 cm\xFD"), std::string::npos);
}

// The fin plate's group: welded all round, under a torsional moment.
TEST_F(WeldGroupCheck, FinPlateAllRound) {
    WeldGroup g = Flat_Bar_Group(200, 10);
    for (int i = 0; i < 4; ++i) g.a_w[i] = 4;
    g.all_round = 1;
    g.no_weld_limits = 1;
    g.M_x = 1e6;
    const std::string text = Printed(&g, 2);
    EXPECT_TRUE(Has_Line(text, cp850("╬HSchweißnähte:\n"
                                     "Naht 1: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 10.0 mm\n"
                                     "Naht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm\n"
                                     "Naht 3: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm\n"
                                     "Naht 4: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 10.0 mm")))
        << text;
    // All round the outline is closed: W_w,t = 2 · A · a_min = 2 · 2000 · 4 = 16 000 mm³.
    // A_w = 1600 + 2 · 40, l_w = 420 mm; I_w,y 613.33, I_w,z 4.07 cm⁴ (see the lines test).
    EXPECT_TRUE(Has_Line(text, cp850("ΣA╬\\w╬r = 16.80 cm²,  A╬\\w,y╬r = 0.80 cm²,  A╬\\w,z╬r = 16.00 cm²,  "
                                     "Σl╬\\w╬r = 42.0 cm")))
        << text;
    EXPECT_TRUE(Has_Line(text, cp850("I╬\\w,y╬r = 613.33 cm╬/4╬r,  I╬\\w,z╬r = 4.07 cm╬/4╬r,  W╬\\w,t╬r = 16.00 cm³,  "
                                     "Δy╬\\w╬r = 0.0 mm,  Δz╬\\w╬r = 0.0 mm")))
        << text;
    EXPECT_TRUE(Has_Line(text, cp850("M╬\\x,Ed╬r = 1.00 kNm"))) << text;
    // Taken all round: no note on the closed hollow section.
    EXPECT_EQ(text.find("Torsionswiderstandsmoments"), std::string::npos);
}

TEST_F(WeldGroupCheck, TorsionDecision) {
    const std::string red_line = cp850("Das Torsionsmoment kann von diesem Profil nicht aufgenommen werden  ⇒  ") +
                                 std::string(Colour_On_Red()) + cp850("M╬\\x,Ed╬r wird ignoriert !!") +
                                 std::string(Colour_Off());
    const std::string note_line =
        cp850("Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt ") +
        std::string(Mark_Note());
    // The open end plate: the moment is printed, then dropped in red.
    {
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.a_w[1] = g.a_w[2] = 4;
        g.no_weld_limits = 1;
        g.M_x = 2.5e6;
        const std::string text = Printed(&g, 1);
        EXPECT_TRUE(Has_Line(text, cp850("M╬\\x,Ed╬r = 2.50 kNm"))) << text;
        EXPECT_TRUE(Has_Line(text, red_line)) << text;

        LineSection ls = Lines_Of(&g);
        Weld_Group_Design_Forces(&ls);
        EXPECT_EQ(ls.M_x_Ed, 0.0);
    }
    // Four sides welded, not all round: the outline is closed (W_w,t > 0) and
    // the note follows; a moment of 0.0005 kNm is not printed and dropped.
    {
        WeldGroup g = Flat_Bar_Group(200, 10);
        for (int i = 0; i < 4; ++i) g.a_w[i] = 4;
        g.no_weld_limits = 1;
        g.no_length_check = 1;
        g.M_x = 2.5e6;
        std::string text = Printed(&g, 1);
        EXPECT_TRUE(Has_Line(text, note_line)) << text;
        EXPECT_NE(text.find(cp850("W╬\\w,t╬r = 16.00 cm³,  ")), std::string::npos) << text;
        g.M_x = 500;
        text = Printed(&g, 1);
        EXPECT_EQ(text.find("M\xCE\\x"), std::string::npos) << text;
        EXPECT_EQ(text.find("Torsions"), std::string::npos) << text;
        EXPECT_EQ(text.find(cp850("W╬\\w,t")), std::string::npos) << text;  // dropped with the moment
    }
    // No force at all: the heading and an empty line.
    {
        WeldGroup g = Flat_Bar_Group(200, 10);
        g.a_w[1] = 4;
        g.no_weld_limits = 1;
        const std::string text = Printed(&g, 1);
        EXPECT_NE(text.find(cp850("╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n\n")),
                  std::string::npos)
            << text;
    }
}

// A cleat leg welded on three sides (top, toe, bottom; its fourth edge at
// the beam's end open) carries the in-plane moment by the open group's
// elastic polar modulus, the largest stress M_x r_max / I_p taken at every
// point; without it the open outline had no torsion and dropped M_x in red.
TEST_F(WeldGroupCheck, OpenGroupCarriesTheTwistByItsPolarModulus) {
    WeldGroup g = Flat_Bar_Group(180, 50);
    g.a_w[0] = g.a_w[2] = g.a_w[3] = 4;
    g.no_weld_limits = 1;
    g.no_length_check = 1;
    g.polar_twist = 1;
    g.M_x = 5e6;
    const std::string text = Printed(&g, 2);
    // Lines: top and bottom 4 x 50 at z = 0 and 180 (centre y = -25), the
    // toe 4 x 180 at y = -50; A_w = 200 + 200 + 720 = 1120 mm².
    // Centroid y_w = (2 · 200 · (-25) + 720 · (-50)) / 1120 = -41.07 mm, z_w = 90.
    // I_w,y = 2 · 200 · 90² + 4 · 180³/12 = 3 240 000 + 1 944 000 = 5 184 000 mm⁴
    // I_w,z = 2 · 4 · 50³/12 + 2 · 200 · 16.07² + 720 · 8.93² = 83 333 + 103 316 + 57 398 = 244 048 mm⁴
    // I_p = 5 428 048 mm⁴; r_max at the open ends (0, 0) and (0, 180):
    // sqrt(41.07² + 90²) = 98.93 mm; W_w,t = 5 428 048 / 98.93 = 54 868 mm³.
    EXPECT_TRUE(Has_Line(text, cp850("Torsion der offenen Nahtgruppe:  W╬\\w,t╬r = I╬\\p╬r/r╬\\max╬r = "
                                     "542.80 cm╬/4╬r / 98.9 mm = 54.87 cm³")))
        << text;
    // I_p is the sum of the two moments printed beside it.
    EXPECT_TRUE(Has_Line(text, cp850("I╬\\w,y╬r = 518.40 cm╬/4╬r,  I╬\\w,z╬r = 24.40 cm╬/4╬r,  W╬\\w,t╬r = 54.87 cm³,  "
                                     "Δy╬\\w╬r = -16.1 mm,  Δz╬\\w╬r = 0.0 mm")))
        << text;
    EXPECT_EQ(text.find("ignoriert"), std::string::npos) << text;
    EXPECT_EQ(text.find("geschlossenes"), std::string::npos) << text;
    // tau_T = 5·10⁶ / 54 868 = 91.13 N/mm² at the governing point; simplified
    // method, S235: f_vw,d = 360 / (sqrt 3 · 0.8 · 1.25) = 207.85 N/mm²,
    // U = 91.13 / 207.85 = 0.438.
    EXPECT_NEAR(g.U, 0.4384, 5e-4) << text;

    // With V_z = 20 kN on the toe (tau_V = 20 000 / 720 = 27.78) the toe's
    // line takes the largest polar stress with its shear, never against it:
    // 27.78 + 91.13 = 118.91, U = 118.91 / 207.85 = 0.572 (the point's own
    // polar stress there, (27.78 - 8.22, 82.90), would give 0.410).
    g.V_z = 2e4;
    Printed(&g, 0);
    EXPECT_NEAR(g.U, 0.5721, 5e-4);
}

TEST_F(WeldGroupCheck, LineSectionValues) {
    // Two lines of 5 × 200 mm along z at y ±100 mm (a 200 × 200 bar).
    auto group = [](int check_mode, double y_s) {
        WeldGroup g = Flat_Bar_Group(200, 200);
        g.section.y_s = y_s;
        g.a_w[1] = g.a_w[2] = 5;
        g.no_weld_limits = 1;
        g.check_mode = check_mode;
        g.N = 1e3;
        return g;
    };
    // A_w = 2000 mm²; I_w,y = 2 · 5 · 200³/12 = 6 666 667; I_w,z = 2 · 1000 · 100² = 2·10⁷ mm⁴
    {
        WeldGroup g = group(1, -100);
        const std::string text = Printed(&g, 1);
        EXPECT_TRUE(Has_Line(text, cp850("ΣA╬\\w╬r = 20.00 cm²,  A╬\\w,z╬r = 20.00 cm²,  Σl╬\\w╬r = 40.0 cm")))
            << text;
        EXPECT_TRUE(Has_Line(text, cp850("I╬\\w,y╬r = 666.67 cm╬/4╬r,  I╬\\w,z╬r = 2000.00 cm╬/4╬r,  "
                                         "Δy╬\\w╬r = 0.0 mm,  Δz╬\\w╬r = 0.0 mm")))
            << text;
    }
    // As lines, the own term across the throat counts: + 2 · 200 · 5³/12 = 4167 mm⁴.
    {
        WeldGroup g = group(-1, -100);
        const std::string text = Printed(&g, 1);
        EXPECT_TRUE(Has_Line(text, cp850("I╬\\w,y╬r = 666.67 cm╬/4╬r,  I╬\\w,z╬r = 2000.42 cm╬/4╬r,  "
                                         "Δy╬\\w╬r = 0.0 mm,  Δz╬\\w╬r = 0.0 mm")))
            << text;
        EXPECT_TRUE(Has_Line(text, cp850("╬HQuerschnittslinien:"))) << text;
        EXPECT_TRUE(Has_Line(text, cp850("Linie 2: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 200.0 mm"))) << text;
    }
    // A centroid 0.008 mm off prints as 0.0 (not "-0.0").
    {
        WeldGroup g = group(1, -99.992);
        const std::string text = Printed(&g, 1);
        EXPECT_NE(text.find(cp850("Δy╬\\w╬r = 0.0 mm")), std::string::npos) << text;
    }
    // The symmetric I section prints no y_w and counts no A_w,y.
    {
        WeldGroup g = I_Group(300, 150, 6, 12);
        for (int i = 0; i < 8; ++i) g.a_w[i] = 4;
        g.no_weld_limits = 1;
        g.no_length_check = 1;
        g.N = 1e5;
        const std::string text = Printed(&g, 1);
        EXPECT_NE(text.find(cp850("Δz╬\\w╬r")), std::string::npos) << text;
        EXPECT_EQ(text.find(cp850("Δy╬\\w╬r")), std::string::npos) << text;
        EXPECT_EQ(text.find(cp850("A╬\\w,y╬r")), std::string::npos) << text;
    }
}

}  // namespace
