// The plate checks at the secondary beam: gross and net shear, block tearing
// (EN 1993-1-8 3.10.2), bending with shear, buckling and the plates under
// normal force (EN 1993-1-1 6.2.3), each resistance worked by hand.
// S235: f_y 235, f_u 360; γ_M0 1.0, γ_M2 1.25; bolts M20 in 22 mm holes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/nt_plate_checks.h"
#include "joint/side_check_context.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "section/section_check.h"
#include "nt_cleats_support.h"

namespace {

const double kSqrt3 = std::sqrt(3.0);

class NtPlateChecks : public SideCheckTest {
protected:
    ListCapture cap;
    NtPlateCheck c;

    void SetUp() override {
        SideCheckTest::SetUp();
        Set_No_Colour(1);
        Bolt(&right->fastener_b, kSizeM20, kClass8_8);
        right->beam.t_w = 7.1;
        Steel(&right->beam.material, 7.1);
        Rows({40, 60, 60});
        Columns({50});
    }
    void TearDown() override {
        Set_No_Colour(0);
        SideCheckTest::TearDown();
    }

    // Two cleats 10 thick, 200 long, projecting 100.
    void Two_Cleats() { Nt_Two_Cleats(rec.get(), kSideRight); }
    // A fin plate of thickness t, height 200 and projection a_p.
    void Fin_Plate(double t = 10.0, double a_p = 100.0) {
        rec->type = kTypeFinPlate;
        PlateRecord& p = right->plates[kFinPlate];
        Init_Plate(&p);
        p.t = t, p.b = 200.0, p.l = a_p;
        Steel(&p.material, t);
    }
    void Rows(std::initializer_list<double> d) {
        right->n_z = static_cast<int>(d.size());
        int k = 0;
        for (double v : d) right->d_z[k++] = v;
    }
    void Columns(std::initializer_list<double> d) {
        right->n_y = static_cast<int>(d.size());
        int k = 0;
        for (double v : d) right->d_y[k++] = v;
    }
    void Setup(int level = 1, int inter = 0) {
        ASSERT_TRUE(NtPlate_Setup(&c, rec.get(), &comb, kSideRight, cap.stream(), level, inter, 0));
    }
    std::vector<std::string> Printed() {
        VuzWrt_EndText(cap.stream());
        return Lines(cap.bytes());
    }
};

TEST_F(NtPlateChecks, SetupNamesThePartsAndTheHoles) {
    Two_Cleats();
    Setup();
    EXPECT_EQ(c.d_0, 22.0);
    EXPECT_EQ(c.n_el, 2);
    EXPECT_STREQ(c.part1, "Winkelschenkel 1");
    EXPECT_STREQ(c.label, "a1");
    // Type 0 with a hollow beam is a T-stem of type 1, a single plate.
    rec->type = kTypeCleatsBoltedWelded;
    right->beam.type = 8;
    Setup();
    EXPECT_EQ(c.type, kTypeCleatsBolted);
    EXPECT_EQ(c.n_el, 1);
    EXPECT_STREQ(c.part1, "T-Steg");
    right->beam.type = 2;
    EXPECT_FALSE(NtPlate_Setup(&c, rec.get(), &comb, kSideRight, nullptr, 1, 0, 0));
    rec->type = kTypeEndPlate;
    EXPECT_FALSE(NtPlate_Setup(&c, rec.get(), &comb, kSideRight, nullptr, 1, 0, 0));
}

TEST_F(NtPlateChecks, GrossAndNetShearOfTheEccsMethod) {
    Two_Cleats();
    rec->method = kMethodEccs;
    right->beam.A_vz = 2570.0;
    Setup();
    double V = 0.0;
    // V_pl = 200·10·235/√3 = 271 354 N; V_Rd,3 = 2·271.35/1.27 = 427.3 kN.
    ASSERT_TRUE(NT_Gross_Shear_Element(&c, 3, &V));
    EXPECT_NEAR(V, 2 * 200 * 10 * 235 / kSqrt3 / 1.27, 0.01);
    // h_net = 200 - 3·22 = 134; V_u = 134·10·360/(√3·1.25) = 222 810 N, twice:
    // 445.6 kN (the record's γ_M2, not the 1.1 of the ECCS bolts).
    ASSERT_TRUE(NT_Net_Shear_Element(&c, 4, &V));
    EXPECT_NEAR(V, 2 * 134 * 10 * 360 / (kSqrt3 * 1.25), 0.01);
    // The web: h = 2570/7.1 = 362.0 mm, V_pl = 362.0·7.1·235/√3 = 348.7 kN;
    // h_net = 362.0 - 66 = 296.0 mm, V_u = 296.0·7.1·360/(√3·1.25) = 349.4 kN.
    ASSERT_TRUE(NT_Gross_Shear_Web(&c, 9, &V));
    EXPECT_NEAR(V, 2570.0 * 235 / kSqrt3, 0.01);
    ASSERT_TRUE(NT_Net_Shear_Web(&c, 10, &V));
    EXPECT_NEAR(V, (2570.0 / 7.1 - 66) * 7.1 * 360 / (kSqrt3 * 1.25), 0.01);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 2╬/.╬rV╬\\Rd╬r/1.27 = 427.3 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r = 445.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Trägersteg (NT) mit Schub (Netto):\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,10╬r = 349.4 kN\n")));
    // A fin plate prints the divisor without a factor.
    Fin_Plate();
    Setup();
    cap.clear();
    ASSERT_TRUE(NT_Gross_Shear_Element(&c, 3, &V));
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = V╬\\Rd╬r/1.27 = 213.7 kN\n")));
}

// A beam notched at the top shears in the tee the notch leaves (EN 1993-1-1
// 6.2.6(3) on the rolled tee), not in the whole IPE300 (h 300, b 150,
// t_f 10.7, t_w 7.1, r 15; A_v = 2568.2 mm², which gave 348.4 kN):
//   A_T = 150·10.7 + (260 - 10.7)·7.1 + 2·(1 - π/4)·15² = 3471.6 mm²
//   A_v = A_T - b·t_f + (t_w + 2r)·t_f/2 = 3471.6 - 1605 + 37.1·5.35 = 2065.1 mm²
//   gross V_pl = 2065.1·235/√3 = 280.2 kN, at every notch (the gross section
//   is least there, whatever the bolts)
//   net, the bolt line x = 100 - 0 - 50 = 50 from the beam's end within the
//   notch 90 long: (2065.1 - 3·22·7.1)·360/(√3·1.25) = 1596.5·360/2.165 = 265.5 kN;
//   a notch 40 long ends before the bolts: (2568.2 - 468.6)·360/(√3·1.25) = 349.1 kN
TEST_F(NtPlateChecks, TheEccsWebShearsInTheTeeANotchLeaves) {
    Fin_Plate();
    rec->method = kMethodEccs;
    SectionRecord& b = right->beam;
    b.kind = 0, b.type = 5, b.rolled = 1;
    b.h = 300.0, b.b_fo = b.b_fu = 150.0, b.t_fo = b.t_fu = 10.7, b.t_w = 7.1, b.r_o = 15.0;
    Check_Section_Description(&b, nullptr, 0, "");
    right->notch_o = 1, right->e_o = 40.0, right->a_o = 90.0;
    const double A_T = 1605.0 + 249.3 * 7.1 + 2.0 * (1.0 - M_PI / 4.0) * 225.0;
    const double A_v = A_T - 1605.0 + 37.1 * 10.7 / 2.0;
    const double holes = 3 * 22 * 7.1;
    Setup();
    double V = 0.0;
    ASSERT_TRUE(NT_Gross_Shear_Web(&c, 9, &V));
    EXPECT_NEAR(V, A_v * 235 / kSqrt3, 10.0);
    ASSERT_TRUE(NT_Net_Shear_Web(&c, 10, &V));
    EXPECT_NEAR(V, (A_v - holes) * 360 / (kSqrt3 * 1.25), 10.0);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = "
                                      "280.19 kN,  A╬\\v╬r = 20.65 cm² (T-Querschnitt neben der Ausklinkung oben, "
                                      "h╬\\T╬r = 260.0 mm)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("A╬\\v╬r = 20.65 cm² (T-Querschnitt neben der Ausklinkung oben, "
                                      "h╬\\T╬r = 260.0 mm)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,10╬r = 265.5 kN\n")));

    // The bolts beyond a notch 40 long: the net section is the beam's own,
    // the gross one still the tee.
    right->a_o = 40.0;
    Setup();
    ASSERT_TRUE(NT_Gross_Shear_Web(&c, 9, &V));
    EXPECT_NEAR(V, A_v * 235 / kSqrt3, 10.0);
    ASSERT_TRUE(NT_Net_Shear_Web(&c, 10, &V));
    EXPECT_NEAR(V, (b.A_vz - holes) * 360 / (kSqrt3 * 1.25), 0.01);
    EXPECT_NEAR(b.A_vz, 2568.2, 0.1);

    // Both notches 40 deep: the strip (300 - 80)·7.1 = 1562 mm², gross
    // 1562·235/√3 = 211.9 kN, net (1562 - 468.6)·360/(√3·1.25) = 181.8 kN.
    right->a_o = 90.0;
    right->notch_u = 1, right->e_u = 40.0, right->a_u = 90.0;
    Setup();
    cap.clear();
    ASSERT_TRUE(NT_Gross_Shear_Web(&c, 9, &V));
    EXPECT_NEAR(V, 1562.0 * 235 / kSqrt3, 0.01);
    ASSERT_TRUE(NT_Net_Shear_Web(&c, 10, &V));
    EXPECT_NEAR(V, (1562.0 - holes) * 360 / (kSqrt3 * 1.25), 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("A╬\\v╬r = h╬/.╬rt╬\\w╬r = 15.62 cm² (Steg zwischen den Ausklinkungen, "
                                          "h = 220.0 mm)\n")));
}

TEST_F(NtPlateChecks, TheConventionalMethodAndHollowBeamsMakeNoGrossOrNetShear) {
    Two_Cleats();
    Setup();
    double V = -1.0;
    EXPECT_FALSE(NT_Gross_Shear_Element(&c, 3, &V));
    EXPECT_FALSE(NT_Net_Shear_Element(&c, 4, &V));
    EXPECT_FALSE(NT_Gross_Shear_Web(&c, 9, &V));
    EXPECT_FALSE(NT_Net_Shear_Web(&c, 10, &V));
    rec->method = kMethodEccs;
    right->beam.type = 8;
    Setup();
    EXPECT_FALSE(NT_Gross_Shear_Element(&c, 3, &V));
    EXPECT_EQ(V, -1.0);
    EXPECT_TRUE(Printed().empty());
}

TEST_F(NtPlateChecks, BlockTearingInTheShearHalf) {
    Two_Cleats();
    Setup();
    double V = 0.0;
    // b_net = 50 - 11 = 39, e_top = e_bottom = 40, h_brut = 40 + 120 = 160,
    // h_net = 160 - 2.5·22 = 105: V_eff = 0.5·360·10·39/1.25 + 235·10·105/√3
    // = 56 160 + 142 461 = 198 621 N, stored twice: 397.2 kN.
    ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Element, 3, &V));
    EXPECT_NEAR(V, 2 * (0.5 * 360 * 10 * 39 / 1.25 + 235 * 10 * 105 / kSqrt3), 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 2╬/.╬rV╬\\eff,Rd╬r = 397.2 kN\n")));
    // Two columns at 60: b_net = 50 - 11 + 38 = 77.
    Columns({50, 60});
    Setup();
    NT_Block_Tearing_Shear(&c, NtPart::Element, 3, &V);
    EXPECT_NEAR(V, 2 * (0.5 * 360 * 10 * 77 / 1.25 + 235 * 10 * 105 / kSqrt3), 0.01);
}

// The web pushes the bolts down, and they push the element's leg down: its
// block tears out towards the bottom edge, along the bolt line from the top
// row down (EN 1993-1-8 3.10.2 (3), eccentric); under uplift towards the top
// edge. Rows 30, 60, 60 on the 200 mm leg: 30 above the group, 50 below it;
// b_net = 50 - 11 = 39, 0.5·360·10·39/1.25 = 56 160 N.
TEST_F(NtPlateChecks, TheElementsBlockTearsTowardsTheEdgeTheBoltsPushTo) {
    Rows({30, 60, 60});
    auto block = [](double h_net) { return 0.5 * 360 * 10 * 39 / 1.25 + 235 * 10 * h_net / kSqrt3; };
    const struct {
        const char* what;
        bool fin_plate;
        double V_z;
        double V;  // the side's value
    } cases[] = {
        // down: h_brut = 50 + 120 = 170, h_net = 170 - 2.5·22 = 115:
        // 2·(56 160 + 235·1150/√3 = 156 029) = 424 378 N (the shorter edge gave 95: 370 107 N)
        {"cleats, downwards", false, 1e5, 2 * block(115)},
        // uplift: h_brut = 30 + 120 = 150, h_net = 95
        {"cleats, uplift", false, -1e5, 2 * block(95)},
        // a fin plate 10 × 200 alike, once
        {"fin plate, downwards", true, 1e5, block(115)},
        {"fin plate, uplift", true, -1e5, block(95)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.fin_plate) {
            Fin_Plate();
        } else {
            Two_Cleats();
        }
        Load(k.V_z);
        Setup(2);
        cap.clear();
        double V = 0.0;
        ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Element, 3, &V));
        EXPECT_NEAR(V, k.V, 0.01);
    }
    // The list names the edge distance the shear plane starts from.
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Schub netto: A╬\\nv╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 9.50 cm²,  h╬\\net╬r = e + ▓p - "
                                      "2.5╬/.╬rd╬\\0╬r = 30.0 + 120.0 - 2.5╬/.╬r22.0 = 95.0 mm\n")));
}

// The oversized or slotted holes are the element's, the web has normal ones
// (as their bearing takes them): each plane deducts the holes at their size
// in its direction. Cleats with rows 40, 60, 60 and one column at 50
// (V_eff per leg = 0.5·360·10·l_nt/1.25 + 235·10·l_nv/√3), the web t_w 7.1
// with b_brut = 40 (0.5·360·7.1·l_nt/1.25 + 235·7.1·l_nv/√3):
TEST_F(NtPlateChecks, EachPlaneDeductsTheHolesAtTheirSizeInItsDirection) {
    Two_Cleats();
    right->beam.type = 4;  // a rolled beam, the rows 40 below its top
    right->beam.h = 300.0;
    auto leg = [](double l_nt, double l_nv) { return 2 * (0.5 * 360 * 10 * l_nt / 1.25 + 235 * 10 * l_nv / kSqrt3); };
    auto web = [](double l_nt, double l_nv) { return 0.5 * 360 * 7.1 * l_nt / 1.25 + 235 * 7.1 * l_nv / kSqrt3; };
    const struct {
        const char* what;
        int kind;
        double extra;
        double leg, web;
    } cases[] = {
        // normal holes d_0 22: leg l_nt = 50 - 11 = 39, l_nv = 160 - 2.5·22 = 105;
        // web l_nt = 40 - 11 = 29, l_nv = 40 + 120 - 55 = 105
        {"normal holes", kHoleNormal, 0.0, leg(39, 105), web(29, 105)},
        // slots in y, d_L = 20 + 10 = 30 long: the leg's tension plane 50 - 15 = 35 (the web's stays 29)
        {"slots in y", kHoleShortSlotAcross, 10.0, leg(35, 105), web(29, 105)},
        // slots in z: the leg's shear plane 160 - 2.5·30 = 85
        {"slots in z", kHoleLongSlotAlong, 10.0, leg(39, 85), web(29, 105)},
        // oversized, 20 + 4 = 24 both ways: 50 - 12 = 38, 160 - 2.5·24 = 100
        {"oversized holes", kHoleOversized, 4.0, leg(38, 100), web(29, 105)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->fastener_b.hole_kind = k.kind;
        right->fastener_b.enlarged_clearance = k.extra;
        Load(1e5);
        Setup();
        double V = 0.0;
        ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Element, 3, &V));
        EXPECT_NEAR(V, k.leg, 0.01);
        ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Web, 6, &V));
        EXPECT_NEAR(V, k.web, 0.01);
    }
    // Under tension the rows' plane of the legs deducts the slots in z:
    // 120 - 2·30 = 60, the shear planes 2·39: 2·(360·10·60/1.25 + 235·10·78/√3)
    // (the force in the bolts' centre, 100 below the legs' top).
    right->beam.z_s = 100.0;
    Load(0.0, 1e5);
    Setup();
    double N = 0.0;
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
    right->fastener_b.hole_kind = kHoleLongSlotAlong;
    right->fastener_b.enlarged_clearance = 10.0;
    Setup();
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
    EXPECT_NEAR(N, 2 * (360 * 10 * 60 / 1.25 + 235 * 10 * 78 / kSqrt3), 0.01);
}

// The element's net sections deduct its oversized or slotted holes at their
// size along the bolt column, the web its normal holes. Legs 10 × 200 with
// rows 40, 60, 60; a flat bar web 300 × 7.1:
//   normal 22:  net shear (ECCS) 2·(200 - 66)·10·360/(√3·1.25) = 445.6 kN,
//               net tension 2·0.9·(200 - 66)·10·360/1.25 = 694.7 kN,
//               the lowest hole off at the bolt line: A = 2000 - 220 = 17.80 cm²;
//   oversized 20 + 4 = 24: h_net = 200 - 72 = 128, A = 2000 - 240 = 17.60 cm²;
//   slots in z, d_L 30: h_net = 200 - 90 = 110, A = 17.00 cm²;
//   slots in y, d_L 30: the vertical sections keep 22 mm;
//   the web always 0.9·(300 - 66)·7.1·360/1.25 = 430.6 kN.
TEST_F(NtPlateChecks, TheElementsNetSectionsDeductItsHolesAtTheirSize) {
    Two_Cleats();
    right->beam.type = 1;
    right->beam.h = 300.0;
    right->beam.A_vz = 2130.0;
    const struct {
        const char* what;
        int kind;
        double extra;
        double h_net;
        const char* A;
    } cases[] = {
        {"normal holes", kHoleNormal, 0.0, 134, cp850("A = 17.80 cm²")},
        {"oversized holes", kHoleOversized, 4.0, 128, cp850("A = 17.60 cm²")},
        {"slots in z", kHoleLongSlotAlong, 10.0, 110, cp850("A = 17.00 cm²")},
        {"slots in y", kHoleShortSlotAcross, 10.0, 134, cp850("A = 17.80 cm²")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->fastener_b.hole_kind = k.kind;
        right->fastener_b.enlarged_clearance = k.extra;
        rec->method = kMethodEccs;
        Load(1e5);
        Setup();
        double V = 0.0;
        ASSERT_TRUE(NT_Net_Shear_Element(&c, 4, &V));
        EXPECT_NEAR(V, 2 * k.h_net * 10 * 360 / (kSqrt3 * 1.25), 0.01);
        rec->method = kMethodConventional;
        cap.clear();
        Setup(2, 1);
        ASSERT_TRUE(NT_Element_Bending(&c, 5, &V));
        EXPECT_TRUE(Contains(cap.bytes(), k.A));
        Load(0.0, 1e5);
        Setup();
        ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &V));
        EXPECT_NEAR(V, 2 * 0.9 * k.h_net * 10 * 360 / 1.25, 0.01);
        ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Web, 5, &V));
        EXPECT_NEAR(V, 0.9 * 234 * 7.1 * 360 / 1.25, 0.01);
    }
}

// A flat bar pushed up by the bolts tears out towards its upper edge (the
// notch's where notched), under uplift towards its lower edge, as a web does.
TEST_F(NtPlateChecks, BlockTearingOfAFlatBarTowardsTheEdgeTheBoltsPushTo) {
    Fin_Plate(10.0, 100.0);
    right->beam.h = 300.0;
    right->ue_o = 50.0;
    right->beam.type = 1;
    right->s = 10.0;
    // b_net = (100 - 10 - 50) - 0.5·22 = 29; e_top = 50 + 40 = 90,
    // e_bottom = 300 - 90 - 120 = 90; h_net = e + 120 - 2.5·22 (t_w 7.1, no factor).
    auto web = [](double l_nt, double l_nv) { return 0.5 * 360 * 7.1 * l_nt / 1.25 + 235 * 7.1 * l_nv / kSqrt3; };
    const struct {
        int notch_o, notch_u;
        double V_z, h_brut;
    } cases[] = {
        {0, 0, 1e5, 210},   // 90 + 120
        {1, 0, 1e5, 190},   // notched 20 at the top: e_top 70
        {0, 1, 1e5, 210},   // a bottom notch does not bound a block pushed up (the nearer edge gave 180)
        {0, 1, -1e5, 180},  // uplift, notched 30 at the bottom: e_bottom 60
        {1, 0, -1e5, 210},  // uplift, the top notch does not bound it
    };
    right->e_o = 20.0, right->e_u = 30.0;
    double V = -1.0;
    for (const auto& k : cases) {
        right->notch_o = k.notch_o, right->notch_u = k.notch_u;
        Load(k.V_z);
        Setup();
        ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Web, 6, &V));
        EXPECT_NEAR(V, web(29, k.h_brut - 55), 0.01) << k.h_brut << " " << k.V_z;
    }
}

// The web of a beam with flanges tears out up to the free edge the bolts pull
// to: the beam's top edge (the flange not counted), the notch's edge, and
// under uplift the lower edge. Double angle cleats 2 L 90 × 10 on an
// un-notched IPE A 550 (h 547, t_w 9.0) in S275 (f_y 275, f_u 430), six rows
// of M20 8.8 (d_0 22) at p_1 = 70, e_1,b = ü_o + d_z[0] = 50 + 40 = 90 from
// the top edge, e_2,b = a_p - s - d_y[0] = 100 - 10 - 50 = 40 to the beam's
// end; EN 1993-1-8 3.10.2 (3), the eccentric single line:
//   A_nt = 9·(40 - 22/2) = 261 mm², A_nv = 9·(90 + 5·70 - 5.5·22) = 2871 mm²,
//   V_eff = 0.5·430·261/1.25 + 275·2871/(√3·1.0) = 44 892 + 455 832 = 500 724 N.
// The design guide's joint (V_Ed = 450 kN) has its web shear and block
// tearing resistance 501 kN.
TEST_F(NtPlateChecks, BlockTearingOfAWebUpToItsFreeEdge) {
    Two_Cleats();
    right->b_a = 430.0;
    right->beam.type = 4;
    right->beam.h = 547.0;
    right->beam.t_w = 9.0;
    Init_Material(&right->beam.material);
    right->beam.material.index = 1;  // S275
    Check_Material(&right->beam.material, 9.0, nullptr, 0, "");
    right->ue_o = 50.0;
    Rows({40, 70, 70, 70, 70, 70});
    Columns({50});
    auto web = [](double l_nv) { return 0.5 * 430 * 261 / 1.25 + 275 * 9.0 * l_nv / kSqrt3; };
    const struct {
        const char* what;
        int notch_o, notch_u;
        double V_z, l_nv;
    } cases[] = {
        // 90 + 350 - 5.5·22 = 319 mm
        {"un-notched, the top edge", 0, 0, 450000.0, 319.0},
        // notched 30 deep at the top: e_top = 90 - 30 = 60, 60 + 350 - 121 = 289 mm
        {"notched at the top, the notch's edge", 1, 0, 450000.0, 289.0},
        // a bottom notch does not bound a block pulled upwards
        {"notched at the bottom only", 0, 1, 450000.0, 319.0},
        // uplift: e_bottom = 547 - 90 - 350 = 107, 107 + 350 - 121 = 336 mm
        {"uplift, the lower edge", 0, 0, -450000.0, 336.0},
        // uplift, notched 40 deep at the bottom: e_bottom = 67, 67 + 350 - 121 = 296 mm
        {"uplift, the bottom notch's edge", 1, 1, -450000.0, 296.0},
    };
    right->e_o = 30.0, right->e_u = 40.0;
    double V = 0.0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->notch_o = k.notch_o, right->notch_u = k.notch_u;
        Load(k.V_z);
        Setup(2);
        cap.clear();
        ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Web, 6, &V));
        EXPECT_NEAR(V, web(k.l_nv), 0.01);
    }
    // The guide's case printed: the areas, and the resistance without a factor.
    right->notch_o = right->notch_u = 0;
    Load(450000.0);
    Setup(2);
    cap.clear();
    ASSERT_TRUE(NT_Block_Tearing_Shear(&c, NtPart::Web, 6, &V));
    EXPECT_NEAR(V, 500724.5, 0.5);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Zug: A╬\\nt╬r = t╬\\w╬r╬/.╬rb╬\\net╬r = 2.61 cm²,  b╬\\net╬r = 29.0 mm\n")));
    // h_net with the edge distance above the top row it starts from: 90 + 350 - 5.5·22 = 319 mm.
    EXPECT_TRUE(Has_Line(lines, cp850("Schub netto: A╬\\nv╬r = t╬\\w╬r╬/.╬rh╬\\net╬r = 28.71 cm²,  h╬\\net╬r = e + ▓p - "
                                      "5.5╬/.╬rd╬\\0╬r = 90.0 + 350.0 - 5.5╬/.╬r22.0 = 319.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,6╬r = 500.7 kN\n")));
}

TEST_F(NtPlateChecks, WhichWebsTearInTheShearHalf) {
    Two_Cleats();
    const struct {
        int type;
        bool tears;
    } cases[] = {
        {0, false}, {1, true},  {2, false}, {3, false}, {4, true},  {5, true},  {6, true},  {7, true},
        {10, true}, {11, true}, {12, true}, {13, true}, {14, true}, {15, true}, {16, false}, {17, false},
    };
    double V = -1.0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        right->beam.type = k.type;
        EXPECT_EQ(NT_Web_Tears_In_Shear(right), k.tears);
        Setup();
        EXPECT_EQ(NT_Block_Tearing_Shear(&c, NtPart::Web, 6, &V), k.tears);
    }
    // No bolt row, nothing to tear.
    right->beam.type = 4;
    right->n_z = 0;
    EXPECT_FALSE(NT_Web_Tears_In_Shear(right));
}

// Under tension the bolts pull the legs towards their free ends and the web
// towards the beam's end. Block tearing takes the closed tear-outs
// (EN 1993-1-8 3.10.2 (2), concentric): the group between its outer rows
// with a shear plane along each, or, where the edge is free, the block from
// the outer row to the edge with one shear plane. Rows 40, 60, 60 on the
// 200 mm legs, one column at 50, t 10:
//   between the rows: A_nt = 10·(120 - 2·22) = 760, A_nv = 2·10·(50 - 11) = 780 mm²,
//     360·760/1.25 + 235·780/√3 = 218 880 + 105 828.4 = 324 708.4 N;
//   to the top (bottom) edge, e 40: A_nt = 10·(40 + 120 - 2.5·22) = 1050, A_nv = 390 mm²,
//     360·1050/1.25 + 235·390/√3 = 302 400 + 52 914.2 = 355 314.2 N;
// the legs 2·324 708.4 = 649 416.8 N (one plane between the bolts, 2·271 794 N, was no closed block).
// The web (t_w 7.1): b_brut = 100 - 10 - 50 = 40, b_net = 29, between the rows
//   360·7.1·76/1.25 + 235·2·7.1·29/√3 = 155 404.8 + 55 872.6 = 211 277.4 N, no factor,
// whatever the beam's section type.
TEST_F(NtPlateChecks, BlockTearingInTheNormalHalf) {
    Two_Cleats();
    right->ue_o = 50.0;  // the beam's axis (z_s 150) through the bolts' centre
    Load(0.0, 100000.0);
    Setup(2);
    double N = 0.0;
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
    EXPECT_NEAR(N, 2 * (360 * 10 * 76 / 1.25 + 235 * 10 * 78 / kSqrt3), 0.01);
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("maßgebend: Ausriss zwischen den äußeren Schraubenreihen (zwei Scherflächen)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("nicht maßgebend: Ausriss bis zum oberen Rand (eine Scherfläche):  A╬\\nt╬r = "
                                      "1050.0 mm²,  A╬\\nv╬r = 390.0 mm²,  V╬\\eff,Rd╬r = 355.31 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 7.60 cm²,  h╬\\net╬r = 76.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Schub netto: A╬\\nv╬r = 2╬/.╬rt╬\\p╬r╬/.╬rb╬\\net╬r = 7.80 cm²,  b╬\\net╬r = 39.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,4╬r = 2╬/.╬rV╬\\eff,Rd╬r = 649.4 kN\n")));
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Web, 8, &N));
    EXPECT_NEAR(N, 360 * 7.1 * 76 / 1.25 + 235 * 2 * 7.1 * 29 / kSqrt3, 0.01);
    // The ECCS method tears the same block with γ_Mu 1.1 in place of γ_M2,
    // the factor its tie-force half names: 2·(360·760/1.1 + 105 828.4) =
    // 2·(248 727.3 + 105 828.4) = 709 111.2 N; nothing under compression.
    rec->method = kMethodEccs;
    Setup();
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
    EXPECT_NEAR(N, 2 * (360 * 10 * 76 / 1.1 + 235 * 10 * 78 / kSqrt3), 0.01);
    Load(0.0, -100000.0);
    Setup();
    EXPECT_FALSE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
}

// Two columns at 50 and 60 lengthen the shear planes, and a small edge
// distance lets the block torn out to the edge govern. The legs (t 10), rows
// 30, 60, 60 (30 above the group, 50 below it), l_v = 50 + 60 - 1.5·22 = 77:
//   between the rows: 218 880 + 235·10·2·77/√3 = 218 880 + 208 939.6 = 427 819.6 N;
//   to the top, e 30: 360·10·(30 + 120 - 55)/1.25 + 235·770/√3 = 273 600 + 104 469.8 = 378 069.8 N;
//   to the bottom, e 50: 331 200 + 104 469.8 = 435 669.8 N.
// The web (legs projecting 160: b_brut = 160 - 10 - 50 = 100 to the beam's
// end, l_v = 100 - 33 = 67, t_w 7.1), rows 40, 60, 60, beam 300 deep:
//   between the rows: 155 404.8 + 235·2·7.1·67/√3 = 155 404.8 + 129 083.9 = 284 488.7 N;
//   to an edge 40 from the outer row: 360·7.1·105/1.25 + 235·7.1·67/√3
//     = 214 704 + 64 541.9 = 279 245.9 N, where that edge is free: a flat bar's,
//     or a notch's that reaches past the tension plane 100 from the beam's end.
TEST_F(NtPlateChecks, TheGoverningClosedTearOutUnderTension) {
    Two_Cleats();
    right->cleat.h = 160.0;
    Columns({50, 60});
    right->beam.h = 300.0;
    Load(0.0, 100000.0);
    double N = 0.0;
    Rows({30, 60, 60});
    right->beam.z_s = 90.0;  // through the bolts' centre
    Setup(1);
    ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
    EXPECT_NEAR(N, 2 * (360 * 10 * 95 / 1.25 + 235 * 10 * 77 / kSqrt3), 0.01);
    // At the standard extent: the form, and the areas beside the formula.
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("maßgebend: Ausriss bis zum oberen Rand (eine Scherfläche)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("  A╬\\nt╬r = 950.0 mm²,  A╬\\nv╬r = 770.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = "
                                      "235.0 N/mm²\n")));
    Rows({40, 60, 60});
    const double between = 360 * 7.1 * 76 / 1.25 + 235 * 2 * 7.1 * 67 / kSqrt3;
    const double to_edge = 360 * 7.1 * 105 / 1.25 + 235 * 7.1 * 67 / kSqrt3;
    const struct {
        const char* what;
        int type;
        double ue_o;
        int notch_o, notch_u;
        double a;  // the notch's length
        double N;
    } cases[] = {
        {"a rolled beam", 4, 50, 0, 0, 0, between},
        // e_top = 0 + 40 = 40, but the flange holds the edge
        {"a rolled beam, the rows near its flange", 4, 0, 0, 0, 0, between},
        {"a flat bar, its top edge 40 from the rows", 1, 0, 0, 0, 0, to_edge},
        // notched 55 deep: e_top = 55 + 40 - 55 = 40
        {"notched at the top past the plane", 4, 55, 1, 0, 120, to_edge},
        {"notched at the top, ending before the plane", 4, 55, 1, 0, 80, between},
        // e_bottom = 300 - 55 - 40 - 120 - 45 = 40
        {"notched at the bottom past the plane", 4, 55, 0, 1, 120, to_edge},
    };
    right->e_o = 55.0, right->e_u = 45.0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->beam.type = k.type;
        right->ue_o = k.ue_o;
        right->beam.z_s = k.ue_o + 100.0;  // through the bolts' centre
        right->notch_o = k.notch_o, right->notch_u = k.notch_u;
        right->a_o = right->a_u = k.a;
        Setup();
        ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Web, 8, &N));
        EXPECT_NEAR(N, k.N, 0.01);
    }
}

// The normal force acts in the beam's axis, as the bolt group distributes it
// and the legs' bending takes it. Off the bolts' centre it loads them
// unequally and the block eccentrically: half the tension area
// (EN 1993-1-8 3.10.2(3)). Legs 10 thick, rows 40, 60, 60 (centre 100 below
// the legs' top), one column at 50:
//   in the bolts' centre (z_s 150, ü_o 50) the block between the rows,
//     A_nt = 10·(120 - 2·22) = 760 mm², A_nv = 2·10·39 = 780 mm²:
//     2·(360·760/1.25 + 235·780/√3) = 2·(218 880 + 105 828.3) = 649 416.6 N;
//   off it, the block torn out to the top edge, A_nt = 10·(40 + 120 - 2.5·22)
//     = 1050 mm², A_nv = 390 mm²: 2·(0.5·360·1050/1.25 + 235·390/√3)
//     = 2·(151 200 + 52 914.2) = 408 228.3 N (between the rows
//     2·(109 440 + 105 828.3) = 430 536.6 N).
// The web of a rolled beam (t_w 7.1, b_brut 40, l_v = 29) between the rows:
//   360·7.1·76/1.25 + 235·2·7.1·29/√3 = 155 404.8 + 55 871.9 = 211 276.7 N,
//   eccentric 77 702.4 + 55 871.9 = 133 574.3 N.
TEST_F(NtPlateChecks, ANormalForceOffTheBoltsCentreTearsTheBlockEccentrically) {
    Two_Cleats();
    Load(0.0, 100000.0);
    const double A_nv_web = 2 * 7.1 * 29;
    const double centred = 2 * (360 * 760 / 1.25 + 235 * 780 / kSqrt3);
    const double off = 2 * (0.5 * 360 * 1050 / 1.25 + 235 * 390 / kSqrt3);
    const struct {
        const char* what;
        double ue_o;
        double k;
        double leg;
    } cases[] = {{"in the bolts' centre", 50.0, 1.0, centred}, {"50 below it", 0.0, 0.5, off}, {"1 above it", 51.0, 0.5, off}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->ue_o = k.ue_o;
        cap.clear();
        Setup(2);
        double N = 0.0;
        ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Element, 4, &N));
        EXPECT_NEAR(N, k.leg, 0.01);
        ASSERT_TRUE(NT_Block_Tearing_Normal(&c, NtPart::Web, 8, &N));
        EXPECT_NEAR(N, k.k * 360 * 7.1 * 76 / 1.25 + 235 * A_nv_web / kSqrt3, 0.01);
        const auto lines = Printed();
        EXPECT_EQ(Has_Line(lines, cp850("Schraubengruppe unter exzentrischer Belastung\n")), k.k < 1.0);
    }
    // The line names the eccentricity and the values it is made of.
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkraft außermittig zum Schwerpunkt der Schrauben: e╬\\z╬r = z╬\\s╬r - "
                                          "ü╬\\o╬r - z╬\\Schr╬r = 150.0 - 51.0 - 100.0 = -1.0 mm\n")));
}

TEST_F(NtPlateChecks, ConventionalCleatsInBendingAndShear) {
    Two_Cleats();
    Load(100000.0);
    Setup(2, 1);
    double V = 0.0;
    // At the beam, b' = s = 10: W_el = 10·200²/6 = 66 667 mm³,
    // V_σ,1 = 66 667·235/10 = 1566.67 kN; A' = 2/3·2000 = 1333.3 mm²,
    // V_τ,1 = 1333.3·235/√3 = 180.90 kN. At the first column (b' = 50) the
    // shear area loses the lowest hole (z 160): A_net = 2000 - 220 = 1780
    // mm², A'_net = 1186.7 mm², V_τ,2 = 161.00 kN. The bending modulus loses
    // what lies in tension, below mid-height: the lowest hole (220 mm² at
    // 160) and the lower 11 mm of the middle one (110 mm² centred at 105.5):
    // A = 1670, S = 200000 - 220·160 - 110·105.5 = 153 195, z_c = 91.734,
    // I_top = 2000·200²/3 - (10·22³/12 + 220·160²) - (10·11³/12 + 110·105.5²)
    // = 19 800 357, W_el,net = (I_top - 1670·z_c²)/(200 - z_c) = 53 084 mm³:
    // V_σ,2 = 53 084·235/50 = 249.50 kN. Twice the least: 322.0 kN.
    ASSERT_TRUE(NT_Element_Bending(&c, 4, &V));
    EXPECT_NEAR(V, 2 * 2.0 / 3.0 * 1780 * 235 / kSqrt3, 0.01);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Querschnittswerte bei Lochabzug:  W╬\\el╬r = 53.08 cm·,  A = 17.80 cm²\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                      "2╬/.╬rmin(249.5,180.9,1566.7,161.0) = 322.0 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("╬SNachweis am Nebenträger bei b' = 10.0 mm\n")));
}

TEST_F(NtPlateChecks, LateralShearReducesTheSectionOfTheCleats) {
    Two_Cleats();
    Load(100000.0, 0.0, 100000.0);
    Setup();
    double V = 0.0;
    ASSERT_TRUE(NT_Element_Bending(&c, 4, &V));
    // r = 1: A' = 2/3·1000 = 666.7 mm² → 90.45 kN; W_el = 66 667/21 = 3174.6
    // mm³ → V_σ,1 = 3174.6·235/10 = 74.60 kN. At the critical line from
    // A_v = 1000: A'_net = 2/3·780 = 520 mm² → 70.55 kN; for the bending,
    // less the lowest hole and the middle one's lower 11 mm: A = 670,
    // S = 53 195, I_top = 1000·200²/3 - 5 640 873 - 1 225 437 = 6 467 023,
    // z_c = 79.396, W_el,net = 18 602.8 mm³ → V_σ,2 = 87.43 kN. Twice the
    // least: 141.1 kN.
    EXPECT_NEAR(V, 2 * 520 * 235 / kSqrt3, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                          "2╬/.╬rmin(87.4,90.5,74.6,70.6) = 141.1 kN\n")));
}

TEST_F(NtPlateChecks, TorsionCountsOnlyForACleatStandingFreeOfTheWeb) {
    Two_Cleats();
    Load(100000.0);
    right->s = 20.0;  // corner size 0
    Setup(2);
    double V = 0.0;
    NT_Element_Bending(&c, 4, &V);
    // e_y = (10 + 7.1)/2 = 8.55, h' = 8.55, W_t = 10²·200/3 = 6666.7 mm³:
    // V_σ,1 = 235/((20/66 667)² + 3·(8.55/6666.7)²)^1/2 = 235/2.2415e-3 = 104.84 kN.
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("╬SNachweis am Nebenträger bei b' = 20.0 mm (einschl. Exzentrizitätsmoment "
                                      "infolge e╬\\y╬r╬S = 8.6 mm)\n")));
    EXPECT_TRUE(Contains(Text_Lines(cap.bytes()), cp850("W╬\\t╬r = 6.67 cm·,  h' = 8.6 mm")));
    EXPECT_TRUE(Contains(Text_Lines(cap.bytes()), cp850("V╬\\Rd,╠+Í╬r = f╬\\y╬r/└╬\\M0╬r / ((b'/W╬\\el╬r)² + "
                                                        "3╬/.╬r(h'/W╬\\t╬r)²)╬/1/2╬r = 104.84 kN")));
    right->s = 10.0;  // = t_p: held by the web
    cap.clear();
    Setup(2);
    NT_Element_Bending(&c, 4, &V);
    EXPECT_TRUE(Has_Line(Printed(), cp850("╬SNachweis am Nebenträger bei b' = 10.0 mm\n")));
}

TEST_F(NtPlateChecks, EccsBendingOnlyForAShortElement) {
    Two_Cleats();
    rec->method = kMethodEccs;
    Load(100000.0);
    Setup();
    double V = 0.0;
    // z = 100 - 50 = 50, 2.73·z = 136.5 < b_F = 200: not required.
    ASSERT_TRUE(NT_Element_Bending(&c, 6, &V));
    EXPECT_EQ(V, kNotLimited);
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("b╬\\F╬r = 200.0 mm > 2.73╬/.╬rz = 136.5 mm:\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,6╬r = ý\n")));
    // Projection 150 with two columns at 60: z = 150 - 50 - 30 = 70,
    // 2.73·z = 191.1 < 200 still; projection 160: z = 80, 218.4 > 200:
    // V = 2·(10·200²/6)·235/80 = 391.7 kN.
    right->cleat.h = 160.0;
    Columns({50, 60});
    Setup();
    cap.clear();
    NT_Element_Bending(&c, 6, &V);
    EXPECT_NEAR(V, 2 * 10 * 200.0 * 200 / 6 * 235 / 80, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,6╬r = 2╬/.╬rV╬\\Rd╬r = 391.7 kN\n")));
    // b_F equal to 2.73·z (within 0.001 mm) needs no check, and the line
    // says "not below": one column, z = 123.2604 - 50 = 73.2604, 2.73·z = 200.0009.
    right->cleat.h = 123.2604;
    Columns({50});
    Setup();
    cap.clear();
    NT_Element_Bending(&c, 6, &V);
    EXPECT_EQ(V, kNotLimited);
    EXPECT_TRUE(Has_Line(Printed(), cp850("b╬\\F╬r = 200.0 mm ≥ 2.73╬/.╬rz = 200.0 mm:\n")));
}

// A hole across the plate's mid-height weakens its tension zone: a fin
// plate 10 × 80 projecting 160, hinged at the face, one row at 40 (its
// 22 mm hole from 29 to 51), columns 45 and 60 from the free end: the nearer
// column lies b' = 160 - 105 = 55 from the face; e_y = (10 + 7.1)/2 = 8.55,
// W_t = 10²·80/3 = 2666.7 mm³. In tension lies the hole's lower 11 mm
// (110 mm² centred at 45.5): A = 690, S = 800·40 - 110·45.5 = 26 995,
// z_c = 39.123, I_top = 800·80²/3 - (10·11³/12 + 110·45.5²) = 1 477 830,
// W_el,net = (I_top - 690·z_c²)/(80 - z_c) = 10 316.4 mm³:
//   V_σ,2 = 235/((55/10316.4)² + 3(8.55/2666.7)²)^½ = 30.53 kN, which governs
//   (the gross W_el = 10 666.7 mm³ gave 31.01 kN, 1.6 % over it);
//   at the beam (b' = 10) V_σ,1 = 41.73 kN, V_τ = 2/3·800·235/√3 = 72.36 kN.
TEST_F(NtPlateChecks, AHoleAcrossMidHeightWeakensTheTensionZone) {
    Fin_Plate(10.0, 160.0);
    right->plates[kFinPlate].b = 80.0;
    right->s = 10.0;
    Rows({40});
    Columns({45, 60});
    Load(10000.0);
    Setup();
    double V = 0.0;
    ASSERT_TRUE(NT_Element_Bending(&c, 4, &V));
    EXPECT_NEAR(V, 30526.3, 0.5);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                          "1╬/.╬rmin(30.5,72.4,41.7,72.4) = 30.5 kN\n")));
}

TEST_F(NtPlateChecks, FinPlateBesideTheWeld) {
    Fin_Plate();
    rec->hinge_at_main_beam = 0;
    right->e_x_w = 80.0;
    Load(100000.0);
    Setup();
    double V = 0.0;
    ASSERT_TRUE(NT_Element_Bending(&c, 4, &V));
    // Beside the weld b' = 0: V_σ,2 = 235/(√3·8.55/6666.7) = 105.79 kN,
    // V_τ,2 = 1333.3·235/√3 = 180.90 kN; the section at the beam does not
    // enter. The net section at the bolts (the lowest of the three holes
    // off): V_σ,3 the same 105.79 kN without a moment, V_τ,3 = 2/3·1780·235/√3
    // = 161.00 kN.
    EXPECT_NEAR(V, 235 / (kSqrt3 * 8.55 / (100 * 200 / 3.0)), 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = min(105.8,180.9,105.8,161.0) = "
                                          "105.8 kN\n")));
}

// Hinged at its bolts, the fin plate shears through its bolt line too, where
// the holes weaken it. A plate 20 × 200 projecting 60, one column at 35
// (the hinge e = 25 from the face), five rows 30, 35, 35, 35, 35 of 22 mm
// holes, beside a web 4 thick (e_y = (20 + 4)/2 = 12); W_el = 20·200²/6 =
// 133 333.3, W_t = 20²·200/3 = 26 666.7, A' = 2/3·4000 = 2666.7:
//   beside the weld: V_σ,2 = 235/((25/133333.3)² + 3(12/26666.7)²)^½ = 293.1 kN,
//     V_τ,2 = 2666.7·235/√3 = 361.8 kN;
//   at the bolt line (b' = 0, the lower two holes off: A_net = 4000 - 2·20·22
//   = 3120): V_σ,3 = 235/(√3·12/26666.7) = 301.5 kN,
//     V_τ,3 = 2/3·3120·235/√3 = 282.2 kN, which governs.
TEST_F(NtPlateChecks, AFinPlateHingedAtItsBoltsShearsThroughItsBoltLine) {
    Fin_Plate(20.0, 60.0);
    rec->hinge_at_main_beam = 0;
    right->beam.t_w = 4.0;
    Rows({30, 35, 35, 35, 35});
    Columns({35});
    right->e_x = rec->e_HT + 25.0;
    Load(100000.0);
    Setup(1);
    double V = 0.0;
    ASSERT_TRUE(NT_Element_Bending(&c, 4, &V));
    EXPECT_NEAR(V, 2.0 / 3.0 * 3120 * 235 / kSqrt3, 0.01);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("╬SNachweis in der vertikalen Schraubenreihe (Nettoquerschnitt, b' = 0.0 mm)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = min(293.1,361.8,301.5,282.2) = "
                                      "282.2 kN\n")));
}

TEST_F(NtPlateChecks, BucklingOfTheElement) {
    Fin_Plate(8.0, 200.0);
    rec->method = kMethodEccs;
    Setup();
    double V = 0.0;
    // z_F = 200 - 50 = 150 > 8/0.15 = 53.3: left to a separate check.
    ASSERT_TRUE(NT_Element_Buckling(&c, 7, 6, 123000.0, &V));
    EXPECT_EQ(V, kNotLimited);
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("z╬\\F╬r = 150.0 mm > t╬\\F╬r/0.15 = 53.3 mm:\n")));
    EXPECT_TRUE(Has_Line(lines, std::string("Hinweis: Beulen ist gesondert zu untersuchen ") + Mark_Note() + "\n"));
    // A buckling mode of its own: a brittle one for the redistribution.
    EXPECT_EQ(c.no_buckling, 0);
    // t 7.5: z_F = 50 = t/0.15 passes and takes the bending value, which
    // stands in for a mode that does not exist.
    Fin_Plate(7.5, 100.0);
    Setup();
    cap.clear();
    ASSERT_TRUE(NT_Element_Buckling(&c, 7, 6, 123000.0, &V));
    EXPECT_EQ(V, 123000.0);
    EXPECT_EQ(c.no_buckling, 1);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,7╬r = V╬\\Rd,6╬r = 123.0 kN\n")));
    // Not with the conventional method.
    rec->method = kMethodConventional;
    Setup();
    EXPECT_FALSE(NT_Element_Buckling(&c, 7, 6, 123000.0, &V));
}

TEST_F(NtPlateChecks, AHollowBeamStoresOneShearResistanceAndRefersToTheWeld) {
    Two_Cleats();
    rec->type = kTypeCleatsBoltedWelded;
    right->beam.type = 8;
    right->cleat.type = 11;
    Load(100000.0);
    Setup();
    double V = 0.0;
    ASSERT_TRUE(NT_Element_Bending(&c, 1, &V));
    NT_Hollow_Connection(&c);
    // No torsion (e_y 0, no lateral shear): V_σ,1 = 1566.67, V_τ,1 = 180.90 kN, once.
    EXPECT_NEAR(V, 2.0 / 3.0 * 2000 * 235 / kSqrt3, 0.01);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = min(1566.67,180.90) = 180.9 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("s. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n")));
    EXPECT_TRUE(Has_Line(lines, "\xCEHAnschluss des Hohlprofils\xCEr\n"));
}

TEST_F(NtPlateChecks, PlatesInTensionAndCompression) {
    Fin_Plate();
    Load(0.0, 100000.0);
    Setup();
    double N = 0.0;
    // Net width 200 - 66 = 134: N = 0.9·134·10·360/1.25 = 347.3 kN; with
    // ECCS γ_Mu 1.1 on the ultimate strength, as its block tearing takes it:
    // 434 160/1.1 = 394 690.9 N.
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
    EXPECT_NEAR(N, 0.9 * 134 * 10 * 360 / 1.25, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 347.3 kN\n")));
    rec->method = kMethodEccs;
    Setup();
    NT_Normal_Force(&c, NtPart::Element, 3, &N);
    EXPECT_NEAR(N, 0.9 * 134 * 10 * 360 / 1.1, 0.01);
    rec->method = kMethodConventional;
    // Compression of the 10 × 200 plate: 2000·235 = 470.0 kN.
    Load(0.0, -100000.0);
    Setup();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
    EXPECT_NEAR(N, 470000.0, 0.01);
    // The web only for a flat bar: 300 × 7.1 with net width 234 in tension.
    EXPECT_FALSE(NT_Normal_Force(&c, NtPart::Web, 5, &N));
    right->beam.type = 1;
    right->beam.h = 300.0;
    Load(0.0, 100000.0);
    Setup();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Web, 5, &N));
    EXPECT_NEAR(N, 0.9 * 234 * 7.1 * 360 / 1.25, 0.01);
    // No normal force, no check.
    Load(0.0, 0.005);
    Setup();
    EXPECT_FALSE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
}

// Two cleats share the normal force: each leg's net section or gross
// section counts, as in block tearing and bending. Legs 10 × 200 with three
// rows of 22 mm holes, S235 (f_u 360, f_y 235), γ_M2 1.25, γ_M0 1.0.
TEST_F(NtPlateChecks, TwoCleatsCarryTheNormalForceTogether) {
    Two_Cleats();
    double N = 0.0;
    // Tension: A_net = (200 - 3·22)·10 = 1340 mm², one leg
    // 0.9·1340·360/1.25 = 347 328 N, both 2·347 328 = 694 656 N = 694.7 kN.
    Load(0.0, 100000.0);
    Setup();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
    EXPECT_NEAR(N, 694656.0, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 2╬/.╬rN╬\\t,Rd╬r = 694.7 kN\n")));
    // With ECCS γ_Mu 1.1: 2·0.9·1340·360/1.1 = 868 320/1.1 = 789 381.8 N.
    rec->method = kMethodEccs;
    Setup();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
    EXPECT_NEAR(N, 789381.8, 0.05);
    // Compression on the gross section: 2·200·10·235/1.0 = 940 000 N.
    rec->method = kMethodConventional;
    Load(0.0, -100000.0);
    Setup();
    cap.clear();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 3, &N));
    EXPECT_NEAR(N, 940000.0, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 2╬/.╬rN╬\\c,Rd╬r = 940.0 kN\n")));
    // The web is one plate whatever the element: a flat bar 300 × 7.1 in
    // tension, 0.9·(300 - 66)·7.1·360/1.25 = 430 634.9 N, once.
    right->beam.type = 1;
    right->beam.h = 300.0;
    Load(0.0, 100000.0);
    Setup();
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Web, 5, &N));
    EXPECT_NEAR(N, 0.9 * 234 * 7.1 * 360 / 1.25, 0.01);
}

TEST_F(NtPlateChecks, PlatesInBendingUnderNormalForce) {
    Two_Cleats();
    right->beam.z_s = 300.0;
    right->ue_o = 50.0;  // e_z = 300 - 50 - 100 = 150
    Load(0.0, 100000.0);
    Setup();
    double N = 0.0;
    // 235/(1/2000 + 150/66 667) = 85.45 kN per leg, twice 170.9 kN.
    ASSERT_TRUE(NT_Normal_Bending(&c, NtPart::Element, 5, &N));
    EXPECT_NEAR(N, 2 * 235 / (1 / 2000.0 + 150 / (10 * 200.0 * 200 / 6)), 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,5╬r = 2╬/.╬rN╬\\Rd╬r = 170.9 kN\n")));
    // A fin plate adds e_y = 8.55 with W_z = 200·10²/6 = 3333.3 mm³:
    // 235/(0.0005 + 0.00225 + 0.002565) = 44.21 kN.
    Fin_Plate();
    Setup();
    ASSERT_TRUE(NT_Normal_Bending(&c, NtPart::Element, 5, &N));
    EXPECT_NEAR(N, 235 / (1 / 2000.0 + 150 / (10 * 200.0 * 200 / 6) + 8.55 / (200 * 100 / 6.0)), 0.01);
    // Cleats centred on the beam's axis: no bending subsection.
    Two_Cleats();
    right->beam.z_s = 150.0;
    Setup();
    cap.clear();
    EXPECT_FALSE(NT_Normal_Bending(&c, NtPart::Element, 5, &N));
    EXPECT_TRUE(Printed().empty());
    // ECCS makes no bending check.
    right->beam.z_s = 300.0;
    rec->method = kMethodEccs;
    Setup();
    EXPECT_FALSE(NT_Normal_Bending(&c, NtPart::Element, 5, &N));
}

TEST_F(NtPlateChecks, AWeldedTStemIsASinglePlateInBendingUnderNormalForce) {
    Two_Cleats();
    rec->type = kTypeCleatsBoltedWelded;
    right->beam.type = 8;
    right->cleat.type = 11;
    right->beam.z_s = 300.0;
    right->ue_o = 50.0;
    Load(0.0, 100000.0);
    Setup();
    double N = 0.0;
    ASSERT_TRUE(NT_Normal_Bending(&c, NtPart::Element, 2, &N));
    EXPECT_NEAR(N, 235 / (1 / 2000.0 + 150 / (10 * 200.0 * 200 / 6)), 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 85.5 kN\n")));
    // Its tension runs on the gross section: 2000·235 = 470.0 kN.
    ASSERT_TRUE(NT_Normal_Force(&c, NtPart::Element, 1, &N));
    EXPECT_NEAR(N, 470000.0, 0.01);
}

}  // namespace
