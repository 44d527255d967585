// The EN 1993-1-8 model's clauses, each with one case worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "reference/ec3_model.h"
#include "reference/ec3_model_tie.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

namespace {

using namespace reference::ec3;

TEST(Ec3Model, BoltShearByShankOrThread) {
    // Table 3.4, M20: shank 0.6 * 1000 * 314.16 / 1.25 = 150.80 kN;
    // thread of 10.9: 0.5 * 1000 * 245 / 1.25 = 98.00 kN;
    // thread of 8.8:  0.6 * 800 * 245 / 1.25 = 94.08 kN.
    EXPECT_NEAR(Bolt_Shear(1000, 10.9, 20, 245, false, 1.25), 150796, 1);
    EXPECT_NEAR(Bolt_Shear(1000, 10.9, 20, 245, true, 1.25), 98000, 1);
    EXPECT_NEAR(Bolt_Shear(800, 8.8, 20, 245, true, 1.25), 94080, 1);
}

TEST(Ec3Model, BearingWithEndDistancePitchAndSingleLap) {
    // Table 3.4, M20 in 22 mm holes, t = 10, f_u = 360, f_ub = 1000:
    // alpha_b = min(40/66 = 0.606, 70/66 - 0.25 = 0.811, 2.78, 1) = 0.606,
    // k_1 = min(2.8 * 40/22 - 1.7 = 3.39, 2.5) = 2.5:
    // F_b = 2.5 * 0.606 * 360 * 20 * 10 / 1.25 = 87.27 kN;
    // 3.6.1(10), one row: at most 1.5 * 360 * 20 * 10 / 1.25 = 86.40 kN.
    const BearingLayout l{40, 70, 40, 0};
    EXPECT_NEAR(Bearing(l, 20, 22, 10, 360, 1000, 1.25, false), 87273, 1);
    EXPECT_NEAR(Bearing(l, 20, 22, 10, 360, 1000, 1.25, true), 86400, 1);
    // Across a near edge e_2 = 30 and a pitch p_2 = 50:
    // k_1 = min(2.8 * 30/22 - 1.7 = 2.118, 1.4 * 50/22 - 1.7 = 1.482) = 1.482,
    // alpha_b = 0.606: F_b = 1.482 * 0.606 * 360 * 200 / 1.25 = 51.73 kN.
    EXPECT_NEAR(Bearing({40, 70, 30, 50}, 20, 22, 10, 360, 1000, 1.25, false), 51730, 5);
    // f_ub/f_u governs a 4.6 bolt in S355 far from every edge:
    // alpha_b = 400/490 = 0.816: 2.5 * 0.816 * 490 * 200 / 1.25 = 160.0 kN.
    EXPECT_NEAR(Bearing({0, 0, 0, 0}, 20, 22, 10, 490, 400, 1.25, false), 160000, 1);
}

TEST(Ec3Model, BlockTearingConcentricAndEccentric) {
    // 3.10.2: A_nt = 10 * (40 - 11) = 290, A_nv = 10 * (150 - 40 - 1.5 * 22) = 770:
    // concentric 290 * 360 / 1.25 + 770 * 235 / sqrt 3 = 83.52 + 104.47 = 187.99 kN;
    // eccentric 0.5 * 83.52 + 104.47 = 146.23 kN.
    EXPECT_NEAR(Block_Tearing(290, 770, 235, 360, false, 1.0, 1.25), 187993, 2);
    EXPECT_NEAR(Block_Tearing(290, 770, 235, 360, true, 1.0, 1.25), 146233, 2);
}

TEST(Ec3Model, ShearAreaOfTheBeamAndOfTheNotchedTee) {
    // IPE300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15):
    // A = 2 * 150 * 10.7 + 278.6 * 7.1 + 0.858 * 225 = 5381.2,
    // A_v = 5381.2 - 3210 + 37.1 * 10.7 = 2568.2 mm².
    EXPECT_NEAR(Shear_Area_I(300, 150, 7.1, 10.7, 15), 2568.2, 0.2);
    // Notched 40 mm at the top, the tee 260 mm deep:
    // A_T = 1605 + 249.3 * 7.1 + 0.429 * 225 = 3471.6,
    // A_v = 3471.6 - 1605 + 37.1 * 10.7 / 2 = 2065.1 mm²;
    // gross 2065.1 * 235 / sqrt 3 = 280.19 kN,
    // net (2065.1 - 2 * 22 * 7.1) * 360 / (sqrt 3 * 1.25) = 291.43 kN.
    const double A_v = Shear_Area_Tee(260, 150, 7.1, 10.7, 15);
    EXPECT_NEAR(A_v, 2065.1, 0.2);
    EXPECT_NEAR(Gross_Shear(A_v, 235, 1.0), 280190, 30);
    EXPECT_NEAR(Net_Shear(A_v - 2 * 22 * 7.1, 360, 1.25), 291430, 30);
}

TEST(Ec3Model, BoltForcesOfAGroupUnderItsLever) {
    // Two bolts 70 apart, V = 40 kN at 60 mm: I_p = 2 * 35² = 2450,
    // T_y = 40 * 60 * 35 / 2450 = 34.29 kN, T_z = 20 kN.
    const auto T = Group_Forces({60, 60}, {40, 110}, 40.0, 60.0);
    ASSERT_EQ(T.size(), 2u);
    EXPECT_NEAR(T[0].T_z, 20.0, 1e-9);
    EXPECT_NEAR(std::fabs(T[0].T_y), 34.286, 1e-3);
    EXPECT_NEAR(T[0].T_y, -T[1].T_y, 1e-9);
}

// The bundled fin plate read by the record reader: the model's modes.
TEST(Ec3Model, TheBundledFinPlate) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/fin_plate/POS1_01.INP"), record.get()),
              0);
    reference::Ec3Model model;
    std::map<std::string, double> v;
    for (const auto& m : model.Modes(*record.get()).values) v[m.key] = m.value;
    EXPECT_NEAR(v["|V|Schrauben mit Abscheren|F_v,Rd"], 150.80, 0.01);
    EXPECT_NEAR(v["|V|Fahnenblech mit Lochleibung|F_b,z,1@1"], 87.27, 0.01);
    // One bolt column: 3.6.1(10) across, 1.5 * 360 * 20 * 10 / 1.25.
    EXPECT_NEAR(v["|V|Fahnenblech mit Lochleibung|F_b,y,2@2"], 86.40, 0.01);
    // The web (t_w 7.1) under the notch: e_1 = 60 + 40 - 40 = 60, p_1 = 70:
    // alpha_b = 0.811, F_b = 2.5 * 0.811 * 360 * 20 * 7.1 / 1.25 = 82.88 kN;
    // across, e_1 to the beam's end 100 - 40 - 10 = 50, capped by 3.6.1(10)
    // at 1.5 * 360 * 20 * 7.1 / 1.25 = 61.34 kN.
    EXPECT_NEAR(v["|V|Trägersteg (NT) mit Lochleibung|F_b,z,1@1"], 82.88, 0.01);
    EXPECT_NEAR(v["|V|Trägersteg (NT) mit Lochleibung|F_b,y,1@1"], 61.34, 0.01);
    // The plate's block: A_nt = 10 * (40 - 11), A_nv = 10 * (150 - 40 - 33): 146.23 kN.
    EXPECT_NEAR(v["|V|Fahnenblech mit Zug und Schub (Blockversagen)|V_eff,Rd"], 146.23, 0.01);
    // The web's: A_nt = 7.1 * (50 - 11) = 276.9, A_nv = 7.1 * (60 + 70 - 33) = 688.7:
    // 0.5 * 276.9 * 360 / 1.25 + 688.7 * 235 / sqrt 3 = 39.87 + 93.44 = 133.31 kN.
    EXPECT_NEAR(v["|V|Trägersteg (NT) mit Zug und Schub (Blockversagen)|V_eff,Rd"], 133.31, 0.01);
    // The bolts under V at 60 mm from the face (the list's hinge):
    // T = sqrt(0.5² + (60 * 35 / 2450)²) = sqrt(0.25 + 0.7347) = 0.9923 per kN,
    // V_Rd = 150.80 / 0.9923 = 151.96 kN.
    EXPECT_NEAR(v["|V|Schrauben mit Abscheren|gesamt"], 151.96, 0.05);
}

// The program's deliberate model on the ECCS road: the notched web's gross
// tee taken through the drilled corner's hole. The bundled fin plate
// (IPE300 notched 40 mm, two rows) with a corner drilled at r = 10:
// h_T = 300 - 40 - 10 = 250, A_v = 239.3 * 7.1 + 0.429 * 15² + 37.1 * 10.7 / 2
// = 1699.0 + 96.6 + 198.5 = 1994.1 mm², 1994.1 * 235 / sqrt 3 = 270.55 kN
// (280.19 kN on the tee 260 deep); the net section keeps the tee 260 deep:
// (2065.1 - 2 * 22 * 7.1) * 360 / (sqrt 3 * 1.25) = 291.43 kN.
TEST(Ec3Model, TheEccsNotchedWebsGrossTeeThroughTheDrilledCorner) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/fin_plate/POS1_01.INP"), record.get()),
              0);
    record->method = kMethodEccs;
    reference::Ec3Model model;
    auto values = [&]() {
        std::map<std::string, double> v;
        for (const auto& m : model.Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    };
    record->side[0].notch_drilled = 0;
    EXPECT_NEAR(values()["|V|Trägersteg (NT) mit Schub (Brutto)|V_Rd"], 280.19, 0.03);
    record->side[0].notch_drilled = 1;
    record->side[0].r_notch = 10.0;
    auto v = values();
    EXPECT_NEAR(v["|V|Trägersteg (NT) mit Schub (Brutto)|V_Rd"], 270.55, 0.03);
    EXPECT_NEAR(v["|V|Trägersteg (NT) mit Schub (Netto)|V_Rd"], 291.43, 0.03);
}

// The bundled end plate (l_p 150, t_p 10, S235, M20 in 22 mm holes, two
// rows 70 apart, e_2 40, l_p > 1.36 p_22: concentric) with its top row at
// 50 mm, 30 mm above the bottom edge. A_nt = 10 * (40 - 11) = 290 mm².
// Conventional, the block torn up to the top edge from the bottom row:
// A_nv = 10 * (120 - 1.5 * 22) = 870, 290 * 360 / 1.25 + 870 * 235 / sqrt 3
// = 83.52 + 118.04 = 201.56 kN. ECCS, without a load case, from the larger
// end distance: A_nv = 10 * (150 - 50 - 33) = 670, 83.52 + 90.90 = 174.42 kN.
TEST(Ec3Model, TheEndPlatesBlockByTheMethod) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/end_plate/POS1_01.INP"), record.get()),
              0);
    record->side[0].e_z_ht[0] = 50.0;
    reference::Ec3Model model;
    auto block = [&]() {
        for (const auto& m : model.Modes(*record.get()).values)
            if (m.key == "|V|Stirnplatte mit Zug und Schub (Blockversagen)|V_eff,Rd") return m.value;
        return 0.0;
    };
    record->method = kMethodConventional;
    EXPECT_NEAR(block(), 201.56, 0.01);
    record->method = kMethodEccs;
    EXPECT_NEAR(block(), 174.42, 0.01);
}

// Table 3.4 note 3: an M14 of 10.9 in a 2 mm clearance hole shears at
// 0.85 F_v,Rd: 0.85 * 0.6 * 1000 * 153.94 / 1.25 = 0.85 * 73.89 = 62.81 kN;
// a 4.6 bolt keeps its F_v,Rd.
TEST(Ec3Model, SmallBoltsInTwoMillimetreHoles) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/fin_plate/POS1_01.INP"), record.get()),
              0);
    FastenerRecord& f = record->fastener;
    f.nonstandard_size = 1;
    f.d = 14.0;
    f.clearance = 2.0;
    reference::Ec3Model model;
    auto values = [&]() {
        std::map<std::string, double> v;
        for (const auto& m : model.Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    };
    auto v = values();
    EXPECT_NEAR(v["|V|Schrauben mit Abscheren|F_v,Rd"], 73.89, 0.01);
    EXPECT_NEAR(v["|V|Schrauben mit Abscheren|F_v,Rd#2"], 62.81, 0.01);
    f.class_index = 0;  // 4.6
    f.f_ub = 400.0;
    v = values();
    EXPECT_EQ(v.count("|V|Schrauben mit Abscheren|F_v,Rd#2"), 0u);
}

}  // namespace

// ------------------------------------------------------------ the tie force
// Worked on the bundled bolted cleats' second load case (N_Ed = 5 kN):
// legs L100x10 of height 150 mm, two rows 40 mm down and p = 70 mm, M20
// 10.9 in 22 mm holes 40 mm from the leg's free end, S235, the main beam's
// web 8.6 mm, the secondary beam's 7.1 mm, its end 50 mm past the bolts.

TEST(Ec3ModelTie, ElementOnItsNetSectionAndInCompression) {
    // 6.2.3(2): N_u = 0.9 (150 - 2 x 22) 10 x 360 / 1.25 = 274 752 N below
    // N_pl = 1500 x 235 = 352 500 N; with one 18 mm hole in 200 mm the gross
    // section governs: N_u = 0.9 x 1820 x 360 / 1.25 = 471 744 N > 470 000 N.
    EXPECT_NEAR(reference::ec3::Net_Tension(1500, 1060, 235, 360, 1.0, 1.25), 274752.0, 0.5);
    EXPECT_NEAR(reference::ec3::Net_Tension(2000, 1820, 235, 360, 1.0, 1.25), 470000.0, 0.5);
    // 6.2.4(2): 1500 x 235 = 352 500 N.
    EXPECT_NEAR(reference::ec3::Gross_Compression(1500, 235, 1.0), 352500.0, 0.5);
}

TEST(Ec3ModelTie, ElementInBendingCountsEachEccentricityByItsSize) {
    // 6.2.1(7): e_z = 150 - 60 - 75 = 15 mm, A = 1500 mm², W_y = 10 x 150² / 6
    // = 37 500 mm³: 235 / (1/1500 + 15/37500) = 220 312.5 N.
    EXPECT_NEAR(reference::ec3::Eccentric_Normal(1500, 37500, 15, 1, 0, 235, 1.0), 220312.5, 0.5);
    // A leg 225 mm high whose centre lies 7.5 mm below the beam's axis
    // (e_z = -7.5): 235 / (1/2250 + 7.5/84375) = 440 625 N, as e_z = +7.5
    // (the list printed 660.94 kN, above A f_y = 528.75 kN).
    EXPECT_NEAR(reference::ec3::Eccentric_Normal(2250, 84375, -7.5, 1, 0, 235, 1.0), 440625.0, 0.5);
    // A fin plate 10 x 200 on a 7.1 mm web: e_y = 8.55 mm, W_z = 200 x 10² / 6
    // = 3333.3 mm³: 235 / (0.0005 + 0.002565) = 76 672 N.
    EXPECT_NEAR(reference::ec3::Eccentric_Normal(2000, 1e12, 0, 200.0 * 100 / 6, 8.55, 235, 1.0), 76672.1, 0.5);
}

TEST(Ec3ModelTie, BoltsInTensionAndPunching) {
    // Table 3.4: F_t = 0.9 x 1000 x 245 / 1.25 = 176 400 N; B_p through the
    // 8.6 mm web, d_m = (30 + 32.95)/2 = 31.475 mm: 0.6 pi 31.475 x 8.6 x
    // 360 / 1.25 = 146 947 N (the list: 146.95 and 176.40 kN).
    EXPECT_NEAR(reference::ec3::Bolt_Tension(1000, 245, 1.25), 176400.0, 0.5);
    EXPECT_NEAR(reference::ec3::Punching_Shear(31.475, 8.6, 360, 1.25), 146947.0, 1.0);
}

// d_m from the record's widths, but for a standard M22 the bolt table's
// e = 35.72 mm (the deliberate difference): (34 + 35.72) / 2 = 34.86 mm,
// 2.2 % below ISO 4032's (34 + 37.29) / 2 = 35.645 mm; under an M22 10.9
// through a 10 mm S235 cleat, 0.6 pi 34.86 x 10 x 360 / 1.25 = 189 243.5 N.
TEST(Ec3ModelTie, ThePunchingDiameterOfAnM22IsTheBoltTables) {
    FastenerRecord f{};
    f.size_index = 7;
    f.d = 22, f.s = 34, f.e = 37.29;
    EXPECT_NEAR(reference::ec3::Punching_Diameter(f), 34.86, 1e-9);
    EXPECT_NEAR(reference::ec3::Punching_Shear(reference::ec3::Punching_Diameter(f), 10, 360, 1.25), 189243.5, 0.5);
    // A bolt of the user's own 22 mm shank takes its own widths.
    f.nonstandard_size = 1;
    EXPECT_NEAR(reference::ec3::Punching_Diameter(f), 35.645, 1e-9);
    // Another standard size its record's: the table and ISO 4032 agree.
    f = FastenerRecord{};
    f.size_index = 6;
    f.d = 20, f.s = 30, f.e = 32.95;
    EXPECT_NEAR(reference::ec3::Punching_Diameter(f), 31.475, 1e-9);
}

TEST(Ec3ModelTie, BlockTornOutByATieForce) {
    // The leg, pulled toward its free end (40 mm), the force 15 mm off the
    // bolts' centre (3.10.2(3)): between the rows A_nt = 10 (70 - 22) = 480,
    // A_nv = 2 x 10 (40 - 11) = 580: 0.5 x 480 x 360 / 1.25 + 580 x 235 /
    // sqrt 3 = 69 120 + 78 693 = 147 813 N; to the top edge (40 mm) A_nt =
    // 10 (40 - 11 + 48) = 770, A_nv = 290: 110 880 + 39 347 = 150 227 N. The
    // closed block governs (the list: 147.81 kN, A_nt 480, A_nv 580).
    const reference::ec3::TieBlock leg = reference::ec3::Tie_Block(2, 70, 1, 0, 40, 40, 40, 10, 22, 235, 360, true, 1.0, 1.25);
    EXPECT_NEAR(leg.V, 147813.0, 1.0);
    EXPECT_NEAR(leg.A_nt, 480.0, 1e-9);
    EXPECT_NEAR(leg.A_nv, 580.0, 1e-9);
    // The web toward the beam's end (50 mm), no edge above or below:
    // A_nt = 7.1 x 48 = 340.8, A_nv = 2 x 7.1 x 39 = 553.8: 49 075 + 75 138 =
    // 124 213 N (the list: 124.21 kN).
    EXPECT_NEAR(reference::ec3::Tie_Block(2, 70, 1, 0, 50, 0, 0, 7.1, 22, 235, 360, true, 1.0, 1.25).V, 124213.0, 1.0);
    // Concentric, the whole tension area counts: 138 240 + 78 693 = 216 933 N.
    EXPECT_NEAR(reference::ec3::Tie_Block(2, 70, 1, 0, 40, 0, 0, 10, 22, 235, 360, false, 1.0, 1.25).V, 216933.0, 1.0);
}

// The bundled bolted cleats under their second load case, V = 45 kN and
// N = 5 kN, held by the model's bolt group at the beam web: two rows 70 mm
// apart, 60 mm from the face, the beam's axis e_z = 150 - 60 - 75 = 15 mm
// below the bolts' centre.
TEST(Ec3ModelTie, BoltGroupUnderShearAndTieForce) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/cleats_bolted/POS1_01.INP"),
                          record.get()),
              0);
    ASSERT_GE(record->loads.count, 1);
    JointLoadCase& lc = record->loads.cases_a[0];
    lc.V1z = 45000.0, lc.N1 = 5000.0, lc.V1y = 0.0;
    reference::Ec3Model model;
    auto values = [&]() {
        std::map<std::string, double> v;
        for (const auto& m : model.Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    };
    // Conventional: M = 45 x 60 + 5 x 15 = 2775 kNmm over I_p = 2 x 35² =
    // 2450 mm²; the lower bolt T_y = -2.5 - 2775 x 35 / 2450 = -42.14 kN,
    // T_z = 22.5 kN, T = 47.77 kN: U = 47.77 / (2 x 150.80) = 0.158; the leg
    // 42.14 / 2 / 87.27 = 0.241; the web 42.14 / 77.45 = 0.544 (the list:
    // 0.158, 0.241, 0.544, in both halves).
    auto v = values();
    for (const char* f : {"NT|V|", "NT|N|"}) {
        EXPECT_NEAR(v[std::string(f) + "Schrauben mit Abscheren|U"], 0.158, 0.0005) << f;
        EXPECT_NEAR(v[std::string(f) + "Winkelschenkel 1 mit Lochleibung|U"], 0.241, 0.0005) << f;
        EXPECT_NEAR(v[std::string(f) + "Trägersteg (NT) mit Lochleibung|U"], 0.544, 0.0005) << f;
    }
    // ECCS: the tie force alone, with gamma_Mu = 1.1: the lower bolt T_y =
    // N (0.5 + 15 x 35 / 2450) = 0.7143 N against 2 x 150.80 x 1.25 / 1.1 =
    // 342.72 kN: N_Rd = 479.8 kN.
    record->method = kMethodEccs;
    v = values();
    EXPECT_NEAR(v["NT|N|Schrauben mit Abscheren|F_v,Rd"], 171.36, 0.01);
    EXPECT_NEAR(v["NT|N|Schrauben mit Abscheren|gesamt"], 479.8, 0.1);
    EXPECT_EQ(v.count("NT|N|Schrauben mit Abscheren|U"), 0u);
}

// The ECCS tie force takes gamma_Mu = 1.1 where the conventional method
// takes the record's gamma_M2 = 1.25, in every resistance on f_u: the
// bundled bolted cleats (legs 150 x 10, S235, two rows of M20 in 22 mm
// holes, the force 15 mm off the bolts' centre) under N = 5 kN. The cleats
// bolted and welded are designed by the conventional method on either road
// (the ECCS recommendations hold no such joint): their bolts in tension keep
// 1.25.
TEST(Ec3ModelTie, TheEccsTieFactorWhereTheJointIsDesignedByEccs) {
    auto values = [](const char* example, int method) {
        OwnedRecord record;
        EXPECT_EQ(Read_Record(platform_test::File_Content(std::string(GK_SOURCE_DIR "/examples/") + example +
                                                          "/POS1_01.INP"),
                              record.get()),
                  0);
        record->method = method;
        JointLoadCase& lc = record->loads.cases_a[0];
        lc.V1z = 45000.0, lc.N1 = 5000.0, lc.V1y = 0.0;
        std::map<std::string, double> v;
        for (const auto& m : reference::Ec3Model().Modes(*record.get()).values) v[m.key] = m.value;
        return v;
    };
    // 6.2.3(2): 0.9 (150 - 2 x 22) 10 x 360 = 343 440 N, / 1.1 = 312 218 N
    // (/ 1.25 = 274 752 N on the conventional road).
    auto eccs = values("cleats_bolted", kMethodEccs);
    EXPECT_NEAR(eccs["NT|N|Winkelschenkel 1 mit Zug (Netto)|N_u,Rd"], 312.22, 0.01);
    EXPECT_NEAR(values("cleats_bolted", kMethodConventional)["NT|N|Winkelschenkel 1 mit Zug (Netto)|N_u,Rd"],
                274.75, 0.01);
    // 3.10.2(3), the closed block between the rows: 0.5 x 480 x 360 / 1.1 +
    // 580 x 235 / sqrt 3 = 78 545 + 78 693 = 157 239 N.
    EXPECT_NEAR(eccs["NT|N|Winkelschenkel 1 mit Zug und Schub (Blockversagen)|V_eff,Rd"], 157.24, 0.01);
    // Table 3.4: 0.9 x 1000 x 245 / 1.1 = 200 455 N at the main beam of the
    // bolted cleats; 176 400 N (/ 1.25) for the cleats bolted and welded.
    EXPECT_NEAR(eccs["HT|N|Schrauben mit Zug|F_t,Rd"], 200.45, 0.01);
    EXPECT_NEAR(values("cleats_bolted_welded", kMethodEccs)["HT|N|Schrauben mit Zug|F_t,Rd"], 176.40, 0.01);
}

// A drawn section keeps the record's derived values of the section it
// replaced, and a standard bolt may be stored with another shank: the tie
// model reads the beam's axis off its dimensions (an IPE300's mid-depth,
// 150 mm) and the bolt's areas off its size. The bundled cleats with a
// stale z_s of 100 mm and the M20 stored with an 8 mm shank's areas give
// the values of the cleats as they stand: U = 0.158 at the beam web (see
// above), and at the main beam F_t,Rd = 0.9 x 1000 x 245 / 1.25 = 176.40 kN.
TEST(Ec3ModelTie, TheBeamsAxisAndTheBoltsAreasFromWhatTheRecordMeans) {
    OwnedRecord record;
    ASSERT_EQ(Read_Record(platform_test::File_Content(GK_SOURCE_DIR "/examples/cleats_bolted/POS1_01.INP"),
                          record.get()),
              0);
    ASSERT_GE(record->loads.count, 1);
    JointLoadCase& lc = record->loads.cases_a[0];
    lc.V1z = 45000.0, lc.N1 = 5000.0, lc.V1y = 0.0;
    record->side[0].beam.z_s = 100.0;
    ASSERT_EQ(record->fastener.nonstandard_size, 0);
    record->fastener.d = 8.0;
    record->fastener.A = M_PI * 16.0;
    record->fastener.A_s = 36.6;
    reference::Ec3Model model;
    std::map<std::string, double> v;
    for (const auto& m : model.Modes(*record.get()).values) v[m.key] = m.value;
    EXPECT_NEAR(v["NT|N|Schrauben mit Abscheren|U"], 0.158, 0.0005);
    EXPECT_NEAR(v["HT|N|Schrauben mit Zug|F_t,Rd"], 176.40, 0.01);
}
