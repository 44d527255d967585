// Point, line and angle geometry on point arrays.

#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(Geometry, LineAngleInFullTurn) {
    struct Case { double x1, y1, x2, y2, want; };
    const Case cases[] = {
        {0, 0, 0, 0, 3 * kPi / 2}, {0, 0, 1, 1e-6, 0},  {0, 0, -1, 0, kPi},
        {0, 0, 1, -1, 7 * kPi / 4}, {0, 0, 0, 3, kPi / 2}, {0, 0, 1, 1, kPi / 4},
        {0, 0, -1, -1e-6, kPi},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Line_Angle_2Pi(c.x1, c.y1, c.x2, c.y2), c.want)
            << c.x2 << ", " << c.y2;
    }
}

TEST(Geometry, AngleBetweenSegments) {
    EXPECT_DOUBLE_EQ(Angle_Between_Segments(0, 0, 1, 0, 0, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(Angle_Between_Segments(0, 0, 1, 0, 5, 5, 4, 5), kPi);
    // Parallel segments whose cosine rounds past 1 still give 0, not NaN.
    EXPECT_EQ(Angle_Between_Segments(0, 0, 0.1, 0.3, 0, 0, 0.3, 0.9), 0);
}

// The angle halfway between two directions, on the shorter way round.
TEST(Geometry, MidAngles) {
    struct Case { const char* what; double a, b, want; };
    const Case cases[] = {
        {"across zero", 10, 350, 0},
        {"plain", 30, 90, 60},
        {"order does not matter", 90, 30, 60},
        {"opposite directions", -90, 90, 180},
        {"negative turns are dropped", -330, 90, 60},                // -330 is 30
        // -359 999 999 999 970 = -10^12 turns of 360 plus 30: 30 and 90 give 60.
        {"a billion turns below zero", -359999999999970.0, 90, 60},
        {"the shorter way round", 300, 100, 20},                     // 300 to 460 through 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Mid_Angle_Deg(c.a, c.b), c.want, 1e-9);
    }
    EXPECT_NEAR(Mid_Angle_Rad(kPi / 6, kPi / 2), kPi / 3, 1e-12);
}

TEST(Geometry, AngleNonNegative) {
    EXPECT_EQ(Angle_Non_Negative(-1e-5), -1e-5);  // 0 at 4 decimals
    EXPECT_NEAR(Angle_Non_Negative(-kPi / 2), 3 * kPi / 2, 1e-12);
    EXPECT_EQ(Angle_Non_Negative(7.0), 7.0);  // never reduced
}

TEST(Geometry, PointsAlongSegments) {
    double x = 0, y = 0;
    Point_Along_Line(0, 0, 0, 5, 2, 1, &x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(y, 7);
    Point_Along_Line(0, 0, 10, 0, -2, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, -2);

    struct Case { double d, want_x; int want; };
    const Case cases[] = {{3, 3, 0}, {-3, 7, 0}, {12, 12, 1}, {10, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Point_At_Signed_Distance(0, 0, 10, 0, c.d, &x, &y), c.want) << c.d;
        EXPECT_DOUBLE_EQ(x, c.want_x);
        EXPECT_DOUBLE_EQ(y, 0);
    }
}

TEST(Geometry, PointOnLine) {
    EXPECT_EQ(Point_On_Line_Test(0, 0, 10, 10, 3, 3.00001, 4), 1);
    EXPECT_EQ(Point_On_Line_Test(0, 0, 10, 10, 3, 3.1, 4), 0);
    EXPECT_EQ(Point_On_Line_Test(2, 2, 2, 2, 7, 2, 4), 1);  // equal points: ordinate y2
    EXPECT_EQ(Point_On_Line_Test(2, 0, 2, 5, 2, 40, 4), 1);  // vertical line
    EXPECT_EQ(Point_On_Line_Test(2, 0, 2, 5, 3, 1, 4), 0);
}

TEST(Geometry, OffsetSegmentToTheLeft) {
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2);
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_DOUBLE_EQ(y1, 2);
    EXPECT_DOUBLE_EQ(y2, 2);
    x1 = 10, y1 = 0, x2 = 0, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 2);
    EXPECT_NEAR(x1, 10, 1e-12);
    EXPECT_DOUBLE_EQ(y1, -2);
    EXPECT_DOUBLE_EQ(y2, -2);
}

TEST(Geometry, ExtentAndProjection) {
    const double ex[] = {0, 3};
    const double ey[] = {0, 4};
    EXPECT_DOUBLE_EQ(Extent_In_Direction(2, ex, ey, 0), 3);
    EXPECT_DOUBLE_EQ(Extent_In_Direction(2, ex, ey, kPi / 2), 4);
    EXPECT_EQ(Extent_In_Direction(0, ex, ey, 0), 2e100);

    double x[] = {3};
    double y[] = {4};
    Project_Points_On_Line(1, x, y, 0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(x[0], 3);
    EXPECT_DOUBLE_EQ(y[0], 0);
    x[0] = 3, y[0] = 4;
    Project_Points_On_Line(1, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 3.5, 1e-12);
    EXPECT_NEAR(y[0], 3.5, 1e-12);
    x[0] = 3, y[0] = 4;
    Project_Points_On_Line(1, x, y, 1, 0, 1, 9);  // vertical line x = 1
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(y[0], 4, 1e-12);
    Project_Points_On_Line(0, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(y[0], 4, 1e-12);
}

TEST(Geometry, DistanceAndMirror) {
    EXPECT_DOUBLE_EQ(Point_Line_Distance(3, 4, 0, 0, 10, 0), 4);
    EXPECT_NEAR(Point_Line_Distance(3, 4, 1, 0, 1, 9), 2, 1e-12);
    EXPECT_EQ(Mirror_Value(1, 3), 5);
}

}  // namespace
