// The bolt half of the data check: row tests, the single-shear note, the
// spacing check with its outcomes, and the bolt-group positions.
//
// The record is the defaults (see connection_data_check_test.cpp): the
// cleats' half width at the main beam HW = b_o + t_w / 2 = 100 + 3.55 =
// 103.55, edge distance c_1 40; M20 bolts (d_0 22, washer d_p 37); the main
// beam's web T_w 8.6 gives D2 4.3.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/bolt_layout_check.h"
#include "material/fastener_record.h"
#include "section/section_record.h"

namespace {

const char* const kRight = cp850("Träger rechts: ");

class BoltLayoutCheck : public DataCheckTest {
protected:
    // The text lines that begin with the given bytes.
    std::vector<std::string> Lines_Starting(const std::string& start) {
        std::vector<std::string> found;
        for (const std::string& l : Text_Lines()) {
            if (l.rfind(start, 0) == 0) found.push_back(l);
        }
        return found;
    }
    bool Window_Has(const std::string& text) {
        for (const std::string& w : Windows()) {
            if (w.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(BoltLayoutCheck, MainBeamRowsWithoutPitch) {
    right().e_z_ht[1] = 0.0;
    EXPECT_EQ(Check(1, 1), 1);
    // The row test's line, after the line of the holes that run into each other.
    EXPECT_EQ(Error_Lines(),
              (std::vector<std::string>{
                  Error_Line(kRight, cp850("Fehler Lochbild Winkelschenkel am Hauptträger: vertikaler Schraubenabstand "
                                           "am Hauptträger p╬\\z,1-2╬r = 0.0 mm ≤ d╬\\0╬r = 22.0 mm")),
                  Error_Line(kRight, cp850("Fehler Schraubenabstand am Hauptträger: p╬\\z,1-2╬r ≤ 0"))}));
    // One finding, one line in the window: the holes' line names the pitch,
    // its value and its limit; the row test adds no second one.
    EXPECT_EQ(Windows(), (std::vector<std::string>{std::string(kRight) +
                                                   cp850("|Fehler im Lochbild (Winkelschenkel am Hauptträger): "
                                                         "vertikaler Schraubenabstand am Hauptträger p_z,1-2 = 0.0 mm "
                                                         "≤ d_0 = 22.0 mm !!")}));

    // An element shorter than e_H + p_H = 40 leaves no edge below the last row:
    // e_z,n = 30 - 40 - 0 = -10.
    cap.clear();
    right().b_a = 30.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(Has_Line(Error_Line(kRight, cp850("Fehler Schraubenabstand am Hauptträger: p╬\\z,1-2╬r ≤ 0"))));
    EXPECT_TRUE(Has_Line(
        Error_Line(kRight, cp850("Fehler Schraubenrandabstand am Hauptträger: e╬\\z,n╬r = -10.0 mm ≤ 0"))));
}

TEST_F(BoltLayoutCheck, TheBoltsNeedRoomBesideTheWeb) {
    // Needed: q = (d_p + t_w) / 2 + r + t_cleat = (37 + 7.1) / 2 + 12 + 10 = 44.05;
    // left with c_1 = 70: 103.55 - 70 = 33.55. The line doubles both.
    right().e_x0_ht = 70.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Error_Lines(),
              (std::vector<std::string>{Error_Line(
                  kRight, cp850("Fehler Schraubenabstand am Hauptträger: p╬\\x,HT╬r = 67.1 mm ≤ 88.1"))}));
    // With four bolts a row the inner ones lie c_2 nearer: 103.55 - 40 - 30 = 33.55.
    cap.clear();
    right().e_x0_ht = 40.0;
    right().n_x_ht = 4;
    right().p_x_ht = 30.0;
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Error_Lines().size(), 1u);
}

TEST_F(BoltLayoutCheck, SecondaryBeamRows) {
    // Pitch 0 between the vertical rows, no top edge distance, and a
    // horizontal row beyond the beam's end: e_x,1 = 100 - (95 + 10) = -5.
    right().d_z[0] = 0.0;
    right().d_z[1] = 0.0;
    right().d_y[0] = 95.0;
    EXPECT_EQ(Check(1, 1), 1);
    const std::vector<std::string> errors = Error_Lines();
    const std::vector<std::string> expected = {
        Error_Line(kRight, cp850("Fehler Schraubenabstand am Nebenträger: p╬\\z,1-2╬r ≤ 0")),
        // The top edge distance, named e_z,0 as on the page.
        Error_Line(kRight, cp850("Fehler Schraubenrandabstand am Nebenträger: e╬\\z,0╬r = 0.0 mm ≤ 0")),
        Error_Line(kRight, cp850("Fehler Schraubenrandabstand am Nebenträger: e╬\\x,n╬r = -5.0 mm ≤ 0")),
    };
    for (const std::string& line : expected) {
        EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1) << line;
    }
    // The holes' lines name these distances already: no second line each.
    EXPECT_TRUE(Window_Has(cp850("vertikaler Schraubenabstand am Nebenträger p_z,1-2 = 0.0 mm ≤ d_0 = 22.0 mm")));
    EXPECT_TRUE(Window_Has(cp850("oberer Randabstand am Nebenträger e_z,0 = 0.0 mm ≤ d_0/2 = 11.0 mm")));
    EXPECT_TRUE(Window_Has(cp850("Randabstand zum Trägerende e_x,n = -5.0 mm ≤ d_0/2 = 11.0 mm")));
    EXPECT_FALSE(Window_Has(cp850("|Fehler beim Schraubenabstand am Nebenträger !!")));
    EXPECT_FALSE(Window_Has(cp850("|Fehler beim Schraubenrandabstand am Nebenträger !!")));
}

// A top edge distance of 1e30 leaves a bottom one of -1e30: the line and the
// window give its significant digits, never a number of 31 digits.
TEST_F(BoltLayoutCheck, AHugeEdgeDistanceIsShownByItsDigits) {
    right().d_z[0] = 1e30;
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_TRUE(Has_Line(
        Error_Line(kRight, cp850("Fehler Schraubenrandabstand am Nebenträger: e╬\\z,n╬r = -1e+30 mm ≤ 0"))));
    EXPECT_TRUE(Window_Has("e_z,n = -1e+30 mm"));
    for (const std::string& w : Windows()) EXPECT_EQ(w.find("00000000000"), std::string::npos) << w;

    // At the main beam, with the spacings checked.
    right().d_z[0] = 40.0;
    right().e_z_ht[0] = 1e30;
    r->check_spacings = 1;
    messages.Clear();
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_TRUE(Window_Has("e_z,n = -1e+30 mm"));
    for (const std::string& w : Windows()) EXPECT_EQ(w.find("00000000000"), std::string::npos) << w;
}

// A bolted member without a bolt row is an input error: the row tests alone
// find nothing in a layout that has no rows, and the design would pass over
// the missing bolts.
TEST_F(BoltLayoutCheck, ABoltedMemberWithoutABoltRowIsAnError) {
    const std::string main_screen = cp850("|Fehler bei der Schraubenanzahl am Hauptträger !!");
    const std::string secondary_screen = cp850("|Fehler bei der Schraubenanzahl am Nebenträger !!");
    struct Case {
        const char* what;
        int type;
        void (*change)(ConnectionSide*);
        const char* line;  // the error line after the side label, null for none
        const std::string* screen;
    };
    const Case cases[] = {
        {"cleats bolted/welded, main-beam rows 0", kTypeCleatsBoltedWelded, [](ConnectionSide* s) { s->n_z_ht = 0; },
         cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1"), &main_screen},
        {"cleats bolted/bolted, main-beam rows 0", kTypeCleatsBolted, [](ConnectionSide* s) { s->n_z_ht = 0; },
         cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1"), &main_screen},
        {"end plate, main-beam rows 0", kTypeEndPlate, [](ConnectionSide* s) { s->n_z_ht = 0; },
         cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r = 0 < 1"), &main_screen},
        {"cleats bolted/bolted, vertical rows 0", kTypeCleatsBolted, [](ConnectionSide* s) { s->n_z = 0; },
         cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\z╬r = 0 < 1"), &secondary_screen},
        {"cleats bolted/bolted, horizontal rows 0", kTypeCleatsBolted, [](ConnectionSide* s) { s->n_y = 0; },
         cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\x╬r = 0 < 1"), &secondary_screen},
        {"fin plate, vertical rows 0", kTypeFinPlate, [](ConnectionSide* s) { s->n_z = 0; },
         cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\z╬r = 0 < 1"), &secondary_screen},
        {"fin plate, horizontal rows 0", kTypeFinPlate, [](ConnectionSide* s) { s->n_y = 0; },
         cp850("Fehler Schraubenanzahl am Nebenträger: n╬\\x╬r = 0 < 1"), &secondary_screen},
        // 11 rows of two bolts on each side of the web: 44 bolts, more
        // than the 30 of a side the design holds.
        {"end plate, 11 rows of four", kTypeEndPlate,
         [](ConnectionSide* s) {
             s->n_z_ht = 11;
             s->n_x_ht = 4;
         },
         cp850("Fehler Schraubenanzahl am Hauptträger: n╬\\z╬r╬/.╬rn╬\\x╬r = 44 > 30"), &main_screen},
        // The fin plate and the welded cleats have no bolts at the main beam,
        // the welded cleats and the end plate none at the secondary beam.
        {"fin plate, main-beam rows 0", kTypeFinPlate, [](ConnectionSide* s) { s->n_z_ht = 0; }, nullptr, nullptr},
        {"end plate, vertical rows 0", kTypeEndPlate, [](ConnectionSide* s) { s->n_z = s->n_y = 0; }, nullptr,
         nullptr},
        {"cleats bolted/welded, vertical rows 0", kTypeCleatsBoltedWelded,
         [](ConnectionSide* s) { s->n_z = s->n_y = 0; }, nullptr, nullptr},
        // A hollow beam takes the element in a welded slot, without bolts.
        {"cleats bolted/bolted at a hollow beam, no rows at it", kTypeCleatsBolted,
         [](ConnectionSide* s) {
             s->beam.type = 8;
             s->n_z = s->n_y = 0;
         },
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionRecord_SetDefaults(r.get());
        Apply_Uniform_Grade_And_Bolts(r.get());
        r->type = c.type;
        c.change(&right());
        cap.clear();
        messages.Clear();
        Check(1, 1);
        std::vector<std::string> count_lines;
        for (const std::string& l : Error_Lines()) {
            if (l.find("Schraubenanzahl") != std::string::npos) count_lines.push_back(l);
        }
        if (c.line == nullptr) {
            EXPECT_TRUE(count_lines.empty()) << count_lines.front();
            continue;
        }
        EXPECT_EQ(count_lines, (std::vector<std::string>{Error_Line(kRight, c.line)}));
        EXPECT_TRUE(Window_Has(*c.screen));
        // No "ok" line after a finding.
        EXPECT_FALSE(Has_Line(Mark_Ok()));
    }
}

TEST_F(BoltLayoutCheck, OversizedHolesMustClearTheCleatsFillet) {
    // Three vertical rows; the column nearest the main beam lies x = P - e_h
    // from the cleat's back and must leave half the hole (d + Δd = 24) beyond
    // t + r = 10 + 12 = 22.
    r->uniform_bolts = 0;
    right().fastener_b.hole_kind = kHoleOversized;
    Check_Fastener(&right().fastener_b, nullptr, 0);
    right().n_z = 3;
    right().d_z[1] = right().d_z[2] = 35.0;
    right().d_y[0] = 75.0;  // x = 25: 25 - 12 < 22
    EXPECT_EQ(Check(), 1);
    const std::string line =
        Error_Line(kRight, cp850("Fehler Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger"));
    EXPECT_EQ(Count_Lines(line), 2);  // once for each pair of neighbouring rows

    cap.clear();
    right().d_y[0] = 50.0;  // x = 50: 50 - 12 >= 22
    Check();
    EXPECT_EQ(Count_Lines(line), 0);
}

// A tee at an I-beam gives way to the default angle. An angle's name over
// another type is no tee: it stays as it is for the refusal by name.
TEST_F(BoltLayoutCheck, AnAngleCleatIsRequired) {
    Default_Section_Half_IPE200(&right().cleat);
    Check_Quietly();
    EXPECT_EQ(right().cleat.type, 3);
    EXPECT_EQ(right().cleat.h, 150.0);  // L 150 x 100 x 10

    Default_Section_L100X10(&right().cleat);
    right().cleat.type = 11;
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(right().cleat.type, 11);
    EXPECT_EQ(right().cleat.h, 100.0);
}

// Layout kind 4 with c_2 = 30 (c_1 = 20 leaves room beside the web:
// 103.55 - 50 = 53.55 >= 44.05): across the web the inner bolts are
// 2 (HW - c_1) - 2 c_2 = 2 · 83.55 - 60 = 107.1 apart, inner to outer c_2.
TEST_F(BoltLayoutCheck, FourBoltsARowAcrossTheWeb) {
    right().n_x_ht = 4;
    right().e_x0_ht = 20.0;
    right().p_x_ht = 30.0;
    Check();
    EXPECT_EQ(Lines_Starting(cp850("horizontal: ╬tp╬\\2╬r = 107.1 mm")).size(), 1u);
    EXPECT_EQ(Lines_Starting(cp850("horizontal: ╬tp╬\\2╬r = 30.0 mm")).size(), 1u);
    EXPECT_EQ(Lines_Starting(cp850("horizontal: ╬te╬\\2╬r = 20.0 mm")).size(), 1u);

    double y[kMainBeamBoltPointsMax];
    double z[kMainBeamBoltPointsMax];
    ASSERT_EQ(Main_Beam_Bolt_Points(r->type, &right(), y, z), 8);  // two rows of 2 + 2
    EXPECT_NEAR(y[0], 83.55, 1e-5);
    EXPECT_NEAR(y[1], -83.55, 1e-5);
    EXPECT_NEAR(y[2], 53.55, 1e-5);
    EXPECT_NEAR(y[3], -53.55, 1e-5);
    EXPECT_EQ(z[3], 40.0);
    EXPECT_EQ(z[4], 110.0);
    EXPECT_EQ(y[8], 0.0);  // beyond the points in use
}

TEST_F(BoltLayoutCheck, MaximaExceededOnlyWriteTheirNote) {
    // Across the web 2 (HW - c_1) = 127.1 > 14 · T_w = 120.4: a maximum only.
    EXPECT_EQ(Check(1, 1), 0);
    EXPECT_EQ(Lines_Starting(cp850("╬_Schraubenabstände am Hauptträger (rechts)")).size(), 1u);
    EXPECT_EQ(Lines_Starting(cp850("╬_Schraubenabstände am Nebenträger (rechts)")).size(), 1u);
    EXPECT_TRUE(Has_Line(cp850("╬SHinweis: Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
                               "Verhinderung lokalen Beulens eingehalten werden.")));
    EXPECT_TRUE(Windows().empty());
    // The check passes: its "ok" stands, and the line of the maximum carries
    // the remark mark, no failure mark.
    EXPECT_TRUE(Has_Line(Mark_Ok()));
    const std::vector<std::string> across = Lines_Starting(cp850("horizontal: ╬tp╬\\2╬r = 127.1 mm"));
    ASSERT_EQ(across.size(), 1u);
    const std::string note = std::string("  ") + Mark_Remark(nullptr);
    EXPECT_EQ(across[0].substr(across[0].size() - note.size()), note) << across[0];
}

TEST_F(BoltLayoutCheck, AMinimumNotMetIsAnError) {
    right().e_x0_ht = 25.0;  // below 1.2 · d_0 = 26.4
    EXPECT_EQ(Check(1, 1), 1);
    // The check fails: no "ok" above its spacing lines.
    EXPECT_FALSE(Has_Line(Mark_Ok()));
    EXPECT_TRUE(Has_Line(std::string(cp850("╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden ")) +
                         Mark_Error()));
    EXPECT_TRUE(Has_Line(std::string(cp850("Schraubenabstände überprüfen ")) + Mark_Error()));
    // The window names the side, the member, the distance as the page names
    // it, its value and its minimum (1.2 · 22 = 26.4 mm).
    EXPECT_EQ(Windows(), (std::vector<std::string>{cp850(
                             "Fehler bei den Schraubenabständen !!|Träger rechts, am Hauptträger: e_x,0 = 25.0 mm < e_2,min = 26.4 mm")}));
}

TEST_F(BoltLayoutCheck, WithoutTheSwitchNoSpacingIsLookedAt) {
    r->check_spacings = 0;
    right().e_x0_ht = 25.0;
    EXPECT_EQ(Check(1, 1), 0);
    EXPECT_TRUE(Lines_Starting(cp850("╬_Schraubenabstände")).empty());
    EXPECT_TRUE(Lines_Starting("horizontal:").empty());
    EXPECT_TRUE(Lines_Starting("vertikal:").empty());
    EXPECT_EQ(Text_Lines().back(), Mark_Ok());
}

TEST_F(BoltLayoutCheck, EdgesToASlotsEndAreShorterByHalfTheSlot) {
    // A horizontal slot 10 longer than the bolt (2 more than the normal hole
    // clearance): edge distances across the rows are measured to the slot's
    // end, 4 nearer: e_h 40 -> 36, e_x,1 = 100 - 50 = 50 -> 46; the vertical
    // ones stay.
    r->uniform_bolts = 0;
    right().fastener_b.hole_kind = kHoleShortSlotAcross;
    right().fastener_b.enlarged_clearance = 10.0;
    Check();
    EXPECT_EQ(Lines_Starting(cp850("horizontal: ╬te╬\\2╬r = 36.0 mm")).size(), 1u);
    EXPECT_EQ(Lines_Starting(cp850("horizontal: ╬te╬\\2╬r = 46.0 mm")).size(), 1u);
    // e_H, the main beam's bottom edge, e_v and the secondary beam's bottom edge.
    EXPECT_EQ(Lines_Starting(cp850("vertikal:   ╬te╬\\1╬r = 40.0 mm")).size(), 4u);
}

TEST_F(BoltLayoutCheck, SingleShearFinPlatesWithOneRowInTheForceDirection) {
    r->type = kTypeFinPlate;
    r->check_spacings = 0;
    left().present = 1;
    const std::string note =
        std::string(cp850("Einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung: Unterlegscheiben "
                          "beidseitig ")) +
        Mark_Note();
    // One horizontal row: the washers go on both sides, no note.
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(right().fastener_b.washer_sides, 2);
    EXPECT_EQ(Count_Lines(note), 0);
    // One vertical row, two horizontal ones, washers on one side: the note, once.
    cap.clear();
    for (ConnectionSide* s : {&right(), &left()}) {
        s->n_z = 1;
        s->n_y = 2;
        s->d_y[0] = 30.0;
        s->d_y[1] = 40.0;
    }
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(right().fastener_b.washer_sides, 1);
    EXPECT_EQ(Count_Lines(note), 1);
}

// A bolt of a size of its own takes the washers the user entered: one
// horizontal row and washers on one side stay so, in the record and so in
// the saved file, and the fin plate gets the note that asks for both; the
// same bolt entered with both keeps both, without the note.
TEST_F(BoltLayoutCheck, ABoltOfItsOwnSizeKeepsTheWashersEntered) {
    r->type = kTypeFinPlate;
    r->check_spacings = 0;
    r->uniform_bolts = 0;
    left().present = 1;
    const std::string note =
        std::string(cp850("Einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung: Unterlegscheiben "
                          "beidseitig ")) +
        Mark_Note();
    for (int washers : {1, 2}) {
        SCOPED_TRACE(washers);
        cap.clear();
        for (ConnectionSide* s : {&right(), &left()}) {
            ASSERT_EQ(s->n_y, 1);
            s->fastener_b.nonstandard_size = 1;  // the M20's own values: d 20, A 314.16, A_s 245
            s->fastener_b.washer_sides = washers;
        }
        EXPECT_EQ(Check(), 0);
        EXPECT_EQ(right().fastener_b.washer_sides, washers);
        EXPECT_EQ(left().fastener_b.washer_sides, washers);
        EXPECT_EQ(Count_Lines(note), washers == 1 ? 1 : 0);
    }
}

// Positions of the groups, with z_s the secondary beam's centroid depth and
// D2 = 4.3: the main-beam group's rows at 40 and 110 give
// e_z,w = ü_o + 75 - z_s; the secondary-beam bolts (rows 40 and 110, one
// column at 40) lie P - 40 = 100 - 40 = 60 from the face. e_x places the
// hinge from the support's axis (D2 at the face, D2 + 60 at the fin plate's
// bolts); e_x_w is the group at the secondary beam from the hinge, never
// from the axis.
TEST_F(BoltLayoutCheck, GroupPositionsByConnectionType) {
    const double z_s = right().beam.z_s;
    const double along = 60.0 + 75.0 - z_s;
    struct Case {
        const char* what;
        int type;
        int hinge;
        double e_x, e_z_w, e_x_w, e_z_w_FB;
    };
    const Case cases[] = {
        {"bolted cleats", kTypeCleatsBolted, 1, 4.3, along, 60.0, along},
        // the welds' middle (P + s) / 2 = (100 + 10) / 2 = 55 from the face
        {"welded cleats", kTypeCleatsBoltedWelded, 1, 4.3, along, 55.0, 0.0},
        {"end plate: both groups alike, at the hinge", kTypeEndPlate, 1, 4.3, along, 0.0, along},
        // the fin plate itself: along b_F / 2 - z_s + ü_o = 75 - z_s + 60
        {"fin plate, hinge at the main beam", kTypeFinPlate, 1, 4.3, along, 60.0, along},
        // the hinge at the bolts: D2 + 60 = 64.3 from the axis, the bolts 0 from it
        {"fin plate, hinge at the secondary beam", kTypeFinPlate, 0, 64.3, along, 0.0, along},
        {"no element", kTypeNone, 1, 4.3, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedRecord record;
        ConnectionRecord_SetDefaults(record.get());
        record->type = c.type;
        record->hinge_at_main_beam = c.hinge;
        Check_Connection_Data(kCodeEc3, record.get(), nullptr, 0, 0);
        const ConnectionSide& s = record->side[kSideRight];
        EXPECT_NEAR(s.e_x, c.e_x, 1e-5);
        EXPECT_NEAR(s.e_z_w, c.e_z_w, 1e-4);
        EXPECT_NEAR(s.e_x_w, c.e_x_w, 1e-5);
        EXPECT_NEAR(s.e_z_w_FB, c.e_z_w_FB, 1e-4);
        const ConnectionSide& absent = record->side[kSideLeft];
        EXPECT_EQ(absent.e_x, 0.0);
        EXPECT_EQ(absent.e_z_w_FB, 0.0);
    }
}

TEST_F(BoltLayoutCheck, AHollowBeamsGroupSitsAtTheElementsMiddle) {
    r->type = kTypeFinPlate;
    r->hinge_at_main_beam = 0;
    right().beam.type = 9;
    Check_Quietly();
    // The hinge at the slot weld's middle, (P + s) / 2 = (100 + 10) / 2 = 55
    // from the face and D2 + 55 = 59.3 from the axis, along 0; the main beam
    // sees it, the weld lies at it.
    EXPECT_NEAR(right().e_x_w, 0.0, 1e-5);
    EXPECT_EQ(right().e_z_w_FB, 0.0);
    EXPECT_NEAR(right().e_x, 59.3, 1e-5);
    EXPECT_EQ(right().e_z_w, 0.0);
}

TEST_F(BoltLayoutCheck, TinyPositionsBecomeZero) {
    // ü_o + 75 - z_s = 0.0005: below a thousandth.
    right().ue_o = right().beam.z_s - 75.0 + 0.0005;
    Check_Quietly();
    EXPECT_EQ(right().e_z_w_FB, 0.0);
}

// The largest layout a record holds, 20 vertical times 20 horizontal rows:
// every bolt enters the group. Columns at 10, 15, ..., 105 (mean 57.5), rows
// at 10, 20, ..., 200 (mean 105): across 100 - 57.5 = 42.5 from the face, along
// ü_o + 105 - z_s.
TEST_F(BoltLayoutCheck, TheLargestLayoutFitsItsGroup) {
    ConnectionSide& s = right();
    s.n_z = s.n_y = kLayoutMaxRows;
    s.d_z[0] = 10.0;
    s.d_y[0] = 10.0;
    for (int i = 1; i < kLayoutMaxRows; ++i) {
        s.d_z[i] = 10.0;
        s.d_y[i] = 5.0;
    }
    s.n_z_ht = kLayoutMaxRows;
    s.n_x_ht = 4;
    for (int i = 1; i < kLayoutMaxRows; ++i) s.e_z_ht[i] = 10.0;
    Check_Quietly();
    double x[kSecondaryBeamBoltPointsMax];
    double z[kSecondaryBeamBoltPointsMax];
    EXPECT_EQ(Secondary_Beam_Bolt_Points(&s, x, z), 400);
    EXPECT_EQ(x[399], 105.0);
    EXPECT_EQ(z[399], 200.0);
    EXPECT_NEAR(s.e_x_w, 42.5, 1e-5);
    EXPECT_NEAR(s.e_z_w_FB, s.ue_o + 105.0 - s.beam.z_s, 1e-9);
    double y[kMainBeamBoltPointsMax];
    double zm[kMainBeamBoltPointsMax];
    EXPECT_EQ(Main_Beam_Bolt_Points(r->type, &s, y, zm), 80);
    // A count beyond the layout's slots is never read past them.
    s.n_z = kLayoutMaxRows + 5;
    EXPECT_EQ(Secondary_Beam_Bolt_Points(&s, x, z), 400);
}

}  // namespace
