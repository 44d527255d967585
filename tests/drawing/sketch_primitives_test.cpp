// The sketch primitives: coloured lines, circles, polygon rings, bands, arc
// bands and bar labels.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/sketch_primitives.h"
#include "sketch_capture.h"

namespace {

using SketchPrimitives = SketchTest;

TEST_F(SketchPrimitives, LineCarriesItsBracketWidthAndColour) {
    Open_Block(0);
    Sketch_Line(1, 2, 3, 4, 40, 2);
    EXPECT_EQ(Drawn(), " 30\n 4 2\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n");
    Sketch_Line(1, 2, 3, 4, -1, 2);
    Sketch_Line(1, 2, 3, 4, 6, -1);
    EXPECT_EQ(Drawn(), "");

    VuzGraf_SetColourMode(1);
    Sketch_Line(1, 2, 3, 4, 6, 1);
    EXPECT_EQ(Drawn(), " 30\n 52\n50 30 30 255\n 4 1\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n");
    // An entry beyond the table selects no colour but the line is drawn.
    Sketch_Line(1, 2, 3, 4, 40, 2);
    EXPECT_EQ(Drawn(), " 30\n 52\n 4 2\n 1  1.000000 2.000000 3.000000 4.000000\n 31\n 53\n");
}

TEST_F(SketchPrimitives, CircleOutlineIsAlwaysDrawn) {
    Open_Block(1);
    Sketch_Circle(100, 200, 10, -1, 34, -1, 0);
    std::string out = Drawn();
    EXPECT_EQ(out.rfind(" 30\n 52\n 1  ", 0), 0u) << out;
    EXPECT_EQ(Count_Prefix(out, "50 "), 0);
    EXPECT_EQ(Count_Prefix(out, " 4 "), 0);
    EXPECT_EQ(Count_Prefix(out, " 18 "), 0);
    EXPECT_GT(Count_Prefix(out, " 1  "), 30);

    Sketch_Circle(100, 200, 10, 6, 34, 2, 0);
    out = Drawn();
    EXPECT_EQ(out.rfind(" 30\n 52\n50 30 30 255\n 20  34\n 18 32", 0), 0u) << out;
    EXPECT_NE(out.find(" 4 2\n50 0 0 0\n 1  "), std::string::npos) << out;
    // The disc has the diameter 2r: its first point lies r to the right.
    EXPECT_DOUBLE_EQ(Polygons(out).at(0).at(0).x, 110.0);
}

TEST_F(SketchPrimitives, PolygonRing) {
    Open_Block(0);
    struct Case { const char* what; double inner; int n, fill, width, line; int points, lines; };
    const Case cases[] = {
        {"plain hexagon", 0.0, 6, 2, 1, 0, 6, 6},
        {"inner equal to outer: plain", 10.0, 6, 2, 1, 0, 6, 6},
        {"ring: hole the other way round", 5.0, 6, 2, 1, 0, 14, 13},
        {"no outline", 5.0, 6, 2, -1, 0, 14, 0},
        {"n 65", 0.0, 65, 2, 1, 0, -1, 0},
        {"n 0 would divide by zero", 0.0, 0, 2, 1, 0, -1, 0},
        {"negative n", 0.0, -3, 2, 1, 0, -1, 0},
        {"no fill", 0.0, 6, -1, 1, 0, -1, 0},
        {"neither width nor line colour", 0.0, 6, 2, -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sketch_Polygon_Ring(100, 200, 10, c.inner, c.n, c.fill, 34, c.width, c.line);
        const std::string out = Drawn();
        if (c.points < 0) {
            EXPECT_EQ(out, "");
            continue;
        }
        const auto polygons = Polygons(out);
        ASSERT_EQ(polygons.size(), 1u);
        ASSERT_EQ(static_cast<int>(polygons[0].size()), c.points);
        EXPECT_DOUBLE_EQ(polygons[0][0].x, 110.0);
        EXPECT_DOUBLE_EQ(polygons[0][0].y, 200.0);
        EXPECT_EQ(static_cast<int>(Segments(out).size()), c.lines);
        if (c.points == 14) {
            EXPECT_DOUBLE_EQ(polygons[0][6].x, 110.0);  // outer vertex 0 again
            EXPECT_DOUBLE_EQ(polygons[0][7].x, 105.0);  // inner vertex 0
            EXPECT_NEAR(polygons[0][8].y, 200.0 + 5.0 * std::sin(5 * M_PI / 3), 1e-6);  // inner 5 next
        }
    }
    // The outline is always of width 2.
    Sketch_Polygon_Ring(100, 200, 10, 0, 6, 2, 34, 5, 0);
    const std::string out = Drawn();
    EXPECT_EQ(Count_Prefix(out, " 4 2"), 1);
    EXPECT_EQ(Count_Prefix(out, " 4 5"), 0);
}

TEST_F(SketchPrimitives, BandIsAFilledQuadOrAPlainLine) {
    Open_Block(0);
    Sketch_Band(0, 0, 10, 0, 0.005, 1);
    EXPECT_EQ(Drawn(), " 1  0.000000 0.000000 10.000000 0.000000\n");
    Sketch_Band(0, 0, 10, 0, 2, 0);
    EXPECT_EQ(Drawn(), " 18 4 0.000000 1.000000 10.000000 1.000000 10.000000 -1.000000 0.000000 -1.000000 \n");
    Sketch_Band(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Count_Prefix(Drawn(), " 1  "), 1);
}

TEST_F(SketchPrimitives, ArcBandTakesOnePointEvery11Point25Degrees) {
    Open_Block(0);
    Sketch_Arc_Band(100, 200, 10, 0, 90, 2, 34, 0, 1, 0);
    std::string out = Drawn();
    auto polygons = Polygons(out);
    ASSERT_EQ(polygons.size(), 1u + 8u);  // the area, then one band per pair
    ASSERT_EQ(polygons[0].size(), 9u);
    EXPECT_DOUBLE_EQ(polygons[0][0].x, 90.0);  // angle 0 at (x - r, y)
    EXPECT_NEAR(polygons[0][8].y, 210.0, 1e-9);
    EXPECT_NE(out.find(" 20  64\n"), std::string::npos);

    EXPECT_EQ((Sketch_Arc_Band(100, 200, 10, 0, 0.0005, 2, 34, 0, 1, 0), Drawn()), "");

    // A sweep beyond a full circle is cut to one circle of 33 points.
    Sketch_Arc_Band(100, 200, 10, 45, 720, 2, 34, 0, 1, 0);
    polygons = Polygons(Drawn());
    ASSERT_EQ(polygons.size(), 1u + 32u);
    EXPECT_EQ(polygons[0].size(), 33u);
}

TEST_F(SketchPrimitives, BarLabel) {
    Open_Block(0);
    struct Case { int count; double diameter, spacing; const char* label; const char* mask; };
    const Case cases[] = {
        {4, 1.2, 15, "4\x8C" "12/15", "    "},
        {4, 1.25, 15, "4\x8C" "12.5/15.0", "     "},
        {4, 1.2, 0, "4\x8C" "12", "   "},
        {4, 1.25, 0.01, "4\x8C" "12.5", "    "},
        {0, 1.0, 20, "\x8C" "10/20", "   "},
        {-2, 1.25, 20, "\x8C" "12.5/20.0", "    "},
        {0, 1.0, 0, nullptr, nullptr},
        {-1, 1.0, 0.01, nullptr, nullptr},
        {4, 0.0009, 15, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.diameter));
        Sketch_Bar_Label(50, 60, c.count, c.diameter, c.spacing);
        const std::string out = Drawn();
        if (c.label == nullptr) {
            EXPECT_EQ(out, "");
            continue;
        }
        EXPECT_NE(out.find(std::string("\xAE") + c.mask + "\xAF"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string(" 210 \xAE") + c.label + "\xAF\n"), std::string::npos) << out;
        EXPECT_EQ(out.rfind(" 30\n 13 0.200000\n", 0), 0u) << out;
    }
}

}  // namespace
