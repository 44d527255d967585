// Angle cleats bolted on both legs (type 1) by hand: code 5, γ_M 1.1
// (σ_R,d 21.818, τ_R,d 12.597 kN/cm²); beam H 320, Tw 7.5 with notch type 2
// (e_T 40, a 100, s_W 10); cleats 100 × 60 × 8, 200 long; V 80 kN.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_run.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;
constexpr double kTau = kFyd * 0.5773502691896258;

class TypConBoltedAngles : public TypConTest {
protected:
    TypConRecord record{};
    ListCapture messages_out;
    TypConBoltedAngles() { Fill_Bolted_Angle_Example(&record); }
    TypConMirror& Mirror() { return TypCon_Module().TypConLayoutMirror; }
    int Calc() {
        messages_out.clear();
        return TypCon_CalcBoltedAngles(&record, messages_out.stream());
    }
    std::string Printed() {
        ListCapture list;
        TypCon_Print_BoltedAngles(list.stream(), &record, 1);
        return list.bytes();
    }
};

TEST_F(TypConBoltedAngles, HandWorkedExample) {
    EXPECT_EQ(Calc(), 0);
    const BoltedAngleResults& r = record.BoltedAngle;
    // h_1 = 32 - 1.7 - 8 = 22.3 cm; A = 0.75 · 22.3 = 16.725 cm²
    EXPECT_NEAR(r.NotchH, 22.3, 1e-9);
    EXPECT_NEAR(r.NotchA, 16.725, 1e-9);
    // lever arm e_N = a + s_W + t_w = 10 + 1 + 0.8 = 11.8 cm (as the welded cleats take it);
    // shear (2/3) · 16.725 · 12.597 = 140.45; bending (22.3 / 11.8) · 21.818 · 16.725 / 6 = 114.94 (governs)
    EXPECT_NEAR(r.SectionResistance, (22.3 / 11.8) * kFyd * 16.725 / 6.0, 1e-9);
    EXPECT_NEAR(r.SectionResistance, 114.94, 0.005);
    EXPECT_EQ(TypCon_Module().TypConSectionCheck, 3);
    EXPECT_NEAR(r.SectionUtil, 0.6960, 5e-5);  // 80 / 114.936
    // beam leg, one column at w_1 55, two rows p 70: M = 80 · 5.5 = 440 kNcm; I_p = (2/12) · 7² · 3 = 24.5 cm²;
    // S_d = √(40² + (440 · 3.5 / 24.5)²) = 74.50 kN
    EXPECT_NEAR(r.OffsetMoment, 440.0, 1e-9);
    EXPECT_NEAR(r.BoltForce, std::sqrt(40.0 * 40.0 + std::pow(440.0 * 3.5 / 24.5, 2)), 1e-9);
    EXPECT_NEAR(r.BoltForce, 74.505, 5e-4);  // √(1600 + 3951.0)
    // main leg, one row at z 10 cm, w = b_L / 2 = 3 cm: t* = 3/109 on the grid, R_H = 2 V_R1 · 10 / √109
    EXPECT_NEAR(r.RotationParameter, 0.02752, 1e-9);
    EXPECT_NEAR(r.MainGroupVRd / r.MainBoltVRd, 1.9157, 1e-4);
    EXPECT_NEAR(r.MainSumNH / r.MainBoltVRd, 0.2873, 1e-4);
    EXPECT_DOUBLE_EQ(r.MainSumNV, r.MainGroupVRd);
    EXPECT_NEAR(r.MainUtil, 80.0 / r.MainGroupVRd, 1e-12);
    EXPECT_EQ(record.Layout.LayoutRows, 2);
    EXPECT_EQ(record.Layout.LayoutCols, 1);
    EXPECT_EQ(record.Layout.LayoutMainRows, 1);
    EXPECT_EQ(record.Layout.LayoutMainEdge, 100);
}

// Notch types 1 and 3 leave a T of the web and the bottom flange (b_T 16,
// t_T 1.15, s_T 0.75 cm; e_N = a + s_W + t_w = 11.8 cm; V 80 kN). The
// equivalent stress at the top of the bottom flange is σ_v = √(σ_1² + 3 τ_1²);
// the 10 % of DIN 18800-1, El. 747, is granted to σ_v alone, not to τ or σ.
//   type 3, h_1 = 32 − 4 = 28: h_w = 26.85, A_f = 18.4, A = 20.1375 + 18.4 = 38.5375;
//     z_o = (18.4 · 27.425 + 0.75 · 26.85²/2) / 38.5375 = (504.620 + 270.346) / 38.5375 = 20.1094, z_u = 7.8906;
//     I = 2.028 − 38.5375 · 20.1094² + 27.425² · 18.4 + 0.75 · 26.85³/3
//       = 2.028 − 15584.099 + 13839.204 + 4839.192 = 3096.325 cm⁴;
//     S_y1 = (7.8906 − 0.575) · 18.4 = 134.607 cm³;
//     τ_1 = 80 · 134.607 / (0.75 · 3096.325) = 4.6371, σ_1 = 80 · 11.8 · (7.8906 − 1.15) / 3096.325 = 2.0551;
//     σ_v = √(4.2234 + 3 · 21.5031) = √68.733 = 8.2905 kN/cm² (2 τ² would give 7.15);
//     shear 2 · 12.597 · 3096.325 / 20.1094² = 192.90 kN governs (bending 284.7; with 1.1 it was 212.19).
//   type 1, h_1 = 32 − 0.85 − 4 = 27.15: h_w = 26.0, A = 37.9, z_o = (488.98 + 253.5) / 37.9 = 19.5905,
//     z_u = 7.5595; I = 2.028 − 14545.555 + 12994.644 + 4394.0 = 2845.116; S_y1 = 6.9845 · 18.4 = 128.515;
//     τ_1 = 4.8182, σ_1 = 80 · 11.8 · 6.4095 / 2845.116 = 2.1267; σ_v = √(4.5228 + 69.644) = 8.6120;
//     shear 2 · 12.597 · 2845.116 / 19.5905² = 186.77 kN governs.
TEST_F(TypConBoltedAngles, NotchedTeeStressesAtTheFlangeTopByHand) {
    struct Case {
        int type;
        double h_1, z_o, I, S_y1, tau_1, sigma_1, sigma_v, V_R;
    };
    const Case cases[] = {
        {3, 28.0, 20.1094, 3096.325, 134.607, 4.6371, 2.0551, 8.2905, 192.90},
        {1, 27.15, 19.5905, 2845.116, 128.515, 4.8182, 2.1267, 8.6120, 186.77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        record.RightNotch.Type = c.type;
        TypCon_Fill_Layout_Mirror(&record);
        ASSERT_EQ(Calc(), 0);
        const BoltedAngleResults& r = record.BoltedAngle;
        EXPECT_NEAR(r.NotchH, c.h_1, 1e-9);
        EXPECT_NEAR(r.NotchZo, c.z_o, 5e-5);
        EXPECT_NEAR(r.NotchI, c.I, 5e-4);
        EXPECT_NEAR(r.NotchS1, c.S_y1, 5e-4);
        EXPECT_NEAR(r.NotchTau1, c.tau_1, 5e-5);
        EXPECT_NEAR(r.NotchSigma1, c.sigma_1, 5e-5);
        EXPECT_NEAR(r.NotchSigmaV, c.sigma_v, 5e-5);
        EXPECT_NEAR(r.SectionResistance, c.V_R, 0.005);
        EXPECT_EQ(TypCon_Module().TypConSectionCheck, 2);
    }
}

// The beam leg's admissible shear force V_zul = V_R / √(q1² + q2²) with
// q1 = 1/n_B + e (e − w_a)/I_p and q2 = e z_max/I_p (w_a = a_L/2 = 5 cm, no
// gauge given). V_R does not depend on V, so a first run gives it and a
// second run with V = 1.05 V_zul must print the warning with V_zul.
//   one column, two rows p 7, w_1 5.5: e = 5.5, z_max = 3.5, I_p = (2/12) · 49 · 3 = 24.5;
//     q1 = 0.5 + 5.5 · 0.5/24.5 = 0.61224, q2 = 5.5 · 3.5/24.5 = 0.78571;
//     √(0.37484 + 0.61735) = 0.99609 → V_zul = 1.00393 V_R (without q2: 1.633 V_R)
//   two columns e_x 5 at w_1 3.5, three rows p 7: x_max 2.5, e = 6.0, z_max = 7,
//     I_p = (6/12)(49 · 8 + 25 · 3) = 233.5; q1 = 1/6 + 6 · 1/233.5 = 0.19236,
//     q2 = 6 · 7/233.5 = 0.17987; √(0.037003 + 0.032354) = 0.26336 → V_zul = 3.79712 V_R
TEST_F(TypConBoltedAngles, AdmissibleShearOfTheBeamLegByHand) {
    struct Case {
        int cols, rows;
        double pitch, gauge_pos, gauge_dist, factor;
    };
    const Case cases[] = {
        {1, 2, 70, 55, 0, 1.0039276},
        {2, 3, 70, 35, 50, 3.7971210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        Fill_Bolted_Angle_Example(&record);
        Mirror().BoltedAngles.Cols2 = c.cols;
        Mirror().BoltedAngles.Rows2 = c.rows;
        Mirror().BoltedAngles.Pitch2 = c.pitch;
        // the rows centred on the 200 mm cleat (three rows at 70 start 30 below its top)
        Mirror().BoltedAngles.Edge2 = (200.0 - (c.rows - 1) * c.pitch) / 2.0;
        Mirror().BoltedAngles.Gauge2Pos = c.gauge_pos;
        Mirror().BoltedAngles.Gauge2Dist = c.gauge_dist;
        ASSERT_EQ(Calc(), 0);
        const double V_R = record.BoltedAngle.BoltVRd;
        ASSERT_GT(V_R, 1.0);
        const double V_zul = c.factor * V_R;
        record.ShearRight = 1.05 * V_zul;
        Calc();
        const std::string out = messages_out.bytes();
        const std::size_t at = out.find("zul. Q = ");
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_NEAR(std::strtod(out.c_str() + at + 9, nullptr), V_zul, 0.006);
        EXPECT_NEAR(record.BoltedAngle.BoltVRd, V_R, 1e-9);
    }
}

// One column on the beam leg bears in the cleats with the beam leg's own
// toe distance, as two columns do: w_1 73 on the 100 mm leg leaves 27 mm
// (the main leg's 50 mm were taken before). d_L 2.2, t = 2 · 0.8 cm,
// e_1 = 6.5 cm (rows centred), p 7 cm; DIN 18800-1, El. 805:
//   the vertical force, the pitch along it with the toe across:
//     r_2 = 2.7 / 2.2 = 1.2273, between 1.2 and 1.5: share (1.2273 − 1.2) / 0.3 = 0.0909;
//     spacing r = 3.1818: 0.72 r − 0.51 = 1.7809, 1.08 r − 0.77 = 2.6664, α = 1.7809 + 0.0909 · 0.8855 = 1.8614;
//     V_l,R,d = 2.0 · 1.8614 · 1.6 · 21.818 = 129.96 kN;
//   the moment's horizontal force toward the toe, the toe the end distance
//   (e_2 = 6.5 ≥ 1.5 d_L, e_3 = p = 7.0 ≥ 3.0 d_L = 6.6: the full line):
//     r = 2.7 / 2.2 = 1.2273, α = 1.1 r − 0.3 = 1.05; V_l,R,d = 2.0 · 1.05 · 1.6 · 21.818 = 73.31 kN governs
//     (it was left out, the horizontal row taken as a spacing of none: 129.96 kN, +77 %).
TEST_F(TypConBoltedAngles, OneColumnBearsWithTheBeamLegsToeDistance) {
    Mirror().BoltedAngles.Gauge2Pos = 73;
    ASSERT_EQ(Calc(), 0);
    const double r = 2.7 / 2.2;
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 2.0 * (1.1 * r - 0.3) * 1.6 * kFyd, 1e-9);
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 73.31, 0.01);
}

// One column: the moment lifts no bolt, so the legs are pushed down only,
// toward their bottom end. Rows at 45 and 115 on the 200 mm cleats leave
// e_1 = 45 mm above and 85 mm below; toe a_c = 100 − 40 = 60 mm; d_L 2.2,
// t = 2 · 0.8 cm, p 7 cm; DIN 18800-1, El. 805 (e_2 ≥ 1.5 d_L, e_3 none):
//   the bottom bolt, e_1 = 8.5: 1.1 · 8.5/2.2 − 0.3 = 3.95, at most 3.0;
//   the inner bolt, e = 7.0: 1.08 · 3.1818 − 0.77 = 2.6664 governs;
//   the moment's horizontal force to the toe, e_1 = 6.0: 1.1 · 2.7273 − 0.3 = 2.70;
//   V_lw,R,d = 2.0 · 2.6664 · 1.6 · 21.818 = 186.16 kN
//   (the top's 45 mm gave 1.1 · 2.0455 − 0.3 = 1.95: 136.15 kN, −27 %).
// The list prints the bottom end distance beside the top one.
TEST_F(TypConBoltedAngles, OneColumnBearsDownTowardTheCleatsBottomEnd) {
    Mirror().BoltedAngles.Edge2 = 45;
    Mirror().BoltedAngles.Gauge2Pos = 40;
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 2.0 * (1.08 * 7.0 / 2.2 - 0.77) * 1.6 * kFyd, 1e-9);
    EXPECT_NEAR(record.BoltedAngle.VlWRd, 186.16, 0.01);
    EXPECT_NE(Printed().find(cp850("   w╬\\1╬r = 40 mm   e╬\\1╬r = 45 mm   e = 70 mm   e╬\\1,u╬r = 85 mm\n")),
              std::string::npos)
        << Printed();
    // Two columns: the moment lifts one, the nearer end (45 mm above) stays.
    Mirror().BoltedAngles.Cols2 = 2;
    Mirror().BoltedAngles.Gauge2Pos = 20;
    Mirror().BoltedAngles.Gauge2Dist = 50;
    ASSERT_EQ(Calc(), 0);
    EXPECT_EQ(Printed().find(cp850("e╬\\1,u╬r")), std::string::npos);
}

// The vertical pitch is the spacing e_3 across the horizontal bolt force
// (M = V e): El. 805 of DIN 18800-1 reaches down to 2.4 d_L = 52.8 mm
// there. A pitch of 50 mm passes 2.2 d_L = 48.4 mm along the force but is
// below that range: an error by name, not a bearing factor carried on
// below the table.
TEST_F(TypConBoltedAngles, AVerticalPitchBelowTheRangeAcrossIsAnError) {
    Mirror().BoltedAngles.Pitch2 = 50;
    EXPECT_EQ(Calc(), 1);
    EXPECT_NE(messages_out.bytes().find(cp850("Schraubenabstand am Querträger p = 50.0 mm < 2.4·d_L = 52.8 mm: als "
                                              "Abstand e_3 quer zur horizontalen Schraubenkraft unzulässig "
                                              "(DIN 18800-1, El. 805)")),
              std::string::npos)
        << messages_out.bytes();
    Mirror().BoltedAngles.Pitch2 = 53;
    EXPECT_EQ(Calc(), 0) << messages_out.bytes();
}

TEST_F(TypConBoltedAngles, UnnotchedBeamTakesTheDesignWebResistance) {
    record.RightNotch = TypConNotch{0, 0, 0, 10, 10, 0};
    TypCon_Fill_Layout_Mirror(&record);
    EXPECT_EQ(Calc(), 0);
    // 0.9 · 0.75 · (32 - 1.15) · 12.597 = 262.31 kN
    EXPECT_NEAR(record.BoltedAngle.SectionResistance, 0.9 * 0.75 * 30.85 * kTau, 1e-9);
    EXPECT_NEAR(record.BoltedAngle.SectionResistance, 262.31, 0.005);
    EXPECT_EQ(TypCon_Module().TypConSectionCheck, 0);
}

TEST_F(TypConBoltedAngles, NoRotationWithoutAGauge) {
    record.RightElement.Gauge1 = 50;  // w_a 5 cm
    record.RightElement.Gauge3 = 0;   // the main leg's gauge: w = 0
    TypCon_Fill_Layout_Mirror(&record);
    EXPECT_EQ(Calc(), 0);
    EXPECT_DOUBLE_EQ(record.BoltedAngle.RotationParameter, 0.0);
    EXPECT_NEAR(record.BoltedAngle.MainGroupVRd, 2.0 * 1 * record.BoltedAngle.MainBoltVRd, 1e-12);
    double t = 1.0;
    const double z[2] = {5.0, 12.0};
    TypCon_Rotation_Parameter(2, 0.0, z, 0.0, &t);
    EXPECT_DOUBLE_EQ(t, 0.0);
}

TEST_F(TypConBoltedAngles, NotchHeights) {
    record.RightBeam.H = 400;
    record.RightNotch.Depth = 50;
    const struct {
        int type;
        double h_1;
    } cases[] = {{1, 34.15}, {3, 35.0}, {2, 28.3}};
    for (const auto& c : cases) {
        record.RightNotch.Type = c.type;
        Calc();
        EXPECT_NEAR(record.BoltedAngle.NotchH, c.h_1, 1e-9) << c.type;
    }
}

TEST_F(TypConBoltedAngles, ZeroShearIsAnInputError) {
    record.ShearRight = 0;
    EXPECT_EQ(Calc(), 1);
    EXPECT_EQ(messages_out.bytes(), " Querkraft V = 0.0 kN <= 0\n");
    EXPECT_EQ(TypCon_Module().TypConDefectFlag, 1);
    EXPECT_EQ(record.Layout.LayoutRows, 0);
    EXPECT_EQ(record.Layout.LayoutCols, 0);
    EXPECT_DOUBLE_EQ(record.BoltedAngle.MaxUtil, -1.0);
    const std::string out = Printed();
    EXPECT_NE(out.find(cp850(" ╬b --- Achtung, Anschluss hat konstruktive Mängel, bitte prüfen!\n")), std::string::npos);
    EXPECT_NE(out.find(cp850("nicht erfüllt")), std::string::npos);
    EXPECT_EQ(out.find("0.00"), std::string::npos);
}

TEST_F(TypConBoltedAngles, OneBoltIsNoBoltPicture) {
    Mirror().BoltedAngles.Rows2 = 1;
    EXPECT_EQ(Calc(), 1);
    EXPECT_EQ(messages_out.bytes(), cp850(" Es gibt kein zulässiges Schraubenbild für den Anschluss Querträger/Winkel\n"));
    EXPECT_DOUBLE_EQ(record.BoltedAngle.MaxUtil, -1.0);
    EXPECT_EQ(record.BoltedAngle.MainBoltRows, 0);
    const std::string out = Printed();
    // The printout is written and closes as a failure, with no bolt picture
    // and no number of the bolt blocks that were never computed.
    EXPECT_NE(out.find(cp850("nicht erfüllt")), std::string::npos) << out;
    EXPECT_EQ(out.find(cp850("Nachweis erfüllt")), std::string::npos);
    EXPECT_EQ(out.find("STHLW"), std::string::npos);
    EXPECT_EQ(out.find(" nan"), std::string::npos);
    EXPECT_EQ(out.find("-nan"), std::string::npos);
}

TEST_F(TypConBoltedAngles, MainLegRowsOutsideThePositions) {
    for (double rows : {0.0, 11.0}) {
        Fill_Bolted_Angle_Example(&record);
        record.RowsVert = static_cast<int>(rows);
        record.PitchVert = 70;
        TypCon_Fill_Layout_Mirror(&record);
        EXPECT_EQ(Calc(), 1) << rows;
        EXPECT_DOUBLE_EQ(record.BoltedAngle.MaxUtil, -1.0);
        EXPECT_NE(Printed().find(cp850("nicht erfüllt")), std::string::npos);
    }
}

TEST_F(TypConBoltedAngles, EqualLegsTakeTheBeamLegsGauge) {
    record.RightElement.LegA = record.RightElement.LegB = 120;  // no gauge: w_a = 120 / 2 = 60 mm
    TypCon_Fill_Layout_Mirror(&record);
    Calc();
    // w_t = 2 · 6.0 + 0.75 cm
    EXPECT_NEAR(record.BoltedAngle.MainGaugeMm, 127.5, 1e-9);
}

TEST_F(TypConBoltedAngles, PicturesAndAssumptions) {
    ASSERT_EQ(Calc(), 0);
    std::string out = Printed();
    EXPECT_NE(out.find("27 0 3.0 %FONT%\\STHLW523.OCM\n"), std::string::npos);  // one column
    EXPECT_NE(out.find("27 0 3.0 %FONT%\\STHLW223.OCM\n"), std::string::npos);  // rows of the beam leg
    EXPECT_EQ(out.find("Annahme"), std::string::npos);  // s_W 10

    record.RightNotch.Gap = 12;
    Mirror().BoltedAngles.Cols2 = 2;
    Mirror().BoltedAngles.Rows2 = 1;
    Mirror().BoltedAngles.Gauge2Dist = 60;
    ASSERT_EQ(Calc(), 0);
    out = Printed();
    EXPECT_NE(out.find("27 0 3.0 %FONT%\\STHLW323.OCM\n"), std::string::npos);
    EXPECT_NE(out.find("27 0 3.0 %FONT%\\STHLW123.OCM\n"), std::string::npos);
    EXPECT_NE(out.find(cp850("   Annahme: s╬\\w╬r≤ 10 mm\n")), std::string::npos);
    // one row: e_1 is half the cleat length
    EXPECT_NE(out.find(cp850("   w╬\\1╬r = 55 mm   e╬\\1╬r = 100 mm \n")), std::string::npos);
}

TEST_F(TypConBoltedAngles, UtilisationOfExactlyOneIsMet) {
    ASSERT_EQ(Calc(), 0);
    // The governing check, the bolts at the beam leg, at exactly 1 and just
    // above it: the largest utilisation follows it.
    BoltedAngleResults& b = record.BoltedAngle;
    b.BoltForce = b.BoltVRd;
    b.MaxUtil = 1.0;
    Printed();
    EXPECT_EQ(TypCon_Module().TypConBoltedAnglesOk, 1);
    b.BoltForce = 1.001 * b.BoltVRd;
    b.MaxUtil = 1.001;
    Printed();
    EXPECT_EQ(TypCon_Module().TypConBoltedAnglesOk, 0);
    // The largest utilisation alone above 1 is not met either.
    b.BoltForce = b.BoltVRd;
    Printed();
    EXPECT_EQ(TypCon_Module().TypConBoltedAnglesOk, 0);
}

TEST_F(TypConBoltedAngles, NotchWarningLeavesTheResult) {
    record.ShearRight = 130;  // above the bending resistance 114.94
    EXPECT_EQ(Calc(), 0);
    EXPECT_NE(messages_out.bytes().find(cp850("Querkraft im ausgeklinkten Träger > als zulässige Querkraft (Nachweis "
                                              "Biegespannungen)!\n  vorh Q = 130.00 kN > zul Q = 114.94 kN")),
              std::string::npos);
}

class TypConBoltedAngleRun : public TypConRunTest {};

TEST_F(TypConBoltedAngleRun, BothCalculationsAgreeAndTheRunEntersTheMaximum) {
    TypConRecord* r = TypCon_Global_Record();
    Fill_Bolted_Angle_Example(r);
    TypCon_Run_First_Calculation(r);
    EXPECT_EQ(r->Layout.LayoutRows, 2);  // for the drawing
    const BoltedAngleResults first = r->BoltedAngle;
    TypCon_CalcBoltedAngles(r, nullptr);
    EXPECT_EQ(std::memcmp(&first, &r->BoltedAngle, sizeof first), 0);
}

TEST_F(TypConBoltedAngleRun, ConnectionRecordToUtilisation) {
    ConnectionScope connection;
    Fill_End_Plate_Connection(&connection.record);
    ConnectionRecord& c = connection.record;
    c.type = kTypeCleatsBolted;
    ConnectionSide& side = c.side[kSideRight];
    side.beam.h = 320;
    side.beam.b_fo = 160;
    side.beam.t_fo = 11.5;
    side.beam.t_w = 7.5;
    side.beam.r_o = 18;
    side.e_o = side.e_u = 40;
    side.a_o = 100;
    side.notch_drilled = 1;
    side.s = 10;
    side.ue_o = 50;
    side.cleat.h = 100;
    side.cleat.b_fo = 60;
    side.cleat.t_w = 8;
    side.b_a = 200;
    side.n_z_ht = 1;
    side.e_z_ht[0] = 100;
    side.n_z = 2;
    side.d_z[0] = 65;
    side.d_z[1] = 70;
    side.n_y = 1;
    side.d_y[0] = 45;
    c.fastener.size_index = 6;
    c.fastener.class_index = 0;
    c.fastener.clearance = 2.0;
    CombinationResult result{};
    result.V_z_Ed[kSideRight] = 80000;
    EXPECT_EQ(TypCon_Run(&c, &result, nullptr), 0);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_EQ(r->RightNotch.Type, 2);
    EXPECT_DOUBLE_EQ(r->RightNotch.Overhang, 10.0);
    EXPECT_DOUBLE_EQ(r->Gauge2Pos, 55.0);  // 100 - 45
    EXPECT_NEAR(r->BoltedAngle.SectionUtil, 0.6960, 5e-5);
    EXPECT_NEAR(r->BoltedAngle.BoltForce, 74.505, 5e-4);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], r->BoltedAngle.MaxUtil);
    EXPECT_GE(result.U_a[kSideRight], 74.505 / r->BoltedAngle.BoltVRd - 1e-12);
}

}  // namespace
