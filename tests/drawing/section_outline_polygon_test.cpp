// The outline polygon of a section: the vertex lists per type, square and
// rounded corners, flips, the turn about each type's centre, and the types
// without an outline.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/section_outline_polygon.h"
#include "section/section_record.h"

namespace {

struct Pt {
    double x, y;
};

SectionRecord Section(int type, double h, double t_w, double b_o, double t_o, double b_u, double t_u, int rolled,
                      double r_o = 0, double r2_o = 0) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.kind = 0;
    s.type = type;
    s.h = h;
    s.t_w = t_w;
    s.b_fo = b_o;
    s.t_fo = t_o;
    s.b_fu = b_u;
    s.t_fu = t_u;
    s.rolled = rolled;
    s.r_o = s.r_u = r_o;
    s.r2_o = s.r2_u = r2_o;
    return s;
}

std::vector<Pt> Outline(const SectionRecord& s, double angle = 0, int flip_a = 0, int flip_b = 0) {
    double x[kSectionOutlineMaxPoints], y[kSectionOutlineMaxPoints];
    int n = -1;
    double rx = 0, ry = 0;
    Section_Outline_Polygon(&s, flip_a, flip_b, 0, &rx, &ry, angle, &n, x, y, nullptr, nullptr);
    std::vector<Pt> v;
    for (int i = 0; i < n; ++i) v.push_back({x[i], y[i]});
    return v;
}

void Expect_Points(const std::vector<Pt>& got, const std::vector<Pt>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

std::vector<Pt> Times(Pt p, int n) { return std::vector<Pt>(n, p); }

std::vector<Pt> Join(std::initializer_list<std::vector<Pt>> parts) {
    std::vector<Pt> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(SectionOutlinePolygon, SquareCornersTakeFiveVerticesEach) {
    // A tee 200 × 15 with a web 150 × 10, all radii 0: the flange corners and
    // the roots five times each.
    const SectionRecord tee = Section(11, 150, 10, 200, 15, 0, 0, 1);
    Expect_Points(Outline(tee), Join({{{0, 0}}, Times({0, 15}, 5), Times({95, 15}, 5), {{95, 150}, {105, 150}},
                                      Times({105, 15}, 5), Times({200, 15}, 5), {{200, 0}}}));
    // A flat bar 300 × 11.
    const SectionRecord flat = Section(1, 300, 11, 0, 0, 0, 0, 0);
    Expect_Points(Outline(flat), {{0, 0}, {0, 300}, {11, 300}, {11, 0}});
    Expect_Points(Outline(flat, 0, 0, 1), {{11, 0}, {11, 300}, {0, 300}, {0, 0}});
    // Flipped, the tee's flange lies at y = h.
    const std::vector<Pt> flipped = Outline(tee, 0, 1);
    EXPECT_NEAR(flipped[0].y, 150, 1e-12);
    EXPECT_NEAR(flipped[11].y, 0, 1e-12);
}

TEST(SectionOutlinePolygon, RolledRootsAreQuarterArcsAndToesFollowTheirRadius) {
    // An I 200 × 100, t_w 6, t_f 10, root radius 12 rolled: 44 vertices; the
    // first root arc runs from (47 − 12, 10) to (47, 22) about (35, 22).
    const SectionRecord I = Section(4, 200, 6, 100, 10, 100, 10, 1, 12);
    const std::vector<Pt> v = Outline(I);
    ASSERT_EQ(v.size(), 44u);
    EXPECT_NEAR(v[6].x, 35, 1e-12);
    EXPECT_NEAR(v[6].y, 10, 1e-12);
    const double c45 = std::sqrt(0.5);
    EXPECT_NEAR(v[8].x, 35 + 12 * c45, 1e-9);  // 45° on the arc
    EXPECT_NEAR(v[8].y, 22 - 12 * c45, 1e-9);
    EXPECT_NEAR(v[10].x, 47, 1e-12);
    EXPECT_NEAR(v[10].y, 22, 1e-12);
    // Welded: square roots at the corner (47, 10).
    const SectionRecord welded = Section(4, 200, 6, 100, 10, 100, 10, 0);
    const std::vector<Pt> w = Outline(welded);
    ASSERT_EQ(w.size(), 44u);
    for (int i = 6; i <= 10; ++i) {
        EXPECT_NEAR(w[i].x, 47, 1e-12) << i;
        EXPECT_NEAR(w[i].y, 10, 1e-12) << i;
    }
}

TEST(SectionOutlinePolygon, TheWiderFlangeCentresTheSectionAndTheTurnIsAboutItsTop) {
    // b_u 200 under b_o 100: centred on 100.
    const SectionRecord I = Section(4, 300, 10, 100, 10, 200, 10, 0);
    std::vector<Pt> v = Outline(I);
    EXPECT_NEAR(v[0].x, 50, 1e-12);
    EXPECT_NEAR(v[21].x, 0, 1e-12);  // (c − b_u/2, h)
    // Turned by 90° about (c, 0) = (100, 0): x' = 100 + y, y' = −(x − 100).
    v = Outline(I, 90);
    EXPECT_NEAR(v[0].x, 100, 1e-9);
    EXPECT_NEAR(v[0].y, 50, 1e-9);
    EXPECT_NEAR(v[21].x, 400, 1e-9);
    EXPECT_NEAR(v[21].y, 100, 1e-9);
}

TEST(SectionOutlinePolygon, CountsPerTypeAndTypesWithoutOutline) {
    struct Case {
        int type;
        size_t count;
    } cases[] = {{1, 4}, {3, 18}, {4, 44}, {6, 24}, {8, 20}, {9, 32}, {11, 24}, {14, 24}, {16, 12}, {17, 8},
                 {0, 0}, {2, 0}, {18, 0}};
    for (const Case& c : cases) {
        const SectionRecord s = Section(c.type, 200, 10, 100, 10, 100, 10, 1, 5, 3);
        EXPECT_EQ(Outline(s).size(), c.count) << c.type;
    }
    // None: the arrays and the count stay as they were asked, untouched.
    SectionRecord imported = Section(4, 200, 10, 100, 10, 100, 10, 1);
    imported.kind = 2;
    double x[kSectionOutlineMaxPoints] = {7}, y[kSectionOutlineMaxPoints] = {7};
    int n = -1;
    Section_Outline_Polygon(&imported, 0, 0, 0, nullptr, nullptr, 0, &n, x, y, nullptr, nullptr);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(x[0], 7.0);
}

TEST(SectionOutlinePolygon, TheReferenceAndTheFurtherPointTurnWithTheOutline) {
    const SectionRecord flat = Section(1, 300, 11, 0, 0, 0, 0, 0);
    double x[kSectionOutlineMaxPoints], y[kSectionOutlineMaxPoints];
    int n = 0;
    double rx = 5, ry = 5, px = 10, py = 5;
    Section_Outline_Polygon(&flat, 0, 0, 0, &rx, &ry, 0, &n, x, y, &px, &py);
    EXPECT_EQ(px, 10.0);
    EXPECT_EQ(rx, 5.0);
    // 90° about (5, 5): (10, 5) → (5, 0).
    Section_Outline_Polygon(&flat, 0, 0, 0, &rx, &ry, 90, &n, x, y, &px, &py);
    EXPECT_NEAR(px, 5, 1e-12);
    EXPECT_NEAR(py, 0, 1e-12);
    // An angle is built a quarter turn round: at angle 0 the further point
    // comes back where it was.
    const SectionRecord L = Section(3, 100, 10, 100, 10, 0, 0, 0);
    rx = 0, ry = 0, px = 30, py = 7;
    Section_Outline_Polygon(&L, 0, 0, 0, &rx, &ry, 0, &n, x, y, &px, &py);
    EXPECT_EQ(n, 18);
    EXPECT_NEAR(px, 30, 1e-9);
    EXPECT_NEAR(py, 7, 1e-9);
}

}  // namespace
