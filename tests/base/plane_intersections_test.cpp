// Intersections of lines, segments, circles and polylines.

#include <gtest/gtest.h>

#include <cmath>

#include "base/memory.h"
#include "base/plane_intersections.h"

namespace {

constexpr double kTol = 1e-9;
constexpr double kPi = 3.141592653589793;

TEST(CircleOverlap, LensAreaDepthAndChord) {
    struct Case {
        const char* what;
        double r1, r2, d;
        int want;
        double area, depth, chord;
    };
    // (3, 4, 5): s = 6, chord = (4/5)·sqrt(6·1·3·2) = 4.8; θ1 = 2·atan2(0.8, 0.6),
    // θ2 = 2·atan2(0.6, 0.8); area = 4.5·(θ1 − sin θ1) + 8·(θ2 − sin θ2), with
    // sin θ1 = sin θ2 = 2·0.8·0.6 = 0.96; depth 3 + 4 − 5 = 2.
    const double t1 = 2 * std::atan2(0.8, 0.6), t2 = 2 * std::atan2(0.6, 0.8);
    const double lens345 = 4.5 * (t1 - 0.96) + 8 * (t2 - 0.96);
    // (2, 1, 2): s = 2.5, chord = 2·sqrt(2.5·0.5·0.5·1.5) = 2·sqrt(0.9375);
    // q1 = c/4, q2 = c/2; area from the two segments; depth 1.
    const double c212 = 2 * std::sqrt(0.9375);
    const double a1 = 2 * std::atan2(c212 / 4, std::sqrt(1 - c212 * c212 / 16));
    const double a2 = 2 * std::atan2(c212 / 2, std::sqrt(1 - c212 * c212 / 4));
    const double lens212 = 2 * (a1 - std::sin(a1)) + 0.5 * (a2 - std::sin(a2));
    const Case cases[] = {
        {"3-4-5 triangle", 3, 4, 5, 1, lens345, 2, 4.8},
        {"radius 2 and 1 at 2", 2, 1, 2, 1, lens212, 1, c212},
        {"apart", 1, 1, 3, 0, 0, 0, 0},
        {"touching", 1, 1, 2, 1, 0, 0, 0},
        // the lens of two unit circles at 1: chord sqrt(3), area 2π/3 − sqrt(3)/2
        {"unit circles at 1", 1, 1, 1, 1, 2 * kPi / 3 - std::sqrt(3.0) / 2, 1, std::sqrt(3.0)},
        {"small inside, centre inside", 1, 5, 0.5, 1, kPi, 2, 2},
        // the larger one first: the smaller circle's area
        {"large first, small inside", 5, 1, 0.5, 1, kPi, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double area = -1, depth = -1, chord = -1;
        EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.want);
        EXPECT_NEAR(area, c.area, kTol);
        EXPECT_NEAR(depth, c.depth, kTol);
        EXPECT_NEAR(chord, c.chord, kTol);
        EXPECT_NEAR(Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, kTol);
    }
    EXPECT_NEAR(lens345, 6.641675, 1e-6);
    EXPECT_NEAR(c212, 1.936492, 1e-6);
    EXPECT_NEAR(lens212, 1.403066, 1e-6);
}

// A circle inside the other whose centre lies outside the smaller circle has
// no triangle of radii and distance: it is contained, not NaN.
TEST(CircleOverlap, ContainmentBeyondTheSmallerRadiusIsTheSmallerCircle) {
    for (const auto& [r1, r2] : {std::pair{1.0, 5.0}, std::pair{5.0, 1.0}}) {
        double area = 0, depth = 0, chord = 0;
        EXPECT_EQ(Circle_Overlap(r1, r2, 2, &area, &depth, &chord), 1);
        EXPECT_NEAR(area, kPi, kTol);
        EXPECT_NEAR(depth, 2, kTol);
        EXPECT_NEAR(chord, 2, kTol);
        EXPECT_NEAR(Circle_Overlap_Area(r1, r2, 2), kPi, kTol);
    }
    // Just touching from inside: 1 + 2 = 3.
    EXPECT_NEAR(Circle_Overlap_Area(1, 3, 2), kPi, kTol);
}

TEST(LineIntersections, SegmentsLinesAndRays) {
    double x = -1, y = -1;
    EXPECT_EQ(Segment_Intersection(0, 0, 10, 0, 5, -1, 5, 1, &x, &y), 1);
    EXPECT_NEAR(x, 5, kTol);
    EXPECT_NEAR(y, 0, kTol);
    EXPECT_EQ(Segment_Intersection(0, 0, 10, 0, 12, -1, 12, 1, &x, &y), 0);
    EXPECT_NEAR(x, 12, kTol);
    EXPECT_EQ(Segment_Intersection(0, 0, 10, 0, 10.000004, -1, 10.000004, 1, &x, &y), 1);
    EXPECT_EQ(Segment_Intersection(0, 0, 10, 0, 0, 1, 10, 1, &x, &y), 0);  // parallel
    EXPECT_EQ(x, 0);
    EXPECT_EQ(Line_Line_Intersection(0, 0, 1, 1, 0, 2, 1, 1, &x, &y), 0);
    EXPECT_NEAR(x, 1, kTol);
    EXPECT_NEAR(y, 1, kTol);
    EXPECT_EQ(Line_Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    // The ray from (0, 0) through (1, 0) reaches x = 50 but not backwards.
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 50, -1, 50, 1, &x, &y), 1);
    EXPECT_NEAR(x, 50, kTol);
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -50, -1, -50, 1, &x, &y), 0);

    const double xa[2] = {0, 1}, ya[2] = {0, 0};
    const double xb1[2] = {5, 5}, yb1[2] = {-1, 1};
    const double xb2[2] = {2, 3}, yb2[2] = {0, 0};
    const double xb3[2] = {2, 3}, yb3[2] = {1, 1};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, xa, ya, xb1, yb1), 1);
    EXPECT_NEAR(x, 5, kTol);
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, xa, ya, xb2, yb2), 2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, xa, ya, xb3, yb3), 0);

    double xl, yl, xh, yh;
    EXPECT_EQ(Parallel_Segments_Overlap(0, 10, 10, 0, 0, 0, 10, 10, &xl, &yl, &xh, &yh), 1);
    EXPECT_EQ(xl, 0);
    EXPECT_EQ(yl, 0);
    EXPECT_EQ(xh, 10);
    EXPECT_EQ(yh, 10);
}

TEST(CircleIntersections, LineSegmentAndPoint) {
    double xo[2] = {7, 7}, yo[2] = {7, 7};
    const double hx[2] = {-2, 2}, hy[2] = {0, 0};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, hx, hy, xo, yo), 2);
    EXPECT_NEAR(xo[0], -1, kTol);
    EXPECT_NEAR(xo[1], 1, kTol);
    const double bx[2] = {2, -2};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, bx, hy, xo, yo), 2);
    EXPECT_NEAR(xo[0], 1, kTol);
    EXPECT_NEAR(xo[1], -1, kTol);
    const double ty[2] = {1, 1};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, hx, ty, xo, yo), 1);
    EXPECT_NEAR(xo[0], 0, kTol);
    EXPECT_NEAR(yo[0], 1, kTol);

    const double sx[2] = {0, 2}, sy[2] = {0, 0};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, sx, sy, 0, xo, yo), 1);
    EXPECT_NEAR(xo[0], 1, kTol);
    const double dx[2] = {-1, 1};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, dx, sy, 0, xo, yo), 0);
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, dx, sy, 1, xo, yo), 2);
    // The ray from (0, 0) through (0.1, 0) leaves the circle at (1, 0) only.
    const double rx[2] = {0, 0.1};
    EXPECT_EQ(Ray_Circle_Intersection(0, 0, 1, rx, sy, xo, yo), 1);
    EXPECT_NEAR(xo[0], 1, kTol);

    EXPECT_EQ(Point_Circle_Relation(0, 0, 1, 1.000004, 0), 2);
    EXPECT_EQ(Point_Circle_Relation(0, 0, 1, 0.5, 0), 1);
    EXPECT_EQ(Point_Circle_Relation(0, 0, 1, 1.5, 0), 0);
}

TEST(PolylineIntersections, PointsInTheOrderOfTheEdges) {
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    double* xo = nullptr;
    double* yo = nullptr;
    const double vx[2] = {0.5, 0.5}, vy[2] = {-5, 5};
    ASSERT_EQ(Polyline_Line_Intersections(4, x, y, 1, vx, vy, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 0.5, kTol);
    EXPECT_NEAR(yo[0], 0, kTol);
    EXPECT_NEAR(yo[1], 1, kTol);
    // The diagonal meets (0, 0), (1, 1), (1, 1) again, then (0, 0): only the
    // repeat of the point just kept is dropped.
    const double dx[2] = {0, 1}, dy[2] = {0, 1};
    ASSERT_EQ(Polyline_Line_Intersections(4, x, y, 1, dx, dy, &xo, &yo), 3);
    EXPECT_NEAR(xo[0], 0, kTol);
    EXPECT_NEAR(xo[1], 1, kTol);
    EXPECT_NEAR(xo[2], 0, kTol);
    double fx[10], fy[10];
    EXPECT_EQ(Polyline_Line_Intersections_Fixed(4, x, y, 1, vx, vy, fx, fy), 2);

    // Polyline with a circle of radius 0.5 about (0, 0): (0.5, 0) on the
    // first edge, (0, 0.5) on the closing edge is not visited (open).
    ASSERT_EQ(Polyline_Circle_Intersections(4, x, y, 0, 0, 0.5, &xo, &yo), 1);
    EXPECT_NEAR(xo[0], 0.5, kTol);
    double cx[11], cy[11];
    EXPECT_EQ(Polyline_Circle_Intersections_Fixed(4, x, y, 0, 0, 0.5, cx, cy), 1);

    // The square closed against the segment y = 0.5 across it.
    ASSERT_EQ(Polyline_Segment_Intersections(4, x, y, 1, -1, 0.5, 2, 0.5, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 1, kTol);
    EXPECT_NEAR(xo[1], 0, kTol);
    EXPECT_EQ(Polyline_Segment_Intersections_Fixed(4, x, y, 1, -1, 0.5, 2, 0.5, fx, fy), 2);

    // Two squares offset by (0.5, 0.5): they cross at (1, 0.5) and (0.5, 1).
    const double x2[4] = {0.5, 1.5, 1.5, 0.5}, y2[4] = {0.5, 0.5, 1.5, 1.5};
    ASSERT_EQ(Polyline_Polyline_Intersections(4, x, y, 1, 4, x2, y2, 1, &xo, &yo), 2);
    EXPECT_NEAR(xo[0], 1, kTol);
    EXPECT_NEAR(yo[0], 0.5, kTol);
    EXPECT_NEAR(xo[1], 0.5, kTol);
    EXPECT_NEAR(yo[1], 1, kTol);

    // Nothing found frees the caller's arrays.
    EXPECT_EQ(Polyline_Segment_Intersections(4, x, y, 1, 5, -1, 5, 1, &xo, &yo), 0);
    EXPECT_EQ(xo, nullptr);
    EXPECT_EQ(yo, nullptr);
}

}  // namespace
