// Plane geometry tools: segment values, squares and line intersections.

#include <gtest/gtest.h>

#include "base/plane_geometry.h"

namespace {

TEST(PlaneGeometry, SegmentValues) {
    struct Case { double x1, y1, x2, y2, x, y; int on; };
    const Case cases[] = {
        {0, 10, 10, 20, 5, 15, 1},  {0, 10, 10, 20, 12, 22, 0}, {0, 10, 10, 20, -1, 9, 0},
        {0, 10, 10, 20, 10, 20, 1}, {10, 20, 0, 10, 5, 15, 1},  // either order
        {3, 2, 3, 6, 3, 4, 1},      {3, 2, 3, 6, 4, 0, 0},       // vertical: the mean at its x
    };
    for (const Case& c : cases) {
        double y = -99;
        EXPECT_EQ(Segment_Y_At_X(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.on) << c.x;
        EXPECT_DOUBLE_EQ(y, c.y) << c.x;
        double y2 = -99;
        EXPECT_EQ(Segment_Y_At_X_2(c.x1, c.y1, c.x2, c.y2, c.x, &y2), c.on);
        EXPECT_DOUBLE_EQ(y2, y);
    }
    EXPECT_EQ(Segment_Y_At_X(0, 0, 1, 1, 0.5, nullptr), 1);
    EXPECT_EQ(Sqr(-3.0), 9.0);
}

TEST(PlaneGeometry, LineIntersection) {
    double x = -1, y = -1;
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    // Unbounded: the point may lie outside both segments.
    EXPECT_EQ(Line_Intersection(0, 0, 1, 0, 5, 1, 5, 2, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
}

}  // namespace
