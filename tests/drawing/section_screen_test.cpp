// The section drawing on screen, checked on the recorded pixel calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/screen_colours.h"
#include "drawing/section_screen.h"
#include "platform/window/drawing.h"
#include "section/section_record.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

SectionRecord Section(int type, double h, double t_w, double b_o, double t_o, double b_u = 0, double t_u = 0) {
    SectionRecord s{};
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = b_o;
    s.t_fo = t_o;
    s.b_fu = b_u;
    s.t_fu = t_u;
    s.rolled = 1;
    return s;
}

class SectionScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Reset();
        Init_Screen_Colours();
        Init_Section_Screen_Params(&p);
        p.fill_colour = Screen_Colours.light_blue;
        p.line_width = 1;
        p.line_colour = Screen_Colours.black;
    }
    Points Fill(std::size_t i = 0) const {
        const auto fills = rec.Of("pxFill");
        return i < fills.size() ? fills[i].points : Points{};
    }
    SectionScreenParams p;
    RecordingScreen rec;
};

int Min_Y(const Points& p) {
    int y = p[0].second;
    for (const auto& q : p) y = std::min(y, q.second);
    return y;
}
int Max_Y(const Points& p) {
    int y = p[0].second;
    for (const auto& q : p) y = std::max(y, q.second);
    return y;
}

}  // namespace

TEST_F(SectionScreen, FitModeShrinksTheBoxAndClearsIt) {
    SectionRecord s = Section(4, 300, 10, 150, 10, 150, 10);
    p.section = &s;
    p.x1 = 100;
    p.y1 = 50;
    p.x2 = 700;
    p.y2 = 450;
    Screen_Section(&p, 0);
    // sx = 580/150, sy = 380/300: s = 380/300, x2 = 100 + 20 + R(150 · 380/300 = 190) = 310.
    const auto rects = rec.Of("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{100, 50, 310, 450}));
    EXPECT_EQ(rects[0].colour, GetKSVColor(-21));
    // Reference point (110 + R(95), 60) = (205, 60): the top flange from 205 - 95 to 205 + 95.
    const Points outline = Fill();
    ASSERT_EQ(outline.size(), 44u);
    EXPECT_EQ(outline[0], (std::pair<int, int>{110, 60}));
    EXPECT_EQ(outline[43], (std::pair<int, int>{300, 60}));
    EXPECT_EQ(Min_Y(outline), 60);
    // Bottom flange at 60 + R(300 · 380/300) = 440.
    EXPECT_EQ(Max_Y(outline), 440);
    EXPECT_EQ(rec.Of("pxTkLn").size(), 44u);

    // A narrow box: s = 80/150, y2 = 50 + 20 + R(300 · 80/150 = 160) = 230.
    rec.Clear();
    p.x2 = 200;
    Screen_Section(&p, 0);
    EXPECT_EQ(rec.Of("pxRect")[0].args, (std::vector<int>{100, 50, 200, 230}));
}

TEST_F(SectionScreen, NothingToDrawDrawsAndClearsNothing) {
    SectionRecord flat = Section(4, 0.5, 0.2, 0.4, 0.1, 0.4, 0.1);
    SectionRecord ipe = Section(4, 300, 10, 150, 10, 150, 10);
    struct Case { const char* what; SectionRecord* s; double scale; int x2, y2; };
    const Case cases[] = {
        {"0.5 mm high in fit mode", &flat, 0.0, 700, 450},
        {"a box without room", &ipe, 0.0, 110, 60},
        {"a box turned inside out", &ipe, 0.0, 50, 20},
        {"no section", nullptr, 1.0, 700, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.Clear();
        p.section = c.s;
        p.scale = c.scale;
        p.x1 = 100;
        p.y1 = 50;
        p.x2 = c.x2;
        p.y2 = c.y2;
        Screen_Section(&p, 0);
        EXPECT_TRUE(rec.Calls().empty());
    }
}

TEST_F(SectionScreen, RoundBarsAndTubes) {
    SectionRecord bar = Section(2, 50, 0, 0, 0);
    p.section = &bar;
    p.scale = 10.0;
    Screen_Section(&p, 0);
    // A 32-gon of radius R(250) about (0, 250): vertex 0 at (250, 250).
    ASSERT_EQ(Fill().size(), 32u);
    EXPECT_EQ(Fill()[0], (std::pair<int, int>{250, 250}));
    rec.Clear();
    p.line_width = 4;
    Screen_Section(&p, 0);
    EXPECT_EQ(rec.Of("pxFill").size(), 1u);
    EXPECT_EQ(rec.Of("pxTkLn")[0].args[4], 4);

    SectionRecord tube = Section(9, 100, 5, 0, 0);
    p.section = &tube;
    p.line_width = 1;
    rec.Clear();
    Screen_Section(&p, 0);
    // Ring radii 500 and 500 - R(50) = 450 about (0, 500): 2·32 + 2 points.
    Points ring = Fill();
    ASSERT_EQ(ring.size(), 66u);
    EXPECT_EQ(ring[0], (std::pair<int, int>{500, 500}));
    EXPECT_EQ(ring[33], (std::pair<int, int>{450, 500}));
    rec.Clear();
    Screen_Section(&p, kScreenSolidHollow);
    ASSERT_EQ(Fill().size(), 32u);
    EXPECT_EQ(Fill()[0], (std::pair<int, int>{500, 500}));
    // A wide border: the outer 32-gon of 500 + 4/2, then the bore in the back colour.
    rec.Clear();
    p.line_width = 4;
    p.back_colour = Screen_Colours.pale_red;
    Screen_Section(&p, 0);
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].points[0], (std::pair<int, int>{502, 500}));
    EXPECT_EQ(fills[1].points[0], (std::pair<int, int>{450, 500}));
    EXPECT_EQ(fills[1].colour, Screen_Colours.pale_red);
}

TEST_F(SectionScreen, HollowSectionsAndTheirInside) {
    SectionRecord rect = Section(8, 200, 10, 100, 10);
    p.section = &rect;
    p.scale = 1.0;
    p.x1 = 300;
    p.y1 = 100;
    Screen_Section(&p, 0);
    EXPECT_EQ(Fill().size(), 42u);
    EXPECT_EQ(rec.Of("pxTkLn").size(), 40u);
    rec.Clear();
    Screen_Section(&p, kScreenSolidRectangle);
    EXPECT_EQ(Fill().size(), 20u);
    EXPECT_EQ(rec.Of("pxTkLn").size(), 20u);

    SectionRecord box = Section(16, 400, 10, 200, 15, 200, 15);
    p.section = &box;
    rec.Clear();
    Screen_Section(&p, 0);
    // The outer 12 points, the inside in the background, then the four
    // web-junction triangles, drawn also on a rolled box.
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0].points.size(), 12u);
    EXPECT_EQ(fills[1].points.size(), 4u);
    EXPECT_EQ(fills[1].colour, Screen_Colours.background);
    EXPECT_EQ(fills[2].points.size(), 3u);
    EXPECT_EQ(fills[2].colour, Screen_Colours.grey);
}

TEST_F(SectionScreen, WeldedISectionWeldsAndJointLines) {
    SectionRecord s = Section(4, 300, 10, 150, 12, 150, 12);
    s.rolled = 0;
    s.a_o = 4.0;
    s.a_u = 5.0;
    p.section = &s;
    p.scale = 10.0;
    Screen_Section(&p, 0);
    // Legs R(10 · 4·√2) = R(56.57) = 57 and R(10 · 5·√2) = R(70.71) = 71: 4 welds filled grey.
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    const Points top_left = fills[1].points;
    EXPECT_EQ(top_left[0], (std::pair<int, int>{-50, 120}));
    EXPECT_EQ(top_left[1], (std::pair<int, int>{-107, 120}));
    EXPECT_EQ(top_left[2], (std::pair<int, int>{-50, 177}));
    EXPECT_EQ(fills[1].colour, Screen_Colours.grey);
    // The bottom left weld: legs up the web and along the flange face at 3000 - R(120).
    EXPECT_EQ(fills[3].points[1], (std::pair<int, int>{-50, 2880 - 71}));
    EXPECT_EQ(fills[3].points[2], (std::pair<int, int>{-121, 2880}));
    // The joint lines on the flange faces from weld toe to weld toe.
    bool top_joint = false, bottom_joint = false;
    for (const PxCall& c : rec.Of("pxTkLn")) {
        if (c.args == std::vector<int>{-107, 120, 107, 120, 1}) top_joint = true;
        if (c.args == std::vector<int>{-121, 2880, 121, 2880, 1}) bottom_joint = true;
    }
    EXPECT_TRUE(top_joint);
    EXPECT_TRUE(bottom_joint);
}

TEST_F(SectionScreen, QuarterTurnsSnapWithinAThousandthOfARadian) {
    SectionRecord s = Section(4, 300, 10, 150, 10, 150, 10);
    p.section = &s;
    p.scale = 10.0;
    auto outline_at = [&](double rotation) {
        rec.Clear();
        p.rotation = rotation;
        Screen_Section(&p, 0);
        return Fill();
    };
    const Points quarter = outline_at(90.0);
    // (-750, 0) turns about the reference point (0, 0) to (0, 750).
    EXPECT_EQ(quarter[0], (std::pair<int, int>{0, 750}));
    EXPECT_EQ(outline_at(90.05), quarter);
    EXPECT_NE(outline_at(90.06), quarter);
}

TEST_F(SectionScreen, ParametricAngleLegNumbers) {
    SectionRecord angle = Section(3, 100, 10, 80, 10);
    p.section = &angle;
    p.scale = 2.0;
    p.x1 = 100;
    p.y1 = 300;
    Screen_Section(&p, kScreenLegNumbers);
    const auto numbers = rec.Of("pxBTxt");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, "2");
    EXPECT_EQ(numbers[1].text, "1");
    EXPECT_EQ(rec.Of("pxCrcl").size(), 2u);
    angle.kind = 1;
    rec.Clear();
    Screen_Section(&p, kScreenLegNumbers);
    EXPECT_TRUE(rec.Of("pxBTxt").empty());
}

TEST(ScreenQuarterArcPoints, InnerPixelPointsOfAQuarter) {
    int x[2] = {}, y[2] = {};
    // θ = 30° and 60°: (R(100 sin θ), -R(100 cos θ)) = (50, -87), (87, -50).
    Screen_Quarter_Arc_Points(0, 0, 100, 100, x, y, 0, 2, 1);
    EXPECT_EQ(x[0], 50);
    EXPECT_EQ(y[0], -87);
    EXPECT_EQ(x[1], 87);
    EXPECT_EQ(y[1], -50);
    Screen_Quarter_Arc_Points(0, 0, 100, 100, x, y, 0, 2, -1);
    EXPECT_EQ(x[0], 87);
    EXPECT_EQ(y[1], -87);
    Screen_Quarter_Arc_Points(0, 0, 100, 100, x, y, 3, 2, 1);
    EXPECT_EQ(x[0], 87);
    EXPECT_EQ(y[0], 50);
    EXPECT_EQ(x[1], 50);
    EXPECT_EQ(y[1], 87);
    x[0] = 7;
    Screen_Quarter_Arc_Points(0, 0, 100, 100, x, y, 0, 0, 1);
    EXPECT_EQ(x[0], 7);
}
