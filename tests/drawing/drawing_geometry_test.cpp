// The scale that fits a drawing into the page, and the bisector shift of a
// closed polygon.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/drawing_geometry.h"

namespace {

TEST(RoundDivisions, ScaleFitsTheExtentIntoTheRoom) {
    struct Case { const char* what; double w, h, sw, sh; int exact; double want; };
    const Case cases[] = {
        // A = 100·30/15 = 200, B = 100·10/20 = 50: n = 200, 100/200.
        {"extent 30 in a room of 15", 30, 10, 15, 20, 1, 0.5},
        // Rooms of 0.999 or less take no part: n = 0 counts as 1.
        {"no room takes part", 30, 10, 0.5, 0.9, 1, 100.0},
        {"no room takes part, inexact", 30, 10, 0.5, 0.9, 0, 100.0},
        // 100·300/15.2 = 1973.7, 100·290/4.2 = 6904.76: n = 6905.
        {"I 300 × 290 in 15.2 × 4.2", 300, 290, 15.2, 4.2, 1, 100.0 / 6905.0},
        // A fraction below 0.001 is dropped: 100·10.00001/10 = 100.0001 gives 100.
        {"fraction dropped", 10.00001, 1, 10, 10, 1, 1.0},
        {"fraction rounded up", 10.01, 1, 10, 10, 1, 100.0 / 101.0},
        {"inexact 7 to 10", 7, 1, 100, 100, 0, 10.0},
        {"inexact 4 stays", 4, 1, 100, 100, 0, 25.0},
        {"inexact 31 to 35", 31, 1, 100, 100, 0, 100.0 / 35.0},
        {"inexact 35 stays", 35, 1, 100, 100, 0, 100.0 / 35.0},
        {"inexact 26 to 30", 26, 1, 100, 100, 0, 100.0 / 30.0},
        {"inexact 1", 0.5, 0.5, 100, 100, 0, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Round_Divisions(c.w, c.h, c.sw, c.sh, c.exact), c.want);
    }
}

struct Polygon {
    std::vector<double> x, y;
};

TEST(OffsetPolygon, CornersMoveAlongTheirBisectorsOutwardInEitherOrientation) {
    const double d = 0.1 / std::sqrt(2.0);
    const Polygon squares[] = {{{0, 1, 1, 0}, {0, 0, 1, 1}}, {{0, 0, 1, 1}, {0, 1, 1, 0}}};
    for (Polygon p : squares) {
        ASSERT_EQ(Offset_Polygon(4, p.x.data(), p.y.data(), 0.1), 0);
        for (int i = 0; i < 4; ++i) {
            // Every corner moves 0.1 away from the centre (0.5, 0.5).
            const double ox = p.x[i] < 0.5 ? -d : 1 + d, oy = p.y[i] < 0.5 ? -d : 1 + d;
            EXPECT_NEAR(p.x[i], ox, 1e-12) << i;
            EXPECT_NEAR(p.y[i], oy, 1e-12) << i;
        }
    }
    // A negative distance moves inward.
    Polygon p{{0, 1, 1, 0}, {0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(4, p.x.data(), p.y.data(), -0.1), 0);
    EXPECT_NEAR(p.x[1], 1 - d, 1e-12);
    EXPECT_NEAR(p.y[1], d, 1e-12);
}

TEST(OffsetPolygon, EqualNeighboursMoveTogether) {
    Polygon p{{0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}};
    ASSERT_EQ(Offset_Polygon(5, p.x.data(), p.y.data(), 0.1), 0);
    const double d = 0.1 / std::sqrt(2.0);
    EXPECT_NEAR(p.x[1], 1 + d, 1e-12);
    EXPECT_NEAR(p.y[1], -d, 1e-12);
    EXPECT_EQ(p.x[1], p.x[2]);
    EXPECT_EQ(p.y[1], p.y[2]);
}

TEST(OffsetPolygon, FailuresLeaveTheArraysUnchanged) {
    // 51 vertices of a circle: more than the working copies hold. This is a
    // failure (1), not "done" with nothing moved.
    Polygon big;
    for (int i = 0; i < 51; ++i) {
        big.x.push_back(std::cos(2 * M_PI * i / 51));
        big.y.push_back(std::sin(2 * M_PI * i / 51));
    }
    struct Case { const char* what; Polygon p; };
    const Case cases[] = {
        {"51 vertices", big},
        {"three collinear points", {{0, 1, 2}, {0, 1, 2}}},
        {"every vertex equal to the last", {{1, 1, 1, 1}, {2, 2, 2, 2}}},
        {"no vertex", {{}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Polygon p = c.p;
        p.x.reserve(1);
        p.y.reserve(1);
        EXPECT_EQ(Offset_Polygon(static_cast<int>(p.x.size()), p.x.data(), p.y.data(), 0.1), 1);
        EXPECT_EQ(p.x, c.p.x);
        EXPECT_EQ(p.y, c.p.y);
    }
    // Fifty vertices are still taken.
    Polygon fifty;
    for (int i = 0; i < 50; ++i) {
        fifty.x.push_back(std::cos(2 * M_PI * i / 50));
        fifty.y.push_back(std::sin(2 * M_PI * i / 50));
    }
    ASSERT_EQ(Offset_Polygon(50, fifty.x.data(), fifty.y.data(), 0.1), 0);
    EXPECT_NEAR(std::hypot(fifty.x[7], fifty.y[7]), 1.1, 1e-9);
}

}  // namespace
