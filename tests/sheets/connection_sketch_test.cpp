// The connection sketch and the side views of the input pages, checked on
// the recorded pixel calls of records built like the pages build them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/run_settings.h"
#include "component/bolt_group.h"
#include "drawing/screen_colours.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "platform/window/drawing.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "support/connection_fixture.h"
#include "platform/window/screen.h"
#include "sheets/sketch_fixture.h"
#include "support/recording_screen.h"

namespace {

constexpr int kX1 = 0, kY1 = 0, kX2 = 600, kY2 = 400;

class ConnectionSketch : public SketchTest {
protected:
    ConnectionSketch() : SketchTest(1) {}
    void Check() { Check_Connection_Data(record->code, record.get(), nullptr, 0, 0); }
    void Sketch() {
        rec.Clear();
        Draw_Dialog_Sketch(kX1, kY1, kX2, kY2, record.get());
    }
    void View(int side) {
        rec.Clear();
        Draw_Side_Views(kX1, kY1, kX2, kY2, record.get(), side);
    }
    // The fills in a colour, in order.
    std::vector<Points> Fills_In(int colour) const {
        std::vector<Points> out;
        for (const PxCall& c : rec.Of("pxFill")) {
            if (c.colour == colour) out.push_back(c.points);
        }
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const PxCall& c : rec.Of("pxBTxt")) out.push_back(c.text);
        return out;
    }
    RecordingScreen rec;
};

int Min_X(const Points& p) {
    int x = p[0].first;
    for (const auto& q : p) x = std::min(x, q.first);
    return x;
}
int Max_X(const Points& p) {
    int x = p[0].first;
    for (const auto& q : p) x = std::max(x, q.first);
    return x;
}
int Height(const Points& p) {
    int lo = p[0].second, hi = p[0].second;
    for (const auto& q : p) {
        lo = std::min(lo, q.second);
        hi = std::max(hi, q.second);
    }
    return hi - lo;
}

}  // namespace

TEST_F(ConnectionSketch, WithoutSidesOnlyTheBackgroundAndTheMainMember) {
    record->side[kSideRight].present = 0;
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Sketch_Frame.page_mode = mode;
        Sketch();
        const auto rects = rec.Of("pxRect");
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects[0].args, (std::vector<int>{kX1, kY1, kX2, kY2}));
        EXPECT_EQ(rects[0].colour, GetKSVColor(-21));
        // The main member's section (IPE400 at 0.5 px/mm: 200 px high), nothing of a beam.
        const auto sections = Fills_In(Screen_Colours.light_blue);
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].size(), 44u);
        EXPECT_EQ(Height(sections[0]), 200);
        EXPECT_TRUE(Fills_In(Screen_Colours.pale_blue).empty());
        EXPECT_TRUE(rec.Of("pxRect").size() == 1u);  // no bolts
        const auto texts = Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "HT"), mode == 2 ? 1 : 0);
    }
}

TEST_F(ConnectionSketch, NotchOutlineWithAndWithoutBore) {
    record->type = kTypeEndPlate;
    Check();
    struct Case { const char* what; int drilled; double r; std::size_t points; };
    const Case cases[] = {
        {"rounded corner", 0, 8.5, 16},
        {"drilled corner", 1, 8.5, 28},
        {"drilled, the bore below one pixel", 1, 0.4, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record->side[kSideRight].notch_drilled = c.drilled;
        record->side[kSideRight].r_notch = c.r;
        Sketch_Frame.scale = 1.0;
        Sketch();
        const auto beams = Fills_In(Screen_Colours.pale_blue);
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_EQ(beams[0].size(), c.points);
    }
    // With a bore of 1 px or more the polygon reaches round the bore: 8.5 mm
    // at 1 px/mm is R(8.5) = 9 px right of the notch corner.
    record->side[kSideRight].notch_drilled = 1;
    record->side[kSideRight].r_notch = 8.5;
    Sketch();
    const Points beam = Fills_In(Screen_Colours.pale_blue)[0];
    const int corner_x = beam[1].first;
    EXPECT_EQ(Max_X(Points(beam.begin() + 2, beam.begin() + 13)), corner_x + 9);
    // The plain corner: every corner point on the notch corner.
    record->side[kSideRight].r_notch = 0.4;  // R(0.4) = 0
    Sketch();
    const Points plain = Fills_In(Screen_Colours.pale_blue)[0];
    for (int i = 2; i < 13; ++i) EXPECT_EQ(plain[i].first, plain[1].first) << i;
}

TEST_F(ConnectionSketch, HolesBySecondaryBeamHoleKind) {
    // Cleats bolted on both legs: one bolt column of two rows through the web.
    ConnectionSide& s = record->side[kSideRight];
    Check();
    s.fastener_b.enlarged_clearance = 8.0;
    const double S = Sketch_Frame.scale;
    const int circle = Round_Int(S * 0.5 * (s.fastener_b.d + s.fastener_b.enlarged_clearance));
    struct Case { int kind; int holes; int points; bool wide; bool tall; };
    const Case cases[] = {
        {0, 0, 0, false, false}, {1, 2, 16, false, false}, {2, 2, 18, true, false},
        {4, 2, 18, true, false}, {3, 2, 18, false, true},  {5, 2, 18, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        s.fastener_b.hole_kind = c.kind;
        Sketch();
        const auto holes = Fills_In(GetKSVColor(-21));
        // The first fill in the background colour is the box itself (pxRect); holes are fills.
        ASSERT_EQ(static_cast<int>(holes.size()), c.holes);
        if (c.holes == 0) continue;
        EXPECT_EQ(static_cast<int>(holes[0].size()), c.points);
        const int width = Max_X(holes[0]) - Min_X(holes[0]), height = Height(holes[0]);
        if (c.kind == 1) {
            EXPECT_EQ(width, 2 * circle);
            EXPECT_EQ(height, 2 * circle);
        }
        if (c.wide) {
            EXPECT_GT(width, height);
        }
        if (c.tall) {
            EXPECT_GT(height, width);
        }
    }
}

TEST_F(ConnectionSketch, EndPlateBoltsAreNumberedRightToLeftRowByRow) {
    record->type = kTypeEndPlate;
    ConnectionSide& s = record->side[kSideRight];
    s.plates[kEndPlate].b = 200.0;
    s.n_x_ht = 4;
    s.e_x0_ht = 30.0;
    s.p_x_ht = 50.0;
    Check();
    ASSERT_EQ(s.n_x_ht, 4);
    Sketch_Frame.page_mode = 2;
    View(kSideRight);
    std::vector<PxCall> numbers;
    for (const PxCall& c : rec.Of("pxBTxt")) {
        if (c.colour == Screen_Colours.green) numbers.push_back(c);
    }
    ASSERT_EQ(numbers.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
    for (int row = 0; row < 2; ++row) {
        for (int j = 1; j < 4; ++j) {
            EXPECT_LT(numbers[4 * row + j].args[0], numbers[4 * row + j - 1].args[0]);
            EXPECT_EQ(numbers[4 * row + j].args[1], numbers[4 * row].args[1]);
        }
    }
    EXPECT_GT(numbers[4].args[1], numbers[0].args[1]);
    // Off the main-beam page no numbers.
    Sketch_Frame.page_mode = 4;
    View(kSideRight);
    for (const PxCall& c : rec.Of("pxBTxt")) EXPECT_NE(c.colour, Screen_Colours.green);
}

TEST_F(ConnectionSketch, CleatsNumberOnlyTheBoltsOnPlusX) {
    ConnectionSide& s = record->side[kSideRight];
    s.n_x_ht = 4;
    s.e_x0_ht = 30.0;
    s.p_x_ht = 30.0;
    Check();
    ASSERT_EQ(s.n_x_ht, 4);
    Sketch_Frame.page_mode = 2;
    View(kSideRight);
    std::vector<PxCall> numbers;
    for (const PxCall& c : rec.Of("pxBTxt")) {
        if (c.colour == Screen_Colours.green) numbers.push_back(c);
    }
    // Four bolts a row drawn, two numbered, all right of the axis.
    ASSERT_EQ(numbers.size(), 4u);
    const int xc = (kX1 + kX2) / 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(numbers[i].text, std::to_string(i + 1));
        EXPECT_GT(numbers[i].args[0], xc);
    }
    // Every bolt is drawn along its axis: one washer circle (16 points) each.
    int washers = 0;
    for (const Points& f : Fills_In(Screen_Colours.mint)) washers += f.size() == 16u;
    EXPECT_EQ(washers, 2 * 4);
}

TEST_F(ConnectionSketch, FinPlateLiesOnTheViewsSideOfTheWeb) {
    record->type = kTypeFinPlate;
    ConnectionSide& right = record->side[kSideRight];
    ConnectionSide_Copy(&right, &record->side[kSideLeft]);
    record->side[kSideLeft].present = 1;
    Check();
    const int xc = (kX1 + kX2) / 2;
    struct Case { int side; bool plus_x; };
    for (const Case& c : {Case{kSideLeft, true}, Case{kSideRight, false}}) {
        SCOPED_TRACE(c.side);
        View(c.side);
        const auto plates = Fills_In(Screen_Colours.lavender);
        ASSERT_FALSE(plates.empty());
        if (c.plus_x) {
            EXPECT_GE(Min_X(plates[0]), xc);
        } else {
            EXPECT_LE(Max_X(plates[0]), xc);
        }
        // The bolts' heads: orientation 0 puts the head on +x, 2 on -x.
        const auto shanks = rec.Of("pxRect");
        ASSERT_GE(shanks.size(), 2u);  // the box, then the first bolt's shank
        bool head_found = false;
        for (const PxCall& f : rec.Of("pxFill")) {
            if (f.colour != Screen_Colours.mint || f.points.size() != 8u) continue;
            if (c.plus_x) {
                EXPECT_GT(Min_X(f.points), xc);  // head beyond the plate on +x
            } else {
                EXPECT_LT(Max_X(f.points), xc);
            }
            head_found = true;
            break;
        }
        EXPECT_TRUE(head_found);
    }
}

TEST_F(ConnectionSketch, AZeroScaleCollapsesWithoutDividing) {
    Sketch_Frame.scale = 0.0;
    Sketch();
    // The background box and the shanks of the two rows of bolts, collapsed:
    // the main member's section is not fitted into a box of its own.
    EXPECT_EQ(rec.Of("pxRect").size(), 1u + 2u);
    View(kSideRight);
    EXPECT_EQ(rec.Of("pxRect").size(), 1u + 2u);  // the box and the two bolts' shanks, all collapsed
    Draw_Dialog_Sketch(kX1, kY1, kX2, kY2, nullptr);
    Draw_Side_Views(kX1, kY1, kX2, kY2, nullptr, kSideRight);
}

// The red hexagons mark the hinges; the line below the frame names them:
// a marker like theirs and "Gelenk" at the frame's left end, drawn outside
// the frame (so on no part of the drawing) and not cut off by it. Without
// a side there is no marker and no legend.
TEST_F(ConnectionSketch, TheHingeMarkersHaveALegendBelowTheFrame) {
    Screen_Reset();
    Init_Screen_Colours();
    record->type = kTypeFinPlate;
    Check();
    Sketch();
    int marker_lines = 0, legend_lines = 0;
    for (const PxCall& c : rec.Drawing()) {
        if (c.colour != Screen_Colours.red || (c.op != "pxLine" && c.op != "pxTkLn")) continue;
        const bool below = c.args[1] > kY2 && c.args[3] > kY2;
        (below ? legend_lines : marker_lines) += 1;
    }
    EXPECT_GE(marker_lines, 6) << "the right side's hexagon";
    EXPECT_EQ(legend_lines, marker_lines) << "one hexagon in the legend, drawn as the side's";
    const auto texts = rec.Of("pxBTxt");
    const auto legend = std::find_if(texts.begin(), texts.end(), [](const PxCall& c) { return c.text == "Gelenk"; });
    ASSERT_NE(legend, texts.end());
    EXPECT_GT(legend->args[1], kY2) << "below the frame";
    EXPECT_LT(legend->args[1], kY2 + 22) << "within the line the pages leave";
    EXPECT_LT(legend->args[0], kX1 + 20) << "at the frame's left end";
    // The word is painted, not clipped by the frame: dark pixels in its line.
    int dark = 0;
    for (int y = kY2 + 1; y < kY2 + 20; ++y)
        for (int x = kX1 + 10; x < kX1 + 60; ++x) {
            const long p = Screen_Pixel(x, y);
            if (p >= 0 && ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100) ++dark;
        }
    EXPECT_GT(dark, 20);

    record->side[kSideRight].present = 0;
    Sketch();
    for (const PxCall& c : rec.Of("pxBTxt")) EXPECT_NE(c.text, "Gelenk");
}

// With the viewer's photo of the component present, its note stands in the
// same line below the frame, ending at the frame's right end, and is
// painted there (the frame does not cut it off); the legend stays at the
// left, clear of it.
TEST_F(ConnectionSketch, ThePhotoNoteStandsBelowTheFrameBesideTheLegend) {
    Screen_Reset();
    Init_Screen_Colours();
    ASSERT_TRUE(user.write("POS1_01.json.png", "picture"));
    RunSettings settings = Run_Settings();
    std::snprintf(settings.photo_name, sizeof settings.photo_name, "%s", user.file("POS1_01.json.png").c_str());
    Set_Run_Settings(settings);
    record->type = kTypeFinPlate;
    Check();
    Sketch();
    Reset_Run_Settings();
    const auto texts = rec.Of("pxBTxt");
    const auto note = std::find_if(texts.begin(), texts.end(), [](const PxCall& c) { return c.text == "Foto vorhanden"; });
    const auto legend = std::find_if(texts.begin(), texts.end(), [](const PxCall& c) { return c.text == "Gelenk"; });
    ASSERT_NE(note, texts.end());
    ASSERT_NE(legend, texts.end());
    EXPECT_EQ(note->args[1], legend->args[1]) << "one line";
    EXPECT_GT(note->args[1], kY2);
    // "Foto vorhanden", 14 characters of the small font (4.5 px each) ending at x2.
    EXPECT_EQ(note->args[0], kX2 - 63);
    EXPECT_GT(note->args[0], legend->args[0] + 6 * 9) << "clear of the legend";
    int dark = 0;
    for (int y = kY2 + 1; y < kY2 + 20; ++y)
        for (int x = kX2 - 63; x <= kX2; ++x) dark += Screen_Pixel(x, y) >= 0 && Screen_Pixel(x, y) != Screen_Pixel(kX2 - 100, kY2 + 15);
    EXPECT_GT(dark, 20) << "the note is painted";
}
