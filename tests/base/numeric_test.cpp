// Numeric helpers: rounding, tolerant sorts, extremes, safe division, table
// interpolation, bisection, frame transforms and the polygon section values.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(Rounding, HalvesGoUpwards) {
    struct Case { double x; int n; double want; };
    const Case cases[] = {
        {2.5, 0, 3},     {-2.5, 0, -2},  {0.125, 2, 0.13}, {1.23456789, 14, 1.23456789},
        {-0.4, 0, 0},    {1234.5678, 2, 1234.57},           {0.00004, 4, 0},
        {5.0e-5, 4, 1e-4}, {7, -3, 7},  // negative decimals count as 0
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Round_Decimals(c.x, c.n), c.want) << c.x << " to " << c.n;
    }
}

TEST(Rounding, ManyDecimalsOfAHugeNumberLeaveItUnchanged) {
    // 1e300 with 20 decimals needs a text of over 300 characters; the value
    // has no decimals to round, so it must come back as it is.
    EXPECT_EQ(Round_Decimals(1e300, 20), 1e300);
    EXPECT_EQ(Round_Decimals(-3.0e250, 15), -3.0e250);
}

TEST(Counting, DigitCount) {
    EXPECT_EQ(Digit_Count(0), 1);
    EXPECT_EQ(Digit_Count(9), 1);
    EXPECT_EQ(Digit_Count(10), 2);
    EXPECT_EQ(Digit_Count(2147483647), 10);
    EXPECT_EQ(Digit_Count(-55), 1);
}

TEST(Division, SafeDivideGuardsSmallDivisors) {
    EXPECT_DOUBLE_EQ(Safe_Divide(6, 3, 4), 2);
    EXPECT_EQ(Safe_Divide(-3, 0.00001, 4), -1e100);
    EXPECT_EQ(Safe_Divide(0, 0, 4), 1e100);
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 1e-9), 1e9);
    EXPECT_EQ(Power_Positive(-2, 2), 0);
    EXPECT_EQ(Power_Positive(3, 2), 9);
    EXPECT_DOUBLE_EQ(Power_Positive(8, 1.0 / 3.0), 2);
}

TEST(Extremes, FirstOfEqualValuesWins) {
    const double v[] = {3, 1, 1, 5, 5};
    struct Case { const char* what; double got, want; };
    const Case cases[] = {
        {"index of the smallest: the first 1", static_cast<double>(Arg_Min_Max(3, v, 0)), 1},
        {"index of the largest: the first 5", static_cast<double>(Arg_Min_Max(5, v, 1)), 3},
        {"one value", static_cast<double>(Arg_Min_Max(1, v, 0)), 0},
        {"largest value", Max_Value(5, v), 5},
        {"smallest value", Min_Value(5, v), 1},
        {"largest of none", Max_Value(0, v), -1e100},
        {"smallest of none", Min_Value(0, v), 1e100},
        {"index of the largest of none", static_cast<double>(Max_Index(0, v)), -1},
        {"index of the smallest: the first 1 again", static_cast<double>(Min_Index(5, v)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
    }
    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    float fa = 1, fb = 2;
    Swap_Floats(&fa, &fb);
    EXPECT_EQ(fb, 1);
}

TEST(Sorting, IndexSortWithTolerance) {
    const double v[] = {1.0, 1.000001, 0.5};
    int index[3];
    Index_Sort(3, v, index, 1);
    EXPECT_EQ(index[0], 2);
    Index_Sort(3, v, index, 0);
    EXPECT_EQ(index[2], 2);
    Index_Sort_Ascending(v, index, 3);
    EXPECT_EQ(index[0], 2);

    const int iv[] = {4, -1, 9};
    Index_Sort_Int(3, iv, index, 1);
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[2], 2);
    Index_Sort_Int(3, iv, index, 0);
    EXPECT_EQ(index[0], 2);
}

TEST(Sorting, UniqueValuesAtDecimals) {
    double v[] = {2.0, 1.00004, 1.0};
    EXPECT_EQ(Sorted_Unique_Values(3, v, 1, 4), 2);
    EXPECT_DOUBLE_EQ(v[1], 2.0);
    double d[] = {1, 3, 2};
    Sort_Doubles(3, d, 0);
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(d[2], 1);
    EXPECT_EQ(Sorted_Unique_Values(0, d, 1, 4), 0);
}

TEST(Sorting, PointsByXThenTiesByY) {
    double x[] = {2, 1, 2, 1.00001};
    double y[] = {5, 9, 3, 1};
    Sort_Points(4, x, 1, y, 1, 3);
    // x 1 and 1.00001 agree to 3 decimals: that pair is ordered by y.
    EXPECT_EQ(y[0], 1);
    EXPECT_EQ(y[1], 9);
    EXPECT_EQ(y[2], 3);
    EXPECT_EQ(y[3], 5);
    EXPECT_EQ(x[3], 2);
}

TEST(Interpolation, ColumnTableClampsWithoutExtrapolation) {
    // Rows of (key, value): increasing keys.
    const double table[] = {0, 0, 10, 100, 20, 300};
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, 5, 0, 1, 0), 50);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, 15, 0, 1, 0), 200);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, 25, 0, 1, 0), 300);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, 25, 0, 1, 1), 400);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, -5, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(table, 3, 2, -5, 0, 1, 1), -50);
    // Decreasing keys.
    const double down[] = {20, 300, 10, 100, 0, 0};
    EXPECT_DOUBLE_EQ(Table_Column_Interpolate(down, 3, 2, 15, 0, 1, 0), 200);
    // A vertical step.
    const double step[] = {1, 0, 1, 5};
    EXPECT_EQ(Table_Column_Interpolate(step, 2, 2, 1, 0, 1, 1), 1e100);
}

TEST(Interpolation, TwoDimensionalTable) {
    // Header: columns at z = 0 and z = 10; rows at x = 0 and x = 10.
    const double table[] = {
        0, 0, 10,
        0, 0, 100,
        10, 10, 110,
    };
    EXPECT_DOUBLE_EQ(Table_2D_Interpolate(table, 2, 2, 5, 5, 0), 55);
    EXPECT_DOUBLE_EQ(Table_2D_Interpolate(table, 2, 2, 10, 10, 0), 110);
    EXPECT_DOUBLE_EQ(Table_2D_Interpolate(table, 2, 2, 10, 20, 0), 110);  // clamped in z
    EXPECT_DOUBLE_EQ(Table_2D_Interpolate(table, 2, 2, 10, 20, 1), 210);
}

double Minus_One(double x) { return x - 1; }

TEST(Roots, BisectionFindsSignChange) {
    EXPECT_NEAR(Root_Bisect(Minus_One, 0, 3, 1e-6), 1, 1e-6);
    EXPECT_EQ(Root_Bisect(Minus_One, 2, 3, 1e-6), -1e100);
    EXPECT_DOUBLE_EQ(Root_Bisect(Minus_One, 0, 2, 5), 1);
}

TEST(Frames, LocalAndWorldAreInverse) {
    double x[] = {3, -1, 10};
    double y[] = {4, 2, -7};
    Points_To_Local(x, y, 3, 1, 2, 0.7, 2.5);
    Points_To_World(x, y, 3, 1, 2, 0.7, 2.5);
    EXPECT_NEAR(x[0], 3, 1e-12);
    EXPECT_NEAR(y[2], -7, 1e-12);

    // Turned by 90 degrees: the point (0, 1) lies on the local x axis.
    double px[] = {0};
    double py[] = {1};
    int ix[1], iy[1];
    Points_To_Local_Rounded(px, py, 1, 0, 0, kPi / 2, 1, ix, iy);
    EXPECT_EQ(ix[0], 1);
    EXPECT_EQ(iy[0], 0);
}

// Each turn uses its own angle, also when the angles change from call to
// call and differ only in the sign of a zero: a quarter turn and back, a
// half turn, 0 and -0.
TEST(Frames, EachTurnUsesItsOwnAngle) {
    struct Case {
        double angle, want_x, want_y;
    } const cases[] = {
        {kPi / 2, 1.0, 0.0}, {kPi / 2, 1.0, 0.0}, {-kPi / 2, -1.0, 0.0}, {kPi, 0.0, -1.0},
        {0.0, 0.0, 1.0},     {-0.0, 0.0, 1.0},    {kPi / 2, 1.0, 0.0},   {0.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        double x = 0.0, y = 1.0;
        Points_To_Local(&x, &y, 1, 0.0, 0.0, c.angle, 1.0);
        EXPECT_NEAR(x, c.want_x, 1e-15);
        EXPECT_NEAR(y, c.want_y, 1e-15);
        // Bit for bit the formula with the angle's own cosine and sine.
        const double cs = std::cos(c.angle), sn = std::sin(c.angle);
        EXPECT_EQ(x, 0.0 * cs + 1.0 * sn);
        EXPECT_EQ(y, -0.0 * sn + 1.0 * cs);
        Points_To_World(&x, &y, 1, 0.0, 0.0, c.angle, 1.0);
        EXPECT_NEAR(x, 0.0, 1e-15);
        EXPECT_NEAR(y, 1.0, 1e-15);
    }
}

TEST(Frames, LineAngle) {
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 1, 1), kPi / 4);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, -1, 0), kPi);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 0, -1), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(Line_Angle(2, 2, 2, 2), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, -1, -1), 5 * kPi / 4);
    EXPECT_DOUBLE_EQ(Line_Angle(0, 0, 1, -1), -kPi / 4);
}

TEST(Polygons, SquareValues) {
    // Counter-clockwise square 2 x 2 at the origin.
    double x[] = {0, 2, 2, 0};
    double y[] = {0, 0, 2, 2};
    EXPECT_DOUBLE_EQ(Polygon_Area(4, x, y), 4);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, x, y), 8);
    double cx = 0, cy = 0;
    EXPECT_EQ(Polygon_Centroid(4, x, y, &cx, &cy), 0);
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_DOUBLE_EQ(cy, 1);
    const PolygonPoint c = Polygon_Centroid_Point(4, x, y);
    EXPECT_DOUBLE_EQ(c.x, 1);
    // Sx = A * cy = 4; Ix = b h^3 / 3 = 2 * 8 / 3; Ixy = A cx cy = 4.
    EXPECT_DOUBLE_EQ(Polygon_Moment_Sx(4, x, y), 4);
    EXPECT_DOUBLE_EQ(Polygon_Moment_Sy(4, x, y), 4);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_Ix(4, x, y), 16.0 / 3);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_Iy(4, x, y), 16.0 / 3);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_Ixy(4, x, y), 4);
    Polygon_Centroid(0, x, y, &cx, &cy);
    EXPECT_TRUE(std::isnan(cx));
    EXPECT_EQ(Polygon_Area(0, x, y), 0);
}

TEST(Polygons, OrientReversesOnlyTheWrongSense) {
    double x[] = {0, 0, 2, 2};
    double y[] = {0, 2, 2, 0};  // clockwise
    const int live = Mem_Live_Count();
    Polygon_Orient(4, x, y, 1);
    EXPECT_EQ(x[1], 2);
    EXPECT_EQ(y[1], 2);
    EXPECT_GT(Polygon_Moment_Sx(4, x, y), 0);
    Polygon_Orient(4, x, y, 1);  // already counter-clockwise: unchanged
    EXPECT_EQ(x[1], 2);
    EXPECT_EQ(Mem_Live_Count(), live);

    double mx[4], my[4];
    Polygon_Mirror_Y(4, x, y, 10, mx, my);
    EXPECT_DOUBLE_EQ(Polygon_Area(4, mx, my), 4);
    EXPECT_GT(Polygon_Moment_Sx(4, mx, my), 0);  // counter-clockwise again
}

TEST(Polygons, EquivalentRectangleOfARectangle) {
    // A 4 x 1 rectangle: the equivalent rectangle is itself, along the x axis.
    double x[] = {0, 4, 4, 0};
    double y[] = {0, 0, 1, 1};
    double w = 0, h = 0, a = 0;
    Polygon_Equivalent_Rectangle(4, x, y, &w, &h, &a);
    EXPECT_NEAR(a, 0, 1e-12);
    // Ix = 4 / 12, Iy = 64 / 12: height = sqrt(4 * sqrt(1/16)) = 1, width 4.
    EXPECT_NEAR(h, 1, 1e-12);
    EXPECT_NEAR(w, 4, 1e-12);
    EXPECT_NEAR(x[0], -2, 1e-12);  // moved to centroid coordinates
}

}  // namespace
