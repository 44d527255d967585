// The weld lines of a section outline, their clamping, the example weld
// group and its single-weld design, the c/t check of a section and the name
// suffix.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "base/cp850.h"
#include "classify/section_ct_check.h"
#include "classify/weld_group_tools.h"
#include "listout/report_markup.h"
#include "material/material_test_support.h"
#include "section/section_check.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"

#ifndef GK_BINARY_DIR
#error "the tests need the build folder"
#endif

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

SectionRecord Parametric(int type, double h, double t_w, double b, double t_f) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.kind = 0;
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = s.b_fu = b;
    s.t_fo = s.t_fu = t_f;
    s.material.index = 0;
    return s;
}

TEST(SectionWeldLines, EachTypeListsItsSlotsWithTheirNumbers) {
    double l[kSectionWeldSlots];
    int no[kSectionWeldSlots];

    SectionRecord flat = Parametric(1, 200, 12, 0, 0);
    EXPECT_EQ(Section_Weld_Lines(&flat, l, no), 4);
    const double flat_l[4] = {12, 200, 200, 12};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l[i], flat_l[i]);
        EXPECT_EQ(no[i], i + 1);
    }
    EXPECT_EQ(l[4], 0.0);

    SectionRecord tube = Parametric(9, 100, 5, 0, 0);
    EXPECT_EQ(Section_Weld_Lines(&tube, l, no), 1);
    EXPECT_DOUBLE_EQ(l[0], 3.141592653589793 * 100);

    // An I section: numbers 1 to 12 in the slot order 0, 1, 5, 2, 6, 4, 7, 3, 8, 10, 9, 11.
    SectionRecord I = Parametric(4, 300, 7.1, 150, 10.7);
    ASSERT_EQ(Check_Section_Description(&I, nullptr, 0, ""), 0);
    EXPECT_EQ(Section_Weld_Lines(&I, l, no), 12);
    const int order[12] = {0, 1, 5, 2, 6, 4, 7, 3, 8, 10, 9, 11};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(no[order[n - 1]], n) << n;
    EXPECT_EQ(l[0], 150.0);
    EXPECT_EQ(l[2], I.d_w);
    EXPECT_EQ(l[1], I.c_fo);

    // No outline welds: cleared, -1; no table: 0.
    for (int type : {0, 16, 17, 18}) {
        SectionRecord s = Parametric(type, 200, 10, 100, 10);
        l[3] = 7;
        no[3] = 7;
        EXPECT_EQ(Section_Weld_Lines(&s, l, no), -1) << type;
        EXPECT_EQ(l[3], 0.0);
        EXPECT_EQ(no[3], 0);
    }
    EXPECT_EQ(Section_Weld_Lines(&flat, nullptr, no), 0);
    Release_Section_Record(&I);
}

TEST(SectionWeldLines, ClampingShortensButNeverLengthens) {
    SectionRecord flat = Parametric(1, 200, 12, 0, 0);
    double l[kSectionWeldSlots] = {50, 150, 300, 5};
    Clamp_Section_Weld_Lines(&flat, l);
    EXPECT_EQ(l[0], 12.0);
    EXPECT_EQ(l[1], 150.0);
    EXPECT_EQ(l[2], 200.0);
    EXPECT_EQ(l[3], 5.0);
    SectionRecord round = Parametric(2, 100, 0, 0, 0);
    double r[kSectionWeldSlots] = {1000};
    Clamp_Section_Weld_Lines(&round, r);
    EXPECT_EQ(r[0], 1000.0);
    Clamp_Section_Weld_Lines(&flat, nullptr);
}

// The section catalogue the build ships.
struct Catalogue {
    platform_test::EnvironmentOverride data{"DATA", GK_BINARY_DIR "/data"};
};

TEST(WeldGroupDefaults, TheExampleGroupIsCompleteAndRepeatable) {
    AnnexScope annex;
    Catalogue catalogue;
    WeldGroup a, b;
    Set_Weld_Group_Defaults(&a);
    Set_Weld_Group_Defaults(&b);
    EXPECT_EQ(std::string(a.section.name), "HE400A");
    EXPECT_EQ(a.section.type, 5);
    EXPECT_EQ(a.plate.t, 24.0);
    EXPECT_GT(a.gamma_M2, 1.0);
    EXPECT_EQ(a.shear_mode, kWeldShearOwnInertia);
    EXPECT_EQ(a.forces_input, 1);
    const double throats[5] = {10, 10, 5, 10, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.a_w[i], throats[i]);
    EXPECT_EQ(a.a_w[5], 0.0);
    EXPECT_EQ(a.N, -1190000.0);
    EXPECT_EQ(a.M_y, 225000000.0);
    EXPECT_EQ(a.M_z, -26000000.0);
    EXPECT_EQ(a.V_y, -180000.0);
    EXPECT_EQ(a.V_z, 370000.0);
    EXPECT_EQ(a.M_x, 0.0);
    EXPECT_EQ(a.section.h, b.section.h);
    EXPECT_EQ(a.section.d_w, b.section.d_w);
    EXPECT_EQ(a.plate.material.fy, b.plate.material.fy);
    Release_Section_Record(&a.section);
    Release_Section_Record(&b.section);
}

TEST(WeldGroupDefaults, OneWeldOfTheGroupByItsStress) {
    AnnexScope annex;
    Catalogue catalogue;
    EXPECT_EQ(Design_Weld_Group_Weld(nullptr, 5, 10, 100, nullptr, nullptr, 0), 0);
    WeldGroup g;
    Set_Weld_Group_Defaults(&g);
    g.forces_input = 0;
    g.U = 0.0;
    MaterialRecord m = g.plate.material;
    // A stress of 100 N/mm² on a 5 mm fillet: the simplified method against
    // f_vw,d = 360/(√3·0.8·γM2).
    EXPECT_EQ(Design_Weld_Group_Weld(&g, 5, 20, 100, &m, nullptr, 0), 0);
    const double f_vw_d = 360.0 / std::sqrt(3.0) / 0.8 / g.gamma_M2;
    EXPECT_NEAR(g.U, 100.0 / f_vw_d, 0.002);
    // A smaller utilisation leaves the group's U.
    const double before = g.U;
    EXPECT_EQ(Design_Weld_Group_Weld(&g, 5, 20, 10, &m, nullptr, 0), 0);
    EXPECT_EQ(g.U, before);
    Release_Section_Record(&g.section);
}

class SectionCt : public ::testing::Test {
protected:
    AnnexScope annex;
    Catalogue catalogue;
    ListCapture cap;
    SectionRecord s;
    void SetUp() override {
        Init_Section_Record(&s);
        ASSERT_EQ(Default_Section_HE400A(&s), 0);
    }
    void TearDown() override { Release_Section_Record(&s); }
    std::string Lines() {
        VuzWrt_EndText(cap.stream());
        const std::string text = Text_Lines(cap.bytes());
        cap.clear();
        return text;
    }
};

TEST_F(SectionCt, ForcesThatCountAsZeroNeedNoCheck) {
    struct Case {
        double N, M_y;
        int level;
        bool line;
    } cases[] = {
        {0, 0, 1, true},
        {0.0099, 0, 1, true},    // below 0.01 kN
        {0, 0.000099, 2, true},  // below 0.0001 kNm
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        double U = -1;
        EXPECT_EQ(Check_Section_CT_Ratio(&s, 1.0, 0, 0, 0, 1, c.N, c.M_y, 0, 0, 0, 0, 0, 0, &U, cap.stream(), c.level),
                  0);
        EXPECT_EQ(U, 0.0);
        const std::string expected =
            c.line ? cp850("Schnittgrößen = 0: Nachweis nicht erforderlich ") + kNote + "\n" : std::string();
        EXPECT_EQ(Lines(), expected) << c.N << " " << c.M_y;
    }
}

TEST_F(SectionCt, TheUtilisationOfTheGoverningPartForTheMethodsClass) {
    // HE400A (h 390, b 300, t_w 11, t_f 19, r 27, S235, ε 1) in compression:
    //   flange outstand c = (300 − 11 − 54)/2 = 117.5, c/t = 6.184: class 2 10ε → 0.618;
    //   web c = 390 − 38 − 54 = 298, c/t = 27.09: class 1 33ε → 0.821 (class 1),
    //   class 2 38ε → 0.713, class 3 42ε → 0.645.
    double U2 = 0, U3 = 0;
    EXPECT_EQ(Check_Section_CT_Ratio(&s, 1.0, 1, 0, 0, 1, -2000, 0, 0, 0, 0, 0, 0, 0, &U2, cap.stream(), 2), 0);
    const std::string text = Lines();
    EXPECT_EQ(Check_Section_CT_Ratio(&s, 1.0, 1, 0, 0, 0, -2000, 0, 0, 0, 0, 0, 0, 0, &U3, nullptr, 0), 0);
    EXPECT_NEAR(U2, 298.0 / 11 / 38, 1e-4);
    EXPECT_NEAR(U3, 298.0 / 11 / 42, 1e-4);
    EXPECT_TRUE(Has(text, "Querschnitt in Klasse 1,  Materialbeiwert ")) << text;
    EXPECT_TRUE(Has(text, cp850("c/t-Nachweis: ")));
    EXPECT_TRUE(Has(text, cp850("einseitig gestützt: Ausnutzung U╬\\c/t╬r = 0.618  <  1  ")));
    EXPECT_TRUE(Has(text, cp850("beidseitig gestützt: Ausnutzung U╬\\c/t╬r = ")));
    char total[64];
    std::snprintf(total, sizeof total, cp850("gesamt: Ausnutzung U╬\\c/t╬r = %.3lf"), U2);
    EXPECT_TRUE(Has(text, total));
    EXPECT_TRUE(Has(text, "  (bzgl. Querschnittsklasse 2)\n"));

    // Level 0: one line.
    EXPECT_EQ(Check_Section_CT_Ratio(&s, 1.0, 1, 0, 0, 1, -2000, 0, 0, 0, 0, 0, 0, 0, &U2, cap.stream(), 0), 0);
    std::snprintf(total, sizeof total, cp850("U╬\\c/t╬r = %.3lf  <  1  "), U2);
    EXPECT_EQ(Lines(), std::string(total) + Mark_Ok() + cp850("╬r\n"));

    // Fire with k 0: the default 0.85 scales ε.
    EXPECT_EQ(Check_Section_CT_Ratio(&s, 1.0, 1, 1, 0.0, 1, -2000, 0, 0, 0, 0, 0, 0, 0, &U2, cap.stream(), 2), 0);
    EXPECT_TRUE(Has(Lines(), cp850(",  Brandfall: 0.85╬/.╬rε = ")));
}

TEST(NameSuffix, EveryIntFits) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{12, "_12"}, {-7, "_-7"}, {INT_MIN, "_-2147483648"}, {INT_MAX, "_2147483647"}, {0, "_0"}};
    for (const Case& c : cases) {
        Set_Name_Suffix_Number(c.n);
        EXPECT_STREQ(Name_Suffix(), c.text);
    }
}

}  // namespace
