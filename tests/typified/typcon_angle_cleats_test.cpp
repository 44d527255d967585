// Angle cleats (type 0) worked by hand: code 5, γ_M 1.1 (f_y,d 21.818,
// τ_R,d 12.597, σ_w,R,d 20.727 kN/cm²); main beam H 400, Tw 9, Tf 14; beam
// H 250, Tf 10, Tw 6.5, no notch; cleats 80 × 60 × 8, 200 long; s 8; one
// M20 4.6 per angle (Δd 2, d_L 2.2 cm) with e_1 10 cm; V 100 kN.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_run.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;
constexpr double kTau = kFyd * 0.5773502691896258;
constexpr double kSigmaW = 0.95 * kFyd;

class TypConAngleCleats : public TypConTest {
protected:
    TypConRecord record{};
    TypConAngleCleats() { Fill_Angle_Cleat_Example(&record); }
    std::string Printed() {
        ListCapture list;
        TypCon_Print_AngleCleats(list.stream(), &record, 1);
        return list.bytes();
    }
};

TEST_F(TypConAngleCleats, HandWorkedExample) {
    ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    const CleatResults& c = record.Cleat;
    // section 1-1 without a notch: 0.9 · 12.597 · (25 - 1.0) · 0.65 = 176.86 kN
    EXPECT_NEAR(c.VRdNotch[2], 0.9 * kTau * 24.0 * 0.65, 1e-9);
    EXPECT_NEAR(c.VRdNotch[2], 176.86, 0.005);
    // the web over the angle length: 12.597 · 0.65 · 20 = 163.76 kN
    EXPECT_NEAR(c.VRdWeb[2], 163.76, 0.005);
    EXPECT_DOUBLE_EQ(c.VRdBeam[2], c.VRdWeb[2]);
    // ΔV = 0 and s = t_w: the angles carry nothing
    EXPECT_DOUBLE_EQ(c.VAngles[2], 0.0);
    // end weld: 5 · 100 / (20 · 20.727) = 1.206 mm, chosen 3 mm, 500 / 60 = 8.33 kN/cm²
    EXPECT_NEAR(c.Weld3Req[2], 500.0 / (20.0 * kSigmaW), 1e-9);
    EXPECT_DOUBLE_EQ(c.Weld3[2], 3.0);
    EXPECT_NEAR(c.Weld3Stress[2], 8.333, 5e-4);
    EXPECT_DOUBLE_EQ(c.Weld2[2], 3.0);
    EXPECT_DOUBLE_EQ(c.Weld1[2], 3.0);
    // section 2-2: (2/3) · 12.597 · 0.8 · 20 = 134.37 kN per angle
    EXPECT_NEAR(c.VRdAngles[2], 2.0 * 134.37, 0.01);
    EXPECT_EQ(c.AngleCheck[2], 1);
    // bolt: V_a = 0.6 · 40 · π · 2.0² / 4 / 1.1 = 68.54; bearing at the cap 3.0:
    // main web 2.0 · 3.0 · 0.90 · 21.818 = 117.82, angle 2.0 · 3.0 · 0.8 · 21.818 = 104.73
    EXPECT_NEAR(c.VaRd[2], 68.544, 5e-4);
    EXPECT_NEAR(c.VlHRd[2], 2.0 * 3.0 * 0.9 * kFyd, 1e-9);
    EXPECT_NEAR(c.VlWRd[2], 2.0 * 3.0 * 0.8 * kFyd, 1e-9);
    EXPECT_EQ(c.BoltCheck[2], 1);
    // group: w = 3 cm at z = 10 cm; F(u) = √((10u)² + (1 - 3u)²) is least at u = 3/109 = 0.02752;
    // then k V_R = (V/2) √(1 + (w/z)²) = 52.20 kN, S_ah = 0.15 V = 15.0, S_av = V/2 = 50.0
    EXPECT_DOUBLE_EQ(c.GaugeMm[2], 30.0);
    EXPECT_NEAR(c.BoltForce[2], 50.0 * std::sqrt(1.09), 1e-3);
    // (the grid stops at u* = 0.02752, a little before 3/109: the horizontal part to 2e-3 kN)
    EXPECT_NEAR(c.BoltForceHor[2], 15.0, 2e-3);
    EXPECT_NEAR(c.BoltForceVert[2], 50.0, 1e-3);
    EXPECT_NEAR(c.ContactForce[2], 15.0, 2e-3);
    // k = 50 / (68.544 · 10 / √109) = 0.7616
    EXPECT_NEAR(c.BoltUtil[2], 50.0 / (68.54399 * 10.0 / std::sqrt(109.0)), 1e-4);
    EXPECT_DOUBLE_EQ(c.MaxBoltUtil, c.BoltUtil[2]);
}

TEST_F(TypConAngleCleats, BaseValueIsTheDesignWebResistance) {
    // a notch type without a section takes the base value 0.9 (h - t) t_s τ_R,d = 176.86 kN
    record.RightNotch.Type = 5;
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_NEAR(record.Cleat.VRdNotch[2], 0.9 * 24.0 * 0.65 * kTau, 1e-9);
    EXPECT_EQ(record.Cleat.NotchCheck[2], 0);
}

TEST_F(TypConAngleCleats, ThroatsAreRoundedUpToWholeMillimetres) {
    // s = 10 > t_w: the angles carry V, a_w2,req = 5 V / (20 · 20.727)
    record.RightNotch.Gap = 10;
    const double per_mm = 20.0 * kSigmaW / 5.0;
    const struct {
        double required, chosen;
    } cases[] = {
        // Every required throat above a whole millimetre gets the next one:
        // 3.005 mm is more than 3 mm and takes 4 mm. Where the next one
        // would pass a_max = 0.7 · min(8, 6.5) = 4.55 mm of DIN 18800-1,
        // El. 519, the tenth within it: 4.5 mm stays 4.5 (5 mm before);
        // 4.6 mm has none and takes 5 mm (the weld is marked).
        {3.005, 4.0}, {3.02, 4.0}, {1.5, 3.0}, {4.0, 4.0}, {4.5, 4.5}, {4.6, 5.0},
    };
    for (const auto& c : cases) {
        record.ShearRight = c.required * per_mm;
        TypCon_CalcAngleCleats(&record, nullptr, nullptr);
        EXPECT_NEAR(record.Cleat.Weld2Req[2], c.required, 1e-9);
        EXPECT_DOUBLE_EQ(record.Cleat.Weld2[2], c.chosen) << c.required;
    }
}

// DIN 18800-1, El. 519 with the angle and the 6.5 mm web: angles 15 mm
// thick ask a ≥ √15 − 0.5 = 3.37 mm, so 4 mm (not the 3 mm of a small
// load); angles 30 mm thick ask a ≥ √30 − 0.5 = 4.98 mm above a_max =
// 0.7 · 6.5 = 4.55 mm: no fillet weld, marked and named in the list.
TEST_F(TypConAngleCleats, ThroatsFollowDinsLeastAndLargest) {
    record.RightNotch.Gap = 10;
    record.ShearRight = 1.5 * 20.0 * kSigmaW / 5.0;  // a_w2,req 1.5 mm
    record.RightElement.AngleT = 15;
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(record.Cleat.Weld2[2], 4.0);
    record.RightElement.AngleT = 30;
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_NE(record.Cleat.ErrorFlags[kCleatWeldsTooThick][2], 0);
    EXPECT_NE(Printed().find(cp850("  ╬b Achtung, keine Kehlnaht nach DIN 18800-1, El. 519 möglich: a╬\\min╬r = (max "
                                   "t)╬/1/2╬r - 0.5 = 4.98 mm > a╬\\max╬r = 0.7·min t = 4.55 mm  (Rechte Trägerseite)\n")),
              std::string::npos);
}

// Angles that carry nothing are welded constructively with the road's own
// throat, which obeys DIN 18800-1, El. 519 with the angle and the 6.5 mm
// web: 8 mm angles ask a ≥ √8 − 0.5 = 2.33 mm, so 3 mm; 15 mm angles ask
// a ≥ √15 − 0.5 = 3.37 mm, so 4 mm ≤ a_max = 0.7 · 6.5 = 4.55 mm (never
// the 3 mm the rule forbids).
TEST_F(TypConAngleCleats, ConstructiveWeldsFollowDinsLeastThroat) {
    const struct {
        double angle_t;
        const char* words;
    } cases[] = {{8, cp850("Kehlnähte 1 und 2: Anschluss konstruktiv mit a╬\\w╬r = 3 mm\n")},
                 {15, cp850("Kehlnähte 1 und 2: Anschluss konstruktiv mit a╬\\w╬r = 4 mm\n")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle_t);
        record.RightElement.AngleT = c.angle_t;
        ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
        EXPECT_DOUBLE_EQ(record.Cleat.VAngles[2], 0.0);  // V = 100 kN < V_R,d of the beam end 163.76 kN
        EXPECT_NE(Printed().find(c.words), std::string::npos);
    }
}

TEST_F(TypConAngleCleats, GaugeAndTheLoadOnTheAngles) {
    record.RightElement.Gauge3 = 45;  // Gauge1 ≤ 0: half the leg all the same
    record.ShearRight = 200;          // above V_R,d of the beam end, 163.76
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(record.Cleat.GaugeMm[2], 30.0);
    EXPECT_NEAR(record.Cleat.VAngles[2], 200.0 - 163.76, 0.005);  // s = t_w: ΔV
    record.RightNotch.Gap = 8.5;
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(record.Cleat.VAngles[2], 200.0);  // s above t_w: all of V

    record.RightNotch.Gap = 0;  // no lever arm: the shear value of section 2-2
    TypCon_CalcAngleCleats(&record, nullptr, nullptr);
    EXPECT_EQ(record.Cleat.AngleCheck[2], 1);
    EXPECT_DOUBLE_EQ(record.Cleat.VRdAngles[2], record.Cleat.VRdAnglesShear[2]);
}

TEST_F(TypConAngleCleats, InputErrorsFailTheLoadCaseAndAreListed) {
    record.SideMode = 1;
    record.ShearLeft = 100;
    record.EdgeVert = 50 + 20;  // e_1 = 2.0 cm < 1.2 · 2.0
    EXPECT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 1);
    const std::string out = Printed();
    EXPECT_NE(out.find(cp850("  ╬b╬u  Achtung, es wurden folgende Fehler in den Eingabedaten gefunden:\n\n"
                             "    Randabstand e1 zu klein!  (Linke Trägerseite)\n")),
              std::string::npos);
    EXPECT_EQ(out.find("Alle Nachweise"), std::string::npos);
    EXPECT_EQ(out.find("einzelne Nachweise"), std::string::npos);
}

TEST_F(TypConAngleCleats, CleanVerdictAndTheWeldFlag) {
    ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    const std::string clean = Printed();
    const std::string verdict = cp850(" ╬b╬u  Alle Nachweise wurden erfolgreich geführt!\n");
    EXPECT_EQ(clean.substr(clean.size() - verdict.size()), verdict);
    record.Cleat.ErrorFlags[kCleatWeldsTooThick][2] = 1;  // not an input error, but no success
    const std::string welds = Printed();
    EXPECT_EQ(welds.find("Fehler in den Eingabedaten"), std::string::npos);
    // The side, the largest throat chosen and DIN's rule: a_max = 0.7 · min(8, 6.5) = 4.55 mm.
    const CleatResults& c = record.Cleat;
    char line[200];
    std::snprintf(line, sizeof line,
                  cp850("  ╬b Achtung, unzulässige Schweißnahtdicke: gew. a╬\\w╬r = %.1f mm > a╬\\max╬r = 0.7·min t = "
                        "4.55 mm (DIN 18800-1, El. 519)  (Rechte Trägerseite)\n\n"),
                  std::max(std::max<double>(c.Weld1[2], c.Weld2[2]), c.Weld3[2]));
    const std::string tail = std::string(line) + cp850(" ╬b╬u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n");
    EXPECT_EQ(welds.substr(welds.size() - tail.size()), tail);
}

TEST_F(TypConAngleCleats, BothSidesInOrderWithTheMainWeb) {
    record.SideMode = 4;
    record.ShearLeft = 100;
    ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    const std::string out = Printed();
    const size_t left = out.find(cp850("\n ╬b╬uLinker Querträger\n\n"));
    const size_t gap = out.find(cp850("\n\n\n\n\n ╬b╬uRechter Querträger\n\n"));
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(gap, std::string::npos);
    EXPECT_LT(left, gap);
    const std::string web = cp850("  \n ╬bNachweis Lochleibungsspannungen im Hauptträger \n");
    const size_t first = out.find(web);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, gap);
    EXPECT_NE(out.find(web, gap), std::string::npos);
    // (52.20 + 52.20) / 117.82 = 0.886
    EXPECT_NE(out.find(cp850("Ausnutzung =  S╬\\d╬r╬b / V╬\\lH,R,d╬r╬b = 0.886 < 1╬r\n\n\n")), std::string::npos);
}

TEST_F(TypConAngleCleats, SymbolPictureAndUtilisationOfOne) {
    ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    record.Cleat.BoltUtil[2] = 1.0;
    std::string out = Printed();
    EXPECT_NE(out.find("27 0 2.8 %FONT%\\STHLW016.OCM\n"), std::string::npos);
    EXPECT_NE(out.find(cp850(" ==> ╬bAusnutzung S╬\\d╬r╬b/S╬\\R,d╬r╬b = 1.000 ≤ 1╬r\n")), std::string::npos);
    EXPECT_EQ(out.find("<===="), std::string::npos);
    record.RowsVert = 2;
    record.PitchVert = 70;
    ASSERT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    out = Printed();
    EXPECT_NE(out.find("27 0 2.8 %FONT%\\STHLW116.OCM\n"), std::string::npos);
}

TEST_F(TypConAngleCleats, LegShorterThanTheNotchIsAWarning) {
    record.RightNotch = TypConNotch{3, 40, 100, 8, 10, 20};
    record.EdgeVert = 220;
    EXPECT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 0);
    EXPECT_EQ(record.Cleat.ErrorFlags[kCleatLegShort][2], -1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0].rfind(cp850("Achtung, der Winkelschenkel ist kürzer"), 0), 0u);
    const std::string out = Printed();
    EXPECT_NE(out.find(cp850("Die Winkel verstärken den Träger nicht")), std::string::npos);
    EXPECT_EQ(out.find("Fehler in den Eingabedaten"), std::string::npos);
}

TEST_F(TypConAngleCleats, NothingToCheckIsAnInputErrorNeverANumberOutOfNothing) {
    struct Case {
        const char* what;
        void (*change)(TypConRecord*);
        int flag;
    };
    const Case cases[] = {
        {"no angle length", [](TypConRecord* r) { r->RightElement.PlateH = 0; }, kCleatDimensionZero},
        {"no leg", [](TypConRecord* r) { r->RightElement.LegA = 0; }, kCleatDimensionZero},
        {"eleven bolts", [](TypConRecord* r) { r->RowsVert = 11; r->PitchVert = 70; }, kCleatTooManyBolts},
        {"a notch deeper than the beam", [](TypConRecord* r) { r->RightNotch = TypConNotch{1, 260, 120, 8, 0, 0}; },
         kCleatDimensionZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Angle_Cleat_Example(&record);
        c.change(&record);
        EXPECT_EQ(TypCon_CalcAngleCleats(&record, nullptr, nullptr), 1);
        EXPECT_EQ(record.Cleat.ErrorFlags[c.flag][2], 1);
        EXPECT_DOUBLE_EQ(record.Cleat.BoltUtil[2], -1.0);
        const std::string out = Printed();
        EXPECT_EQ(out.find(" nan"), std::string::npos);
        EXPECT_EQ(out.find("-nan"), std::string::npos);
        EXPECT_EQ(out.find(" inf"), std::string::npos);
        EXPECT_NE(out.find(cp850("(Rechte Trägerseite)")), std::string::npos);
    }
}

class TypConAngleCleatRun : public TypConRunTest {
protected:
    ConnectionScope connection;
    CombinationResult result{};
    TypConAngleCleatRun() { Fill_Angle_Cleat_Connection(&connection.record); }
};

// Each side enters its own utilisation: V gives k = V / (2 · 0.95783 · 68.544).
TEST_F(TypConAngleCleatRun, EachSideEntersItsOwnUtilisation) {
    const double per_kN = 1.0 / (2.0 * 68.54399 * 10.0 / std::sqrt(109.0));
    result.V_z_Ed[kSideLeft] = 1.2 / per_kN * 1000.0;
    result.V_z_Ed[kSideRight] = 0.8 / per_kN * 1000.0;
    EXPECT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    EXPECT_NEAR(result.U_a[kSideLeft], 1.2, 1e-3);
    EXPECT_NEAR(result.U_a[kSideRight], 0.8, 1e-3);
}

TEST_F(TypConAngleCleatRun, RightSideOnlyEntersTheHandWorkedValue) {
    connection.record.side[kSideLeft].present = 0;
    connection.record.main_beam.t_w = 9;
    result.V_z_Ed[kSideRight] = 100000;
    result.U_a[kSideLeft] = 7.0;
    ListCapture list;
    std::fputs("#START\n", list.stream());
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 0);
    // max(0.762, 100 / 163.76 = 0.611, 100 / 268.73 = 0.372)
    EXPECT_NEAR(result.U_a[kSideRight], 0.7616, 1e-4);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], 7.0);
    EXPECT_NE(list.bytes().find(cp850("Alle Nachweise wurden erfolgreich geführt!\n#END_OF_TEXT\n")),
              std::string::npos);
}

// The end-weld detail draws the beam end flush with the cleats' outer face,
// so only a side whose gap equals the cleat thickness hands its chosen end
// weld to the drawing; a smaller gap is welded but not drawn in detail, a
// larger one has no end weld.
TEST_F(TypConAngleCleatRun, EndWeldDetailOnlyWhereTheGapEqualsTheCleat) {
    struct Case { const char* what; double s; bool detail; };
    const Case cases[] = {
        {"gap = cleat thickness 8 mm", 8.0, true},
        {"gap 5 mm < 8 mm: welded, the detail would show another joint", 5.0, false},
        {"gap 12 mm > 8 mm: no end weld", 12.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connection.record.side[kSideLeft].present = 0;
        ConnectionSide& side = connection.record.side[kSideRight];
        side.cleat.t_fo = 8;
        side.a_w2 = 4;
        side.s = c.s;
        result.V_z_Ed[kSideRight] = 100000;
        ListCapture list;
        std::fputs("#START\n", list.stream());
        ASSERT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 0);
        const TypConRecord* r = TypCon_Global_Record();
        if (c.detail) {
            EXPECT_GT(r->Cleat.Weld3[2], 0.0);
            EXPECT_DOUBLE_EQ(r->RightElement.WeldGap, r->Cleat.Weld3[2]);
        } else {
            EXPECT_DOUBLE_EQ(r->RightElement.WeldGap, 0.0);
        }
        EXPECT_DOUBLE_EQ(r->LeftElement.WeldGap, 0.0);
    }
}

TEST_F(TypConAngleCleatRun, LeftSideOnly) {
    connection.record.side[kSideRight].present = 0;
    result.V_z_Ed[kSideLeft] = 100000;
    result.U_a[kSideRight] = 7.0;
    EXPECT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    EXPECT_EQ(TypCon_Global_Record()->SideMode, 1);
    EXPECT_NEAR(result.U_a[kSideLeft], 0.7616, 1e-4);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], 7.0);
    EXPECT_DOUBLE_EQ(TypCon_Global_Record()->RightBeam.H, 250.0);  // the left side's copy
}

}  // namespace
