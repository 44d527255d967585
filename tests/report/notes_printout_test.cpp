// The notes: which apply, their order, the count of lines and the heading.

#include <string>

#include "base/cp850.h"
#include "joint/joint_loads.h"
#include "report/design_loads.h"
#include "report/notes_printout.h"
#include "report_fixture.h"

namespace {

const std::string kNote4 = cp850("Die Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.\n");
const std::string kNote6 = cp850("Die Schweißnähte werden nicht nachgewiesen.\n");
const std::string kNote7 = cp850("Die Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) wird nicht überprüft.\n");
// A note of a switched-off check: the note mark, not the failure mark.
const std::string kWeldRequired = kPurple + cp850("Ein Schweißnahtnachweis ist erforderlich") + kOff + " " + kPurple +
                                  "\xCEH!!" + kOff + "\n";
const std::string kNote8 = cp850("Der Schweißnahtnachweis für den Anschluss des Nebenträgers wird nicht geführt.\n");
const std::string kNote10 = cp850("4 vertikale Schraubenreihen am Hauptträger:\nBei Zugbeanspruchung wird der "
                                  "Nachweis der Biegetragfähigkeit nur für die inneren 2 Reihen geführt.\n");
const std::string kNote12 = cp850("Bezugsgröße für die Querkrafttragfähigkeit ist V╬\\z╬r. Bei V╬\\z╬r = 0 wird "
                                  "V╬\\y╬r ignoriert.\n");

class Notes : public ReportTest {
protected:
    // EC 3, two cleats bolted/welded, conventional, one side, every check
    // and the spacing check on, round holes, no notches, two bolts per row.
    void SetUp() override {
        ReportTest::SetUp();
        rec.code = kCodeEc3;
        rec.type = kTypeCleatsBoltedWelded;
        rec.method = kMethodConventional;
        rec.check_connection = rec.check_section = rec.check_welds = 1;
        rec.check_spacings = 1;
        rec.uniform_bolts = 1;
        rec.fastener.hole_kind = kHoleNormal;
        ConnectionSide& right = rec.side[kSideRight];
        right.present = 1;
        right.beam.type = 4;
        right.n_x_ht = 2;
        right.n_z = right.n_y = 2;
        right.a_w = 5.0;
        Set_Cases(1, kLoadTableSecond);
        rec.loads.cases_b[0].V1z = 50000.0;
        // What an earlier preparation removed belongs to another record.
        Prepare_Design_Loads(0);
    }

    int count = -1;
    std::string Printed() {
        ListCapture cap;
        count = Print_Notes(cap.stream());
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }
};

// Notes 4 and 7 under "Hinweis": the model-safety note is not counted.
TEST_F(Notes, OneNoteLineUnderHinweis) {
    EXPECT_EQ(Printed(), Para_Open() + " \xCE_Hinweis\n " + kNote4 + " " + kNote7 + kParaClose);
    EXPECT_EQ(count, 1);
}

// The weld check off: notes 4, 6, 7 with the red line after it, and 8.
TEST_F(Notes, WeldCheckOff) {
    rec.check_welds = 0;
    EXPECT_EQ(Printed(), Para_Open() + " \xCE_Hinweise\n " + kNote4 + " " + kNote6 + " " + kNote7 + " " +
                             kWeldRequired + " " + kNote8 + kParaClose);
    EXPECT_EQ(count, 3);
}

// The note on slotted holes: written with the share rounded as the list
// shows it (49.95 + 0.1 truncated: 50), counted but not written with no
// share; the side's bolts count without uniform bolts.
TEST_F(Notes, SlottedHoles) {
    const std::string note = cp850("Bei Langlöchern wird parallel zur Längsachse eine 50%-ige "
                                   "Lochleibungstragfähigkeit zugelassen.\n");
    rec.fastener.hole_kind = kHoleShortSlotAlong;
    rec.bearing_share_slotted = 49.95;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweise\n" + note + kNote4 + kNote7);
    EXPECT_EQ(count, 2);

    rec.bearing_share_slotted = 0.0;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweise\n" + kNote4 + kNote7);
    EXPECT_EQ(count, 2);

    rec.uniform_bolts = 0;
    rec.fastener.hole_kind = kHoleNormal;
    rec.side[kSideRight].fastener_b.hole_kind = kHoleOversized;
    Printed();
    EXPECT_EQ(count, 1);
    rec.side[kSideRight].fastener_b.hole_kind = kHoleLongSlotAcross;
    Printed();
    EXPECT_EQ(count, 2);
}

// Type 4 under DIN 18800 without a lateral shear alone: nothing, 0; with a
// case of V1y without V1z in the table in force the lateral-shear note.
TEST_F(Notes, NoConnectionUnderDin) {
    rec.code = kCodeDin18800;
    rec.type = kTypeNone;
    rec.loads.cases_b[0].V1y = 20000.0;  // beside V1z
    EXPECT_EQ(Printed(), "");
    EXPECT_EQ(count, 0);

    rec.loads.cases_b[0].V1z = 0.0;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweis\n" + kNote12);
    EXPECT_EQ(count, 1);

    // Only the table in force counts.
    rec.loads.active = kLoadTableFirst;
    EXPECT_EQ(Printed(), "");
    rec.loads.active = kLoadTableNone;
    EXPECT_EQ(Printed(), "");
}

// The note reads the lateral shear the user entered, which the design load
// preparation keeps in the table in force for the data check to refuse:
// an end plate (whose design takes no V_y) and a fin plate (which keeps V_y
// only beside a shear force), each with a case of V_1,y = 12 kN and V_1,z =
// 0. Beside a V_1,z, or with no V_1,y, there is no note.
TEST_F(Notes, LateralShearWithoutShearAsEntered) {
    // As after reading a file: the lateral-shear columns are shown.
    rec.loads.lateral_shear_off = 0;
    for (const int type : {kTypeEndPlate, kTypeFinPlate}) {
        SCOPED_TRACE(type);
        rec.type = type;
        rec.hinge_at_main_beam = 0;
        Set_Cases(2, kLoadTableSecond);
        rec.loads.cases_b[0].V1z = 50000.0;
        rec.loads.cases_b[1].V1y = 12000.0;
        Prepare_Design_Loads(0);
        ASSERT_EQ(rec.loads.cases_b[1].V1y, 12000.0) << "kept for the data check, which refuses it";
        EXPECT_NE(Text_Lines(Printed()).find(kNote12), std::string::npos);

        Set_Cases(2, kLoadTableSecond);
        rec.loads.cases_b[0].V1z = 50000.0;
        rec.loads.cases_b[0].V1y = 12000.0;
        Prepare_Design_Loads(0);
        EXPECT_EQ(Text_Lines(Printed()).find(kNote12), std::string::npos);
    }
}

// An end plate without the model-safety and the weld check: the
// model-safety note with the red line after it, still counted as nothing;
// with the model-safety check on, neither.
TEST_F(Notes, EndPlateModelSafety) {
    rec.type = kTypeEndPlate;
    rec.model_safety = 0;
    rec.check_welds = 0;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweis\n" + kNote4 + kNote7 + kWeldRequired);
    EXPECT_EQ(count, 1);

    rec.model_safety = 1;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweis\n" + kNote4);
}

// Four columns of bolts at the main beam give the two-line note, also from
// an absent left side that still holds them.
TEST_F(Notes, FourColumnsAtTheMainBeam) {
    rec.side[kSideLeft].present = 0;
    rec.side[kSideLeft].n_x_ht = 4;
    EXPECT_EQ(Text_Lines(Printed()), "\xCE_Hinweise\n" + kNote4 + kNote7 + kNote10);
    EXPECT_EQ(count, 3);
}

// Fin plate with the hinge at the main beam: one bolt gives note 1; the
// bearing limit switched off with one row gives the two lines of note 2;
// the spacing check off note 5; a notch without the section check note 9
// with its error mark; ECCS with ignored prerequisites note 11 (and no
// model-safety note, which is conventional only).
TEST_F(Notes, FinPlateNotes) {
    rec.type = kTypeFinPlate;
    rec.hinge_at_main_beam = 1;
    rec.model_safety = 1;
    ConnectionSide& right = rec.side[kSideRight];
    right.n_z = right.n_y = 1;
    rec.no_bearing_limit = 1;
    rec.check_spacings = 0;
    rec.check_section = 0;
    right.notch_u = 1;
    EXPECT_EQ(Text_Lines(Printed()),
              cp850("╬_Hinweise\n"
                    "Zur Übertragung des Exzentrizitätsmoments sind mindestens 2 Schrauben erforderlich.\n"
                    "Bei nur einer Schraubenreihe in Querkraftrichtung wird die Lochleibungstragfähigkeit am "
                    "Nebenträger\n"
                    "  nicht nach EC 3-1-8, 6.3.1(10) begrenzt. Die Verbiegung des Trägerstegs ist vernachlässigbar.\n") +
                  kNote4 + cp850("Die Schraubenabstände werden ╬_nicht╬r überprüft.\n") +
                  cp850("Der Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht geführt ") + kPurple +
                  "\xCEH!!" + kOff + "\n");
    EXPECT_EQ(count, 6);

    rec.method = kMethodEccs;
    rec.ignore_prerequisites = 1;
    const std::string lines = Text_Lines(Printed());
    EXPECT_NE(lines.find("Die Voraussetzungen nach ECCS werden ignoriert.\n"), std::string::npos);
    EXPECT_EQ(lines.find("Bei nur einer"), std::string::npos);  // conventional only
    EXPECT_EQ(count, 1 + 1 + 1 + 1 + 1);
}

// The fin plate's model-safety note: with the model-safety check on it
// stands only while a side has no weld throat.
TEST_F(Notes, FinPlateModelSafety) {
    rec.type = kTypeFinPlate;
    rec.hinge_at_main_beam = 1;
    rec.model_safety = 1;
    EXPECT_EQ(Text_Lines(Printed()).find(kNote7), std::string::npos);
    rec.side[kSideRight].a_w = 0.001;
    EXPECT_NE(Text_Lines(Printed()).find(kNote7), std::string::npos);
}

// subcomponent_b keeps only the notes on the eccentricity moment, the
// slotted holes and the spacings.
TEST_F(Notes, SubcomponentBKeepsThreeNotes) {
    rec.subcomponent_b = 1;
    rec.check_welds = 0;
    rec.check_spacings = 0;
    EXPECT_EQ(Text_Lines(Printed()), cp850("╬_Hinweis\nDie Schraubenabstände werden ╬_nicht╬r überprüft.\n"));
    EXPECT_EQ(count, 1);
}

TEST_F(Notes, NothingWithoutAList) { EXPECT_EQ(Print_Notes(nullptr), 0); }

}  // namespace
