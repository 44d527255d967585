// The sketch and both side views of every bundled example drawn into the
// headless screen surface, kept as a PNG in the test's output folder
// (build/tests/pictures/<example>.png), with pixels checked where the record
// puts the main member, the connecting element and a bolt.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "component/bolt_group.h"
#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "sheets/connection_dialog_state.h"
#include "platform/window/screen.h"
#include "sheets/connection_sketch.h"
#include "support/connection_fixture.h"

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kMainMember{196, 196, 255};  // the main member's section
constexpr Rgb kElement{192, 192, 214};     // cleats, end plates, fin plates
constexpr Rgb kBolt{219, 232, 219};        // bolts

Rgb Pixel(int x, int y) {
    const long v = Screen_Pixel(x, y);
    if (v < 0) return {-1, -1, -1};
    return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class SketchPictures : public JointTest {
protected:
    void SetUp() override {
        JointTest::SetUp();
        Init_Screen_Colours();
        Reset_Connection_Dialog_State();
    }
    void TearDown() override {
        Reset_Connection_Dialog_State();
        JointTest::TearDown();
    }
};

// The boxes of one picture: the sketch on top, the left and the right view below.
constexpr int kLeft = 20, kTop = 30, kWidth = 600, kGap = 30;

}  // namespace

TEST_F(SketchPictures, EachBundledExampleIsDrawnWhereItsRecordPutsIt) {
    const std::filesystem::path out = std::filesystem::path(GK_BINARY_DIR) / "tests" / "pictures";
    std::filesystem::create_directories(out);
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        OwnedRecord record;
        ConnectionRecord_Init(record.get());
        const std::string input = std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP";
        FILE* file = std::fopen(input.c_str(), "r");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(ConnectionRecord_Read(file, record.get()) & ~2, 0);
        std::fclose(file);
        Check_Connection_Data(record->code, record.get(), nullptr, 0, 0);
        const ConnectionRecord& r = record.record;
        ASSERT_TRUE(r.side[kSideRight].present);

        Sketch_Frame.width = kWidth;
        Sketch_Frame.height = 300;
        Sketch_Frame.page_mode = 2;
        Fit_Sketch_Frame(record.get());
        const double S = Sketch_Frame.scale;
        ASSERT_GT(S, 0.0);
        const int h = Sketch_Frame.height;
        const int x1 = kLeft, x2 = kLeft + kWidth, y_sketch = kTop, y_left = kTop + h + kGap,
                  y_right = kTop + 2 * (h + kGap);

        Screen_Reset();
        Init_Screen_Colours();
        Draw_Dialog_Sketch(x1, y_sketch, x2, y_sketch + h, record.get());
        Draw_Side_View_Left(x1, y_left, x2, y_left + h, record.get());
        Draw_Side_View_Right(x1, y_right, x2, y_right + h, record.get());
        EXPECT_EQ(Screen_Write_PNG((out / (std::string(example) + ".png")).c_str()), 0);

        auto px = [S](double v) { return Round_Int(v * S); };
        const ConnectionSide& s = r.side[kSideRight];
        const int xc = (x1 + x2) / 2;
        const double top = std::min(0.0, s.h_o);
        const int yt = y_sketch - px(top), ys = yt + px(s.h_o), ye = ys + px(s.ue_o);
        // The main member: its bottom flange left of the axis.
        const int flange_y = yt + px(r.main_beam.h) - px(r.main_beam.t_fu) / 2 - 1;
        EXPECT_EQ(Pixel(xc - px(r.main_beam.b_fu / 4.0), flange_y), kMainMember)
            << "at " << xc - px(r.main_beam.b_fu / 4.0) << ", " << flange_y;
        // The connecting element: the middle of its side view on the right.
        const double m = r.main_beam.t_w / 2.0;
        const int xf = xc + px(m);
        double reach = 0.0, height = 0.0;
        switch (r.type) {
            case kTypeEndPlate: reach = s.plates[kEndPlate].t; height = s.plates[kEndPlate].l; break;
            case kTypeFinPlate: reach = s.plates[kFinPlate].l; height = s.plates[kFinPlate].b; break;
            default: reach = s.cleat.h; height = s.b_a; break;
        }
        // Just below its top edge, above the first bolts.
        (void)height;
        EXPECT_EQ(Pixel(xf + px(reach) / 2 + 1, ye + 3), kElement) << "at " << xf + px(reach) / 2 + 1 << ", " << ye + 3;
        // A bolt: the first bolt through the main member in the right view,
        // or for a fin plate the first bolt through the beam in the sketch.
        int bx = 0, by = 0;
        const FastenerRecord& bolt = r.type == kTypeFinPlate ? s.fastener_b : s.fastener_a;
        if (r.type == kTypeFinPlate) {
            bx = xf + px(s.plates[kFinPlate].l) - px(s.d_y[0]);
            by = ys + px(s.ue_o) + px(s.d_z[0]);
        } else {
            const double hw = Side_Element_HalfWidth(r.type, &s);
            const int ys_view = y_right - px(top) + px(s.h_o);
            bx = xc + px(hw - s.e_x0_ht);
            by = ys_view + px(s.ue_o + s.e_z_ht[0]);
        }
        // Beside the bolt's centre, inside its washer and away from the dashed shank circle.
        const int off = Round_Int(S * 0.5 * bolt.d) + 1;
        EXPECT_EQ(Pixel(bx, by + off), kBolt) << "at " << bx << ", " << by + off;
    }
}

// A plate of absurd size is still drawn inside the frames of the sketch and
// of the side views: outside them it changes no pixel of the picture of the
// same joint with its plate as it was (the line below the sketch holds the
// legend of the hinge markers, whatever the plate).
TEST_F(SketchPictures, APictureOfAbsurdSizeStaysInItsFrame) {
    OwnedRecord record;
    ConnectionRecord_Init(record.get());
    const std::string input = std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01.INP";
    FILE* file = std::fopen(input.c_str(), "r");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ConnectionRecord_Read(file, record.get()) & ~2, 0);
    std::fclose(file);
    struct Box {
        int x1, y1, x2, y2;
    };
    const Box boxes[] = {{400, 100, 700, 300}, {400, 350, 700, 550}, {400, 600, 700, 800}};
    // The three boxes drawn on a fresh screen, its pixels.
    auto picture = [&](const char* name) {
        Screen_Reset();
        Init_Screen_Colours();
        Draw_Dialog_Sketch(boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2, record.get());
        Draw_Side_View_Left(boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].y2, record.get());
        Draw_Side_View_Right(boxes[2].x1, boxes[2].y1, boxes[2].x2, boxes[2].y2, record.get());
        const std::filesystem::path out = std::filesystem::path(GK_BINARY_DIR) / "tests" / "pictures";
        std::filesystem::create_directories(out);
        EXPECT_EQ(Screen_Write_PNG((out / name).c_str()), 0);
        const int w = NPIXEL_X(), h = NPIXEL_Y();
        std::vector<long> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = Screen_Pixel(x, y);
        return pixels;
    };
    Sketch_Frame.width = 300;
    Sketch_Frame.height = 200;
    Sketch_Frame.page_mode = 4;
    Check_Connection_Data(record->code, record.get(), nullptr, 0, 0);
    Sketch_Frame.scale = 0.3;
    const std::vector<long> before = picture("absurd_plate_before.png");

    ConnectionSide& s = record->side[kSideRight];
    s.plates[kFinPlate].l = 1000000.0;
    s.plates[kFinPlate].b = 1000000.0;
    s.ue_o = -500000.0;
    Check_Connection_Data(record->code, record.get(), nullptr, 0, 0);
    Fit_Sketch_Frame(record.get());
    Sketch_Frame.scale = 0.3;  // the scale of the plate as it was, before the plate grew
    const std::vector<long> after = picture("absurd_plate.png");

    const int w = NPIXEL_X(), h = NPIXEL_Y();
    ASSERT_EQ(after.size(), before.size());
    int outside = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool inside = false;
            for (const Box& b : boxes) inside = inside || (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2);
            // A side view's title stands in the row above its box.
            for (const Box& b : {boxes[1], boxes[2]}) {
                inside = inside || (x >= b.x1 && x <= b.x2 && y >= b.y1 - 20 && y < b.y1);
            }
            if (!inside && after[static_cast<size_t>(y) * w + x] != before[static_cast<size_t>(y) * w + x]) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
}
