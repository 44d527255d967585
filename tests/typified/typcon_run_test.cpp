// The run of a load case: the working record from the connection record,
// the drawing's plot files, the tension note, the fin plate's printout and
// utilisation, and the failures that end with an error block.

#include <gtest/gtest.h>

#include "base/case_verdict.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_draw.h"
#include "typified/typcon_run.h"

namespace {

class TypConRun : public TypConRunTest {
protected:
    ConnectionScope connection;
    CombinationResult result{};
    ListCapture list;
    TypConRun() {
        Fill_Fin_Plate_Connection(&connection.record);
        result.V_z_Ed[kSideRight] = -60000.0;  // N; the sign does not matter
        result.U_a[kSideRight] = result.U_a[kSideLeft] = 7.0;
        std::fputs("#START\n", list.stream());  // the list has begun
        list.clear();
    }
    void Plant_Plot_Files() {
        for (int n = 0; n <= 4; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "B001%04d.SPF", n);
            ASSERT_TRUE(folder.write(name, "view\n"));
        }
    }
};

TEST_F(TypConRun, FinPlateCalculatedPrintedAndEntered) {
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 0);
    // U_QT of the hand-worked fin plate (see the fin plate's test): 0.9637
    EXPECT_NEAR(result.U_a[kSideRight], 0.9637, 5e-5);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], 7.0);
    const std::string out = list.bytes();
    EXPECT_EQ(out.rfind("#LAYOUT YPOS 1 0.5000\n", 0), 0u);
    EXPECT_EQ(out.find(cp850("Zugkräfte")), std::string::npos);
    EXPECT_NE(out.find(cp850("#LAYOUT YPOS 1 -0.3000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                             "   ╬bQuerschnittswerte Fahnenblech")),
              std::string::npos);
    const std::string tail = cp850("   ╬bMaximale Ausnutzung  0.96  <  1╬r  ╬b⇒ Nachweis erfüllt!\n#END_OF_TEXT\n");
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_DOUBLE_EQ(r->RightElement.EdgeHor, 60.0);
    EXPECT_DOUBLE_EQ(r->EdgeVert, 85.0);
    EXPECT_EQ(r->RightBeam.Kind, 3);
    EXPECT_EQ(r->MainBeam.Kind, 2);
    EXPECT_STREQ(r->MainBeam.ShortName, "IPE400         ");
    EXPECT_STREQ(r->MainBeam.Name, "IPE400");
    EXPECT_EQ(r->LeftBeam.Kind, 3);  // a copy of the right side
}

TEST_F(TypConRun, DrawingRewritesThePlotFiles) {
    Plant_Plot_Files();
    ASSERT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(platform_test::Path_Exists(Plot(n))) << n;
    const std::string plot = platform_test::File_Content(Plot(0));
    EXPECT_NE(plot.find(cp850("keine Pläne vorh.")), std::string::npos);
    const size_t entities = plot.find("*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    ASSERT_NE(entities, std::string::npos);
    EXPECT_EQ(plot.substr(entities), "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n*EOI\n\n");
}

TEST_F(TypConRun, TheConnectionViewsPlotFileIsKept) {
    for (int pos_id : {0, 3}) {
        SCOPED_TRACE(pos_id);
        Plant_Plot_Files();
        TypCon_Set_View_Plot_Number(pos_id);
        ASSERT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
        EXPECT_EQ(platform_test::File_Content(Plot(pos_id)), "view\n");
        for (int n = 1; n <= 4; ++n) {
            if (n != pos_id) {
                EXPECT_FALSE(platform_test::Path_Exists(Plot(n))) << n;
            }
        }
        if (pos_id != 0) {
            EXPECT_NE(platform_test::File_Content(Plot(0)).find("*EOI"), std::string::npos);
        }
    }
}

TEST_F(TypConRun, WithoutARightSideNothingHappens) {
    Plant_Plot_Files();
    connection.record.side[kSideRight].present = 0;
    connection.record.side[kSideLeft].present = 1;
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 0);
    EXPECT_EQ(list.bytes(), "");
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], 7.0);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], 7.0);
    EXPECT_EQ(platform_test::File_Content(Plot(1)), "view\n");
}

// The run records its findings into the case it is given, whatever record
// the connection's checks were handed: nothing designed fails that case,
// and that case alone.
TEST_F(TypConRun, TheFindingsGoIntoTheGivenCase) {
    connection.record.side[kSideRight].present = 0;
    connection.record.side[kSideLeft].present = 1;
    CaseVerdict other{};
    connection.record.verdict = &other;
    EXPECT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    connection.record.verdict = nullptr;
    EXPECT_EQ(result.verdict.errors, 1);
    EXPECT_TRUE(Verdict_Has_Hard_Failure(&result.verdict));
    EXPECT_EQ(other.errors, 0);
    EXPECT_FALSE(Verdict_Has_Hard_Failure(&other));
}

TEST_F(TypConRun, TensionNote) {
    const std::string note = cp850("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Achtung: Zugkräfte werden nicht berücksichtigt!\n"
                                   "#END_OF_TEXT\n");
    result.N_Ed[kSideLeft] = 0.2;  // N
    TypCon_Run(&connection.record, &result, list.stream());
    const std::string out = list.bytes();
    const size_t at = out.find(note);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(out.find(note, at + 1), std::string::npos);
    EXPECT_EQ(out.substr(at + note.size()).rfind("#LAYOUT YPOS 1 -0.3000\n", 0), 0u);

    list.clear();
    result.N_Ed[kSideLeft] = 0.05;
    result.N_Ed[kSideRight] = -0.05;
    TypCon_Run(&connection.record, &result, list.stream());
    EXPECT_EQ(list.bytes().find(cp850("Zugkräfte")), std::string::npos);
}

TEST_F(TypConRun, BoltsAndClassesOfTheFastener) {
    struct Case {
        int size_index, class_index;
        int preloaded, slip;
        const char* size;
        const char* cls;
    };
    const Case cases[] = {
        {4, 0, 0, 0, "M12", "4.6SL"},   {5, 5, 1, 0, "M16", "8.8SLV"}, {11, 6, 1, 1, "M36", "10.9GV"},
        {12, 0, 0, 0, "M12", "4.6SL"},  {6, 2, 0, 0, "M20", "5.6SL"},   {6, 2, 0, 1, "M20", "5.6SL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        connection.record.fastener.size_index = c.size_index;
        connection.record.fastener.class_index = c.class_index;
        connection.record.fastener.preloaded = c.preloaded;
        connection.record.fastener.slip_resistant = c.slip;
        TypConRecord r{};
        EXPECT_EQ(TypCon_Fill_Record(&connection.record, &result, &r), 0);
        EXPECT_STREQ(r.Bolt.SizeName, c.size);
        EXPECT_STREQ(r.Bolt.ClassName, c.cls);
    }
}

// DIN 18800-1, Table 2 rates 4.6, 5.6, 8.8 and 10.9 only: 4.8, 5.8, 6.8
// and the stainless classes end with an error block naming the class,
// never designed as 4.6 or 5.6 (6.8 has f_ub = 600 N/mm², 5.6 500).
TEST_F(TypConRun, ABoltClassOutsideDinEndsWithAnErrorBlock) {
    const struct {
        int class_index;
        const char* label;
    } cases[] = {{1, "4.8"}, {3, "5.8"}, {4, "6.8"}, {7, "50"}, {8, "70"}, {9, "80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        connection.record.fastener.class_index = c.class_index;
        list.clear();
        EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
        EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
        EXPECT_NE(list.bytes().find(std::string(cp850(" Fehler: Schrauben der Festigkeitsklasse ")) + c.label +
                                    cp850(" sind nach DIN 18800-1, Tab. 2 nicht zulässig (nur 4.6, 5.6, 8.8, 10.9)!\n")),
                  std::string::npos)
            << list.bytes();
    }
}

// A bolt strength of the user's own whose nearest class DIN 18800-1 does
// not rate (f_ub = 600 N/mm², nearest 6.8) ends with the strength as
// entered in its error line, not the derived class alone.
TEST_F(TypConRun, AUserBoltStrengthOutsideDinIsNamedByItsValue) {
    FastenerRecord& f = connection.record.fastener;
    f.user_strengths = 1;
    f.f_ub = 600;
    f.f_yb = 360;
    f.class_index = 4;  // 6.8, as the record derives it
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
    EXPECT_NE(list.bytes().find(cp850(" Fehler: char. Zugfestigkeit der Schrauben f_ub = 600 N/mm² (Vorgabe, nächst "
                                      "der Festigkeitsklasse 6.8) ist nach DIN 18800-1 nicht zulässig (nur 4.6, 5.6, "
                                      "8.8, 10.9)!\n")),
              std::string::npos)
        << list.bytes();
}

TEST_F(TypConRun, BoltBelowM12EndsWithAnErrorBlock) {
    connection.record.fastener.size_index = 3;  // M10
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], -1.0);
    EXPECT_NE(list.bytes().find(cp850("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler: Schrauben kleiner als M12 sind hier "
                                      "nicht zulässig!\n#END_OF_TEXT\n")),
              std::string::npos);
}

// A bolt of the user's own size is not one of the table's (M12 ... M36):
// M14 would be designed as M12 (d 12, A_s 0.843 cm²), M18 as M16. Each is
// refused by name, whatever its size index says; so is the user's own M16.
TEST_F(TypConRun, BoltOfAnOwnSizeEndsWithAnErrorBlockByName) {
    struct Case {
        double d;
        int size_index;
        const char* text;
    };
    const Case cases[] = {
        {14.0, 4, "(d = 14.0 mm)"},
        {18.0, 5, "(d = 18.0 mm)"},
        {16.0, 5, "(d = 16.0 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        FastenerRecord& f = connection.record.fastener;
        f.nonstandard_size = 1;
        f.size_index = c.size_index;
        f.d = c.d;
        f.A = 3.14159 * c.d * c.d / 4.0;
        f.A_s = 0.75 * f.A;
        list.clear();
        EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
        EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
        EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], -1.0);
        EXPECT_NE(list.bytes().find(cp850(" Fehler DIN 18800: Schraubengröße nicht genormt ") + std::string(c.text) +
                                    cp850(" wird bei DIN 18800 nicht berücksichtigt (nur genormte Größen)!\n")),
                  std::string::npos)
            << list.bytes();
    }
}

TEST_F(TypConRun, GradeWithoutDinValuesEndsWithAnErrorBlock) {
    for (int row : {26, 3}) {  // stainless (no code) and S235J2 (code 32)
        SCOPED_TRACE(row);
        connection.record.main_beam.material.index = row;
        list.clear();
        EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
        EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
        EXPECT_NE(list.bytes().find(cp850(" Fehler: Stahlsorte ohne Kennwerte nach DIN 18800!\n")), std::string::npos);
    }
}

TEST_F(TypConRun, UserStrengthsReachTheCalculation) {
    MaterialRecord& m = connection.record.main_beam.material;
    m.user_values = 1;
    m.fy1 = 300;
    m.fy2 = 280;
    m.fu1 = 450;
    m.E = 205000;
    m.G = 79000;
    ASSERT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_EQ(r->Steel.Grade[1].Code, 14);
    EXPECT_DOUBLE_EQ(r->Steel.Grade[1].Fy, 300.0);
    EXPECT_DOUBLE_EQ(r->Steel.Grade[1].FyThick, 280.0);
    EXPECT_DOUBLE_EQ(r->Steel.Grade[1].E, 205000.0);
    // U_M = 420 / 69.187 / (30 / 1.1) = 0.2226 (W_n of the fin plate's hand example): the user's 300, not
    // the 240 of code 14
    EXPECT_NEAR(r->FinPlate.UM, 420.0 / 69.187 / (30.0 / 1.1), 5e-6);
    EXPECT_STREQ(r->Steel.Grade[1].Name, "Sondermaterial");
}

// A bolt strength of the user's own is designed as entered, not as its
// class: M20 4.6 (shank 2.0 cm, single shear) with f_u,b,k 150 N/mm²;
// DIN 18800-1, El. 804: V_a,R,d = 0.60 · 15.0 · π · 2.0² / 4 / 1.1 = 25.70 kN
// (the class's 400 N/mm² gave 68.54 kN).
TEST_F(TypConRun, UserBoltStrengthsReachTheCalculation) {
    FastenerRecord& f = connection.record.fastener;
    f.user_strengths = 1;
    f.f_ub = 150;
    f.f_yb = 90;
    ASSERT_EQ(TypCon_Run(&connection.record, &result, nullptr), 0);
    const TypConRecord* r = TypCon_Global_Record();
    EXPECT_DOUBLE_EQ(r->Bolt.FuB, 150.0);
    EXPECT_DOUBLE_EQ(r->Bolt.FyB, 90.0);
    EXPECT_NEAR(r->FinPlate.Va, 0.6 * 15.0 * 3.141592653589793 / 1.1, 1e-9);
    EXPECT_NEAR(r->FinPlate.Va, 25.70, 0.005);
}

TEST_F(TypConRun, MissingSectionDatabase) {
    Plant_Plot_Files();
    platform_test::EnvironmentOverride no_data{"DATA", nullptr};
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), -1);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], -1.0);
    EXPECT_DOUBLE_EQ(result.U_a[kSideLeft], -1.0);
    EXPECT_EQ(list.bytes(), "#LAYOUT YPOS 1 0.5000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Fehler in der Profildatenbank!\n"
                            "#END_OF_TEXT\n");
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(platform_test::File_Content(Plot(n)), "view\n") << n;
}

TEST_F(TypConRun, ConnectionWithoutTypeWritesAnEmptyBlock) {
    connection.record.type = kTypeNone;
    EXPECT_EQ(TypCon_Run(&connection.record, &result, list.stream()), 0);
    const std::string block = "#LAYOUT YPOS 1 -0.3000\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n";
    const std::string out = list.bytes();
    EXPECT_EQ(out.substr(out.size() - block.size()), block);
    EXPECT_DOUBLE_EQ(result.U_a[kSideRight], 7.0);
}

TEST(TypConReduce, RunningMaximumStopsAtAFailure) {
    const double a[] = {0.3, -0.5, 0.9};
    EXPECT_DOUBLE_EQ(TypCon_Reduce_Utilisations(a, 3), -0.5);
    const double b[] = {0.3, 0.9, 0.5};
    EXPECT_DOUBLE_EQ(TypCon_Reduce_Utilisations(b, 3), 0.9);
    const double c[] = {-1.0, 2.0};
    EXPECT_DOUBLE_EQ(TypCon_Reduce_Utilisations(c, 2), -1.0);
    // a ratio that is no number could not be determined: it stops the
    // reduction as a failure does, and no larger ratio after it hides it
    const double d[] = {0.3, std::nan(""), 2.0};
    EXPECT_TRUE(std::isnan(TypCon_Reduce_Utilisations(d, 3)));
}

TEST(TypConScale, ExtentsOfAMetreByRoughlySixty) {
    const TypConDrawingScale s = TypCon_Drawing_Scale(0, 0, 1000, 600);
    // the width governs: s = 18 / (5.4 / s + 1000) gives s = 12.6 / 1000
    EXPECT_NEAR(s.s, 0.0126, 1e-5);
    EXPECT_DOUBLE_EQ(s.d, 10.0);
    EXPECT_DOUBLE_EQ(s.factor, 0.01);
    EXPECT_DOUBLE_EQ(s.x1, -300.0);
    EXPECT_DOUBLE_EQ(s.x2, 1240.0);
    EXPECT_DOUBLE_EQ(s.y1, -240.0);
    EXPECT_DOUBLE_EQ(s.y2, 840.0);
}

}  // namespace
