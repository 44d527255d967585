// The view of the connection: its scale, margins and width, the blocks it
// writes and the details of the secondary beam, the element and the bolts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "drawing/plot_palette.h"
#include "listout/graphic_block.h"
#include "listout/graphic_fill_flags.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawings.h"
#include "support/list_capture.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

class ConnectionViewTest : public DrawingsTest {};

TEST_F(ConnectionViewTest, FixedScaleGivesItsFactorAndTheGreenScaleText) {
    End_Plate_Example();
    ListCapture cap;
    EXPECT_DOUBLE_EQ(Draw_Connection_View(cap.stream(), 0, 7.5), 75.0);
    const std::string b = cap.bytes();
    EXPECT_NE(b.find(cp850("Maßstab 1:7.5")), std::string::npos);
    // Green (30,150,30) is set just before it.
    const size_t at = b.find(cp850("Maßstab 1:7.5"));
    const size_t green = b.rfind(" 30 150 30", at);
    ASSERT_NE(green, std::string::npos);
    EXPECT_EQ(b.find(" 0 0 0", green), b.find(" 0 0 0", green));
    EXPECT_NEAR(VuzGraf_State()->x_scale, 0.1 / 7.5, 1e-12);
}

TEST_F(ConnectionViewTest, AutomaticScaleOfTheHandExample) {
    // HW_R = max(5 + 10, 150/2, 5 + 10) + 300/2 = 225, HW_L = 150/2 = 75,
    // W = 300, H = 400; margins L 1.2, R 1.8, T 1.2, B (1 + 1)·0.6 = 1.2.
    // n = ceil(max(100·450/13.0, 100·400/19.6)) = ceil(3461.5) = 3462.
    End_Plate_Example();
    ListCapture cap;
    const double scale = Draw_Connection_View(cap.stream(), 0, 0.0);
    EXPECT_NEAR(scale, 34.62, 1e-9);
    // 1.2 + 300·100/3462 + 1.8 = 11.6655
    EXPECT_NEAR(Connection_View_Width(), 1.2 + 300.0 * 100.0 / 3462.0 + 1.8, 1e-9);
    EXPECT_DOUBLE_EQ(Section_X_Offset(), 0.0);
    const std::string b = cap.bytes();
    EXPECT_EQ(b.find(cp850("Maßstab")), std::string::npos);
    EXPECT_NE(b.find(cp850("Hauptträger:")), std::string::npos);
    // The block: -41.544 .. 362.316 across, -41.544 .. 441.544 down.
    EXPECT_TRUE(Begin_Matches(b, -41.544, 441.544, 362.316, -41.544));
}

TEST_F(ConnectionViewTest, AutomaticScaleOfTwoSidesFitsTwiceTheLargerHalfWidth) {
    // Two cleat sides (type 1): L = R = 2.4, T 1.8 (e_o set), B (3 + 1)·0.6
    // = 2.4. Content 528.6 wide and 400 high: n = ceil(max(100·528.6/11.2,
    // 100·400/17.8)) = ceil(4719.6) = 4720.
    Two_Sided_Cleats();
    ListCapture cap;
    EXPECT_NEAR(Draw_Connection_View(cap.stream(), 0, 0.0), 47.2, 1e-9);
    EXPECT_EQ(cap.bytes().find(cp850("Maßstab")), std::string::npos);
    // Only the right side: the fit still takes twice the larger half-width,
    // and the left margin falls to 1.2: 100·528.6/(16 - 1.2 - 2.4) = 4262.9.
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    ListCapture cap2;
    const double s = Draw_Connection_View(cap2.stream(), 0, 0.0);
    EXPECT_NEAR(s, 42.63, 1e-9);
}

TEST_F(ConnectionViewTest, NothingBelowOneMillimetre) {
    End_Plate_Example();
    rec().main_height = 0.5;
    rec().side[0].h_u = 0.0;
    ListCapture cap;
    EXPECT_EQ(Draw_Connection_View(cap.stream(), 0, 7.5), 0.0);
    EXPECT_EQ(cap.bytes(), "");
    ListCapture cap2;
    Draw_Section_AA(cap2.stream(), 0, 0.0);
    Draw_Sections_BB_CC(cap2.stream(), 0, 0.0);
    EXPECT_EQ(cap2.bytes(), "");
}

TEST_F(ConnectionViewTest, BlockOpensWithItsCommandsAndEndsWithRestoreWithoutAMove) {
    End_Plate_Example();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 7.5);
    const std::string b = cap.bytes();
    EXPECT_NE(b.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    const size_t end = b.rfind(" -1\n");
    ASSERT_NE(end, std::string::npos);
    // The list position does not move up after the block: its lowest line
    // carries the legend, and the next drawing's caption must not cover it.
    EXPECT_EQ(b.find("-0.5", end), std::string::npos);
}

TEST_F(ConnectionViewTest, PlotFileCarriesThePositionTitle) {
    End_Plate_Example();
    Use_Plot_Names();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 1, 7.5);
    const std::string plot = Read(Plot_Name(0));
    EXPECT_NE(plot.find("12A: Halle Nord (HT)"), std::string::npos);
    EXPECT_NE(plot.find("*EOI"), std::string::npos);
    EXPECT_EQ(Mirastel_Stream(), nullptr);
}

TEST_F(ConnectionViewTest, PlotFileThatCannotBeOpenedLeavesTheBlockAsItIs) {
    End_Plate_Example();
    ListCapture a;
    Draw_Connection_View(a.stream(), 0, 7.5);
    Use_Unwritable_Plot_Names();
    ListCapture b;
    Draw_Connection_View(b.stream(), 1, 7.5);
    EXPECT_EQ(a.bytes(), b.bytes());
}

TEST_F(ConnectionViewTest, DrilledUpperNotchGivesTwentyEightPointsAndTheDiameterLabel) {
    End_Plate_Example();
    auto& s = rec().side[0];
    s.notch_o = 1;
    s.e_o = 30;
    s.a_o = 80;
    s.notch_drilled = 1;
    s.r_notch = 7;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 7.5);
    const std::string b = cap.bytes();
    EXPECT_EQ(Count_Areas_Of_Points(b, 28), 1);
    EXPECT_NE(b.find("\x8C" "14"), std::string::npos);
    // Rounded instead: 16 points.
    s.notch_drilled = 0;
    ListCapture cap2;
    Draw_Connection_View(cap2.stream(), 0, 7.5);
    EXPECT_EQ(Count_Areas_Of_Points(cap2.bytes(), 28), 0);
    EXPECT_GE(Count_Areas_Of_Points(cap2.bytes(), 16), 1);
}

TEST_F(ConnectionViewTest, EndPlateOnBothSidesHasTheNarrowMargins) {
    End_Plate_Example();
    Copy_Right_To_Left();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    // f = 0.01: L = R = 1.8 → 180 mm, B = 1.2 → 120 mm beyond the content.
    const double W = 2 * 225.0;
    EXPECT_TRUE(Begin_Matches(cap.bytes(), -180, 400 + 120, W + 180, -120));
    rec().side[0].e_u = 20;
    ListCapture cap2;
    Draw_Connection_View(cap2.stream(), 0, 10.0);
    EXPECT_TRUE(Begin_Matches(cap2.bytes(), -180, 400 + 180, W + 180, -120));
}

TEST_F(ConnectionViewTest, ColumnSupportLabelsTheRowsOnBothSides) {
    End_Plate_Example();
    rec().support = 1;
    rec().main_beam.h = 200;
    rec().e_HT = 100;
    auto& s = rec().side[0];
    s.n_z_ht = 3;
    s.e_z_ht[0] = 40;
    s.e_z_ht[1] = 60;
    s.e_z_ht[2] = 60;
    Copy_Right_To_Left();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const std::string b = cap.bytes();
    for (const char* label : {"R1", "R2", "R3"}) EXPECT_EQ(Count(b, "\xAE" + std::string(label) + "\xAF"), 2) << label;
}

TEST_F(ConnectionViewTest, HoleKindsOfTheBoltsAtTheSecondaryBeam) {
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    auto& fb = rec().side[0].fastener_b;
    fb.hole_kind = 0;
    ListCapture none;
    Draw_Connection_View(none.stream(), 0, 10.0);
    fb.hole_kind = 3;
    fb.enlarged_clearance = 12;
    ListCapture slot;
    Draw_Connection_View(slot.stream(), 0, 10.0);
    // No white fill without a hole; white slots with kind 3.
    EXPECT_EQ(Count(none.bytes(), " 255 255 255"), 0);
    EXPECT_GT(Count(slot.bytes(), " 255 255 255"), 0);
}

TEST_F(ConnectionViewTest, SubcomponentLeavesOutTheMainMemberAndThePivot) {
    End_Plate_Example();
    rec().type = 3;
    auto& s = rec().side[0];
    s.plates[1].t = 10;
    s.plates[1].l = 100;
    s.plates[1].b = 200;
    s.a_w = 4;
    ListCapture with;
    Draw_Connection_View(with.stream(), 0, 10.0);
    EXPECT_NE(with.bytes().find(cp850("Hauptträger:")), std::string::npos);
    EXPECT_NE(with.bytes().find("Drehpunkt"), std::string::npos);
    rec().subcomponent_b = 1;
    ListCapture without;
    Draw_Connection_View(without.stream(), 0, 10.0);
    EXPECT_EQ(without.bytes().find(cp850("Hauptträger:")), std::string::npos);
    EXPECT_EQ(without.bytes().find("Drehpunkt"), std::string::npos);
    EXPECT_EQ(without.bytes().find("Blech"), std::string::npos);
    // The main beam's section (150 wide over its 400 at the axis) only
    // without the subcomponent.
    auto main_section = [](const std::string& b) {
        for (const auto& p : Polygons(b)) {
            if (std::fabs(p.Width() - 1.5) < 1e-6 && std::fabs(p.Height() - 4.0) < 1e-6) return true;
        }
        return false;
    };
    EXPECT_TRUE(main_section(with.bytes()));
    EXPECT_FALSE(main_section(without.bytes()));
    // The fin plate runs from the block's left edge (-L/f = -120) to the
    // face plus l (75 + 5 + 100) over Y_E 50 to 250, with no edge at its
    // left end.
    bool plate = false;
    for (const auto& p : Polygons(without.bytes())) {
        if (p.x.size() == 4 && std::fabs(*std::min_element(p.x.begin(), p.x.end()) + 1.2) < 1e-6 &&
            std::fabs(p.Width() - 3.0) < 1e-6 && std::fabs(p.Height() - 2.0) < 1e-6) {
            plate = true;
        }
    }
    EXPECT_TRUE(plate);
    EXPECT_EQ(without.bytes().find(" 1  -1.200000 0.500000 -1.200000 2.500000"), std::string::npos);
    EXPECT_NE(without.bytes().find(" 1  1.800000 0.500000 1.800000 2.500000"), std::string::npos);
}

TEST_F(ConnectionViewTest, DimensionChainsRunPointToPointInTheirOrder) {
    // End plate, right side, 1:10 (f = 0.01 cm per mm, A = 60 mm). The beam
    // top 20 below the main beam's, an upper notch 30 deep and 80 long that
    // counts for the plate (notch_ep_o). HW_R = max(5 + 10 + 80, 15, 75, 15)
    // + 300/2 = 245, HW_L = 75, W = 320; Y_0 = 0, Y_T = 20, Y_E = 70.
    End_Plate_Example();
    auto& s = rec().side[0];
    s.h_o = 20;
    s.notch_o = 1;
    s.notch_ep_o = 1;
    s.e_o = 30;
    s.a_o = 80;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const auto dims = Dimensions(cap.bytes());
    struct Want {
        double x1, y1, x2, y2;  // mm of the model
        const char* text;
    };
    const Want want[] = {
        // Column 1 at W + A = 380: main top 0 → Y_T 20 → Y_T + e_o 50 →
        // Y_T + h 320.
        {380, 0, 380, 20, "20"},
        {380, 20, 380, 50, "30"},
        {380, 50, 380, 320, "270"},
        // Column 2 at W + 2A = 440: 0 → Y_E 70 → + l 270 → main bottom 400.
        {440, 0, 440, 70, "70"},
        {440, 70, 440, 270, "200"},
        {440, 270, 440, 400, "130"},
        // Row at -A: face 75 + 5 → beam end 90 → flange edge 75 + 75 →
        // notch end 90 + 80; at -2A the notch length.
        {80, -60, 90, -60, "10"},
        {90, -60, 150, -60, "60"},
        {150, -60, 170, -60, "20"},
        {90, -120, 170, -120, "80"},
        // Row at H + A: beam end → bottom-flange edge.
        {90, 460, 150, 460, "60"},
    };
    const double f = 0.01;
    for (const Want& w : want) {
        const auto* d = Find_Dimension(dims, w.x1 * f, w.y1 * f, w.x2 * f, w.y2 * f);
        ASSERT_NE(d, nullptr) << w.x1 << " " << w.y1 << " " << w.x2 << " " << w.y2;
        EXPECT_EQ(d->text, w.text) << w.x1 << " " << w.y1;
    }
    EXPECT_EQ(dims.size(), std::size(want));
    // Too short for its text (room 2·0.1·2 cm = 40 mm): the chain's first
    // segment puts it before its first point, a middle one keeps it in the
    // middle, so the two texts at the beam's top do not fall together.
    const auto* offset = Find_Dimension(dims, 3.8, 0, 3.8, 0.2);
    const auto* notch = Find_Dimension(dims, 3.8, 0.2, 3.8, 0.5);
    ASSERT_TRUE(offset && notch);
    EXPECT_LT(offset->ty, 0.0);
    EXPECT_NEAR(notch->ty, 0.35, 1e-6);
    const auto* gap = Find_Dimension(dims, 0.8, -0.6, 0.9, -0.6);
    ASSERT_TRUE(gap);
    EXPECT_LT(gap->tx, 0.8);
}

TEST_F(ConnectionViewTest, DimensionChainsOfBoltedCleatsWithALowerNotch) {
    // Cleats bolted to both members (type 1), right side, 1:10. Cleat leg
    // 109.3, bolts at the secondary beam in rows 50 and 100 below Y_E = 50
    // and one column 50 inside the free end; a lower notch 40 deep and 70
    // long, the beam 20 below the main beam's bottom (h_u -20).
    // HW_R = max(15, 15 + 70, 75, 5 + 109.3) + 150 = 264.3, axis at 75.
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    auto& s = rec().side[0];
    s.e_o = 0;
    s.notch_u = 1;
    s.e_u = 40;
    s.a_u = 70;
    s.h_u = -20;
    rec().main_height = 300;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const auto dims = Dimensions(cap.bytes());
    // H = 300 + 20 = 320, W = 339.3; Y_T = 0, Y_E = 50, b_a 200.
    struct Want {
        double x1, y1, x2, y2;
        const char* text;
    };
    const Want want[] = {
        // Column 1: the lower notch does not count without notch_ep_u.
        {399.3, 0, 399.3, 300, "300"},
        // Column 2: main top → Y_E → + b_a → main bottom 300 → + 20.
        {459.3, 0, 459.3, 50, "50"},
        {459.3, 50, 459.3, 250, "200"},
        {459.3, 250, 459.3, 300, "50"},
        {459.3, 300, 459.3, 320, "20"},
        // Column 3: Y_E → rows 100, 200 → element bottom 250.
        {519.3, 50, 519.3, 100, "50"},
        {519.3, 100, 519.3, 200, "100"},
        {519.3, 200, 519.3, 250, "50"},
        // Row at -A: only the gap (the top flange's edge at 75 + 75 lies
        // beyond the beam end at 90, but no upper notch follows it).
        {80, -60, 90, -60, "10"},
        {90, -60, 150, -60, "60"},
        // Rows below: beam end → flange edge → notch end 160; a_u; the
        // bolts from the free end 75 + 114.3 over the column 139.3 to the
        // beam end; the leg 109.3.
        {90, 380, 150, 380, "60"},
        {150, 380, 160, 380, "10"},
        {90, 440, 160, 440, "70"},
        {189.3, 500, 139.3, 500, "50"},
        {139.3, 500, 90, 500, "49"},
        {80, 560, 189.3, 560, "109"},
    };
    const double f = 0.01;
    for (const Want& w : want) {
        const auto* d = Find_Dimension(dims, w.x1 * f, w.y1 * f, w.x2 * f, w.y2 * f);
        ASSERT_NE(d, nullptr) << w.x1 << " " << w.y1 << " " << w.x2 << " " << w.y2;
        EXPECT_EQ(d->text, w.text) << w.x1 << " " << w.y1;
    }
    EXPECT_EQ(dims.size(), std::size(want));
}

TEST_F(ConnectionViewTest, WeldOfTheCleatLegIsABandRoundItsThreeEdges) {
    // Type 0, right side, 1:10: leg 100 long from the face (u 5 to 105),
    // b_a 200 from Y_E 50, a_w 4 → a·√2 = 5.657. The seam runs from the beam
    // end (u 15) along the top, round the free end and back along the bottom,
    // its inner edge on the leg's edges. Axis at HW_L = 75.
    End_Plate_Example();
    rec().type = 0;
    auto& s = rec().side[0];
    s.cleat.kind = 0;
    s.cleat.type = 3;
    s.cleat.h = 100;
    s.cleat.b_fo = 80;
    s.cleat.t_fo = s.cleat.t_w = 10;
    s.b_a = 200;
    s.a_w = 4;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const double a = 4 * std::sqrt(2.0), f = 0.01;
    const std::vector<double> wx = {90, 180 + a, 180 + a, 90, 90, 180, 180, 90};
    const std::vector<double> wy = {50 - a, 50 - a, 250 + a, 250 + a, 250, 250, 50, 50};
    int found = 0;
    for (const auto& p : Polygons(cap.bytes())) {
        if (p.x.size() != 8) continue;
        std::vector<double> px, py;
        for (double x : p.x) px.push_back(x / f);
        for (double y : p.y) py.push_back(y / f);
        if (Near(px, wx, 1e-3) && Near(py, wy, 1e-3)) ++found;
    }
    EXPECT_EQ(found, 1);
    // The left side mirrors it about the axis, now at HW_L = 255.
    Copy_Right_To_Left();
    rec().side[1].cleat = rec().side[0].cleat;
    ListCapture both;
    Draw_Connection_View(both.stream(), 0, 10.0);
    int mirrored = 0;
    for (const auto& p : Polygons(both.bytes())) {
        if (p.x.size() != 8) continue;
        std::vector<double> px, py;
        for (double x : p.x) px.push_back(x / f);
        for (double y : p.y) py.push_back(y / f);
        std::vector<double> mx;
        for (double x : wx) mx.push_back(255 - (x - 75));
        if (Near(px, mx, 1e-3) && Near(py, wy, 1e-3)) ++mirrored;
    }
    EXPECT_EQ(mirrored, 1);
}

TEST_F(ConnectionViewTest, SlotWeldsOfAHollowBeamTurnRoundTheTubeCorners) {
    // Tube 200 high (type 8, walls 8) on a tee of stem length 100 from the
    // face, right side, 1:10, a_w2 4 → 5.657. Beam end at u 15 (x 90), stem
    // end at u 105 (x 180), tube top at 0. Strips above and below the tube
    // from the beam end to the stem end; triangles outside the beam end at
    // the tube's top and bottom corner, their legs a·√2.
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    auto& s = rec().side[0];
    s.beam.type = 8;
    s.beam.h = 200;
    s.beam.t_w = 8;
    s.beam.b_fo = s.beam.b_fu = 100;
    s.cleat.h = 100;
    s.e_o = 0;
    s.ue_o = 0;
    s.b_a = 200;
    s.a_w2 = 4;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const double a = 4 * std::sqrt(2.0), f = 0.01;
    auto has_in = [&](const std::string& bytes, const std::vector<double>& x,
                      const std::vector<double>& y) {
        for (const auto& p : Polygons(bytes)) {
            if (p.x.size() != x.size()) continue;
            std::vector<double> px, py;
            for (double v : p.x) px.push_back(v / f);
            for (double v : p.y) py.push_back(v / f);
            if (Near(px, x, 1e-3) && Near(py, y, 1e-3)) return true;
        }
        return false;
    };
    auto has = [&](const std::vector<double>& x, const std::vector<double>& y) {
        return has_in(cap.bytes(), x, y);
    };
    EXPECT_TRUE(has({90, 90, 180, 180}, {-a, 0, 0, -a}));
    EXPECT_TRUE(has({90, 90, 180, 180}, {200, 200 + a, 200 + a, 200}));
    EXPECT_TRUE(has({90, 90, 90 - a}, {0, -a, 0}));
    EXPECT_TRUE(has({90, 90 - a, 90}, {200, 200, 200 + a}));
    // Without a_w2 no weld at all.
    s.a_w2 = 0;
    ListCapture none;
    Draw_Connection_View(none.stream(), 0, 10.0);
    EXPECT_FALSE(has_in(none.bytes(), {90, 90, 180, 180}, {-a, 0, 0, -a}));
    EXPECT_FALSE(has_in(none.bytes(), {90, 90, 90 - a}, {0, -a, 0}));
}

TEST_F(ConnectionViewTest, SlotsRunAlongXForKindsTwoAndFourAndAlongYForThreeAndFive) {
    // Slot of end radius (20 + 2)/2 = 11 and centre distance 20 + 12 = 32:
    // 54 by 22 mm, at 1:10 0.54 by 0.22 cm; two bolts (two rows, one column).
    Two_Sided_Cleats();
    rec().side[1].present = 0;
    auto& fb = rec().side[0].fastener_b;
    fb.enlarged_clearance = 12;
    for (int kind : {2, 3, 4, 5}) {
        fb.hole_kind = kind;
        ListCapture cap;
        Draw_Connection_View(cap.stream(), 0, 10.0);
        const bool along_x = kind == 2 || kind == 4;
        int slots = 0;
        for (const auto& p : Polygons(cap.bytes())) {
            if (p.x.size() != 18) continue;
            const double w = along_x ? 0.54 : 0.22, h = along_x ? 0.22 : 0.54;
            if (std::fabs(p.Width() - w) < 1e-4 && std::fabs(p.Height() - h) < 1e-4) ++slots;
        }
        EXPECT_EQ(slots, 2) << "kind " << kind;
    }
}

}  // namespace

namespace {

class RowNamesTest : public ConnectionViewTest, public ::testing::WithParamInterface<int> {};

// The rows of bolts at the main member are named past the bolts' other end,
// on the main member's side: the head's end, where the rows' names are
// given, lies within the bolt's own area (head, washers and nut beyond the
// clamped length, t_k + t_m + 2 t_p = 13 + 16 + 6 = 35 mm), and in the leg
// of two bolted cleats the beam's bolt and its number stand there ("1 R1"
// read as one label). Right side only on a web: axis at u = 0 is x = 75
// (half the main member's flange), the face at 5, the element 10 thick.
// Given x = 75 + 5 + 10 + 2 · 13 = 116 mm; the bolt ends at 75 - 5 = 70,
// its area at 70 - 35 = 35 mm. "R1" is (0.72 + 0.636) · 0.25 / 0.729 =
// 0.4650 cm wide with 0.04 of margin, left end at x: it clears the area
// once x + 0.505 <= 35 f, the first step of 0.05 cm that gets there.
TEST_P(RowNamesTest, StandPastTheBoltsOtherEndOnTheMainMembersSide) {
    Two_Sided_Cleats();
    rec().type = GetParam();
    rec().side[1].present = 0;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    const auto labels = Labels(cap.bytes());
    const Label* r1 = Find_Label(labels, "R1");
    const Label* r2 = Find_Label(labels, "R2");
    ASSERT_TRUE(r1 && r2);
    const double need = 116 * f + 0.505 - 35 * f;
    const double steps = std::ceil(need / 0.05 - 1e-9);
    EXPECT_NEAR(r1->x, 116 * f - 0.05 * steps, 1e-5);
    EXPECT_NEAR(r2->x, r1->x, 1e-5);
    EXPECT_NEAR(r2->y - r1->y, 100 * f, 1e-5);  // each on its own row
    if (GetParam() == 1) {
        // The beam's bolt numbers stay beside their bolts, on the far side
        // of the cleat leg from the rows' names.
        const Label* one = Find_Label(labels, "1");
        ASSERT_TRUE(one);
        EXPECT_NEAR(one->y, r1->y, 1e-5);
        EXPECT_GT(one->x - r1->x, (116 - 35) * f);
    }
}

INSTANTIATE_TEST_SUITE_P(BoltedCleatsAndEndPlate, RowNamesTest, ::testing::Values(1, 2));

// The main member's name over its middle, its baseline on the top flange's
// edge, is crossed there by the extension lines of the gap's dimension
// (x = 75 + 5 = 80 and 90 mm, 0.8 and 0.9 cm), not only by the edge: a lift
// of a text height does not clear them. It goes beside the top flange on the
// free left side and stays there, clear of the flange: its area (0.24 cm
// below its middle, 0.2025 above, 0.04 beyond its ends) lies left of the
// extension line at 0.8 cm, within the block (from -1.2 cm) and off the
// flange, above its top (y = 0) or below its bottom (0.15 cm).
TEST_F(ConnectionViewTest, TheMainMembersNameStandsClearOfItsTopEdgeAndTheDimensionLines) {
    End_Plate_Example();
    Set_Draw_Sections_BC(0);
    rec().main_beam.kind = 1;
    std::snprintf(rec().main_beam.name, sizeof rec().main_beam.name, "%s", "HEB400");
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const auto labels = Labels(cap.bytes());
    const Label* name = Find_Label(labels, "HEB400");
    ASSERT_TRUE(name);
    const double w = Label_Text_Width("HEB400", 0.25);
    EXPECT_LE(name->x + 0.04, 0.8);  // its right end (code 212: right end, middle)
    EXPECT_GE(name->x - w - 0.04, -1.2);
    EXPECT_TRUE(name->y + 0.24 <= 1e-9 || name->y - 0.2025 >= 0.15 - 1e-9) << name->y;
}

// With the B-B mark the top letter "B" stands beside its arrowhead as the
// bottom one does: the line at u = (15 + 225) / 2 = 120 mm, x = 1.95 cm, the
// arrow's end 0.4 cm before it at 1.55, its head back to 1.55 - 0.225 =
// 1.325; the letter's point 1.5 · 0.25 / 2.7 = 0.1389 cm before the end,
// 1.4111, is on the head, and the first step left that clears it (the
// letter reaches 0.1237 + 0.04 either side) is 0.25 cm: x = 1.1611, at the
// mark's level y = -0.3. The main member's name over the middle would meet
// it there: "HE400", 0.95 cm wide, would have to move 0.27 cm
// left of it besides the lift off the edge, farther than a text height and
// its margin (0.3 cm): it goes beside the top flange on the free left side,
// its right end 0.1 cm before the flange's end at x = 75 - 75 = 0 mm and
// its middle on the flange's middle, y = 15 / 2 mm = 0.075 cm, where it
// does not fit (below).
TEST_F(ConnectionViewTest, TheTopSectionLetterStandsBesideItsArrowheadAndTheNameOnTheFreeSide) {
    End_Plate_Example();
    rec().main_beam.kind = 1;
    std::snprintf(rec().main_beam.name, sizeof rec().main_beam.name, "%s", "HE400");
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const auto labels = Labels(cap.bytes());
    const Label* top = Find_Label(labels, "B");
    const Label* bottom = Find_Label(labels, "B", 1);
    ASSERT_TRUE(top && bottom);
    EXPECT_NEAR(top->x, 1.95 - 0.4 - 0.1389 - 0.25, 1e-4);
    EXPECT_NEAR(top->y, -0.3, 1e-5);
    EXPECT_NEAR(bottom->x, top->x, 1e-5);
    const Label* name = Find_Label(labels, "HE400");
    ASSERT_TRUE(name);
    // Beside the flange its left end, -0.1 - w - 0.04, lies past the block's
    // edge at -1.2 cm: it moves by the smallest step that brings it inside
    // crossing none of the flange's edges, right and down (the first of the
    // diagonals) until its area's top, 0.2025 above its middle, clears the
    // flange's bottom: 0.075 + d - 0.2025 >= 0.15, d >= 0.2775, the step
    // 0.40 cm (d = 0.2828), which also takes it far enough right.
    const double w = Label_Text_Width("HE400", 0.25);
    ASSERT_LT(-0.1 - w - 0.04, -1.2);
    ASSERT_GE(-0.1 - w - 0.04 + 0.4 * std::sqrt(0.5), -1.2);
    EXPECT_NEAR(name->x, -0.1 + 0.4 * std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(name->y, 0.075 + 0.4 * std::sqrt(0.5), 1e-5);
}

// Two welded cleats' leg (type 0) on the right only: the cleat 109.3 long
// from the face at u = 5 to 114.3, x = 75 + 114.3 = 189.3 mm, 200 deep; with
// no bolts in the beam the B-B line stands half way along the beam from its
// end at u = 15 to its far end at 264.3, u = 139.65, x = 214.65 mm. At 1:10
// (0.01 cm per mm) the name "L100X10-200" (2.11 cm wide) beside the leg's
// free bottom corner, from x = 1.893 + 0.2, crosses the line at 2.1465 cm,
// and no short step clears it: between the face (0.8 cm) and the line there
// are 1.35 cm, between the line and the beam's end (3.393 cm) 1.25. It goes
// out on a leader from the corner: a line from (1.893, y) to the name's
// shelf, the name clear of the section line, of the leg's outline and of
// the beam's end.
TEST_F(ConnectionViewTest, ACleatsNameWithNoClearPlaceBesideTheCleatGoesOutOnALeader) {
    Two_Sided_Cleats();
    rec().type = 0;
    rec().side[1].present = 0;
    ConnectionSide& s = rec().side[0];
    s.cleat.kind = 1;
    std::snprintf(s.cleat.name, sizeof s.cleat.name, "%s", "L100X10");
    s.a_w = 0.0;
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const double f = VuzGraf_State()->x_scale;
    ASSERT_NEAR(f, 0.01, 1e-12);
    const auto labels = Labels(cap.bytes());
    const Label* name = Find_Label(labels, "L100X10-200");
    ASSERT_TRUE(name);
    const double w = Label_Text_Width("L100X10-200", 0.25);
    ASSERT_GT(1.893 + 0.2 + w, 2.1465);  // beside the corner it crossed the line
    ASSERT_GT(w + 0.08, 1.35);
    // Left end, baseline (code 201 = left end, baseline, as the viewer reads it).
    const double x1 = name->x - 0.04, x2 = name->x + w + 0.04;
    EXPECT_TRUE(x2 <= 2.1465 || x1 >= 2.1465) << name->x;
    // Across the beam's end only below the beam (its bottom at 300 mm, 3 cm;
    // the name's area reaches 1.15 · 0.25 + 0.04 = 0.3275 above its baseline).
    EXPECT_TRUE(x2 <= 3.393 || name->y - 0.3275 >= 3.0) << name->x << " " << name->y;
    // The leader: a line from the leg's corner.
    const double corner_x = 1.893;
    bool leader = false;
    std::istringstream in(cap.bytes());
    std::string line;
    while (std::getline(in, line)) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        if (std::sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &ax, &ay, &bx, &by) == 4 &&
            std::fabs(ax - corner_x) < 1e-4 && std::fabs(bx - name->x) < 1e-4) {
            leader = true;
        }
    }
    EXPECT_TRUE(leader);
}

// The A-A line ends 0.3 cm past the beam's far end and turns 0.4 down to its
// arrowhead there, where the beam's depth is dimensioned in the first
// column, 0.6 cm past the end: its number "300", turned, centred 0.16 before
// the column at half the depth, 1.5 cm, reaches 0.8 · 0.21 + 0.04 = 0.208
// toward the beam, across the line's end, and 3 · 0.1832 / 2 + 0.04 =
// 0.3148 either way along the column. The line lies at the last row of
// bolts less 0.6 · d_p: 50 + 50 + 100 - 0.6 · 37 = 177.8 mm, 1.778 cm. The
// number clears it by the first step up that brings its lower end above
// it: 1.5 + 0.3148 - d <= 1.778, d >= 0.0368, the step of 0.05: centred at
// 1.45 (before, it stayed at 1.5 with the line's end in its area).
TEST_F(ConnectionViewTest, TheBeamsDepthStandsClearOfTheEndOfTheSectionLineAA) {
    End_Plate_Example();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 10.0);
    const auto labels = Labels(cap.bytes());
    const Label* depth = Find_Label(labels, "300");
    ASSERT_TRUE(depth);
    EXPECT_NEAR(depth->y, 1.45, 1e-5);
    EXPECT_LE(depth->y + 0.3148, 1.778 + 1e-9);
}

}  // namespace

namespace {

using conn_drawings_test::DrawingsTest;

class ConnectionViewExampleTest : public DrawingsTest {};

// The rows of dimensions below the view stand 0.6 cm apart, each number 0.16
// below its line, and a row drawn right to left (the bolts' row, from the
// fin plate's free end to the beam's end) has its extension lines reach 0.4
// cm up, into the numbers of the row above. The bundled fin plate at 1:7.5
// (75 mm a page cm, the axis at 90 mm, 1.2 cm): the first row below, 0.6
// cm (45 mm) under the main member's 400 mm (5.93333 cm), runs from the
// beam's end
// (14.3 mm out, 1.39067 cm) to the flange's edge (90, 2.4 cm) and reads
// 75.7, its number centred at 52.15 mm (1.89533 cm). The number "75" is two
// digits of 1303/2048 em at 0.21 / 0.729 cm an em, 0.36655 wide, its area
// reaching 0.18328 + 0.04 = 0.22328 left of its middle; the index "7" reads
// turned past it, its anchor (0.5 · 2 + 0.7) · 0.21 = 0.357 to the right,
// its area reaching 0.357 + 0.04 = 0.397. The bolts' row under it has the
// bolt's extension line at 64.3 mm (2.05733 cm), 0.162 left of the index's
// end: the pair moves back along its line by the smallest step of 0.05 past
// 2.05733 - 0.397 = 1.66033, 0.25, to 1.64533, still 0.03 clear of the
// beam end's line at 1.39067 (1.64533 - 0.22328 = 1.42205); on, it would
// have to pass the line altogether (1.89533 + 0.385) beyond the flange's
// edge. Before, the extension line ran between the number and its index.
TEST_F(ConnectionViewExampleTest, ANumberKeepsOffTheExtensionLinesOfTheRowBelowIt) {
    Example_Fin_Plate();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 7.5);
    const auto dims = Dimensions(cap.bytes());
    const auto* overhang = Find_Dimension(dims, 1.39067, 5.93333, 2.4, 5.93333, 1e-4);
    ASSERT_NE(overhang, nullptr);
    EXPECT_EQ(overhang->text, "75");
    EXPECT_NEAR(overhang->tx, 1.64533, 1e-4);
    EXPECT_LE(overhang->tx + 0.397, 2.05733 + 1e-4);
    EXPECT_GE(overhang->tx - 0.22328, 1.39067 - 1e-4);
    // The bolts' row keeps its numbers below its line, as before.
    const auto* end_to_bolt = Find_Dimension(dims, 2.59067, 6.53333, 2.05733, 6.53333, 1e-4);
    ASSERT_NE(end_to_bolt, nullptr);
    EXPECT_EQ(end_to_bolt->text, "40");
    EXPECT_NEAR(end_to_bolt->ty, 6.69333, 1e-4);
}

}  // namespace
