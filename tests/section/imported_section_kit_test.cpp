// Imported sections in the profile kit: the printed picture and tables, the
// printed values and the marked-section prints, the outline queries, and the
// export of a thin-walled section with the renaming of entries.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "import_fixture.h"
#include "section/imported_section_export.h"
#include "section/imported_section_outline.h"
#include "section/imported_section_print.h"

namespace {

class ImportedKit : public ImportTest {
protected:
    void TearDown() override {
        Set_Imported_Picture_Factor(1710);
        ImportTest::TearDown();
    }
    // A new list entry of the kind with the export text.
    static ImportedSection* Entry(int kind, const std::string& text, const char* name = "Probe") {
        ImportedSection* e = New_Imported_Section();
        e->kind = kind;
        Set_Imported_Section_Name(e, name);
        Set_Imported_Section_Text(e, text.c_str(), static_cast<int>(text.size()) + 1);
        return e;
    }
};

template <typename F>
std::string Printed(F print) {
    FILE* f = std::tmpfile();
    print(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

}  // namespace

// Nodes at (0,0) and (5,5) cm, no lines: W = H = 5, the margin
// d = sqrt(10^2/4 + 25/2) - 5 = sqrt(37.5) - 5 = 1.1237244, W' = H' =
// 6.1237244; W'/H' = 1 > 7/9, so the picture is 7.0 x 7.0 cm with the table
// margin 8.5; K = 10 x 6.1237244 / 7 = 8.7481777; header integer
// trunc(1710 x 7 x 7) = 83790; the box X1 = (5 - 6.1237244)/2 = -0.5618622,
// X2 = 5.5618622, times 10. Node labels at (10 y - 0.2 K, 10 z - 0.1 K).
TEST_F(ImportedKit, ThePictureAndTablesOfTwoNodes) {
    ImportedSection* e = Entry(1, "OBJECT\n1 0 1\nNODES 2\n1 0 0\n2 5 5\nLINES 0\n");
    const std::string got = Printed([&](FILE* f) { Print_Imported_Section(f, e); });
    const std::string want =
        "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n"
        "1 0 1\n Sonderquerschnitt: Probe\n"
        " importiert aus dem Programm \xCEH\xCE_Q8-LIXA\xCEr,  Typ: d\x81nnwandig\n"
        "0 0 0\n83790\n55.618622 -5.618622 55.618622 -5.618622\n20 11\n"
        " 7 3\n 20 0\n 21 1\n 23 1 0\n 7 2\n"
        " 34 0.000000 0.000000 Global_Node_Mask\n"
        " 9 -1.749636 -0.874818 -1.749636 -0.874818 210 \xAE 1  \xAF\n"
        " 34 50.000000 50.000000 Global_Node_Mask\n"
        " 9 48.250364 49.125182 48.250364 49.125182 210 \xAE 2  \xAF\n"
        "-1\n\n"
        "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"
        "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Punktkoordinaten\xCEr\n 1 1 -1 -1 1\n 5.4\n"
        "   Nr.      y       z\n    -      mm      mm\n"
        " \xCE" "b   1\xCEr      0.0     0.0\n"
        " \xCE" "b   2\xCEr     50.0    50.0\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n 0 1 0\n \xCEH\xCE_Linienelemente\xCEr\n 1 1 -1 -1 1\n 5.4\n"
        "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n"
        "#END_OF_TEXT\n"
        "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    EXPECT_EQ(got, want);
}

// The picture's shape: nodes spanning 3 x 8 cm give d = sqrt(121/4 + 12) -
// 5.5 = 1, W' = 4, H' = 9; 4/9 <= 7/9, so 9.0 cm high, 4.0 wide, margin
// 4 + 1.5 = 5.5, K = 10, header trunc(1710 x 36) = 61560. Spanning 8 x 3:
// W' = 9, H' = 4, 7.0 wide and 28/9 high: trunc(1710 x 7 x 28/9) = 37240,
// margin 8.5. Options 4 writes "0 0 0" for the titles and leaves out the
// second "#SETYPOS".
TEST_F(ImportedKit, ThePictureSizeFollowsTheSection) {
    struct Case {
        const char* what;
        const char* text;
        int options;
        const char* header;
        const char* margin;
    };
    const Case cases[] = {
        {"tall", "NODES 2\n1 0 0\n2 3 8\nLINES 0\n", 0, "0 0 0\n61560\n", "#SETMARGINS\n257 5.500000 0\n"},
        {"wide", "NODES 2\n1 0 0\n2 8 3\nLINES 0\n", 0, "0 0 0\n37240\n", "#SETMARGINS\n257 8.500000 0\n"},
        {"no titles", "NODES 2\n1 0 0\n2 8 3\nLINES 0\n", 4, "#SHOWGRAFIC\n0 0 0\n0 0 0\n37240\n",
         "#SETYPOS\n1024 1\n#SHOWTABLE\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportedSection* e = Entry(1, c.text);
        const std::string got = Printed([&](FILE* f) { Print_Imported_Section_Tables(f, e, c.options); });
        EXPECT_NE(got.find(c.header), std::string::npos) << got;
        EXPECT_NE(got.find(c.margin), std::string::npos) << got;
    }
}

// A plate from (0,0) to (0,10) cm, t = 1: e = (dz/L, -dy/L) t/2 = (0.5, 0);
// its quadrangle a - e, a + e, b + e, b - e in mm. A plate of zero length is
// drawn not at all but still listed.
TEST_F(ImportedKit, PlatesAreDrawnAndListed) {
    ImportedSection* e = Entry(1, "NODES 3\n1 0 0\n2 0 10\n3 0 10\nLINES 2\n1 1 2 1.0\n2 2 3 0.5\n");
    const std::string got = Printed([&](FILE* f) { Print_Imported_Section(f, e); });
    EXPECT_NE(got.find("18 4\n-5.00 0.00  5.00 0.00  5.00 100.00  -5.00 100.00\n"), std::string::npos);
    EXPECT_EQ(got.find("18 4\n"), got.rfind("18 4\n"));
    EXPECT_NE(got.find(" 1 0.000000 0.000000 0.000000 100.000000\n"), std::string::npos);  // centre line
    EXPECT_NE(got.find(" 9 0.000000 50.000000 0.000000 50.000000 210 \xAE" "1 \xAF\n"), std::string::npos);
    EXPECT_NE(got.find(" \xCE" "b   1\xCEr     1    2   10.0\n \xCE" "b   2\xCEr     2    3    5.0\n"),
              std::string::npos);
}

// Reading is all or nothing: a missing block, a count that is negative or
// does not scan, a count beyond the text's lines, a line without its numbers,
// an unknown node, or a section without extent writes nothing.
TEST_F(ImportedKit, AnUnreadableTextPrintsNothing) {
    const char* texts[] = {
        "LINES 0\n",
        "NODES 1\n1 0 0\n",
        "NODES -1\nLINES 0\n",
        "NODES x\n1 0 0\nLINES 0\n",
        "NODES 3\n1 0 0\n2 1 1\n",
        "NODES 2\n1 0 0\n2 1 1\nLINES 1\n1 1 2\n",
        "NODES 2\n1 0 0\n2 1 1\nLINES 1\n1 1 9 1.0\n",
        "NODES 2\n1 0 0\nzwei\nLINES 0\n",
        "NODES 0\nLINES 0\n",
        "NODES 2\n1 3 3\n2 3 3\nLINES 0\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ImportedSection* e = Entry(1, text);
        EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section(f, e); }), "");
        EXPECT_EQ(Load_Imported_Line_Geometry(e), 0);
    }
}

// The axis arrow from (0,0) towards (1000, 0) in the box -2..2 x -1..3, scale
// 10, size 5: r = 0.5 min(2, 2, 1, 3) = 0.5, P = (0.5, 0) x 10 = (5, 0); the
// head's tip 5 + 0.3 x 5 = 6.5, its base 5 -/+ 0.5 across; the label at
// (0.5 + 0.6 x 5/10) x 10 = 8.
TEST_F(ImportedKit, AnAxisArrow) {
    const std::string got =
        Printed([&](FILE* f) { Plot_Section_Axis_Arrow(f, 0, 0, 1000, 0, "m", -2, 2, -1, 3, 10.0, 5.0); });
    EXPECT_EQ(got,
              " 6 0.04\n 1 0.000000 0.000000 5.000000 0.000000\n 6 0.01\n 20 10\n"
              "18 3 6.500000 0.000000 5.000000 -0.500000 5.000000 0.500000\n 7 5\n 23 0 0\n"
              " 9 8.000000 0.000000 8.000000 0.000000 210 \xAEm\xAF\n");
}

// A plate of 10 x 4 cm along y: b/h = 2.5 > 4/3, so the sketch is 6.0 cm
// wide and 6 x 4/10 = 2.4 cm high. ".ALF" 1.0 (radians) prints 57.30 degrees
// in the thin-walled print and 1.00 in the thick-walled one, which takes the
// angle as stored.
TEST_F(ImportedKit, TheValuesPrints) {
    const std::string values = "VALUES\n.ALF 1.0\n.W1+ -12.5\n.CM_ 3.0\n";
    ImportedSection* thin =
        Entry(1, "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 4\nNEWLINES\n1 1 2 0 0 4 4 0 0 0 0 0 0 1 0 0\n" + values);
    std::string got = Printed([&](FILE* f) { Print_Imported_Section_Values(f, thin, 1); });
    EXPECT_NE(got.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.000000 6.000000 0.000000 2.400000\n"), std::string::npos)
        << got;
    EXPECT_NE(got.find(" b = 10.00 cm, h = 4.00 cm\n"), std::string::npos);
    EXPECT_NE(got.find("e\xCE\\z\xCEr = 0.00 cm, \xBA = 57.30 \xF8\n"), std::string::npos);
    EXPECT_NE(got.find(" Widerstandsmoment          W\xC1+ =        12.50 cm\xCE/3\xCEr\n"), std::string::npos);
    EXPECT_EQ(got.find("W\xD3lbtr"), std::string::npos);  // the warping constant only with options 2
    got = Printed([&](FILE* f) { Print_Imported_Section_Values(f, thin, 1 | 2 | 8); });
    EXPECT_NE(got.find(" b = 100.0 mm, h = 40.0 mm\n"), std::string::npos);
    EXPECT_NE(got.find(" W\x94lbtr\x84gheitsmoment        I\xCE\\\xD0\xCEr  =         3.00 cm\xCE/6\xCEr\n"),
              std::string::npos);

    ImportedSection* thick = Entry(2, "POLYS 0\n" + values);
    const std::string want_thick =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Probe\n"
        " importiert aus dem Programm \xCEH\xCE_Q8-LIXA\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
        " 1 0 -1 -1 0\n Kennwerte\n"
        "     Hauptachsenwinkel          \xBA   =         1.00 \xF8\n"
        "     Widerstandsmoment          W\xC1+ =        12.50 cm\xCE/3\xCEr\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Thick_Section(f, thick); }), want_thick);
    // A thick-walled entry printed through the dispatcher gets its values,
    // whatever the options (it has no nodes to draw).
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section_Ex(f, thick, 0); }), want_thick);
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section_Ex(f, thick, 1); }), want_thick);
    // Without NEWLINES the values print falls back to picture and tables.
    ImportedSection* plain = Entry(1, "NODES 2\n1 0 0\n2 5 5\nLINES 0\n");
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section_Values(f, plain, 0); }),
              Printed([&](FILE* f) { Print_Imported_Section(f, plain); }));
}

// Only marked entries are printed, in list order; clearing the marks
// prints nothing; a new entry starts unmarked.
TEST_F(ImportedKit, MarkedSectionsArePrinted) {
    ImportedSection* a = Entry(2, "VALUES\n.A__ 1.0\n", "A");
    ImportedSection* b = Entry(2, "VALUES\n.A__ 2.0\n", "B");
    Entry(2, "VALUES\n.A__ 3.0\n", "C");
    EXPECT_EQ(Printed([&](FILE* f) { Print_Marked_Imported_Sections(f, 0); }), "");
    EXPECT_EQ(Mark_Imported_Section(b), b);
    EXPECT_EQ(Mark_Imported_Section(a), a);
    EXPECT_EQ(Mark_Imported_Section(nullptr), nullptr);
    const std::string got = Printed([&](FILE* f) { Print_Marked_Imported_Sections_Plain(f); });
    EXPECT_EQ(got, Printed([&](FILE* f) {
                  Print_Imported_Thick_Section(f, a);
                  Print_Imported_Thick_Section(f, b);
              }));
    Clear_Imported_Section_Marks();
    EXPECT_EQ(Printed([&](FILE* f) { Print_Marked_Imported_Sections(f, 1); }), "");
}

// An arc value of 0.5 over the chord (0,0)-(4,0): sagitta s = 0.5 x 4 = 2,
// D = s/2 - c^2/(8 s) = 1 - 1 = 0, centre (2, 0), theta = 2 atan2(4, 0) = pi,
// k = trunc(5 pi) = 15 points, step pi/16 turned clockwise from (-2, 0): the
// 8th at -pi/2, i.e. (2, 2), bulging to the left of the chord.
TEST_F(ImportedKit, ArcEdgesOfPolygonsBecomePoints) {
    ImportedSection* e = Entry(2, "POLYS 0\n2\n1 0 0 0.5\n2 4 0 0\n");
    ASSERT_EQ(Load_Imported_Polygons(e), 1);
    ASSERT_EQ(Imported_Polygon_Point_Count(e, 0), 2 + 15);
    int kind;
    double p[3], n[3];
    ASSERT_EQ(Imported_Polygon_Corner(e, 0, 8, 0, &kind, p, n), 1);
    EXPECT_NEAR(p[1], 2.0, 1e-12);
    EXPECT_NEAR(p[2], 2.0, 1e-12);
    EXPECT_EQ(kind, 0);  // a smooth corner between arc points
    ASSERT_EQ(Imported_Polygon_Corner(e, 0, 16, 0, &kind, p, n), 1);
    EXPECT_NEAR(p[1], 4.0, 1e-12);  // Q follows the last arc point
    // An arc value that is no number does not read: nothing is loaded.
    ImportedSection* unreadable = Entry(2, "POLYS 0\n2\n1 0 0 nan\n2 4 0 0\n");
    EXPECT_EQ(Load_Imported_Polygons(unreadable), 0);
}

// The L (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), counter-clockwise, about
// the centroid (0.5, 0.5): the concave corner (1,1) has kind -1 and the
// normal (1, 1)/sqrt 2; the convex corner (2,0) kind 1 and (1, -1)/sqrt 2.
// Edge 0 faces down, (0, -1); edge index 6 (the point count) is edge 0.
TEST_F(ImportedKit, CornersAndEdgesOfAPolygon) {
    ImportedSection* e =
        Entry(2, "POLYS 0\n6\n1 0 0 0\n2 2 0 0\n3 2 1 0\n4 1 1 0\n5 1 2 0\n6 0 2 0\nVALUES\n.EY_ 0.5\n.EZ_ 0.5\n");
    ASSERT_EQ(Load_Imported_Polygons(e), 1);
    struct Case {
        int j, kind;
        double y, z, ny, nz;
    };
    const double r = 0.7071067811865476;
    const Case cases[] = {{3, -1, 0.5, 0.5, r, r}, {1, 1, 1.5, -0.5, r, -r}, {6, 1, -0.5, -0.5, -r, -r}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.j);
        int kind = 7;
        double p[3] = {9, 9, 9}, n[3] = {9, 9, 9};
        ASSERT_EQ(Imported_Polygon_Corner(e, 0, c.j, 0, &kind, p, n), 1);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(p[0], 0.0);
        EXPECT_NEAR(p[1], c.y, 1e-12);
        EXPECT_NEAR(p[2], c.z, 1e-12);
        EXPECT_EQ(n[0], 0.0);
        EXPECT_NEAR(n[1], c.ny, 1e-12);
        EXPECT_NEAR(n[2], c.nz, 1e-12);
    }
    double n[3];
    for (int j : {0, 6}) {
        ASSERT_EQ(Imported_Polygon_Edge_Normal(e, 0, j, 0, n), 1);
        EXPECT_NEAR(n[1], 0.0, 1e-12);
        EXPECT_NEAR(n[2], -1.0, 1e-12);
    }
    EXPECT_EQ(Imported_Polygon_Edge_Normal(e, 0, 7, 0, n), 0);
    EXPECT_EQ(Imported_Polygon_Edge_Normal(e, 1, 0, 0, n), 0);
    ImportedSection* other = Entry(2, "POLYS 0\n1\n1 0 0 0\n");
    EXPECT_EQ(Imported_Polygon_Edge_Normal(other, 0, 0, 0, n), 0);  // not the loaded section
}

// A POLYS number of 150 reads 100 polygons; 0 reads one. Counts that are
// negative or do not scan, or point lines missing or short, fail the whole
// read.
TEST_F(ImportedKit, PolygonCounts) {
    std::string many = "POLYS 150\n";
    for (int i = 0; i < 151; ++i) many += "1\n1 0 0 0\n";
    EXPECT_EQ(Load_Imported_Polygons(Entry(2, many)), 100);
    for (const char* text : {"POLYS -1\n", "POLYS 0\n-1\n", "POLYS 0\nx\n", "POLYS 0\n2\n1 0 0 0\n",
                             "POLYS 0\n1\n1 0 0\n", "POLYS 1\n1\n1 0 0 0\n", "NODES 0\n"}) {
        SCOPED_TRACE(text);
        ImportedSection* e = Entry(2, text);
        EXPECT_EQ(Load_Imported_Polygons(e), 0);
        EXPECT_EQ(Imported_Polygon_Point_Count(e, 0), 0);
    }
}

// A plate from (0,0) to (4,0) cm of thickness 2 about the centroid (2, 0):
// e = (dz, -dy) t/2 / L = (0, -1); corner 0 = a + e = (-2, -1) with the
// normal (dz - dy, -(dy + dz))/(sqrt 2 L) = (-1, -1)/sqrt 2; side 0 faces
// (0, -1), side 1 (1, 0); k = 4 repeats corner 0.
TEST_F(ImportedKit, PlateRectangles) {
    ImportedSection* e =
        Entry(1, "NODES 3\n1 0 0\n2 4 0\n3 4 0\nLINES 2\n1 1 2 2.0\n2 2 3 1.0\nVALUES\n.EY_ 2.0\n.EZ_ 0.0\n");
    ASSERT_EQ(Load_Imported_Line_Geometry(e), 2);
    EXPECT_EQ(Imported_Line_Corner_Count(e, 0), 4);
    EXPECT_EQ(Imported_Line_Corner_Count(e, 2), 0);
    const double r = 0.7071067811865476;
    for (int k : {0, 4}) {
        int kind = 0;
        double p[3], n[3];
        ASSERT_EQ(Imported_Line_Corner(e, 0, k, 0, &kind, p, n), 1);
        EXPECT_EQ(kind, 1);
        EXPECT_NEAR(p[1], -2.0, 1e-12);
        EXPECT_NEAR(p[2], -1.0, 1e-12);
        EXPECT_NEAR(n[1], -r, 1e-12);
        EXPECT_NEAR(n[2], -r, 1e-12);
    }
    double n[3];
    ASSERT_EQ(Imported_Line_Face_Normal(e, 0, 1, 0, n), 1);
    EXPECT_NEAR(n[1], 1.0, 1e-12);
    EXPECT_NEAR(n[2], 0.0, 1e-12);
    // The plate of zero length answers nothing, though it counts 4 corners.
    EXPECT_EQ(Imported_Line_Corner_Count(e, 1), 4);
    EXPECT_EQ(Imported_Line_Face_Normal(e, 1, 0, 0, n), 0);
    EXPECT_EQ(Imported_Line_Face_Normal(e, 0, 5, 0, n), 0);
}

// The caches go with the list's reset and with the entry they were read for.
TEST_F(ImportedKit, TheCachesAreReleasedWithTheirEntries) {
    ImportedSection* thin = Entry(1, "NODES 2\n1 0 0\n2 4 0\nLINES 1\n1 1 2 2.0\n");
    ImportedSection* thick = Entry(2, "POLYS 0\n1\n1 0 0 0\n");
    ASSERT_EQ(Load_Imported_Line_Geometry(thin), 1);
    ASSERT_EQ(Load_Imported_Polygons(thick), 1);
    Delete_Imported_Section(thin);
    EXPECT_EQ(Imported_Line_Corner_Count(thin, 0), 0);
    EXPECT_EQ(Imported_Polygon_Point_Count(thick, 0), 1);
    Reset_Imported_Sections();
    EXPECT_EQ(Imported_Polygon_Point_Count(thick, 0), 0);
}

namespace {

struct Source {
    double y2 = 10;
};

int Node(int index, int* number, double* y, double* z, void* user) {
    *number = index + 1;
    *y = index == 0 ? 0.0 : static_cast<Source*>(user)->y2;
    *z = 0.0;
    return 1;
}

int Line(int, int* number, int* a, int* b, double* t, void*) {
    *number = 1, *a = 1, *b = 2, *t = 0.8;
    return 1;
}

int Failing_Node(int, int*, double*, double*, void*) { return 0; }

}  // namespace

// Object 7, name "HEB" (padded with 21 blanks), nodes (1, 0, 0), (2, 10, 0),
// line (1, 1, 2, 0.8): the exchange file as the cross-section program writes
// it, read back into a new entry; "%.6lg" writes 1234567 as 1.23457e+06.
TEST_F(ImportedKit, ExportingAThinWalledSection) {
    Source user;
    LineSectionSource source{"HEB", 7, 2, 1, Node, Line, &user};
    ImportedSection* e = Export_Line_Model_To_Lixa(&source);
    ASSERT_NE(e, nullptr);
    char path[kWorkPathMax + 1];
    ASSERT_EQ(Xprt_File_Path(path), 1);
    const std::string want = "\nOBJECT\n1 6 7\n\xAEHEB" + std::string(21, ' ') +
                             "\xAF\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 0.8\n";
    EXPECT_EQ(Read(path), want);
    EXPECT_EQ(e->kind, 1);
    EXPECT_EQ(std::string(e->text), want);
    EXPECT_EQ(Imported_Section_Count(), 1);
    EXPECT_EQ(e->print_mark, 0);

    user.y2 = 1234567;
    source.object_number = 0;
    source.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    ASSERT_NE(Export_Line_Model_To_Lixa(&source), nullptr);
    const std::string second = Read(path);
    EXPECT_NE(second.find("1 1000 1001\n\xAE" "ABCDEFGHIJKLMNOPQRSTUVWX\xAF\n"), std::string::npos);
    EXPECT_NE(second.find("2 1.23457e+06 0\n"), std::string::npos);
}

// A callback that stops, a count below 1 or a missing callback export
// nothing: the list is unchanged and the former exchange file stays whole.
TEST_F(ImportedKit, AFailedExportChangesNothing) {
    Source user;
    LineSectionSource good{"HEB", 7, 2, 1, Node, Line, &user};
    ASSERT_NE(Export_Line_Model_To_Lixa(&good), nullptr);
    char path[kWorkPathMax + 1];
    Xprt_File_Path(path);
    const std::string before = Read(path);
    LineSectionSource failing = good;
    failing.node = Failing_Node;
    LineSectionSource no_lines = good;
    no_lines.line_count = 0;
    LineSectionSource no_callback = good;
    no_callback.line = nullptr;
    for (const LineSectionSource* s : {&failing, &no_lines, &no_callback}) {
        EXPECT_EQ(Export_Line_Model_To_Lixa(s), nullptr);
        EXPECT_EQ(Imported_Section_Count(), 1);
        EXPECT_EQ(Read(path), before);
    }
    EXPECT_EQ(Export_Line_Model_To_Lixa(nullptr), nullptr);
}

// The name inside the text keeps its width (6 here): a longer name is cut,
// a shorter one padded; the name field takes 24 characters, padded. A text
// without a delimited name changes nothing, the name field included.
TEST_F(ImportedKit, RenamingAnEntry) {
    ImportedSection* e = Entry(1, "OBJECT\n1 0 1\n\xAEHEA200\xAF\nNODES 0\n", "HEA200");
    ASSERT_EQ(Rename_Imported_Section(e, "Stütze 12"), 1);
    EXPECT_EQ(std::string(e->text), "OBJECT\n1 0 1\n\xAESt\xC3\xBCtz\xAF\nNODES 0\n");
    EXPECT_EQ(std::string(e->name), "Stütze 12" + std::string(24 - 10, ' '));
    ASSERT_EQ(Rename_Imported_Section(e, "IPE"), 1);
    EXPECT_EQ(std::string(e->text), "OBJECT\n1 0 1\n\xAEIPE   \xAF\nNODES 0\n");

    const char* broken[] = {"NODES 0\n", "OBJECT\n1 0 1\nkein Name\n", "OBJECT\n1 0 1\n\xAEHEA\nB\xAF\n",
                            "OBJECT\n1 0 1\n\xAE\xAF\n"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        ImportedSection* b = Entry(1, text, "Alt");
        EXPECT_EQ(Rename_Imported_Section(b, "Neu"), 0);
        EXPECT_EQ(std::string(b->name), "Alt");
        EXPECT_EQ(std::string(b->text), text);
    }
    EXPECT_EQ(Rename_Imported_Section(nullptr, "Neu"), 0);
    EXPECT_EQ(Rename_Imported_Section(e, nullptr), 0);
}
