// Chart frame, ticks and grid; the refused chart and its block end; the
// quick plot; the bold text.

#include "figure_fixture.h"
#include "listout/chart_frame.h"

namespace {

using namespace figure_test;

class Chart : public FigureTest {
protected:
    void SetUp() override {
        FigureTest::SetUp();
        VuzGraf_ResetChart();
        ChartFrame_Init(&chart);
    }
    void TearDown() override {
        VuzGraf_ResetChart();
        FigureTest::TearDown();
    }
    // The tokens of the text commands of a chart's output.
    std::vector<std::string> Texts(const std::string& out) {
        std::vector<std::string> tokens;
        for (const std::string& line : With_Prefix(out, " 10 ")) tokens.push_back(Token(line));
        return tokens;
    }
    ChartFrame chart;
};

TEST_F(Chart, DefaultChartWhole) {
    EXPECT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 0);
    // 4 cm for 100 units: 0.04 cm per unit; the block runs 0.5 cm beyond
    // the ranges, -12.5 to 112.5 units; dx = dy = 0.1 / 0.04 = 2.5 units.
    // Heads 2 dx beyond the axes' ends (page 4.2), the x name 3 dx beyond
    // (4.3, codes 4, 3: 0xD1), the y name 2.5 dy beyond (4.25, codes 2, 4).
    EXPECT_EQ(Out(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n" +
                         Height(0.25) + " 16 2.000000\n" + kSolid + L(0, 0, 4, 0) +
                         Poly({4.2, 0, 4, -0.1, 4, 0.1}) + Rotated(0, 4.3, 0, 0xD1, "") + Pen(2) +
                         Height(0.25) + kSolid + L(0, 0, 0, 4) + Poly({0, 4.2, -0.1, 4, 0.1, 4}) +
                         Rotated(0, 0, 4.25, 0xE2, "") + "");
    VuzGraf_ChartEnd();
    EXPECT_EQ(Out(), " -1\n");
}

TEST_F(Chart, TickNumbersAndTheirDecimals) {
    struct Case { const char* what; double lo, hi, step; std::vector<std::string> ticks; };
    const Case cases[] = {
        // 0.2 - 0.1 = 0.1 is not below 0, 0.2 - 1 is: one decimal; none at
        // 0 and at the range end 1 (5 * 0.2).
        {"0 to 1 by 0.2", 0, 1, 0.2, {"0.2", "0.4", "0.6", "0.8"}},
        // 0.05 - 0.1 < 0: two decimals.
        {"by 0.05", 0, 0.1, 0.05, {"0.05"}},
        {"by 0.5", 0, 1.5, 0.5, {"0.5", "1.0"}},
        {"by 5", 0, 15, 5, {"5", "10"}},
        // Below 0 first (-25, not -50 at the range end), then above.
        {"-50 to 100 by 25", -50, 100, 25, {"-25", "25", "50", "75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chart.x_min = c.lo;
        chart.x_max = c.hi;
        chart.x_step = c.step;
        ASSERT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 0);
        std::vector<std::string> want = {""};  // the x name
        want.insert(want.end(), c.ticks.begin(), c.ticks.end());
        want.push_back("");  // the y name
        EXPECT_EQ(Texts(Out()), want);
    }
}

TEST_F(Chart, TickWithItsGridLine) {
    chart.x_max = 1.0;
    chart.x_step = 0.5;
    chart.y_step = 60.0;
    chart.grid = 1;
    ASSERT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 0);
    const std::string out = Out();
    // x: sx = 4 / 1 = 4, dx = 0.025, dy = 0.1 / 0.04 = 2.5. The tick at 0.5
    // (page 2): number 2 dy below the axis (page -0.2, codes 0, 4), the mark
    // +-dy, the dashed line over the y range (0 to 100 units, page 0 to 4).
    const std::string x_tick = Height(0.2) + Rotated(0, 2, -0.2, 0xCA, "0.5") + Pen(2) + kSolid +
                               L(2, -0.1, 2, 0.1) + Pen(1) + " 38 2 0.03 0.05 0\n" +
                               L(2, 0, 2, 4);
    EXPECT_NE(out.find(x_tick), std::string::npos);
    // y: the tick at 60 (page 2.4): number 1.5 dx left (page -0.15, codes
    // 4, 1), the mark +-dx, the dashed line over the x range.
    const std::string y_tick = Height(0.2) + Rotated(0, -0.15, 2.4, 0xD4, "60") + Pen(2) +
                               kSolid + L(-0.1, 2.4, 0.1, 2.4) + Pen(1) + " 38 2 0.03 0.05 0\n" +
                               L(0, 2.4, 4, 2.4);
    EXPECT_NE(out.find(y_tick), std::string::npos);
    EXPECT_EQ(Count_Prefix(out, " 38 2 "), 2);
}

TEST_F(Chart, TurnedAxesPlaceTheBlockAndTheNames) {
    chart.x_direction = 3;
    chart.y_direction = 2;
    ASSERT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 0);
    const std::string out = Out();
    // x from 100 + 12.5 down to 0 - 12.5; the names anchored the other way
    // (x codes 4, 1: 0xD4; y codes 0, 4: 0xCA).
    EXPECT_EQ(Lines(out)[4], "4.500000 -0.500000 4.500000 -0.500000");
    const std::vector<std::string> names = With_Prefix(out, " 10 ");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(static_cast<int>(Numbers(names[0])[4]), 0xD4);
    EXPECT_EQ(static_cast<int>(Numbers(names[1])[4]), 0xCA);
}

TEST_F(Chart, ARefusedChartEndsNothingButTheQuickPlotStillWrites) {
    chart.x_max = chart.x_min;
    EXPECT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 1);
    VuzGraf_ChartEnd();
    EXPECT_EQ(Out(), "");
    // Points (1, 2), (3, 4); ranges 0..3 and 0..4 in 6 by 8 cm: scales 2.
    const double x[] = {1, 3}, y[] = {2, 4};
    VuzGraf_QuickPlot(list.stream(), 2, x, y, 1, 0, 6.0, 8.0);
    EXPECT_EQ(Out(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 7.000000 -1.000000 9.000000\n" +
                         L(0, 0, 6, 0) + L(0, 0, 0, 8) + L(2, 4, 6, 8) + " -1\n");
    // A chart margin wider than the chart leaves no plot area: refused too.
    ChartFrame_Init(&chart);
    chart.left_margin = 5.0;
    EXPECT_EQ(VuzGraf_ChartBegin(list.stream(), &chart), 1);
    EXPECT_EQ(Out(), "");
}

TEST_F(Chart, QuickPlotRanges) {
    struct Case { const char* what; std::vector<double> x, y; int xdir, ydir; std::string want; };
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
    const Case cases[] = {
        // One point: the two axes only. -2..0 in 4 cm: scale 2.
        {"one point", {-2}, {1}, 1, 0,
         head + "-5.000000 1.000000 -1.000000 5.000000\n" + L(-4, 0, 0, 0) + L(0, 0, 0, 4) + " -1\n"},
        {"turned axes", {-2}, {1}, 3, 2,
         head + "1.000000 -5.000000 5.000000 -1.000000\n" + L(-4, 0, 0, 0) + L(0, 0, 0, 4) + " -1\n"},
        // All x equal to 0: no x range, nothing is written.
        {"no x range", {0, 0}, {1, 2}, 1, 0, ""},
        {"no y range", {1, 2}, {0, 0}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VuzGraf_QuickPlot(list.stream(), static_cast<int>(c.x.size()), c.x.data(), c.y.data(),
                          c.xdir, c.ydir, 4.0, 4.0);
        EXPECT_EQ(Out(), c.want);
    }
}

TEST_F(Chart, BoldTextIsFourCopies) {
    VuzGraf_BoldText(1.0, 2.0, "A");
    EXPECT_EQ(Out(), " 2 1.000000 2.000000 \xAE" "A\xAF\n 2 1.010000 2.000000 \xAE" "A\xAF\n"
                     " 2 1.000000 2.010000 \xAE" "A\xAF\n 2 1.010000 2.010000 \xAE" "A\xAF\n");
}

}  // namespace
