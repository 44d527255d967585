// The connection data check: corrections for the code, the element and its
// position on the web, the notch and fit tests with their list lines and
// message windows, the web-reinforcement switch and the bearing share of
// slotted holes.
//
// The record is the defaults: IPE300 (h 300, t_w 7.1, t_f 10.7, r 15) on the
// right of an IPE400 (h 400, b 180, t_w 8.6, t_f 13.5, r 21) with two
// L100X10 cleats (t 10, r 12) 150 long, ü_o 60, a top notch e_o 40, a_o 90
// drilled with r_b 8.5, s 10; two main-beam rows 40 + 70 and two vertical
// rows 40 + 70 with one horizontal row at 40; M20 bolts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "data_check_fixture.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_tension.h"
#include "material/fastener_record.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

const char* const kRight = cp850("Träger rechts: ");
const char* const kLeft = cp850("Träger links: ");

class ConnectionDataCheck : public DataCheckTest {};

TEST_F(ConnectionDataCheck, TheDefaultsPassWithHeadingAndOkLine) {
    EXPECT_EQ(Check(), 0);
    const std::vector<std::string> lines = Text_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], cp850("╬HDatencheck"));
    EXPECT_EQ(lines[1], Mark_Ok());
    EXPECT_TRUE(Error_Lines().empty());
    // Derived: D1 = H = 400, D2 = T_w / 2 = 4.3; ü_u = 300 - (60 + 150) = 90,
    // h_u = 400 - (300 + 0) = 100; the top notch is active.
    EXPECT_EQ(r->main_height, 400.0);
    EXPECT_NEAR(r->e_HT, 4.3, 1e-6);
    EXPECT_NEAR(right().ue_u, 90.0, 1e-9);
    EXPECT_NEAR(right().h_u, 100.0, 1e-9);
    EXPECT_EQ(right().notch_o, 1);
    EXPECT_EQ(right().notch_u, 0);
}

TEST_F(ConnectionDataCheck, WithoutLevelNothingButFindingsIsPrinted) {
    EXPECT_EQ(Check(0), 0);
    EXPECT_EQ(cap.bytes(), "");
}

TEST_F(ConnectionDataCheck, NoSidePresentIsAnErrorWithoutSideChecks) {
    right().present = 0;
    right().e_o = 1.0;  // a notch that would fail its test on a present side
    EXPECT_EQ(Check(1, 1), 1);
    VuzWrt_EndText(cap.stream());
    const std::string expected = std::string("\n#SHOWPARA\n0x0\n4\n-1\n") + cp850(" ╬HDatencheck\n") +
                                 cp850(" keine Nebenträger vorhanden  ⇒  Berechnung wird nicht durchgeführt ") +
                                 Mark_Error() + "\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";  // the space after the findings
    EXPECT_EQ(cap.bytes(), expected);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(right().e_x, 0.0);
    EXPECT_EQ(right().e_z_w, 0.0);
}

// The DIN road replaces nothing entered: what it cannot design (a grade
// without DIN values given to no part, stainless bolts, oversized holes, a
// hollow beam) stays as entered for its own check to refuse by name. It
// takes its own hinge at the main beam and the DIN kind of every steel.
TEST_F(ConnectionDataCheck, DinKeepsWhatItCannotDesign) {
    r->code = kCodeDin18800;
    r->uniform_grade = 0;
    r->uniform_material.index = 43;  // "S700 MC", not user-defined
    r->uniform_bolts = 0;
    r->fastener.class_index = 8;  // stainless, no user values
    r->fastener.hole_kind = kHoleOversized;
    r->hinge_at_main_beam = 0;
    right().beam.type = 8;  // "Rechteck"
    right().cleat.type = 11;
    EXPECT_EQ(Check_Quietly(), 1);
    // The parts are all S235 and the uniform grade S700 MC: taking it on
    // would replace every part's steel.
    EXPECT_EQ(r->uniform_grade, 0);
    EXPECT_EQ(r->uniform_bolts, 0);
    EXPECT_EQ(r->uniform_material.index, 43);
    EXPECT_EQ(r->main_beam.material.index, 0);
    EXPECT_EQ(r->fastener.class_index, 8);
    EXPECT_EQ(r->fastener.hole_kind, kHoleOversized);
    EXPECT_EQ(r->hinge_at_main_beam, 1);
    EXPECT_EQ(right().beam.type, 8);
    EXPECT_EQ(right().cleat.type, 11);
    EXPECT_EQ(right().beam.material.kind, kMaterialDin18800);
    EXPECT_EQ(r->main_beam.material.kind, kMaterialDin18800);
}

TEST_F(ConnectionDataCheck, DinKeepsAUserDefinedS700MC) {
    r->code = kCodeDin18800;
    r->uniform_material.index = 43;
    r->uniform_material.user_values = 1;
    Check_Quietly();
    EXPECT_EQ(r->uniform_material.index, 43);
}

TEST_F(ConnectionDataCheck, Ec3WithAHollowBeamDesignsConventionallyWithoutContactAndNotches) {
    r->method = kMethodEccs;
    r->hinge_at_main_beam = 1;
    right().beam.type = 9;  // "Rohr"
    right().notch_ep_u = 1;
    right().web_reinforced = 1;
    Check_Quietly();
    EXPECT_EQ(r->no_contact_pressure, 1);
    EXPECT_EQ(r->method, kMethodConventional);
    EXPECT_EQ(r->hinge_at_main_beam, 0);
    EXPECT_EQ(right().notch_ep_o, 0);
    EXPECT_EQ(right().notch_ep_u, 0);
    EXPECT_EQ(right().web_reinforced, 0);
}

TEST_F(ConnectionDataCheck, Ec3KeepsTheEccsMethodOnlyWhereNothingForbidsIt) {
    struct Case {
        const char* what;
        void (*change)(ConnectionRecord*);
        int method;
    };
    const Case cases[] = {
        {"nothing forbids", [](ConnectionRecord*) {}, kMethodEccs},
        {"oversized holes at the secondary beam",
         [](ConnectionRecord* r) {
             r->uniform_bolts = 0;
             r->side[kSideLeft].fastener_b.hole_kind = kHoleOversized;
         },
         kMethodConventional},
        {"uniform bolts in oversized holes", [](ConnectionRecord* r) { r->fastener.hole_kind = kHoleOversized; },
         kMethodConventional},
        // With uniform bolts the sides' own records are not what is designed.
        {"a side's own oversized holes under uniform bolts",
         [](ConnectionRecord* r) { r->side[kSideLeft].fastener_b.hole_kind = kHoleOversized; }, kMethodEccs},
        {"uniform S700 MC", [](ConnectionRecord* r) { r->uniform_material.index = 43; }, kMethodConventional},
        {"S700 MC cleats of a present side",
         [](ConnectionRecord* r) {
             r->uniform_grade = 0;
             r->side[kSideRight].cleat.material.index = 43;
         },
         kMethodConventional},
        {"S700 MC cleats of a side not present",
         [](ConnectionRecord* r) {
             r->uniform_grade = 0;
             r->side[kSideLeft].cleat.material.index = 43;
         },
         kMethodEccs},
        {"uniform stainless bolts", [](ConnectionRecord* r) { r->fastener.class_index = 9; }, kMethodConventional},
        {"stainless bolts of a present side",
         [](ConnectionRecord* r) {
             r->uniform_bolts = 0;
             r->side[kSideRight].fastener_b.class_index = 7;
         },
         kMethodConventional},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        ConnectionRecord_SetDefaults(record.get());
        record->method = kMethodEccs;
        record->hinge_at_main_beam = 0;
        c.change(record.get());
        Check_Connection_Data(kCodeEc3, record.get(), nullptr, 0, 0);
        EXPECT_EQ(record->method, c.method);
        EXPECT_EQ(record->hinge_at_main_beam, c.method == kMethodEccs ? 1 : 0);
    }
}

TEST_F(ConnectionDataCheck, AnEndPlateOnAHollowBeamIsRefused) {
    r->type = kTypeEndPlate;
    // A rectangular hollow section of its own dimensions: under the name
    // IPE300 it would be refused for its type alone.
    right().beam.kind = 0;
    right().beam.type = 8;
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_TRUE(Has_Line(Error_Line(
        kRight, cp850("Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für ein Doppel-T-Profil "
                      "erfolgen"))));
    const std::vector<std::string> windows = Windows();
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows[0].rfind(std::string(kRight) +
                                   cp850("|Fehler Anschlussprofil: Der Anschluss mit einer Stirnplatte kann nur für "
                                         "ein Doppel-T-Profil erfolgen !!"),
                               0),
              0u);
}

// Notch depth against t_fo + r_o = 10.7 + 15 = 25.7 mm, with a tolerance of
// 0.01 (the section's t_fo as the section table stores it).
TEST_F(ConnectionDataCheck, NotchDepthBoundary) {
    const double depth = right().beam.t_fo + right().beam.r_o;
    right().e_o = depth - 0.01;
    right().ue_o = 40.0;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Error_Lines().empty());

    cap.clear();
    right().e_o = depth - 0.02;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Error_Lines(),
              (std::vector<std::string>{Error_Line(
                  kRight, cp850("Fehler Ausklinkung: e╬\\o╬r = 25.7 mm < t╬\\fo╬r+r╬\\o╬r = 25.7 mm"))}));
}

// A welded secondary beam: its fillet-welded flanges take the weld leg
// a √2 in place of a radius, 10.7 + 5 √2 = 10.7 + 7.07 = 17.77 mm for a = 5
// (a throat the section check keeps: not below 3 mm nor above t_w 7.1).
TEST_F(ConnectionDataCheck, AWeldedBeamsWeldLegsTakeThePlaceOfTheRadii) {
    right().beam.rolled = 0;
    right().beam.a_o = right().beam.a_u = 5.0;
    right().beam.weld_o = right().beam.weld_u = 0;
    right().e_o = 17.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(right().beam.a_o, 5.0);
    EXPECT_TRUE(Has_Line(
        Error_Line(kRight, cp850("Fehler Ausklinkung: e╬\\o╬r = 17.0 mm < t╬\\fo╬r+r╬\\o╬r = 17.8 mm"))));
    // Full-penetration welds leave no fillet: the flange alone.
    cap.clear();
    right().beam.weld_o = 1;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Error_Lines().empty());
}

TEST_F(ConnectionDataCheck, ANotchShorterThanAHundredthIsNotActive) {
    right().e_o = 40.0;
    right().a_o = 0.005;
    right().ue_o = 30.0;  // fits below the flange and its fillet (25.7)
    right().h_o = 40.0;   // the beam's flange clears the main beam's (T_fo + R_o = 34.5)
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(right().notch_o, 0);
    // A notch too shallow is not tested either while it is not active.
    right().e_o = 5.0;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Error_Lines().empty());
}

TEST_F(ConnectionDataCheck, NotchLengthUnderTheMainBeamFlange) {
    // (B_o - T_w) / 2 = (180 - 8.6) / 2 = 85.7; s + a_o = 10 + 70 = 80 with the
    // beam's top 10 mm below the main beam's (h_o 10 < t_fo + r_o = 25.7).
    right().a_o = 70.0;
    right().h_o = 10.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(
        Error_Line(kRight, cp850("Fehler Ausklinkung: s+a╬\\o╬r = 80.0 mm < (b╬\\fo╬r-t╬\\w╬r)/2 = 85.7 mm"))));
}

// A notch too short under the main beam's flange is one finding: the (ao)
// refusal, not also the height h_o it would have to clear (h_o 10 < T_fo +
// R_o / 2 = 13.5 + 10.5 = 24 with s + a_o = 80 < B_o / 2 - T_w = 81.4).
TEST_F(ConnectionDataCheck, ANotchTooShortIsOneFinding) {
    right().a_o = 70.0;
    right().h_o = 10.0;
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_EQ(Windows(), (std::vector<std::string>{std::string(kRight) +
                                                   cp850("|Fehler in den Abmessungen der Ausklinkung (ao) !!|   Abstand "
                                                         "s + Länge der Ausklinkung oben a_o = 80.0 mm < (b_fo - "
                                                         "t_w)/2 = 85.7 mm des Hauptträgers")}));
    for (const std::string& line : Error_Lines()) EXPECT_EQ(line.find("Fehler NT an HT"), std::string::npos) << line;
    // A notch long enough clears both: s + a_o = 86 past 85.7 and 81.4.
    cap.clear();
    messages.Clear();
    right().a_o = 76.0;
    EXPECT_EQ(Check(1, 1), 0);
    EXPECT_TRUE(Windows().empty());
}

// An end plate may stand out beyond the beam, but one that runs past a
// notch's edge gets a note of how far: e_u 40, ü_u = 300 - (60 + 260) = -20,
// so 60 mm past the bottom notch; with ü_u 20 it runs 20 mm past.
TEST_F(ConnectionDataCheck, AnEndPlatePastANotchIsNoted) {
    r->type = kTypeEndPlate;
    right().plates[kEndPlate].l = 220.0;
    right().plates[kEndPlate].b = 170.0;
    right().notch_ep_o = 0;
    right().e_o = right().a_o = 0.0;
    right().notch_ep_u = 1;
    right().e_u = 40.0;
    right().a_u = 90.0;
    Check();
    EXPECT_TRUE(Has_Line(std::string(kRight) + Remark_Prefix(nullptr) +
                         cp850("Die Stirnplatte ragt um 20.0 mm über die untere Ausklinkung hinaus: "
                               "ü╬\\u╬r = 20.0 mm < e╬\\u╬r = 40.0 mm ") +
                         Mark_Remark(nullptr)));
    cap.clear();
    right().plates[kEndPlate].l = 200.0;  // ü_u = 40: ends at the notch
    Check();
    for (const std::string& line : Error_Lines()) EXPECT_EQ(line.find("Stirnplatte ragt"), std::string::npos) << line;
    EXPECT_EQ(cap.bytes().find("Stirnplatte ragt"), std::string::npos);
}

TEST_F(ConnectionDataCheck, AColumnFlangeClearsTheNotchesAndSkipsTheFitAtTheWeb) {
    // At a beam web the beam's top 5 mm below the main beam's top with a
    // 5 mm notch overlaps the flange: h_o + e_o = 10 < T_fo = 13.5.
    auto prepare = [](ConnectionRecord* rec) {
        ConnectionSide& s = rec->side[kSideRight];
        s.notch_ep_o = 0;
        s.e_o = 5.0;
        s.h_o = 5.0;
        s.ue_o = 30.0;
    };
    prepare(r.get());
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(
        Error_Line(kRight, cp850("Fehler NT an HT: h╬\\o╬r+e╬\\o╬r = 10.0 mm < t╬\\fo╬r = 13.5 mm"))));

    cap.clear();
    r->support = kSupportColumnFlange;
    right().notch_ep_o = 1;
    right().notch_ep_u = 1;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Error_Lines().empty());
    // The ticks stay for a switch back to the web; no notch is in use.
    EXPECT_EQ(right().notch_ep_o, 1);
    EXPECT_EQ(right().notch_ep_u, 1);
    EXPECT_EQ(right().notch_o, 0);
    EXPECT_EQ(right().notch_u, 0);
    // D1 = 2 h_o + h = 310, D2 = H / 2 = 200.
    EXPECT_EQ(r->main_height, 310.0);
    EXPECT_EQ(r->e_HT, 200.0);
}

TEST_F(ConnectionDataCheck, TheElementReachingIntoTheFilletOfTheMainBeamIsNoted) {
    // h_o + e_o = 0 + 20 lies above T_fo + R_o / 2 = 13.5 + 10.5 = 24: a note.
    right().e_o = 20.0;
    right().ue_o = 30.0;
    // A welded secondary beam with 3 mm welds: a notch 10.7 + 3 √2 = 14.94 deep suffices.
    right().beam.rolled = 0;
    right().beam.a_o = right().beam.a_u = 3.0;
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Has_Line(std::string(kRight) + cp850("Hinweis: Das Anschlussblech ragt oben in die Ausrundung des Hauptträgers ") +
                         Mark_Note()));
}

TEST_F(ConnectionDataCheck, TheElementBelowTheBottomFilletGivesTheHeightThatFits) {
    // ü_u = 300 - (60 + 220) = 20 < t_fu + r_u = 25.7; the largest cleat
    // length that fits: 20 - 25.7 + 220 = 214.3.
    right().b_a = 220.0;
    right().n_z_ht = 2;
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_TRUE(Has_Line(
        std::string(kRight) + cp850("Fehler Anschlussblech: ü╬\\u╬r = 20.0 mm < t╬\\fu╬r+r╬\\u╬r = 25.7 mm ") +
        Mark_Error() + cp850("╬r  ⇒  b╬\\a╬r ≤ 214.3 mm")));
    // The window names the value, the limit and the height that fits.
    bool found = false;
    for (const std::string& w : Windows()) {
        found = found || (w.find(cp850("Fehler in den Abmessungen des Anschlussblechs (ba) !!")) != std::string::npos &&
                          w.find(cp850("ü_u = 20.0 mm < t_fu+r_u = 25.7 mm  =>  b_a <= 214.3 mm")) != std::string::npos);
    }
    EXPECT_TRUE(found);
}

TEST_F(ConnectionDataCheck, CentredElementsSitBetweenTheFlangeZones) {
    // No notch: T = B = 25.7, ü_o = (300 - 150 + 25.7 - 25.7) / 2 = 75.
    right().notch_ep_o = 0;
    right().centred = 1;
    Check_Quietly();
    EXPECT_NEAR(right().ue_o, 75.0, 1e-9);
    EXPECT_NEAR(right().ue_u, 75.0, 1e-9);
    // Top notch active: T = e_o + r_b = 48.5, ü_o = (150 + 48.5 - 25.7) / 2 = 86.4.
    right().notch_ep_o = 1;
    Check_Quietly();
    EXPECT_NEAR(right().ue_o, 86.4, 1e-5);
}

TEST_F(ConnectionDataCheck, TheElementsOfASideStayEqual) {
    r->type = kTypeFinPlate;
    right().plates[kFinPlate].t = 12.0;
    right().plates[kFinPlate].b = 160.0;
    right().plates[kFinPlate].l = 110.0;
    right().cleat.kind = 0;
    Check_Quietly();
    EXPECT_EQ(right().plates[kEndPlate].t, 12.0);
    EXPECT_EQ(right().plates[kEndPlate].l, 160.0);
    EXPECT_EQ(right().plates[kEndPlate].b, 110.0);
    EXPECT_EQ(right().b_a, 160.0);
    EXPECT_EQ(right().cleat.t_w, 12.0);
    EXPECT_EQ(right().cleat.h, 110.0);

    r->type = kTypeEndPlate;
    right().plates[kEndPlate].t = 15.0;
    right().plates[kEndPlate].b = 157.1;
    Check_Quietly();
    EXPECT_EQ(right().s, 15.0);  // the gap is the end plate
    EXPECT_EQ(right().plates[kFinPlate].t, 15.0);
    EXPECT_EQ(right().plates[kFinPlate].l, 157.1);
    EXPECT_NEAR(right().cleat.h, (157.1 - 7.1) / 2.0, 1e-4);  // (b - t_w) / 2 = 75
}

TEST_F(ConnectionDataCheck, AFinPlateNeedsAGapOfAtLeastTheWeld) {
    r->type = kTypeFinPlate;
    right().a_w = 12.0;
    right().s = 10.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(
        Has_Line(Error_Line(kRight, cp850("Fehler in den Abmessungen: s = 10.0 mm < a╬\\w╬r = 12.0 mm"))));
}

// A plate too thin for its weld: the message names the side and the plate as
// the pages do, for each element.
TEST_F(ConnectionDataCheck, APlateTooThinForItsWeldIsNamed) {
    struct Case {
        int type;
        const char* expected;
    };
    const Case cases[] = {
        {kTypeFinPlate, "Blechdicke des Fahnenblechs t_F = 0.1 mm < 4.0 mm"},
        {kTypeEndPlate, "Blechdicke der Stirnplatte t_p = 0.1 mm < 4.0 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        messages.Clear();
        r->type = c.type;
        right().a_w = 4.0;
        right().plates[c.type == kTypeFinPlate ? kFinPlate : kEndPlate].t = 0.1;
        EXPECT_EQ(Check(1, 1), 1);
        const std::string wanted = std::string(kRight) + c.expected;
        bool found = false;
        for (const std::string& w : Windows()) found = found || w.find(wanted) != std::string::npos;
        EXPECT_TRUE(found);
    }
}

TEST_F(ConnectionDataCheck, DinLimitsTheGapOfPlainCleats) {
    r->code = kCodeDin18800;
    r->type = kTypeCleatsBoltedWelded;
    right().s = 41.0;  // 4 · t_2 = 40
    right().a_o = 120.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(Error_Line(kRight, cp850("Fehler in den Abmessungen: s = 41.0 mm > 4╬/.╬rt╬\\2╬r = 40.0 mm"))));
}

// Cleat legs as web reinforcement without an end weld: the switch goes off on
// every road (the reader's, the page pass with messages, the list's), so the
// results page and the printed list design the same connection.
TEST_F(ConnectionDataCheck, WebReinforcementWithoutEndWeldIsOffOnEveryRoad) {
    struct Road {
        const char* what;
        bool list;
        int show;
    };
    const Road roads[] = {{"read", false, 0}, {"page pass", false, 1}, {"list", true, 0}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        messages.Clear();
        r->type = kTypeCleatsBoltedWelded;
        right().web_reinforced = 1;
        right().a_w2 = 0.0;
        Check_Connection_Data(r->code, r.get(), road.list ? cap.stream() : nullptr, 1, road.show);
        EXPECT_EQ(right().web_reinforced, 0);
        EXPECT_EQ(right().b_a, 150.0);  // not fitted between the flanges
        const std::vector<std::string> windows = Windows();
        if (road.show) {
            ASSERT_FALSE(windows.empty());
            EXPECT_EQ(windows[0], cp850("Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt !!"));
        } else {
            EXPECT_TRUE(windows.empty());
        }
    }
}

TEST_F(ConnectionDataCheck, WebReinforcementFitsTheCleatsBetweenTheFlanges) {
    // Top: e_o + r_b + a_w √2 = 40 + 8.5 + 5.657 = 54.157; bottom t_fu + r_u = 25.7;
    // cleat length 300 - 5.657 - 25.7 - 54.157 = 214.486.
    r->type = kTypeCleatsBoltedWelded;
    right().web_reinforced = 1;
    right().a_w2 = 4.0;
    right().s = 8.0;
    Check_Quietly();
    EXPECT_EQ(right().web_reinforced, 1);
    EXPECT_NEAR(right().ue_o, 54.157, 1e-3);
    EXPECT_NEAR(right().b_a, 214.486, 1e-3);
}

// The reinforcing legs' welds too short refuse the connection: their list
// line is an error line, never a remark. Without a notch they run
// l_eff = 100 - 8 = 92 mm, short of 6 · a_w = 96 mm for a_w = 16 (30 mm passes).
TEST_F(ConnectionDataCheck, WebReinforcementWeldsTooShortGiveAnErrorLine) {
    r->type = kTypeCleatsBoltedWelded;
    right().web_reinforced = 1;
    right().a_w2 = 4.0;
    right().s = 8.0;
    right().notch_ep_o = 0;
    right().ue_o = 40.0;
    right().h_o = 40.0;
    right().a_w = 16.0;
    EXPECT_EQ(Check(1, 1), 1);
    const std::string line = std::string(kRight) +
                             cp850("Fehler Stegverstärkung: wirksame Nahtlänge l╬\\eff╬r = 92.0 mm < 6") +
                             cp850("╬/.╬ra = 96.0 mm  ⇒  statisch nicht wirksam ") + Mark_Error();
    const std::vector<std::string> errors = Error_Lines();
    EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    for (const std::string& l : Text_Lines()) {
        if (l.find(cp850("Nahtlänge")) != std::string::npos) {
            EXPECT_EQ(l.find(Mark_Note()), std::string::npos) << l;
        }
    }
}

TEST_F(ConnectionDataCheck, WebReinforcementRules) {
    // The leg l_1 = 100 must reach s + a_o + r_b = 3 + 90 + 8.5 = 101.5.
    r->type = kTypeCleatsBoltedWelded;
    right().web_reinforced = 1;
    right().a_w2 = 8.0;  // above t_w = 7.1
    right().s = 3.0;     // below min(8 √2, 7.1 / 2) = 3.55
    EXPECT_EQ(Check(1, 1), 1);
    const std::vector<std::string> expected = {
        Error_Line(kRight, cp850("Fehler Stegverstärkung (Schenkellänge 1 des Winkels): l╬\\1╬r = 100.0 mm < "
                                 "s+a+r╬\\b╬r = 101.5 mm")),
        Error_Line(kRight, cp850("Fehler Stegverstärkung (Stirnnaht): a╬\\w,s╬r = 8.0 mm > t╬\\w╬r = 7.1 mm")),
        Error_Line(kRight, cp850("Fehler Stegverstärkung: s = 3.0 mm < min(a╬\\w,s╬r╬/.╬r2╬/1/2╬r,t╬\\w╬r/2) = 3.5 mm")),
    };
    const std::vector<std::string> errors = Error_Lines();
    for (const std::string& line : expected) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
}

// Under EC 3 every weld the connection is made with must be there and reach
// the smallest effective throat of EN 1993-1-8, 4.5.2(2): a = 3 mm (with the
// weld limits' tolerance, 2.999 mm passes). A throat of 0 is a weld left out.
TEST_F(ConnectionDataCheck, EveryWeldOfTheConnectionReachesTheSmallestThroat) {
    const char* const a_w = cp850("Fehler Nahtdicke: a╬\\w╬r = %.1lf mm < a╬\\min╬r = 3 mm");
    const char* const a_ws = cp850("Fehler Nahtdicke: a╬\\w,s╬r = %.1lf mm < a╬\\min╬r = 3 mm");
    const char* const a_wh = cp850("Fehler Nahtdicke: a╬\\w,h╬r = %.1lf mm < a╬\\min╬r = 3 mm");
    struct Case {
        const char* what;
        int code;
        int type;
        int hollow_type;  // 0 an I beam, 8 "Rechteck"
        double a_w, a_w2;
        int reinforced;
        const char* format;  // the finding with the throat, null for none
        double shown;
    };
    const Case cases[] = {
        {"cleat legs without weld", kCodeEc3, kTypeCleatsBoltedWelded, 0, 0.0, 0.0, 0, a_w, 0.0},
        {"cleat legs, 2.9 mm", kCodeEc3, kTypeCleatsBoltedWelded, 0, 2.9, 0.0, 0, a_w, 2.9},
        {"cleat legs, 2.999 mm", kCodeEc3, kTypeCleatsBoltedWelded, 0, 2.999, 0.0, 0, nullptr, 0.0},
        {"end plate without weld", kCodeEc3, kTypeEndPlate, 0, 0.0, 0.0, 0, a_w, 0.0},
        {"end plate, 0.5 mm", kCodeEc3, kTypeEndPlate, 0, 0.5, 0.0, 0, a_w, 0.5},
        {"end plate, 3 mm", kCodeEc3, kTypeEndPlate, 0, 3.0, 0.0, 0, nullptr, 0.0},
        {"fin plate without weld", kCodeEc3, kTypeFinPlate, 0, 0.0, 0.0, 0, a_w, 0.0},
        {"fin plate, 2.5 mm", kCodeEc3, kTypeFinPlate, 0, 2.5, 0.0, 0, a_w, 2.5},
        // Bolted cleats have no weld at a solid beam.
        {"cleats bolted/bolted", kCodeEc3, kTypeCleatsBolted, 0, 0.0, 0.0, 0, nullptr, 0.0},
        // The end weld is the legs' own choice, needed where they reinforce the web.
        {"end weld of reinforcing legs, 2 mm", kCodeEc3, kTypeCleatsBoltedWelded, 0, 4.0, 2.0, 1, a_ws, 2.0},
        {"end weld of plain legs, 2 mm", kCodeEc3, kTypeCleatsBoltedWelded, 0, 4.0, 2.0, 0, nullptr, 0.0},
        // In a slotted hollow beam the element is welded with a_w,h.
        {"bolted cleats' tee in a hollow beam without weld", kCodeEc3, kTypeCleatsBolted, 8, 0.0, 0.0, 0, a_wh, 0.0},
        {"welded cleats' tee in a hollow beam, 1 mm", kCodeEc3, kTypeCleatsBoltedWelded, 8, 0.0, 1.0, 0, a_wh, 1.0},
        {"fin plate in a hollow beam without slot weld", kCodeEc3, kTypeFinPlate, 8, 4.0, 0.0, 0, a_wh, 0.0},
        // The typified connections of DIN 18800 size their welds themselves.
        {"DIN 18800 end plate without weld", kCodeDin18800, kTypeEndPlate, 0, 0.0, 0.0, 0, nullptr, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionRecord_SetDefaults(r.get());
        Apply_Uniform_Grade_And_Bolts(r.get());
        r->code = c.code;
        r->type = c.type;
        if (c.hollow_type != 0) right().beam.type = c.hollow_type;
        right().a_w = c.a_w;
        right().a_w2 = c.a_w2;
        right().web_reinforced = c.reinforced;
        cap.clear();
        Check();
        std::vector<std::string> throat_lines;
        for (const std::string& l : Error_Lines()) {
            if (l.find("Fehler Nahtdicke") != std::string::npos) throat_lines.push_back(l);
        }
        if (c.format == nullptr) {
            EXPECT_TRUE(throat_lines.empty()) << throat_lines.front();
            continue;
        }
        char text[160];
        std::snprintf(text, sizeof text, c.format, c.shown);
        EXPECT_EQ(throat_lines, (std::vector<std::string>{Error_Line(kRight, text)}));
    }
}

TEST_F(ConnectionDataCheck, MessageWindowsCollectTheSidesFindings) {
    left().present = 1;
    left().e_o = 20.0;  // below 25.7
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_EQ(Windows(), (std::vector<std::string>{std::string(kLeft) +
                                                   cp850("|Fehler in den Abmessungen der Ausklinkung (eo) !!|   Tiefe "
                                                         "der Ausklinkung oben e_o = 20.0 mm < t_fo + r_o = 25.7 mm "
                                                         "des Nebenträgers")}));
    // In a batch run no window opens.
    messages.Clear();
    Set_Batch_Mode(1);
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_TRUE(Windows().empty());
}

// Slotted holes: the bearing share the user entered is what the bearing
// checks of the design read, so the check keeps it.
TEST_F(ConnectionDataCheck, TheSlottedHoleBearingShareIsKept) {
    r->bearing_share_slotted = 0.5;
    Check();
    Check_Quietly();
    EXPECT_EQ(r->bearing_share_slotted, 0.5);
}

// A record read from a file whose sides hold other bolts and another steel
// than the uniform ones: the check gives every part the uniform grade and
// every bolt group the uniform bolt (M20 10.9: d 20, normal holes), and the
// EC 3 method rule reads the bolts so given, so a stale slotted hole on a
// side does not force the conventional method on the ECCS design.
TEST_F(ConnectionDataCheck, TheUniformGradeAndBoltsReachEveryPartOnEveryCheck) {
    r->method = kMethodEccs;
    for (FastenerRecord* f : {&right().fastener_a, &right().fastener_b}) {
        f->size_index = 0;   // M5
        f->class_index = 0;  // 4.6
    }
    right().fastener_b.hole_kind = kHoleShortSlotAcross;
    for (MaterialRecord* m : {&r->main_beam.material, &right().beam.material, &right().cleat.material}) {
        m->index = 2;  // S355
    }
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(r->method, kMethodEccs);
    for (const FastenerRecord* f : {&right().fastener_a, &right().fastener_b}) {
        EXPECT_EQ(f->size_index, 6);
        EXPECT_EQ(f->class_index, 6);
        EXPECT_DOUBLE_EQ(f->d, 20.0);
        EXPECT_DOUBLE_EQ(f->f_ub, 1000.0);
        EXPECT_EQ(f->hole_kind, kHoleNormal);
    }
    for (const MaterialRecord* m : {&r->main_beam.material, &right().beam.material, &right().cleat.material,
                                    &right().plates[kEndPlate].material, &right().plates[kFinPlate].material}) {
        EXPECT_EQ(m->index, 0);
        EXPECT_DOUBLE_EQ(m->fy, 235.0);
        EXPECT_DOUBLE_EQ(m->fu, 360.0);
    }
}

// Uniform bolts M20 10.9 given with the large wrench size (s 32) as a file
// may hold them: the sides' bolts are checked with the normal one, and the
// uniform bolts, whose description heads the list, take that head too, so
// that the description and the punching resistance name the same head.
// M20 normal: s 30, e 32.95, d_m = 31.475 mm; 10 mm S235 plate (f_u 360),
// γ_M2 1.25: B_p,Rd = 0.6·π·31.475·10·360/1.25 = 170 867.5 N.
TEST_F(ConnectionDataCheck, TheUniformBoltsNameTheHeadTheChecksComputeWith) {
    r->fastener.preloaded = 1;
    Apply_Uniform_Grade_And_Bolts(r.get());
    ASSERT_EQ(r->fastener.s, 32.0);
    ASSERT_EQ(right().fastener_b.s, 32.0);
    EXPECT_EQ(Check_Quietly(), 0);
    for (const FastenerRecord* f : {&r->fastener, &right().fastener_a, &right().fastener_b}) {
        EXPECT_EQ(f->preloaded, 0);
        EXPECT_DOUBLE_EQ(f->s, 30.0);
        EXPECT_DOUBLE_EQ(f->e, 32.95);
    }
    Print_Fastener(&r->fastener, 0, 22, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(cap.bytes().find(cp850("normale Schlüsselweite")), std::string::npos);
    EXPECT_EQ(cap.bytes().find(cp850("große Schlüsselweite")), std::string::npos);
    EXPECT_NE(cap.bytes().find(cp850("(Schlüsselweite) d╬\\s╬r = 30.00 mm")), std::string::npos);

    SafetyFactorSet factors;
    Init_Safety_Factors(&factors);
    factors.gamma_M2 = 1.25;
    BoltedJoint joint;
    Init_Bolted_Joint(&joint);
    joint.safety_factors = &factors;
    joint.plate1.t = joint.plate2.t = 10.0;
    joint.plate1.material.fu = joint.plate2.material.fu = 360.0;
    for (const FastenerRecord* f : {&r->fastener, &right().fastener_b}) {
        Copy_Fastener(f, &joint.fastener);
        Punching_Shear_Resistance(&joint, nullptr, 0);
        EXPECT_NEAR(joint.B_p_Rd, 170867.5, 0.1);
    }
}

// The typified connections (DIN 18800) read the uniform bolts' preloading.
TEST_F(ConnectionDataCheck, DinKeepsThePreloadingOfTheUniformBolts) {
    r->code = kCodeDin18800;
    r->fastener.preloaded = 1;
    Check_Quietly();
    EXPECT_EQ(r->fastener.preloaded, 1);
}

// The angle cleats from the catalogue (L100X10: legs 100 and 100, t 10,
// root radius r_1 12, toe radius r_2 6) keep every catalogue value in the
// fields of an angle: legs h and b_fo, thicknesses t_w and t_fo, root
// radius r_o and the toe radii r2_o, r2_u. An angle has no second flange:
// its fields b_fu, t_fu and their root radius r_u are cleared. The checks
// and the sketches take the root radius from r_o.
TEST_F(ConnectionDataCheck, TheCataloguesAngleKeepsItsRootRadius) {
    EXPECT_EQ(Check_Quietly(), 0);
    const SectionRecord& cleat = right().cleat;
    EXPECT_EQ(cleat.kind, 1);
    EXPECT_EQ(cleat.type, 3);
    EXPECT_EQ(cleat.rolled, 1);
    const double catalogue[] = {100.0, 10.0, 100.0, 10.0, 12.0, 6.0, 6.0};
    const double record[] = {cleat.h, cleat.t_w, cleat.b_fo, cleat.t_fo, cleat.r_o, cleat.r2_o, cleat.r2_u};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(record[i], catalogue[i], 1e-4) << "field " << i;
    EXPECT_EQ(cleat.b_fu, 0.0);
    EXPECT_EQ(cleat.t_fu, 0.0);
    EXPECT_EQ(cleat.r_u, 0.0);
    // Corner values of the outline: root 12, no second root, toes 6 and 6.
    double f1 = 0.0, f2 = -1.0, f3 = 0.0, f4 = 0.0;
    Section_Corner_Fillets(&cleat, &f1, &f2, &f3, &f4);
    EXPECT_NEAR(f1, 12.0, 1e-4);
    EXPECT_EQ(f2, 0.0);
    EXPECT_NEAR(f3, 6.0, 1e-4);
    EXPECT_NEAR(f4, 6.0, 1e-4);
    // A second check keeps the values: the record written back holds them.
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_NEAR(right().cleat.r_o, 12.0, 1e-4);
    EXPECT_NEAR(right().cleat.b_fo, 100.0, 1e-4);
}

TEST_F(ConnectionDataCheck, ANullRecordIsAnError) { EXPECT_EQ(Check_Connection_Data(0, nullptr, nullptr, 0, 0), 1); }

// A partial factor the design divides by, at or below 0 or no finite
// number, is refused by name whatever the annex says; the quiet check of
// the input-file reader refuses it as well.
TEST_F(ConnectionDataCheck, APartialFactorAtOrBelowZeroIsRefused) {
    struct Case {
        double SafetyFactorSet::*factor;
        double value;
        const char* line;
    };
    const Case cases[] = {
        {&SafetyFactorSet::gamma_M0, 0.0, cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M0╬r = 0.00, zulässig > 0 ")},
        {&SafetyFactorSet::gamma_M2, -1.25, cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M2╬r = -1.25, zulässig > 0 ")},
        {&SafetyFactorSet::gamma_M3, NAN, cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M3╬r = nan, zulässig > 0 ")},
        {&SafetyFactorSet::gamma_M7, -INFINITY, cp850("Fehler Kennwert: Teilsicherheitsbeiwert γ╬\\M7╬r = -inf, zulässig > 0 ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        r->safety.normed = 0;
        r->safety.gamma_M0 = 1.0, r->safety.gamma_M2 = 1.25, r->safety.gamma_M3 = 1.25, r->safety.gamma_M7 = 1.1;
        EXPECT_EQ(Check(), 0) << "the user's set as it stands";
        cap.clear();
        r->safety.*c.factor = c.value;
        EXPECT_EQ(Check(), 1);
        EXPECT_TRUE(Has_Line(std::string(c.line) + Mark_Error())) << cap.bytes();
        cap.clear();
        EXPECT_EQ(Check_Quietly(), 1);
    }
}

}  // namespace

// A refusal's message window names what it refuses: the side (the window's
// first line), the field as the page names it, its value and the limit; one
// finding opens one window with one limit (a throat below the smallest is
// not refused a second time by the weld's own rule with another minimum).
TEST_F(ConnectionDataCheck, EveryRefusalWindowNamesFieldValueAndLimit) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        void (*change)(ConnectionRecord*);
        Lines windows;
    };
    const std::string right_label = kRight;
    const Case cases[] = {
        {"an end plate without weld",
         [](ConnectionRecord* r) {
             r->type = kTypeEndPlate;
             r->side[0].a_w = 0.0;
         },
         {right_label + cp850("|Fehler in der Nahtdicke (aw) !!|   Dicke je Naht a_w = 0.0 mm < a_min = 3 mm")}},
        {"an end plate weld of 0.5 mm: one window, one minimum",
         [](ConnectionRecord* r) {
             r->type = kTypeEndPlate;
             r->side[0].a_w = 0.5;
         },
         {right_label + cp850("|Fehler in der Nahtdicke (aw) !!|   Dicke je Naht a_w = 0.5 mm < a_min = 3 mm")}},
        {"a fin plate weld wider than the gap",
         [](ConnectionRecord* r) {
             r->type = kTypeFinPlate;
             r->side[0].a_w = 12.0;
             r->side[0].s = 10.0;
         },
         {right_label + cp850("|Fehler in den Abmessungen (s) !!|   Abstand zum Hauptträger s = 10.0 mm < Dicke je "
                              "Naht am Hauptträger a_w = 12.0 mm: die Naht hat keinen Platz")}},
        {"DIN 18800: a gap above 4 t of plain cleats",
         [](ConnectionRecord* r) {
             r->code = kCodeDin18800;
             r->type = kTypeCleatsBoltedWelded;
             r->side[0].s = 41.0;
             r->side[0].a_o = 120.0;
         },
         {right_label + cp850("|Fehler in den Abmessungen (s) !!|   Abstand zum Hauptträger s = 41.0 mm > 4 · t = "
                              "40.0 mm (Winkelschenkel)")}},
        // The spacings: the first distance below its minimum, as the page
        // names it, with the side and the member; the others in the list.
        // M20: e_1,min = 1.2 · 22 = 26.4 mm; M36: d_0 = 39, 1.2 · 39 = 46.8 mm.
        {"the main beam's top edge distance e_z,0 = 15 mm",
         [](ConnectionRecord* r) { r->side[0].e_z_ht[0] = 15.0; },
         {cp850("Fehler bei den Schraubenabständen !!|Träger rechts, am Hauptträger: e_z,0 = 15.0 mm < e_1,min = "
                "26.4 mm")}},
        {"M36 bolts, too big for the layout of M20",
         [](ConnectionRecord* r) { r->fastener.size_index = 11; },
         {cp850("Fehler bei den Schraubenabständen !!|Träger rechts, am Hauptträger: e_x,0 = 40.0 mm < e_2,min = "
                "46.8 mm|... und 7 weitere (s. Druckliste).")}},
        {"M36 bolts in a fin plate",
         [](ConnectionRecord* r) {
             r->type = kTypeFinPlate;
             r->fastener.size_index = 11;
         },
         {cp850("Fehler bei den Schraubenabständen !!|Träger rechts, am Nebenträger: e_x,0 = 40.0 mm < e_2,min = "
                "46.8 mm|... und 3 weitere (s. Druckliste).")}},
        // The notches: depth below the flange and its fillet, 10.7 + 15 = 25.7
        // mm; length under the main beam's flange, (180 - 8.6) / 2 = 85.7 mm.
        {"a bottom notch 20 mm deep",
         [](ConnectionRecord* r) {
             r->side[0].notch_ep_u = 1;
             r->side[0].e_u = 20.0;
             r->side[0].a_u = 90.0;
         },
         {right_label + cp850("|Fehler in den Abmessungen der Ausklinkung (eu) !!|   Tiefe der Ausklinkung unten e_u "
                              "= 20.0 mm < t_fu + r_u = 25.7 mm des Nebenträgers")}},
        {"a bottom notch 50 mm long under the main beam's flange",
         [](ConnectionRecord* r) {
             r->side[0].notch_ep_u = 1;
             r->side[0].e_u = 40.0;
             r->side[0].a_u = 50.0;
             r->side[0].h_o = 100.0;
         },
         {right_label + cp850("|Fehler in den Abmessungen der Ausklinkung (au) !!|   Abstand s + Länge der "
                              "Ausklinkung unten a_u = 60.0 mm < (b_fu - t_w)/2 = 85.7 mm des Hauptträgers")}},
        // Without a notch, 20 mm below the main beam's top and 5 mm off its
        // web, the beam's corner lies in the fillet (R_o = 21): its distance
        // from the fillet's centre, √(16² + 14.5²) = 21.6 mm, exceeds R_o.
        {"a beam's corner in the main beam's fillet",
         [](ConnectionRecord* r) {
             r->side[0].notch_ep_o = 0;
             r->side[0].h_o = 20.0;
             r->side[0].s = 5.0;
         },
         {right_label + cp850("|Fehler in den Abmessungen von NT an HT (ho,s) !!|   Höhenlage h_o = 20.0 mm, Abstand "
                              "s = 5.0 mm: der Nebenträger liegt in der Ausrundung des Hauptträgers (Abstand 21.6 mm "
                              "≥ r_o = 21.0 mm)")}},
        {"h_o = -50: the notch stands above the main beam's flange",
         [](ConnectionRecord* r) { r->side[0].h_o = -50.0; },
         {right_label + cp850("|Fehler in den Abmessungen von NT an HT (ho+eo) !!|   Höhenlage h_o + Tiefe der "
                              "Ausklinkung e_o = -10.0 mm < Flanschdicke des Hauptträgers t_fo = 13.5 mm")}},
        // The bolt rows: a pitch of 0 is two bolts in one hole, one finding
        // named once, by the holes' line (the row test's list line stays).
        {"a main-beam pitch p_z,1-2 of 0",
         [](ConnectionRecord* r) { r->side[0].e_z_ht[1] = 0.0; },
         {right_label + cp850("|Fehler im Lochbild (Winkelschenkel am Hauptträger): vertikaler Schraubenabstand am "
                              "Hauptträger p_z,1-2 = 0.0 mm ≤ d_0 = 22.0 mm !!")}},
        {"no bolt row at the main beam",
         [](ConnectionRecord* r) { r->side[0].n_z_ht = 0; },
         {right_label + cp850("|Fehler bei der Schraubenanzahl am Hauptträger !!|   Anzahl der Schraubenreihen am "
                              "Hauptträger n_z = 0 < 1: ohne Schraube hält nichts das Anschlussblech.")}},
        // Eight rows of four: 32 bolts, more than the 30 of a side the
        // design holds; the holes fit (e_z,n = 260 - 25 - 7 · 30 = 25 mm).
        {"end plate, eight rows of four: more bolts than the design holds",
         [](ConnectionRecord* r) {
             r->type = kTypeEndPlate;
             ConnectionSide& s = r->side[0];
             s.plates[kEndPlate].b = 300.0;
             s.plates[kEndPlate].l = 260.0;
             s.ue_o = 20.0;
             s.n_z_ht = 8;
             s.n_x_ht = 4;
             s.e_z_ht[0] = 25.0;
             for (int i = 1; i < 8; ++i) s.e_z_ht[i] = 30.0;
             s.e_x0_ht = 30.0;
             s.p_x_ht = 50.0;
             r->check_spacings = 0;
         },
         {right_label + cp850("|Fehler bei der Schraubenanzahl am Hauptträger !!|   Schrauben am Hauptträger n_z · n_x "
                              "= 8 · 4 = 32 > 30")}},
        // Beside the web each bolt needs half its washer and the web, the
        // cleat's root radius and its leg: 2 q = 37 + 7.1 + 2 · 12 + 2 · 10 =
        // 88.1 mm; left: 2 · (103.55 - 70) = 67.1 mm.
        {"two bolts a row, too near the web",
         [](ConnectionRecord* r) { r->side[0].e_x0_ht = 70.0; },
         {right_label + cp850("|Fehler beim Schraubenabstand am Hauptträger !!|   horizontaler Schraubenabstand p_x = "
                              "2 · (halbe Breite - e_x,0) = 67.1 mm ≤ 88.1 mm: neben dem Steg fehlt der Platz für die "
                              "Unterlegscheiben und die Winkelschenkel")}},
        {"four bolts a row, the inner ones too near the web",
         [](ConnectionRecord* r) {
             r->side[0].n_x_ht = 4;
             r->side[0].p_x_ht = 30.0;
         },
         {right_label + cp850("|Fehler beim Schraubenabstand am Hauptträger !!|   Abstand der Innenschrauben über den "
                              "Steg 2 · (halbe Breite - e_x,0 - p_x) = 67.1 mm ≤ 88.1 mm: neben dem Steg fehlt der "
                              "Platz für die Unterlegscheiben und die Winkelschenkel")}},
        // Oversized holes (d + 4 = 24) in the column nearest the main beam,
        // 75 mm from the leg's free end: 100 - 75 - 12 = 13 mm from the back,
        // below t + r = 10 + 12 = 22 mm; one finding for its three rows.
        {"oversized holes in the cleat's fillet",
         [](ConnectionRecord* r) {
             r->uniform_bolts = 0;
             r->side[0].fastener_b.hole_kind = kHoleOversized;
             Check_Fastener(&r->side[0].fastener_b, nullptr, 0);
             r->side[0].n_z = 3;
             r->side[0].d_z[1] = r->side[0].d_z[2] = 35.0;
             r->side[0].d_y[0] = 75.0;
         },
         {right_label + cp850("|Fehler beim Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger !!|   "
                              "Lochrand der Schrauben nächst dem Hauptträger 13.0 mm vom Winkelrücken < t + r = 22.0 "
                              "mm des Winkels")}},
        // The cleats as web reinforcement: the leg l_1 = 100 must reach s + a
        // + r_b = 8 + 90 + 8.5 = 106.5; t_1 = 5 below t_w = 7.1.
        {"reinforcing legs too short and too thin",
         [](ConnectionRecord* r) {
             r->type = kTypeCleatsBoltedWelded;
             r->side[0].web_reinforced = 1;
             r->side[0].a_w2 = 4.0;
             r->side[0].s = 8.0;
             r->side[0].cleat.t_w = 5.0;
         },
         {right_label + cp850("|Fehler Stegverstärkung (Schenkellänge l1) !!|   Schenkellänge 1 des Winkels l_1 = "
                              "100.0 mm < s + a + r_b = 106.5 mm|Fehler Stegverstärkung (Schenkeldicke t1) !!|   "
                              "Schenkeldicke 1 des Winkels t_1 = 5.0 mm < Stegdicke des Nebenträgers t_w = 7.1 mm")}},
        // s = 3 below min(8 · 1.414, 7.1 / 2) = 3.55; a_w,s = 8 above t_w.
        {"a reinforcing end weld thicker than the web, the gap too small",
         [](ConnectionRecord* r) {
             r->type = kTypeCleatsBoltedWelded;
             r->side[0].web_reinforced = 1;
             r->side[0].a_w2 = 8.0;
             r->side[0].s = 3.0;
         },
         {right_label + cp850("|Fehler Stegverstärkung (Schenkellänge l1) !!|   Schenkellänge 1 des Winkels l_1 = "
                              "100.0 mm < s + a + r_b = 101.5 mm|Fehler Stegverstärkung (Stirnnaht aw,s) !!|   Dicke "
                              "je Stirnnaht a_w,s = 8.0 mm > Stegdicke des Nebenträgers t_w = 7.1 mm|Fehler "
                              "Stegverstärkung (s) !!|   Abstand zum Hauptträger s = 3.0 mm < min(1.414 · a_w,s, "
                              "t_w/2) = 3.5 mm")}},
        // s = 30 beyond t_2 + r = 10 + 6 (the angle's toe radius).
        {"a reinforcing cleat standing off the main beam",
         [](ConnectionRecord* r) {
             r->type = kTypeCleatsBoltedWelded;
             r->side[0].web_reinforced = 1;
             r->side[0].a_w2 = 4.0;
             r->side[0].s = 30.0;
         },
         {right_label + cp850("|Fehler Stegverstärkung (Schenkellänge l1) !!|   Schenkellänge 1 des Winkels l_1 = "
                              "100.0 mm < s + a + r_b = 128.5 mm|Fehler Stegverstärkung (s) !!|   Abstand zum "
                              "Hauptträger s = 30.0 mm > Schenkeldicke 2 des Winkels t_2 + r = 16.0 mm")}},
        // Without a notch the legs' welds run l_eff = 100 - 8 = 92 mm, short of
        // 6 · a_w = 96 mm for a_w = 16.
        {"reinforcing legs whose welds are too short for their throat",
         [](ConnectionRecord* r) {
             r->type = kTypeCleatsBoltedWelded;
             ConnectionSide& s = r->side[0];
             s.web_reinforced = 1;
             s.a_w2 = 4.0;
             s.s = 8.0;
             s.notch_ep_o = 0;
             s.ue_o = 40.0;
             s.h_o = 40.0;
             s.a_w = 16.0;
         },
         {right_label + cp850("|Fehler Stegverstärkung, Verankerungslänge der Schweißnähte !!|   wirksame Nahtlänge "
                              "l_eff = 92.0 mm < max(30 mm, 6 · a_w) = 96.0 mm")}},
        // A plate too thin for its weld, named as its page names it.
        {"an end plate of 0.1 mm",
         [](ConnectionRecord* r) {
             r->type = kTypeEndPlate;
             r->side[0].plates[kEndPlate].t = 0.1;
         },
         {right_label + cp850("Blechdicke der Stirnplatte t_p = 0.1 mm < 4.0 mm")}},
        {"a fin plate of 0.1 mm",
         [](ConnectionRecord* r) {
             r->type = kTypeFinPlate;
             r->side[0].plates[kFinPlate].t = 0.1;
         },
         {right_label + cp850("Blechdicke des Fahnenblechs t_F = 0.1 mm < 4.0 mm")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionRecord_SetDefaults(r.get());
        Apply_Uniform_Grade_And_Bolts(r.get());
        c.change(r.get());
        messages.Clear();
        cap.clear();
        EXPECT_EQ(Check(1, 1), 1);
        EXPECT_EQ(Windows(), c.windows);
    }
}
