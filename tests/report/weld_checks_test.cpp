// The weld checks of a load case: the weld groups the printouts build (the
// geometry and the forces moved to the weld), the results they store and the
// check that the weld is not weaker than the plate (EN 1993-1-8, 4.9(6)).
// The weld group itself is replaced by a stand-in that records the group and
// answers with a given utilisation, so that the tests see the printouts'
// own work.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "material/material_record.h"
#include "report/weld_checks.h"
#include "report_fixture.h"

namespace {

struct GroupCall {
    WeldGroup group;
    bool with_list;
    int detail;
    int sketch;
};

std::vector<GroupCall> g_calls;
std::vector<double> g_answers;  // U per call, in order; the last one repeats

int Stand_In_Check(WeldGroup* g, FILE* list, int detail, int, int sketch, int) {
    const size_t i = std::min(g_calls.size(), g_answers.size() - 1);
    g->U = g_answers[i];
    g_calls.push_back({*g, list != nullptr, detail, sketch});
    return g->U < 0.0 ? 1 : 0;
}

void S235(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

class WeldChecksTest : public ReportTest {
protected:
    CombinationResult res{};

    void SetUp() override {
        ReportTest::SetUp();
        g_calls.clear();
        g_answers = {0.5};
        Set_Weld_Group_Check(Stand_In_Check);
        rec.safety.gamma_M0 = 1.0;
        rec.safety.gamma_M2 = 1.25;
        rec.verifying = 1;
        rec.main_beam.t_w = 8.6;
        S235(&rec.main_beam.material, 8.6);
        for (int s : {kSideLeft, kSideRight}) {
            ConnectionSide& sd = rec.side[s];
            sd.beam.h = 300.0;
            sd.beam.t_w = 7.1;
            sd.beam.t_fo = sd.beam.t_fu = 10.0;
            sd.beam.z_s = 150.0;
            S235(&sd.beam.material, 7.1);
            sd.plates[kEndPlate].t = 10.0;
            sd.plates[kEndPlate].l = 250.0;
            S235(&sd.plates[kEndPlate].material, 10.0);
            sd.plates[kFinPlate].t = 10.0;
            sd.plates[kFinPlate].b = 200.0;
            S235(&sd.plates[kFinPlate].material, 10.0);
            sd.ue_o = 5.0;
            sd.ue_u = 20.0;
            sd.a_w = 4.0;
        }
        rec.side[kSideRight].present = 1;
    }
    void TearDown() override {
        Set_Weld_Group_Check(nullptr);
        ReportTest::TearDown();
    }

    int Run(int (*print)(CombinationResult*, FILE*, int, int, int), int level, int intermediate, std::string* text) {
        ListCapture cap;
        const int rc = print(&res, cap.stream(), level, 0, intermediate);
        VuzWrt_EndText(cap.stream());
        *text = Text_Lines(cap.bytes());
        return rc;
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(WeldChecksTest, EndPlateWeldStartsBelowTheFlangeAndCarriesTheOffsetMoment) {
    // l_p 250, ü_o 5 < t_o 10: the weld starts at depth 10 and is 250 - 5 = 245
    // long; ü_u 20 ≥ t_u 10 leaves the lower end. The hinge lies at the
    // plate's face on the support: e_x = t_p = 10 (the support's e_HT 4.3 is
    // no lever of the weld); e_z = z_s - (10 + 245/2) = 150 - 132.5 = 17.5;
    // M_y = V_z·e_x = 100 000 · 10 = 1.00 kNm.
    rec.type = kTypeEndPlate;
    rec.e_HT = 4.3;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 2, 0, &text), 0);
    EXPECT_TRUE(Has(text, cp850("Versatzmoment M╬\\y,Ed╬r = M╬\\1,Ed╬r + V╬\\z,Ed╬r╬/.╬re╬\\x╬r + N╬\\Ed╬r╬/.╬re╬\\z╬r = "
                                "1.00 kNm  mit  e╬\\x╬r = 10.0 mm, e╬\\z╬r = 17.5 mm\n")))
        << text;
    ASSERT_EQ(g_calls.size(), 1u);
    const WeldGroup& g = g_calls[0].group;
    EXPECT_EQ(g.section.type, 1);
    EXPECT_DOUBLE_EQ(g.section.h, 245.0);
    EXPECT_DOUBLE_EQ(g.section.t_w, 7.1);
    EXPECT_EQ(g.a_w[0], 0.0);
    EXPECT_EQ(g.a_w[1], 4.0);
    EXPECT_EQ(g.a_w[2], 4.0);
    EXPECT_EQ(g.a_w[3], 0.0);
    EXPECT_DOUBLE_EQ(g.plate.t, 10.0);
    EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
    EXPECT_NEAR(g.M_y, 1.0e6, 1e-6);
    EXPECT_DOUBLE_EQ(g.V_z, 1e5);
    EXPECT_EQ(g_calls[0].detail, 1);
    EXPECT_DOUBLE_EQ(res.U_w[kSideRight], 0.5);
    EXPECT_DOUBLE_EQ(res.U_a[kSideRight], 0.5);
}

TEST_F(WeldChecksTest, EndPlateWeldLengthByFlangesAndNotches) {
    struct Case {
        const char* what;
        double ue_o, ue_u, e_o, a_o, e_u, a_u;
        int notch_o, notch_u;
        double want_L;
    };
    const Case cases[] = {
        // lower edge 5 above the bottom < t_u 10: 5 off the bottom, 245 - 5 = 240
        {"cut at both ends", 5, 5, 0, 0, 0, 0, 0, 0, 240},
        // an upper notch 30 deep shortens the weld to start at 30: 250 - 25 = 225
        {"upper notch", 5, 20, 30, 100, 0, 0, 1, 0, 225},
        // a notch of length 0.01 or less is ignored: only the flange counts
        {"notch without length", 5, 20, 30, 0.01, 0, 0, 1, 0, 245},
        // a lower notch 40 deep: 245 - (40 - 20) = 225
        {"lower notch", 5, 20, 0, 0, 40, 100, 0, 1, 225},
        // the plate's top 60 below the beam's top, the notch 260 deep: the
        // plate stands 200 past the notch's edge, 250 - 200 = 50 lie on the web
        {"plate past the notch's edge", 60, 20, 260, 100, 0, 0, 1, 0, 50},
        // a plate 250 long on a beam 100 deep (100 above, 50 below it): the
        // web between the flanges, 100 - 2·10 = 80
        {"plate beyond the beam's depth", -100, -50, 0, 0, 0, 0, 0, 0, 80},
    };
    rec.type = kTypeEndPlate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionSide& sd = rec.side[kSideRight];
        sd.ue_o = c.ue_o, sd.ue_u = c.ue_u, sd.e_o = c.e_o, sd.a_o = c.a_o, sd.e_u = c.e_u, sd.a_u = c.a_u;
        sd.notch_ep_o = c.notch_o, sd.notch_ep_u = c.notch_u;
        // Active as the data check makes them: ticked, with a depth and a length.
        sd.notch_o = c.notch_o && c.e_o > 0.01 && c.a_o > 0.01;
        sd.notch_u = c.notch_u && c.e_u > 0.01 && c.a_u > 0.01;
        g_calls.clear();
        res = CombinationResult{};
        res.V_z_Ed[kSideRight] = 1e5;
        Print_EndPlate_Welds(&res, nullptr, 2, 0, 0);
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_DOUBLE_EQ(g_calls[0].group.section.h, c.want_L);
    }
}

// A plate 250 long wholly in a notch 320 deep (its top 60, its bottom 310
// below the beam's top) is welded nowhere: the check is not made, and says
// why.
TEST_F(WeldChecksTest, AnEndPlateBesideTheWebHasNoWeld) {
    rec.type = kTypeEndPlate;
    ConnectionSide& sd = rec.side[kSideRight];
    sd.ue_o = 60.0, sd.ue_u = 50.0;
    sd.notch_ep_o = sd.notch_o = 1, sd.e_o = 320.0, sd.a_o = 100.0;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text;
    EXPECT_NE(Run(Print_EndPlate_Welds, 1, 0, &text), 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Has(text, cp850("Die Stirnplatte liegt nicht am Trägersteg an: keine Schweißnaht am Steg"))) << text;
    EXPECT_LT(res.U_w[kSideRight], -0.5);
}

TEST_F(WeldChecksTest, EndPlateWeldWeakerThanThePlate) {
    rec.type = kTypeEndPlate;
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 0.4;
    g_answers = {0.6};
    std::string text;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 1, 0, &text), 1);
    EXPECT_TRUE(Has(text, std::string(cp850("Kontrolle der Schweißnahttragfähigkeit:\n")) +
                              cp850("U╬\\w╬r = 0.600  >  U╬\\a╬r = 0.400  ") + std::string(Mark_Not_Ok()) + "\n"))
        << text;
    EXPECT_TRUE(Has(text, cp850("Die Tragfähigkeit der Schweißnaht darf die Stirnblechtragfähigkeit nicht "
                                "unterschreiten (EC 3-1-8, 4.9(6))")));
    EXPECT_TRUE(res.flags & kResultWeldAbovePlate);
    EXPECT_DOUBLE_EQ(res.U_a[kSideRight], 0.6);

    // Level 0: no "Kontrolle" lines, the red line all the same.
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 0.4;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 0, 0, &text), 1);
    EXPECT_FALSE(Has(text, "Kontrolle"));
    EXPECT_TRUE(Has(text, cp850("Stirnblechtragfähigkeit")));
    EXPECT_TRUE(Has(text, cp850("U╬\\w╬r = 0.600  <  1  ") + std::string(Mark_Ok()) + "\n"));

    // With the model-safety option the weld condition is checked there.
    rec.model_safety = 1;
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 0.4;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 2, 0, &text), 0);
    EXPECT_FALSE(Has(text, "Kontrolle"));
    EXPECT_FALSE(res.flags & kResultWeldAbovePlate);
}

// A weld utilisation within the checks' 0.001 of its limit passes, and its
// line prints the relation that was decided: the equality bar, not ">".
TEST_F(WeldChecksTest, AWeldWithinTheToleranceOfItsLimitPrintsTheDecidedRelation) {
    rec.type = kTypeEndPlate;
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 0.9;
    g_answers = {0.9004};  // U_w ≤ U_a + 0.001
    std::string text;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 1, 0, &text), 0);
    EXPECT_TRUE(Has(text, cp850("U╬\\w╬r = 0.900  ≤  U╬\\a╬r = 0.900  ") + std::string(Mark_Ok()) + "\n")) << text;

    // Level 0: U_w = 1.0004 counts as 1, the line with it.
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 1.0;
    g_answers = {1.0004};
    EXPECT_EQ(Run(Print_EndPlate_Welds, 0, 0, &text), 0);
    EXPECT_TRUE(Has(text, cp850("U╬\\w╬r = 1.000  ≤  1  ") + std::string(Mark_Ok()) + "\n")) << text;
    // Above 1.001 it is exceeded, and the line says so.
    res = CombinationResult{};
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 1.1;
    g_answers = {1.002};
    Run(Print_EndPlate_Welds, 0, 0, &text);
    EXPECT_TRUE(Has(text, cp850("U╬\\w╬r = 1.002  >  1  ") + std::string(Mark_Not_Ok()) + "\n")) << text;
}

TEST_F(WeldChecksTest, FinPlateWeldEqualToThePlatePasses) {
    rec.type = kTypeFinPlate;
    res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = 0.8;
    g_answers = {0.80005};
    std::string text;
    EXPECT_EQ(Run(Print_FinPlate_Welds, 1, 0, &text), 0);
    EXPECT_TRUE(Has(text, std::string(cp850("Kontrolle der Gelenkrotation (EC 3-1-8, 4.9(6)):\n")) +
                              cp850("U╬\\w╬r = 0.800  =  U╬\\a╬r = 0.800  ") + std::string(Mark_Ok()) + "\n"))
        << text;
    // Forces at the weld: e_y = (7.1 + 10)/2 = 8.55, e_z = 150 - (5 + 100) = 45;
    // M_x = -(e_y·V_z) = -855 000 N mm, M_y = e_x·V_z = 0: the hinge lies at
    // the face, where the weld is.
    ASSERT_EQ(g_calls.size(), 1u);
    const WeldGroup& g = g_calls[0].group;
    EXPECT_NEAR(g.M_x, -855000.0, 1e-6);
    EXPECT_EQ(g.all_round, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.a_w[i], 4.0);
    EXPECT_DOUBLE_EQ(g.section.h, 200.0);
    EXPECT_DOUBLE_EQ(g.plate.t, 8.6);  // the main-beam web
}

TEST_F(WeldChecksTest, FinPlateWeakerWeldAndTheModelSafetyOption) {
    rec.type = kTypeFinPlate;
    g_answers = {0.9};
    auto run = [&](int level, std::string* text) {
        res = CombinationResult{};
        res.V_z_Ed[kSideRight] = 1e5;
        res.U_a[kSideRight] = 0.5;
        return Run(Print_FinPlate_Welds, level, 0, text);
    };
    std::string text;
    // Level 0: the "Kontrolle" lines, no red line.
    EXPECT_EQ(run(0, &text), 1);
    EXPECT_TRUE(Has(text, cp850("U╬\\w╬r = 0.900  >  U╬\\a╬r = 0.500  ") + std::string(Mark_Not_Ok()) + "\n"));
    EXPECT_FALSE(Has(text, cp850("Fahnenblechtragfähigkeit")));
    EXPECT_TRUE(res.flags & kResultWeldAbovePlate);
    EXPECT_EQ(run(1, &text), 1);
    EXPECT_TRUE(Has(text, cp850("Die Tragfähigkeit der Schweißnaht darf die Fahnenblechtragfähigkeit nicht "
                                "unterschreiten (EC 3-1-8, 4.9(6))")));

    // Option on and hinge at the main beam: the model-safety check owns it.
    rec.model_safety = 1;
    rec.hinge_at_main_beam = 1;
    EXPECT_EQ(run(1, &text), 0);
    EXPECT_FALSE(Has(text, "Kontrolle"));
    EXPECT_FALSE(res.flags & kResultWeldAbovePlate);

    // Hinge at the secondary beam: the model-safety check does not run there,
    // so the condition is checked here.
    rec.hinge_at_main_beam = 0;
    EXPECT_EQ(run(1, &text), 1);
    EXPECT_TRUE(Has(text, "Kontrolle der Gelenkrotation"));
}

TEST_F(WeldChecksTest, FinPlatePartnerThicknessBySupport) {
    rec.type = kTypeFinPlate;
    rec.side[kSideLeft].present = 1;
    rec.main_beam.t_fo = 12.0;
    rec.main_beam.t_fu = 16.0;
    res.V_z_Ed[kSideLeft] = res.V_z_Ed[kSideRight] = 1e5;
    struct Case {
        int support;
        double left, right;
    };
    // Column flange: left the top flange, right the bottom flange; web and
    // plate: the web thickness (not a flange thickness a plate does not have).
    for (const Case& c : {Case{kSupportColumnFlange, 12.0, 16.0}, Case{kSupportBeamWeb, 8.6, 8.6},
                          Case{kSupportPlate, 8.6, 8.6}}) {
        rec.support = c.support;
        g_calls.clear();
        Print_FinPlate_Welds(&res, nullptr, 1, 0, 0);
        ASSERT_EQ(g_calls.size(), 2u);
        EXPECT_DOUBLE_EQ(g_calls[0].group.plate.t, c.left);  // left side first
        EXPECT_DOUBLE_EQ(g_calls[1].group.plate.t, c.right);
    }
}

TEST_F(WeldChecksTest, FailingLeftSideAndErrorMarkerThatStays) {
    rec.type = kTypeEndPlate;
    rec.model_safety = 1;
    rec.side[kSideLeft].present = 1;
    res.V_z_Ed[kSideLeft] = res.V_z_Ed[kSideRight] = 1e5;
    res.U_a[kSideRight] = -1.0;  // an earlier error of the right side
    g_answers = {1.2, 0.3};
    std::string text;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 1, 0, &text), kWeldCheckExceeded);
    EXPECT_TRUE(Has(text, cp850("╬_Anschluss links:\n")));
    EXPECT_DOUBLE_EQ(res.U_w[kSideLeft], 1.2);
    EXPECT_DOUBLE_EQ(res.U_w[kSideRight], 0.3);
    EXPECT_DOUBLE_EQ(res.U_a[kSideLeft], 1.2);
    EXPECT_DOUBLE_EQ(res.U_a[kSideRight], -1.0);

    // A loaded side without weld is noted, not checked, and counts as a check
    // not made; an unloaded side is passed over.
    g_calls.clear();
    rec.side[kSideLeft].a_w = 0.05;
    res.V_z_Ed[kSideRight] = 0.0005;
    EXPECT_EQ(Run(Print_EndPlate_Welds, 1, 0, &text), kWeldCheckNotMade);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Has(text, cp850("keine Schweißnaht vorhanden  ê  Nachweis wird nicht geführt !")));
    EXPECT_FALSE(Has(text, "rechts"));
}

// --- Cleats and slotted hollow sections ---

class HollowWeldsTest : public WeldChecksTest {
protected:
    void SetUp() override {
        WeldChecksTest::SetUp();
        rec.type = kTypeCleatsBolted;
        ConnectionSide& sd = rec.side[kSideRight];
        sd.beam.type = 8;
        sd.beam.h = 200.0;
        sd.cleat.h = 120.0;
        sd.cleat.t_fo = 10.0;
        S235(&sd.cleat.material, 10.0);
        sd.s = 15.0;  // ≥ t2r = 10
        sd.a_w2 = 5.0;
        res.M_y_Ed[kSideRight] = 1e7;
        res.N_Ed[kSideRight] = 2e4;
    }
};

TEST_F(HollowWeldsTest, TorsionPassesAsACoupleThroughTheWalls) {
    // M_x' = M_y,Ed = 10 kNm (e_x = e_z = 0); F = 10⁷/200 = 50 kN; V_y' = -N =
    // -20 kN, opposite to F: V_y' - 2F = -120 kN; then halved: -60 kN.
    std::string text;
    EXPECT_EQ(Run(Print_Hollow_Section_Welds, 2, 1, &text), 0);
    EXPECT_TRUE(Has(text, cp850("Hohlprofil: Torsionsmoment wird durch ein Kräftepaar übertragen\n")));
    EXPECT_TRUE(Has(text, cp850("  ê  F = M╬\\x,Ed╬r'/h = 50.00 kN  ê  V╬\\y,Ed╬r'-2╬/.╬rF = -120.00 kN\n"))) << text;
    EXPECT_TRUE(Has(text, cp850("Torsionsmoment M╬\\x,Ed╬r' = M╬\\y,Ed╬r = 10.00 kNm\n"))) << text;
    ASSERT_EQ(g_calls.size(), 1u);
    const WeldGroup& g = g_calls[0].group;
    EXPECT_DOUBLE_EQ(g.V_y, -60000.0);
    EXPECT_EQ(g.M_x, 0.0);
    EXPECT_EQ(g.N, 0.0);
    EXPECT_DOUBLE_EQ(g.section.h, 200.0);       // h_NT
    EXPECT_DOUBLE_EQ(g.section.t_w, 105.0);     // h_c - s
    EXPECT_EQ(g.a_w[0], 5.0);
    EXPECT_EQ(g.a_w[3], 5.0);
    EXPECT_EQ(g.a_w[1] + g.a_w[2], 0.0);
    EXPECT_EQ(g.weld_no[1], 0);
    EXPECT_EQ(g.shear_mode, kWeldShearOwnInertia);
    EXPECT_DOUBLE_EQ(res.U_w_hollow[kSideRight], 0.5);
    EXPECT_EQ(res.U_w[kSideRight], 0.0);

    // No height: F = 0, the torsion dropped; V_y' = -20 kN, halved -10 kN.
    g_calls.clear();
    rec.side[kSideRight].beam.h = 0.0005;
    Print_Hollow_Section_Welds(&res, nullptr, 2, 0, 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_DOUBLE_EQ(g_calls[0].group.V_y, -10000.0);
}

// The tee in a slotted hollow beam without its weld: noted, not checked,
// and a check not made.
TEST_F(HollowWeldsTest, ALoadedSlotWithoutWeldIsACheckNotMade) {
    rec.side[kSideRight].a_w2 = 0.0;
    std::string text;
    EXPECT_EQ(Run(Print_Hollow_Section_Welds, 1, 0, &text), kWeldCheckNotMade);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Has(text, cp850("keine Schweißnaht vorhanden  ê  Nachweis wird nicht geführt !")));
}

TEST_F(HollowWeldsTest, TorsionNeglectedWhereTheGapIsTooSmall) {
    rec.side[kSideRight].s = 8.0;  // < t_2 + r = 10
    std::string text;
    Run(Print_Hollow_Section_Welds, 2, 1, &text);
    EXPECT_TRUE(Has(text, cp850("s < t╬\\2╬r+r  ê  Torsionsmoment wird vernachlässigt\n")));
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_DOUBLE_EQ(g_calls[0].group.V_y, -10000.0);

    // The fin plate: e_z_w_FB and no clearance, so the couple forms.
    rec.type = kTypeFinPlate;
    rec.side[kSideRight].e_z_w = 1000.0;
    rec.side[kSideRight].e_z_w_FB = 0.0;
    g_calls.clear();
    Print_Hollow_Section_Welds(&res, nullptr, 2, 0, 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_DOUBLE_EQ(g_calls[0].group.V_y, -60000.0);
}

TEST_F(HollowWeldsTest, OnlyTheHollowSideOfABoltedConnection) {
    // The left beam is solid: bolted cleats have no weld on it to check.
    ConnectionSide& left = rec.side[kSideLeft];
    left.present = 1;
    left.b_a = 200.0;
    left.cleat = rec.side[kSideRight].cleat;
    res.V_z_Ed[kSideLeft] = 1e5;
    res.U_a[kSideLeft] = 0.3;
    g_answers = {2.0};
    EXPECT_EQ(Print_Hollow_Section_Welds(&res, nullptr, 1, 0, 0), 1);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(res.U_w[kSideLeft], 0.0);
    EXPECT_DOUBLE_EQ(res.U_a[kSideLeft], 0.3);
    EXPECT_DOUBLE_EQ(res.U_a[kSideRight], 2.0);
}

TEST_F(HollowWeldsTest, CleatLegUnderTorsionIsWeldedAllRound) {
    rec.type = kTypeCleatsBoltedWelded;
    ConnectionSide& sd = rec.side[kSideRight];
    sd.beam.type = 4;
    sd.b_a = 180.0;
    std::string text;
    EXPECT_EQ(Run(Print_Hollow_Section_Welds, 1, 0, &text), 0);
    EXPECT_TRUE(Has(text, cp850("Torsionsmoment  ê  Blech umlaufend schweißen !")));
    ASSERT_EQ(g_calls.size(), 1u);
    const WeldGroup& g = g_calls[0].group;
    EXPECT_DOUBLE_EQ(g.section.h, 180.0);  // b_a
    EXPECT_EQ(g.all_round, 1);
    EXPECT_EQ(g.a_w[1], 4.0);
    EXPECT_EQ(g.weld_no[1], 4);
    // Kept, halved: M_x' = M_y,Ed + N e_z with the leg's centre e_z = z_s -
    // (ü_o + b_a/2) = 150 - 95 = 55 mm: 10 + 20 · 0.055 = 11.1 kNm.
    EXPECT_DOUBLE_EQ(g.M_x, 5.55e6);
    EXPECT_DOUBLE_EQ(g.V_y, -1e4);
    EXPECT_DOUBLE_EQ(res.U_w[kSideRight], 0.5);

    // Level 0: the result line only for a utilisation above 0.001.
    g_answers = {0.0};
    EXPECT_EQ(Run(Print_Hollow_Section_Welds, 0, 0, &text), 0);
    EXPECT_FALSE(Has(text, cp850("U╬\\w╬r")));
}

// A gap below the cleat's thickness and root leaves no room to weld the
// leg's fourth edge: the open three-sided group keeps the twist of the
// shear's lever arm and carries it by its polar modulus (it was dropped).
// The lever arm reaches the group's centroid, beyond the middle of the leg.
TEST_F(HollowWeldsTest, CleatLegWithoutRoomForTheFourthEdgeKeepsTheTwist) {
    rec.type = kTypeCleatsBoltedWelded;
    ConnectionSide& sd = rec.side[kSideRight];
    sd.beam.type = 4;
    sd.b_a = 180.0;
    sd.s = 8.0;                              // < t2r = 10
    sd.e_x_w = (sd.cleat.h + sd.s) / 2.0;    // 64 mm: the middle of the welded part
    res.M_y_Ed[kSideRight] = 0.0;
    res.N_Ed[kSideRight] = 0.0;
    res.V_z_Ed[kSideRight] = 1e5;
    std::string text;
    EXPECT_EQ(Run(Print_Hollow_Section_Welds, 2, 1, &text), 0);
    // Welded part t = 120 - 8 = 112 mm: top and bottom 4 x 112 at 56 mm from
    // the beam's end, the toe 4 x 180 at 112 mm: centroid
    // (2 · 448 · 56 + 720 · 112) / (2 · 448 + 720) = 130 816 / 1616 = 80.95 mm,
    // e_x = 8 + 80.95 = 88.95 mm (the middle, 64 mm, lies 25 mm nearer the
    // hinge); M_x' = 100 kN · 0.08895 m = 8.90 kNm, halved 4.45 kNm.
    EXPECT_TRUE(Has(text, cp850("Torsionsmoment M╬\\x,Ed╬r' = V╬\\z,Ed╬r╬/.╬r0.089 = 8.90 kNm\n"))) << text;
    EXPECT_FALSE(Has(text, "vernachl")) << text;
    EXPECT_FALSE(Has(text, "umlaufend")) << text;
    ASSERT_EQ(g_calls.size(), 1u);
    const WeldGroup& g = g_calls[0].group;
    EXPECT_EQ(g.polar_twist, 1);
    EXPECT_EQ(g.all_round, 0);
    EXPECT_EQ(g.a_w[1], 0.0);
    EXPECT_NEAR(g.M_x, 0.5 * 1e5 * (8.0 + 130816.0 / 1616.0), 1.0);
    EXPECT_DOUBLE_EQ(g.V_z, 5e4);
}

}  // namespace
