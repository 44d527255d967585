// The numeric tools: polygon test, area and centroid, segment crossing
// points, the common region of two polygons, and the small plane-geometry and
// numeric functions, against values worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "material/ctools.h"

namespace {

struct Poly {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

Poly Square(double x0, double y0, double side) { return {{x0, x0 + side, x0 + side, x0}, {y0, y0, y0 + side, y0 + side}}; }

Poly Reversed(Poly p) {
    std::reverse(p.x.begin(), p.x.end());
    std::reverse(p.y.begin(), p.y.end());
    return p;
}

TEST(PolygonTools, AreaCentroidAndPerimeterInEitherOrder) {
    struct Case {
        const char* what;
        Poly p;
        double area, cx, cy, perimeter;
    } cases[] = {
        {"square", Square(0, 0, 10), 100, 5, 5, 40},
        // 6·3/2 = 9, centroid (6/3, 3/3), 6 + 3 + √45
        {"triangle", {{0, 6, 0}, {0, 0, 3}}, 9, 2, 1, 9 + std::sqrt(45.0)},
        // 4·1 + 1·2 = 6; x (4·2 + 2·0.5)/6 = 1.5, y (4·0.5 + 2·2)/6 = 1
        {"L", {{0, 4, 4, 1, 1, 0}, {0, 0, 1, 1, 3, 3}}, 6, 1.5, 1.0, 14},
        {"two points", {{0, 3}, {0, 4}}, 0, 0, 0, 10},
        {"one point", {{2}, {2}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Poly& p : {c.p, Reversed(c.p)}) {
            double cx = -1, cy = -1, a = -1, l = -1;
            Polygon_Area_Centroid(p.n(), p.x.data(), p.y.data(), &cx, &cy, &a, &l);
            EXPECT_NEAR(a, c.area, 1e-12) << c.what;
            EXPECT_NEAR(cx, c.cx, 1e-12) << c.what;
            EXPECT_NEAR(cy, c.cy, 1e-12) << c.what;
            EXPECT_NEAR(l, c.perimeter, 1e-12) << c.what;
        }
    }
    double a = -1, l = -1;
    Polygon_Area_Centroid(0, nullptr, nullptr, nullptr, nullptr, &a, &l);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(l, 0.0);
}

TEST(PolygonTools, PointsOnTheBoundaryCountAsInside) {
    const Poly sq = Square(0, 0, 10);
    struct Case {
        double x, y;
        int in;
    } cases[] = {{5, 5, 1}, {10, 5, 1}, {10.02, 5, 0}, {0, 0, 1}, {5, 10.005, 1}, {5, 10.02, 0}, {-1, 5, 0}, {5, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ctools::Point_In_Polygon(sq.n(), sq.x.data(), sq.y.data(), c.x, c.y, 0.01), c.in)
            << c.x << " " << c.y;
    }
    EXPECT_EQ(ctools::Point_In_Polygon(0, sq.x.data(), sq.y.data(), 5, 5, 0.01), 0);
}

TEST(PolygonTools, SegmentCrossingPoints) {
    struct Case {
        double s[8];
        int result;
        double x, y;
    } cases[] = {
        {{0, 0, 4, 4, 0, 4, 4, 0}, 0, 2, 2},
        {{0, 0, 2, 0, 3, -1, 3, 1}, -1, 0, 0},      // the lines meet at x 3, beyond segment 1
        {{0, 0, 10, 0, 0, 1, 10, 1}, 1, 0, 0},      // parallel
        {{0, 0, 10, 0, 10.2, -1, 10.2, 1}, -1, 0, 0},  // 2 % beyond the end
        {{5, -5, 5, 5, 0, 0, 10, 0}, 0, 5, 0},      // segment 1 upright
        {{0, 0, 10, 0, 5, -5, 5, 5}, 0, 5, 0},      // segment 2 upright
    };
    for (const Case& c : cases) {
        double x = -9, y = -9;
        EXPECT_EQ(ctools::Segment_Intersection(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], &x, &y),
                  c.result);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(PolygonTools, TheCommonRegionOfTwoPolygons) {
    double rx[20], ry[20];
    int count = -1;
    // Overlapping corners: one vertex of each inside, two crossing points.
    const Poly a = Square(0, 0, 10), b = Square(5, 5, 10);
    Polygon_Intersection(a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 4, rx, ry, &count, 20);
    ASSERT_EQ(count, 4);
    const double ex[4] = {10, 10, 5, 5}, ey[4] = {10, 5, 5, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(ry[i], ey[i], 1e-12) << i;
    }
    // The first maxOut points of the walk when there is no room to close it.
    Polygon_Intersection(a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 4, rx, ry, &count, 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(rx[2], 5.0);
    Polygon_Intersection(a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 4, rx, ry, &count, 0);
    EXPECT_EQ(count, 0);

    // A polygon inside the other is the result, in the working orientation.
    const Poly inner = Square(2, 2, 3);
    Polygon_Intersection(a.x.data(), a.y.data(), 4, inner.x.data(), inner.y.data(), 4, rx, ry, &count, 2);
    ASSERT_EQ(count, 4);
    double area = 0;
    Polygon_Area_Centroid(4, rx, ry, nullptr, nullptr, &area, nullptr);
    EXPECT_NEAR(area, 9, 1e-12);
    EXPECT_EQ(rx[0], 2.0);
    EXPECT_EQ(ry[0], 5.0);  // reversed: (2,5), (5,5), (5,2), (2,2)
    Polygon_Intersection(inner.x.data(), inner.y.data(), 4, a.x.data(), a.y.data(), 4, rx, ry, &count, 20);
    EXPECT_EQ(count, 4);

    // Two equal squares: the square once.
    Polygon_Intersection(a.x.data(), a.y.data(), 4, a.x.data(), a.y.data(), 4, rx, ry, &count, 20);
    EXPECT_EQ(count, 4);

    // A cross of two long bars: no vertex inside the other, an empty result.
    const Poly h{{0, 30, 30, 0}, {10, 10, 20, 20}}, v{{10, 20, 20, 10}, {0, 0, 30, 30}};
    Polygon_Intersection(h.x.data(), h.y.data(), 4, v.x.data(), v.y.data(), 4, rx, ry, &count, 20);
    EXPECT_EQ(count, 0);
}

TEST(NumericTools, RoundingRootsAndSimpson) {
    struct Round {
        double x, g, r;
    } rounds[] = {{2.23, 0.5, 2.5}, {1.44, 1, 1.0}, {1.4, 1, 1.0}, {1.45, 1, 2.0}, {-1.45, 1, -2.0}, {2.4, 0.5, 2.5},
                  {3.3, 0, 3.0}};
    for (const Round& r : rounds) EXPECT_DOUBLE_EQ(Round_To_Grid(r.x, r.g), r.r) << r.x << " " << r.g;

    double x1 = -1, x2 = -1;
    EXPECT_EQ(Quadratic_Roots(2, -8, &x1, &x2), 0);  // D = 1 + 8 = 9: −1 ± 3
    EXPECT_EQ(x1, 2.0);
    EXPECT_EQ(x2, -4.0);
    EXPECT_EQ(Quadratic_Roots(0, 1, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);

    const double sq[5] = {0, 1, 4, 9, 16};
    EXPECT_NEAR(Simpson_Integral(0, 4, 5, sq), (0 + 4 + 8 + 36 + 16) / 3.0, 1e-12);
    EXPECT_NEAR(Simpson_Integral(0, 2, 3, sq), 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(Simpson_Integral(0, 2, 4, sq), 8.0 / 3.0, 1e-12);  // the fourth sample is left out
    EXPECT_EQ(Simpson_Integral(0, 2, 2, sq), 0.5);
    EXPECT_EQ(Simpson_Integral(1, 1, 5, sq), 0.0);
    EXPECT_EQ(Sign_With_Tolerance(-2e-6), -1.0);
    EXPECT_EQ(Sign_With_Tolerance(1e-6), 0.0);
    EXPECT_EQ(Cube(-2), -8.0);
    double a = 1, b = 2;
    EXPECT_EQ(Exchange_Doubles(&a, &b), &a);
    EXPECT_EQ(a, 2.0);
}

TEST(NumericTools, PointsSegmentsAndCircles) {
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 0.005, 0, 0.01), 0);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 0, 10, 0, 5, 0.01), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 10, 10, 20, 20, 0.01), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 10, 0, 20, 0.005, 0.01), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 0, 0, 0, 0, 0.01), 0);

    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3.0);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 12, 0), 2.0);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 0.0005, 1), std::hypot(0.0005, 1.0));

    EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 0, 10, 10, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 10, 0, 5, 5), 1);  // its second point on segment 1
    EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 5, 5, 10, 0), 0);  // its first point
    EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 20, 0, 10, 10), 0);

    // r 5 at (0,0), r 3 at (4,0): a = (25 − 9 + 16)/8 = 4, h = 3.
    double x = 0, y = 0;
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 4, 0, 3, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, -3.0);
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 4, 0, 3, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_EQ(Circle_Intersection(1, 1, 5, 1, 1, 3, 0, &x, &y), 1);  // concentric
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 10, 0, 1, 0, &x, &y), 1);  // apart: half the offset stays
    EXPECT_EQ(x, 5.0);
}

TEST(NumericTools, InterpolationBetweenTwoSegments) {
    // A from (0,0) to (10,10) at t 0, B from (0,10) to (10,20) at t 1: at x 5
    // the values 5 and 15, at t 0.5 → 10.
    double x = 5, y = -1;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 10, 20, 0.5, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 10.0);
    // t outside [0, 1]: the value, but 0.
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 10, 20, 2.0, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 25.0);
    // x beyond B: nothing written.
    x = 11;
    y = -1;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 20, 0, 20, 1, 0, 10, 10, 20, 0.5, &y, &x, 1), 0);
    EXPECT_EQ(y, -1.0);
    // The other mode reads y: on A (y 5 → x 5), on B (y 15 → x 5).
    y = 5;
    x = -1;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 10, 0.5, &y, &x, 2), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
}

}  // namespace
