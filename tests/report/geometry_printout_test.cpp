// The geometry printout of one side: the element, the plate distances, the
// notches, the bolt lines with their breaks and the weld line.

#include <string>
#include <vector>

#include "base/cp850.h"
#include "material/fastener_record.h"
#include "report/geometry_printout.h"
#include "report/print_prefix.h"
#include "report_fixture.h"
#include "section/section_print.h"

namespace {

// The section printout of rec after the words that lead it, as the text
// lines the geometry printout must contain.
std::string Section_Lines(const char* words, SectionRecord* rec, int long_form, int with_values, int flags) {
    ListCapture cap;
    VuzWrt_Printf(cap.stream(), "%s%s", Print_Prefix, words);
    Print_Section_Record(rec, cap.stream(), long_form, with_values, flags);
    VuzWrt_EndText(cap.stream());
    VuzWrt_ResetPrintStream();
    return Text_Lines(cap.bytes());
}

class Geometry : public ReportTest {
protected:
    ConnectionSide side;

    void SetUp() override {
        ReportTest::SetUp();
        ConnectionSide_Init(&side);
        side.present = 1;
        side.plates[kEndPlate] = Plate(15.0, 200.0, 300.0);
        side.plates[kFinPlate] = Plate(10.0, 250.0, 120.0);
        side.ue_o = 10.0;
        side.ue_u = 20.0;
        side.s = 10.0;
        side.a_w = 5.0;
    }
    void TearDown() override {
        ConnectionSide_Release(&side);
        ReportTest::TearDown();
    }

    static PlateRecord Plate(double t, double b, double l) {
        PlateRecord p;
        Init_Plate(&p);
        p.t = t;
        p.b = b;
        p.l = l;
        return p;
    }

    // Bytes of one printout with uniform bolts and grade unless asked.
    std::string Printed(int type, int uniform_bolts = 1, int uniform_grade = 1, int sub_a = 0, int sub_b = 0) {
        ListCapture cap;
        EXPECT_EQ(Print_Geometry(&side, type, uniform_bolts, uniform_grade, sub_a, sub_b, cap.stream(), 2, 0), 1);
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }
    std::string Lines(int type, int uniform_bolts = 1, int uniform_grade = 1, int sub_a = 0, int sub_b = 0) {
        return Text_Lines(Printed(type, uniform_bolts, uniform_grade, sub_a, sub_b));
    }

    void Rows_At_Main_Beam(int n, double first, double pitch) {
        side.n_z_ht = n;
        side.e_z_ht[0] = first;
        for (int k = 1; k < n; ++k) side.e_z_ht[k] = pitch;
    }
};

const std::string kEndPlateLine =
    cp850("Stirnblech: Dicke t╬\\p╬r = 15.0 mm,  Breite b╬\\p╬r = 200.0 mm,  Länge l╬\\p╬r = 300.0 mm\n");
const std::string kEndPlateDistances =
    cp850("Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 10.0 mm (h╬\\u╬r = 0.0 mm, ü╬\\u╬r = 20.0 mm)\n");

// Six rows at the main beam: the pitches 1-2 to 3-4 on the first line, the
// line breaks before item 3 (p_z,4-5) and the rest stands 0.3 cm further
// in; the indent is taken back after the bolt line, before the weld line.
TEST_F(Geometry, EndPlateWithSixRowsBreaksTheBoltLine) {
    Rows_At_Main_Beam(6, 40.0, 70.0);
    side.n_x_ht = 2;
    side.e_x0_ht = 30.0;
    EXPECT_EQ(Printed(kTypeEndPlate),
              Para_Open() + " " + kEndPlateLine + " " + kEndPlateDistances +
                  cp850(" Schrauben: n╬\\z╬r = 6, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 70.0 mm, p╬\\z,2-3╬r = 70.0 mm, "
                        "p╬\\z,3-4╬r = 70.0 mm\n") +
                  "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n" +
                  cp850(" p╬\\z,4-5╬r = 70.0 mm, p╬\\z,5-6╬r = 70.0 mm, e╬\\x,0╬r = 30.0 mm\n") +
                  "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n" + cp850(" Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n") + kParaClose);
}

// The items after the first are numbered from 0: the breaks fall before
// items 3, 8, 13, ...; the indent is raised only once.
TEST_F(Geometry, LongBoltLinesBreakEveryFiveItems) {
    Rows_At_Main_Beam(10, 40.0, 70.0);  // items 0..8 the pitches, 9 the column item
    side.e_x0_ht = 30.0;
    const std::string bytes = Printed(kTypeCleatsBoltedWelded);
    EXPECT_NE(bytes.find(cp850("p╬\\z,3-4╬r = 70.0 mm\n#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n p╬\\z,4-5╬r")),
              std::string::npos);
    EXPECT_NE(bytes.find(cp850("p╬\\z,8-9╬r = 70.0 mm\n p╬\\z,9-10╬r = 70.0 mm, e╬\\x,0╬r = 30.0 mm\n")),
              std::string::npos);
}

TEST_F(Geometry, BoltLinesAtTheMainBeam) {
    struct Case { const char* what; int rows, per_row; std::string want; };
    const Case cases[] = {
        // One row: no pitch, the column item follows after ", ".
        {"one row", 1, 2, cp850("Schrauben: n╬\\z╬r = 1, e╬\\z,0╬r = 40.0 mm, e╬\\x,0╬r = 30.0 mm\n")},
        // Four bolts per row: two columns with their pitch.
        {"four per row", 2, 4,
         cp850("Schrauben: n╬\\z╬r = 2, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 70.0 mm, n╬\\x╬r = 4, "
               "e╬\\x,0╬r = 30.0 mm, p╬\\x╬r = 25.0 mm\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rows_At_Main_Beam(c.rows, 40.0, 70.0);
        side.n_x_ht = c.per_row;
        side.e_x0_ht = 30.0;
        side.p_x_ht = 25.0;
        EXPECT_EQ(Lines(kTypeEndPlate),
                  kEndPlateLine + kEndPlateDistances + c.want + cp850("Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n"));
    }
}

// Both notches, rounded: the suffix "en", the two notches apart by ",  ";
// a single drilled notch has no suffix. The fin plate prints its gap s.
TEST_F(Geometry, NotchesAndTheFinPlate) {
    side.notch_o = side.notch_u = 1;
    side.a_o = 100.0;
    side.e_o = 30.0;
    side.a_u = 80.0;
    side.e_u = 40.0;
    side.r_notch = 10.0;
    side.n_z = 2;
    side.d_z[0] = 35.0;
    side.d_z[1] = 60.0;
    side.n_y = 2;
    side.d_y[0] = 40.0;
    side.d_y[1] = 50.0;
    const std::string plate_and_distances =
        cp850("Fahnenblech: Dicke t╬\\F╬r = 10.0 mm,  Breite b╬\\F╬r = 250.0 mm,  Länge l╬\\F╬r = 120.0 mm\n"
              "Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 10.0 mm (h╬\\u╬r = 0.0 mm, ü╬\\u╬r = 20.0 mm), s = 10.0 mm\n");
    const std::string bolts =
        cp850("Schrauben: n╬\\z╬r = 2, e╬\\z,0╬r = 35.0 mm, p╬\\z,1-2╬r = 60.0 mm, n╬\\x╬r = 2, e╬\\x,0╬r = 40.0 mm, "
              "p╬\\x,1-2╬r = 50.0 mm\n"
              "Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n");
    EXPECT_EQ(Lines(kTypeFinPlate),
              plate_and_distances +
                  cp850("Ausklinkungen: a╬\\o╬r = 100.0 mm, e╬\\o╬r = 30.0 mm,  a╬\\u╬r = 80.0 mm, e╬\\u╬r = 40.0 mm\n"
                        "Ausgerundete Ausklinkungen (Ausrundungsradius r╬\\a╬r = 10.0 mm)\n") +
                  bolts);

    side.notch_o = 0;
    side.notch_drilled = 1;
    EXPECT_EQ(Lines(kTypeFinPlate),
              plate_and_distances +
                  cp850("Ausklinkung: a╬\\u╬r = 80.0 mm, e╬\\u╬r = 40.0 mm\n"
                        "Ausführung der Ausklinkung mit Bohrung (Bohrradius r╬\\b╬r = 10.0 mm)\n") +
                  bolts);
}

// A fin plate on a hollow section: no bolts at the secondary beam, the weld
// line with the hollow-section weld.
TEST_F(Geometry, FinPlateOnAHollowSection) {
    side.beam.type = 8;
    side.a_w2 = 4.0;
    side.n_z = 2;
    side.n_y = 1;
    EXPECT_EQ(Lines(kTypeFinPlate),
              cp850("Fahnenblech: Dicke t╬\\F╬r = 10.0 mm,  Breite b╬\\F╬r = 250.0 mm,  Länge l╬\\F╬r = 120.0 mm\n"
                    "Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 10.0 mm (h╬\\u╬r = 0.0 mm, ü╬\\u╬r = 20.0 mm), "
                    "s = 10.0 mm\n"
                    "Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm (am Hauptträger), a╬\\w,h╬r = 4.0 mm (Hohlprofil)\n"));
}

// The weld line by type and kind of side (a_w 5, a_w2 4).
TEST_F(Geometry, WeldLines) {
    struct Case { const char* what; int type; bool hollow; const char* want; };
    const Case cases[] = {
        {"cleats b/w, solid", kTypeCleatsBoltedWelded, false,
         cp850("Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm (am Winkelschenkel), a╬\\w,s╬r = 4.0 mm (Stirnnaht)\n")},
        {"cleats b/w, hollow", kTypeCleatsBoltedWelded, true, cp850("Dicke je Schweißnaht: a╬\\w,h╬r = 4.0 mm (Hohlprofil)\n")},
        {"cleats b/b, hollow", kTypeCleatsBolted, true, cp850("Dicke je Schweißnaht: a╬\\w,h╬r = 4.0 mm (Hohlprofil)\n")},
        {"cleats b/b, solid", kTypeCleatsBolted, false, ""},
        {"end plate", kTypeEndPlate, false, cp850("Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n")},
        {"none, hollow", kTypeNone, true, cp850("Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm\n")},
        {"none, solid", kTypeNone, false, ""},
    };
    side.a_w2 = 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        side.beam.type = c.hollow ? 9 : 4;
        const std::string lines = Lines(c.type);
        const size_t at = lines.find(cp850("Dicke je Schweißnaht"));
        EXPECT_EQ(at == std::string::npos ? std::string() : lines.substr(at), c.want);
    }
}

// Cleats and tees go through the section printout with the results level,
// the additional information and the material flag of a non-uniform grade;
// subcomponent_a drops h_o and h_u, subcomponent_b the weld line.
TEST_F(Geometry, CleatsThroughTheSectionPrintout) {
    side.b_a = 180.0;
    side.a_w2 = 4.0;
    Rows_At_Main_Beam(2, 40.0, 100.0);
    side.e_x0_ht = 30.0;
    {
        ListCapture cap;
        Print_Geometry(&side, kTypeCleatsBoltedWelded, 1, 0, 1, 0, cap.stream(), 2, 1);
        VuzWrt_EndText(cap.stream());
        EXPECT_EQ(Text_Lines(cap.bytes()),
                  Section_Lines(cp850("2 x Winkel: "), &side.cleat, 2, 1, 1) +
                  cp850("Länge der Winkel b╬\\a╬r = 180.0 mm\n"
                        "Blechabstände: ü╬\\o╬r = 10.0 mm (ü╬\\u╬r = 20.0 mm), s = 10.0 mm\n"
                        "Schrauben: n╬\\z╬r = 2, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 100.0 mm, e╬\\x,0╬r = 30.0 mm\n"
                        "Dicke je Schweißnaht: a╬\\w╬r = 5.0 mm (am Winkelschenkel), a╬\\w,s╬r = 4.0 mm (Stirnnaht)\n"));
    }
    side.beam.type = 8;
    EXPECT_EQ(Lines(kTypeCleatsBolted, 1, 1, 0, 1),
              Section_Lines("T-Profil: ", &side.cleat, 2, 0, 0) +
              cp850("Länge des T-Profils b╬\\a╬r = 180.0 mm\n"
                    "Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 10.0 mm (h╬\\u╬r = 0.0 mm, ü╬\\u╬r = 20.0 mm), "
                    "s = 10.0 mm\n"
                    "Schrauben am Hauptträger (HT): n╬\\z╬r = 2, e╬\\z,0╬r = 40.0 mm, p╬\\z,1-2╬r = 100.0 mm, "
                    "e╬\\x,0╬r = 30.0 mm\n"));
}

// With subcomponent_b the fin plate is the "Anschlussblech" with the
// subscript p; a plate of its own grade prints its material.
TEST_F(Geometry, ConnectingPlateOfSubcomponentB) {
    side.beam.type = 8;
    const std::string lines = Lines(kTypeFinPlate, 1, 1, 0, 1);
    EXPECT_EQ(lines.substr(0, lines.find('\n') + 1),
              cp850("Anschlussblech: Dicke t╬\\p╬r = 10.0 mm,  Breite b╬\\p╬r = 250.0 mm,  Länge l╬\\p╬r = 120.0 mm\n"));
    EXPECT_EQ(lines.find(cp850("Schweißnaht")), std::string::npos);

    // Without the uniform grade the plate's material follows (flags 0x73),
    // as the plate printout writes it.
    ListCapture plate;
    VuzWrt_Printf(plate.stream(), cp850("Fahnenblech: "));
    Print_Plate(&side.plates[kFinPlate], plate.stream(), 0x73, 0, "F");
    VuzWrt_EndText(plate.stream());
    VuzWrt_ResetPrintStream();
    const std::string own_grade = Lines(kTypeFinPlate, 1, 0);
    EXPECT_EQ(own_grade.substr(0, Text_Lines(plate.bytes()).size()), Text_Lines(plate.bytes()));
}

// The text lines of the fastener printout of one bolt line.
std::string Fastener_Lines(const FastenerRecord* f, int shear_plane) {
    ListCapture cap;
    Print_Fastener(f, shear_plane, 22, cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    VuzWrt_ResetPrintStream();
    return Text_Lines(cap.bytes());
}

// Without uniform bolts each bolt line is followed by the fastener's
// description with its shear plane: the thread (bit 0 of the options) at
// the main beam, the shank at the secondary beam (bit 0 clear).
TEST_F(Geometry, FastenersOfTheSide) {
    Init_Fastener_Checked(&side.fastener_a);
    Init_Fastener_Checked(&side.fastener_b);
    side.bolt_opts_ht = 1;
    side.bolt_opts_nt = 2;
    Rows_At_Main_Beam(1, 40.0, 0.0);
    side.n_z = 1;
    side.n_y = 1;
    const std::string at_main = Fastener_Lines(&side.fastener_a, 1);
    const std::string at_secondary = Fastener_Lines(&side.fastener_b, 0);
    ASSERT_NE(at_main.find("Gewinde in der Scherfuge"), std::string::npos);
    ASSERT_NE(at_secondary.find("Schaft in der Scherfuge"), std::string::npos);

    EXPECT_EQ(Lines(kTypeCleatsBolted, 0),
              Section_Lines(cp850("2 x Winkel: "), &side.cleat, 2, 0, 0) +
              cp850("Länge der Winkel b╬\\a╬r = 0.0 mm\n"
                    "Blechabstände: h╬\\o╬r = 0.0 mm, ü╬\\o╬r = 10.0 mm (h╬\\u╬r = 0.0 mm, ü╬\\u╬r = 20.0 mm), "
                    "s = 10.0 mm\n"
                    "Schrauben am Hauptträger (HT): n╬\\z╬r = 1, e╬\\z,0╬r = 40.0 mm, e╬\\x,0╬r = 0.0 mm\n") +
                  at_main +
                  cp850("Schrauben am Nebenträger (NT): n╬\\z╬r = 1, e╬\\z,0╬r = 0.0 mm, n╬\\x╬r = 1, "
                        "e╬\\x,0╬r = 0.0 mm\n") +
                  at_secondary);
}

TEST_F(Geometry, NothingForAnAbsentSideOrWithoutAList) {
    ListCapture cap;
    EXPECT_EQ(Print_Geometry(&side, kTypeEndPlate, 1, 1, 0, 0, nullptr, 2, 0), 0);
    side.present = 0;
    EXPECT_EQ(Print_Geometry(&side, kTypeEndPlate, 1, 1, 0, 0, cap.stream(), 2, 0), 0);
    EXPECT_EQ(cap.bytes(), "");
}

}  // namespace
