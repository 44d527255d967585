// Polygon algorithms on point arrays.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/memory.h"
#include "base/polygon_algorithms.h"

namespace {

constexpr double kTol = 1e-9;
constexpr double kPi = 3.141592653589793;

const double kSquareX[4] = {0, 10, 10, 0}, kSquareY[4] = {0, 0, 10, 10};

TEST(PointInPolygon, InsideOutsideAndBoundary) {
    // The L: its first ray from (1, 1) runs along y = x towards (12, 12) and
    // meets the vertex (0, 0) on the first edge; it is turned to (18, 12).
    const double lx[6] = {0, 6, 6, 2, 2, 0}, ly[6] = {0, 0, 2, 2, 6, 6};
    struct Case {
        const char* what;
        const double* x;
        const double* y;
        int n;
        double px, py;
        int want;
    };
    const Case cases[] = {
        {"L, inside after a turned ray", lx, ly, 6, 1, 1, 1},
        {"L, in the notch", lx, ly, 6, 3, 3, 0},
        {"L, on the inner edge", lx, ly, 6, 2, 4, 2},
        {"square, centre", kSquareX, kSquareY, 4, 5, 5, 1},
        {"square, right of it", kSquareX, kSquareY, 4, 15, 5, 0},
        {"square, on the right edge", kSquareX, kSquareY, 4, 10, 5, 2},
        {"square, a corner", kSquareX, kSquareY, 4, 10, 10, 2},
        {"square, within the tolerance of the bottom", kSquareX, kSquareY, 4, 5, 1e-6, 2},
        // the first ray along the diagonal through two corners is turned
        {"square, on the diagonal", kSquareX, kSquareY, 4, 2, 2, 1},
        {"two points", kSquareX, kSquareY, 2, 5, 5, 0},
        {"no arrays", nullptr, nullptr, 4, 5, 5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Point_In_Polygon(c.n, c.x, c.y, c.px, c.py), c.want) << c.what;
}

TEST(PolygonOverlap, BoundaryLengthAndSampledArea) {
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {-1, -1, 3, 3};
    // Half of the bottom, the right side and half of the top: 1 + 2 + 1.
    EXPECT_NEAR(Boundary_Length_Inside(4, ax, ay, 4, bx, by), 4, kTol);
    EXPECT_EQ(Boundary_Length_Inside(4, ax, ay, 2, bx, by), 0);

    // Two equal squares: every one of the 100 × 100 cell centres counts.
    double area = 0, width = 0, height = 0;
    EXPECT_EQ(Polygon_Overlap_Grid(4, kSquareX, kSquareY, 4, kSquareX, kSquareY, &area, &width, &height), 1);
    EXPECT_NEAR(area, 100, 1e-6);
    EXPECT_NEAR(width, 9.9, 1e-9);  // from the centre 0.05 to 9.95
    EXPECT_NEAR(Polygon_Overlap_Area(4, kSquareX, kSquareY, 4, kSquareX, kSquareY), 100, 1e-6);
    // Apart: nothing counts.
    const double fx[4] = {20, 30, 30, 20};
    EXPECT_EQ(Polygon_Overlap_Grid(4, kSquareX, kSquareY, 4, fx, kSquareY, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    // A polygon of two points overlaps nothing.
    EXPECT_EQ(Polygon_Overlap_Grid(2, kSquareX, kSquareY, 4, kSquareX, kSquareY, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
}

// A joint box of no width and no height would divide 0 by 0 for the grid.
TEST(PolygonOverlap, TrianglesOfOnePointOverlapNothing) {
    const double x[3] = {1, 1, 1}, y[3] = {1, 1, 1};
    double area = -1, width = 0, height = 0;
    EXPECT_EQ(Polygon_Overlap_Grid(3, x, y, 3, x, y, &area, &width, &height), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Polygon_Overlap_Area(3, x, y, 3, x, y), 0);
}

TEST(PolygonConstructors, EqualAreaPolygonRectangleAndBox) {
    // R = 2·sqrt((π/3)/sin(π/3)); the hexagon's area (3√3/2)·R² = π·2² = 4π.
    double x[6], y[6];
    EXPECT_EQ(Regular_Polygon_Equal_Area(2, 1, 1, 6, x, y), 0);
    const double R = 2 * std::sqrt((kPi / 3) / std::sin(kPi / 3));
    EXPECT_NEAR(R, 2.199272, 1e-6);
    EXPECT_NEAR(x[0], 1 + R, kTol);
    EXPECT_NEAR(y[0], 1, kTol);
    double area = 0;
    for (int i = 0; i < 6; ++i) area += (x[i] * y[(i + 1) % 6] - x[(i + 1) % 6] * y[i]) / 2;
    EXPECT_NEAR(area, 4 * kPi, kTol);
    EXPECT_NEAR(3 * std::sqrt(3.0) / 2 * R * R, 4 * kPi, kTol);

    double rx[4], ry[4];
    Rect_Corners(4, 2, 1, 1, rx, ry);
    EXPECT_EQ(std::vector<double>(rx, rx + 4), (std::vector<double>{-1, 3, 3, -1}));
    EXPECT_EQ(std::vector<double>(ry, ry + 4), (std::vector<double>{0, 0, 2, 2}));
    double x0, y0, x1, y1;
    Points_Bounding_Box(0, rx, ry, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
    Points_Bounding_Box(4, rx, ry, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y1, 2);
}

TEST(ClipPolygon, KeepsTheLeftOfTheDirectedLine) {
    struct Case {
        const char* what;
        double xl[2], yl[2];
        std::vector<double> x, y;
    };
    const Case cases[] = {
        // The line y = 0.5·x + 2.5 meets x = 10 at 7.5 and x = 0 at 2.5.
        {"sloped", {-1, 11}, {2, 8}, {10, 10, 0, 0}, {7.5, 10, 10, 2.5}},
        {"upwards at x = 5", {5, 5}, {-1, 11}, {0, 5, 5, 0}, {0, 0, 10, 10}},
        {"downwards at x = 5", {5, 5}, {11, -1}, {5, 10, 10, 5}, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double* xo = nullptr;
        double* yo = nullptr;
        int count = 0;
        EXPECT_EQ(Clip_Polygon_By_Line(4, kSquareX, kSquareY, c.xl, c.yl, &count, &xo, &yo), 1);
        ASSERT_EQ(count, 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(xo[i], c.x[i], kTol) << i;
            EXPECT_NEAR(yo[i], c.y[i], kTol) << i;
        }
        Mem_Free(&xo);
        Mem_Free(&yo);
    }
}

TEST(OffsetOutlines, PolylinesGrowAndBisectors) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        int n;
        double d;
        std::vector<double> want_x, want_y;
    };
    const Case cases[] = {
        // first segment up by 2, second left by 2: they meet at (2, 2)
        {"open corner by 2", {0, 4, 4}, {0, 0, 3}, -3, 2, {0, 2, 2}, {2, 2, 3}},
        {"closed rectangle inwards by 1", {0, 6, 6, 0}, {0, 0, 4, 4}, 4, 1, {1, 5, 5, 1}, {1, 1, 3, 3}},
        {"open corner by 1", {0, 10, 10}, {0, 0, 10}, -3, 1, {0, 9, 9}, {1, 1, 10}},
        {"closed square outwards by 1", {0, 10, 10, 0}, {0, 0, 10, 10}, 4, -1, {-1, 11, 11, -1}, {-1, -1, 11, 11}},
        {"one point is left alone", {3}, {4}, 1, 1, {3}, {4}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        Offset_Polyline(c.x.data(), c.y.data(), c.n, c.d);
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            EXPECT_NEAR(c.x[i], c.want_x[i], kTol) << i;
            EXPECT_NEAR(c.y[i], c.want_y[i], kTol) << i;
        }
    }

    double gx[4] = {0, 4, 4, 0}, gy[4] = {0, 0, 2, 2};
    Grow_About_Centroid(4, gx, gy, 1, 1);
    EXPECT_EQ(std::vector<double>(gx, gx + 4), (std::vector<double>{-1, 5, 5, -1}));
    EXPECT_EQ(std::vector<double>(gy, gy + 4), (std::vector<double>{-1, -1, 3, 3}));

    double sx[4] = {0, 4, 4, 0}, sy[4] = {0, 0, 2, 2};
    Scale_About_Centroid(4, sx, sy, 2);  // about (2, 1)
    EXPECT_EQ(std::vector<double>(sx, sx + 4), (std::vector<double>{-2, 6, 6, -2}));
    EXPECT_EQ(std::vector<double>(sy, sy + 4), (std::vector<double>{-1, -1, 3, 3}));

    // Each corner of the square moves √2 along its diagonal, away from it.
    double bx[4] = {0, 2, 2, 0}, by[4] = {0, 0, 2, 2};
    Offset_Vertices_Bisector(4, bx, by, std::sqrt(2.0));
    const double want_x[4] = {-1, 3, 3, -1}, want_y[4] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bx[i], want_x[i], kTol) << i;
        EXPECT_NEAR(by[i], want_y[i], kTol) << i;
    }
}

TEST(CleanOutlines, OrientationTurnsRepeatsAndCrossings) {
    double x[4] = {0, 0, 10, 10}, y[4] = {0, 10, 10, 0};  // clockwise
    Polygon_Make_CCW(4, x, y);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{10, 10, 0, 0}));
    Polygon_Make_CW(4, x, y);
    EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{0, 0, 10, 10}));

    // The notch vertex (5, 5) of this counter-clockwise outline turns right.
    double nx[5] = {0, 10, 10, 5, 0}, ny[5] = {0, 0, 10, 5, 10};
    ASSERT_EQ(Drop_Right_Turns(5, nx, ny), 4);
    EXPECT_EQ(std::vector<double>(nx, nx + 4), (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(std::vector<double>(ny, ny + 4), (std::vector<double>{0, 0, 10, 10}));

    double rx[3] = {0, 0, 1}, ry[3] = {0, 1e-6, 0};
    ASSERT_EQ(Drop_Repeated_Vertices(3, rx, ry), 2);
    EXPECT_EQ(rx[0], 0);
    EXPECT_EQ(ry[0], 1e-6);
    EXPECT_EQ(rx[1], 1);

    const double tx[4] = {0, 10, 10, 0}, ty[4] = {0, 10, 0, 10};
    EXPECT_EQ(Count_Self_Intersections(4, tx, ty, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, kSquareX, kSquareY, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(2, kSquareX, kSquareY, 0), 0);
}

}  // namespace
