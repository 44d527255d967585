// The basic-component family's shared helpers: component names, bolt rows at
// stiffeners, the minimum stiffener length and the T-stub failure lines.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "component/basic_component.h"
#include "component_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

TEST(ComponentFamily, Names) {
    EXPECT_STREQ(Component_Name(13, 0), "Grundkomponente 13");
    EXPECT_STREQ(Component_Name(9, 1), "Blech mit Zug, Druck oder Schub");
    EXPECT_STREQ(Component_Name(9, 0), "Blech mit Zug-, Druck- oder Schubbeanspruchung");
    EXPECT_STREQ(Component_Name(11, 1), "Schrauben mit Abscheren");
    EXPECT_STREQ(Component_Name(19, 0), cp850("Schweißnaht"));
    EXPECT_STREQ(Component_Name(1, 1), cp850("Stützenstegfeld mit Schub"));
    EXPECT_STREQ(Component_Name(0, 0), "Grundkomponente 0");
    EXPECT_STREQ(Component_Name(-3, 1), "Grundkomponente -3");
    EXPECT_STREQ(Component_Name(21, 0), "Grundkomponente 21");
    EXPECT_STREQ(Component_Category_Letter(4), "D");
    EXPECT_STREQ(Component_Category_Letter(0), "-");
    EXPECT_STREQ(Component_Category_Letter(6), "");
    EXPECT_EQ(Is_Between_Zero_And_2_5(1.0), 1);
    EXPECT_EQ(Is_Between_Zero_And_2_5(2.4995), 0);
    EXPECT_EQ(Is_Between_Zero_And_2_5(0.0005), 0);
}

// Zones of half width h = c + w/2 + t/2 = 5 + 0 + 5 = 10 mm around each stiffener.
class StiffenerRows : public ::testing::Test {
protected:
    ComponentScope scope;
    const double t[2] = {10, 10};
    const double c[2] = {5, 5};

    int Check(int rows, const double* row_distances, double offset, int stiffeners, const double* distances,
              std::string* lines) {
        ListCapture cap;
        const int result =
            Check_Bolt_Row_At_Stiffener(&rows, row_distances, 0, stiffeners, distances, offset, t, c, 0, cap.stream(), 0);
        VuzWrt_EndText(cap.stream());
        *lines = Text_Lines(cap.bytes());
        return result;
    }
};

TEST_F(StiffenerRows, FirstRowOnTheZoneEdge) {
    // Row 1 at 0, stiffener at 10: the zone starts at 0, closed for the first
    // row, open (0.001 inside) for the per-row test.
    std::string lines;
    EXPECT_EQ(Check(1, nullptr, 10, 1, nullptr, &lines), 1);
    EXPECT_EQ(lines, cp850("Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)  ") + kNotOk +
                         "\n");
}

TEST_F(StiffenerRows, RowsAboveAndInsideZones) {
    std::string lines;
    const double two_above[] = {20};
    // Rows at 0 and 20, zone 40..60: two rows above the stiffener.
    EXPECT_EQ(Check(2, two_above, 50, 1, nullptr, &lines), 1);
    EXPECT_EQ(lines, cp850("Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)  ") +
                         kNotOk + "\n");
    // Rows at 0 and 50, zones 15..35 and 45..65: row 2 lies in the second.
    const double rows[] = {50};
    const double stiffeners[] = {30};
    ScriptedMessages messages;
    int count = 2;
    EXPECT_EQ(Check_Bolt_Row_At_Stiffener(&count, rows, 0, 2, stiffeners, 25, t, c, 0, nullptr, 1), 1);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines[0],
              cp850("Schraubenreihe 2 befindet sich in Höhe einer Steife (eines Flanschs) !"));
    EXPECT_EQ(count, 2);
    // Clear of every zone, and without stiffeners or rows: no conflict.
    const double far[] = {100};
    EXPECT_EQ(Check(2, far, 20, 1, nullptr, &lines), 0);
    EXPECT_EQ(Check(2, rows, 25, 0, nullptr, &lines), 0);
    EXPECT_EQ(Check(0, rows, 25, 1, nullptr, &lines), 0);
    EXPECT_EQ(lines, "");
}

TEST_F(StiffenerRows, LimitRowsAboveTheLastStiffener) {
    // Rows at 0, 30, 60, 90; the stiffener at 70 with h = 5 + 10/2 + 10/2 = 15:
    // limit 70 - 15 + 0.001 = 55.001, so rows 1 and 2 stay.
    const double rows[] = {30, 30, 30};
    int count = 4;
    Limit_Bolt_Rows_Above_Stiffener(&count, rows, 0, 1, nullptr, 70, t, c, 10);
    EXPECT_EQ(count, 2);
    // A row exactly at the limit stays.
    count = 4;
    Limit_Bolt_Rows_Above_Stiffener(&count, rows, 0, 1, nullptr, 75, t, c, 10);
    EXPECT_EQ(count, 3);
    // No stiffener: no zone, the count is kept (and nothing before the arrays is read).
    count = 4;
    Limit_Bolt_Rows_Above_Stiffener(&count, rows, 0, 0, nullptr, 70, nullptr, nullptr, 10);
    EXPECT_EQ(count, 4);
    // One row stays one row.
    count = 1;
    Limit_Bolt_Rows_Above_Stiffener(&count, rows, 0, 1, nullptr, -50, t, c, 10);
    EXPECT_EQ(count, 1);
}

// l_min = 0.5 · F_Ed / (t · τ_Rd) + r with τ_Rd = f_y / (√3 · γM0):
// 0.5 · 100 000 / (10 · 235/√3) + 10 = 36.85 + 10 = 46.85 mm.
TEST(ComponentFamily, MinimumStiffenerLength) {
    ComponentScope scope;
    PlateRecord plate;
    Init_Plate(&plate);
    plate.l = 50;
    double l_min = 0;
    ListCapture cap;
    EXPECT_EQ(Check_Min_Plate_Length(0, &plate, 10, 10, 100000, 235, 1.0, "s", &l_min, cap.stream(), 0), 0);
    EXPECT_NEAR(l_min, 0.5 * 100000 / (10 * 235 / std::sqrt(3.0)) + 10, 1e-9);
    plate.l = 30;
    EXPECT_EQ(Check_Min_Plate_Length(1, &plate, 0, 10, 100000, 235, 1.0, "s", &l_min, cap.stream(), 2), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              std::string(cp850("l╬\\R,min╬r + r╬\\R╬r = 46.9 mm  <  50.0 mm = l╬\\R╬r  ")) + Mark_Ok_Purple() + "\n" +
                  cp850("l╬\\st,min╬r = 0.5╬/.╬rF╬\\Ed╬r / (t╬\\s╬r╬/.╬rτ╬\\Rd╬r) = 36.9 mm  >  30.0 mm = l╬\\st╬r  ") +
                  kNotOk + "\n" +
                  cp850("  mit F╬\\Ed╬r = 100.00 kN,  τ╬\\Rd╬r = f╬\\ys╬r/(3╬/1/2╬r╬/.╬rγ╬\\M0╬r) = 135.7 N/mm²,  "
                        "t╬\\s╬r = 10.0 mm\n"));
    // Within 0.001 counts as the plate's length.
    plate.l = 0.5 * 100000 / (10 * 235 / std::sqrt(3.0)) + 0.0005;
    EXPECT_EQ(Check_Min_Plate_Length(0, &plate, 0, 10, 100000, 235, 1.0, "", &l_min, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(l_min, plate.l);
    EXPECT_EQ(Check_Min_Plate_Length(0, &plate, 0, 10, 100000, 235, 0.0, "", &l_min, nullptr, 0), 1);
}

TEST(ComponentFamily, TStubFailureLines) {
    ComponentScope scope;
    ListCapture cap;
    Print_T_Stub_Length_Failure(cap.stream());
    Print_T_Stub_Resistance_Failure(cap.stream());
    Print_T_Stub_Length_Failure(nullptr);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              kRed + cp850("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !") + kColourOff + "\n" + kRed +
                  cp850("Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !") + kColourOff + "\n");
}

}  // namespace
