// The tying checks of the element at the main beam: the element in bending
// as an equivalent T-stub, the column flange in bending and the secondary-
// beam web in tension, each resistance worked by hand from EN 1993-1-8
// (6.2.4 Table 6.2, 6.2.6.4 Table 6.4, 6.2.6.5 Table 6.6, 6.2.6.8).
// S235: f_y 235, f_u 360; γ_M0 1.0, γ_M2 1.25; M20 8.8: A_s 245 mm²,
// washer d_w 37 mm.
//
// Mode 1 follows the alternative method of Table 6.2:
//   F_T,1 = (8n - 2e_w)·M_pl,1 / (2mn - e_w(m + n)),  e_w = d_w/4
//   F_T,2 = (2M_pl,2 + n·ΣF_t) / (m + n),  F_T,3 = ΣF_t,  M_pl = 0.25·Σl_eff·t²·f/γ
// (prying forces develop in every case below: L_b* far exceeds L_b).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/cp850.h"
#include "joint/side_check_context.h"
#include "joint/side_components.h"
#include "listout/print_stream.h"
#include "side_check_support.h"

namespace {

constexpr int kSizeM20 = 6;
constexpr double kTensionM20 = 0.9 * 800 * 245 / 1.25;  // 141 120 N

// The smallest of the three modes of a T-stub with two bolts.
double TStub(double m, double n, double d_w, double l_1, double l_2, double t, double f, double gamma,
             double sum_F_t) {
    const double e_w = d_w / 4.0;
    const double M_1 = 0.25 * l_1 * t * t * f / gamma, M_2 = 0.25 * l_2 * t * t * f / gamma;
    const double F_1 = (8 * n - 2 * e_w) * M_1 / (2 * m * n - e_w * (m + n));
    const double F_2 = (2 * M_2 + n * sum_F_t) / (m + n);
    return std::min({F_1, F_2, sum_F_t});
}

class MainBeamTension : public SideCheckTest {
protected:
    ListCapture cap;
    SideCheck c;

    void SetUp() override {
        SideCheckTest::SetUp();
        End_Plate();
        Bolt(&right->fastener_a, kSizeM20, kClass8_8);
        // End plate 10 × 200 × 160, rows at 40 and 80 (e_z,u 40), e_x,0 40;
        // web 8 with welds a_w 4.
        Plate(200.0, 160.0, {40, 80}, 40.0);
        right->a_w = 4.0;
    }
    void Plate(double b, double l, std::initializer_list<double> rows, double e_x0) {
        right->plates[kEndPlate].b = b;
        right->plates[kEndPlate].l = l;
        right->n_z_ht = static_cast<int>(rows.size());
        int k = 0;
        for (double v : rows) right->e_z_ht[k++] = v;
        right->e_x0_ht = e_x0;
    }
    // A rolled column 200 × 15 (flange), web 9, root radius 18, S235.
    void Column_Flange(double b_fc = 200.0) {
        rec->support = kSupportColumnFlange;
        SectionRecord& col = rec->main_beam;
        col.h = 200.0, col.t_w = 9.0;
        col.b_fo = col.b_fu = b_fc;
        col.t_fo = col.t_fu = 15.0;
        col.rolled = 1;
        col.r_o = col.r_u = 18.0;
        Steel(&col.material, 15.0);
    }
    int Run(int level, CombinationResult* combination) {
        return Check_SideComponents(rec.get(), combination, 0, kSideRight, cap.stream(), level, 0, kSideModeNormal);
    }
    void Derive(int level = 1) {
        c = SideCheck{};
        c.rec = rec.get(), c.side = right, c.comb = &comb;
        c.list = level >= 1 ? cap.stream() : nullptr;
        c.level = level;
        ASSERT_TRUE(Choose_Side_Element(&c));
        Derive_Side_Geometry(&c);
    }
    std::vector<std::string> Printed() {
        VuzWrt_EndText(cap.stream());
        return Lines(cap.bytes());
    }
};

std::string Heading_Line(const char* text) { return std::string("\xCEH") + text + "\xCEr\n"; }

// The element beside the web, 2 rows: m_x = (200 - 8)/2 - 40 - 0.8·√2·4 = 51.475,
// e_x = 40 to the side edge, the two bolts e = 40 from the ends, w = p' = 80
// apart, b_p = 2·40 + 80 = 160 (Table 6.6, row outside the tension flange):
//   l_cp = min(2π·51.475 = 323.4, π·51.475 + 80 = 241.7, π·51.475 + 2·40 = 241.7) = 241.7
//   l_nc = min(4·51.475 + 1.25·40 = 255.9, 40 + 2·51.475 + 0.625·40 = 167.95, 0.5·160 = 80,
//              0.5·80 + 102.95 + 25 = 167.95) = 80
// M_pl = 0.25·80·10²·235 = 470 000 N mm, n = min(40, 1.25·51.475) = 40:
//   F_T,1 = (320 - 18.5)·470 000 / (2·51.475·40 - 9.25·91.475) = 43 310 N  (governs)
//   F_T,2 = (940 000 + 40·282 240) / 91.475 = 133 695 N
// The weld 2·207.8·4·80 = 133.0 kN does not govern. N_Rd = 2·2·43.31/2 = 86.6 kN.
const double kMx = 96.0 - 40.0 - 0.8 * std::sqrt(2.0) * 4.0;
const double kPlateTStub = TStub(kMx, 40.0, 37.0, 80.0, 80.0, 10.0, 235.0, 1.0, 2 * kTensionM20);

TEST_F(MainBeamTension, EndPlateOnAColumnFlangeUnderTension) {
    Column_Flange();
    Load(0.0, 50000.0);
    EXPECT_EQ(Run(1, &comb), 0);
    // N_Rd,1: the bolts, 4·141 120 = 564.5 kN (punching of the 10 mm plate
    // 0.6·π·d_m·t·f_u/γ_M2 = 0.6·π·31.475·10·360/1.25 = 170 870 N per bolt
    // (d_m = (30 + 32.95)/2) does not govern).
    // N_Rd,2: the plate as T-stub, 86.6 kN (above).
    // N_Rd,3: the column flange (Table 6.4), m = (120 - 9)/2 - 0.8·18 = 41.1, e = 40:
    //   row:   l_cp = 2π·41.1 = 258.2, l_nc = 4·41.1 + 1.25·40 = 214.4;
    //          M = 0.25·214.4·15²·235 = 2 834 070; F_T,1 = 301.5·M/(3288 - 750.2) = 336.7 kN,
    //          F_T,2 = (2M + 40·282 240)/81.1 = 209.10 kN per row
    //   group 1-2 (p 80): l_nc = 2·(2·41.1 + 0.625·40 + 40) = 294.4 < l_cp = 2·(π·41.1 + 80);
    //          F_T,2 = (2·3 891 600 + 40·564 480)/81.1 = 374.38 kN < 2·209.10
    //   N_Rd,3 = 418.2 - (418.2 - 374.38) = 374.4 kN
    // N_Rd,4: the web over l_eff,1 = 80: 2·80·8·235 = 300.8 kN.
    const double T2 = TStub(41.1, 40.0, 37.0, 294.4, 294.4, 15.0, 235.0, 1.0, 4 * kTensionM20);
    EXPECT_NEAR(T2, 374380.0, 10.0);
    EXPECT_NEAR(kPlateTStub, 43310.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * kPlateTStub, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Zugtragfähigkeit gesamt:  N╬\\Rd,1╬r = 4╬/.╬rF╬\\t,Rd╬r = 4╬/.╬r141.12 = 564.5 kN"
                                      "  (F╬\\t,Rd╬r < B╬\\p,Rd╬r = 170.87 kN)\n")));
    EXPECT_TRUE(Has_Line(lines, Heading_Line("Stirnplatte mit Biegung")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 86.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, Heading_Line(cp850("Stützenflansch (HT) mit Biegung"))));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 374.4 kN\n")));
    EXPECT_TRUE(Has_Line(lines, Heading_Line(cp850("Trägersteg (NT) mit Zug"))));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,4╬r = 2╬/.╬rF╬\\t,wb,Rd╬r = 300.8 kN\n")));
    EXPECT_TRUE(Has_Line(lines, Heading_Line(cp850("Zugtragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,2╬r = 86.6 kN"))));

    // In detail the component numbers and the column flange's total.
    cap.clear();
    EXPECT_EQ(Run(2, &comb), 0);
    const auto detail = Printed();
    EXPECT_TRUE(Has_Line(detail, Heading_Line("Stirnplatte mit Biegung (Gk 5)")));
    EXPECT_TRUE(Has_Line(detail, Heading_Line(cp850("Stützenflansch (HT) mit Biegung (Gk 4)"))));
    EXPECT_TRUE(Has_Line(detail, cp850("╬HTragfähigkeit eines Stützenflanschs mit Biegung (gesamt)\n")));
    EXPECT_TRUE(Has_Line(detail, cp850("N╬\\Rd,3╬r = 374.4 kN\n")));
}

TEST_F(MainBeamTension, TheWebTakesTheTStubLengthAndTheEccsMethodTheUltimateStrength) {
    // ECCS without load case: γ_Mu 1.1, plastic moments from f_u, the welds
    // not counted. M_pl = 0.25·80·10²·360/1.1 = 654 545; ΣF_t = 2·0.9·800·245/1.1
    // = 320 727 (k_2 kept against rupture, as for the bolts in tension alone);
    // F_T,1 = 301.5·654 545/3271.9 = 60 316 N, N_Rd,2 = 120.6 kN.
    // The web: 2·80·8·360/1.1 = 418.9 kN.
    rec->method = kMethodEccs;
    EXPECT_EQ(Run(1, nullptr), 0);
    const double F = TStub(kMx, 40.0, 37.0, 80.0, 80.0, 10.0, 360.0, 1.1, 2 * 0.9 * 800 * 245 / 1.1);
    EXPECT_NEAR(F, 60316.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * F, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 120.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 2╬/.╬rF╬\\t,wb,Rd╬r = 418.9 kN\n")));
    // A main-beam web is no column flange: no component 4.
    EXPECT_FALSE(Contains(Text_Lines(cap.bytes()), cp850("Stützenflansch")));
}

TEST_F(MainBeamTension, ThreeRowsTakeAModelOfTwo) {
    // Rows at 35, +65, +85 (e_z,u 45, l_p 230): the model has e = 35, p' = 65,
    // b_p = 135. l_cp = min(323.4, π·51.475 + 65 = 226.7, π·51.475 + 70 = 231.7);
    // l_nc = min(255.9, 35 + 102.95 + 25 = 162.95, 67.5, 32.5 + 102.95 + 25 = 160.45) = 67.5.
    // M_pl = 0.25·67.5·100·235 = 396 563; F_T,1 = 301.5·396 563/3271.9 = 36 543 N;
    // N_Rd = 2·3/2·36.54 = 109.6 kN; the web 3·67.5·8·235 = 380.7 kN.
    Plate(200.0, 230.0, {35, 65, 85}, 40.0);
    EXPECT_EQ(Run(1, nullptr), 0);
    const double F = TStub(kMx, 40.0, 37.0, 67.5, 67.5, 10.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F, 36543.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 3 * F, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 2╬/.╬r3/2╬/.╬rF╬\\t,ep,Rd,1╬r = "
                                      "109.6 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 3╬/.╬rF╬\\t,wb,Rd╬r = 380.7 kN\n")));
}

// An end plate reaching 50 mm below the beam: of its 230 mm only 180 lie on
// the web, and the three rows' lengths share them (EN 1993-1-8 6.2.6.8(2),
// the rows as one group): b_eff,t,wb = min(67.5, 180/3) = 60 mm a row, the
// web 3·60·8·235 = 338.4 kN (not 3·67.5·8·235 = 380.7 kN, 22.5 mm of web
// below the beam and the rows' lengths overlapping).
TEST_F(MainBeamTension, TheWebTakesNoMoreThanLiesOnThePlate) {
    Plate(200.0, 230.0, {35, 65, 85}, 40.0);
    right->ue_o = 40.0;
    right->ue_u = -50.0;
    EXPECT_DOUBLE_EQ(Web_Length_Per_Row(67.5, 180.0, 3), 60.0);
    EXPECT_DOUBLE_EQ(Web_Length_Per_Row(67.5, 300.0, 3), 67.5);
    EXPECT_EQ(Run(1, nullptr), 0);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("am Nebenträger anliegende Länge der Stirnplatte l = 180.0 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("wirksame Breite je Schraubenreihe:  b╬\\eff,t,wb╬r = l / n╬\\z╬r = 180.0 / 3 = "
                                      "60.0 mm < l╬\\eff,1╬r = 67.5 mm\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 3╬/.╬rF╬\\t,wb,Rd╬r = 338.4 kN\n")));
}

// Three rows 65 apart, 40 from both ends of a 210 mm plate: a model of two
// bolts with e = 40 would stand for 3/2·(2·40 + 65) = 217.5 mm of plate. The
// rows as one group of Table 6.6 (both halves as one T-stub along the web)
// have nc 2·(40 + 32.5) + 65 = 210; the model's e is held to
// (2·210/3 - 65)/2 = 37.5, b_p = 140, l_nc = min(255.9, 37.5 + 102.95 + 25,
// 0.5·140 = 70, 32.5 + 102.95 + 25) = 70 = 210/3, below l_cp = 226.7.
// M_pl = 0.25·70·10²·235 = 411 250; F_T,1 = 301.5·411 250/3271.9 = 37 897 N;
// N_Rd = 2·3/2·37.90 = 113.7 kN (with e = 40: 117.8 kN); the web
// 3·70·8·235 = 394.8 kN (408.9 kN).
TEST_F(MainBeamTension, ThreeRowsKeepTheModelWithinThePlate) {
    Plate(200.0, 210.0, {40, 65, 65}, 40.0);
    EXPECT_EQ(Run(1, nullptr), 0);
    const double F = TStub(kMx, 40.0, 37.0, 70.0, 70.0, 10.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F, 37897.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 3 * F, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 2╬/.╬r3/2╬/.╬rF╬\\t,ep,Rd,1╬r = "
                                      "113.7 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 3╬/.╬rF╬\\t,wb,Rd╬r = 394.8 kN\n")));
}

TEST_F(MainBeamTension, FourBoltsARowCountTheInnerTwo) {
    // Plate 300 wide, e_x,0 30, p_x 60: the inner bolts lie e_x = 90 from the
    // side edge, m_x = (300 - 8)/2 - 90 - 0.8·√2·4 = 51.475 as before; e = 40,
    // w = 80, b_p = 160: l_nc = min(318.4, 199.2, 80, 199.2) = 80 < l_cp 241.7;
    // n = min(e_x = 90, 1.25·51.475 = 64.34) = 64.34:
    //   F_T,1 = (514.75 - 18.5)·470 000/(2·51.475·64.34 - 9.25·115.82) = 42 003 N
    //   F_T,2 = (940 000 + 64.34·282 240)/115.82 = 164 915 N
    // N_Rd = 2·2·42.0/2 = 84.0 kN.
    Plate(300.0, 160.0, {40, 80}, 30.0);
    right->n_x_ht = 4;
    right->p_x_ht = 60.0;
    EXPECT_EQ(Run(1, nullptr), 0);
    const double F = TStub(kMx, 1.25 * kMx, 37.0, 80.0, 80.0, 10.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F, 42003.0, 2.0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * F, 1e-6);
}

TEST_F(MainBeamTension, FiveRowsTakeAModelOfFour) {
    // Rows at 35, +65, +85, +80, +75 (e_z,u 45): four model bolts along the web,
    // p_m 65, p' 75, b_p = 2·(35 + 65) + 75 = 275. Four bolts a row follow the
    // handbook's rules: mode 1 F_T,1 = 4·M_pl/m. The row outside the tension
    // flange is capped at l_eff = 0.5·b_p = 137.5 (Table 6.6), the shortest
    // pattern here; M_pl = 0.25·137.5·10²·235 = 807 813 N mm,
    //   F_T,1 = 4·807 813/51.475 = 62 773 N  (mode 2, mode 3 = 4·141.12 kN above),
    // N_Rd = 2·5/4·62.77 = 156.9 kN. The web: the model's l_eff stands for
    // four rows, so five rows of 137.5 would take 687.5 mm of a 385 mm
    // plate; each row takes its share, min(137.5, 385/5) = 77 mm (the rows
    // as one group of Table 6.6: 67.5 + 75 + 82.5 + 77.5 + 82.5 = 385), the
    // web 5·77·8·235 = 723.8 kN.
    Plate(200.0, 385.0, {35, 65, 85, 80, 75}, 40.0);
    EXPECT_EQ(Run(1, nullptr), 0);
    const double F = 4 * (0.25 * 137.5 * 100 * 235) / kMx;
    EXPECT_NEAR(right->N_Rd_HT, 2.0 * 5 / 4 * F, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 2╬/.╬r5/4╬/.╬rF╬\\t,ep,Rd,1╬r = "
                                      "156.9 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 5╬/.╬rF╬\\t,wb,Rd╬r = 723.8 kN\n")));
}

TEST_F(MainBeamTension, ModelOfTheRowsAlongTheWeb) {
    struct Case {
        double l_p;
        std::initializer_list<double> rows;
        int n_m;
        double e_1, p_m, p_between, length;
    };
    const Case cases[] = {
        // 3 rows, pitches 65 and 85, ends 35 and 45: two model rows, p' = min(65, 85).
        {230, {35, 65, 85}, 2, 35, 0, 65, 135},
        // 2 rows: p' = p_1.
        {160, {40, 80}, 2, 40, 0, 80, 160},
        // 5 rows 65, 85, 80, 75, ends 35 and 45: four model rows, p_m = min(65, 75),
        // p' = max(65, 75), length 2·(35 + 65) + 75 = 275.
        {385, {35, 65, 85, 80, 75}, 4, 35, 65, 75, 275},
        // One row, l_p - 2·e_z,0 = 30 below the washer 37: p' = 37.
        {110, {40}, 2, 40, 0, 37, 117},
        // One row with room: p' = 120 - 2·40 = 40.
        {120, {40}, 2, 40, 0, 40, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.l_p);
        Plate(200.0, k.l_p, k.rows, 40.0);
        Derive(0);
        const ElementTStubModel m = Element_TStub_Model(&c, 37.0);
        EXPECT_EQ(m.n_m, k.n_m);
        EXPECT_DOUBLE_EQ(m.e_1, k.e_1);
        EXPECT_DOUBLE_EQ(m.p_m, k.p_m);
        EXPECT_DOUBLE_EQ(m.p_between, k.p_between);
        EXPECT_DOUBLE_EQ(m.length, k.length);
    }
}

TEST_F(MainBeamTension, AngleLegsAsTStubWithoutWebCheck) {
    // Angles 80 × 10 (not rolled: no root throat), bolts M20, leg at the main
    // beam: the T-stub web 2·10 + 8 = 28, projection 80 - 10 = 70, e_x 25,
    // m_x = 45; rows at 50 and +100 (e_z,u 50): e = 50, w = 100, b_p = 200.
    //   l_cp = min(2π·45 = 282.7, π·45 + 100 = 241.4, π·45 + 100) = 241.4
    //   l_nc = min(4·45 + 1.25·25 = 211.25, 50 + 90 + 15.625 = 155.6, 100, 155.6) = 100
    // M_pl = 0.25·100·100·235 = 587 500, n = min(25, 56.25) = 25, e_w = 37/4:
    //   F_T,1 = (200 - 18.5)·587 500 / (2250 - 9.25·70) = 66 540 N
    //   F_T,2 = (1 175 000 + 25·282 240)/70 = 117 594 N
    // N_Rd,2 = 2·2·66.54/2 = 133.1 kN below the bolts' 4·141.12 = 564.5 kN.
    Cleats();
    Load(0.0, 50000.0);
    EXPECT_EQ(Run(1, &comb), 0);
    const double F = TStub(45.0, 25.0, 37.0, 100.0, 100.0, 10.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F, 66540.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * F, 1e-6);
    const auto lines = Printed();
    EXPECT_TRUE(Has_Line(lines, Heading_Line("Winkelschenkel 2 mit Biegung")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 133.1 kN\n")));
    EXPECT_FALSE(Contains(Text_Lines(cap.bytes()), cp850("Trägersteg (NT) mit Zug")));

    // A rolled angle with root radius 10: throat 10/√2, m_x = 45 - 0.8·√2·10/√2 = 37.
    // l_cp = min(232.5, π·37 + 100 = 216.2, 216.2), l_nc = min(179.25, 139.6, 100, 139.6) = 100;
    // F_T,1 = 181.5·587 500/(2·37·25 - 9.25·62) = 106 631 250/1276.5 = 83 534 N.
    right->cleat.rolled = 1;
    right->cleat.r_o = 10.0;
    cap.clear();
    EXPECT_EQ(Run(1, &comb), 0);
    const double F_rolled = TStub(37.0, 25.0, 37.0, 100.0, 100.0, 10.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F_rolled, 83534.0, 1.0);
    EXPECT_NEAR(right->N_Rd_HT, 2 * F_rolled, 1e-6);
}

TEST_F(MainBeamTension, AComponentDataErrorFailsTheSideWithoutMinimum) {
    // The last row at the bottom edge (e_z,u 0): the T-stub has no end distance,
    // component 5 refuses it; the web then has no width and fails too.
    Plate(200.0, 120.0, {40, 80}, 40.0);
    Load(0.0, 50000.0);
    EXPECT_EQ(Run(1, &comb), 1);
    EXPECT_EQ(right->N_Rd_HT, 0.0);
    const std::string text = Text_Lines(cap.bytes());
    size_t errors = 0;
    for (size_t at = text.find("Fehler beim Datencheck"); at != std::string::npos;
         at = text.find("Fehler beim Datencheck", at + 1)) {
        ++errors;
    }
    EXPECT_EQ(errors, 2u);
    EXPECT_TRUE(Contains(text, cp850("Trägersteg (NT) mit Zug")));
    EXPECT_FALSE(Contains(text, cp850("Zugtragfähigkeit: min")));

    // Angle legs on a column flange: the column flange still follows.
    Cleats();
    right->b_a = 150.0;  // rows at 50, +100: e_z,u 0
    Column_Flange();
    cap.clear();
    EXPECT_EQ(Run(1, &comb), 1);
    const std::string angles = Text_Lines(cap.bytes());
    EXPECT_TRUE(Contains(angles, cp850("Stützenflansch (HT) mit Biegung")));
    EXPECT_FALSE(Contains(angles, cp850("Trägersteg (NT) mit Zug")));
    EXPECT_FALSE(Contains(angles, cp850("Zugtragfähigkeit: min")));
}

TEST_F(MainBeamTension, ColumnFlangeTakesItsRowsLessTheLargestGroupShortfall) {
    const double F_row[3] = {100, 80, 100};
    struct Case {
        int first[2], last[2];
        double F_group[2];
        double expected;
    };
    const Case cases[] = {
        {{0, 1}, {1, 2}, {150, 170}, 280 - 30},  // shortfalls 30 and 10
        {{0, 1}, {1, 2}, {200, 170}, 280 - 10},  // a group above its rows' sum does not reduce
        {{0, 1}, {1, 2}, {0, 170}, 280 - 10},    // nor does a group without resistance
        {{0, 0}, {2, 1}, {250, 150}, 280 - 30},  // rows 1-3: 280 - 250
        {{-1, -1}, {-1, -1}, {0, 0}, 280},       // no groups
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.expected);
        EXPECT_DOUBLE_EQ(Column_Flange_Tying(3, F_row, 2, k.first, k.last, k.F_group), k.expected);
    }
}

TEST_F(MainBeamTension, ColumnFlangeEdgeDistanceCountsTheInnerBolts) {
    // One row on a flange 300 wide: end plate 200, e_x,0 40 → e = 50 + 40 = 90;
    // w = 300 - 180 = 120, m = (120 - 9)/2 - 0.8·18 = 41.1, e_min = 90 - 50 = 40.
    //   l_cp = 2π·41.1 = 258.2, l_nc = 4·41.1 + 1.25·90 = 276.9
    //   Σl_1 = 258.2, Σl_2 = 276.9, n = 40:
    //   F_T,1 = 301.5·(0.25·258.2·225·235)/(3288 - 750.2) = 405.5 kN,
    //   F_T,2 = (2·0.25·276.9·225·235 + 40·282 240)/81.1 = 229.5 kN
    Column_Flange(300.0);
    Plate(200.0, 120.0, {60}, 40.0);
    const double l_cp = 2 * M_PI * 41.1, l_nc = 4 * 41.1 + 1.25 * 90;
    const double F = TStub(41.1, 40.0, 37.0, std::min(l_cp, l_nc), l_nc, 15.0, 235.0, 1.0, 2 * kTensionM20);
    EXPECT_NEAR(F, 229500.0, 100.0);
    Derive(1);
    Check_Column_Flange_Bending(&c);
    ASSERT_EQ(c.nN, 1);
    EXPECT_NEAR(c.N_Rd[0], F, 1e-6);
    EXPECT_FALSE(Contains(Text_Lines(cap.bytes()), "4 Schrauben je Reihe"));

    // Four bolts a row, plate 300, e_x,0 30, p_x 60: only the inner two count,
    // e = 0 + 30 + 60 = 90 again (l_nc 276.9), and the note says so. The plate
    // now covers the flange: e_min = e = 90, n = min(90, 1.25·41.1) = 51.375,
    //   F_T,2 = (2·0.25·276.9·225·235 + 51.375·282 240)/92.475 = 236.0 kN.
    const double F_four = TStub(41.1, 1.25 * 41.1, 37.0, std::min(l_cp, l_nc), l_nc, 15.0, 235.0, 1.0,
                                2 * kTensionM20);
    EXPECT_NEAR(F_four, 235960.0, 100.0);
    Plate(300.0, 120.0, {60}, 30.0);
    right->n_x_ht = 4;
    right->p_x_ht = 60.0;
    cap.clear();
    Derive(1);
    Check_Column_Flange_Bending(&c);
    ASSERT_EQ(c.nN, 1);
    EXPECT_NEAR(c.N_Rd[0], F_four, 1e-6);
    EXPECT_TRUE(Has_Line(Printed(), cp850("4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe "
                                          "berücksichtigt.\n")));
}

}  // namespace
