// Turning points by the two angle rules, and quarter-ellipse points.

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/point_rotation.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(PointRotation, RuleBLeavesNearZeroAndSnapsQuarters) {
    double x[2] = {1.0, 3.0}, y[2] = {0.0, 4.0};
    Rotate_Points(0, 0, x, y, 2, 0.0005);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(y[1], 4.0);

    // Exactly the library's cos(π/2), not 0.
    Rotate_Points(0, 0, x, y, 1, kPi / 2 + 0.0004);
    EXPECT_EQ(x[0], 6.123233995736766e-17);
    EXPECT_EQ(y[0], -1.0);

    // Turned clockwise about (cx, cy) with y up.
    double px = 11.0, py = 20.0;
    Rotate_Point(&px, &py, 10.0, 20.0, kPi / 2);
    EXPECT_NEAR(px, 10.0, 1e-15);
    EXPECT_EQ(py, 19.0);

    double qx = 11.0, qy = 20.0;
    Rotate_Point(&qx, &qy, 10.0, 20.0, kPi);
    EXPECT_EQ(qx, 9.0);
    EXPECT_NEAR(qy, 20.0, 1e-15);

    double zx[1] = {5.0}, zy[1] = {5.0};
    Rotate_Points(0, 0, zx, zy, 0, kPi / 3);
    EXPECT_EQ(zx[0], 5.0);
}

TEST(PointRotation, NearAFullTurnRuleBLeavesAndRuleATurns) {
    const double a = 2 * kPi - 0.0005;
    double bx = 1.0, by = 0.0;
    Rotate_Point(&bx, &by, 0, 0, a);
    EXPECT_EQ(bx, 1.0);
    EXPECT_EQ(by, 0.0);

    double x[4] = {1, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    Rotate_Four_Points(x, y, 0, 0, a);
    EXPECT_EQ(x[0], std::cos(a));
    EXPECT_EQ(y[0], -std::sin(a));
    EXPECT_NE(y[0], 0.0);

    // Rule A near 0 recomputes with cosine 1 and sine 0.
    double ox[1] = {2.5}, oy[1] = {-1.5};
    Rotate_One_Point(ox, oy, 1, 1, 0.0005);
    EXPECT_EQ(ox[0], 2.5);
    EXPECT_EQ(oy[0], -1.5);

    double sx[6] = {1, 2, 3, 4, 5, 6}, sy[6] = {0, 0, 0, 0, 0, 0};
    Rotate_Six_Points(sx, sy, 0, 0, 3 * kPi / 2);
    EXPECT_EQ(sx[5], 6 * std::cos(3 * kPi / 2));
    EXPECT_EQ(sy[5], 6.0);
}

TEST(FilletArcPoints, ThreeInnerPointsOfAQuarter) {
    double x[3], y[3];
    Fillet_Arc_Points(100, 200, 10, 20, 0, 1, x, y);
    const double want_x[3] = {103.83, 107.07, 109.24}, want_y[3] = {181.52, 185.86, 192.35};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], want_x[i], 0.005) << i;
        EXPECT_NEAR(y[i], want_y[i], 0.005) << i;
    }
    double rx[3], ry[3];
    Fillet_Arc_Points(100, 200, 10, 20, 0, -1, rx, ry);
    EXPECT_EQ(rx[0], x[2]);
    EXPECT_EQ(ry[2], y[0]);
    EXPECT_EQ(rx[1], x[1]);
    // Quarter 1 runs from the right to the top.
    Fillet_Arc_Points(0, 0, 1, 1, 4, 1, x, y);
    EXPECT_NEAR(x[1], std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(y[1], std::sqrt(0.5), 1e-15);
}

}  // namespace
