// Fin plate (type 3) worked by hand: code 5 (f_y,k 240), γ_M 1.1, M20 4.6
// with Δd 2 mm (d_L 2.2 cm); beam H 310, Tf 11, Tw 7; plate 230 × 120 × 10;
// one column at e_1x 60, three rows 45 below the plate's top (85 below the
// beam's) and e 70; s 10; V 60 kN.
// f_y,d = 24 / 1.1 = 21.818, τ_R,d = 12.597, σ_w,R,d = 0.95 · 21.818 = 20.727.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_fin_plate.h"

namespace {

class TypConFinPlate : public TypConTest {
protected:
    TypConRecord record{};
    TypConFinPlate() { Fill_Fin_Plate_Example(&record); }
};

TEST_F(TypConFinPlate, HandWorkedExample) {
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    const FinPlateResults& r = record.FinPlate;
    // A_n = 1.0 · 23 - 3 · 1.0 · 2.2 = 16.4 cm²
    EXPECT_NEAR(r.ANet, 16.4, 1e-9);
    // The holes symmetric (45 from either edge): the net centroid at the middle,
    // I_n = 1.0 · 23³ / 12 - 3 · 1.0 · 2.2³ / 12 - 2 · 2.2 · 7² = 1013.917 - 2.662 - 215.6 = 795.655 cm⁴,
    // W_n = 795.655 / 11.5 = 69.19 cm³ (the holes' own inertia left out gave 69.42)
    EXPECT_NEAR(r.WNet, 69.187, 5e-4);
    EXPECT_NEAR(r.WT, 23.0 / 3.0, 1e-9);
    // M_T = (0.7 + 1.0) · 60 / 2 = 51 kNcm; M = 60 · (1.0 + 6.0) = 420 kNcm
    EXPECT_NEAR(r.MT, 51.0, 1e-9);
    EXPECT_NEAR(r.MCrit, 420.0, 1e-9);
    EXPECT_EQ(r.CritCol, 1);
    // U_M = 420 / 69.19 / 21.818 = 0.2782; U_Q = √3 · 1.5 · 60 / 16.4 / 21.818 = 0.436
    // U_T = √3 / 2 · 51 / 7.667 / 21.818 = 0.2640; U_QT = √3 · (5.488 + 6.652) / 21.818 = 0.9637
    EXPECT_NEAR(r.UM, 0.2782, 5e-5);
    EXPECT_NEAR(r.UQ, 0.4357, 5e-5);
    EXPECT_NEAR(r.UT, 0.2640, 5e-5);
    EXPECT_NEAR(r.UQT, 0.9637, 5e-5);
    EXPECT_EQ(r.StressCase, 4);
    EXPECT_EQ(r.Governing, 4);
    // a_w,req = (30 / (23 · 20.727) + 25.5 / (23 · 20.727)) · 10 = 1.164 mm;
    // a_w,min = √10 - 0.5 = 2.662; a_w = int(2.662 + 1) = 3 mm
    EXPECT_NEAR(r.AwReq, 1.1642, 5e-5);
    EXPECT_NEAR(r.AwMin, 2.6623, 5e-5);
    EXPECT_DOUBLE_EQ(r.Aw, 3.0);
    EXPECT_DOUBLE_EQ(TypCon_Module().TypConFinWeldThroat, 3.0);
    // τ_w = 5 · 60 / (23 · 3) + 5 · 51 / (3 · 23) = 4.348 + 3.696 = 8.043; / 20.727 = 0.388
    EXPECT_NEAR(r.UWeld, 0.3881, 5e-5);
    // I_p = 3 / 12 · 7² · 8 = 98 cm²; S_max = 60 · √((1/3)² + (2 · 7 / 98 · 3.5)²) = 36.06 kN
    EXPECT_NEAR(r.SMax, 36.056, 5e-4);
    // V_a = 0.6 · 40 · π · 2² / 4 / 1.1 = 68.54 kN
    EXPECT_NEAR(r.Va, 68.544, 5e-4);
    // web, vertical spacing: r = 7 / 2.2, alpha_l = 1.08 r - 0.77 = 2.6664; 2.0 · 2.6664 · 0.7 · 21.818 = 81.45
    EXPECT_NEAR(r.BearingWeb, 81.447, 5e-3);
    // plate, vertical end distance: the top bolt 45 below the plate's top (the bottom one 230 - 45 - 140 = 45
    // above its bottom), r = 4.5 / 2.2: alpha_l = 1.1 r - 0.3 = 1.95; 2 · 1.95 · 1.0 · 21.818 = 85.09
    // (the horizontal end distance r = 5.0 / 2.2 would give 2.2 and 96.00)
    EXPECT_NEAR(r.BearingPlate, 2.0 * (1.1 * 4.5 / 2.2 - 0.3) * 1.0 * 24.0 / 1.1, 1e-9);
    EXPECT_NEAR(r.BearingPlate, 85.09, 0.005);
    EXPECT_NEAR(r.BoltResistance, r.Va, 1e-12);
    EXPECT_EQ(r.BearingCase, 0);
    // 36.06 / 68.54 = 0.526
    EXPECT_NEAR(r.UBolt, 0.5260, 5e-5);
    EXPECT_NEAR(r.UMax, r.UQT, 1e-12);
    EXPECT_EQ(r.DistanceFault, 0);
    EXPECT_DOUBLE_EQ(r.EdgePlateMm, 50.0);
    EXPECT_EQ(TypCon_Module().TypConFinPlateMarker, 17);
    EXPECT_STREQ(TypCon_Module().TypConGradeText, "S235 (St37)");
    EXPECT_STREQ(TypCon_Module().TypConBoltClassText, "4.6SL");
}


// The beam web's shear at the holes stops the calculation: the printout
// names that check with its values and prints no values of the checks not
// made. 0.9 · V_z,pl,d = 0.9 · (31.0 − 1.1 − 3 · 2.2) · 0.7 · 12.597 =
// 184.9 kN < V = 800 kN: U = 4.33.
TEST_F(TypConFinPlate, WebShearThatStopsIsPrintedWithItsValues) {
    record.ShearRight = 800;
    EXPECT_EQ(TypCon_CalcFinPlate(&record, nullptr), 1);
    const FinPlateResults& r = record.FinPlate;
    EXPECT_NEAR(r.WebShearRd, 0.9 * (31.0 - 1.1 - 3 * 2.2) * 0.7 * 24.0 / 1.1 * 0.5773502691896258, 1e-9);
    EXPECT_NEAR(r.WebShearRd, 184.9, 0.05);
    EXPECT_NEAR(r.UMax, 800.0 / r.WebShearRd, 1e-9);
    ListCapture list;
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    const std::string out = list.bytes();
    EXPECT_NE(out.find(cp850("     V = 800.0 kN > 0.9·V╬\\z,pl,d╬r = 184.9 kN")), std::string::npos) << out;
    EXPECT_EQ(out.find(cp850("V╬\\a,R,d╬r")), std::string::npos);
    EXPECT_NE(out.find(cp850("Nachweis nicht erfüllt!")), std::string::npos);
}

// The chosen throat obeys DIN 18800-1, El. 519 with both parts it joins:
// plate 45 mm, main web 9 mm: a_min = √45 − 0.5 = 6.21 mm, a_max = 0.7 · 9
// = 6.3 mm; int(6.21 + 1) = 7 would pass a_max, so 6.3 mm. A main web of
// 8.6 mm leaves a_max = 6.02 < 6.21 mm: no fillet weld, an error by name.
TEST_F(TypConFinPlate, TheChosenThroatObeysDinsRules) {
    record.RightElement.PlateT = 45;
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    EXPECT_NEAR(record.FinPlate.AwMin, std::sqrt(45.0) - 0.5, 1e-9);
    EXPECT_NEAR(record.FinPlate.AwMax, 6.3, 1e-9);
    EXPECT_NEAR(record.FinPlate.Aw, 6.3, 1e-9);
    record.MainBeam.Tw = 8.6;
    ListCapture errors;
    EXPECT_EQ(TypCon_CalcFinPlate(&record, errors.stream()), 1);
    EXPECT_NE(errors.bytes().find(cp850("Schweißnaht des Fahnenblechs: keine Kehlnaht nach DIN 18800-1, El. 519 "
                                        "möglich: a_min = (max t)^1/2 - 0.5 = 6.21 mm > a_max = 0.7·min t = 6.02 mm")),
              std::string::npos)
        << errors.bytes();
}
TEST_F(TypConFinPlate, EachPartTakesTheTopBoltsOwnVerticalEdge) {
    // The plate's top 10 below the beam's, the top bolt 40 below the beam's
    // top: 30 below the plate's top, 40 below the web's.
    record.RightNotch.Overhang = 10;
    record.EdgeVert = 40;
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    // check 3, web: r = 4.0 / 2.2, alpha_l = 1.1 r - 0.3 = 1.7; 2.0 · 1.7 · 0.7 · 21.818 = 51.93 kN
    EXPECT_NEAR(record.FinPlate.BearingWeb, 51.927, 5e-3);
    EXPECT_NEAR(TypCon_Module().TypConFinAlpha[2], 1.7, 1e-9);
    // check 7, plate: r = 3.0 / 2.2, alpha_l = 1.1 r - 0.3 = 1.20 (r_2 = 5.0 / 2.2, r_3 = 3.5 full);
    // 2.0 · 1.20 · 1.0 · 21.818 = 52.36 kN, where 140 from the main beam's top gave 3.0 and 130.9
    EXPECT_NEAR(record.FinPlate.BearingPlate, 52.36, 0.005);
    EXPECT_STREQ(TypCon_Module().TypConFinBearingText, "horizontaler Rand");
    EXPECT_EQ(record.FinPlate.BearingCase, 3);  // 51.93 is below 52.36 and V_a 68.54
    // The net section about its own centroid, the holes where they lie (3,
    // 10 and 17 cm below the plate's top, 6 above its bottom):
    // A_n = 23 - 3 · 2.2 = 16.4 cm², S_top = 23 · 11.5 - 2.2 · (3 + 10 + 17) = 198.5 cm³, z_c = 12.104 cm;
    // I_top = 23³ / 3 - 2.2 · (3 · 2.2² / 12 + 3² + 10² + 17²) = 4055.667 - 878.262 = 3177.405 cm⁴,
    // I_n = 3177.405 - 16.4 · 12.104² = 774.83 cm⁴; W_n = 774.83 / 12.104 = 64.02 cm³
    // (the holes placed symmetric about the middle gave 69.42, +8.4 %)
    EXPECT_NEAR(record.FinPlate.WNet, 64.016, 5e-3);
    // σ_B = M / W_n = 420 / 64.016 = 6.561 kN/cm²
    EXPECT_NEAR(record.FinPlate.SigmaB, 420.0 / 64.016, 5e-4);
}

TEST_F(TypConFinPlate, WebShearFailureStopsWithItsUtilisation) {
    record.ShearRight = 200;
    ListCapture errors;
    EXPECT_EQ(TypCon_CalcFinPlate(&record, errors.stream()), 1);
    // 200 / (0.9 · (31 - 1.1 - 6.6) · 0.7 · 12.597) = 1.0815
    EXPECT_NEAR(record.FinPlate.UMax, 200.0 / (0.9 * 23.3 * 0.7 * 24.0 / 1.1 * 0.5773502691896258), 1e-9);
    EXPECT_GT(record.FinPlate.UMax, 1.0);
    EXPECT_DOUBLE_EQ(record.FinPlate.UQT, 0.0);
    // The check that stopped, with its values (the words changed on purpose: they named no values).
    EXPECT_EQ(errors.bytes(), cp850(" Schub im Steg des Querträgers an den Schraubenlöchern: V = 200.0 kN > "
                                    "0.9·V╬\\z,pl,d╬r = 0.9·(h - t╬\\f╬r - n·d╬\\L╬r)·s·Í╬\\R,d╬r = "
                                    "0.9·(31.00 - 1.10 - 3·2.20)·0.70·12.597 = 184.9 kN\n"));
}

TEST_F(TypConFinPlate, InputErrorsMarkTheUtilisationFailed) {
    struct Case {
        const char* what;
        void (*change)(TypConRecord*);
    };
    const Case cases[] = {
        {"no net web height", [](TypConRecord* r) { r->RowsVert = 14; }},
        {"no plate", [](TypConRecord* r) { r->RightElement.PlateT = 0; }},
        {"no bolt columns", [](TypConRecord* r) { r->RightElement.BoltsHor = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Fin_Plate_Example(&record);
        c.change(&record);
        EXPECT_EQ(TypCon_CalcFinPlate(&record, nullptr), 1);
        EXPECT_DOUBLE_EQ(record.FinPlate.UMax, -1.0);
    }
}

// A calculation that stops names the check and the values it found.
TEST_F(TypConFinPlate, AStopNamesTheCheckAndItsValues) {
    record.RightBeam.Tw = 0;
    ListCapture errors;
    EXPECT_NE(TypCon_CalcFinPlate(&record, errors.stream()), 0);
    const std::string found = errors.bytes();
    EXPECT_EQ(found.rfind(cp850(" Nettosteghöhe des Querträgers h - t╬\\f╬r - n·d╬\\L╬r = "), 0), 0u) << found;
    EXPECT_NE(found.find(cp850("t╬\\w╬r = 0.0 mm: <= 0\n")), std::string::npos) << found;
}

TEST_F(TypConFinPlate, ZeroShearRunsOn) {
    record.ShearRight = 0;
    ListCapture errors;
    EXPECT_EQ(TypCon_CalcFinPlate(&record, errors.stream()), 0);
    EXPECT_EQ(errors.bytes(), " Querkraft <= 0\n");
    EXPECT_DOUBLE_EQ(record.FinPlate.SMax, 0.0);
}

TEST_F(TypConFinPlate, PrintoutLines) {
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    ListCapture list;
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    const std::string out = list.bytes();
    EXPECT_EQ(out.rfind(cp850("   ╬bQuerschnittswerte Fahnenblech (Schnitt Schraubenreihe 1)\n"), 0), 0u);
    EXPECT_NE(out.find(cp850("     Nachweis Abscheren maßgebend.\n")), std::string::npos);
    const std::string last = cp850("   ╬bMaximale Ausnutzung  0.96  <  1╬r  ╬b⇒ Nachweis erfüllt!\n");
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last);
    EXPECT_NE(out.find(cp850("     A╬\\n╬r = 16.4 cm╬/2╬r   W╬\\yn╬r = 69.2 cm╬/3╬r   W╬\\T╬r = 7.7 cm╬/3╬r\n")),
              std::string::npos);

    TypConRecord none{};
    TypCon_Print_FinPlate(nullptr, &none, 1);  // nothing without a stream
}

TEST_F(TypConFinPlate, FinalLineAtExactlyOneAndBeyond) {
    ListCapture list;
    record.FinPlate.UMax = 1.0;
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    EXPECT_NE(list.bytes().find(cp850("Maximale Ausnutzung  1.00  ≤  1╬r  ╬b⇒ Nachweis erfüllt!\n")), std::string::npos);
    list.clear();
    record.FinPlate.UMax = 1.2;
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    EXPECT_NE(list.bytes().find(cp850("Maximale Ausnutzung  1.20  >  1╬r  ╬b⇒ Nachweis nicht erfüllt!\n")),
              std::string::npos);
    list.clear();
    record.FinPlate.UMax = -1.0;  // a check that could not be made is never met
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    EXPECT_NE(list.bytes().find(cp850("Nachweis nicht erfüllt!\n")), std::string::npos);
}

TEST_F(TypConFinPlate, DistanceWarningsOnlyWhereTheyApply) {
    ListCapture list;
    record.FinPlate.DistanceFault = 1;
    record.FinPlate.Code[5] = 4;
    TypCon_Print_FinPlate(list.stream(), &record, 1);
    const std::string out = list.bytes();
    EXPECT_EQ(out.find(cp850("Randabstände im Querträger!")), std::string::npos);
    // The distances fail the plate, and the last line ends as every line does.
    const std::string tail =
        cp850("nicht erfüllt!\n\n\n   ╬bAchtung, unzulässige Schrauben-/ Randabstände im Fahnenblech!\n");
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
}

TEST_F(TypConFinPlate, InputBlockNamesAPlateGirder) {
    record.MainBeam.Kind = 3;
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    ListCapture list;
    TypCon_Print_FinPlate(list.stream(), &record, 0);
    const std::string out = list.bytes();
    EXPECT_EQ(out.rfind(cp850(" ╬bHauptträger:╬r Blechträger       h = 400.0 mm    b = 180.0 mm\n"), 0), 0u);
    EXPECT_NE(out.find(cp850(" ╬bQuerträger:╬r  IPE300   h = 310.0 mm")), std::string::npos);
    EXPECT_NE(out.find(cp850("   n╬\\z╬r = 3  e╬\\1╬r = 85.0 mm  e╬\\╬r = 70.0 mm\n")), std::string::npos);
}

}  // namespace
