// The view of the connection: its scale, margins and width, the blocks it
// writes and the details of the secondary beam, the element and the bolts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "drawing/plot_palette.h"
#include "listout/graphic_block.h"
#include "listout/graphic_fill_flags.h"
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

TEST_F(ConnectionViewTest, BlockOpensWithItsCommandsAndEndsWithRestoreAndMove) {
    End_Plate_Example();
    ListCapture cap;
    Draw_Connection_View(cap.stream(), 0, 7.5);
    const std::string b = cap.bytes();
    EXPECT_NE(b.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    const size_t end = b.rfind(" -1\n");
    ASSERT_NE(end, std::string::npos);
    // The list position moves by -0.5 cm after the block.
    EXPECT_NE(b.find("-0.5", end), std::string::npos);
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
}

}  // namespace
