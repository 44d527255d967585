// Bolt-row groups of the equivalent T-stub: the distance of a row to a
// stiffener, the stiffener test, the four-bolt reduction, the pitch of a row
// in a group and the distribution of a group's resistance onto its rows.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/bolt_row_groups.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class BoltRowGroupsTest : public ::testing::Test {
protected:
    ComponentScope scope;
};

TEST_F(BoltRowGroupsTest, DistanceOfARowToAStiffener) {
    // Rows at 0, 100, 200; stiffeners at 150 and 400 with the allowance 10.
    const double r[3] = {0, 100, 200};
    const double s[2] = {150, 400};
    const double h[2] = {10, 10};
    // Row 2 (100): downward 150 - 100 - 10 = 40 (no row between), upward none.
    EXPECT_DOUBLE_EQ(Row_Distance_To_Stiffener(1, 3, r, h, 2, s), 40.0);
    // Row 1 (0): downward 140 exceeds the 100 to the next row: 0.
    EXPECT_EQ(Row_Distance_To_Stiffener(0, 3, r, h, 2, s), 0.0);
    // Row 3 (200): downward 190, the last row: kept; upward 200 - 160 = 40 < 100: the smaller.
    EXPECT_DOUBLE_EQ(Row_Distance_To_Stiffener(2, 3, r, h, 2, s), 40.0);
    // A row between two stiffeners whose downward distance exceeds the next
    // row's and which has no upward stiffener of its own: not beside one.
    const double s2[1] = {150};
    EXPECT_EQ(Row_Distance_To_Stiffener(0, 3, r, h, 1, s2), 0.0);
    // A stiffener of no allowance (t = 2 mm, below 2.5) counts nowhere.
    const double h0[2] = {0, 0};
    EXPECT_EQ(Row_Distance_To_Stiffener(1, 3, r, h0, 2, s), 0.0);
    // A stiffener less than 0.001 below the row.
    const double s3[1] = {100.0005};
    EXPECT_EQ(Row_Distance_To_Stiffener(1, 3, r, h, 1, s3), 0.0);
}

TEST_F(BoltRowGroupsTest, StiffenerFartherThanTwiceMDoesNotCount) {
    struct Case {
        double distance;  // from the row to the stiffener's weld toe
        double want_m2;
        int want_beside;
    };
    // m = 40: the limit is 2·m + 0.001 = 80.001.
    const Case cases[] = {{90.0, 0.0, 0}, {80.0005, 80.0005, 1}, {30.0, 30.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const double r[1] = {0};
        const double s[1] = {c.distance + 10};
        const double h[1] = {10};
        TStubRecord ts;
        TStubRecord_Init(&ts);
        double m2_row = -1;
        Stiffener_Test_Of_Row(&ts, 40.0, 0, 1, r, h, 1, s, &m2_row, nullptr);
        EXPECT_NEAR(ts.m2, c.want_m2, 1e-9);
        EXPECT_NEAR(m2_row, c.want_m2, 1e-9);
        EXPECT_EQ(ts.beside_stiffener, c.want_beside);
    }
    const double r[1] = {0}, s[1] = {100}, h[1] = {10};
    TStubRecord ts;
    TStubRecord_Init(&ts);
    ListCapture cap;
    Stiffener_Test_Of_Row(&ts, 40.0, 0, 1, r, h, 1, s, nullptr, cap.stream());
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Abstand der Schraubenachse von der Steife m╬\\2╬r = 90.0 mm > 2╬/.╬rm = 80.0 mm  ⇒  m╬\\2╬r = 0\n"));
}

TEST_F(BoltRowGroupsTest, FourBoltsTakenAsTwo) {
    TStubRecord ts;
    TStubRecord_Init(&ts);
    ts.bolts_per_row = 4;
    ts.four_bolt_method = kFourBoltReport;
    ts.w = 60;
    ts.e = 40;
    int row_bolts = 4;
    ListCapture cap;
    const char* text = cp850("%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    EXPECT_EQ(Four_Bolt_Reduction(&ts, &row_bolts, 1, 40, 60, cap.stream(), text), 100.0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(ts.bolts_per_row, 2);
    EXPECT_EQ(ts.w, 0.0);
    EXPECT_EQ(row_bolts, 2);
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("4 Schrauben je Reihe: Es werden nur die beiden Innenschrauben berücksichtigt.\n"));
    // The handbook keeps four bolts; so does a row beside a stiffener.
    ts.bolts_per_row = 4;
    ts.four_bolt_method = kFourBoltHandbook;
    Four_Bolt_Reduction(&ts, &row_bolts, 1, 40, 60, nullptr, text);
    EXPECT_EQ(ts.bolts_per_row, 4);
    ts.four_bolt_method = kFourBoltReport;
    ts.beside_stiffener = 1;
    Four_Bolt_Reduction(&ts, &row_bolts, 0, 40, 60, nullptr, text);
    EXPECT_EQ(ts.bolts_per_row, 4);
}

TEST_F(BoltRowGroupsTest, PitchOfARowInAGroup) {
    const double p[4] = {80, 80, 130, 80};
    EXPECT_EQ(Row_Pitch_In_Group(p, 0, 0, 3), 80.0);    // first: to the next row
    EXPECT_EQ(Row_Pitch_In_Group(p, 2, 0, 3), 105.0);   // between: the mean of 80 and 130
    EXPECT_EQ(Row_Pitch_In_Group(p, 3, 0, 3), 130.0);   // last: to the previous row
    EXPECT_EQ(Smallest_Row_Distance(p, 0, 4), 80.0);
    EXPECT_EQ(Smallest_Row_Distance(p, 2, 3), 130.0);
}

TEST_F(BoltRowGroupsTest, DistributionOfAGroupOntoItsRows) {
    // Rows of 100, 80 and 60 kN in a group of 200 kN: the excess of 40 comes off the last row.
    double F[3] = {100e3, 80e3, 60e3};
    Distribute_Group_Excess(F, 0, 2, 200e3);
    EXPECT_DOUBLE_EQ(F[2], 20e3);
    EXPECT_DOUBLE_EQ(F[1], 80e3);
    // An excess of 70 with a last row of 60: the last row drops to 0 and the row above loses 10.
    double G[3] = {100e3, 80e3, 60e3};
    Distribute_Group_Excess(G, 0, 2, 170e3);
    EXPECT_DOUBLE_EQ(G[2], 0.0);
    EXPECT_DOUBLE_EQ(G[1], 70e3);
    EXPECT_DOUBLE_EQ(G[0], 100e3);
    // A group stronger than its rows changes nothing.
    double H[2] = {50e3, 50e3};
    Distribute_Group_Excess(H, 0, 1, 150e3);
    EXPECT_DOUBLE_EQ(H[0] + H[1], 100e3);
}

}  // namespace
