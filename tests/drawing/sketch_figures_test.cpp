// The printed figures: polygons and holes, weld and joint triangles, size
// labels, slots.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/sketch_figures.h"
#include "listout/label_placement.h"
#include "sketch_capture.h"

namespace {

constexpr double kPi = 3.141592653589793;

using SketchFigures = SketchTest;

void Expect_Points(const std::vector<SketchPoint>& got, const std::vector<SketchPoint>& want, double tol = 1e-6) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
        EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
    }
}

TEST_F(SketchFigures, CirclePolygonsAndHolesHaveAMinimumRadius) {
    Open_Block(0);
    Sketch_Circle_Polygon(100, 200, 0.09, 2, 34, 1, 0);
    Sketch_Hole(100, 200, 0.1, 2, 34, 1, 0);
    Sketch_Hexagon(100, 200, 0.05, 2, 34, 1, 0);
    EXPECT_EQ(Drawn(), "");

    Sketch_Circle_Polygon(100, 200, 10, 2, 34, 3, 0);
    std::string out = Drawn();
    auto polygons = Polygons(out);
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].size(), 16u);
    Expect_Points({polygons[0][0], polygons[0][1]}, {{100, 210}, {103.83, 209.24}}, 0.005);
    EXPECT_NE(out.find(" 20  34\n 18 16"), std::string::npos);
    EXPECT_NE(out.find(" \n 4 1\n 4 3\n"), std::string::npos) << out;
    EXPECT_EQ(Segments(out).size(), 16u);

    Sketch_Hole(100, 200, 0.11, -1, 34, 1, 0);
    out = Drawn();
    EXPECT_EQ(Polygons(out).size(), 0u);
    EXPECT_EQ(Segments(out).size(), 16u);

    Sketch_Hexagon(0, 0, 10, -1, 34, 1, 0);
    EXPECT_EQ(Segments(Drawn()).size(), 6u);
}

TEST_F(SketchFigures, RegularPolygonTakesOneToSixtyFourCorners) {
    Open_Block(0);
    for (int n : {0, -1, 65}) {
        Sketch_Regular_Polygon(0, 0, 10, n, 2, 34, 1, 0);
        EXPECT_EQ(Drawn(), "") << n;
    }
    Sketch_Regular_Polygon(0, 0, 10, 64, 2, 34, 1, 0);
    std::string out = Drawn();
    EXPECT_EQ(Polygons(out).at(0).size(), 64u);
    EXPECT_EQ(Segments(out).size(), 64u);
    EXPECT_EQ(Count_Prefix(out, " 4 1"), 64);  // each edge brings its own width
}

TEST_F(SketchFigures, PolygonsAndRectangles) {
    Open_Block(0);
    Sketch_Rectangle(1, 2, 5, 8, 1, 34, 1, 0);
    std::string out = Drawn();
    Expect_Points(Polygons(out).at(0), {{1, 2}, {1, 8}, {5, 8}, {5, 2}});
    EXPECT_EQ(Segments(out).size(), 4u);
    Sketch_Rectangle(1, 2, 5, 8, -1, 34, 1, -1);
    EXPECT_EQ(Drawn(), " 30\n 31\n");

    Sketch_Strip(0, 0, 10, 0, 0, 2, 1, 34, -1, 0);
    Expect_Points(Polygons(Drawn()).at(0), {{0, -1}, {10, -1}, {10, 1}, {0, 1}});

    Sketch_Rectangle_Rotated(0, 0, 4, 2, kPi / 2, 1, 34, 5, 0);
    out = Drawn();
    Expect_Points(Polygons(out).at(0), {{1, -2}, {-1, -2}, {-1, 2}, {1, 2}});
    EXPECT_EQ(Segments(out).size(), 4u);
    EXPECT_EQ(Count_Prefix(out, " 4 "), 0);
}

TEST_F(SketchFigures, WeldTrianglesInTheirQuadrants) {
    Open_Block(0);
    struct Case { int orientation; std::vector<SketchPoint> want; };
    const Case cases[] = {
        {0, {{100, 200}, {105, 200}, {100, 195}}},
        {1, {{100, 200}, {100, 195}, {95, 200}}},
        {2, {{100, 200}, {95, 200}, {100, 205}}},
        {3, {{100, 200}, {100, 205}, {105, 200}}},
        {4, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Sketch_Weld_Triangle_Oriented(100, 200, 5, c.orientation, 2, 1, 0);
        const std::string out = Drawn();
        if (c.want.empty()) {
            EXPECT_EQ(out, "");
            continue;
        }
        EXPECT_NE(out.find(" 20  64\n 18 3"), std::string::npos);
        Expect_Points(Polygons(out).at(0), c.want, 1e-12);
        EXPECT_EQ(Segments(out).size(), 3u);
    }
    Sketch_Weld_Triangle_Oriented(100, 200, 0.0009, 0, 2, 1, 0);
    Sketch_Triangle(100, 200, 0.0009, 0, kPi / 2, 2, 1, 0);
    EXPECT_EQ(Drawn(), "");
    Sketch_Triangle(100, 200, 5, 0, kPi / 2, 2, -1, 0);
    EXPECT_EQ(Segments(Drawn()).size(), 0u);
}

TEST_F(SketchFigures, JointTriangleTurnsAboutItsCorner) {
    Open_Block(0);
    Sketch_Joint_Triangle(100, 200, 5, 3, kPi / 2, 0, 2, 0);
    std::string out = Drawn();
    Expect_Points(Polygons(out).at(0), {{100, 200}, {100, 205}, {103, 205}}, 1e-12);
    EXPECT_EQ(Count_Prefix(out, " 4 1"), 3);
    Sketch_Joint_Triangle(100, 200, 5, 3, 0, 2, 2, 0);
    Expect_Points(Polygons(Drawn()).at(0), {{100, 200}, {105, 200}, {105, 197}});
}

TEST_F(SketchFigures, WeldSizeLabel) {
    Open_Block(0);
    Sketch_Weld_Size_Label(100, 200, 5, 0, 10, 2, 1, 0);
    std::string out = Drawn();
    EXPECT_NE(out.find(" 38 0   0\n"), std::string::npos);
    auto lines = Segments(out);
    ASSERT_GE(lines.size(), 2u);
    Expect_Points({lines[0].a, lines[0].b, lines[1].b}, {{100, 200}, {101, 199}, {106, 199}});
    EXPECT_NE(out.find("\xAE" "a5\xAF"), std::string::npos) << out;
    EXPECT_NE(out.find(" 9 101.000000 199.000000"), std::string::npos) << out;
    Expect_Points(Polygons(out).at(0), {{106, 199}, {104, 197}, {104, 199}});

    // Each label below in a block of its own: a label drawn where another
    // one stands moves (see the test after this one).
    Open_Block(0);
    Sketch_Weld_Size_Label(100, 200, 12, 0, 10, 2, 1, 0);
    EXPECT_NEAR(Segments(Drawn()).at(1).b.x, 107.0, 1e-12);

    Open_Block(0);
    Sketch_Weld_Size_Label(100, 200, 5, 0, 10, 2, -1, 0);
    out = Drawn();
    EXPECT_EQ(Segments(out).size(), 0u);
    EXPECT_EQ(Polygons(out).size(), 0u);
    EXPECT_NE(out.find("\xAE" "a5\xAF"), std::string::npos);

    Open_Block(0);
    Sketch_Double_Weld_Size_Label(100, 200, 5, 0, 10, 2, 1, 0);
    out = Drawn();
    EXPECT_NEAR(Segments(out).at(0).b.y, 198.0, 1e-12);
    ASSERT_EQ(Polygons(out).size(), 2u);
    Expect_Points(Polygons(out)[1], {{106, 198}, {104, 196}, {104, 200}});

    // The label runs to the left in orientations 1 and 2.
    Open_Block(0);
    Sketch_Weld_Size_Label(100, 200, 5, 2, 10, 2, 1, 0);
    lines = Segments(Drawn());
    Expect_Points({lines.at(0).b, lines.at(1).b}, {{99, 202}, {94, 202}});

    // An orientation outside 0..3 draws nothing; so does a size below 0.001.
    Sketch_Weld_Size_Label(100, 200, 5, 4, 10, 2, 1, 0);
    Sketch_Size_Label(100, 200, 5, 10, -1, 3, 2, 1, 0);
    Sketch_Radius_Label(100, 200, 5, 7, 10, 0, 0, 0);
    Sketch_Weld_Size_Label(100, 200, 0.0005, 0, 10, 2, 1, 0);
    EXPECT_EQ(Drawn(), "");

    Open_Block(0);
    Sketch_Radius_Label(100, 200, 8, 1, 10, 0, 0, 0);
    out = Drawn();
    EXPECT_EQ(Segments(out).size(), 0u);
    EXPECT_NE(out.find(" 9 99.000000 199.000000"), std::string::npos) << out;
    EXPECT_NE(out.find("\xAE" "r8\xAF"), std::string::npos);
}

// A weld label keeps clear of what is drawn: its knee moves off a part
// (along its leader or turning toward its reference line), and the symbol
// stands past a text longer than the reference line. In a block of 1 cm
// per unit with the height 0.5 (u = 0.05): "a5" is (1255 + 1303) / 2048 em
// · 0.25 / 0.729 = 0.4284 cm = 8.57 u wide, so the reference line is 8.57 +
// 2.5 = 11.07 u instead of 5 u.
TEST_F(SketchFigures, WeldSizeLabelStandsClearOfPartsAndOfItsSymbol) {
    Open_Block(0);
    Sketch_Weld_Size_Label(100, 200, 5, 0, 0.5, 2, 1, 0);
    auto lines = Segments(Drawn());
    ASSERT_GE(lines.size(), 2u);
    const double want = (1255.0 + 1303.0) / 2048 * 0.25 / 0.729 / 0.05 + 2.5;
    EXPECT_NEAR(lines[1].b.x - lines[1].a.x, want * 0.05, 1e-4);

    // A part over the knee at (100.05, 199.95), x 99 .. 101, y 199.5 ..
    // 200.5. Out along the leader (up and to the right) its text would
    // clear the part's bottom at 199.5 only after 1.10 (the top of its area,
    // 0.2875 + 0.04 above the baseline, below it), past the short step of
    // 1 cm; so the knee turns toward its reference line: to the right, its
    // area's left end (0.04 before the knee) past the part's right edge,
    // 101.04 - 100.05 = 0.99, the step 1.00 at the knee's height.
    Open_Block(0);
    Labels_Add_Part(99.0, 199.5, 101.0, 200.5);
    Sketch_Weld_Size_Label(100, 200, 5, 0, 0.5, 2, 1, 0);
    lines = Segments(Drawn());
    ASSERT_GE(lines.size(), 2u);
    const SketchPoint knee = lines[0].b;
    EXPECT_NEAR(knee.x, 101.05, 1e-6);
    EXPECT_NEAR(knee.y, 199.95, 1e-6);
    EXPECT_GT(knee.x - 0.04, 101.0);
}

TEST_F(SketchFigures, SlottedHole) {
    Open_Block(0);
    Sketch_Slotted_Hole(100, 200, 10, 30, 0, 1, 34, 1, 0);
    auto slot = Polygons(Drawn()).at(0);
    ASSERT_EQ(slot.size(), 18u);
    Expect_Points({slot[0], slot[8], slot[9], slot[17]}, {{115, 210}, {115, 190}, {85, 190}, {85, 210}});
    Expect_Points({slot[4], slot[13]}, {{125, 200}, {75, 200}});

    Sketch_Slotted_Hole(100, 200, 10, 30, 90, 1, 34, 1, 0);
    Expect_Points({Polygons(Drawn()).at(0)[0]}, {{110, 185}});

    Sketch_Slotted_Hole(100, 200, 10, 9.985, 0, 1, 34, 1, 0);
    Sketch_Slotted_Hole(100, 200, 0.09, 30, 0, 1, 34, 1, 0);
    EXPECT_EQ(Drawn(), "");
    Sketch_Slotted_Hole(100, 200, 10, 9.995, 0, 1, 34, 1, 0);
    EXPECT_EQ(Polygons(Drawn()).size(), 1u);
}

}  // namespace
