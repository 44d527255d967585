// The plate and member checks of the connecting element at the main beam:
// gross and net shear, block tearing (EN 1993-1-8 3.10.2), bending and
// shear, the secondary-beam web beside the weld (EN 1993-1-1 6.2.6) and the
// element in compression, each resistance worked by hand.
// S235: f_y 235, f_u 360; γ_M0 1.0, γ_M2 1.25; bolts M20 in 22 mm holes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/side_check_context.h"
#include "joint/side_components.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "side_check_support.h"

namespace {

constexpr int kSizeM20 = 6;
const double kSqrt3 = std::sqrt(3.0);

class MainBeamPlates : public SideCheckTest {
protected:
    ListCapture cap;
    SideCheck c;

    void SetUp() override {
        SideCheckTest::SetUp();
        End_Plate();
        Bolt(&right->fastener_a, kSizeM20, kClass8_8);
    }
    // The side's working state as the flow derives it; nV numbers taken so far.
    void Derive(int level = 1, int nV = 0) {
        c = SideCheck{};
        c.rec = rec.get(), c.side = right, c.comb = &comb;
        c.list = level >= 1 ? cap.stream() : nullptr;
        c.level = level;
        ASSERT_TRUE(Choose_Side_Element(&c));
        Derive_Side_Geometry(&c);
        c.nV = nV;
    }
    void Eccs() {
        rec->method = kMethodEccs;
    }
    void Plate(double b, double l, std::initializer_list<double> rows, double e_x0) {
        right->plates[kEndPlate].b = b;
        right->plates[kEndPlate].l = l;
        right->n_z_ht = static_cast<int>(rows.size());
        int k = 0;
        for (double v : rows) right->e_z_ht[k++] = v;
        right->e_x0_ht = e_x0;
    }
    std::vector<std::string> Printed() {
        VuzWrt_EndText(cap.stream());
        return Lines(cap.bytes());
    }
    // The last resistance check gives under the part's vertical force V
    // (0: without a load case).
    double Under_Force(double V, void (*check)(SideCheck*)) {
        Derive(0);
        if (V == 0.0) c.comb = nullptr;
        c.V = V;
        check(&c);
        return c.nV > 0 ? c.V_Rd[c.nV - 1] : 0.0;
    }
};

TEST_F(MainBeamPlates, GrossAndNetShear) {
    Eccs();
    Derive(1, 3);
    ASSERT_EQ(right->fastener_a.d + right->fastener_a.clearance, 22.0);
    Check_Element_Gross_Net_Shear(&c);
    // V = 200·10·235/√3 = 271.4 kN, ECCS 2·271.4/1.27 = 427.3 kN; net
    // h_net = 200 - 3·22 = 134: 2·134·10·360/(√3·1.25) = 445.6 kN.
    ASSERT_EQ(c.nV, 5);
    EXPECT_NEAR(c.V_Rd[3], 2 * 200 * 10 * 235 / kSqrt3 / 1.27, 1e-6);
    EXPECT_NEAR(c.V_Rd[4], 2 * 134 * 10 * 360 / (kSqrt3 * 1.25), 1e-6);
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r/1.27 = 427.3 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,5╬r = 2╬/.╬rV╬\\Rd╬r = 445.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, "\xCEHStirnplatte mit Schub (Brutto)\xCEr\n"));
    // Conventional (angle legs): no divisor, no net section.
    rec->method = kMethodConventional;
    cap.clear();
    Derive(1, 3);
    Check_Element_Gross_Net_Shear(&c);
    EXPECT_EQ(c.nV, 4);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r = 542.7 kN\n")));
    // Many large holes: a net height below 0 gives a value the minimum skips.
    Eccs();
    right->fastener_a.clearance = 50.0;  // 3·70 > 200
    Derive(0);
    Check_Element_Gross_Net_Shear(&c);
    EXPECT_LE(c.V_Rd[1], 0.001);
}

TEST_F(MainBeamPlates, BlockTearingOfOneHalfCountsTwice) {
    // l_p 200, t 10, n_x 2, e_x,0 40, rows 40, 60, 60: b_net = 40 - 11 = 29,
    // h_brut = 200 - 40 = 160, h_net = 160 - 2.5·22 = 105. Per half
    // V_eff = 360·10·29/1.25 + 235·10·105/√3 = 83 520 + 142 461 = 225 981 N;
    // V_Rd = 2·V_eff = 452.0 kN (the tension length of one half only).
    Plate(150.0, 200.0, {40, 60, 60}, 40.0);
    Derive(2);
    c.V = 40000.0;  // downwards
    Check_EndPlate_Block_Tearing(&c);
    ASSERT_EQ(c.nV, 1);
    EXPECT_NEAR(c.V_Rd[0], 2 * (360 * 10 * 29 / 1.25 + 235 * 10 * 105 / kSqrt3), 1e-6);
    auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 2.90 cm²,  b╬\\net╬r = e╬\\x,0╬r - "
                                      "d╬\\0╬r/2 = 29.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Schub: A╬\\nv╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 10.50 cm²,  h╬\\net╬r = l╬\\p╬r - "
                                      "e╬\\z,u╬r - (n╬\\z╬r-0.5)╬/.╬rd╬\\0╬r = 105.0 mm,  e╬\\z,u╬r = 40.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 2╬/.╬rV╬\\eff,Rd╬r = 452.0 kN\n")));
    // Four bolts a row, p_x 60: b_net = 40 + 60 - 33 = 67.
    right->n_x_ht = 4;
    right->p_x_ht = 60.0;
    cap.clear();
    Derive(2);
    Check_EndPlate_Block_Tearing(&c);
    EXPECT_TRUE(Contains(Text_Lines(cap.bytes()),
                         cp850("b╬\\net╬r = e╬\\x,0╬r + p╬\\x╬r - 3╬/.╬rd╬\\0╬r/2 = 67.0 mm\n")));
}

// A plate short against its bolt gauge (l_p < 1.36·p_22, more than one row)
// loads its block eccentrically, whichever method designs it: only half the
// tension area counts (EN 1993-1-8 3.10.2 (3)). e_x,n = 75 - 25 = 50,
// p_22 = 100, 1.36·p_22 = 136; b_net = 25 - 11 = 14; downwards, the shear
// plane from the lowest row to the top edge.
//   l_p 120, rows 30/60 (e_z,u 30): h_net = 120 - 30 - 1.5·22 = 57,
//   V_Rd = 2·(0.5·360·10·14/1.25 + 235·10·57/√3) = 2·(20 160 + 77 336.1) = 194 992.1 N
//   (the concentric form, 2·(40 320 + 77 336.1) = 235 312.1 N, is 20.7 % high).
TEST_F(MainBeamPlates, TheEndPlatesBlockIsEccentricForAShortPlateInBothMethods) {
    auto block = [](double k, double h_net) { return 2 * (k * 360 * 10 * 14 / 1.25 + 235 * 10 * h_net / kSqrt3); };
    const struct {
        double l_p;
        std::initializer_list<double> rows;
        double k, h_net;  // h_net = l_p - e_z,u - (n_z - 0.5)·22
    } cases[] = {
        {200, {40, 60, 60}, 1.0, 105},  // 200 ≥ 136: concentric
        {120, {30, 60}, 0.5, 57},       // eccentric
        {136, {30, 60}, 1.0, 57},       // at the limit: concentric, 136 - 46 - 33
        {120, {50}, 1.0, 39},           // one row: concentric, 120 - 70 - 11
    };
    for (int method : {kMethodConventional, kMethodEccs}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(k.l_p));
            rec->method = method;
            Plate(150.0, k.l_p, k.rows, 25.0);
            Derive(0);
            c.V = 40000.0;
            Check_EndPlate_Block_Tearing(&c);
            ASSERT_EQ(c.nV, 1);
            EXPECT_NEAR(c.V_Rd[0], block(k.k, k.h_net), 1e-6);
        }
    }
    // The list gives the reason, the form and the areas at the standard extent.
    rec->method = kMethodConventional;
    Plate(150.0, 120.0, {30, 60}, 25.0);
    Derive(1);
    c.V = 40000.0;
    Check_EndPlate_Block_Tearing(&c);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_TRUE(Contains(text, cp850("l╬\\p╬r = 120.0 mm")));
    EXPECT_TRUE(Contains(text, cp850("1.36╬/.╬rp╬\\22╬r = 136.0 mm  und  n╬\\z╬r = 2")));
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, "Schraubengruppe unter exzentrischer Belastung\n"));
    EXPECT_TRUE(Has_Line(lines, cp850("  A╬\\nt╬r = 140.0 mm²,  A╬\\nv╬r = 570.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = "
                                      "235.0 N/mm²\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 2╬/.╬rV╬\\eff,Rd╬r = 195.0 kN\n")));
    // No bolt rows: no entry.
    right->n_z_ht = 0;
    Derive(0);
    Check_EndPlate_Block_Tearing(&c);
    EXPECT_EQ(c.nV, 0);
}

// The bolts push the end plate up under a downward shear: the block tears
// out upwards, sheared from the lowest row to the top edge; under uplift
// from the top row to the bottom edge; without a load case the shorter.
// l_p 150, rows 30/70 (30 above the group, 50 below it), e_x,0 40:
// b_net = 29, V_Rd = 2·(360·10·29/1.25 + 235·10·h_net/√3).
TEST_F(MainBeamPlates, TheEndPlatesBlockTearsTowardsTheEdgeTheBoltsPushTo) {
    Plate(150.0, 150.0, {30, 70}, 40.0);
    auto block = [](double h_net) { return 2 * (360 * 10 * 29 / 1.25 + 235 * 10 * h_net / kSqrt3); };
    const struct {
        const char* what;
        double V;
        double h_net;  // l_p - end distance beyond the row - 1.5·22
    } cases[] = {
        {"downwards", 40000.0, 150 - 50 - 33.0},
        {"uplift", -40000.0, 150 - 30 - 33.0},  // the larger end distance gave 67
        {"no load case", 0.0, 150 - 50 - 33.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_NEAR(Under_Force(k.V, Check_EndPlate_Block_Tearing), block(k.h_net), 1e-6);
    }
}

TEST_F(MainBeamPlates, BendingAndShearOfTheEndPlate) {
    // l_p 160, t 10, e_x,n 60 (p_22 120), t_w 8: b' = 56, W_el = 160²·10/6 = 42 667 mm³.
    Plate(150.0, 160.0, {40, 80}, 15.0);
    Eccs();
    Derive(1);
    Check_Element_Bending_Shear(&c);
    // ECCS, 160 < 163.2: V = 42 667·235/56 = 179.05 kN, twice 358.1 kN.
    EXPECT_NEAR(c.V_Rd[0], 2 * 42666.667 * 235 / 56, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 2╬/.╬r179.05 = 358.1 kN\n")));
    // Conventional: V_τ = 2/3·1600·235/√3 = 144.72 kN < V_σ.
    rec->method = kMethodConventional;
    cap.clear();
    Derive(1);
    Check_Element_Bending_Shear(&c);
    EXPECT_NEAR(c.V_Rd[0], 2 * 2.0 / 3.0 * 1600 * 235 / kSqrt3, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = "
                                          "2╬/.╬rmin(179.05,144.72) = 289.4 kN\n")));
    // ECCS, l_p 300 against 163.2: not limited.
    Eccs();
    Plate(150.0, 300.0, {40, 80}, 15.0);
    cap.clear();
    Derive(1);
    Check_Element_Bending_Shear(&c);
    EXPECT_EQ(c.V_Rd[0], kNotLimited);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = ý\n")));
    // b' = 0 (a web as wide as the gauge): 0, which the minimum skips.
    Plate(150.0, 160.0, {40, 80}, 15.0);
    right->beam.t_w = 120.0;
    Derive(0);
    Check_Element_Bending_Shear(&c);
    EXPECT_EQ(c.V_Rd[0], 0.0);
}

TEST_F(MainBeamPlates, TheSecondaryBeamWebBesideTheWeld) {
    Plate(150.0, 250.0, {40, 60, 60}, 30.0);
    right->beam.t_w = 7.1;
    Steel(&right->beam.material, 7.1);
    right->beam.t_fo = right->beam.t_fu = 10.0;
    right->ue_o = 5.0, right->ue_u = 20.0;
    Derive(1);
    Check_Beam_Web_Shear_At_Weld(&c);
    // h_w = 250 - (10 - 5) - 0 = 245: 245·7.1·235/√3 = 236.0 kN.
    EXPECT_NEAR(c.V_Rd[0], 245 * 7.1 * 235 / kSqrt3, 1e-6);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 236.0 kN\n")));
    Eccs();  // the whole plate height
    Derive(0);
    Check_Beam_Web_Shear_At_Weld(&c);
    EXPECT_NEAR(c.V_Rd[0], 250 * 7.1 * 235 / kSqrt3, 1e-6);
}

// The web beside the weld shears where the plate lies on it: a plate 150
// long, 60 below the beam's top, on a beam notched 160 deep stands 100 past
// the notch's edge, and 50 lie on the web: 50·7.1·235/√3 = 48.2 kN in both
// methods (with the whole plate 150·7.1·235/√3 = 144.5 kN).
// A plate 1000 long on a beam 300 deep (350 above and below it): the ECCS
// method takes the beam's depth, 300·7.1·235/√3 = 289.0 kN; the conventional
// one the web between the flanges, 280·7.1·235/√3 = 269.7 kN.
TEST_F(MainBeamPlates, TheWebBesideTheWeldShearsWhereThePlateLiesOnIt) {
    right->beam.t_w = 7.1;
    Steel(&right->beam.material, 7.1);
    right->beam.t_fo = right->beam.t_fu = 10.0;
    struct Case {
        const char* what;
        double l_p, ue_o, ue_u, e_o;
        bool eccs;
        double h_w;
    };
    const Case cases[] = {
        {"past the notch's edge", 150, 60, 90, 160, false, 50},
        {"past the notch's edge, ECCS", 150, 60, 90, 160, true, 50},
        {"beyond the beam's depth", 1000, -350, -350, 0, false, 280},
        {"beyond the beam's depth, ECCS", 1000, -350, -350, 0, true, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Plate(150.0, k.l_p, {40, 60}, 30.0);
        right->ue_o = k.ue_o, right->ue_u = k.ue_u;
        right->notch_o = k.e_o > 0.0, right->e_o = k.e_o, right->a_o = 100.0;
        rec->method = k.eccs ? kMethodEccs : kMethodConventional;
        cap.clear();
        Derive(1);
        Check_Beam_Web_Shear_At_Weld(&c);
        EXPECT_NEAR(c.V_Rd[0], k.h_w * 7.1 * 235 / kSqrt3, 1e-6);
    }
    // The length the checks take stands in the list.
    EXPECT_TRUE(Has_Line(Printed(), cp850("am Nebenträger anliegende Länge der Stirnplatte l = 300.0 mm < "
                                          "l╬\\p╬r = 1000.0 mm (ab 0.0 mm unter Trägeroberkante)\n")));
}

// The plate bends over the length welded to the beam: 1000 long on a beam
// 300 deep, conventional, l = 300, t 10, b' = 56:
//   V_σ = (300²·10/6)·235/56 = 629.5 kN, V_τ = 2/3·3000·235/√3 = 271.4 kN,
//   twice the smaller 542.7 kN (with the whole plate 2·2/3·10000·235/√3 = 1809 kN)
TEST_F(MainBeamPlates, TheEndPlateBendsOverTheLengthWeldedToTheBeam) {
    Plate(150.0, 1000.0, {40, 80}, 15.0);
    right->ue_o = right->ue_u = -350.0;
    Derive(1);
    Check_Element_Bending_Shear(&c);
    EXPECT_NEAR(c.V_Rd[0], 2 * 2.0 / 3.0 * 3000 * 235 / kSqrt3, 0.01);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = "
                                          "2╬/.╬rmin(629.46,271.35) = 542.7 kN\n")));
}

// An S355 plate on an S235 web: the strip of the web under the plate yields
// at the web's 235, 2·8.6·200·235 = 808.4 kN (not at the plate's 355:
// 2·8.6·200·355 = 1221.2 kN); an S355 web under an S235 plate alike.
TEST_F(MainBeamPlates, TheCompressionStripYieldsAtTheWeakerSteel) {
    for (const bool plate_stronger : {true, false}) {
        MaterialRecord* strong = plate_stronger ? &right->plates[kEndPlate].material : &rec->main_beam.material;
        Init_Material(strong);
        strong->index = 2;  // S355
        Check_Material(strong, plate_stronger ? 10.0 : 8.6, nullptr, 0, "");
        Load(100000.0, -50000.0);
        cap.clear();
        EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 0);
        EXPECT_NEAR(right->N_Rd_HT, 2 * 8.6 * 200 * 235, 1e-6) << plate_stronger;
        EXPECT_TRUE(Contains(Text_Lines(cap.bytes()), cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 808.4 kN\n")));
        Steel(strong, plate_stronger ? 10.0 : 8.6);
    }
}

// The plate pressed against a column flange (HE200A: h 190, b 200, t_w 6.5,
// t_f 10, r 18, S235) loads the column's web across (EN 1993-1-8 6.2.6.2):
// b_eff,c,wc = 200 + 5·(10 + 18) = 340 mm; A_vc = 170·6.5 + 2·(6.5 + 36)·10/2
// + (4 - π)/2·2·18² = 1808.1 mm²; ω_1 = 1/(1 + 1.3·(340·6.5/1808.1)²)^½ =
// 0.58300; d_wc = 170 - 36 = 134, λ_p = 0.932·(340·134·235/(210000·6.5²))^½ =
// 1.02381, ρ = 0.82381/1.02381² = 0.78594; with γ_M1 = 1.1:
// min(1, 0.78594/1.1)·0.58300·340·6.5·235 = 216.34 kN, below the strip's
// 2·6.5·200·235 = 611.0 kN that alone was taken.
TEST_F(MainBeamPlates, ThePlateOnAColumnFlangePressesTheColumnsWeb) {
    rec->support = kSupportColumnFlange;
    SectionRecord& col = rec->main_beam;
    col.h = 190, col.b_fo = col.b_fu = 200, col.t_w = 6.5, col.t_fo = col.t_fu = 10;
    col.rolled = 1, col.r_o = col.r_u = 18;
    rec->safety.gamma_M1 = 1.1;
    Load(100000.0, -50000.0);
    EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 0);
    EXPECT_NEAR(right->N_Rd_HT, 216335.4, 1.0);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_TRUE(Contains(text, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 216.3 kN\n")));
    EXPECT_TRUE(Contains(text, cp850("b╬\\eff,c,wc╬r = l╬\\p╬r + 5")));
}

// Cleats 80 x 10, 200 long, welded to the secondary beam, on a web 12 mm
// thick: the strip of the web holds 2·12·200·235 = 1128.0 kN, the two legs
// at the secondary beam only 2·200·10·235 = 940.0 kN, which governs. Bolted
// to the secondary beam the legs are checked there, and the strip stays.
TEST_F(MainBeamPlates, CleatsWeldedToTheBeamCarryTheCompressionOnTheirLegs) {
    Cleats();
    rec->main_beam.t_w = 12.0;
    Load(100000.0, -50000.0);
    for (const int type : {kTypeCleatsBoltedWelded, kTypeCleatsBolted}) {
        rec->type = type;
        cap.clear();
        EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 0);
        const bool welded = type == kTypeCleatsBoltedWelded;
        EXPECT_NEAR(right->N_Rd_HT, welded ? 2 * 200 * 10 * 235 : 2 * 12 * 200 * 235, 1e-6) << type;
        EXPECT_EQ(Contains(Text_Lines(cap.bytes()), cp850("N╬\\c,a1,Rd╬r = 2")), welded);
    }
}

TEST_F(MainBeamPlates, CompressionOfTheEndPlateOnTheMainBeamWeb) {
    // 2·8.6·200·235 = 808.4 kN.
    Load(100000.0, -50000.0);
    EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * 8.6 * 200 * 235, 1e-6);
    const std::string bytes = Text_Lines(cap.bytes());
    EXPECT_TRUE(Contains(bytes, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 808.4 kN\n")));
    EXPECT_TRUE(Contains(bytes, "Stirnplatte mit Druck"));
    const std::string heading = std::string("\xCEt") + cp850("Normalkrafttragfähigkeit") + "\n";
    const size_t first = bytes.find(heading);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(bytes.find(heading, first + 1), std::string::npos);
    EXPECT_EQ(Report_Heading_Level, 1);
    // A compression of 0.005 N: no normal-force check.
    Load(100000.0, -0.005);
    cap.clear();
    Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal);
    EXPECT_FALSE(Contains(Text_Lines(cap.bytes()), "mit Druck"));
    EXPECT_EQ(right->N_Rd_HT, 0.0);

    // After a failed shear check (bolts in oversized holes without shear
    // resistance) both chapters still print, and the heading level is balanced.
    FastenerRecord& f = right->fastener_a;
    f.hole_kind = kHoleOversized;
    f.enlarged_clearance = 6.0;
    Check_Fastener(&f, nullptr, 0);
    Load(100000.0, -50000.0);
    cap.clear();
    EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 1);
    const std::string failed = Text_Lines(cap.bytes());
    EXPECT_TRUE(Contains(failed, std::string("\xCEt") + cp850("Querkrafttragfähigkeit") + "\n"));
    EXPECT_TRUE(Contains(failed, heading));
    EXPECT_TRUE(Contains(failed, "Stirnplatte mit Druck"));
    EXPECT_EQ(Report_Heading_Level, 1);
}

TEST_F(MainBeamPlates, ConventionalAngleLegsGetGrossShearWithoutEccentricMoment) {
    Cleats();
    Bolt(&right->fastener_a, kSizeM16, kClass8_8);
    Load(100000.0);
    Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal);
    const std::string bytes = Text_Lines(cap.bytes());
    // 2·200·10·235/√3 = 542.7 kN, no divisor.
    EXPECT_TRUE(Contains(bytes, cp850("Winkelschenkel 2 mit Schub")));
    EXPECT_TRUE(Contains(bytes, cp850("2╬/.╬rV╬\\Rd╬r = 542.7 kN\n")));
    EXPECT_FALSE(Contains(bytes, "mit Biegung und Schub"));
}

// The angle legs on the main beam tear out as the legs on the secondary beam
// do (EN 1993-1-8 3.10.2 (3), a single line loaded off its bolts, so half the
// tension area), and their net section carries (EN 1993-1-1 6.2.6 with A_v,net).
// Two L 100 × 10 of 150 length, e_2 = 50 to the leg's free edge, two M20
// (d_0 22) at 40/70, S235:
//   A_nt = 10·(50 - 22/2) = 390 mm²,
//   A_nv = 10·(40 + 70 - 1.5·22) = 770 mm² (top of the leg to the lowest row),
//   V_Rd = 2·[0.5·360·390/1.25 + 235·770/√3] = 2·[56 160 + 104 471.5] = 321.3 kN;
//   A_v,net = 10·(150 - 2·22) = 1060 mm², V_Rd = 2·1060·360/(√3·1.25) = 352.5 kN.
class AngleLegsOnTheMainBeam : public MainBeamPlates {
protected:
    void SetUp() override {
        MainBeamPlates::SetUp();
        Cleats();
        right->cleat.h = right->cleat.b_fo = 100.0;
        right->b_a = 150.0;
        right->e_z_ht[0] = 40.0, right->e_z_ht[1] = 70.0;
        right->e_x0_ht = 50.0;
        Bolt(&right->fastener_a, kSizeM20, kClass8_8);
    }
    static double Block(double l_nv) { return 2 * (0.5 * 360 * 390 / 1.25 + 235 * 10 * l_nv / kSqrt3); }
};

TEST_F(AngleLegsOnTheMainBeam, BlockTearingAndNetShearInBothMethods) {
    const double net = 2 * 1060 * 360 / (kSqrt3 * 1.25);
    for (int method : {kMethodConventional, kMethodEccs}) {
        SCOPED_TRACE(method);
        rec->method = method;
        cap.clear();
        Derive(2, 2);
        c.V = 40000.0;  // downwards
        Check_AngleLeg_Net_Shear_Block_Tearing(&c);
        if (method == kMethodConventional) {
            ASSERT_EQ(c.nV, 4);
            EXPECT_NEAR(c.V_Rd[2], net, 1e-6);
        } else {
            ASSERT_EQ(c.nV, 3);  // the net section comes with the gross one
        }
        EXPECT_NEAR(c.V_Rd[c.nV - 1], Block(77.0), 1e-6);
        EXPECT_NEAR(c.V_Rd[c.nV - 1], 321263.1, 0.05);
        const auto lines = Printed();
        EXPECT_TRUE(Has_Line(lines, "\xCEHWinkelschenkel 2 mit Zug und Schub (Blockversagen)\xCEr\n"));
        EXPECT_TRUE(Has_Line(lines, cp850("Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 3.90 cm²,  b╬\\net╬r = e╬\\x,0╬r - "
                                          "d╬\\0╬r/2 = 39.0 mm\n")));
        EXPECT_TRUE(Has_Line(lines, cp850("Schub: A╬\\nv╬r = t╬\\p╬r╬/.╬rh╬\\net╬r = 7.70 cm²,  h╬\\net╬r = l╬\\p╬r - "
                                          "e╬\\z,u╬r - (n╬\\z╬r-0.5)╬/.╬rd╬\\0╬r = 77.0 mm,  e╬\\z,u╬r = 40.0 mm\n")));
        const std::string k = std::to_string(c.nV);
        EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,") + k +
                                        cp850("╬r = 2╬/.╬rV╬\\eff,Rd╬r = 321.3 kN\n")));
        if (method == kMethodConventional) {
            EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 2╬/.╬rV╬\\Rd╬r = 352.5 kN\n")));
        }
    }
}

// The oversized or slotted holes at the main beam (as the legs' bearing
// takes them): the net section and the block deduct each hole at its size
// across the plane. One column at e_x,0 50, rows 40/70 (e_z,u 40 below):
//   oversized, 20 + 4 = 24 both ways: A_v,net = 10·(150 - 2·24) = 1020 mm²,
//     2·1020·360/(√3·1.25) = 339.2 kN; block b_net = 50 - 12 = 38,
//     h_net = 150 - 40 - 1.5·24 = 74: 2·(0.5·360·380/1.25 + 235·740/√3);
//   slots in z (vertical), d_L = 20 + 10 = 30: 10·(150 - 60) = 900 mm²,
//     b_net 39, h_net = 110 - 45 = 65;
//   slots in x (horizontal), d_L 30: the vertical planes keep 22 mm, the
//     block's tension plane 50 - 15 = 35.
TEST_F(AngleLegsOnTheMainBeam, EachPlaneDeductsTheHolesAtTheirSizeAcrossIt) {
    auto block = [](double b_net, double h_net) {
        return 2 * (0.5 * 360 * 10 * b_net / 1.25 + 235 * 10 * h_net / kSqrt3);
    };
    auto net = [](double A) { return 2 * A * 360 / (kSqrt3 * 1.25); };
    const struct {
        const char* what;
        int kind;
        double extra;
        double net, block;
    } cases[] = {
        {"normal holes", kHoleNormal, 0.0, net(1060), block(39, 77)},
        {"oversized holes", kHoleOversized, 4.0, net(1020), block(38, 74)},
        {"slots in z", kHoleLongSlotAlong, 10.0, net(900), block(39, 65)},
        {"slots in x", kHoleShortSlotAcross, 10.0, net(1060), block(35, 77)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        right->fastener_a.hole_kind = k.kind;
        right->fastener_a.enlarged_clearance = k.extra;
        Derive(0, 2);
        c.V = 40000.0;
        Check_AngleLeg_Net_Shear_Block_Tearing(&c);
        ASSERT_EQ(c.nV, 4);
        EXPECT_NEAR(c.V_Rd[2], k.net, 1e-6);
        EXPECT_NEAR(c.V_Rd[3], k.block, 1e-6);
    }
}

TEST_F(AngleLegsOnTheMainBeam, TheBlockTearsTowardsTheEdgeTheForcePullsTo) {
    // Rows at 30/70: 50 below the group, 30 above it.
    right->e_z_ht[0] = 30.0;
    const struct {
        const char* what;
        double V;
        double l_nv;  // l_p - end distance beyond the last row - 1.5·22
    } cases[] = {
        {"downwards: from the top to the lowest row", 40000.0, 150 - 50 - 33.0},
        {"uplift: from the bottom to the top row", -40000.0, 150 - 30 - 33.0},
        {"no load case: the shorter of the two", 0.0, 150 - 50 - 33.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_NEAR(Under_Force(k.V, Check_AngleLeg_Net_Shear_Block_Tearing), Block(k.l_nv), 1e-6);
    }
    // An end plate has its own block check.
    End_Plate();
    Derive(0);
    Check_AngleLeg_Net_Shear_Block_Tearing(&c);
    EXPECT_EQ(c.nV, 0);
}

// The side's minimum takes the legs' block: both cleat kinds, both methods.
TEST_F(AngleLegsOnTheMainBeam, TheSidesMinimumTakesTheBlock) {
    for (int type : {kTypeCleatsBoltedWelded, kTypeCleatsBolted}) {
        for (int method : {kMethodConventional, kMethodEccs}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(method));
            rec->type = type;
            rec->method = method;
            Load(80000.0);
            cap.clear();
            EXPECT_EQ(Check_SideComponents(rec.get(), &comb, 0, kSideRight, cap.stream(), 1, 0, kSideModeNormal), 0);
            EXPECT_LE(right->V_Rd_HT, Block(77.0) + 1e-6);
            EXPECT_TRUE(Contains(Text_Lines(cap.bytes()), cp850("2╬/.╬rV╬\\eff,Rd╬r = 321.3 kN\n")));
        }
    }
}

}  // namespace
