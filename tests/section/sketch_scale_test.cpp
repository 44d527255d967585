// The sketch scale of screen sketches and the point-in-outline test.

#include "section/sketch_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SketchScaleTest : public ::testing::Test {
protected:
    void TearDown() override { Reset_Sketch_Scale(); }
};

// A closed chain of points, linked both ways.
std::vector<OutlinePoint> Chain(std::initializer_list<std::pair<double, double>> points) {
    std::vector<OutlinePoint> chain;
    for (const auto& [y, z] : points) {
        OutlinePoint p;
        p.y = y;
        p.z = z;
        chain.push_back(p);
    }
    const std::size_t n = chain.size();
    for (std::size_t i = 0; i < n; ++i) {
        chain[i].next = &chain[(i + 1) % n];
        chain[i].prev = &chain[(i + n - 1) % n];
    }
    return chain;
}

}  // namespace

TEST_F(SketchScaleTest, SketchPointsMapToPixelsAndBack) {
    // Scale 2, left 0, top 10: x = (3 - 0)·2 = 6, y = (10 - 4)·2 = 12.
    Set_Sketch_Scale(2.0f, 0.0f, 10.0f, 0, 0);
    EXPECT_EQ(Sketch_To_Pixel_X(3.0), 6);
    EXPECT_EQ(Sketch_To_Pixel_Y(4.0), 12);
    EXPECT_DOUBLE_EQ(Pixel_X_To_Sketch(6), 3.0);
    EXPECT_DOUBLE_EQ(Pixel_Y_To_Sketch(12), 4.0);

    // With a pixel origin: (1.2 - 0.5)·10 + 100 = 107, (2 - (-1.26))·10 + 50 = 82.6 → 83.
    Set_Sketch_Scale(10.0f, 0.5f, 2.0f, 100, 50);
    EXPECT_EQ(Sketch_To_Pixel_X(1.2), 107);
    EXPECT_EQ(Sketch_To_Pixel_Y(-1.26), 83);
}

TEST_F(SketchScaleTest, AZeroScaleNeverDividesByZero) {
    Set_Sketch_Scale(0.0f, 1.5f, 7.0f, 10, 10);
    EXPECT_EQ(Sketch_To_Pixel_X(123.0), 10);
    EXPECT_DOUBLE_EQ(Pixel_X_To_Sketch(40), 1.5);
    EXPECT_DOUBLE_EQ(Pixel_Y_To_Sketch(40), 7.0);
}

TEST(PointInOutline, InsideOutsideAndOnAVertex) {
    std::vector<OutlinePoint> square = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::vector<OutlinePoint> open = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    open.back().next = nullptr;  // an outline ended by a null link closes back to its first point
    struct Case {
        const char* what;
        double y, z;
        int want;
    };
    const Case cases[] = {
        {"inside the square", 5.0, 5.0, 1},
        {"left of it", -3.0, 5.0, 0},
        {"right of it", 13.0, 5.0, 0},
        {"above it", 5.0, 12.0, 0},
        {"0.0005 from a vertex", 10.0005, 10.0, 0},
        {"on a vertex", 0.0, 10.0, 0},
        {"just inside a corner", 0.01, 0.01, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Point_In_Outline(&square[0], c.y, c.z), c.want);
        EXPECT_EQ(Point_In_Outline(&open[0], c.y, c.z), c.want);
    }
    EXPECT_EQ(Point_In_Outline(nullptr, 5.0, 5.0), 0);
}

TEST(PointInOutline, AConcaveOutline) {
    // An L: the notch at the top right is outside.
    std::vector<OutlinePoint> l = Chain({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    EXPECT_EQ(Point_In_Outline(&l[0], 2.0, 8.0), 1);
    EXPECT_EQ(Point_In_Outline(&l[0], 8.0, 2.0), 1);
    EXPECT_EQ(Point_In_Outline(&l[0], 8.0, 8.0), 0);
}
