// The plastic cross-section check: resistances, shear, torsion, the
// reduction factors and the bending interaction, with the hand values of
// EN 1993-1-1, 6.2, and the sections it refuses.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/cp850.h"
#include "classify/section_checks.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_record.h"
#include "section/section_record.h"
#include "section/record_values.h"
#include "section/section_values.h"
#include "thinwall/dwqb_memory.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_description.h"
#include "support/list_capture.h"

namespace {

// The fixtures give dimensions and material only: the check's own section
// check computes areas, moduli and the torsion constant from them.
SectionRecord Plastic_Flat_Bar(double h, double t) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.type = 1;
    s.h = h;
    s.t_w = t;
    Init_Material_Checked(&s.material);
    s.material.fy = 235.0;
    return s;
}

// A welded I 300 × 200 × 7.1 × 10.7 (bottom flange width b_u).
SectionRecord Plastic_I(double b_u) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.type = 4;
    s.h = 300;
    s.t_w = 7.1;
    s.b_fo = 200;
    s.t_fo = 10.7;
    s.b_fu = b_u;
    s.t_fu = 10.7;
    Init_Material_Checked(&s.material);
    s.material.fy = 235.0;
    return s;
}

// A rectangular hollow section 200 × 100 × 5.
SectionRecord Plastic_Box() {
    SectionRecord s;
    Init_Section_Record(&s);
    s.type = 8;
    s.h = 200;
    s.b_fo = s.b_fu = 100;
    s.t_w = s.t_fo = s.t_fu = 5;
    Init_Material_Checked(&s.material);
    s.material.fy = 235.0;
    return s;
}

struct PlasticRun {
    int result = -5;
    double U[3] = {-7, -7, -7};
    std::string list;
};

// N, M_y, M_z, V_y, V_z, T_t, T_w, B in N, Nmm, Nmm².
// The services the checks of a test get: none unless the test hands some.
SectionCheckServices g_services;

PlasticRun Plastic(SectionRecord& s, const double f[8], int verify = 1, int level = 2, double tolerance = 0.0) {
    ListCapture cap;
    PlasticRun r;
    r.result = Check_Section_Plastic(&s, 1.0, 0, 0, verify, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], &r.U[0],
                                     &r.U[1], nullptr, cap.stream(), level, tolerance, g_services);
    VuzWrt_EndText(cap.stream());
    r.list = cap.bytes();
    return r;
}

bool Has(const std::string& list, const std::string& line) { return list.find(line) != std::string::npos; }

// The number printed right after the label, NaN when the label is missing.
double Printed(const std::string& list, const std::string& label) {
    const std::size_t at = list.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::strtod(list.c_str() + at + label.size(), nullptr);
}

// The plastic moduli come from the outline model's limit state, whose steel
// law hardens by a thousandth up to its ultimate strain: a rectangle's W_pl
// lies 0.035 % under b h²/4 (224 921.6 instead of 225 000 mm³ for 300 × 10).
// Resistances worked out with b h²/4 agree within 0.05 %.
void Expect_Close(double printed, double by_hand) { EXPECT_NEAR(printed, by_hand, 5e-4 * by_hand); }

int Class_Fine(SectionRecord*, int, double, double, double, double, int, int, FILE*, int) { return 0; }
int No_Shear_Buckling(double, double, double, double, FILE*, int) { return 0; }

class SectionPlasticTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_services = SectionCheckServices{};
        VuzWrt_ResetParaFormat();
        // The thin-walled switches as the section lookup sets them at program
        // start: the plastic moduli need the outline engine, and another
        // test of this program may have reset the module.
        Set_DWQB_Outline_Switch(1);
        Set_DWQB_Thick_Wall_Switch(1);
    }
    void TearDown() override {
        g_services = SectionCheckServices{};
        Set_DWQB_Allocation_Failure(-1);
    }
    void Install_Class_Checks() {
        g_services.class_exceeded = &Class_Fine;
        g_services.shear_buckling = &No_Shear_Buckling;
    }
};

// V_pl,z,Rd of the flat bar 300 × 10: 3000 · 235 / √3 = 407031 N.
const double kVplFlat = 3000.0 * 235.0 / std::sqrt(3.0);

TEST_F(SectionPlasticTest, FlatBarShearAndResistances) {
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    const std::string ok = Mark_Ok();
    const double shear[8] = {0, 0, 0, 0, 100e3, 0, 0, 0};
    PlasticRun r = Plastic(s, shear);
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U[1], 100e3 / kVplFlat, 1e-9);  // 0.246
    EXPECT_NEAR(r.U[0], r.U[1], 1e-12);
    EXPECT_TRUE(Has(r.list, cp850("Nachweis: |V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 0.246  <  1  ") + ok + cp850("╬r\n")));
    EXPECT_TRUE(Has(r.list, "= 407.03 kN"));

    // N_pl,Rd = 3000 · 235 = 705 kN.
    const double normal[8] = {100e3, 0, 0, 0, 0, 0, 0, 0};
    r = Plastic(s, normal);
    EXPECT_TRUE(Has(r.list, "= 705.00 kN"));
    EXPECT_NEAR(r.U[1], 100.0 / 705.0, 1e-9);

    // Without the verification flag only the resistances are printed.
    r = Plastic(s, normal, 0);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.U[1], 0.0);
    EXPECT_TRUE(Has(r.list, "= 705.00 kN"));
    EXPECT_FALSE(Has(r.list, "Nachweis: "));
}

TEST_F(SectionPlasticTest, FlatBarBendingWithShearByHand) {
    // V_z 300 kN, M_y 30 kNm: V_pl,z,Rd = 3000 · 235/√3 = 407 031 N, U_z = 300/407.03 = 0.737;
    // ρ_z = (300/203.52 − 1)² = 0.474089² = 0.22476; W_V,y = (1 − ρ_z) · 10 · 300²/4 = 0.77524 · 225 000
    // = 174 429 mm³ = 174.43 cm³, M_y,Rd = 174 429 · 235 = 40.991 kNm; U_M = 30/40.991 = 0.732.
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    const double f[8] = {0, 30e6, 0, 0, 300e3, 0, 0, 0};
    PlasticRun r = Plastic(s, f);
    EXPECT_EQ(r.result, 0);
    const double rho = std::pow(300e3 / (0.5 * kVplFlat) - 1.0, 2);
    EXPECT_NEAR(rho, 0.2248, 5e-5);
    EXPECT_NEAR(r.U[1], 300e3 / kVplFlat, 1e-9);
    EXPECT_TRUE(Has(r.list, cp850("╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5")));
    EXPECT_TRUE(Has(r.list, "- 1)\xFD = 0.225"));
    Expect_Close(Printed(r.list, cp850("(1-╦╬\\z╬r)╬/.╬rW╬\\pl,y╬r = ")), 174.429);  // cm³
    Expect_Close(Printed(r.list, cp850("W╬\\V,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = ")), 40.991);  // kNm
    const double U_M = 30e6 / ((1.0 - rho) * 225000.0 * 235.0);
    EXPECT_NEAR(U_M, 0.732, 5e-4);
    EXPECT_TRUE(Has(r.list, "/M\xCE\\pl,V,y,Rd\xCEr = 0.732"));
    // M_pl,y,Rd = 225 000 · 235 = 52.875 kNm.
    Expect_Close(Printed(r.list, cp850("W╬\\pl,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = ")), 52.875);
}

// Each line decides by the verdict line of its ratio under the run's
// tolerance. V_z = 1.005 V_pl,z,Rd with M_y = 1 kNm: at tolerance 0 the
// shear fails and ends the check; under 1 % it holds, names the tolerance,
// and the check goes on to the moment, which the shear leaves nothing of
// (ρ_z = (2 · 1.005 − 1)² = 1.020, taken as 1, M_pl,V,y,Rd = 0): the moment
// fails, and with it the check, which a pass under the tolerance must not
// hide.
TEST_F(SectionPlasticTest, ARatioWithinTheRunsToleranceHoldsAndTheCheckGoesOn) {
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    const double f[8] = {0, 1e6, 0, 0, 1.005 * kVplFlat, 0, 0, 0};
    PlasticRun r = Plastic(s, f, 1, 2, 0.0);
    EXPECT_NEAR(r.U[1], 1.005, 1e-9);
    EXPECT_TRUE(Has(r.list, cp850("|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 1.005  >  1  ") + std::string(Mark_Not_Ok())));
    EXPECT_FALSE(Has(r.list, "Biegung"));

    r = Plastic(s, f, 1, 2, 0.01);
    EXPECT_TRUE(Has(r.list, cp850("|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 1.005  >  1  (1% Toleranz)  ") +
                                std::string(Mark_Ok())))
        << r.list;
    EXPECT_TRUE(Has(r.list, "Biegung")) << r.list;
    EXPECT_GT(r.U[1], 1.01);  // the moment's, beyond the tolerance
}

TEST_F(SectionPlasticTest, ShearReductionThresholds) {
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    // V_z = 0.75 V_Rd: ρ_z = (1.5 − 1)² = 0.25.
    const double quarter[8] = {0, 1e6, 0, 0, 0.75 * kVplFlat, 0, 0, 0};
    PlasticRun r = Plastic(s, quarter);
    EXPECT_TRUE(Has(r.list, "- 1)\xFD = 0.250"));
    // Half the resistance and 0.0005 N more: no reduction.
    const double half[8] = {0, 1e6, 0, 0, 0.5 * kVplFlat + 0.0005, 0, 0, 0};
    r = Plastic(s, half);
    EXPECT_TRUE(Has(r.list, cp850("╦╬\\z╬r = 0  (keine Abminderung)")));
    EXPECT_FALSE(Has(r.list, "pl,V,y,Rd"));
}

TEST_F(SectionPlasticTest, FlatBarNormalForceAndBending) {
    // N = 0.5 N_pl, M_y 10 kNm: f_N = 1 − 0.25 = 0.75, M_y,Rd = 0.75 · 225000 · 235 = 39.656 kNm, U = 0.252;
    // result 2 = max(n 0.5, 0.252).
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    const double f[8] = {0.5 * 705e3, 10e6, 0, 0, 0, 0, 0, 0};
    PlasticRun r = Plastic(s, f);
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U[1], 0.5, 1e-9);
    EXPECT_TRUE(Has(r.list, cp850("M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r")));
    Expect_Close(Printed(r.list, cp850("M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = ")), 39.656);  // kNm
    EXPECT_TRUE(Has(r.list, "/M\xCE\\pl,N,y,Rd\xCEr = 0.252"));

    // N and V_z = V_Rd: ρ_z 1 takes the whole area (h ≥ 5 t), N_Rd vanishes: result 2 = −1.
    const double gone[8] = {10e3, 0, 0, 0, kVplFlat, 0, 0, 0};
    r = Plastic(s, gone);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.U[1], -1.0);
    EXPECT_EQ(r.U[0], 0.0);
}

// Shear with torsion of the flat bar 300 × 10: V_pl,T,Rd = √(1 − τ_t,Ed/τ_Rd)
// · V_pl,z,Rd, τ_Rd = 235/√3. V_z = 200 kN, T_t set for τ_t,Ed/τ_Rd = k:
// k 0.36 → factor 0.8, 200/(0.8 · 407.03) = 0.614; k 0.75 → factor 0.5,
// 200/(0.5 · 407.03) = 0.983.
TEST_F(SectionPlasticTest, FlatBarShearWithTorsionByHand) {
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    double W_t = 0.0;
    Rect_Torsion_Constant(300, 10, &W_t);
    const double tau_Rd = 235.0 / std::sqrt(3.0);
    struct Case {
        double k, factor;
    };
    for (const Case& c : {Case{0.36, 0.8}, Case{0.75, 0.5}}) {
        SCOPED_TRACE(c.k);
        const double f[8] = {0, 0, 0, 0, 200e3, c.k * tau_Rd * W_t, 0, 0};
        PlasticRun r = Plastic(s, f);
        EXPECT_EQ(r.result, 0);
        EXPECT_NEAR(r.U[1], 200e3 / (c.factor * kVplFlat), 1e-9);
    }
}

// Shear with torsion of the hollow sections and of an I, EN 1993-1-1, 6.2.7(9):
// hollow sections V_pl,T,Rd = (1 − τ_t,Ed/τ_Rd) · V_pl,Rd; the I's web
// V_pl,T,z,Rd = √(1 − τ_t,z,Ed/(1.25 τ_Rd)) · V_pl,z,Rd with τ_t,z,Ed from
// W_t,z = I_T/t_w, its flanges V_pl,T,y,Rd = √(1 − τ_t,y,Ed/τ_Rd) · V_pl,y,Rd
// with W_t,y = I_T/max t_f. Each case runs the same shear once without and
// once with the torsion moment: the quotient of the two utilisations is
// 1/f_T, whatever the shear area is. τ_Rd = 235/√3 = 135.677 N/mm².
TEST_F(SectionPlasticTest, ShearWithTorsionFactorsOfHollowSectionsAndIByHand) {
    Install_Class_Checks();
    const double tau_Rd = 235.0 / std::sqrt(3.0);
    struct Case {
        const char* what;
        SectionRecord s;
        bool along_z;   // V_z (else V_y)
        double V;       // N
        double k;       // τ_t,Ed/τ_Rd (hollow) or τ_t,z,Ed/τ_Rd, τ_t,y,Ed/τ_Rd (I) wanted
        double f_T;     // by hand
        const char* label;  // the printed factor
    };
    SectionRecord tube = Plastic_Box();
    tube.type = 9;  // Ø 200 × 5
    Case cases[] = {
        // box 200 × 100 × 5: A_m = (100 − 5)(200 − 5) = 18525 mm², W_t = 2 · 18525 · 5 = 185250 mm³;
        // k 0.4 → f_T = 1 − 0.4 = 0.600 (the root form would give 0.775)
        {"box, V_z", Plastic_Box(), true, 150e3, 0.4, 0.600, "f\xCE\\T,z\xCEr = 1 - "},
        // the same box across: f_T = 1 − 0.25 = 0.750
        {"box, V_y", Plastic_Box(), false, 80e3, 0.25, 0.750, "f\xCE\\T,y\xCEr = 1 - "},
        // tube: r_m = (200 − 5)/2 = 97.5 mm, W_t = 2π · 97.5² · 5 = 298 648 mm³; k 0.3 → f_T = 0.700
        {"tube", tube, true, 150e3, 0.3, 0.700, "f\xCE\\T\xCEr = 1 - "},
        // I web: τ_t,z,Ed = 0.5 τ_Rd → f_T = √(1 − 0.5/1.25) = √0.6 = 0.775 (without 1.25: 0.707);
        // the torsion check itself sees τ_t,Ed = 0.5 · 10.7/7.1 τ_Rd = 0.754 τ_Rd
        {"I, V_z", Plastic_I(200), true, 200e3, 0.5, std::sqrt(0.6), "f\xCE\\T,z\xCEr = "},
        // I flanges: τ_t,y,Ed = 0.36 τ_Rd (W_t,y = I_T/10.7, the torsion check's own) → f_T = √0.64 = 0.800
        {"I, V_y", Plastic_I(200), false, 400e3, 0.36, 0.800, "f\xCE\\T,y\xCEr = "},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double shear_only[8] = {0, 0, 0, c.along_z ? 0.0 : c.V, c.along_z ? c.V : 0.0, 0, 0, 0};
        PlasticRun plain = Plastic(c.s, shear_only);
        ASSERT_EQ(plain.result, 0);
        ASSERT_GT(plain.U[1], 0.0);
        // W for the wanted τ: the hollow sections' torsion modulus by hand, the I's from its own I_T.
        double W = 0.0;
        if (c.s.type == 8) W = 185250.0;
        if (c.s.type == 9) W = 2.0 * M_PI * 97.5 * 97.5 * 5.0;
        if (c.s.type == 4) W = c.along_z ? c.s.I_T / 7.1 : c.s.I_T / 10.7;
        ASSERT_GT(W, 0.0);
        const double with_torsion[8] = {
            0, 0, 0, c.along_z ? 0.0 : c.V, c.along_z ? c.V : 0.0, c.k * tau_Rd * W, 0, 0};
        PlasticRun r = Plastic(c.s, with_torsion);
        EXPECT_EQ(r.result, 0);
        EXPECT_NEAR(plain.U[1] / r.U[1], c.f_T, 1e-9);
        const std::size_t at = r.list.find(c.label);
        ASSERT_NE(at, std::string::npos);
        const std::size_t eq = r.list.find(" = ", at + std::strlen(c.label));
        ASSERT_NE(eq, std::string::npos);
        EXPECT_NEAR(std::strtod(r.list.c_str() + eq + 3, nullptr), c.f_T, 0.0005);
    }
}

TEST_F(SectionPlasticTest, TorsionRatioClampAndMissingTorsionModulus) {
    SectionRecord s = Plastic_Flat_Bar(300, 10);
    double W_t = 0.0;
    Rect_Torsion_Constant(300, 10, &W_t);
    const double tau_Rd = 235.0 / std::sqrt(3.0);
    const double just[8] = {0, 0, 0, 0, 0, 1.0005 * tau_Rd * W_t, 0, 0};
    PlasticRun r = Plastic(s, just);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.U[1], 1.0);
    const double over[8] = {0, 0, 0, 0, 0, 1.002 * tau_Rd * W_t, 0, 0};
    r = Plastic(s, over);
    EXPECT_EQ(r.result, 0);
    EXPECT_NEAR(r.U[1], 1.002, 1e-9);

    // An I without torsion constant cannot take a torsion moment here: the
    // caller's elastic check carries it. The section check recomputes I_T, so
    // the thin-walled analysis is made to fail (out of memory), which leaves
    // the torsion constant at 0.
    SectionRecord i = Plastic_I(200);
    Install_Class_Checks();
    const double torsion[8] = {0, 0, 0, 0, 0, 1e6, 0, 0};
    // A model kept from an earlier test of this process would answer first.
    Reset_Thin_Walled_Model_Cache();
    Reset_Section_Values_Cache();
    Set_DWQB_Allocation_Failure(0);
    r = Plastic(i, torsion);
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(i.I_T, 0.0);
    EXPECT_EQ(r.result, 2);
    EXPECT_EQ(r.U[1], 0.0);
    EXPECT_TRUE(Has(r.list, cp850("Nachweis nicht möglich ")));
}

TEST_F(SectionPlasticTest, ScopeAndPrerequisites) {
    const double f[8] = {0, 10e6, 0, 0, 0, 0, 0, 0};
    // Without the classification module an I cannot be shown plastically.
    SectionRecord equal = Plastic_I(220);
    EXPECT_EQ(Plastic(equal, f).result, 2);
    Install_Class_Checks();
    EXPECT_EQ(Plastic(equal, f).result, 0);
    SectionRecord unequal = Plastic_I(225);  // 25 > 0.1 · 225
    PlasticRun r = Plastic(unequal, f);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(Has(r.list, cp850("I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich")));

    SectionRecord angle = Plastic_Flat_Bar(100, 10);
    angle.type = 3;
    r = Plastic(angle, f);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(Has(r.list, cp850("Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich")));

    // Warping torsion: refused for a rectangular hollow section, only noted for a tube.
    const double warping[8] = {0, 10e6, 0, 0, 0, 0, 0.5e6, 0};
    SectionRecord box = Plastic_Box();
    r = Plastic(box, warping);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(Has(r.list, cp850("Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2.7(7) nicht möglich")));
    SectionRecord tube = Plastic_Box();
    tube.type = 9;
    r = Plastic(tube, warping);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(Has(r.list, cp850("Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.")));

    const double zero[8] = {5, 50, 0, 0, 0, 0, 0, 0};
    r = Plastic(box, zero);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(Has(r.list, cp850("Schnittgrößen = 0: Nachweis nicht erforderlich")));
}

TEST_F(SectionPlasticTest, BiaxialExponents) {
    Install_Class_Checks();
    // A of the I: 2 · 200 · 10.7 + (300 − 21.4) · 7.1 = 4280 + 1978.06 = 6258.06 mm²;
    // of the box: 2 · 200 · 5 + 2 · 90 · 5 = 2900 mm².
    const double A_I = 6258.06, A_box = 2900.0;
    struct Case {
        SectionRecord s;
        double A;
        double n;
        const char* line;
    } cases[] = {
        {Plastic_I(200), A_I, 0.1, "mit \xBA = 2.00,  \xBB = 1.00"},
        {Plastic_I(200), A_I, 0.3, "mit \xBA = 2.00,  \xBB = 1.50"},
        // 1.66 / (1 − 1.13 · 0.81) = 19.6 → 6; at 0.95 the denominator is negative → 1.
        {Plastic_Box(), A_box, 0.9, "mit \xBA = 6.00,  \xBB = 6.00"},
        {Plastic_Box(), A_box, 0.95, "mit \xBA = 1.00,  \xBB = 1.00"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.line);
        const double N = c.n * c.A * 235.0;
        const double f[8] = {N, 1e5, 1e5, 0, 0, 0, 0, 0};
        PlasticRun r = Plastic(c.s, f);
        EXPECT_EQ(r.result, 0);
        EXPECT_TRUE(Has(r.list, c.line));
        EXPECT_NEAR(c.s.A, c.A, 1e-6);
    }
}

}  // namespace
