// The side checks at the main beam: the flow, the bolt coordinates, the bolts
// in shear and tension, their bearing on the element and on the main-beam
// member, and the required thickness of the member. Resistances against
// EN 1993-1-8 Table 3.4 worked by hand (M16 8.8: A = 201.06 mm², A_s = 157 mm²,
// d_0 = 18 mm; S235: f_y 235, f_u 360; γ_M2 = 1.25).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "joint/side_check_context.h"
#include "joint/side_components.h"
#include "listout/report_markup.h"
#include "side_check_support.h"

namespace {

// F_v,Rd = 0.6·800·π·16²/4 / 1.25 = 77 207.8 N (shank in the shear plane)
const double kShearM16 = 0.6 * 800 * M_PI * 64 / 1.25;
// F_t,Rd = 0.9·800·157 / 1.25 = 90 432 N
constexpr double kTensionM16 = 0.9 * 800 * 157 / 1.25;

class SideChecks : public SideCheckTest {
protected:
    ListCapture cap;

    int Run(int level, int inter, CombinationResult* combination, int mode = kSideModeNormal,
            int no_normal_force = 0) {
        return Check_SideComponents(rec.get(), combination, no_normal_force, kSideRight, cap.stream(), level, inter,
                                    mode);
    }
    std::string Bytes() {
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }
    std::vector<std::string> Printed() { return Lines(Bytes()); }
};

std::string Heading_Line(const char* text) { return std::string("\xCEH") + text + "\xCEr\n"; }

TEST_F(SideChecks, ASideWithoutElementAtTheMainBeamChecksNothing) {
    for (int type : {kTypeFinPlate, kTypeNone}) {
        rec->type = type;
        Load(100000.0);
        EXPECT_EQ(Run(2, 1, &comb), 0);
        EXPECT_EQ(Bytes(), "");
    }
    rec->type = kTypeEndPlate;  // an absent side neither
    right->present = 0;
    EXPECT_EQ(Run(2, 1, &comb), 0);
    EXPECT_EQ(Bytes(), "");
}

TEST_F(SideChecks, ALoadCaseWithoutForcesLeavesTheResistancesUndetermined) {
    Cleats();
    right->V_Rd_HT = right->N_Rd_HT = 123.0;
    Load(0.009, 0.01, -0.009);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    EXPECT_EQ(right->V_Rd_HT, 0.0);
    EXPECT_EQ(right->N_Rd_HT, 0.0);
    EXPECT_FALSE(Contains(Bytes(), "Querkrafttragf"));
}

TEST_F(SideChecks, BoltCoordinatesRunRowByRowFromTheOuterColumn) {
    // End plate 200 wide (b_h 100), e_x 30, p_x 25: y_out 70, y_in 45.
    End_Plate();
    right->plates[kEndPlate].b = 200.0;
    right->n_x_ht = 4;
    right->p_x_ht = 25.0;
    SideCheck c;
    c.rec = rec.get(), c.side = right, c.comb = &comb;
    ASSERT_TRUE(Choose_Side_Element(&c));
    Derive_Side_Geometry(&c);
    ASSERT_EQ(c.n, 12);
    EXPECT_EQ(c.n_tot, 12);
    const double ys[] = {70, 45, -45, -70};
    const double zs[] = {40, 100, 160};
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(c.y[i], ys[i % 4]) << i;
        EXPECT_DOUBLE_EQ(c.z[i], zs[i / 4]) << i;
    }
    EXPECT_DOUBLE_EQ(c.e_z_u, 40.0);  // 200 - 40 - 60 - 60
    EXPECT_EQ(c.y_V, 0.0);
    EXPECT_EQ(c.y_0, 0.0);

    // Angle cleats with four bolts a row keep the two columns of one angle;
    // the load acts in the middle of the web and the angle leg at the beam.
    Cleats();
    right->n_x_ht = 4;
    right->p_x_ht = 30.0;
    right->beam.z_s = 150.0, right->e_z_w = 20.0, right->ue_o = 35.0;
    SideCheck a;
    a.rec = rec.get(), a.side = right, a.comb = &comb;
    ASSERT_TRUE(Choose_Side_Element(&a));
    EXPECT_STREQ(a.name, "Winkelschenkel 2");
    Derive_Side_Geometry(&a);
    ASSERT_EQ(a.n, 4);
    EXPECT_EQ(a.n_tot, 8);
    EXPECT_DOUBLE_EQ(a.y[0], 59.0);  // b_h 84 - e_x 25
    EXPECT_DOUBLE_EQ(a.y[1], 29.0);
    EXPECT_DOUBLE_EQ(a.y[2], 59.0);
    EXPECT_DOUBLE_EQ(a.z[2], 150.0);
    EXPECT_DOUBLE_EQ(a.y_V, 9.0);            // 8/2 + 10/2
    EXPECT_DOUBLE_EQ(a.y_0, 29.0 + 15.0);    // y_in + p_x/2
    EXPECT_DOUBLE_EQ(a.z_V, 150.0 + 20.0 - 35.0);
}

TEST_F(SideChecks, AnEndPlateIsCheckedWithOneResistancePerComponent) {
    End_Plate();
    Load(100000.0);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    const std::vector<std::string> lines = Printed();
    // Bolts: V_Rd,1 = 6·77 207.8 = 463 247 N.
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 6╬/.╬rF╬\\v,Rd╬r = 463.2 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("für Abscheren mit Zug:  U╬\\v╬r = 100.0 / 463.2 = 0.216\n")));
    // Bearing on the end plate t 10: e_1 = min(40, 40), p_1 = 60, e_2 = 30, p_2 = 90:
    // α_b = min(40/54, 60/54 - 1/4, 800/360, 1) = 0.7407, k_1 = min(2.8·30/18 - 1.7, 1.4·90/18 - 1.7, 2.5) = 2.5,
    // F_b,Rd = 2.5·0.7407·360·16·10/1.25 = 85 333 N, V_Rd,2 = 6·F_b,Rd = 512.0 kN.
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,2╬r = 6╬/.╬rF╬\\b,Rd╬r = 512.0 kN\n")));
    // Bearing on the web t 8.6 (e_1 = e_2 = 0): α_b = 60/54 - 1/4 = 0.8611,
    // k_1 = min(1.4·90/18 - 1.7, 2.5) = 2.5, F_b,Rd = 2.5·0.8611·360·16·8.6/1.25 = 85 312 N.
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 6╬/.╬rF╬\\b,Rd╬r = 511.9 kN\n")));
    // Block tearing of both halves: b_net = 30 - 9 = 21, h_brut = 200 - 40 = 160,
    // h_net = 160 - 2.5·18 = 115: 2·(360·10·21/1.25 + 235·10·115/√3) = 2·(60 480 + 156 028) = 433.0 kN.
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = 2╬/.╬rV╬\\eff,Rd╬r = 433.0 kN\n")));
    // Bending and shear: w' = 2·45 = 90, b' = (90 - 8)/2 = 41: V_σ = (200²·10/6)·235/41 = 382.11 kN,
    // V_τ = 2/3·2000·235/√3 = 180.90 kN, twice the smaller: 361.8 kN.
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,5╬r = 2╬/.╬rmin(382.11,180.90) = 361.8 kN\n")));
    // The secondary-beam web beside the weld governs: 200·8·235/√3 = 217.1 kN.
    EXPECT_TRUE(Has_Line(lines, Heading_Line(cp850("Querkrafttragfähigkeit: min V╬\\Rd,p╬r = V╬\\Rd,6╬r = 217.1 kN"))));
    EXPECT_NEAR(right->V_Rd_bearing_HT, 6 * 85312.0, 0.01);
    EXPECT_EQ(right->bearing_check_no_HT, 3);
    EXPECT_NEAR(right->V_Rd_HT, 200 * 8 * 235 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(comb.U_v_bolts[kSideRight], 100000.0 / (6 * kShearM16), 1e-12);
    EXPECT_EQ(right->N_Rd_HT, 0.0);  // no normal force
    EXPECT_FALSE(Has_Utf8_Text(Bytes()));
}

TEST_F(SideChecks, TheEccsMethodWithoutLoadCaseTakesEightyPercentOfTheBoltGroup) {
    End_Plate();
    rec->method = kMethodEccs;
    EXPECT_EQ(Run(1, 0, nullptr), 0);
    const std::vector<std::string> lines = Printed();
    // 0.8·6·77 207.8 = 370 597 N
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 0.8╬/.╬r6╬/.╬rF╬\\v,Rd╬r = "
                                      "370.6 kN\n")));
    // The web beside the weld (h_w = l_p = 200 with ECCS) governs: 200·8·235/√3.
    EXPECT_NEAR(right->V_Rd_HT, 200 * 8 * 235 / std::sqrt(3.0), 1e-6);
    // Tension with γ_Mu = 1.1 against rupture, k_2 kept (EN 1993-1-8 Table 3.4):
    // F_t,Rd = 0.9·800·157/1.1 = 102 764 N, 6·102.76 = 616.6 kN (punching of the
    // web, 0.6·π·25.085·8.6·360/1.1 = 133 085 N, does not govern).
    EXPECT_TRUE(Has_Line(lines, cp850("╬SSicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = 1.10\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,1╬r = 6╬/.╬rF╬\\t,Rd╬r = "
                                      "6╬/.╬r102.76 = 616.6 kN  (F╬\\t,Rd╬r < B╬\\p,Rd╬r = 133.08 kN)\n")));
    // The end plate in bending governs (EN 1993-1-8 Tables 6.2, 6.6, from f_u/γ_Mu):
    // m_x = (150 - 8)/2 - 30 = 41, e_x 30, w = 60; the model's bolts e from its
    // ends, held to (2·200/3 - 60)/2 = 36.67 (40 would stand for 3/2·140 = 210 mm
    // of the 200 mm plate), b_p = 133.33: l_eff = min(l_cp 188.8,
    // l_nc = min(201.5, 137.4, 66.67, 130.75)) = 66.67 = 200/3 (the rows as one
    // group of Table 6.6: 2·(40 + 30) + 60 = 200); M_pl = 0.25·66.67·10²·360/1.1
    // = 545 455, n = 30, e_w = 30/4: F_T,1 = (240 - 15)·545 455/(2·41·30 - 7.5·71)
    // = 63 672 N (F_T,2 = 102 207 N); N_Rd,2 = 2·3/2·63 672 = 191.0 kN. The web:
    // 3·66.67·8·360/1.1 = 523.6 kN.
    const double M_pl = 0.25 * (200.0 / 3) * 100 * 360 / 1.1;
    EXPECT_NEAR(right->N_Rd_HT, 3 * 225 * M_pl / (2 * 41 * 30 - 7.5 * 71), 1e-6);
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r = 2╬/.╬r3/2╬/.╬rF╬\\t,ep,Rd,1╬r = "
                                      "191.0 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = 3╬/.╬rF╬\\t,wb,Rd╬r = 523.6 kN\n")));

    // Without any normal force in the load cases the tension half is left out.
    cap.clear();
    EXPECT_EQ(Run(1, 0, nullptr, kSideModeNormal, 1), 0);
    EXPECT_FALSE(Contains(Bytes(), "Normalkraft"));
    EXPECT_EQ(right->N_Rd_HT, 0.0);
    // The conventional method has no shear half without a load case.
    rec->method = kMethodConventional;
    cap.clear();
    EXPECT_EQ(Run(1, 0, nullptr, kSideModeNormal, 1), 0);
    EXPECT_EQ(right->V_Rd_HT, 0.0);
    EXPECT_FALSE(Contains(Bytes(), "Querkraft"));
}

TEST_F(SideChecks, EccsBoltUtilisationsAreAveragedOverTheGroup) {
    // T-flange, 4 bolts: each takes V/4; ΣU_i = V/F_v,Rd = 0.5 for V = F_v,Rd/2
    // = 38.6 kN, U_v = 0.5 / (0.8·4) = 0.156, V_Rd,1 = V / U_v = 38 603.9 /
    // 0.15625 = 247 065 N. Every line names the formula it computed, with n.
    T_Flange();
    rec->method = kMethodEccs;
    Load(0.5 * kShearM16);
    EXPECT_EQ(Run(2, 1, &comb), 0);
    std::vector<std::string> lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Gesamt: ╬tU╬\\v╬r = ▓U╬\\i╬r / (0.8╬/.╬r4) = 0.156\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("für Abscheren mit Zug:  U╬\\v╬r = ▓U╬\\i╬r / (0.8╬/.╬r4) = 0.156\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Schraube 3: ╬tU╬\\3╬r = T╬\\3╬r / F╬\\v,Rd╬r = 0.125\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = V╬\\1,Ed╬r / U╬\\v╬r = "
                                      "38.6 / 0.156 = 247.1 kN\n")));
    EXPECT_NEAR(comb.U_v_bolts[kSideRight], 0.15625, 1e-12);

    // The short form: the formula line says V_Rd = V_Ed / U_v, not 0.8 times
    // the mean of the V_Rd,i (each 38.6/0.125 = 308.8 kN: that would be 247.1
    // only by chance of equal bolts).
    cap.clear();
    Load(0.5 * kShearM16);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("╬S U╬\\i╬r╬S = T╬\\i╬r╬S / F╬\\v,Rd╬r╬S,  V╬\\Rd,i╬r╬S = V╬\\1,Ed╬r╬S / "
                                      "U╬\\i╬r╬S,  V╬\\Rd╬r╬S = V╬\\1,Ed╬r╬S / U╬\\v╬r╬S,  U╬\\v╬r╬S = "
                                      "▓U╬\\i╬r╬S / (0.8╬/.╬rn)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Schraube 3: ╬tU╬\\3╬r = 0.125╬tV╬\\Rd,3╬r = 308.8 kN\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = V╬\\1,Ed╬r / U╬\\v╬r = "
                                      "38.6 / 0.156 = 247.1 kN\n")));
}

TEST_F(SideChecks, ABoltUtilisationJustAboveOneCountsAsOne) {
    T_Flange();
    struct Case { double U; double stored; const char* line; };
    const Case cases[] = {
        {1.0005, 1.0, cp850("für Abscheren mit Zug:  U╬\\v╬r = max U╬\\i╬r = 1.000\n")},
        {1.2, 1.2, cp850("für Abscheren mit Zug:  U╬\\v╬r = max U╬\\i╬r = 1.200\n")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.U);
        comb = CombinationResult{};
        cap.clear();
        Load(4 * k.U * kShearM16);  // T_i = V/4
        EXPECT_EQ(Run(1, 1, &comb), 0);
        EXPECT_DOUBLE_EQ(comb.U_v_bolts[kSideRight], k.stored);
        EXPECT_TRUE(Has_Line(Printed(), k.line));
    }
}

TEST_F(SideChecks, BoltsInTensionStoreTheirUtilisationUnlimited) {
    // N_Rd,1 = 4·90 432 = 361 728 N (punching of the web 0.6·π·25.085·8.6·360/1.25
    // = 117 115 N does not govern); N = 1.5·N_Rd,1. The flange 190 wide with
    // e_x 20 keeps the bolts at ±75 and 20 mm from the edge.
    // The T-flange in bending governs (EN 1993-1-8 Tables 6.2, 6.6): projection
    // (190 - 10)/2 = 90, m_x = 70, e_x 20, the model's bolts e = 50 from its ends,
    // w = 100, b_p = 200: l_eff = min(l_cp 319.9, l_nc = min(305, 202.5, 100, 202.5))
    // = 100; M_pl = 0.25·100·12²·235 = 846 000, n = 20, e_w = 30/4:
    // F_T,1 = (160 - 15)·846 000/(2·70·20 - 7.5·90) = 57 727 N (F_T,2 = 58 992 N);
    // N_Rd,2 = 2·2·57 727/2 = 115.5 kN.
    T_Flange();
    right->cleat.b_fo = 190.0;
    right->e_x0_ht = 20.0;
    Load(0.0, 1.5 * 4 * kTensionM16);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    const std::vector<std::string> lines = Printed();
    EXPECT_TRUE(Has_Line(lines, cp850("Zugtragfähigkeit gesamt:  N╬\\Rd,1╬r = 4╬/.╬rF╬\\t,Rd╬r = 4╬/.╬r90.43 = "
                                      "361.7 kN  (F╬\\t,Rd╬r < B╬\\p,Rd╬r = 117.11 kN)\n")));
    EXPECT_TRUE(Has_Line(lines, cp850("für Abscheren mit Zug:  U╬\\t╬r = 542.6 / 361.7 = 1.500\n")));
    EXPECT_TRUE(Has_Line(lines, Heading_Line(cp850("Zugtragfähigkeit: min N╬\\Rd,t╬r = N╬\\Rd,2╬r = 115.5 kN"))));
    EXPECT_DOUBLE_EQ(comb.U_t_bolts[kSideRight], 1.5);
    EXPECT_NEAR(right->N_Rd_HT, 2 * 145 * 846000.0 / (2 * 70 * 20 - 7.5 * 90), 1e-6);
    EXPECT_EQ(right->V_Rd_HT, 0.0);  // no shear half
}

// A main-beam web 6 mm thick: punching, B_p,Rd = 0.6·π·d_m·t·f_u/γ_M2 =
// 0.6·π·25.085·6·360/1.25 = 81 707 N, governs over F_t,Rd = 90 432 N, and
// the total says so: N_Rd,1 = 4·81 707 = 326.8 kN.
TEST_F(SideChecks, TheBoltTensionTotalNamesThePunchingWhenItGoverns) {
    T_Flange();
    right->cleat.b_fo = 190.0;
    right->e_x0_ht = 20.0;
    rec->main_beam.t_w = 6.0;
    Steel(&rec->main_beam.material, 6.0);
    Load(0.0, 100000.0);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Zugtragfähigkeit gesamt:  N╬\\Rd,1╬r = 4╬/.╬rB╬\\p,Rd╬r = "
                                          "4╬/.╬r81.71 = 326.8 kN  (B╬\\p,Rd╬r < F╬\\t,Rd╬r = 90.43 kN)\n")))
        << Bytes();
    EXPECT_NEAR(comb.U_t_bolts[kSideRight], 100000.0 / (4 * 0.6 * M_PI * 25.085 * 6 * 360 / 1.25), 1e-6);
}

TEST_F(SideChecks, BoltsInTensionThatCannotBeComputedGiveNoResistance) {
    T_Flange();
    rec->safety.gamma_M2 = 0.0;
    comb.U_t_bolts[kSideRight] = 0.25;
    Load(0.0, 100000.0);
    EXPECT_EQ(Run(1, 0, &comb), 1);
    EXPECT_EQ(right->N_Rd_HT, 0.0);
    EXPECT_DOUBLE_EQ(comb.U_t_bolts[kSideRight], 0.25);
    EXPECT_TRUE(Contains(Bytes(), "Fehler bei der Berechnung"));
}

TEST_F(SideChecks, SlipResistantBoltsGetTheirSlipFactor) {
    // M16 10.9 preloaded: F_p,C = 0.7·1000·157 = 109 900 N, class A μ = 0.5,
    // F_s,Rd = 1·1·0.5·109 900/1.25 = 43 960 N; ECCS: 0.8·6·43 960 = 211 008 N.
    End_Plate();
    rec->method = kMethodEccs;
    FastenerRecord& f = right->fastener_a;
    Bolt(&f, kSizeM16, kClass10_9);
    f.preloaded = 1;
    f.slip_resistant = 1;
    Check_Fastener(&f, nullptr, 0);
    EXPECT_EQ(Run(1, 0, nullptr, kSideModeNormal, 1), 0);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 0.8╬/.╬r6╬/.╬rF╬\\v,Rd╬r = "
                                          "211.0 kN\n")));
}

TEST_F(SideChecks, BoltsWithoutShearResistanceFailTheSide) {
    // A large clearance leaves the shear to a separate proof: F_v,Rd = 0.
    End_Plate();
    FastenerRecord& f = right->fastener_a;
    f.hole_kind = kHoleOversized;
    f.enlarged_clearance = 6.0;
    Check_Fastener(&f, nullptr, 0);
    Load(100000.0);
    EXPECT_EQ(Run(1, 0, &comb), 1);
    EXPECT_EQ(right->V_Rd_HT, 0.0);
    EXPECT_TRUE(Contains(Bytes(), "Fehler bei der Berechnung"));
}

TEST_F(SideChecks, AFailedBoltShearComponentLeavesTheFirstNumberToBearing) {
    End_Plate();
    right->fastener_a.fit_bolt = 1;  // a fit bolt with the thread in the shear plane is refused
    Check_Fastener(&right->fastener_a, nullptr, 0);
    right->bolt_opts_ht = 1;
    Load(100000.0);
    EXPECT_EQ(Run(1, 0, &comb), 1);
    const std::string bytes = Bytes();
    EXPECT_TRUE(Contains(bytes, std::string(Colour_On_Red()) + "Fehler beim Datencheck  !" + Colour_Off() + "\n"));
    EXPECT_TRUE(Contains(bytes, cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,1╬r = 6╬/.╬rF╬\\b,Rd╬r")));
    EXPECT_EQ(right->V_Rd_HT, 0.0);  // no summary after a failure
}

TEST_F(SideChecks, EqualSmallestResistancesNameTheFirst) {
    // 10.9 bolts (F_v,Rd = 96 510 N) and an end plate as thick as the web with
    // end distances of 100: bearing on both is 2.5·0.8611·360·16·8.6/1.25 = 85 312 N.
    End_Plate();
    Bolt(&right->fastener_a, kSizeM16, kClass10_9);
    PlateRecord& p = right->plates[kEndPlate];
    // A plate of 400 on a web of 12 keeps the plate checks above the bearing:
    // block tearing 2·(360·8.6·21/1.25 + 235·8.6·175/√3) = 514.0 kN, shear
    // 2·2/3·400·8.6·235/√3 = 622.3 kN, the web 400·12·235/√3 = 651.2 kN.
    p.t = 8.6, p.l = 400.0;
    right->beam.t_w = 12.0;
    right->e_z_ht[0] = 100.0;
    Load(100000.0);
    EXPECT_EQ(Run(1, 0, &comb), 0);
    EXPECT_TRUE(Has_Line(Printed(), Heading_Line(cp850("Querkrafttragfähigkeit: min V╬\\Rd,p╬r = V╬\\Rd,2╬r = 511.9 kN"))));
    EXPECT_NEAR(right->V_Rd_HT, 6 * 85312.0, 0.01);
}

TEST_F(SideChecks, ALayoutBeyondTheResultArraysIsRefused) {
    Cleats();
    Load(100000.0);
    struct Case { int rows, per_row; };
    for (const Case& k : {Case{8, 4}, Case{21, 1}, Case{-1, 2}}) {
        SCOPED_TRACE(k.rows);
        right->n_z_ht = k.rows;
        right->n_x_ht = k.per_row;
        CombinationResult before = comb;
        for (auto& row : comb.U_z_bolt_HT) for (double& u : row) u = 0.5;
        before = comb;
        cap.clear();
        EXPECT_EQ(Run(1, 1, &comb), 1);
        EXPECT_EQ(std::memcmp(&before, &comb, sizeof comb), 0);
        EXPECT_TRUE(Contains(Bytes(), "Fehler beim Datencheck"));
    }
}

TEST_F(SideChecks, WithoutAnyShearResistanceTheSideHasNone) {
    // Lateral shear alone: the bolt checks load the bolts with V_z only, which
    // is 0, and the plate checks have nothing to work with: no γ_M0 for the
    // gross section, and a leg of f_u = 0 for the net section and block
    // tearing, so no check yields a resistance. Those that print one print
    // 0.0 kN: the side has no resistance to hold a load against (-1, as one
    // not determined), not one of the others passed over them.
    Cleats();
    rec->safety.gamma_M0 = 0.0;
    right->cleat.material.fu = 0.0;
    Load(0.0, 0.0, 10000.0);
    EXPECT_EQ(Run(1, 0, &comb), 0);
    EXPECT_EQ(right->V_Rd_HT, -1.0);
}

// A resistance whose line shows 0.0 kN is the side's minimum: passing over
// it printed "min V_Rd = V_Rd,k = 66.8 kN" beside "V_Rd,3 = 0.0 kN" and let
// the load's line say ok. Without γ_M0 the gross section carries nothing;
// the side then has no resistance to hold the load against (-1).
TEST_F(SideChecks, AResistanceShownAsZeroIsTheMinimum) {
    Cleats();
    rec->safety.gamma_M0 = 0.0;
    Load(50000.0);
    EXPECT_EQ(Run(1, 0, &comb), 0);
    EXPECT_EQ(right->V_Rd_HT, -1.0);
    std::string zero_line;
    std::string minimum_line;
    for (const std::string& l : Printed()) {
        if (Contains(l, cp850("Querkrafttragfähigkeit gesamt")) && Contains(l, "= 0.0 kN")) zero_line = l;
        if (Contains(l, cp850("Querkrafttragfähigkeit: min V"))) minimum_line = l;
    }
    ASSERT_FALSE(zero_line.empty()) << Bytes();
    ASSERT_FALSE(minimum_line.empty()) << Bytes();
    EXPECT_TRUE(Contains(minimum_line, "= 0.0 kN")) << minimum_line;
}

TEST_F(SideChecks, AnUnresistedMomentIsHandedOnOrFailsTheEccsSide) {
    // One bolt per angle: I_p' = 0, M' = (y_V - y_s)·V/2 = (9 - 59)·10 000 = -500 000 N mm.
    Cleats();
    rec->no_contact_pressure = 1;
    right->n_z_ht = 1;
    Load(20000.0);
    EXPECT_EQ(Run(1, 0, &comb), 0);
    EXPECT_DOUBLE_EQ(comb.M_T_Ed[kSideRight], -500000.0);
    EXPECT_TRUE(Has_Line(Printed(), cp850(" ê  Nachweis der Torsion im Anschlussblech am Nebenträger\n")));

    rec->method = kMethodEccs;
    cap.clear();
    EXPECT_EQ(Run(1, 0, &comb), 1);
    EXPECT_FALSE(Contains(Bytes(), "Schrauben mit Abscheren"));
}

TEST_F(SideChecks, TheHeadingLevelLeavesAsItCame) {
    enum Kind { kCleats, kTFlange, kEndPlate };
    struct Case { const char* what; Kind kind; int method; int rows; int mode; };
    const Case cases[] = {
        {"cleats", kCleats, kMethodConventional, 2, kSideModeNormal},
        {"ECCS single bolt", kCleats, kMethodEccs, 1, kSideModeNormal},
        {"refused layout", kCleats, kMethodConventional, 21, kSideModeNormal},
        {"T-flange", kTFlange, kMethodConventional, 2, kSideModeNormal},
        {"T-flange, required thickness", kTFlange, kMethodConventional, 2, kSideModeRequiredThickness},
        {"end plate", kEndPlate, kMethodConventional, 3, kSideModeNormal},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.kind == kCleats) Cleats();
        else if (k.kind == kTFlange) T_Flange();
        else End_Plate();
        rec->method = k.method;
        rec->subcomponent_a = k.mode;
        right->n_z_ht = k.rows;
        Load(50000.0, 20000.0);
        Report_Heading_Level = 3;
        Run(2, 1, &comb, k.mode);
        EXPECT_EQ(Report_Heading_Level, 3);
    }
}

TEST_F(SideChecks, TheMemberIsCheckedBoltByBoltWithItsOwnDistances) {
    // T-flange, 4 bolts each with T_z = 100/4 = 25 kN and no horizontal force.
    // The web: e_1 = 0, p_1 = 100, e_2 = p_2 = 0: α_b = min(100/54 - 1/4, 2.22, 1) = 1,
    // k_1 = 2.5, F_b,Rd = 2.5·1·360·16·8.6/1.25 = 99 072 N, U_z = 25 000/99 072 = 0.252,
    // V_Rd,i = 100/0.252 = 396.3 kN.
    T_Flange();
    for (auto& u : comb.U_y_bolt_HT[kSideRight]) u = 0.77;
    Load(100000.0);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    EXPECT_TRUE(Has_Line(Printed(), cp850("Schraube 1: ╬tF╬\\b,z,Rd╬r = 99.07 kN╬t ╬t╬tU╬\\1╬r = 0.252╬tV╬\\Rd,1╬r = "
                                          "396.3 kN\n")));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(comb.U_z_bolt_HT[kSideRight][i], 25000.0 / 99072.0, 1e-9) << i;
        EXPECT_DOUBLE_EQ(comb.U_y_bolt_HT[kSideRight][i], 0.77) << i;  // no horizontal share
    }
    EXPECT_DOUBLE_EQ(comb.U_z_bolt_HT[kSideRight][4], 0.0);
    // U_v keeps the largest of the bolt checks: the bearing on the T-flange t 12
    // (e_1 = 50, e_2 = 15, p_1 = 100, no p_2): α_b = 50/54 = 0.9259,
    // k_1 = 2.8·15/18 - 1.7 = 0.6333, F_b,Rd = 0.6333·0.9259·360·16·12/1.25 = 32 426 N,
    // U = 25 000 / 32 426 = 0.771.
    const double F_b_flange = (2.8 * 15 / 18 - 1.7) * (50.0 / 54) * 360 * 16 * 12 / 1.25;
    EXPECT_NEAR(comb.U_v[kSideRight], 25000.0 / F_b_flange, 1e-9);
}

TEST_F(SideChecks, BearingRowsAndColumnsTakeTheDistancesOfTheirPlace) {
    Cleats();
    right->b_a = 230.0;
    right->n_z_ht = 3;
    right->e_z_ht[0] = 45.0, right->e_z_ht[1] = 75.0, right->e_z_ht[2] = 60.0;
    SideCheck c;
    c.rec = rec.get(), c.side = right, c.comb = &comb;
    ASSERT_TRUE(Choose_Side_Element(&c));
    Derive_Side_Geometry(&c);
    const double element[3][2] = {{45, 75}, {0, 60}, {50, 60}};  // e_z,u = 230 - 45 - 75 - 60
    for (int k = 0; k < 3; ++k) {
        double e1 = -1, p1 = -1;
        Bearing_Row_Values(&c, BearingPlate::Element, k, &e1, &p1);
        EXPECT_EQ(e1, element[k][0]) << k;
        EXPECT_EQ(p1, element[k][1]) << k;
        Bearing_Row_Values(&c, BearingPlate::Member, k, &e1, &p1);
        EXPECT_EQ(e1, 0.0) << k;
        EXPECT_EQ(p1, element[k][1]) << k;
    }
    // One row: the smaller end distance, or the larger when one is missing.
    right->n_z_ht = 1;
    right->b_a = 100.0;
    right->e_z_ht[0] = 40.0;
    Derive_Side_Geometry(&c);
    double e1 = 0, p1 = -1;
    Bearing_Row_Values(&c, BearingPlate::Element, 0, &e1, &p1);
    EXPECT_EQ(e1, 40.0);
    EXPECT_EQ(p1, 0.0);
    right->e_z_ht[0] = 0.0;
    Derive_Side_Geometry(&c);
    Bearing_Row_Values(&c, BearingPlate::Element, 0, &e1, &p1);
    EXPECT_EQ(e1, 100.0);

    // Columns: an angle's p_2 is 0 even with two columns; a web has e_2 = 0.
    right->n_x_ht = 4;
    right->p_x_ht = 30.0;
    Derive_Side_Geometry(&c);
    double e2 = -1, p2 = -1;
    Bearing_Column_Values(&c, BearingPlate::Element, 1, 0.0, &e2, &p2);
    EXPECT_EQ(e2, 25.0);
    EXPECT_EQ(p2, 0.0);
    Bearing_Column_Values(&c, BearingPlate::Member, 0, 0.0, &e2, &p2);
    EXPECT_EQ(e2, 0.0);
    EXPECT_EQ(p2, 30.0);
    Bearing_Column_Values(&c, BearingPlate::Member, 1, 0.0, &e2, &p2);
    EXPECT_EQ(p2, 30.0);  // min(2·y_in = 58, p_x = 30)
    right->n_x_ht = 2;
    Derive_Side_Geometry(&c);
    Bearing_Column_Values(&c, BearingPlate::Member, 0, 0.0, &e2, &p2);
    EXPECT_EQ(p2, 2 * 59.0);  // one column per angle: 2·y_in
    T_Flange();
    right->n_x_ht = 4;
    right->p_x_ht = 30.0;
    ASSERT_TRUE(Choose_Side_Element(&c));
    Derive_Side_Geometry(&c);
    Bearing_Column_Values(&c, BearingPlate::Element, 0, 0.0, &e2, &p2);
    EXPECT_EQ(p2, 30.0);  // the T-flange's p_x
}

TEST_F(SideChecks, TheRequiredThicknessRunPrintsOnlyTheMemberBearing) {
    T_Flange();
    rec->subcomponent_a = 1;
    Load(100000.0);
    EXPECT_EQ(Run(1, 1, &comb), 0);
    EXPECT_FALSE(Contains(Bytes(), "(HT) mit Lochleibung"));

    // V_Rd = 100 kN / 0.2523 = 396.3 kN, erf t = 198.144·8.6/396.288 = 4.30 mm.
    comb.min_V_Rd[kSideRight] = 198144.0;
    cap.clear();
    EXPECT_EQ(Run(1, 1, &comb, kSideModeRequiredThickness), 0);
    const std::string bytes = Bytes();
    EXPECT_TRUE(Contains(bytes, cp850("Erforderliche Blechdicke des Trägerstegs")));
    EXPECT_TRUE(Contains(bytes, cp850("Trägersteg (HT) mit Lochleibung")));
    EXPECT_FALSE(Contains(bytes, "Schrauben mit Abscheren"));
    EXPECT_FALSE(Contains(bytes, "Winkelschenkel"));
    EXPECT_TRUE(Has_Line(Lines(bytes), cp850("Lochleibungstragfähigkeit:  V╬\\Rd╬r = 396.3 kN\n")));
    EXPECT_TRUE(Has_Line(Lines(bytes), cp850("erf t╬\\u╬r = min V╬\\Rd╬r ╬/.╬r t / V╬\\Rd╬r = 4.30 mm\n")));
    EXPECT_NEAR(comb.t_req[kSideRight], 4.3, 1e-9);

    // No bolt force on the member: no division, the minimum thickness.
    Load(0.0, 0.0, 10000.0);
    EXPECT_EQ(Run(1, 1, &comb, kSideModeRequiredThickness), 0);
    EXPECT_DOUBLE_EQ(comb.t_req[kSideRight], 3.0);
    // Without the switch the run does nothing.
    rec->subcomponent_a = 0;
    comb.t_req[kSideRight] = 9.0;
    Load(100000.0);
    EXPECT_EQ(Run(1, 1, &comb, kSideModeRequiredThickness), 0);
    EXPECT_DOUBLE_EQ(comb.t_req[kSideRight], 9.0);
}

// A thickness scaled by a governing resistance that is not there is no
// result: a side minimum that passes over a resistance not determined
// (V_Rd_undetermined names it), a minimum of 0 under a shear force, or a
// marker. The line names the missing resistance, t_req stays 0 (the result
// table shows none) and the case's record fails with a result not
// determined, whatever else the case holds; a determined minimum gives the
// thickness and passes (V_Rd = 396.3 kN as above, erf t = 4.30 mm).
TEST_F(SideChecks, ARequiredThicknessWithoutItsGoverningResistanceFailsTheCase) {
    struct Row {
        const char* what;
        double min_V_Rd;
        int undetermined;
        const char* names;  // the missing resistance as the line names it; null: determined
    };
    const Row rows[] = {
        {"determined", 198144.0, 0, nullptr},
        {"over V_Rd,2 not determined", 198144.0, 2, ":  V\xCE\\Rd,2\xCEr"},
        {"no minimum", 0.0, 0, ":  min V\xCE\\Rd\xCEr"},
        {"a marker", -1.0, 0, ":  min V\xCE\\Rd\xCEr"},
    };
    T_Flange();
    rec->subcomponent_a = 1;
    Load(100000.0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        comb.min_V_Rd[kSideRight] = row.min_V_Rd;
        comb.V_Rd_undetermined[kSideRight] = row.undetermined;
        comb.t_req[kSideRight] = 0.0;
        CaseVerdict verdict{};
        rec->verdict = &verdict;
        cap.clear();
        EXPECT_EQ(Run(1, 1, &comb, kSideModeRequiredThickness), 0);
        rec->verdict = nullptr;
        const std::string bytes = Bytes();
        EXPECT_TRUE(Has_Line(Lines(bytes), cp850("Lochleibungstragfähigkeit:  V╬\\Rd╬r = 396.3 kN\n")));
        if (row.names == nullptr) {
            EXPECT_NEAR(comb.t_req[kSideRight], 4.3, 1e-9);
            EXPECT_FALSE(Verdict_Fails(&verdict, 0.0));
            EXPECT_FALSE(Contains(bytes, "nicht ermittelbar"));
            continue;
        }
        EXPECT_DOUBLE_EQ(comb.t_req[kSideRight], 0.0);
        EXPECT_TRUE(Verdict_Has_Error(&verdict));
        EXPECT_EQ(verdict.markers, 1);
        EXPECT_STREQ(verdict.failed_check,
                     cp850("erforderliche Blechdicke am Hauptträger (rechts): nicht ermittelbar"));
        const std::string line = cp850("erf t╬\\u╬r = min V╬\\Rd╬r ╬/.╬r t / V╬\\Rd╬r") + std::string(row.names) +
                                 Mark_Red_Text(" nicht ermittelbar") + "  " + Mark_Not_Ok() + "\n";
        EXPECT_TRUE(Has_Line(Lines(bytes), line)) << bytes;
        EXPECT_FALSE(Contains(bytes, " mm\n"));  // no thickness printed
    }
}

// ---- required thickness under an end plate ---------------------------------------

class RequiredThickness : public SideChecks {
protected:
    void SetUp() override {
        SideChecks::SetUp();
        End_Plate();
    }
    int Required(int side, double min_V_Rd) {
        return Check_RequiredThicknessHT(rec.get(), side, cap.stream(), min_V_Rd, 1);
    }
    std::string Last_Line() {
        const std::vector<std::string> lines = Printed();
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(RequiredThickness, AThinResultBecomesTheMinimum) {
    // F_b,Rd of the web = 85 312 N (e_1 = e_2 = 0, p_1 = 60, p_2 = 90);
    // erf t = 119 040·8.6 / (6·85 312) = 2.00 mm < 3.0.
    EXPECT_EQ(Required(kSideRight, 119040.0), 0);
    EXPECT_DOUBLE_EQ(right->t_req_HT, 3.0);
    EXPECT_EQ(Last_Line(), cp850("erf t╬\\w╬r = min V╬\\Rd,p╬r╬/.╬rt/(6╬/.╬rF╬\\b,Rd╬r) = 2.00 mm  < 3.0 mm  ê  "
                                 "erf t╬\\w╬r = 3.0 mm\n"));
    EXPECT_TRUE(Has_Line(Printed(), cp850("╬_Erforderliche Blechdicke╬r aus Trägersteg (HT) mit Lochleibung:\n")));

    cap.clear();
    right->t_req_HT = 0.0;
    EXPECT_EQ(Required(kSideRight, 0.0), 0);  // no governing resistance
    EXPECT_DOUBLE_EQ(right->t_req_HT, 3.0);
    EXPECT_EQ(Last_Line(), cp850("erf t╬\\w╬r = min V╬\\Rd,p╬r╬/.╬rt/(6╬/.╬rF╬\\b,Rd╬r) = 0.00 mm\n"));
}

TEST_F(RequiredThickness, AColumnFlangeUsesTheFlangeOfItsSide) {
    // Right: t_u 10, b_u 200, e_f = 100 - 45 = 55: k_1 = min(2.8·55/18 - 1.7, 5.3, 2.5) = 2.5,
    // F_b,Rd = 2.5·0.8611·360·16·10/1.25 = 99 200 N, erf t = 595 200·10/(6·99 200) = 10.0 mm.
    // Left: t_o 12: F_b,Rd = 119 040 N, erf t = 595 200·12/(6·119 040) = 10.0 mm.
    rec->support = kSupportColumnFlange;
    SectionRecord& column = rec->main_beam;
    column.t_fu = 10.0, column.b_fu = 200.0;
    column.t_fo = 12.0, column.b_fo = 200.0;
    EXPECT_EQ(Required(kSideRight, 595200.0), 0);
    EXPECT_NEAR(right->t_req_HT, 10.0, 1e-9);
    EXPECT_EQ(Last_Line(), cp850("erf t╬\\fu╬r = min V╬\\Rd,p╬r╬/.╬rt/(6╬/.╬rF╬\\b,Rd╬r) = 10.00 mm\n"));

    ConnectionSide& left = rec->side[kSideLeft];
    ConnectionSide_Copy(right, &left);
    cap.clear();
    EXPECT_EQ(Required(kSideLeft, 595200.0), 0);
    EXPECT_NEAR(left.t_req_HT, 10.0, 1e-9);
    EXPECT_EQ(Last_Line(), cp850("erf t╬\\fo╬r = min V╬\\Rd,p╬r╬/.╬rt/(6╬/.╬rF╬\\b,Rd╬r) = 10.00 mm\n"));
}

// The member's bearing component refused by its data check (a web of no
// thickness) is a check not made: the load case being designed fails on it
// (under the switch the member's bearing is checked nowhere else), and so it
// does where the bearing resistance could not be computed.
TEST_F(RequiredThickness, ABearingNotMadeFailsTheLoadCase) {
    struct Row {
        const char* what;
        void (*spoil)(ConnectionRecord* r);
        const char* line;
    };
    const Row rows[] = {
        {"refused", [](ConnectionRecord* r) { r->main_beam.t_w = 0.0; }, "Fehler beim Datencheck"},
        {"not computed", [](ConnectionRecord* r) { r->safety.gamma_M2 = 0.0; }, "Fehler bei der Berechnung"},
    };
    const double t_w = rec->main_beam.t_w;
    const double gamma_M2 = rec->safety.gamma_M2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        rec->main_beam.t_w = t_w;
        rec->safety.gamma_M2 = gamma_M2;
        row.spoil(rec.get());
        CaseVerdict verdict{};
        rec->verdict = &verdict;
        cap.clear();
        EXPECT_EQ(Required(kSideRight, 100000.0), 1);
        rec->verdict = nullptr;
        EXPECT_TRUE(Contains(Bytes(), row.line));
        EXPECT_TRUE(Verdict_Fails(&verdict, 0.0));
        EXPECT_GE(verdict.errors, 1);
        // Checked without a load case (a side designed alone), it records
        // nowhere: the line stands, the last case's record is not touched.
        const int errors = verdict.errors;
        cap.clear();
        EXPECT_EQ(Required(kSideRight, 100000.0), 1);
        EXPECT_TRUE(Contains(Bytes(), row.line));
        EXPECT_EQ(verdict.errors, errors);
    }
}

TEST_F(RequiredThickness, OtherConnectionsAndFailedBearingLeaveTheThickness) {
    right->t_req_HT = 7.7;
    rec->type = kTypeCleatsBolted;
    EXPECT_EQ(Required(kSideRight, 100000.0), 0);
    EXPECT_DOUBLE_EQ(right->t_req_HT, 7.7);

    rec->type = kTypeEndPlate;
    rec->safety.gamma_M2 = 0.0;  // no bearing resistance
    EXPECT_EQ(Required(kSideRight, 100000.0), 1);
    EXPECT_DOUBLE_EQ(right->t_req_HT, 7.7);
    EXPECT_TRUE(Contains(Bytes(), "Fehler bei der Berechnung"));
}

}  // namespace
