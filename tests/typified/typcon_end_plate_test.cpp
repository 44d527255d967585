// End plate (type 2), the worked example recomputed by hand: code 5,
// γ_M 1.1 (f_y,d 21.818, τ_R,d 12.597, σ_w,R,d 20.727 kN/cm²); main beam
// h 500, b 200, t 16, s 10.2, r 21; beam h 300, b 150, t 10.7, s 7.1, r 15;
// ü 20; plate 200 × 160 × 10; three rows M16 8.8 (Δd 1: d_L 1.7 cm) at
// e_1 40, e 60, e_2 30, w 100; V 150 kN.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_bolt_data.h"
#include "typified/typcon_end_plate.h"
#include "typified/typcon_run.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;
constexpr double kTau = kFyd * 0.5773502691896258;

class TypConEndPlate : public TypConTest {
protected:
    TypConRecord record{};
    ListCapture messages_out;
    TypConEndPlate() { Fill_End_Plate_Example(&record); }
    int Calc() {
        messages_out.clear();
        return TypCon_CalcEndPlate(&record, messages_out.stream(), nullptr);
    }
    std::string Printed() {
        ListCapture list;
        TypCon_Print_EndPlate(list.stream(), &record, 1);
        return list.bytes();
    }
};

TEST_F(TypConEndPlate, WorkedExample) {
    EXPECT_EQ(Calc(), 0);
    EXPECT_EQ(messages_out.bytes(), "");
    const EndPlateResults& r = record.EndPlate;
    // check 1 with min(h_w, h_V) = min(20, 30 - 2 · 2.57) = 20 cm: 0.71 · 12.597 · 20 = 178.87 kN
    EXPECT_NEAR(r.SectionResistance, 0.71 * kTau * 20.0, 1e-9);
    EXPECT_NEAR(r.SectionResistance, 178.87, 0.005);
    EXPECT_NEAR(r.SectionUtil, 0.8386, 5e-5);
    EXPECT_EQ(TypCon_Module().TypConSectionCheck, 1);
    // V_a = 0.6 · 80 · π · 1.6² / 4 / 1.1 = 87.74 kN
    EXPECT_NEAR(r.BoltShear, 87.738, 5e-3);
    // plate at the end bolt: alpha_l = 1.1 · 40 / 17 - 0.3 = 2.288; 1.6 · 2.288 · 1.0 · 21.818 = 79.88
    EXPECT_NEAR(r.BearingPlate, 1.6 * (1.1 * 4.0 / 1.7 - 0.3) * 1.0 * kFyd, 1e-9);
    EXPECT_NEAR(r.BearingPlate, 79.88, 0.005);
    // main web: alpha_l at its cap 3.0: 1.6 · 3.0 · 1.02 · 21.818 = 106.82
    EXPECT_NEAR(r.BearingMainWeb, 1.6 * 3.0 * 1.02 * kFyd, 1e-9);
    EXPECT_DOUBLE_EQ(r.BoltResistance, r.BearingPlate);
    EXPECT_EQ(TypCon_Module().TypConBoltCheck, 2);
    // a_w = int(5 · 150 / (20.727 · 20) + 0.99) = 2, at least 3 mm; τ_w = 750 / (20 · 3) = 12.50
    EXPECT_DOUBLE_EQ(r.WeldThroat, 3.0);
    EXPECT_NEAR(r.WeldStress, 12.5, 1e-9);
    EXPECT_NEAR(r.WeldStrength, 20.727, 5e-4);
    EXPECT_EQ(record.Layout.LayoutRows, 3);
    EXPECT_DOUBLE_EQ(record.Layout.LayoutPlateH, 200.0);
}

TEST_F(TypConEndPlate, NotchTypeThree) {
    record.RightNotch = TypConNotch{3, 40, 110, 0, 10, 30};
    EXPECT_EQ(Calc(), 0);
    const EndPlateResults& r = record.EndPlate;
    // h_R = 30 - 4 = 26.0; A = 15 · 1.07 + 0.71 · 24.93 = 33.75 cm²
    EXPECT_NEAR(r.NotchHeight, 26.0, 1e-9);
    EXPECT_NEAR(r.NotchArea, 33.75, 0.005);
    EXPECT_NEAR(r.NotchZo, 18.65, 0.005);
    EXPECT_NEAR(r.NotchZu, 7.35, 0.005);
    EXPECT_NEAR(r.NotchInertia, 2340.8, 0.05);
    EXPECT_NEAR(r.NotchStatic, 123.44, 0.005);
    EXPECT_NEAR(r.NotchStatic1, 109.43, 0.005);
    EXPECT_NEAR(r.NotchSigmaTop, 14.34, 0.005);
    EXPECT_NEAR(r.NotchTauMax, 11.14, 0.005);
    EXPECT_NEAR(r.NotchSigma1, 4.83, 0.005);
    EXPECT_NEAR(r.NotchTau1, 9.88, 0.005);
    EXPECT_NEAR(r.NotchSigmaV, 17.78, 0.005);
    // The web at the plate gives 178.87 kN; the T in shear 2 · 12.597 · 2340.8 / 18.65² = 169.60 kN now
    // governs: the 10 % of DIN 18800-1, El. 747, belongs to the comparison stress only (1.1 · 169.60 =
    // 186.56 let the web govern).
    EXPECT_EQ(TypCon_Module().TypConSectionCheck, 2);
    EXPECT_NEAR(r.SectionResistance, 2.0 * 24.0 / 1.1 * 0.5773502691896258 * r.NotchInertia /
                                         (r.NotchZo * r.NotchZo), 1e-9);
    EXPECT_NEAR(r.SectionResistance, 169.60, 0.05);
    const std::string out = Printed();
    EXPECT_NE(out.find(cp850("   ╬r⇒ Nachweis maxτ╬r wird maßgebend!\n")), std::string::npos);
}

TEST_F(TypConEndPlate, NotchTypeTwoFailsInBending) {
    record.RightNotch = TypConNotch{2, 35, 110, 0, 10, 30};
    TypCon_Module().TypConLayoutMirror.PlateH = 180;
    EXPECT_EQ(Calc(), 0);  // a failed section check is not a message
    const EndPlateResults& r = record.EndPlate;
    // h_R = 30 - 7 - 1.7 = 21.3; A = 0.71 · 21.3 = 15.12; I = 0.71 · 21.3³ / 12 = 571.76
    EXPECT_NEAR(r.NotchHeight, 21.3, 1e-9);
    EXPECT_NEAR(r.NotchArea, 15.123, 5e-4);
    EXPECT_NEAR(r.NotchInertia, 571.76, 0.005);
    // σ_o = 150 · 10.65 · 12 / 571.76 = 33.53; max τ = 1.5 · 150 / 15.12 = 14.88
    EXPECT_NEAR(r.NotchSigmaTop, 33.53, 0.005);
    EXPECT_NEAR(r.NotchTauMax, 14.88, 0.005);
    // (21.818 / 6) · 15.12 · 21.3 / 12 = 97.61 kN (the 10 % of El. 747 is not granted to σ alone)
    EXPECT_NEAR(r.SectionResistance, 97.61, 0.005);
    EXPECT_EQ(TypCon_Module().TypConSectionCheck, 3);
    EXPECT_NEAR(r.SectionUtil, 150.0 / 97.612, 5e-4);  // 1.537
    EXPECT_DOUBLE_EQ(r.WeldThroat, 3.0);
    EXPECT_NEAR(r.WeldStress, 750.0 / 54.0, 1e-9);  // 13.89
}

TEST_F(TypConEndPlate, LargeBoltsAreAnErrorThatOverloadDoesNotClear) {
    TypCon_Set_Bolt(&record.Bolt, 5, 2, 0, 1.0);  // M27
    EXPECT_EQ(Calc(), 1);
    EXPECT_EQ(messages_out.bytes(), cp850(" Achtung, Schrauben M27 > M24 können hier nicht eingesetzt werden!\n"));
    record.ShearRight = 600;  // and the bolts overloaded
    EXPECT_EQ(Calc(), 1);
    EXPECT_NE(messages_out.bytes().find(cp850("Querkraft vom Stirnplattenstoß nicht aufnehmbar")), std::string::npos);
    EXPECT_EQ(TypCon_CalcEndPlate(&record, nullptr, nullptr), 1);  // the same without a stream
}

TEST_F(TypConEndPlate, BoltUtilisationOfExactlyOne) {
    // A 10 mm web: the web weld for 480 kN (5.8 mm) within 0.7 · min t = 7 mm.
    record.RightBeam.Tw = 10.0;
    Calc();
    record.ShearRight = 6.0 * record.EndPlate.BoltResistance;  // V / (2 · 3 · V_R,d) = 1
    EXPECT_EQ(Calc(), 0);
    EXPECT_EQ(messages_out.bytes().find("Stirnplattenstoß"), std::string::npos);
    record.ShearRight *= 1.01;
    EXPECT_EQ(Calc(), 0);  // overloaded bolts are a warning
    EXPECT_NE(messages_out.bytes().find(cp850("(Nachweis Lochleibungsspannungen in der Stirnplatte)")),
              std::string::npos);
}

TEST_F(TypConEndPlate, GaugeFromThePlateWidth) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.EndPlate.Gauge2Dist = 0;
    m.EndPlate.Cols2 = 1;  // becomes 2
    m.PlateB = 200;
    Calc();
    EXPECT_DOUBLE_EQ(m.EndPlate.Gauge2Pos, 50.0);
    EXPECT_DOUBLE_EQ(m.EndPlate.Gauge2Dist, 100.0);
    EXPECT_DOUBLE_EQ(record.EndPlate.BoltEdgeHor, 50.0);
    EXPECT_DOUBLE_EQ(record.EndPlate.BoltGauge, 100.0);
    EXPECT_EQ(record.EndPlate.BoltCols, 2);
}

TEST_F(TypConEndPlate, EqualBearingKeepsThePlate) {
    // M20 8.8 with Δd 1, plate as thick as the main web: the inner bolts of
    // both give 2.0 · alpha_l · 1.02 · 21.818 with the same alpha_l (the
    // plate's edges 35 ≥ 1.5 d_L away, the main web has none); the end bolt
    // (e_1 70) is stronger and V_a = 137.1 kN above them.
    TypCon_Set_Bolt(&record.Bolt, 2, 2, 0, 1.0);
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.PlateT = 10.2;
    m.EndPlate.Edge2 = 70;
    m.EndPlate.Gauge2Pos = 35;
    m.EndPlate.Gauge2Dist = 90;
    Calc();
    EXPECT_DOUBLE_EQ(record.EndPlate.BearingPlate, record.EndPlate.BearingMainWeb);
    EXPECT_EQ(TypCon_Module().TypConBoltCheck, 2);
}

TEST_F(TypConEndPlate, PlateReachingTheFlange) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.PlateH = 300 - 10.7 - 0.05;
    record.RightNotch.Overhang = 0;
    Calc();
    EXPECT_EQ(TypCon_Module().TypConEndPlateOnFlange, 1);
    // (30 - 1.07) · 0.71 · 12.597
    EXPECT_NEAR(record.EndPlate.SectionResistance, (30.0 - 1.07) * 0.71 * kTau, 1e-9);
}

// A plate 150 long whose top lies 60 below the beam's top, on a beam notched
// 160 deep (ü = 60 - 160 = -100: it stands 100 above the notch's edge): only
// 50 mm lie on the web, from 160 down to 210. The web weld and the web
// beside it are that long:
//   a_w = ⌈5·150/(20.727·5.0)⌉ = ⌈7.24⌉ = 8 mm, τ_w = 750/(5.0·8) = 18.75 kN/cm²
//   (designed 15 cm long: a_w 3, τ_w = 750/(15·3) = 16.67)
//   V_R,d = 0.71·12.597·5.0 = 44.72 kN (with the whole plate 0.71·12.597·15 = 134.2 kN)
TEST_F(TypConEndPlate, OnlyThePartOfThePlateOnTheWebIsWeldedAndShears) {
    record.RightNotch = TypConNotch{3, 160, 110, 0, -100, 30};
    TypCon_Module().TypConLayoutMirror.PlateH = 150;
    Calc();
    const EndPlateResults& r = record.EndPlate;
    EXPECT_NEAR(r.WeldLength, 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.WeldThroat, 8.0);
    EXPECT_NEAR(r.WeldStress, 750.0 / (5.0 * 8.0), 1e-9);
    EXPECT_NEAR(r.SectionResistance, 0.71 * kTau * 5.0, 1e-9);
    EXPECT_NE(Printed().find(cp850("l╬\\w╬r =   50.0 mm")), std::string::npos) << Printed();
}

// The flange weld of a plate that reaches the flange carries no force and
// takes the least throat of DIN 18800-1, El. 519 with the plate and the
// 10.7 mm flange: a 10 mm plate asks a ≥ √10.7 − 0.5 = 2.77 mm, so 3 mm;
// a 15 mm plate asks a ≥ √15 − 0.5 = 3.37 mm, so 4 mm ≤ a_max = 0.7 · 10.7
// = 7.49 mm (never the 3 mm the rule forbids).
TEST_F(TypConEndPlate, TheFlangeWeldFollowsDinsLeastThroat) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    record.RightNotch.Overhang = 0;
    const struct {
        double t_p;
        const char* words;
    } cases[] = {{10, "Flanschkehlnaht awF konstruktiv 3 mm"}, {15, "Flanschkehlnaht awF konstruktiv 4 mm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t_p);
        record.RightElement.PlateT = m.PlateT = c.t_p;
        m.PlateH = 300 - 10.7 - 0.05;
        Calc();
        ASSERT_EQ(TypCon_Module().TypConEndPlateOnFlange, 1);
        EXPECT_NE(Printed().find(c.words), std::string::npos);
    }
}

// The road's own throat stays within a_max = 0.7 · min t = 0.7 · 7.1 =
// 4.97 mm (DIN 18800-1, El. 519): a required 4.2 mm is made 4.2 mm (5 mm
// would pass a_max); a required 5.5 mm has no throat, an error by name.
TEST_F(TypConEndPlate, TheWebWeldStaysWithinDinsLargestThroat) {
    const double per_mm = 0.95 * kFyd * 20.0 / 5.0;  // V for a required throat of 1 mm
    record.ShearRight = 4.2 * per_mm;
    Calc();
    EXPECT_NEAR(record.EndPlate.WeldThroat, 4.2, 1e-9);
    EXPECT_EQ(messages_out.bytes().find("Stegnaht"), std::string::npos);
    EXPECT_NE(Printed().find(cp850("Stegnaht, Doppelkehlnaht a╬\\w╬r = 4.2 mm")), std::string::npos);
    record.ShearRight = 5.5 * per_mm;
    EXPECT_EQ(Calc(), 1);
    EXPECT_NE(messages_out.bytes().find(
                  cp850("Stegnaht: erf a_w = 5.50 mm > a_max = 0.7·min t = 4.97 mm (DIN 18800-1, El. 519)")),
              std::string::npos)
        << messages_out.bytes();
}

TEST_F(TypConEndPlate, ThroatsOfTheWebWeld) {
    const double per_mm = 0.95 * kFyd * 20.0 / 5.0;  // V for a required throat of 1 mm
    const struct {
        double required, chosen;
    } cases[] = {{1.2, 3.0}, {3.2, 4.0}, {2.95, 3.0}};
    for (const auto& c : cases) {
        record.ShearRight = c.required * per_mm;
        Calc();
        EXPECT_DOUBLE_EQ(record.EndPlate.WeldThroat, c.chosen) << c.required;
    }
}

// The weld's σ_w,R,d = α_w · f_y,k / γ_M takes the weaker of the parts it
// joins, each of its own thickness (DIN 18800-1, Table 1): a plate 45 mm
// thick has 215 N/mm², so 0.95 · 21.5 / 1.1 = 18.568 kN/cm² (the web's
// 240 gave 20.727); the plate bears with 21.5 too.
TEST_F(TypConEndPlate, ThickPlateTakesTheLowerYieldStrength) {
    TypCon_Module().TypConLayoutMirror.PlateT = 45;
    // DIN 18800-1, El. 519 leaves no fillet weld between 45 mm and 7.1 mm:
    // a ≥ √45 − 0.5 = 6.21 mm and a ≤ 0.7 · 7.1 = 4.97 mm.
    EXPECT_EQ(Calc(), 1);
    EXPECT_NE(messages_out.bytes().find(cp850("Stegnaht: keine Kehlnaht nach DIN 18800-1, El. 519 möglich: a_min = "
                                              "(max t)^1/2 - 0.5 = 6.21 mm > a_max = 0.7·min t = 4.97 mm")),
              std::string::npos)
        << messages_out.bytes();
    EXPECT_NEAR(record.EndPlate.WeldStrength, 0.95 * 21.5 / 1.1, 1e-9);
    EXPECT_NEAR(record.EndPlate.WeldStrength, 18.568, 5e-4);
    // alpha_l 2.288 at the end bolt (as the worked example): 1.6 · 2.288 · 4.5 · 21.5 / 1.1 = 322.0 kN
    EXPECT_NEAR(record.EndPlate.BearingPlate, 1.6 * (1.1 * 4.0 / 1.7 - 0.3) * 4.5 * 21.5 / 1.1, 1e-9);
    // the beam's web (7.1 mm) keeps 240: the section as in the worked example
    EXPECT_NEAR(record.EndPlate.SectionResistance, 0.71 * kTau * 20.0, 1e-9);
}

TEST_F(TypConEndPlate, NoBoltRowIsAnInputError) {
    TypCon_Module().TypConLayoutMirror.EndPlate.Rows2 = 0;
    EXPECT_EQ(Calc(), 1);
    EXPECT_NE(messages_out.bytes().find(cp850("Keine Schraubenreihe im Stirnplattenstoß")), std::string::npos);
    const std::string out = Printed();
    EXPECT_EQ(out.find("max. S"), std::string::npos);
    EXPECT_EQ(out.find(" nan"), std::string::npos);
        EXPECT_EQ(out.find("-nan"), std::string::npos);
    EXPECT_EQ(out.find(" inf"), std::string::npos);
    EXPECT_NE(out.find("einzelne Nachweise konnten nicht"), std::string::npos);
}

TEST_F(TypConEndPlate, TypeSelectionModeAddsRowsUntilTheBoltsHold) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.Flag = 1;
    record.RightNotch.Gap = 10;                  // the plate thickness in this mode
    TypCon_Set_Bolt(&record.Bolt, 2, 0, 0, 2.0);  // M20 4.6: e_1 40, e 70, e_2 40, w 80, up to 3 rows
    EXPECT_EQ(Calc(), 0);
    // one row: V_a = 68.54 governs, 150 / (2 · 68.54) = 1.09; two rows: 150 / (4 · 68.54) = 0.55 holds
    EXPECT_EQ(record.EndPlate.BoltRows, 2);
    EXPECT_DOUBLE_EQ(record.EndPlate.PlateWidth, 160.0);  // 2 · 40 + 80
    EXPECT_DOUBLE_EQ(m.EndPlate.Gauge2Dist, 80.0);
    EXPECT_EQ(messages_out.bytes(), "");
    // the plate height is h_V = 30 - 2 · 2.57 = 24.86 cm
    EXPECT_NEAR(record.Layout.LayoutPlateH, 248.6, 1e-9);
    EXPECT_EQ(record.Layout.LayoutRows, 2);

    record.ShearRight = 450;  // three rows: 450 / (6 · 68.54) = 1.09, the table's last row, then the message
    EXPECT_EQ(Calc(), 0);
    EXPECT_EQ(record.EndPlate.BoltRows, 3);
    EXPECT_NE(messages_out.bytes().find(cp850("Querkraft vom Stirnplattenstoß nicht aufnehmbar")), std::string::npos);
}

TEST_F(TypConEndPlate, PrintoutLayoutAndVerdicts) {
    Calc();
    std::string out = Printed();
    EXPECT_NE(out.find("27 0 3.0 %FONT%\\STHLS223.OCM\n"), std::string::npos);
    EXPECT_NE(out.find(cp850("   e╬\\1╬r = 40 mm   e╬\\3╬r = 100 mm   e╬\\2╬r = 30 mm   e = 60 mm\n")), std::string::npos);
    const std::string ok = cp850("  ╬bAlle Nachweise wurden erfolgreich geführt!\n");
    EXPECT_EQ(out.substr(out.size() - ok.size()), ok);
    EXPECT_EQ(TypCon_Module().TypConAllChecksMet, 1);

    record.EndPlate.SectionUtil = 1.0;
    out = Printed();
    EXPECT_NE(out.find(cp850("Ausnutzung V╬\\d╬r╬b/V╬\\R,d╬r╬b = 1.000  ≤  1╬r\n")), std::string::npos);
    EXPECT_EQ(TypCon_Module().TypConCheckFailures, 0);
    record.EndPlate.SectionUtil = 1.01;
    Printed();
    EXPECT_EQ(TypCon_Module().TypConCheckFailures, 1);

    record.EndPlate.SectionUtil = 1.2;
    record.EndPlate.Shear = 600;  // 100 kN per bolt against 79.88
    out = Printed();
    EXPECT_EQ(TypCon_Module().TypConCheckFailures, 2);
    const std::string failed = cp850(" \n ╬bAchtung, einzelne Nachweise konnten nicht geführt werden!\n");
    EXPECT_EQ(out.substr(out.size() - failed.size()), failed);
}

TEST_F(TypConEndPlate, PrintedPitchIsTheCheckedOne) {
    TypConMirror& m = TypCon_Module().TypConLayoutMirror;
    m.PlateH = 300;
    m.EndPlate.Rows2 = 2;
    m.EndPlate.Edge2 = 50;
    for (double e : {200.0, 120.0}) {
        m.EndPlate.Pitch2 = e;
        record.RightNotch.Overhang = 0;
        Calc();
        char line[64];
        std::snprintf(line, sizeof line, "   e = %.0f mm\n", e);
        EXPECT_NE(Printed().find(line), std::string::npos) << e;
    }
}

// A single row bears toward the plate's top with its own end distance,
// printed as checked (not the plate's half height). Row at e_1 30 mm, d_L
// 1.7 cm, e_2 30 mm (≥ 1.5 d_L), e_3 100 mm (≥ 3.0 d_L); DIN 18800-1, El. 805:
//   α_l = 1.1 · 3.0 / 1.7 − 0.3 = 1.6412; V_l,R,d = 1.6 · 1.6412 · 1.0 · 21.818 = 57.29 kN
//   (the half height 100 mm gave α_l 3.0 and 104.73 kN); below V_a 87.74 and the main web's 106.82.
TEST_F(TypConEndPlate, OneRowPicture) {
    TypCon_Module().TypConLayoutMirror.EndPlate.Rows2 = 1;
    TypCon_Module().TypConLayoutMirror.EndPlate.Edge2 = 30;
    Calc();
    EXPECT_NEAR(record.EndPlate.BearingPlate, 1.6 * (1.1 * 3.0 / 1.7 - 0.3) * 1.0 * kFyd, 1e-9);
    EXPECT_NEAR(record.EndPlate.BearingPlate, 57.29, 0.005);
    EXPECT_DOUBLE_EQ(record.EndPlate.BoltResistance, record.EndPlate.BearingPlate);
    EXPECT_EQ(TypCon_Module().TypConBoltCheck, 2);
    const std::string out = Printed();
    EXPECT_NE(out.find("\n0 3.5 0 2.5\n27 0 2.5 %FONT%\\STHLS123.OCM\n"), std::string::npos);
    EXPECT_NE(out.find(cp850("   e╬\\1╬r = 30 mm   e╬\\2╬r = 30 mm   e╬\\3╬r = 100 mm\n")), std::string::npos);
}

class TypConEndPlateRun : public TypConRunTest {
protected:
    ConnectionScope connection;
    CombinationResult result{};
    TypConEndPlateRun() {
        Fill_End_Plate_Connection(&connection.record);
        result.V_z_Ed[kSideRight] = 150000;
    }
};

TEST_F(TypConEndPlateRun, EntersTheLargerOfBoltsAndSection) {
    EXPECT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    // max(25 / 79.88 = 0.313, 0.839)
    EXPECT_NEAR(result.U_a[kSideRight], 0.8386, 5e-5);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_DOUBLE_EQ(r->EndPlate.BoltEdgeHor, 30.0);
    EXPECT_DOUBLE_EQ(r->EndPlate.BoltGauge, 100.0);
    EXPECT_EQ(r->Layout.LayoutRows, 3);
}

TEST_F(TypConEndPlateRun, BothCalculationsOfALoadCaseAgree) {
    TypConRecord r{};
    ASSERT_EQ(TypCon_Fill_Record(&connection.record, &result, &r), 0);
    TypCon_Fill_Layout_Mirror(&r);
    TypCon_Run_First_Calculation(&r);
    EXPECT_DOUBLE_EQ(r.Layout.LayoutPlateH, 200.0);  // there for the drawing
    const EndPlateResults first = r.EndPlate;
    TypCon_CalcEndPlate(&r, nullptr, nullptr);
    EXPECT_EQ(std::memcmp(&first, &r.EndPlate, sizeof first), 0);
}

TEST_F(TypConEndPlateRun, WithoutBoltsTheLoadCaseFails) {
    connection.record.side[kSideRight].n_z_ht = 0;
    ListCapture list;
    std::fputs("#START\n", list.stream());
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 1);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
    // the finding stands in the list
    EXPECT_NE(list.bytes().find(cp850(" \n ╬bDer Nachweis kann nicht geführt werden ==>╬r\n Keine Schraubenreihe im "
                                      "Stirnplattenstoß (n = 0)\n#END_OF_TEXT\n")),
              std::string::npos);
}

}  // namespace
