// Label placement: a label keeps its point where nothing is taken there and
// otherwise moves by the smallest step that clears it, along its leader or
// to the free side, never out of its block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <string>

#include "graphic_capture.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"

namespace {

// The letter "A" at the default height: 1401/2048 em of 0.25 / 0.729 cm per
// em = 0.2346 cm wide (as the viewer sets it); its area with the margins of
// 0.04 cm on both sides is 0.3146 cm wide and 1.45 * 0.25 + 0.08 = 0.4425 cm
// high.
constexpr double kAreaWidth = 1401.0 / 2048 * 0.25 / 0.729 + 0.08;
constexpr double kAreaHeight = 1.45 * 0.25 + 0.08;

class LabelPlacement : public ::testing::Test {
protected:
    void SetUp() override { VuzGraf_ResetState(); }
    void TearDown() override {
        VuzGraf_ResetState();
        Labels_Clear();
    }
    // A block of 10 × 10 world units at the scale (cm per unit), y up or down.
    void Begin(double scale, bool downward = false) {
        VuzGraf_Begin(list.stream(), 0, downward ? 10 : 0, 10, downward ? 0 : 10, scale, scale, 0.0, nullptr);
        Take(list);
    }
    ListCapture list;
};

TEST_F(LabelPlacement, AClearLabelKeepsItsPointAndIsWrittenAsAPlainText) {
    Begin(1.0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 5.0);
    Label_Text(5.0, 5.0, 4, 4, 0.0, 0.0, "%s", "A");
    const std::string placed = Take(list);
    VuzGraf_TextAlignedF(2.0, 2.0, 4, 4, "%s", "A");
    const std::string plain = Take(list);
    EXPECT_EQ(placed, " 9 5.000000 5.000000 5.000000 5.000000 210 \xAE"
                      "A\xAF\n");
    EXPECT_EQ(plain, " 9 2.000000 2.000000 2.000000 2.000000 210 \xAE"
                     "A\xAF\n");
}

TEST_F(LabelPlacement, EveryWrittenTextTakesItsAreaAndABlockStartsEmpty) {
    Begin(1.0);
    VuzGraf_TextAlignedF(5.0, 5.0, 4, 4, "%s", "A");
    ASSERT_EQ(Labels_Count(), 1);
    const LabelArea a = Labels_Get(0);
    EXPECT_NEAR(a.x2 - a.x1, kAreaWidth, 1e-9);
    EXPECT_NEAR(a.y2 - a.y1, kAreaHeight, 1e-9);
    EXPECT_NEAR((a.x1 + a.x2) / 2, 5.0, 1e-9);
    Begin(1.0);
    EXPECT_EQ(Labels_Count(), 0);
}

// On top of an earlier text the letter needs a shift above 0.3146 cm to the
// side (0.35 in steps of 0.05) or above 0.4425 cm up or down (0.45): it
// goes 0.35 to the right. Along a vertical leader it goes 0.45 up. In a
// block of 2 cm per unit the same page steps are half the world units.
TEST_F(LabelPlacement, ALabelOnAnotherMovesByTheSmallestStepThatClearsIt) {
    struct Case {
        const char* what;
        double scale;
        bool downward;
        double dx, dy;
        double want_x, want_y;
    };
    const Case cases[] = {
        {"free side", 1.0, false, 0.0, 0.0, 5.35, 5.0},
        {"along an upward leader", 1.0, false, 0.0, 1.0, 5.0, 5.45},
        {"along a downward leader", 1.0, false, 0.0, -1.0, 5.0, 4.55},
        {"free side at 2 cm per unit", 2.0, false, 0.0, 0.0, 5.175, 5.0},
        {"free side in a block with y down", 1.0, true, 0.0, 0.0, 5.35, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(c.scale, c.downward);
        VuzGraf_TextAlignedF(5.0, 5.0, 4, 4, "%s", "B");
        double x = 5.0, y = 5.0;
        EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, c.dx, c.dy), 1);
        EXPECT_NEAR(x, c.want_x, 1e-9);
        EXPECT_NEAR(y, c.want_y, 1e-9);
    }
}

// A part of 1 cm about the point on its right half: the label cannot go
// right within 1 cm; left it clears at 0.2 (its half width with margin
// 0.1635 beyond the part's left edge at 5.0).
TEST_F(LabelPlacement, APartTakesItsAreaAndIsGivenBack) {
    Begin(1.0);
    Labels_Add_Part(5.0, 4.0, 6.0, 6.0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 1.0, 0.0), 1);
    EXPECT_NEAR(x, 4.8, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);
    Labels_Remove(0);
    x = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 1.0, 0.0), 0);
    EXPECT_EQ(x, 5.0);
}

// Onwards along a leader only: a part just ahead of the label is passed
// (right edge 5.5, the area's half width 0.16345 beyond it: 0.70), even
// where going back would clear it sooner.
TEST_F(LabelPlacement, OnwardsAlongALeaderNeverBack) {
    Begin(1.0);
    Labels_Add_Part(4.9, 4.0, 5.5, 6.0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place_Onwards(&x, &y, 4, 4, "A", 0.25, 0.0, 2.0, 0.0), 1);
    EXPECT_NEAR(x, 5.7, 1e-9);
    x = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 2.0, 0.0), 1);
    EXPECT_NEAR(x, 4.7, 1e-9);
}

// The search steps up to its reach of 3 cm, and what stands at the far end
// of the reach still stops a step. A part from x 2.0 to 7.7 covers the
// label at 5.0; to the right its left edge (centre - 0.1573) must reach
// 7.7, a step of 2.9 (2.85 leaves it at 7.6927); to the left its right edge
// (centre + 0.1573) must come to 2.0, beyond the reach. At 7.9 the label
// spans 7.7427 to 8.0573, at 8.0 (the last step) 7.8427 to 8.1573.
TEST_F(LabelPlacement, WhatStandsAtTheEndOfTheReachStillStopsAStep) {
    struct Case {
        const char* what;
        LabelArea area;      // a further taken area, none when empty
        double line_x;       // a further vertical line, none when negative
        int want_moved;
        double want_x;
    };
    const Case cases[] = {
        {"nothing further", {0, 0, 0, 0}, -1.0, 1, 7.9},
        {"an area that both last steps meet", {8.05, 4.0, 8.2, 6.0}, -1.0, 0, 5.0},
        {"an area just beyond the step of 2.9", {8.06, 4.0, 8.2, 6.0}, -1.0, 1, 7.9},
        {"a line through both last steps", {0, 0, 0, 0}, 8.0, 0, 5.0},
        {"a line beyond the step of 2.9", {0, 0, 0, 0}, 8.1, 1, 7.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1.0);
        Labels_Add_Part(2.0, 4.0, 7.7, 6.0);
        if (c.area.x2 > c.area.x1) Labels_Add_Area(c.area);
        if (c.line_x >= 0.0) Labels_Add_Line(c.line_x, 0.0, c.line_x, 10.0);
        double x = 5.0, y = 5.0;
        EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 1.0, 0.0), c.want_moved);
        EXPECT_NEAR(x, c.want_x, 1e-9);
        EXPECT_EQ(y, 5.0);
    }
}

TEST_F(LabelPlacement, ALabelStaysWithinItsBlock) {
    Begin(1.0);
    // Centred at the top edge: half its height (0.22125) sticks out, 0.25
    // down clears it.
    double x = 5.0, y = 10.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 9.75, 1e-9);
}

TEST_F(LabelPlacement, ALabelWithNoClearPlaceInReachKeepsItsPoint) {
    Begin(1.0);
    Labels_Add_Part(0.0, 0.0, 10.0, 10.0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 5.0);
}

// Alignment decides which side of the point the area covers; a vertical
// text (0x100) covers the turned area.
TEST_F(LabelPlacement, TheAreaFollowsAlignmentAndAngle) {
    Begin(1.0);
    const double w = Label_Text_Width("10", 0.25);
    EXPECT_NEAR(w, 2 * 1303.0 / 2048 * 0.25 / 0.729, 1e-12);  // a digit is 1303/2048 em
    const LabelArea right_end = Label_Text_Area(5.0, 5.0, 2, 1, "10", 0.25, 0.0);
    EXPECT_NEAR(right_end.x2, 5.04, 1e-9);
    EXPECT_NEAR(right_end.y1, 5.0 - 0.075 - 0.04, 1e-9);
    const LabelArea top = Label_Text_Area(5.0, 5.0, 0, 3, "10", 0.25, 0.0);
    EXPECT_NEAR(top.x1, 4.96, 1e-9);
    EXPECT_NEAR(top.y2, 5.0 - 0.25 + 1.15 * 0.25 + 0.04, 1e-9);
    const LabelArea turned = Label_Text_Area(5.0, 5.0, 4, 4, "10", 0.25, 90.0);
    EXPECT_NEAR(turned.y2 - turned.y1, w + 0.08, 1e-9);
}

TEST_F(LabelPlacement, TheTextHeightFollowsSaveAndRestore) {
    Begin(1.0);
    EXPECT_EQ(Labels_Text_Height(), 0.25);
    VuzGraf_SaveState();
    VuzGraf_BoxedText(1.0, 1.0, 0.4, "X");
    EXPECT_EQ(Labels_Text_Height(), 0.4);
    VuzGraf_RestoreState();
    EXPECT_EQ(Labels_Text_Height(), 0.25);
}


// A line crosses an area when a piece of it with a length lies inside;
// along an edge, through a corner or ending on an edge it only touches.
TEST(LabelLines, ALineCrossesAnAreaOnlyThroughItsInside) {
    const LabelArea a{0, 0, 1, 1};
    struct Case { const char* what; double x1, y1, x2, y2; bool crosses; };
    const Case cases[] = {
        {"through", 0.5, -1, 0.5, 2, true},
        {"diagonal through", -1, -1, 2, 2, true},
        {"wholly inside", 0.2, 0.2, 0.8, 0.3, true},
        {"from inside out", 0.5, 0.5, 3, 0.5, true},
        {"along an edge", 0, -1, 0, 2, false},
        {"through a corner", 0, 2, 2, 0, false},
        {"ending on an edge", -1, 0.5, 0, 0.5, false},
        {"beside", 2, 0, 3, 1, false},
        {"a point inside", 0.5, 0.5, 0.5, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Labels_Line_Crosses(a, c.x1, c.y1, c.x2, c.y2), c.crosses);
        EXPECT_EQ(Labels_Line_Crosses(a, c.x2, c.y2, c.x1, c.y1), c.crosses);
    }
}

// "A" centred at (5, 5): its area runs from x 4.84270 to 5.15730 and from
// y 4.76 to 5.2025 (see kAreaWidth, kAreaHeight; the middle alignment puts
// the baseline 0.125 below the point). An edge at x = 5.1 crosses it: to
// the right it clears at a step of 0.30 (x1 = 5.14270), to the left at 0.10
// (x2 = 5.05730 < 5.1), so it goes 0.10 left. A line along y = 5.1 with an
// upward leader: up needs 0.35 (y1 = 5.11), down 0.15 (y2 = 5.0525); both
// ways it goes down, onwards it goes up.
TEST_F(LabelPlacement, ALabelCrossingALineMovesByTheSmallestStepThatClearsIt) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;  // the line (outline: the rectangle's corners)
        bool outline;
        double dx, dy;
        bool onwards;
        double want_x, want_y;
    };
    const Case cases[] = {
        {"an edge, free side", 5.1, 0, 5.1, 10, false, 0, 0, false, 4.90, 5.0},
        {"the outline of a part the label stands in", 3, 3, 5.1, 7, true, 0, 0, false, 4.90, 5.0},
        {"a line across, along a leader both ways", 0, 5.1, 10, 5.1, false, 0, 1, false, 5.0, 4.85},
        {"a line across, onwards along a leader", 0, 5.1, 10, 5.1, false, 0, 1, true, 5.0, 5.35},
        {"a line beside", 6, 0, 6, 10, false, 0, 0, false, 5.0, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1.0);
        if (c.outline) Labels_Add_Outline(c.x1, c.y1, c.x2, c.y2);
        else Labels_Add_Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Labels_Count(), 0);  // lines are no areas
        double x = 5.0, y = 5.0;
        if (c.onwards) Label_Place_Onwards(&x, &y, 4, 4, "A", 0.25, 0.0, c.dx, c.dy);
        else Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, c.dx, c.dy);
        EXPECT_NEAR(x, c.want_x, 1e-9);
        EXPECT_NEAR(y, c.want_y, 1e-9);
    }
}

// In a block of 2 cm per unit the line is in world units: the edge at
// x = 5.05 lies 0.1 page cm right of the point, the area's half width is
// 0.16346 page cm, so the label needs 0.06346 cm to the left: 0.10 page cm,
// 0.05 world units. Lines taken for one label are given back, and a new
// block starts without them.
TEST_F(LabelPlacement, LinesAreInTheBlocksScaleAndAreGivenBack) {
    Begin(2.0);
    Labels_Add_Line(5.05, 0, 5.05, 10);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(x, 4.95, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);
    const int before = Labels_Lines_Count();
    Labels_Add_Outline(4.9, 4.9, 5.1, 5.1);
    EXPECT_EQ(Labels_Lines_Count(), before + 4);
    Labels_Remove_Lines(before);
    EXPECT_EQ(Labels_Lines_Count(), before);
    Begin(2.0);
    EXPECT_EQ(Labels_Lines_Count(), 0);
    x = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
}


// A name over its sizes moves as one: "A" at (5, 5) under "A" at (5, 5.5)
// cover y 4.76 to 5.7025 together. A line along y = 5.6 crosses only the
// upper one; the pair clears it 0.15 down (y2 = 5.5525; up would need
// 0.85), while the lower text alone would have stayed.
TEST_F(LabelPlacement, ALabelOfTwoTextsIsPlacedByTheAreaOfBoth) {
    Begin(1.0);
    Labels_Add_Line(0, 5.6, 10, 5.6);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
    const LabelArea both = Labels_Union(Label_Text_Area(5.0, 5.0, 4, 4, "A", 0.25, 0.0),
                                        Label_Text_Area(5.0, 5.5, 4, 4, "A", 0.25, 0.0));
    EXPECT_NEAR(both.y1, 4.76, 1e-9);
    EXPECT_NEAR(both.y2, 5.7025, 1e-9);
    EXPECT_EQ(Label_Place_Area(&x, &y, both, 0.0, 0.0), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 4.85, 1e-9);
}

// The lines the writer draws while a drawing draws its parts are taken as
// the parts' lines (spans nest); the lines of leaders, dimensions and marks,
// drawn outside a span, are not. The edge drawn at x = 5.1 then moves "A"
// at (5, 5) 0.10 to the left, as the same line given by hand does.
TEST_F(LabelPlacement, LinesDrawnAsPartsAreTakenOthersAreNot) {
    Begin(1.0);
    VuzGraf_Line(0, 0, 10, 10);
    EXPECT_EQ(Labels_Lines_Count(), 0);
    EXPECT_FALSE(Labels_Taking_Parts());
    {
        LabelPartsSpan part;
        VuzGraf_Line(5.1, 0, 5.1, 10);
        {
            LabelPartsSpan inner;
            VuzGraf_Rectangle(1, 1, 2, 2);
        }
        EXPECT_TRUE(Labels_Taking_Parts());
        EXPECT_EQ(Labels_Lines_Count(), 5);
    }
    EXPECT_FALSE(Labels_Taking_Parts());
    VuzGraf_Line(0, 10, 10, 0);
    EXPECT_EQ(Labels_Lines_Count(), 5);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(x, 4.90, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);
}

// A deferred label is written when the drawing writes its deferred labels,
// so it finds the parts drawn after it was asked for: the edge at x = 5.1
// moves it 0.10 to the left (as above). What a block leaves unwritten is
// forgotten with the next block.
TEST_F(LabelPlacement, ADeferredLabelFindsThePartsDrawnAfterIt) {
    Begin(1.0);
    Labels_Defer([] { Label_Text(5.0, 5.0, 4, 4, 0.0, 0.0, "%s", "A"); });
    EXPECT_EQ(Take(list), "");
    {
        LabelPartsSpan part;
        VuzGraf_Line(5.1, 0, 5.1, 10);
    }
    Take(list);
    Labels_Write_Deferred();
    EXPECT_EQ(Take(list), " 9 4.900000 5.000000 4.900000 5.000000 210 \xAE"
                          "A\xAF\n");
    Labels_Write_Deferred();
    EXPECT_EQ(Take(list), "");
    Labels_Defer([] { Label_Text(5.0, 5.0, 4, 4, 0.0, 0.0, "%s", "A"); });
    Begin(1.0);
    Labels_Write_Deferred();
    EXPECT_EQ(Take(list), "");
}

// A label on a leader keeps clear of the parts' lines only where a step of
// at most 1 cm does it. "A" at (5, 5) going up under an area up to y = 5.1
// and lines every 0.3 from y = 5.1 to 6.9: its area (0.4425 high) holds a
// line at every step up to 1 cm, so it keeps clear of the area only, at the
// first step with y1 = 4.76 + s >= 5.1, s = 0.35. Clearing the lines too it
// would have gone up to y1 > 6.9, s = 2.15, a long leader over the drawing.
TEST_F(LabelPlacement, ALabelOnALeaderClearsLinesOnlyWithinAShortStep) {
    Begin(1.0);
    Labels_Add_Area(LabelArea{4.9, 4.9, 5.1, 5.1});
    for (int k = 0; k <= 6; ++k) Labels_Add_Line(0, 5.1 + 0.3 * k, 10, 5.1 + 0.3 * k);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place_Onwards(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 1.0), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 5.35, 1e-9);
}

// A number beside its bolt moves along its row only within the reach given
// (to its bolt's other side), else to the nearest free side. "A" at (5, 5)
// (area x 4.83654..5.16346, y 4.76..5.2025):
// - an edge at x = 5.1: along x it clears 0.10 to the left (x2 = 5.06346);
// - a line along y = 5.1: along x nothing clears; the free side is 0.15
//   down (y2 = 5.0525; up would need 0.35).
TEST_F(LabelPlacement, ANumberMovesAlongItsRowWithinReachElseToTheFreeSide) {
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double want_x, want_y;
    };
    const Case cases[] = {
        {"an edge across the row", 5.1, 0, 5.1, 10, 4.90, 5.0},
        {"a line along the row", 0, 5.1, 10, 5.1, 5.0, 4.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1.0);
        Labels_Add_Line(c.x1, c.y1, c.x2, c.y2);
        double x = 5.0, y = 5.0;
        EXPECT_EQ(Label_Place_Near(&x, &y, 4, 4, "A", 0.25, 1.0, 0.0, 0.5), 1);
        EXPECT_NEAR(x, c.want_x, 1e-9);
        EXPECT_NEAR(y, c.want_y, 1e-9);
    }
}

// A dimension's text keeps clear of other texts but not of the parts'
// lines (moved off its segment it would read as another length): the edge
// at x = 5.1 leaves "A" at (5, 5); an area x 5.1..5.3 moves it along x by
// 0.10 to the left (x2 = 5.06346; to the right x1 >= 5.3 needs 0.50).
TEST_F(LabelPlacement, ADimensionTextKeepsClearOfTextsNotOfLines) {
    Begin(1.0);
    Labels_Add_Line(5.1, 0, 5.1, 10);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place_Clear_Of_Areas(&x, &y, 4, 4, "A", 0.25, 0.0, 1.0, 0.0), 0);
    EXPECT_EQ(x, 5.0);
    Labels_Add_Area(LabelArea{5.1, 4.9, 5.3, 5.1});
    EXPECT_EQ(Label_Place_Clear_Of_Areas(&x, &y, 4, 4, "A", 0.25, 0.0, 1.0, 0.0), 1);
    EXPECT_NEAR(x, 4.90, 1e-9);
    EXPECT_NEAR(y, 5.0, 1e-9);
}

// A text of blanks (a dimension's empty index is written as one) has no ink:
// it takes no area, and a label beside it keeps its point.
TEST_F(LabelPlacement, ATextOfBlanksTakesNoArea) {
    Begin(1.0);
    VuzGraf_TextAlignedF(5.0, 5.0, 4, 4, "%s", " ");
    VuzGraf_TextAlignedF(5.0, 5.0, 4, 4, "%s", "   ");
    EXPECT_EQ(Labels_Count(), 0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
    VuzGraf_TextAlignedF(5.0, 5.0, 4, 4, "%s", " A");
    EXPECT_EQ(Labels_Count(), 1);
}

// The arrowheads of a section mark, taken before the mark is drawn (for the
// dimension numbers written first), are the areas the drawn mark takes. The
// line from (1, 5) to (5, 5) at size 0.2: its ends turn 2 · 0.2 = 0.4 off it,
// to y = 5.4; each head runs 0.26 back from its end at 60 degrees either
// side of the stroke: 0.26 · cos 60 = 0.13 across, 0.26 · sin 60 = 0.2252
// along it. Only the ends with a label have a head.
TEST_F(LabelPlacement, TheArrowheadsOfASectionMarkAreTakenWhereItDrawsThem) {
    Begin(1.0);
    VuzGraf_SectionMarkTakeArrowheads(1.0, 5.0, 5.0, 5.0, 0.2, nullptr, "A");
    ASSERT_EQ(Labels_Count(), 1);
    const LabelArea head = Labels_Get(0);
    EXPECT_NEAR(head.x1, 5.0 - 0.13, 1e-9);
    EXPECT_NEAR(head.x2, 5.0 + 0.13, 1e-9);
    EXPECT_NEAR(std::min(head.y1, head.y2), 5.4, 1e-9);
    EXPECT_NEAR(std::max(head.y1, head.y2), 5.4 + 0.26 * std::sqrt(0.75), 1e-9);
    EXPECT_TRUE(Take(list).empty());  // nothing drawn

    Labels_Clear();
    VuzGraf_SectionMarkLine(1.0, 5.0, 5.0, 5.0, 0.2, nullptr, "A");
    ASSERT_GE(Labels_Count(), 1);
    const LabelArea drawn = Labels_Get(0);
    EXPECT_DOUBLE_EQ(drawn.x1, head.x1);
    EXPECT_DOUBLE_EQ(drawn.y1, head.y1);
    EXPECT_DOUBLE_EQ(drawn.x2, head.x2);
    EXPECT_DOUBLE_EQ(drawn.y2, head.y2);
}

}  // namespace

namespace {

// The x and y of the aligned text «text» in the bytes (-1 when absent).
std::pair<double, double> Text_Point(const std::string& bytes, const std::string& text) {
    const size_t at = bytes.find("\xAE" + text + "\xAF");
    if (at == std::string::npos) return {-1.0, -1.0};
    const size_t start = bytes.rfind('\n', at);
    double x = -1.0, y = -1.0;
    std::sscanf(bytes.c_str() + (start == std::string::npos ? 0 : start + 1), " 9 %lf %lf", &x, &y);
    return {x, y};
}

}  // namespace

// An axis label of the axis cross (the weld mark's arrows) stands beside its
// arrowhead; where a part's edge runs through it (the "z" of a section on
// its web or fillet), it moves to the nearest free side. The upward arrow of
// 0.5 cm from (5, 5) ends at (5, 5.5); its label stands 0.18 on and 0.18
// beside it, centred at (5.18, 5.68). "y" is 1212/2048 em · 0.25 / 0.729 = 0.2030
// cm wide, its area reaches 0.1015 + 0.04 = 0.1415 cm either side: a part's
// edge at x = 5.18 is cleared by the first step of 0.15 to the right.
TEST_F(LabelPlacement, AnAxisLabelOnAPartsEdgeMovesToTheFreeSide) {
    Begin(1.0);
    VuzGraf_WeldSymbol(5.0, 5.0, "y", "z", 3.141592653589793 / 2.0, 0.5);
    const auto free = Text_Point(Take(list), "y");
    EXPECT_NEAR(free.first, 5.18, 1e-6);
    EXPECT_NEAR(free.second, 5.68, 1e-6);

    Labels_Clear();
    {
        LabelPartsSpan part;
        VuzGraf_Line(5.18, 0.0, 5.18, 10.0);
    }
    Take(list);
    VuzGraf_WeldSymbol(5.0, 5.0, "y", "z", 3.141592653589793 / 2.0, 0.5);
    const auto moved = Text_Point(Take(list), "y");
    EXPECT_NEAR(moved.first, 5.33, 1e-6);
    EXPECT_NEAR(moved.second, 5.68, 1e-6);
}

namespace {

// The point of the turned centred text «text» (" 10 x y x y code «text»"),
// page cm ({-1, -1} when absent).
std::pair<double, double> Turned_Point(const std::string& bytes, const std::string& text) {
    const size_t at = bytes.find("\xAE" + text + "\xAF");
    if (at == std::string::npos) return {-1.0, -1.0};
    const size_t start = bytes.rfind('\n', at);
    double x = -1.0, y = -1.0;
    std::sscanf(bytes.c_str() + (start == std::string::npos ? 0 : start + 1), " 10 %lf %lf", &x, &y);
    return {x, y};
}

}  // namespace

// A search within limits along its line: the label of area x 4.9..5.1 on a
// taken area x 5.0..5.3 clears it 0.10 back (x2 down to 5.0) or 0.40 on (x1
// up to 5.3). Back allowed: 0.10 back; back held to 0.05: 0.40 on; on held
// to 0.30 as well: no step, the point kept. A part's edge at x = 4.85 stops
// the step back until x2 reaches it, 0.25, where lines count; where they do
// not, 0.10 back again.
TEST_F(LabelPlacement, ASearchWithinLimitsMovesNoFartherThanAllowedEachWay) {
    Begin(1.0);
    Labels_Add_Area(LabelArea{5.0, 4.0, 5.3, 6.0});
    const LabelArea at{4.9, 4.9, 5.1, 5.1};
    const struct {
        double back, ahead;
        bool lines_too, with_edge;
        int moved;
        double x;
    } cases[] = {
        {1.0, 1.0, true, false, 1, 4.90},  {0.05, 1.0, true, false, 1, 5.40}, {0.05, 0.30, true, false, 0, 5.00},
        {1.0, 1.0, true, true, 1, 4.75},   {1.0, 1.0, false, true, 1, 4.90},
    };
    for (const auto& c : cases) {
        Labels_Remove_Lines(0);
        if (c.with_edge) Labels_Add_Line(4.85, 0.0, 4.85, 10.0);
        double x = 5.0, y = 5.0;
        EXPECT_EQ(Label_Place_Area_Within(&x, &y, at, 1.0, 0.0, c.back, c.ahead, c.lines_too), c.moved)
            << c.back << " " << c.ahead << " " << c.lines_too << " " << c.with_edge;
        EXPECT_NEAR(x, c.x, 1e-9) << c.back << " " << c.ahead << " " << c.lines_too << " " << c.with_edge;
        EXPECT_NEAR(y, 5.0, 1e-9);
    }
}

// Limits far beyond the page (a dimension line of a huge length) cost no
// more than the block's size: a label in a block taken whole finds no step
// and keeps its point; one on a taken area takes the step a short limit
// gives (0.10 back, as above); one 10^6 cm out along its line comes back to
// the first grid step inside the block (x2 = 999 995.12 needs a step of
// 999 985.12, the grid's next is 999 985.15: the point at 9.87).
TEST_F(LabelPlacement, AHugeLimitIsSearchedNoFartherThanTheBlock) {
    struct Case {
        const char* what;
        double back, ahead;
        bool block_taken;
        double from_x;
        int moved;
        double x;
    };
    const Case cases[] = {
        {"a block taken whole, 1e29 each way", 1e29, 1e29, true, 5.0, 0, 5.0},
        {"a block taken whole, 1e10 each way", 1e10, 1e10, true, 5.0, 0, 5.0},
        {"on a taken area, 1e29 each way", 1e29, 1e29, false, 5.0, 1, 4.9},
        {"far out along the line", 2e6, 0.0, false, 999995.02, 1, 9.87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1.0);
        Labels_Add_Area(LabelArea{5.0, 4.0, 5.3, 6.0});
        if (c.block_taken) Labels_Add_Area(LabelArea{0.0, 0.0, 10.0, 10.0});
        const double shift = c.from_x - 5.0;
        const LabelArea at{4.9 + shift, 4.9, 5.1 + shift, 5.1};
        double x = c.from_x, y = 5.0;
        EXPECT_EQ(Label_Place_Area_Within(&x, &y, at, 1.0, 0.0, c.back, c.ahead, true), c.moved);
        EXPECT_NEAR(x, c.x, 1e-6);
        EXPECT_NEAR(y, 5.0, 1e-9);
    }
}

// A dimension's number stays with its index between its extension lines.
// The dimension from x = 1 to 2.1 at y = 5 (size 0.1, y up) reads "1" with
// the index "1": the number 2.1 · 0.1 = 0.21 cm high, centred 2 · 0.1 · 0.8
// = 0.16 above the line at the middle, x = 1.55; a digit is 0.636 em, the
// number 0.636 · 0.21 / 0.729 = 0.1832 cm wide, the index (0.75 of the
// height) 0.1374, its left end 0.4 · 0.21 = 0.084 past the number's middle.
// Number and index with their margins of 0.04 reach from x - 0.1316 to
// x + 0.084 + 0.1374 + 0.04 = x + 0.2614.
// A text taken on x 1.45..1.75 above the line: moved on, the number alone
// clears it at x >= 1.75 + 0.1316 (a step of 0.35, to 1.90), where its index
// ends at 2.1214, past the extension line at 2.1; number and index clear it
// back at x <= 1.45 - 0.2614 (a step of 0.40, to 1.15), reaching 1.0184,
// within the line at 1.
// A text taken over the whole segment above the line: no step within the
// lines clears it, and the number goes to the other side of the line, 0.16
// below it at the middle (its index's top at 4.84 + 0.0525 + 1.15 · 0.1575
// + 0.04 = 5.1136, clear of the text from 5.2 up).
TEST_F(LabelPlacement, ADimensionsNumberAndIndexStayBetweenTheExtensionLinesElseTakeTheOtherSide) {
    const struct {
        LabelArea taken;
        double x, y;
    } cases[] = {
        {{0.0, 0.0, 0.0, 0.0}, 1.55, 5.16},
        {{1.45, 5.2, 1.75, 5.6}, 1.15, 5.16},
        {{1.0, 5.2, 2.1, 5.6}, 1.55, 4.84},
    };
    for (const auto& c : cases) {
        Begin(1.0);
        if (c.taken.x2 > c.taken.x1) Labels_Add_Area(c.taken);
        VuzGraf_DimensionLength(1.0, 5.0, 2.1, 5.0, 0.1, 0);
        const auto at = Turned_Point(Take(list), "1");
        EXPECT_NEAR(at.first, c.x, 1e-5) << c.taken.x1;
        EXPECT_NEAR(at.second, c.y, 1e-5) << c.taken.x1;
        Labels_Clear();
    }
}

// Before the mark is drawn its ends are taken: at the end (5, 5) of the line
// from (1, 5), size 0.2, the stroke to (5, 5.4), the arrowhead (as above) and
// the letter's place out from the line beside the head. The letter starts
// 1.5 · 0.25 / 2.7 = 0.1389 past the stroke's end, y = 5.5389, on the head;
// its area reaches 0.8 · 0.25 + 0.04 = 0.24 below its middle, clear of the
// head's end at 5.4 + 0.2252 once its middle is at 5.8652: the first step
// of 0.05 that gets there is 0.35, y = 5.8889.
TEST_F(LabelPlacement, TheEndsOfASectionMarkKeepTheLettersPlaceBesideTheArrowhead) {
    Begin(1.0);
    EXPECT_EQ(VuzGraf_SectionMarkTakeEnds(1.0, 5.0, 5.0, 5.0, 0.2, nullptr, "A"), 3);
    const LabelArea stroke = Labels_Get(0), head = Labels_Get(1), letter = Labels_Get(2);
    EXPECT_NEAR(stroke.x1, 5.0, 1e-9);
    EXPECT_NEAR(stroke.x2, 5.0, 1e-9);
    EXPECT_NEAR(stroke.y1, 5.0, 1e-9);
    EXPECT_NEAR(stroke.y2, 5.4, 1e-9);
    EXPECT_NEAR(head.y2, 5.4 + 0.26 * std::sqrt(0.75), 1e-9);
    const LabelArea want = Label_Text_Area(5.0, 5.4 + 1.5 * 0.25 / 2.7 + 0.35, 4, 4, "A", 0.25, 0.0);
    EXPECT_NEAR(letter.x1, want.x1, 1e-9);
    EXPECT_NEAR(letter.y1, want.y1, 1e-9);
    EXPECT_NEAR(letter.x2, want.x2, 1e-9);
    EXPECT_NEAR(letter.y2, want.y2, 1e-9);
    EXPECT_NEAR(letter.y1, 5.8889 - 0.24, 1e-4);
    EXPECT_TRUE(Take(list).empty());  // nothing drawn
}

// A weld label at the knee of a leader from (5, 5) up to (5, 6), its text
// reading to the right: "A" on its baseline, left end at the knee, covers
// x 4.96 .. 5.27457 and y 5.885 .. 6.3275.
// - a text "B" centred at (5, 5.5) (x 4.84268 .. 5.15732, y 5.26 .. 5.7025)
//   lies on the leader: going up the leader still crosses it, so the knee
//   moves right until the leader passes B's lower right corner: at y 5.26 the
//   leader to (5 + dx, 6) is at x 5 + 0.26 dx, clear of 5.15732 from
//   dx = 0.605, the step 0.65 (0.60 leaves it at 5.156);
// - the same box taken as a part, not a text, the leader may cross: it stays;
// - a line at y = 6.1 (ending at x = 5.3) through the label and a part above
//   it (x up to 5.5, y from 6.2): up the leader nothing clears within 1 cm (the
//   line wants y1 >= 6.1, the part y2 <= 6.2, the area is 0.4425 high); to
//   the right the area must pass the part, x1 >= 5.5: 0.55;
// - the line across the whole block with that part: past the part the area
//   must also rise over the line, y1 >= 6.1: 0.55 right and 0.25 up.
TEST_F(LabelPlacement, ALeaderCrossesNoTextAndItsLabelTurnsOffALineItCannotClear) {
    struct Case {
        const char* what;
        bool text_on_leader, part_on_leader;
        double line_to;  // the line at y = 6.1 runs from x 0 to here, none when 0
        bool part_above;
        int want_moved;
        double want_x, want_y;
    };
    const Case cases[] = {
        {"nothing", false, false, 0.0, false, 0, 5.0, 6.0},
        {"a text on the leader", true, false, 0.0, false, 1, 5.65, 6.0},
        {"a part on the leader", false, true, 0.0, false, 0, 5.0, 6.0},
        {"a line through the label, a part above", false, false, 5.3, true, 1, 5.55, 6.0},
        {"a line across the block, a part above", false, false, 10.0, true, 1, 5.55, 6.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Begin(1.0);
        if (c.text_on_leader) VuzGraf_TextAlignedF(5.0, 5.5, 4, 4, "%s", "B");
        if (c.part_on_leader) Labels_Add_Area(Label_Text_Area(5.0, 5.5, 4, 4, "B", 0.25, 0.0));
        if (c.line_to > 0.0) Labels_Add_Line(0.0, 6.1, c.line_to, 6.1);
        if (c.part_above) Labels_Add_Part(4.0, 6.2, 5.5, 9.0);
        double x = 5.0, y = 6.0;
        EXPECT_EQ(Label_Place_Leader(&x, &y, 2, 3, "A", 0.25, 5.0, 5.0, 1.0, 0.0), c.want_moved);
        EXPECT_NEAR(x, c.want_x, 1e-9);
        EXPECT_NEAR(y, c.want_y, 1e-9);
    }
}

// Where the steps of 0.05 along the leader jump over a clear stretch
// narrower than they are, the knee takes the smallest step that clears it,
// worked out exactly. "A" at the knee (5, 6) of a leader from (5, 5) up
// covers y 5.885 .. 6.3275 (as above); a part below it across the block up
// to y = 6.045 (a bolt) wants y1 = 5.885 + t >= 6.045, t >= 0.16, a part
// over it from its edge at y = 6.5175 to beyond the search's reach (the
// beam outside its edge) y2 = 6.3275 + t <= 6.5175, t <= 0.19. The steps
// 0.15 (y1 = 6.035) and 0.20 (y2 = 6.5275) both fail, and to the right
// every step has the same rise: before, no step cleared even the areas
// and the label kept its point on the part below. Now it stands 0.16 up
// (and half of the slack of 0.0001 more), y = 6.16005, on neither.
TEST_F(LabelPlacement, ALeaderLabelFindsAClearStretchNarrowerThanTheSteps) {
    Begin(1.0);
    Labels_Add_Part(0.0, 5.5, 10.0, 6.045);
    Labels_Add_Line(0.0, 6.5175, 10.0, 6.5175);
    Labels_Add_Part(0.0, 6.5175, 10.0, 10.0);
    double x = 5.0, y = 6.0;
    EXPECT_EQ(Label_Place_Leader(&x, &y, 2, 3, "A", 0.25, 5.0, 5.0, 1.0, 0.0), 1);
    EXPECT_NEAR(x, 5.0, 1e-9);
    EXPECT_NEAR(y, 6.16005, 1e-6);
    EXPECT_TRUE(Labels_Area_Clear(Label_Text_Area(x, y, 2, 3, "A", 0.25, 0.0)));
}

// Where neither the leader's way nor its turn toward the reference line
// clears the label within 1 cm, the leader turns the other way, up to
// square to its first way: the free room stands across the leader. "A" at
// the knee (5, 6) of a leader from (5, 5) up, reading to the right (x 4.96
// .. 5.27457, y 5.885 .. 6.3275), crosses a line at y = 6.0 across the
// block (a hidden flange line): it must rise by y1 = 5.885 + s >= 6.0, s >=
// 0.115, but a part from x 4.5 to the block's edge above y = 6.35 (a name
// over the flange) leaves 0.465 - 0.4425 less than the rise between them
// (y2 = 6.3275 + s <= 6.35, s <= 0.0225), up there and to the right. To the
// left (the turn away from the reading way) the area passes the part at
// x2 = 5.27457 - t <= 4.5, t >= 0.77457: 16 steps, t = 0.80, and rises 3,
// s = 0.15 (y1 = 6.035): the shortest such step, 0.05 * hypot(16, 3) =
// 0.8139, puts the knee at (4.20, 6.15). Before, with the part clear of
// the point, it stayed on the line.
TEST_F(LabelPlacement, ALeaderLabelTurnsAwayFromItsReadingWayWhereOnlyThereIsRoom) {
    Begin(1.0);
    Labels_Add_Line(0.0, 6.0, 10.0, 6.0);
    Labels_Add_Part(4.5, 6.35, 10.0, 9.0);
    double x = 5.0, y = 6.0;
    EXPECT_EQ(Label_Place_Leader(&x, &y, 2, 3, "A", 0.25, 5.0, 5.0, 1.0, 0.0), 1);
    EXPECT_NEAR(x, 4.20, 1e-9);
    EXPECT_NEAR(y, 6.15, 1e-9);
    // Mirrored, reading to the left: the turn away goes right by the same
    // steps, x1 = 4.72543 + t >= 5.5 of a part from x 0 to 5.5.
    Begin(1.0);
    Labels_Add_Line(0.0, 6.0, 10.0, 6.0);
    Labels_Add_Part(0.0, 6.35, 5.5, 9.0);
    x = 5.0, y = 6.0;
    EXPECT_EQ(Label_Place_Leader(&x, &y, 2, 1, "A", 0.25, 5.0, 5.0, -1.0, 0.0), 1);
    EXPECT_NEAR(x, 5.80, 1e-9);
    EXPECT_NEAR(y, 6.15, 1e-9);
}

// A name moved along its part and away from it by the smallest step that
// clears both ways together: "A" at (5, 5) on its baseline, left end at the
// point (x 4.96 .. 5.27457, y 4.885 .. 5.3275), under a part up to x 5.3
// and beside one from x 5.25 down to y 4.7. Along x alone it must pass the
// second (x1 >= 7: 2.05), down alone the first (y2 <= 4.5: 0.85); both: x1 >=
// 5.3 and y2 <= 4.7, 0.35 and 0.65, 0.738 long.
TEST_F(LabelPlacement, ANameMovesAlongAndAwayFromItsPartByTheSmallestStep) {
    Begin(1.0);
    Labels_Add_Part(4.5, 4.5, 5.3, 5.5);
    Labels_Add_Part(5.25, 4.7, 7.0, 6.0);
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place_Between(&x, &y, 2, 3, "A", 0.25, 1.0, 0.0, 0.0, -1.0), 1);
    EXPECT_NEAR(x, 5.35, 1e-9);
    EXPECT_NEAR(y, 4.35, 1e-9);
    x = 2.0, y = 2.0;
    EXPECT_EQ(Label_Place_Between(&x, &y, 2, 3, "A", 0.25, 1.0, 0.0, 0.0, -1.0), 0);
    EXPECT_EQ(x, 2.0);
}

// A filled part drawn over lines hides their stretches inside it: a line
// across at y = 5.1 under a part from x 4 to 6 no longer moves "A" centred
// at (5, 5), while its stretches outside still do ("A" at (3, 5) goes 0.15
// down, as above); the part's outline along its edges stays ("A" at (4, 5)
// on its left edge moves).
TEST_F(LabelPlacement, APartDrawnOverLinesHidesThem) {
    Begin(1.0);
    Labels_Add_Line(0.0, 5.1, 10.0, 5.1);
    Labels_Add_Outline(4.0, 4.0, 6.0, 6.0);
    Labels_Hide_Lines(4.0, 4.0, 6.0, 6.0);
    EXPECT_EQ(Labels_Lines_Count(), 6);  // the line's two stretches outside, the four edges
    double x = 5.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 0);
    x = 3.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 1);
    EXPECT_NEAR(x, 3.0, 1e-9);
    EXPECT_NEAR(y, 4.85, 1e-9);
    x = 4.0, y = 5.0;
    EXPECT_EQ(Label_Place(&x, &y, 4, 4, "A", 0.25, 0.0, 0.0, 0.0), 1);
}
