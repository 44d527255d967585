// The screen sketches of a fastener, checked on the recorded pixel calls and
// kept as a picture (build/tests/fastener_sketches.png) to be looked at.

#include <gtest/gtest.h>

#include <string>

#include "component/bolt_group.h"
#include "drawing/fastener_screen_sketch.h"
#include "drawing/screen_colours.h"
#include "material/fastener_record.h"
#include "platform/window/drawing.h"
#include "platform/window/screen.h"
#include "support/recording_screen.h"

namespace {

class FastenerSketch : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Reset();
        Init_Screen_Colours();
        Init_Fastener_Checked(&f);
    }
    std::vector<PxCall> Fills_In(int colour) const {
        std::vector<PxCall> out;
        for (const PxCall& c : rec.Of("pxFill"))
            if (c.colour == colour) out.push_back(c);
        return out;
    }
    FastenerRecord f{};
    RecordingScreen rec;
};

}  // namespace

TEST_F(FastenerSketch, HexSideViewOutline) {
    // Width 24: half 12, chamfer 24/12 = 2, edge lines at ±6.
    Screen_Hex_Side_View(100, 200, 13, 2, 0, 24, Screen_Colours.pale_green);
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    const Points want = {{90, 200}, {110, 200}, {112, 198}, {112, 189}, {110, 187}, {90, 187}, {88, 189}, {88, 198}};
    EXPECT_EQ(fills[0].points, want);
    EXPECT_EQ(fills[0].colour, Screen_Colours.pale_green);
    // Eight outline edges, two edge lines and the two strokes of the top chamfer.
    const auto lines = rec.Of("pxTkLn");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8].args, (std::vector<int>{94, 200, 94, 187, 1}));
    EXPECT_EQ(lines[9].args, (std::vector<int>{106, 200, 106, 187, 1}));
    EXPECT_EQ(lines[10].args, (std::vector<int>{94, 189, 92, 187, 1}));
    for (const PxCall& l : lines) EXPECT_EQ(l.colour, Screen_Colours.black);

    // A nut drawn downwards with the chamfer at its far end.
    rec.Clear();
    Screen_Hex_Side_View(100, 200, -13, 0, 2, 24, Screen_Colours.pale_green);
    EXPECT_EQ(rec.Of("pxFill")[0].points[4], (std::pair<int, int>{110, 213}));
    EXPECT_EQ(rec.Of("pxTkLn").size(), 12u);
}

TEST_F(FastenerSketch, CountersunkHeadIsATrapezoid) {
    Screen_Countersunk_Head(50, 60, 40, 10, 20, Screen_Colours.pale_green);
    const auto fills = rec.Of("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    const Points want = {{40, 70}, {60, 70}, {70, 60}, {30, 60}};
    EXPECT_EQ(fills[0].points, want);
    EXPECT_EQ(rec.Of("pxTkLn").size(), 4u);
}

TEST_F(FastenerSketch, BoltWithWashersHeadAndNut) {
    // M20 at scale 1: shank half width 10, thread step R(3) = 3.
    f.washer_sides = 1;
    Screen_Fastener_Sketch(200, 300, 1.0, &f, 15, 12, 4, 0);
    const auto green = Fills_In(Screen_Colours.pale_green);
    const auto red = Fills_In(Screen_Colours.pale_red);
    ASSERT_EQ(green.size(), 3u);  // shank, head, nut
    ASSERT_EQ(red.size(), 1u);    // one washer under the nut
    const Points& shank = green[0].points;
    ASSERT_EQ(shank.size(), 6u);
    EXPECT_EQ(shank[0], (std::pair<int, int>{190, 285}));  // the top of the part under the head
    // Ends at the nut side: 300 + 4 + 12 + t_p + t_m + t_m/2.
    const int tp = Round_Int(f.t_p), tm = Round_Int(f.t_m);
    EXPECT_EQ(shank[3], (std::pair<int, int>{207, 316 + tp + tm + tm / 2}));
    // Washers on both sides.
    rec.Clear();
    f.washer_sides = 2;
    Screen_Fastener_Sketch(200, 300, 1.0, &f, 15, 12, 4, 0);
    EXPECT_EQ(Fills_In(Screen_Colours.pale_red).size(), 2u);
}

TEST_F(FastenerSketch, ThreadedHoleHasNoNut) {
    f.threaded_hole = 1;
    f.embedment_depth = 25.0;
    f.washer_sides = 1;
    Screen_Fastener_Sketch(200, 300, 2.0, &f, 15, 12, 4, 0);
    const auto green = Fills_In(Screen_Colours.pale_green);
    ASSERT_EQ(green.size(), 2u);  // shank and head
    EXPECT_EQ(green[0].points[3].second, 350);  // 25 mm below the joint at scale 2
    EXPECT_TRUE(Fills_In(Screen_Colours.pale_red).empty());
}

TEST_F(FastenerSketch, PinRivetAndOtherKinds) {
    f.kind = kFastenerPin;
    f.pin_diameter = 30.0;
    Screen_Fastener_Sketch(200, 300, 1.0, &f, 15, 12, 4, 10);
    const auto fills = rec.Of("pxFill");
    ASSERT_GE(fills.size(), 1u);
    // An octagon 30 wide with chamfers R(4.5) = 5, from 300 - 15 - 10 to 316.
    const Points octagon = {{190, 275}, {210, 275}, {215, 280}, {215, 311},
                            {210, 316}, {190, 316}, {185, 311}, {185, 280}};
    EXPECT_EQ(fills[0].points, octagon);
    EXPECT_FALSE(rec.Of("pxText").empty());  // the dimension's "d"

    rec.Clear();
    f.kind = kFastenerRivet;
    f.d0 = 21.0;
    Screen_Fastener_Sketch(200, 300, 1.0, &f, 15, 12, 4, 0);
    EXPECT_GE(Fills_In(Screen_Colours.pale_green).size(), 3u);  // shank and two round heads

    rec.Clear();
    f.kind = 7;
    Screen_Fastener_Sketch(200, 300, 1.0, &f, 15, 12, 4, 0);
    EXPECT_TRUE(rec.Drawing().empty());
    Screen_Fastener_Sketch(200, 300, 1.0, nullptr, 15, 12, 4, 0);
    EXPECT_TRUE(rec.Drawing().empty());
}

// All kinds side by side on a white screen, kept for a look.
TEST_F(FastenerSketch, PictureOfAllKinds) {
    pxFgc(Screen_Colours.white);
    const int px[4] = {0, 1279, 1279, 0}, py[4] = {0, 0, 1023, 1023};
    pxFill(4, const_cast<int*>(px), const_cast<int*>(py));
    const int plate = Screen_Colours.light_grey;
    auto plates = [&](int x) {
        pxFgc(plate);
        int ax[4] = {x - 70, x + 70, x + 70, x - 70}, ay[4] = {270, 270, 300, 300};
        pxFill(4, ax, ay);
        int bx[4] = {x - 70, x + 70, x + 70, x - 70}, by[4] = {304, 304, 328, 328};
        pxFill(4, bx, by);
    };
    FastenerRecord kinds[6];
    for (FastenerRecord& k : kinds) Init_Fastener_Checked(&k);
    kinds[0].washer_sides = 2;
    kinds[1].countersunk = 1, kinds[1].preloaded = 0, kinds[1].head_countersink = 10.0,
    kinds[1].nut_countersink = 8.0, kinds[1].countersink_diameter = 40.0;
    kinds[2].threaded_hole = 1, kinds[2].embedment_depth = 20.0;
    kinds[3].kind = kFastenerAnchor, kinds[3].threaded_hole = 1;
    kinds[4].kind = kFastenerPin, kinds[4].pin_diameter = 30.0;
    kinds[5].kind = kFastenerRivet, kinds[5].d0 = 21.0;
    for (int i = 0; i < 6; ++i) {
        const int x = 120 + i * 200;
        plates(x);
        Screen_Fastener_Sketch(x, 300, 1.5, &kinds[i], 30, 24, 4, 12);
    }
    EXPECT_EQ(Screen_Write_PNG(GK_BINARY_DIR "/tests/fastener_sketches.png"), 0);
}
