// The drawing pages of a typified connection: the outlines and labels the
// views share, the end-weld detail's window, the pages TypCon_Draw writes
// into the list and into the plot files, and the stand-alone lists.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "base/position_info.h"
#include "listout/graphic_block.h"
#include "listout/plot_file.h"
#include "typcon_fixture.h"
#include "typified/typcon_draw.h"
#include "typified/typcon_list_drivers.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_view_frame.h"
#include "typified/typcon_views.h"

namespace {

int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST(TypConViewFrame, SectionOutlines) {
    TypConOutline o{};
    // HEB300: h 300, b 300, t_f 19, t_w 11, r 27
    TypCon_Section_Outline(&o, 300, 300, 19, 11, 27, 0.0, false);
    ASSERT_EQ(o.n, 28);
    EXPECT_EQ(o.x[0], -150.0);
    EXPECT_EQ(o.y[0], 0.0);
    EXPECT_EQ(o.x[2], -32.5);  // −(r + t_w/2)
    EXPECT_EQ(o.y[2], 19.0);
    // the 45° point of the upper left root: (−32.5 + 0.707·27, 46 − 0.707·27)
    EXPECT_NEAR(o.x[4], -32.5 + 19.089, 1e-9);
    EXPECT_NEAR(o.y[4], 46.0 - 19.089, 1e-9);
    EXPECT_EQ(o.x[6], -5.5);
    EXPECT_EQ(o.y[6], 46.0);
    EXPECT_EQ(o.x[27], 150.0);
    EXPECT_EQ(o.y[27], 0.0);
    TypCon_Section_Outline(&o, 500, 250, 20, 10, 0, 10.0, true);
    ASSERT_EQ(o.n, 12);
    EXPECT_EQ(o.y[0], 10.0);
    EXPECT_EQ(o.x[3], -5.0);
    EXPECT_EQ(o.y[3], 490.0);  // 10 + 500 − 20
    EXPECT_EQ(o.y[6], 510.0);
}

TEST(TypConViewFrame, BeamOutlineByNotchType) {
    // A right beam: cut at 300, notch line at 120, corner 111.5 (rounding
    // 17), end face at 20; top 0, notch bottom 40, lower notch top 260.
    const double X[4] = {300, 120, 111.5, 20};
    const double Y[10] = {0, 10, 22, 31.5, 40, 260, 268.5, 278, 290, 300};
    const int want[5] = {4, 18, 32, 10, 16};
    for (int type = 0; type <= 4; ++type) {
        SCOPED_TRACE(type);
        TypConOutline o{};
        TypCon_Beam_Outline(&o, X, Y, type, 17.0);
        ASSERT_EQ(o.n, want[type]);
        EXPECT_EQ(o.x[0], 300.0);
        EXPECT_EQ(o.y[0], 0.0);
        EXPECT_EQ(o.x[o.n - 1], 300.0);
        EXPECT_EQ(o.y[o.n - 1], 300.0);
    }
    TypConOutline o{};
    TypCon_Beam_Outline(&o, X, Y, 1, 17.0);
    // The hole of d 17 about (120, 40): from its top (120, 31.5) away from
    // the end face through (128.5, 40) and its lowest point (120, 48.5) to
    // (111.5, 40), then along the notch bottom to the end face.
    EXPECT_EQ(o.x[2], 120.0);
    EXPECT_EQ(o.y[2], 31.5);
    EXPECT_NEAR(o.x[6], 128.5, 1e-12);
    EXPECT_NEAR(o.y[6], 40.0, 1e-12);
    EXPECT_NEAR(o.x[10], 120.0, 1e-12);
    EXPECT_NEAR(o.y[10], 48.5, 1e-12);
    EXPECT_NEAR(o.x[14], 111.5, 1e-12);
    EXPECT_EQ(o.x[15], 20.0);
    EXPECT_EQ(o.y[15], 40.0);
    // The rounded corner (type 3): r 8.5 about (111.5, 31.5), its 45° point
    // at (111.5 + 0.707·8.5, 31.5 + 0.707·8.5).
    TypCon_Beam_Outline(&o, X, Y, 3, 17.0);
    EXPECT_EQ(o.x[2], 120.0);
    EXPECT_EQ(o.y[2], 31.5);
    EXPECT_NEAR(o.x[4], 111.5 + 6.0095, 1e-9);
    EXPECT_NEAR(o.y[4], 31.5 + 6.0095, 1e-9);
    EXPECT_EQ(o.x[6], 111.5);
    EXPECT_EQ(o.y[6], 40.0);
}

TEST(TypConViewFrame, SectionLabels) {
    EXPECT_STREQ(TypCon_Section_Label(nullptr, true, 0), "HT (bxhxsxt)");
    EXPECT_STREQ(TypCon_Section_Label(nullptr, true, 1), "QT,l (bxhxsxt)");
    EXPECT_STREQ(TypCon_Section_Label(nullptr, true, 2), "QT,r (bxhxsxt)");
    EXPECT_STREQ(TypCon_Section_Label(nullptr, true, 2, true), "QT,r(bxhxsxt)");
    EXPECT_STREQ(TypCon_Weld_Text(4.6).text, "5");
    EXPECT_STREQ(TypCon_Weld_Text(0.0).text, "0");
}

TEST(TypConViewFrame, EndPlateColumnPairs) {
    SharedLayout layout{};
    layout.LayoutCols = 4;
    layout.LayoutGauge = 60;
    double x[8];
    ASSERT_EQ(TypCon_EndPlate_Column_Pairs(&layout, 100, 0, x, 8), 2);
    EXPECT_EQ(x[0], 30.0);
    EXPECT_EQ(x[1], 90.0);
    // the type-selection mode starts at half the right element's Gauge3
    ASSERT_EQ(TypCon_EndPlate_Column_Pairs(&layout, 100, 1, x, 8), 2);
    EXPECT_EQ(x[0], 50.0);
    EXPECT_EQ(x[1], 110.0);
    layout.LayoutCols = 1;
    EXPECT_EQ(TypCon_EndPlate_Column_Pairs(&layout, 100, 0, x, 8), 0);
}

class TypConPages : public TypConRunTest {
protected:
    TypConRecord record{};
    ListCapture list;
    TypConPages() {
        Fill_Angle_Cleat_Example(&record);
        record.SideMode = 4;
        record.ShearLeft = 80;
        TypCon_Set_Bolt_Texts(&record);
        TypCon_Set_Grade_Text(&record);
        TypCon_Module().TypConPlotStream = list.stream();
    }
    ~TypConPages() override {
        TypCon_Module().TypConPlotStream = nullptr;
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    double Denominator() {
        ConnBoltPart* bolt = nullptr;
        ConnPartModel* m = TypCon_Build_Model(&record, &record.Bolt, &bolt);
        EXPECT_NE(m, nullptr);
        if (m == nullptr) return 0;
        const TypConDrawingScale s = TypCon_Drawing_Scale(std::fmin(m->View1Box[0], m->View2Box[0]),
                                                          std::fmin(m->View1Box[2], m->View2Box[2]),
                                                          std::fmax(m->View1Box[1], m->View2Box[1]),
                                                          std::fmax(m->View1Box[3], m->View2Box[3]));
        ConnPartModel_Free(m);
        ConnBoltPart_Release(bolt);
        return s.d;
    }
};

TEST_F(TypConPages, AngleCleatsOnBothSidesWithAWeldGap) {
    // a main beam 1400 mm deep: 21 cm of paper take 1400 mm + 4.8 cm at
    // s = 16.2/1400 = 0.0116 cm per mm, and 1/d ≤ 0.116 gives d = 10
    record.MainBeam = TypConSection{1, 3, "", "", 1400, 300, 30, 12, 0};
    record.LeftElement.WeldGap = record.RightElement.WeldGap = 10;
    ASSERT_EQ(Denominator(), 10.0);
    ASSERT_EQ(TypCon_Draw(&record, &record.Bolt, 1), 0);
    for (int n = 0; n <= 3; ++n) EXPECT_TRUE(platform_test::Path_Exists(Plot(n))) << n;
    EXPECT_FALSE(platform_test::Path_Exists(Plot(4)));
    const std::string out = list.bytes();
    EXPECT_EQ(Count(out, "#NEWPAGE\n"), 4);
    EXPECT_EQ(Count(out, "#SHOWGRAFIC\n"), 4);
    const char* captions[] = {cp850("Schnitt Hauptträger M 1:10.00"), cp850("Schnitt Querträger 1 (rechts) M 1:10.00"),
                              cp850("Schnitt Querträger 2 (links) M 1:10.00"), "Detail Stirnnaht M 1:2.00"};
    size_t at = 0;
    for (const char* c : captions) {
        SCOPED_TRACE(c);
        const size_t found = out.find(c, at);
        ASSERT_NE(found, std::string::npos);
        at = found;
    }
    EXPECT_NE(platform_test::File_Content(Plot(0)).find(cp850("Schnitt Hauptträg. 1:10.00")), std::string::npos);
    EXPECT_NE(platform_test::File_Content(Plot(1)).find(cp850("Schnitt Querträg.1 1:10.00")), std::string::npos);
    EXPECT_NE(platform_test::File_Content(Plot(2)).find(cp850("Schnitt Querträg.2 1:10")), std::string::npos);
    EXPECT_EQ(platform_test::File_Content(Plot(2)).find(cp850("Schnitt Querträg.2 1:10.")), std::string::npos);
    EXPECT_NE(platform_test::File_Content(Plot(3)).find("Stirnnaht, Detail 1: 2"), std::string::npos);
    // Every page ends its block before the text lines under it.
    EXPECT_EQ(Count(out, " -1\n\n#SHOWPARA"), 4);
    EXPECT_EQ(Count(out, cp850("Werkstoffe:    Stahl ")), 4);
}

TEST_F(TypConPages, DetailWindow) {
    // s 12, tL 10, tR 8: x −50 − 10 − 6 = −66 to 8 + 50 + 6 = 64, y ∓56,
    // widened by 36 mm and drawn at 0.05 cm per mm
    record.MainBeam = TypConSection{1, 3, "", "", 400, 180, 14, 12, 0};
    record.LeftElement.AngleT = 10;
    record.RightElement.AngleT = 8;
    record.RightElement.WeldGap = 10;
    ConnBoltPart* bolt = nullptr;
    ConnPartModel* m = TypCon_Build_Model(&record, &record.Bolt, &bolt);
    ASSERT_NE(m, nullptr);
    double x1, y1, x2, y2;
    TypCon_DetailExtents(m, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, -66.0);
    EXPECT_DOUBLE_EQ(y1, -56.0);
    EXPECT_DOUBLE_EQ(x2, 64.0);
    EXPECT_DOUBLE_EQ(y2, 56.0);
    EXPECT_EQ(TypCon_DrawEndWeldDetail(nullptr, false, 0.05, m), 0);
    ConnPartModel_Free(m);
    ConnBoltPart_Release(bolt);

    ASSERT_EQ(TypCon_Draw(&record, &record.Bolt, 1), 0);
    const std::string out = list.bytes();
    const size_t detail = out.find("Detail Stirnnaht M 1:2.00");
    ASSERT_NE(detail, std::string::npos);
    // the block's window: x −102·0.05 to 100·0.05, y 92·0.05 down to −92·0.05
    EXPECT_NE(out.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-5.100000 5.000000 4.600000 -4.600000\n", detail),
              std::string::npos);
    // the main beam is a plate girder: its line under every page
    EXPECT_EQ(Count(out, cp850("     Blechträger(HT):     h = 400.00    b = 180.00    s =  12.00    t =  14.00   [mm]")),
              4);
}

TEST_F(TypConPages, OtherTypesEndAfterTheBeamSection) {
    Fill_Fin_Plate_Example(&record);
    record.RightBeam.Kind = 3;
    record.LeftBeam = record.RightBeam;
    record.LeftElement = record.RightElement;
    TypCon_Module().TypConLayoutMirror.RightPlateGirder = 1;
    record.RightElement.WeldGap = 10;
    ASSERT_EQ(TypCon_Draw(&record, &record.Bolt, 1), 0);
    EXPECT_TRUE(platform_test::Path_Exists(Plot(0)));
    EXPECT_TRUE(platform_test::Path_Exists(Plot(1)));
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(platform_test::Path_Exists(Plot(n))) << n;
    const std::string out = list.bytes();
    EXPECT_EQ(Count(out, "#NEWPAGE\n"), 2);
    EXPECT_NE(out.find(cp850("Schnitt Querträger M 1:")), std::string::npos);
    // a plate-girder right beam: its line on both pages; its label has no
    // blank in the main-beam section and one in the secondary-beam section
    EXPECT_EQ(Count(out, cp850("Blechträger(QT,r):   h = 310.00")), 2);
    EXPECT_EQ(Count(out, "(QT,l)"), 0);  // a left plate girder is named for type 0 only
    EXPECT_EQ(Count(out, "QT,r(bxhxsxt)"), 1);
    EXPECT_EQ(Count(out, "QT,r (bxhxsxt)"), 1);
}

TEST_F(TypConPages, TheConnectionViewsFileStaysOutOfThePages) {
    const std::string view_path = Plot(1);
    std::FILE* f = std::fopen(view_path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("view\n", f);
    std::fclose(f);
    TypCon_Set_View_Plot_Number(1);
    ASSERT_EQ(TypCon_Draw(&record, &record.Bolt, 1), 0);
    EXPECT_EQ(platform_test::File_Content(view_path), "view\n");
    EXPECT_TRUE(platform_test::Path_Exists(Plot(2)));
    EXPECT_EQ(Count(list.bytes(), "#NEWPAGE\n"), 3);
}

TEST_F(TypConPages, NotchedBeamsDrawTheirOutlines) {
    // Types 1 to 4 on the right, type 2 on the left: the section views are
    // drawn without a fault (the outline scratch holds the 32 points).
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        record.RightNotch = TypConNotch{type, 0, 0, 8, 30, 20};
        record.RightNotch.Depth = 40;
        record.RightNotch.Length = 100;
        record.LeftNotch = record.RightNotch;
        record.LeftNotch.Type = 2;
        ConnBoltPart* bolt = nullptr;
        ConnPartModel* m = TypCon_Build_Model(&record, &record.Bolt, &bolt);
        ASSERT_NE(m, nullptr);
        list.clear();
        VuzGraf_BeginUniform(list.stream(), m->View1Box[0], m->View1Box[3], m->View1Box[1], m->View1Box[2], 0.01, 0,
                             nullptr);
        EXPECT_EQ(TypCon_DrawMainSection(list.stream(), false, 0.01, m, &record.Layout, 1), 1);
        const int want[5] = {4, 18, 32, 10, 16};
        EXPECT_EQ(m->View1PointCount, want[type]);  // the right beam's, drawn last
        // one notch text for a top notch, two for top and bottom; the left
        // beam's notch type 2 gives two more
        EXPECT_EQ(Count(list.bytes(), " 7 7\n"), (type == 2 || type == 4 ? 2 : 1) + 2);
        EXPECT_EQ(TypCon_DrawMainSection(nullptr, false, 0.01, m, &record.Layout, 1), 0);
        ConnPartModel_Free(m);
        ConnBoltPart_Release(bolt);
    }
}

// The input block beside the angle cleats' picture.
TEST_F(TypConPages, CleatInputBlock) {
    record.MainBeam = TypConSection{1, 2, "HEB300", "HEB300", 300, 300, 19, 11, 27};
    record.LeftNotch.Type = 3;
    record.RightNotch.Type = 3;
    record.LeftElement.LegA = record.LeftElement.LegB = 80;
    record.LeftElement.AngleT = 8;
    record.ShearLeft = 45;
    record.ShearRight = 60.5;
    ListCapture in;
    TypCon_Print_CleatInput(in.stream(), &record);
    const std::string out = in.bytes();
    EXPECT_EQ(out.substr(0, out.find("\n   \xCE" "bQuertr")),
              cp850("   ╬bHauptträger:╬r HEB300\n     h = 300.0 mm    b = 300.0 mm\n     s =  11.0 mm    t =  19.0 mm\n"));
    EXPECT_NE(out.find(cp850("   ╬bWinkel: Profil ╬r benutzerdef.    L 80x 80x  8\n")), std::string::npos);
    EXPECT_NE(out.find(cp850("   ╬bAusklinkung:  Typ IK 3 ╬r r = 8.5 mm\n")), std::string::npos);
    EXPECT_NE(out.find(cp850("   ╬bAusklinkung: Typ IK 3 ╬r r = 8.5 mm\n")), std::string::npos);
    const std::string shears = cp850("     V╬\\l,d╬r =   45.0 kN     V╬\\r,d╬r =   60.5 kN\n");
    EXPECT_EQ(out.substr(out.size() - shears.size()), shears);
    // the left side only: its shear alone ends the block
    record.SideMode = 1;
    in.clear();
    TypCon_Print_CleatInput(in.stream(), &record);
    const std::string left = cp850(" \n ╬b  Schnittgrößen\n     V╬\\l,d╬r =   45.0 kN\n");
    const std::string only = in.bytes();
    EXPECT_EQ(only.substr(only.size() - left.size()), left);
    EXPECT_EQ(only.find(cp850("rechts")), std::string::npos);
}

class TypConOwnLists : public TypConPages {
protected:
    TypConOwnLists() {
        TypCon_Module().TypConPlotStream = nullptr;
        Set_List_File_Name("_07.VUZ");
    }
    std::string Own_List() { return platform_test::File_Content(folder.file("B001_07.VUZ")); }
};

TEST_F(TypConOwnLists, AngleCleatsWithPages) {
    record.SideMode = 2;
    ASSERT_EQ(TypCon_AngleCleat_List_Entry(&record), 0);
    const std::string out = Own_List();
    EXPECT_NE(out.find(cp850("ALLG. GELENKIGER TRÄGERANSCHLUSS")), std::string::npos);
    EXPECT_EQ(TypCon_Module().TypConCheckFailed, 0);
    // s = t_w = 8 mm: the end weld joins a beam end flush with the cleats,
    // and its detail follows the two sections
    EXPECT_EQ(Count(out, "#NEWPAGE\n"), 3);
    EXPECT_NE(out.find("Detail Stirnnaht M 1:2.00"), std::string::npos);
    EXPECT_EQ(TypCon_Module().TypConPlotStream, nullptr);
}

TEST_F(TypConOwnLists, AFailedCheckDrawsNoPages) {
    record.SideMode = 2;
    record.ShearRight = 2000;
    ASSERT_EQ(TypCon_AngleCleat_List(&record), 0);
    EXPECT_EQ(TypCon_Module().TypConCheckFailed, 1);
    EXPECT_EQ(Count(Own_List(), "#NEWPAGE\n"), 0);
    EXPECT_NE(platform_test::File_Content(Plot(0)).find(cp850("keine Pläne vorh.")), std::string::npos);
}

TEST_F(TypConOwnLists, EveryDriverWritesItsList) {
    struct Case {
        const char* title;
        void (*fill)(TypConRecord*);
        int (*driver)(TypConRecord*);
    };
    const Case cases[] = {
        {cp850("GELENKIGER TRÄGERANSCHLUSS - mit Fahnenblech -"), Fill_Fin_Plate_Example, TypCon_FinPlate_List_Entry},
        {cp850("GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -"), Fill_End_Plate_Example, TypCon_EndPlate_List_Entry},
        {cp850("GELENKIGER TRÄGERANSCHLUSS - mit Winkelprofil -"), Fill_Bolted_Angle_Example,
         TypCon_BoltedAngles_List_Entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.fill(&record);
        ASSERT_EQ(c.driver(&record), 0);
        const std::string out = Own_List();
        EXPECT_NE(out.find(c.title), std::string::npos);
        EXPECT_NE(out.find("Nachweise"), std::string::npos);
        EXPECT_EQ(TypCon_Module().TypConPlotStream, nullptr);
    }
    Set_List_File_Name("missing/_07.VUZ");
    EXPECT_EQ(TypCon_FinPlate_List(&record), 1);
    EXPECT_EQ(TypCon_AngleCleat_List(&record), 1);
}

}  // namespace
