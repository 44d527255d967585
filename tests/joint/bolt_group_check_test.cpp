// The checks at the secondary beam: the bolt group as a point cross-section,
// bolt shear, bearing and shear with tension, the flow of both halves and
// the plastic redistribution capacity of an ECCS fin plate.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/bolt_group_check.h"
#include "joint/bolt_group_context.h"
#include "joint/plastic_redistribution.h"
#include "material/material_grades.h"
#include "nt_cleats_support.h"

namespace {

// A fin plate 10 × 150 (height) × 100 (projection) of S235 with one column
// of two M16 8.8 bolts: d_y[0] 50, rows d_z 35, 80 (z 35, 115); hinge at
// the support's face, y_0 = 100 (the support's e_HT 5 is no lever of the
// connection), z_0 = z_s 150 - ü_o 50 = 100; gap s 10, beam web 8 of S235
// (h 300).
class BoltGroupCheckTest : public SideCheckTest {
protected:
    void SetUp() override {
        SideCheckTest::SetUp();
        rec->type = kTypeFinPlate;
        rec->e_HT = 5.0;
        PlateRecord& p = right->plates[kFinPlate];
        Init_Plate(&p);
        p.t = 10.0, p.b = 150.0, p.l = 100.0;
        Steel(&p.material, 10.0);
        Bolt(&right->fastener_b, kSizeM16, kClass8_8);
        right->n_z = 2;
        right->d_z[0] = 35.0, right->d_z[1] = 80.0;
        right->n_y = 1;
        right->d_y[0] = 50.0;
        right->ue_o = 50.0;
        right->s = 10.0;
        right->beam.h = 300.0;
    }

    int Run(FILE* list = nullptr, int level = 0, int inter = 0) {
        return Check_BoltGroup(rec.get(), &comb, kSideRight, list, level, inter, 0);
    }
};

// Bolt forces of the 50 kN fin plate: centroid (50, 75), lever z = 100 - 50
// = 50 mm, M' = 50·50000 = 2.5e6 N mm, I_p' = 2·40² = 3200 mm²,
// T_y = ±2.5e6/3200·40 = ±31250 N, T_z = 25000 N, T = 40019.5 N.
//
// Bolt shear (Table 3.4): F_v,Rd = 0.6·800·201.06/1.25 = 77207.8 N, n_s 1:
//   U = 40019.5/77207.8 = 0.5183, V_Rd,1 = 50000/0.5183 = 96462.6 N.
// Fin-plate bearing, both bolts alike (e_2 = d_y[0] = 50, one column):
//   vertical   e_1 35, p_1 80: α_b = 35/54 = 0.648, k_1 = 2.5,
//              F_b = 2.5·0.648·360·16·10/1.25 = 74666.7 N, U_z = 25000/74666.7 = 0.335
//   horizontal e_1 50, one column (single lap, one row: k_1·α_b ≤ 1.5):
//              F_b = 1.5·360·16·10/1.25 = 69120 N, U_y = 31250/69120 = 0.4521
//   V_Rd,2 = 50000/0.4521 = 110592.0 N
// Web bearing (t_w 8, unnotched: vertical e 0; horizontal e = 100 - 10 - 50 = 40):
//   vertical   α_b = min(80/54 - 1/4, 1) = 1, F_b = 2.5·1·360·16·8/1.25 = 92160 N
//   horizontal α_b = 40/54 = 0.741, k_1·α_b = 1.85 → 1.5, F_b = 1.5·360·16·8/1.25 = 55296 N,
//              U_y = 31250/55296 = 0.5651
//   V_Rd,5 = 50000/0.5651 = 88473.6 N
// The fin plate (d_0 18, hinge at the main beam) between the bearing checks:
//   block tearing (eccentric): b_net = 50 - 9 = 41, e_top = e_bottom = 35,
//     h_brut = 35 + 80 = 115, h_net = 115 - 1.5·18 = 88:
//     V_Rd,3 = 0.5·360·10·41/1.25 + 235·10·88/√3 = 59040 + 119396 = 178436 N
//   bending and shear: e_y = (10 + 8)/2 = 9 mm, h' = 9, W_el = 10·150²/6 = 37500,
//     W_t = 10²·150/3 = 5000, A' = 2/3·1500 = 1000 mm²;
//     at the beam (b' = s = 10): V_σ,1 = 235/((10/37500)² + 3(9/5000)²)^½ = 75102 N,
//       V_τ,1 = 1000·235/√3 = 135677 N;
//     at the first column (b' = 100 - 50 = 50) the lower hole (z 115) deducted:
//       A_net = 1500 - 180 = 1320, S = 1500·75 - 180·115 = 91800, z_c = 69.545,
//       I_top = 1500·150²/3 - (10·18³/12 + 180·115²) = 8 864 640,
//       W_el,net = (I_top - 1320·69.545²)/(150 - 69.545) = 30 829 mm³,
//       V_σ,2 = 235/((50/30829)² + 3(9/5000)²)^½ = 66870 N, V_τ,2 = 2/3·1320·235/√3 = 119396 N
//     V_Rd,4 = 1·min(66.9, 135.7, 75.1, 119.4) = 66869.6 N (governs)
TEST_F(BoltGroupCheckTest, ConventionalFinPlateResistancesByHand) {
    Load(50000.0);
    const int type_before = rec->type;
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 1), 0);
    EXPECT_EQ(rec->type, type_before);
    EXPECT_NEAR(right->V_Rd_NT, 66869.6, 1.0);
    EXPECT_EQ(right->N_Rd_NT, 0.0);
    EXPECT_NEAR(comb.U_v[kSideRight], 0.5651, 0.0005);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Hebelarm z = 50.0 mm (Gelenk bis Schwerpunkt der Schrauben)\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 96.5 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,2╬r = 110.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 178.4 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                               "1╬/.╬rmin(66.9,135.7,75.1,119.4) = 66.9 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,5╬r = 88.5 kN\n")));
    EXPECT_FALSE(Contains(cap.bytes(), cp850("V╬\\Rd,6╬r")));  // a rolled web tears no block out
    EXPECT_TRUE(Contains(cap.bytes(), "Fahnenblech mit Zug und Schub (Blockversagen)"));
    EXPECT_TRUE(Contains(cap.bytes(), "Fahnenblech mit Biegung und Schub"));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Querkrafttragfähigkeit: min V╬\\Rd,F╬r = V╬\\Rd,4╬r")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("╬tU╬\\1╬r = 0.518")));
    EXPECT_FALSE(Has_Utf8_Text(cap.bytes()));
}

// Two bolt columns, the hinge at the face (d_y 30, 40: columns 70 and 30 mm
// from the face). No bolt lies between the face and the nearer column, so the
// whole V acts there with b' = 100 - 30 - 40 = 30 mm; past it the moment falls
// to what the outer bolts carry. The net section (the lower hole deducted,
// W_el,net = 30 829 mm³ as above; h' = e_y = 9, W_t = 5000):
//   V_σ,2 = 235/((30/30829)² + 3(9/5000)²)^½ = 71952.8 N
// (at the outer column, b' = 70: 60930.0 N, a moment that does not act there);
//   V_Rd,4 = 1·min(72.0, 135.7, 75.1, 119.4) = 71952.8 N.
// ECCS, one row of two columns (d_y 30, 40: 70 and 30 mm from the face, the
// lever z = 50): the moment 50000·50 turns the bolts about their centre, each
// 20 mm off it (I_p = 2·20² = 800), only vertically:
//   T_z = 25000 ± 50000·50·20/800 = 87500 / -37500 N, T_y = 0;
//   F_v,Rd = 0.6·800·201.06/1.25 = 77208 N, U = 87500/77208 = 1.1333,
//   V_Rd,1 = 50/1.1333 = 44.1 kN, all of it vertical: no horizontal part
//   (nothing pushes the bolts sideways) is printed, never "V_Rd,1,h = -0.0 kN".
TEST_F(BoltGroupCheckTest, EccsOneRowPrintsNoHorizontalPart) {
    rec->method = kMethodEccs;
    right->n_z = 1;
    right->d_z[0] = 75.0;
    right->n_y = 2;
    right->d_y[0] = 30.0, right->d_y[1] = 40.0;
    Load(50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    EXPECT_TRUE(Has_Line(lines, std::string(Lib_Line_Prefix) +
                                    cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 44.1 kN  (V╬\\Rd,1,v╬r = 44.1 kN)\n")));
    EXPECT_FALSE(Contains(cap.bytes(), cp850(",h╬r = -0.0 kN")));
    EXPECT_FALSE(Contains(cap.bytes(), "= -0.0 kN"));
}

TEST_F(BoltGroupCheckTest, TwoColumnsBendTheFinPlateAtTheColumnNearestTheSupport) {
    right->n_y = 2;
    right->d_y[0] = 30.0, right->d_y[1] = 40.0;
    Load(50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("╬SNachweis in der dem Hauptträger nächsten vertikalen Schraubenreihe "
                                               "(maßgebende Risslinie bei b' = 30.0 mm)\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                               "1╬/.╬rmin(72.0,135.7,75.1,119.4) = 72.0 kN\n")));
    // The bolts' centre lies 100 - 30 - 20 = 50 mm from the hinge.
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Hebelarm z = 50.0 mm (Gelenk bis Schwerpunkt der Schrauben)\n")));
}

// The fin plate hinged at its bolt group (hinge 100 - 50 = 50 mm from the
// face, e_x = e_HT + 50 = 55 from the axis): the bolts carry V alone, and the
// plate carries V·e at the weld, e = 50 mm from the bolts' centre.
//   bolts: T = 50 000/2 = 25 000 N, U = 25000/77207.8 = 0.3238,
//     V_Rd,1 = 50000/0.3238 = 154415.6 N;
//   beside the weld (gross W_el = 37 500, W_t = 5000, h' = e_y = 9):
//     V_σ,2 = 235/((50/37500)² + 3(9/5000)²)^½ = 69303.6 N (with b' = 0, no
//     moment at all, it read 75377.2 N), V_τ,2 = 1000·235/√3 = 135677.3 N:
//   at the bolt line, the lower hole off (A_net = 1320, as at the first
//     column of the plate hinged at the face) and no moment there (one
//     column, b' = 0): V_σ,3 = 235/(√3·9/5000) = 75377.2 N,
//     V_τ,3 = 2/3·1320·235/√3 = 119395.9 N;
//     V_Rd,4 = min(69.3, 135.7, 75.4, 119.4) = 69303.6 N;
//   at the beam's end, printed beside: b' = 50 - s 10 = 40 mm.
TEST_F(BoltGroupCheckTest, AFinPlateHingedAtItsBoltsCarriesTheMomentAtItsWeld) {
    rec->hinge_at_main_beam = 0;
    right->e_x = rec->e_HT + 50.0;
    Load(50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Hebelarm z = 0.0 mm (Gelenk bis Schwerpunkt der Schrauben)\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 154.4 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("╬SNachweis neben der Schweißnaht bei b' = 50.0 mm\n")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("╬SNachweis am Nebenträger bei b' = 40.0 mm")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("╬SNachweis in der vertikalen Schraubenreihe (Nettoquerschnitt, b' = "
                                               "0.0 mm)\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                               "min(69.3,135.7,75.4,119.4) = 69.3 kN\n")));
}

TEST_F(BoltGroupCheckTest, EccentricityTheGroupCannotCarry) {
    // A single bolt under eccentric shear.
    right->n_z = 1;
    Load(50000.0);
    EXPECT_EQ(Run(), 1);

    // One column with slots in y carries the moment by vertical forces
    // only, which need Σ(y - y_s')² > 0: it fails where normal holes pass.
    right->n_z = 2;
    right->fastener_b.hole_kind = kHoleShortSlotAcross;  // kind 2: slotted in y
    EXPECT_EQ(Run(), 1);
    right->fastener_b.hole_kind = kHoleNormal;
    EXPECT_EQ(Run(), 0);
}

TEST_F(BoltGroupCheckTest, SkippedSidesAndHalves) {
    // Two cleats welded to a solid beam: nothing at the secondary beam.
    rec->type = kTypeCleatsBoltedWelded;
    right->V_Rd_NT = right->N_Rd_NT = 5.0;
    Load(50000.0, 20000.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(right->V_Rd_NT, 0.0);
    EXPECT_EQ(right->N_Rd_NT, 0.0);
    EXPECT_EQ(rec->type, kTypeCleatsBoltedWelded);

    // Loads below 0.01 N make neither half.
    rec->type = kTypeFinPlate;
    Load(0.005, -0.005);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(right->V_Rd_NT, 0.0);
    EXPECT_EQ(right->N_Rd_NT, 0.0);
}

TEST_F(BoltGroupCheckTest, LayoutBeyondTheListsIsRefused) {
    Load(50000.0);
    for (auto [n_z, n_y] : {std::pair{11, 10}, std::pair{22, 1}, std::pair{1, 22}}) {
        right->n_z = n_z, right->n_y = n_y;
        for (int k = 0; k < kLayoutSlots; ++k) right->d_z[k] = right->d_y[k] = 10.0;
        ListCapture cap;
        EXPECT_EQ(Run(cap.stream(), 1, 0), 1) << n_z << " x " << n_y;
        EXPECT_TRUE(Contains(cap.bytes(), "Fehler beim Datencheck")) << n_z << " x " << n_y;
    }
    // 100 bolts fill the arrays and are checked.
    right->n_z = 10, right->n_y = 10;
    right->plates[kFinPlate].b = 150.0;
    right->plates[kFinPlate].l = 150.0;
    EXPECT_EQ(Run(), 0);
}

// Shear with tension, M16 8.8 in the web t_w 8 (thinner than the plate):
//   F_t,Rd = 0.9·800·157/1.25 = 90432 N (B_p,Rd = 0.6·π·25.375·8·360/1.25 = 110202 N)
//   U_t = 20000/(2·90432) = 0.1106, U_vt = 0.5183 + 0.1106/1.4 = 0.5973,
//   V_Rd,1 = 50000/0.5973 = 83707.0 N
TEST_F(BoltGroupCheckTest, ShearWithTensionFromTheLateralShear) {
    Load(50000.0, 0.0, 20000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_NEAR(comb.U_t[kSideRight], 0.1106, 0.0005);
    EXPECT_NEAR(comb.U_vt[kSideRight], 0.5973, 0.0005);
    EXPECT_TRUE(Has_Line(Lines(cap.bytes()), std::string(Lib_Line_Prefix) +
                                                 cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 83.7 kN\n")));
}

// U_vt just above 1 counts as 1: V_y 123228 N gives U_t = 123228/180864 = 0.6813,
// U_vt = 0.5183 + 0.6813/1.4 = 1.0050 → 1.0, V_Rd,1 = 50000/1.0 = 50.0 kN.
TEST_F(BoltGroupCheckTest, InteractionJustAboveOneCountsAsOne) {
    Load(50000.0, 0.0, 123228.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_EQ(comb.U_vt[kSideRight], 1.0);
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 50.0 kN\n")));
}

TEST_F(BoltGroupCheckTest, ConventionalNormalHalfTakesTheShearHalfsBolts) {
    // Under V and N the bolts are checked once, on the resultant of both
    // forces: a utilisation of its own. |N_Ed| / U or V_Ed / U would scale
    // with the other force and are no resistances, so neither list holds
    // them: the side's resistances stay what they are when the load grows.
    Load(50000.0, 30000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Berechnung der Abschertragfähigkeit s. Querkrafttragfähigkeit\n")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Berechnung der Lochleibungstragfähigkeit s. Querkrafttragfähigkeit\n")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Ausnutzung unter V╬\\1,Ed╬r und N╬\\1,Ed╬r:  U = max U╬\\i╬r = ")));
    const double V_Rd = right->V_Rd_NT, N_Rd = right->N_Rd_NT, U = comb.U_vN_bolts[kSideRight];
    EXPECT_GT(U, 0.1);
    comb = CombinationResult{};
    Load(100000.0, 60000.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(right->V_Rd_NT, V_Rd);
    EXPECT_DOUBLE_EQ(right->N_Rd_NT, N_Rd);
    // Twice both forces, twice the bolt forces of the linear group.
    EXPECT_NEAR(comb.U_vN_bolts[kSideRight], 2 * U, 0.002);
}

// ECCS, shear half (N taken as 0; the bolts' lever from the hinge at the
// face). One column: horizontally a single-lap joint with one bolt in the
// direction of the force, so EN 1993-1-8 3.6.1(10) limits the bearing to
// 1.5·f_u·d·t/γ_M2 as in the conventional method:
//   fin plate, horizontal: 2.5·0.926 = 2.31 → 1.5, F_b = 1.5·360·16·10/1.25 = 69120 N,
//   U_y = 31250/69120 = 0.4521; vertical F_b = 74666.7 N, U_z = 25000/74666.7 = 0.3348;
//   U = (0.4521² + 0.3348²)^½ = 0.5626, V_Rd,2 = 50000/0.5626 = 88874.2 N
//   web, horizontal: 2.5·0.741 = 1.85 → 1.5, F_b = 1.5·360·16·8/1.25 = 55296 N,
//   U_y = 31250/55296 = 0.5651; vertical F_b = 92160 N, U_z = 0.2713;
//   U = 0.6269, V_Rd,8 = 79761.0 N (governs)
// The plates at their fixed numbers (d_0 18; web A_vz 2400, t_w 8: h = 300):
//   V_Rd,3 = 150·10·235/√3/1.27 = 160248.8 N; V_Rd,4 = (150 - 36)·10·360/(√3·1.25) = 189555.6 N
//   V_Rd,5 = 0.5·360·10·41/1.25 + 235·10·88/√3 = 178436.0 N (b_net 41, h_net 88)
//   V_Rd,6: z = 100 - 50 = 50, b_F 150 > 2.73·50 = 136.5: 1e20; V_Rd,7: z_F 50 < 66.7: V_Rd,6
//   V_Rd,9 = 2400·235/√3 = 325625.6 N; V_Rd,10 = (300 - 36)·8·360/(√3·1.25) = 351176.8 N
//   no V_Rd,11: a rolled web.
TEST_F(BoltGroupCheckTest, EccsFinPlateByHand) {
    rec->method = kMethodEccs;
    right->beam.A_vz = 2400.0;
    Load(50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_NEAR(right->V_Rd_NT, 79761.0, 1.0);
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,2╬r = 88.9 kN")));
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string total = std::string(Lib_Line_Prefix) + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,");
    EXPECT_TRUE(Has_Line(lines, total + cp850("3╬r = V╬\\Rd╬r/1.27 = 160.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + "4" + cp850("╬r = 189.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + "5" + cp850("╬r = 178.4 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("6╬r = ý\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("7╬r = V╬\\Rd,6╬r = ý\n")));
    EXPECT_TRUE(Has_Line(lines, total + "9" + cp850("╬r = 325.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + "10" + cp850("╬r = 351.2 kN\n")));
    // The absent web block tearing leaves a gap the minimum ignores.
    EXPECT_FALSE(Contains(cap.bytes(), cp850("V╬\\Rd,11╬r")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("min V╬\\Rd,F╬r = V╬\\Rd,8╬r")));

    // The web's exemption from the limit is an option of the conventional
    // method only: the ECCS method does not offer it, and a stored tick
    // changes nothing.
    rec->no_bearing_limit = 1;
    comb = CombinationResult{};
    Load(50000.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(right->V_Rd_NT, 79761.0, 1.0);
    rec->no_bearing_limit = 0;

    // The shear half does not see the normal force.
    Load(50000.0, 30000.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(right->V_Rd_NT, 79761.0, 1.0);
    EXPECT_GT(right->N_Rd_NT, 0.0);
}

// The ECCS halves are computed apart: the normal-force half takes V_z as 0,
// and with it the moment V_z makes about the bolts (the shear half's). The
// forces act at the hinge, so no moment of V_z about the support's axis
// (e_x) reaches the bolts either: under N alone at the height of the
// centroid (z_0 = 75) the group stays loaded centrically whatever V_z and
// e_x are. (The normal half took M_y + V_z·e_x before, a lever from the axis.)
TEST_F(BoltGroupCheckTest, EccsNormalHalfTakesNoShearMoment) {
    rec->method = kMethodEccs;
    right->ue_o = 75.0;
    Load(0.0, 30000.0);
    comb.V_z_Ed[kSideRight] = 0.0;
    ASSERT_EQ(Run(), 0);
    const double centric = right->N_Rd_NT;
    ASSERT_GT(centric, 1000.0);
    for (double e_x : {0.0, 100.0}) {
        SCOPED_TRACE(e_x);
        Load(50000.0, 30000.0);
        right->e_x = e_x;
        ASSERT_EQ(Run(), 0);
        EXPECT_NEAR(right->N_Rd_NT, centric, 1.0);
    }
}

// Bolts 4.6: F_v,Rd = 0.6·400·201.06/1.25 = 38603.9 N, V_Rd,1 = 50000·38603.9/40019.5
// = 48231.3 N governs: a brittle mode, the redistribution is not ensured.
TEST_F(BoltGroupCheckTest, EccsBoltShearGoverningFailsTheSide) {
    rec->method = kMethodEccs;
    // The web's shear area (300 · 8), which the web's gross and net shear
    // read: V_Rd,9 = 2400 · 235/√3 = 325.6 kN, V_Rd,10 = (300 - 2 · 18) · 8 ·
    // 360/√3/1.25 = 351.2 kN; neither governs.
    right->beam.A_vz = 2400.0;
    Bolt(&right->fastener_b, kSizeM16, 0);
    Load(50000.0);
    comb.U_v[kSideRight] = 0.3;
    ListCapture cap;
    EXPECT_EQ(Run(cap.stream(), 1, 0), 1);
    EXPECT_EQ(right->V_Rd_NT, -1.0);
    EXPECT_EQ(comb.U_v[kSideRight], 0.0);
    EXPECT_EQ(comb.flags & kResultRedistributionNotEnsured, kResultRedistributionNotEnsured);
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Plastische Umlagerungsfähigkeit nicht gewährleistet !!")));
    EXPECT_EQ(rec->type, kTypeFinPlate);

    EXPECT_EQ(rec->prerequisites_waived, 0);

    // "Voraussetzungen ignorieren": the side is designed, the failed
    // redistribution is printed as waived, and the record is marked so that
    // the proof's sentence names the waiver.
    comb = CombinationResult{};
    rec->ignore_prerequisites = 1;
    Load(50000.0);
    ListCapture waived;
    EXPECT_EQ(Run(waived.stream(), 1, 0), 0);
    EXPECT_NEAR(right->V_Rd_NT, 48231.3, 1.0);
    EXPECT_EQ(comb.flags & kResultRedistributionNotEnsured, 0u);
    EXPECT_EQ(rec->prerequisites_waived, 1);
    EXPECT_TRUE(Contains(waived.bytes(), cp850("Plastische Umlagerungsfähigkeit nicht gewährleistet (Voraussetzung "
                                               "ignoriert)")))
        << waived.bytes();
    EXPECT_FALSE(Contains(waived.bytes(), cp850("Plastische Umlagerungsfähigkeit nicht gewährleistet !!")));
}

// A web without its shear area A_v,z gives V_Rd,9 = 0.0 kN in gross shear
// (and a net height of 0 - 2 · 18 mm, V_Rd,10 below 0: not determined). The
// minimum line names the least printed one, never a larger one beside it,
// and the half is a check not made: no resistance to hold the load against.
TEST_F(BoltGroupCheckTest, AResistanceShownAsZeroIsTheMinimum) {
    rec->method = kMethodEccs;
    rec->ignore_prerequisites = 1;
    Load(50000.0);
    ListCapture cap;
    EXPECT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::string bytes = cap.bytes();
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,9╬r = 0.0 kN"))) << bytes;
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit: min V╬\\Rd,F╬r = V╬\\Rd,9╬r╬H = 0.0 kN"))) << bytes;
    EXPECT_EQ(right->V_Rd_NT, -1.0);
    EXPECT_EQ(comb.U_v[kSideRight], -1.0);
    EXPECT_EQ(comb.V_Rd_undetermined[kSideRight], 10);  // the first one below 0 is named
}

TEST_F(BoltGroupCheckTest, SlotAlongTheForceNeedsNoBoltShear) {
    // Slots in z lie along the vertical force: the bolts need no shear
    // check, and the bearing of the fin plate takes the first number.
    right->fastener_b.hole_kind = kHoleShortSlotAlong;
    Load(50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::string bytes = cap.bytes();
    const size_t bearing = bytes.find("Fahnenblech mit Lochleibung");
    ASSERT_NE(bearing, std::string::npos);
    EXPECT_EQ(bytes.find(cp850("V╬\\Rd,1╬r = ")), bytes.find(cp850("V╬\\Rd,1╬r = "), bearing));
    // Then the plate checks in their order: block tearing (178.4 kN, worked
    // out above), bending and shear, the web's bearing; nothing more.
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,2╬r = 178.4 kN\n")));
    EXPECT_LT(bytes.find("Fahnenblech mit Biegung und Schub"), bytes.find(cp850("V╬\\Rd,3╬r")));
    EXPECT_LT(bytes.find(cp850("Trägersteg (NT) mit Lochleibung")), bytes.find(cp850("V╬\\Rd,4╬r")));
    EXPECT_FALSE(Contains(bytes, cp850("V╬\\Rd,5╬r")));
    EXPECT_EQ(comb.U_vt[kSideRight], 0.0);
}

TEST_F(BoltGroupCheckTest, FailedDataCheckFailsTheSideWithoutNormalHalf) {
    // A bolt the shear component refuses; no normal force, so the normal
    // half is skipped: the side must still report the failure.
    right->fastener_b.size_index = 99;
    Load(50000.0);
    ListCapture cap;
    EXPECT_EQ(Run(cap.stream(), 1, 0), 1);
    EXPECT_TRUE(Contains(cap.bytes(), "Fehler beim Datencheck"));
    EXPECT_EQ(right->V_Rd_NT, 0.0);
    EXPECT_EQ(right->N_Rd_NT, 0.0);
}

// A fin plate welded into a hollow beam has no bolts: the plate alone, in
// one shear and one normal resistance of its own (e_y 0, no torsion).
//   shear: V_σ,1 = 37500·235/10 = 881.3 kN, V_τ,1 = 1000·235/√3 = 135677.3 N → V_Rd,1
//   tension on the gross section: 1500·235/1.0 = 352500 N (N_Rd,1);
//   bending from e_z = 150 - 50 - 75 = 25: 235/(1/1500 + 25/37500) = 176250 N (N_Rd,2, governs;
//   printed 176.2, 176.25 lying just below in binary)
TEST_F(BoltGroupCheckTest, AFinPlateInAHollowBeamIsCheckedAsAPlateAlone) {
    right->beam.type = 8;
    Load(50000.0, 20000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_NEAR(right->V_Rd_NT, 135677.3, 0.5);
    EXPECT_NEAR(right->N_Rd_NT, 176250.0, 0.5);
    const std::string bytes = cap.bytes();
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = min(881.25,135.68) = 135.7 kN\n")));
    EXPECT_TRUE(Contains(bytes, cp850("s. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n")));
    EXPECT_FALSE(Contains(bytes, cp850("V╬\\Rd,2╬r")));
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 352.5 kN\n")));
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 176.2 kN\n")));
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit: min N╬\\Rd,F╬r = N╬\\Rd,2╬r")));
    EXPECT_FALSE(Contains(bytes, "Schrauben mit Abscheren"));
}

// ECCS with the fin plate welded into a hollow beam (no bolts): bending and
// buckling open the list.
//   V_Rd,1: z = a_p = 100, b_F 150 < 2.73·100 = 273: W_el·f_y/z = 37500·235/100 = 88125 N
//   V_Rd,2: z_F = 100 > 10/0.15 = 66.7: left to its own verification (1e20)
//   N_Rd,1: tension on the gross section 1500·235 = 352500 N; no bending with ECCS.
// No bolts, so no plastic redistribution between bolts and plate: the
// bending in the first place must not be taken for bolt shear.
TEST_F(BoltGroupCheckTest, EccsFinPlateInAHollowBeam) {
    rec->method = kMethodEccs;
    right->beam.type = 8;
    right->n_z = right->n_y = 0;
    Load(50000.0, 20000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_NEAR(right->V_Rd_NT, 88125.0, 0.5);
    EXPECT_NEAR(right->N_Rd_NT, 352500.0, 0.5);
    const std::string bytes = cap.bytes();
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 88.1 kN\n")));
    EXPECT_TRUE(Contains(bytes, "Beulen ist gesondert zu untersuchen"));
    EXPECT_LT(bytes.find("Anschluss des Hohlprofils"), bytes.find("Fahnenblech mit Beulen"));
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit: min V╬\\Rd,F╬r = V╬\\Rd,1╬r")));
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 352.5 kN\n")));
    EXPECT_FALSE(Contains(bytes, cp850("N╬\\Rd,2╬r")));
    EXPECT_FALSE(Contains(bytes, "Umlagerungsf"));
    EXPECT_EQ(comb.flags & kResultRedistributionNotEnsured, 0u);
}

TEST_F(BoltGroupCheckTest, NoResistanceDeterminedIsNotUnlimited) {
    // The hollow beam's plate without a partial factor γ_M0 yields no
    // resistance, only ones of 0.0 kN: the side holds -1 (not determined),
    // never 1e20, and its halves are marked as checks not made.
    right->beam.type = 8;
    rec->safety.gamma_M0 = 0.0;
    Load(50000.0, 20000.0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(right->V_Rd_NT, -1.0);
    EXPECT_EQ(right->N_Rd_NT, -1.0);
    EXPECT_EQ(comb.U_v[kSideRight], -1.0);
    EXPECT_EQ(comb.U_t[kSideRight], -1.0);
    EXPECT_GT(comb.V_Rd_undetermined[kSideRight], 0);
}

// A loaded half that determined no resistance, or one whose list holds a
// resistance "nicht ermittelbar", rests on a check not made: its utilisation
// is the error marker, so that no minimum over the other checks passes it.
TEST_F(BoltGroupCheckTest, ACheckNotMadeMarksTheHalfFailed) {
    // No resistance: the hollow beam's plate without γ_M0, as above.
    const int solid = right->beam.type;
    right->beam.type = 8;
    rec->safety.gamma_M0 = 0.0;
    Load(50000.0, 20000.0);
    Run();
    EXPECT_EQ(comb.U_v[kSideRight], -1.0);
    EXPECT_EQ(comb.U_t[kSideRight], -1.0);

    // No bolt in the layout: bolt shear and bearing find no loaded bolt and
    // print "nicht ermittelbar" beside the plate's own resistances.
    comb = CombinationResult{};
    right->beam.type = solid;
    rec->safety.gamma_M0 = 1.0;
    right->n_y = 0;
    Load(50000.0);
    ListCapture cap;
    Run(cap.stream(), 1, 0);
    EXPECT_TRUE(Contains(cap.bytes(), "nicht ermittelbar"));
    EXPECT_EQ(comb.U_v[kSideRight], -1.0);
    // The comparison with the minimum learns which resistance is missing:
    // the bolts' shear, V_Rd,1.
    EXPECT_EQ(comb.V_Rd_undetermined[kSideRight], 1);

    // The bolts back: every resistance determined, none is missing.
    comb = CombinationResult{};
    comb.V_Rd_undetermined[kSideRight] = 3;  // left by an earlier run
    right->n_y = 1;
    Load(50000.0);
    Run();
    EXPECT_GT(comb.U_v[kSideRight], 0.0);
    EXPECT_EQ(comb.V_Rd_undetermined[kSideRight], 0);
}

// The fin plate on a flat bar 300 × 8 (S235) under tension 50 kN alone, the
// plate's centre at the bar's (ü_o 75): each bolt carries T_y = 25 kN. All
// nine checks of the normal half, γ_M2 1.25:
//   N_Rd,1 bolts: 2·F_v,Rd = 2·0.6·800·201.06/1.25 = 154415.6 N
//   N_Rd,2 fin-plate bearing, horizontal (one row: ≤ 1.5·f_u·d·t/γ_M2):
//          2·1.5·360·16·10/1.25 = 138240 N
//   N_Rd,3 net tension: 0.9·(150 - 2·18)·10·360/1.25 = 295488 N
//   N_Rd,4 block tearing (concentric), the group pulled out between its rows
//          with two shear planes: h_net = 80 - 18 = 62, b_net = 50 - 9 = 41:
//          360·620/1.25 + 235·2·410/√3 = 178560 + 111255.4 = 289815.4 N
//          (up to an edge, e = 35: h_net = 35 + 80 - 1.5·18 = 88, one plane:
//          360·880/1.25 + 235·410/√3 = 253440 + 55627.7 = 309067.7 N)
//   N_Rd,5 bending from e_y = (10 + 8)/2 = 9 (e_z = 150 - 75 - 75 = 0),
//          W_z = 150·10²/6 = 2500: 235/(1/1500 + 9/2500) = 55078.1 N (governs)
//   N_Rd,6 web bearing (e = 100 - 10 - 50 = 40, capped as above): 2·1.5·360·16·8/1.25 = 110592 N
//   N_Rd,7 web net tension: 0.9·(300 - 36)·8·360/1.25 = 547430.4 N
//   N_Rd,8 web block tearing, two planes: b_brut = 40, b_net = 40 - 9 = 31:
//          360·62·8/1.25 + 235·2·31·8/√3 = 142848 + 67296.0 = 210144.0 N
//          (up to the bar's edge, e = 75 + 35 = 110: h_net = 110 + 80 - 27 = 163,
//          360·163·8/1.25 + 33648.0 = 409200.0 N)
//   N_Rd,9 web bending, e_y 9, W_z = 300·8²/6 = 3200: 235/(1/2400 + 9/3200) = 72774.2 N
TEST_F(BoltGroupCheckTest, ConventionalFinPlateOnAFlatBarInTensionMakesAllNine) {
    right->beam.type = 1;
    right->ue_o = 75.0;
    Load(0.0, 50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_EQ(right->V_Rd_NT, 0.0);
    EXPECT_NEAR(right->N_Rd_NT, 55078.1, 0.5);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    const char* expected[] = {"154.4", "138.2", "295.5", "289.8", "55.1", "110.6", "547.4", "210.1", "72.8"};
    for (int i = 0; i < 9; ++i) {
        const std::string line = prefix + cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,") + std::to_string(i + 1) +
                                 cp850("╬r = ") + expected[i] + " kN\n";
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    }
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Normalkrafttragfähigkeit: min N╬\\Rd,F╬r = N╬\\Rd,5╬r")));
}

// The same fin plate with ECCS: the tie force's half names γ_M2 = γ_Mu =
// 1.10 and every resistance under it divides by 1.1 where the conventional
// method divides by the record's 1.25 (the old list took 1.25 for the net
// sections and the blocks: 295.5, 289.8, 547.4 and 210.1 kN):
//   N_Rd,1 bolts: 2·0.6·800·201.06/1.1 = 2·87735.3 = 175470.5 N
//   N_Rd,2 plate bearing (one row, capped): 2·1.5·360·16·10/1.1 = 157090.9 N
//   N_Rd,3 net tension: 0.9·(150 - 2·18)·10·360/1.1 = 369360/1.1 = 335781.8 N
//   N_Rd,4 block between the rows (concentric): 360·620/1.1 + 235·2·410/√3
//          = 202909.1 + 111255.4 = 314164.5 N (to an edge: 360·880/1.1 +
//          55627.7 = 343627.7 N)
//   no bending (ECCS); N_Rd,5 web bearing: 2·1.5·360·16·8/1.1 = 125672.7 N
//   N_Rd,6 web net tension: 0.9·(300 - 36)·8·360/1.1 = 684288/1.1 = 622080.0 N
//   N_Rd,7 web block: 360·62·8/1.1 + 235·2·31·8/√3 = 162327.3 + 67296.0 = 229623.3 N
TEST_F(BoltGroupCheckTest, EccsTieForceTakesGammaMuInEveryCheckOfItsHalf) {
    rec->method = kMethodEccs;
    right->beam.type = 1;
    right->ue_o = 75.0;
    Load(0.0, 50000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Sicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = 1.10")));
    const char* expected[] = {"175.5", "157.1", "335.8", "314.2", "125.7", "622.1", "229.6"};
    for (int i = 0; i < 7; ++i) {
        const std::string line = prefix + cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,") + std::to_string(i + 1) +
                                 cp850("╬r = ") + expected[i] + " kN\n";
        EXPECT_TRUE(Has_Line(lines, line)) << line;
    }
    EXPECT_NEAR(right->N_Rd_NT, 125672.7, 0.5);
}

// Two cleats 10 × 200 projecting 100 (S235), one column of three M20 8.8 in
// 22 mm holes at d_y[0] 50, rows 40, 60, 60, gap s 10 = t_p (the cleats are
// held by the web: no torsion); a web 20 thick so that the cleats govern.
class BoltGroupCleatsTest : public BoltGroupCheckTest {
protected:
    void SetUp() override {
        BoltGroupCheckTest::SetUp();
        Nt_Two_Cleats(rec.get(), kSideRight);
        Bolt(&right->fastener_b, kSizeM20, kClass8_8);
        right->n_z = 3;
        right->d_z[0] = 40.0, right->d_z[1] = 60.0, right->d_z[2] = 60.0;
        right->n_y = 1;
        right->d_y[0] = 50.0;
        right->beam.type = 4;  // a rolled beam
        right->beam.t_w = 20.0;
        Steel(&right->beam.material, 20.0);
        right->beam.A_vz = 6000.0;  // h = 300
    }
};

// Conventional, V_z 100 kN:
//   block tearing: b_net = 50 - 11 = 39, h_brut = 40 + 120 = 160, h_net = 160 - 2.5·22 = 105,
//     V_Rd,3 = 2·(0.5·360·10·39/1.25 + 235·10·105/√3) = 2·(56160 + 142461) = 397242 N
//   bending and shear: at the beam (b' 10) V_σ,1 = 66667·235/10 = 1566.7 kN,
//     V_τ,1 = 2/3·2000·235/√3 = 180.9 kN; at the column (b' 50) the lowest hole
//     off the shear area, A_net = 1780; the lowest hole and the middle one's lower
//     11 mm off the bending modulus: W_el,net = 53084 mm³, V_σ,2 = 53084·235/50 = 249.5 kN,
//     V_τ,2 = 2/3·1780·235/√3 = 161.0 kN; V_Rd,4 = 2·161004 = 322007 N (governs)
//   the bolts (hinge at the face, y_0 = 100: lever z = 100 - 50 = 50 mm,
//     M' = 50·100000 = 5e6 N mm, I_p = 2·60² = 7200, T_y = 5e6/7200·60 = 41667 N,
//     T = (41667² + 33333²)^½ = 53359 N, F_v,Rd = 0.6·800·314.16/1.25 = 120637 N,
//     V_Rd,1 = 100000·2·120637/53359 = 452.2 kN) and the bearing stay above it.
//   the web's block up to the beam's top edge, after the web bearing (V_Rd,5):
//     b_net = (100 - 10 - 50) - 11 = 29, h_brut = ü_o + d_z = 50 + 40 + 120 = 210,
//     h_net = 210 - 2.5·22 = 155: V_Rd,6 = 0.5·360·20·29/1.25 + 235·20·155/√3
//     = 83520 + 420600 = 504120 N
TEST_F(BoltGroupCleatsTest, ConventionalCleatsByHand) {
    Load(100000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    EXPECT_NEAR(right->V_Rd_NT, 322007.5, 1.0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string prefix = Lib_Line_Prefix;
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 452.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = "
                                               "2╬/.╬rV╬\\eff,Rd╬r = 397.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = "
                                               "2╬/.╬rmin(249.5,180.9,1566.7,161.0) = 322.0 kN\n")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Trägersteg (NT) mit Lochleibung")));
    EXPECT_TRUE(Has_Line(lines, prefix + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,6╬r = 504.1 kN\n")));
    EXPECT_FALSE(Contains(cap.bytes(), cp850("V╬\\Rd,7╬r")));
    EXPECT_FALSE(Contains(cap.bytes(), "(Brutto)"));  // no gross shear with the conventional method
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Querkrafttragfähigkeit: min V╬\\Rd,a1╬r = V╬\\Rd,4╬r")));
}

// ECCS, V_z 100 kN, every plate check at its fixed number:
//   V_Rd,3 = 2·200·10·235/√3/1.27 = 427330 N; V_Rd,4 = 2·(200 - 66)·10·360/(√3·1.25) = 445622 N
//   V_Rd,5 = 397242 N as above
//   V_Rd,6: z = 100 - 50 = 50, b_F 200 > 2.73·50 = 136.5: not required (1e20)
//   V_Rd,7: z_F = 50 < 10/0.15 = 66.7: the value of V_Rd,6 (1e20)
//   V_Rd,9 = 6000·235/√3 = 814064 N; V_Rd,10 = (300 - 66)·20·360/(√3·1.25) = 778176 N
//   V_Rd,11 = 504120 N, the web's block as in the conventional method;
//   two cleats: no plastic redistribution check.
// Bearing, the interaction U_i = (U_z² + U_y²)^½ (the bolt forces as above:
// T_z = 33333 N each, T_y = ∓41667 N in the outer rows, 0 in the middle):
//   cleats (n_s 2, t 10), outer rows e_1 40, p_1 60, e_2 50:
//     vertical   α_b = 40/66 = 0.6061, k_1 2.5: F_b = 2.5·0.6061·360·20·10/1.25 = 87273 N,
//                U_z = 33333/(2·87273) = 0.19097
//     horizontal e_1 50, e_2 40, p_2 60: α_b = 50/66 = 0.7576,
//                k_1 = 1.4·60/22 - 1.7 = 2.1182: F_b = 2.1182·0.7576·57600 = 92430 N,
//                U_y = 41667/(2·92430) = 0.22540
//     U = (0.19097² + 0.22540²)^½ = 0.29542, V_Rd,2 = 100/0.29542 = 338.5 kN
//     (V_Rd,2,h = 100/0.22540 = 443.7 kN); the sum of squares 0.08727 would
//     give 1146 kN
//   web (t_w 20, the whole bolt force), outer rows e_1 0, p_1 60; across
//     e = 100 - 10 - 50 = 40:
//     vertical   α_b = 60/66 - 1/4 = 0.6591: F_b = 2.5·0.6591·360·20·20/1.25 = 189818 N,
//                U_z = 33333/189818 = 0.17561
//     horizontal e_1 40, p_2 60: α_b = 40/66 = 0.6061, k_1 = 2.1182:
//                F_b = 2.1182·0.6061·115200 = 147888 N, U_y = 41667/147888 = 0.28175
//     U = (0.17561² + 0.28175²)^½ = 0.33199, V_Rd,8 = 100/0.33199 = 301.2 kN (governs)
//     (V_Rd,8,h = 100/0.28175 = 354.9 kN)
TEST_F(BoltGroupCleatsTest, EccsCleatsByHand) {
    rec->method = kMethodEccs;
    Load(100000.0);
    ListCapture cap;
    ASSERT_EQ(Run(cap.stream(), 1, 0), 0);
    const double U_web = std::hypot(33333.3 / 189818.2, 41666.7 / 147887.6);
    EXPECT_NEAR(right->V_Rd_NT, 100000.0 / U_web, 5.0);
    const std::vector<std::string> lines = Lines(cap.bytes());
    const std::string total = std::string(Lib_Line_Prefix) + cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,");
    EXPECT_TRUE(Has_Line(lines, total + cp850("2╬r = 338.5 kN  (V╬\\Rd,2,h╬r = 443.7 kN)\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("8╬r = 301.2 kN  (V╬\\Rd,8,h╬r = 354.9 kN)\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("3╬r = 2╬/.╬rV╬\\Rd╬r/1.27 = 427.3 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("4╬r = 2╬/.╬rV╬\\Rd╬r = 445.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("5╬r = 2╬/.╬rV╬\\eff,Rd╬r = 397.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("6╬r = ý\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("7╬r = V╬\\Rd,6╬r = ý\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("9╬r = 814.1 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("10╬r = 778.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, total + cp850("11╬r = 504.1 kN\n")));
    EXPECT_FALSE(Contains(cap.bytes(), "Umlagerungsf"));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("Querkrafttragfähigkeit: min V╬\\Rd,a1╬r = V╬\\Rd,8╬r")));

    // The formula line names the root.
    cap.clear();
    ASSERT_EQ(Run(cap.stream(), 1, 1), 0);
    EXPECT_TRUE(Contains(cap.bytes(), cp850("max U╬\\i╬r╬S = max (U╬\\z,i╬r╬S² + U╬\\y,i╬r╬S²)╬/1/2╬r╬S,  ")));
    EXPECT_TRUE(Contains(cap.bytes(), cp850("╬tU╬\\y,1╬r = 0.225╬t")));
}

// A plate refused by its data check (a stem material without modulus) under
// compression: its red line stands in place of its result, it takes no
// number, and the side fails; the shear half before it keeps its minimum
// (135677.3 N, see the hollow beam above).
TEST_F(BoltGroupCheckTest, APlateRefusedByItsDataCheckFailsTheSide) {
    right->beam.type = 8;
    MaterialRecord& m = right->plates[kFinPlate].material;
    m.user_values = 1;
    m.fy1 = 235.0, m.fu1 = 360.0;
    m.E = 0.0;
    Load(50000.0, -20000.0);
    ListCapture cap;
    EXPECT_EQ(Run(cap.stream(), 1, 0), 1);
    EXPECT_NEAR(right->V_Rd_NT, 135677.3, 0.5);
    EXPECT_EQ(right->N_Rd_NT, 0.0);
    const std::string bytes = cap.bytes();
    const size_t red = bytes.find("Fehler beim Datencheck");
    ASSERT_NE(red, std::string::npos);
    EXPECT_GT(red, bytes.find("Fahnenblech mit Druck"));
    // The bending from e_z = 25 follows as the first number: 176.2 kN.
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 176.2 kN\n")));
    EXPECT_FALSE(Contains(bytes, cp850("N╬\\Rd,2╬r")));
    EXPECT_FALSE(Contains(bytes, "min N"));
    EXPECT_EQ(rec->type, kTypeFinPlate);
}

TEST(BoltGroupHelpers, UtilisationSnapAndHoleKinds) {
    EXPECT_EQ(Group_Snap(1.0005), 1.0);
    EXPECT_EQ(Group_Snap(1.001), 1.001);
    EXPECT_EQ(Group_Snap(0.9995), 0.9995);
    // Slots in y: across a vertical force, along a horizontal one; in z the reverse.
    EXPECT_EQ(Group_Hole_Kind_For_Force(2, false), 2);
    EXPECT_EQ(Group_Hole_Kind_For_Force(2, true), 3);
    EXPECT_EQ(Group_Hole_Kind_For_Force(3, false), 3);
    EXPECT_EQ(Group_Hole_Kind_For_Force(3, true), 2);
    EXPECT_EQ(Group_Hole_Kind_For_Force(4, true), 5);
    EXPECT_EQ(Group_Hole_Kind_For_Force(5, true), 4);
    EXPECT_EQ(Group_Hole_Kind_For_Force(1, true), 1);

    double stored = 0.2;
    Group_Update_Utilisation(&stored, 0.1);
    EXPECT_EQ(stored, 0.2);
    Group_Update_Utilisation(&stored, -1.0);
    EXPECT_EQ(stored, -1.0);
    Group_Update_Utilisation(&stored, 2.0);
    EXPECT_EQ(stored, -1.0);
    // a bolt utilisation that is no number could not be determined: it
    // governs and stays
    stored = 0.2;
    Group_Update_Utilisation(&stored, std::nan(""));
    EXPECT_TRUE(std::isnan(stored));
    Group_Update_Utilisation(&stored, 2.0);
    EXPECT_TRUE(std::isnan(stored));
}

TEST(BoltGroupHelpers, DistancesOfAMiddleRow) {
    ConnectionRecord rec;
    ConnectionSide side;
    side.d_z[0] = 40.0, side.d_z[1] = 70.0, side.d_z[2] = 60.0;
    side.d_y[0] = 30.0, side.d_y[1] = 50.0, side.d_y[2] = 45.0;
    BoltGroupCheck c;
    c.rec = &rec, c.side = &side;
    c.n_z = 3, c.n_y = 3, c.h_p = 220.0, c.projection = 150.0;
    double e_v, p_v, e_h, p_h;
    Group_Bolt_Distances(&c, GroupPart::Element, 1, 1, &e_v, &p_v, &e_h, &p_h);
    EXPECT_EQ(e_v, 0.0);
    EXPECT_EQ(p_v, 60.0);  // the smaller of 70 and 60
    EXPECT_EQ(e_h, 30.0);
    EXPECT_EQ(p_h, 45.0);
    Group_Bolt_Distances(&c, GroupPart::Element, 2, 2, &e_v, &p_v, &e_h, &p_h);
    EXPECT_EQ(e_v, 220.0 - 170.0);  // bottom distance
    EXPECT_EQ(p_v, 60.0);
    EXPECT_EQ(p_h, 45.0);
    // The web: from the column nearest the support to the beam end, 150 - s 10 - 125.
    side.s = 10.0;
    Group_Bolt_Distances(&c, GroupPart::Web, 0, 0, &e_v, &p_v, &e_h, &p_h);
    EXPECT_EQ(e_v, 0.0);  // a rolled web without notch has no edge
    EXPECT_EQ(p_v, 70.0);
    EXPECT_EQ(e_h, 15.0);
    EXPECT_EQ(p_h, 50.0);
}

// The plastic redistribution on a list of its own (values in N).
struct RedistributionCase {
    const char* what;
    double V[12];
    int g;
    RedistributionParts parts;
    int ignore;
    bool fails;
};

TEST(PlasticRedistribution, Conditions) {
    const double U = 1e20;
    const RedistributionCase cases[] = {
        // Bolt shear governs: brittle, fails whatever else.
        {"bolt shear governs", {100000, 150000, 0, 0, 0, 0, 0, 160000}, 0, {80000, 0, 90000, 0, 90000, 0}, 0, true},
        {"ignored prerequisites", {100000, 150000, 0, 0, 0, 0, 0, 160000}, 0, {80000, 0, 90000, 0, 90000, 0}, 1,
         false},
        // Governing 0.05 N below the bolts: the margin is 0.1 N.
        {"margin 0.1 N", {100000, 99999.95, 0, 0, 0, 0, 0, 0}, 1, {200000, 0, 90000, 0, 0, 0}, 0, true},
        // Bending not required (1e20) does not help when no bearing holds.
        {"bending 1e20", {100000, 90000, 0, 0, 0, U, 0, 0}, 1, {80000, 0, 90000, 0, 0, 0}, 0, true},
        // A = (1/200000² + 1/300000²)·1e10 = 0.361, C = (1/150000² + 1/250000²)·1e10 = 0.604: C ≥ A.
        {"reciprocal form", {250000, 120000, 0, 0, 0, 0, 0, 0}, 1, {200000, 300000, 150000, 250000, 0, 0}, 0, false},
        // and the other way round: C = 0.361 < A = 0.604.
        {"reciprocal fails", {250000, 120000, 0, 0, 0, 0, 0, 0}, 1, {150000, 250000, 200000, 300000, 0, 0}, 0, true},
        // No fin-plate bearing, but the web bearing is ductile.
        {"web bearing", {150000, 0, 0, 0, 0, 0, 0, 100000}, 7, {120000, 0, 0, 0, 110000, 0}, 0, false},
        // The fin plate bends before the bolts: 90000 ≤ 2/3·150000.
        {"bending holds", {150000, 140000, 0, 0, 0, 90000, 0, 0}, 5, {100000, 0, 140000, 0, 0, 0}, 0, false},
        // Resistances above 316 kN, where every scaled sum is below 0.1 and
        // still formed: A = (1/500000² + 1/600000²)·1e10 = (4.000 + 2.778)·1e-12
        // ·1e10 = 0.068, C = (1/400000² + 1/450000²)·1e10 = (6.250 + 4.938)·1e-12
        // ·1e10 = 0.112: C ≥ A, the fin-plate bearing is ductile (V_Rd,2 =
        // 350000 ≤ V_Rd,1 460000 - 0.1, and the bolts 460000 ≥ 350000 + 0.1).
        {"reciprocal above 316 kN", {460000, 350000, 0, 0, 0, 0, 0, 0}, 1, {500000, 600000, 400000, 450000, 0, 0}, 0,
         false},
        // and the other way round: C = 0.068 < A = 0.112, no ductile mode.
        {"reciprocal above 316 kN fails", {460000, 350000, 0, 0, 0, 0, 0, 0}, 1,
         {400000, 450000, 500000, 600000, 0, 0}, 0, true},
        // The condition compares resistances, at every size alike:
        // A = 1/600000² + 1/900000² = (2.7778 + 1.2346)·1e-12 = 4.0123e-12,
        // C = 1/610000² + 1/900000² = (2.6874 + 1.2346)·1e-12 = 3.9220e-12:
        // the bearing's 1/√C = 504.9 kN is 1.1 % above the bolts' 1/√A =
        // 499.2 kN, no ductile bearing (a slack of 0.001·10^-10 on the sums
        // let it pass).
        {"reciprocal bearing 1.1 % above the bolts at 500 kN", {700000, 500000, 0, 0, 0, 0, 0, 0}, 1,
         {600000, 900000, 610000, 900000, 0, 0}, 0, true},
        // The same resistances to a share of 1e-7 are equal.
        {"reciprocal equal to rounding", {700000, 500000, 0, 0, 0, 0, 0, 0}, 1,
         {600000, 900000, 600000.06, 900000, 0, 0}, 0, false},
    };
    for (const RedistributionCase& k : cases) {
        double V_min = 1e20;
        for (double v : k.V) {
            if (v > 0.001 && v < V_min) V_min = v;
        }
        EXPECT_EQ(Check_PlasticRedistribution(k.V, k.g, "F", V_min, k.parts, nullptr, false, k.ignore), k.fails)
            << k.what;
        ListCapture cap;
        EXPECT_EQ(Check_PlasticRedistribution(k.V, k.g, "F", V_min, k.parts, cap.stream(), true, k.ignore), k.fails)
            << k.what;
        EXPECT_TRUE(Contains(cap.bytes(), cp850("Sicherstellung der plastischen Umlagerungsfähigkeit"))) << k.what;
    }
    const double none[12] = {};
    EXPECT_FALSE(Check_PlasticRedistribution(none, -1, "F", 0.0, RedistributionParts{}, nullptr, true, 0));
}

// The printed bearing condition of resistances above 316 kN: its two sums and
// their relation, and no "keine Bedingung erfüllt" when it holds; when it
// does not hold, the failing condition itself is printed before the verdict.
TEST(PlasticRedistribution, LargeResistancesPrintTheirBearingCondition) {
    const double V[12] = {460000, 350000, 0, 0, 0, 0, 0, 0};
    const std::string holds = std::string(Lib_Line_Prefix) +
                              cp850("1/V╬\\Rd,2,h╬r²+1/V╬\\Rd,2,v╬r² = 1.1188╬/.╬r10╬/-11╬r > max(1/V╬\\Rd,1,h╬r²"
                                    "+1/V╬\\Rd,1,v╬r², 1/V╬\\Rd,7╬r²) = 0.6778╬/.╬r10╬/-11╬r ") +
                              Mark_Ok() + "\n";
    ListCapture ok;
    EXPECT_FALSE(Check_PlasticRedistribution(V, 1, "F", 350000, {500000, 600000, 400000, 450000, 0, 0}, ok.stream(),
                                             true, 0));
    EXPECT_TRUE(Contains(ok.bytes(), holds)) << ok.bytes();
    EXPECT_FALSE(Contains(ok.bytes(), "keine Bedingung"));

    const std::string violated = std::string(Lib_Line_Prefix) +
                                 cp850("1/V╬\\Rd,2,h╬r²+1/V╬\\Rd,2,v╬r² = 0.6778╬/.╬r10╬/-11╬r < max(1/V╬\\Rd,1,h╬r²"
                                       "+1/V╬\\Rd,1,v╬r², 1/V╬\\Rd,7╬r²) = 1.1188╬/.╬r10╬/-11╬r ") +
                                 Mark_Purple_Text(cp850("nicht erfüllt")) + "\n";
    ListCapture fails;
    EXPECT_TRUE(Check_PlasticRedistribution(V, 1, "F", 350000, {400000, 450000, 500000, 600000, 0, 0},
                                            fails.stream(), false, 0));
    const std::string bytes = fails.bytes();
    const size_t condition = bytes.find(violated);
    ASSERT_NE(condition, std::string::npos) << bytes;
    EXPECT_GT(bytes.find("keine Bedingung"), condition);
}

// With "Voraussetzungen ignorieren" a redistribution that is not ensured
// fails nothing, and its failed conditions read as waived: the purple
// "(Voraussetzung ignoriert)" where the red "!!" stood, the closing words in
// purple naming the waiver, no red anywhere; and the caller learns of the
// waiver, so that the proof's sentence can name it. The same case without
// the option prints the red failure and is no waiver.
TEST(PlasticRedistribution, AWaivedFailureIsPrintedAsWaivedNotInRed) {
    // Bolt shear governs (g = 0): the first condition fails outright.
    const double V[12] = {300000, 350000, 0, 0, 0, 0, 0, 0};
    const RedistributionParts parts{300000, 0, 350000, 0, 0, 0};
    const std::string governing = std::string(Lib_Line_Prefix) + cp850("V╬\\Rd,F╬r = V╬\\Rd,1╬r = 300.0 kN ");
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed ? "detailed" : "failures only");
        ListCapture waived_list;
        bool waived = false;
        EXPECT_FALSE(Check_PlasticRedistribution(V, 0, "F", 300000, parts, waived_list.stream(), detailed, 1, nullptr, &waived));
        EXPECT_TRUE(waived);
        const std::string bytes = waived_list.bytes();
        EXPECT_TRUE(Contains(bytes, governing + Mark_Waived() + "\n")) << bytes;
        EXPECT_TRUE(Contains(bytes, std::string(Colour_On_Purple()) +
                                        cp850("Plastische Umlagerungsfähigkeit nicht gewährleistet (Voraussetzung "
                                              "ignoriert)")))
            << bytes;
        EXPECT_FALSE(Contains(bytes, Colour_On_Red())) << bytes;

        ListCapture failed_list;
        waived = true;
        EXPECT_TRUE(Check_PlasticRedistribution(V, 0, "F", 300000, parts, failed_list.stream(), detailed, 0, nullptr, &waived));
        EXPECT_FALSE(waived);
        EXPECT_TRUE(Contains(failed_list.bytes(), governing + Mark_Error() + "\n")) << failed_list.bytes();
        EXPECT_TRUE(Contains(failed_list.bytes(), std::string(Colour_On_Red()) +
                                                      cp850("Plastische Umlagerungsfähigkeit nicht gewährleistet !!")));
    }
    // A redistribution that is ensured waives nothing.
    bool waived = true;
    const double ductile[12] = {460000, 350000, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(Check_PlasticRedistribution(ductile, 1, "F", 350000, {500000, 600000, 400000, 450000, 0, 0}, nullptr,
                                             true, 1, nullptr, &waived));
    EXPECT_FALSE(waived);
}

// Bearing of either plate ensures the redistribution: the fin plate's bearing
// not met (V_Rd,2,h = 450 kN > min(V_Rd,1,h, V_Rd,7) = 400 kN) beside the
// web's that holds (300 kN ≤ 400 kN) is a remark under the proof, "(Hinweis)",
// worded as every remark the list's legend explains; no "nicht erfüllt".
TEST(PlasticRedistribution, AnAlternativeNotMetBesideOneThatHoldsIsARemark) {
    const double V[12] = {460000, 350000, 0, 0, 0, 0, 0, 380000};
    ListCapture cap;
    EXPECT_FALSE(Check_PlasticRedistribution(V, 1, "F", 350000, {400000, 0, 450000, 0, 300000, 0}, cap.stream(),
                                             true, 0));
    EXPECT_TRUE(Contains(cap.bytes(), std::string(Lib_Line_Prefix) +
                                          cp850("V╬\\Rd,2,h╬r = 450.0 kN > min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r) = 400.0 kN ") +
                                          Mark_Remark(nullptr) + "\n"))
        << cap.bytes();
    EXPECT_FALSE(Contains(cap.bytes(), cp850("nicht erfüllt")));
    EXPECT_FALSE(Contains(cap.bytes(), "keine Bedingung"));
}

// Each condition line prints the relation it decided: a shortfall smaller
// than the printed digits fails with "<", resistances equal to rounding pass
// with the equality bar, and a margin not kept fails with the bar reversed.
TEST(PlasticRedistribution, EveryConditionPrintsTheRelationItDecided) {
    const double V[12] = {700000, 500000, 0, 0, 0, 0, 0, 0};
    const std::string sums = std::string(Lib_Line_Prefix) + cp850("1/V╬\\Rd,2,h╬r²+1/V╬\\Rd,2,v╬r² = ");
    const std::string brittle = cp850(" max(1/V╬\\Rd,1,h╬r²+1/V╬\\Rd,1,v╬r², 1/V╬\\Rd,7╬r²) = ");
    ListCapture short_by;
    // C = 3.9220e-12 < A = 4.0123e-12 (see the conditions above)
    EXPECT_TRUE(Check_PlasticRedistribution(V, 1, "F", 500000, {600000, 900000, 610000, 900000, 0, 0},
                                            short_by.stream(), true, 0));
    EXPECT_TRUE(Contains(short_by.bytes(), sums + cp850("3.9220╬/.╬r10╬/-12╬r <") + brittle +
                                               cp850("4.0123╬/.╬r10╬/-12╬r ") +
                                               Mark_Purple_Text(cp850("nicht erfüllt")) + "\n"))
        << short_by.bytes();
    ListCapture equal;
    EXPECT_FALSE(Check_PlasticRedistribution(V, 1, "F", 500000, {600000, 900000, 600000.06, 900000, 0, 0},
                                             equal.stream(), true, 0));
    EXPECT_TRUE(Contains(equal.bytes(), sums + cp850("4.0123╬/.╬r10╬/-12╬r ≥") + brittle +
                                            cp850("4.0123╬/.╬r10╬/-12╬r ") + Mark_Ok() + "\n"))
        << equal.bytes();
    // The governing resistance must lie 0.1 N below the brittle ones: equal
    // to them it fails, and prints that it is not below.
    const double W[12] = {500000, 500000, 0, 0, 0, 0, 0, 0};
    ListCapture margin;
    EXPECT_TRUE(Check_PlasticRedistribution(W, 1, "F", 500000, {600000, 0, 500000, 0, 0, 0}, margin.stream(),
                                            true, 0));
    EXPECT_TRUE(Contains(margin.bytes(), std::string(Lib_Line_Prefix) +
                                             cp850("V╬\\Rd,F╬r = 500.0 kN ≥ min(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = 500.0 kN ") +
                                             Mark_Error() + "\n"))
        << margin.bytes();
}

// A fin plate too short to buckle (z_F <= t_F/0.15) lists V_Rd,7 = V_Rd,6: the
// value stands in for a mode that does not exist, and no ductile mode can lie
// below it. Bending governs at V_Rd,6 = 90 kN, the bolts hold 150 kN:
//   1. V_Rd,F = 90 kN <= V_Rd,1 - 0.1 = 149.9999 kN
//   4. V_Rd,6 = 90 kN <= 2/3·V_Rd,1 = 100 kN: the plate yields in bending first
//   5. V_Rd,1 = 150 kN >= V_Rd,2 + 0.1 = 140.0001 kN
// Read with V_Rd,7 as a brittle mode the first condition would be
// 90 <= 90 - 0.1, which no joint whose plate bending governs can meet.
TEST(PlasticRedistribution, AFinPlateThatCannotBuckleHasNoBucklingToStayBelow) {
    const double V[12] = {150000, 140000, 0, 0, 0, 90000, 90000, 0};
    RedistributionParts parts{100000, 0, 140000, 0, 0, 0};
    ListCapture as_mode;
    EXPECT_TRUE(Check_PlasticRedistribution(V, 5, "F", 90000, parts, as_mode.stream(), true, 0));
    parts.no_buckling = true;
    ListCapture cap;
    EXPECT_FALSE(Check_PlasticRedistribution(V, 5, "F", 90000, parts, cap.stream(), true, 0)) << cap.bytes();
    const std::string note = cp850("  (ohne V╬\\Rd,7╬r = V╬\\Rd,6╬r: kein Beulen) ");
    EXPECT_TRUE(Contains(cap.bytes(), std::string(Lib_Line_Prefix) + cp850("V╬\\Rd,F╬r = 90.0 kN < V╬\\Rd,1╬r = 150.0 kN") +
                                          note + Mark_Ok() + "\n"))
        << cap.bytes();
    EXPECT_TRUE(Contains(cap.bytes(), std::string(Lib_Line_Prefix) +
                                          cp850("V╬\\Rd,6╬r = 90.0 kN < 2/3╬/.╬rV╬\\Rd,1╬r = 100.0 kN") + note +
                                          Mark_Ok() + "\n"))
        << cap.bytes();
    EXPECT_FALSE(Contains(cap.bytes(), cp850("min(V╬\\Rd,1╬r, V╬\\Rd,7╬r)")));
    // The bearing conditions leave 1/V_Rd,7² out as well: with two columns
    // C = 1/140000² + 1/200000² = 7.602e-11 against A = 1/100000² +
    // 1/150000² = 1.444e-10 (and not 1/90000² = 1.235e-10 as the larger).
    RedistributionParts two{100000, 150000, 140000, 200000, 0, 0, true};
    ListCapture columns;
    Check_PlasticRedistribution(V, 5, "F", 90000, two, columns.stream(), true, 0);
    EXPECT_TRUE(Contains(columns.bytes(), cp850(" (1/V╬\\Rd,1,h╬r²+1/V╬\\Rd,1,v╬r²) = 1.4444╬/.╬r10╬/-10╬r")))
        << columns.bytes();
}

}  // namespace
