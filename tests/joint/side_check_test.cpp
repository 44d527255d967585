// The side check without a load case: its frame in the list (heading,
// bookmark, heading level) and its result.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "joint/side_check.h"
#include "listout/print_stream.h"
#include "listout/report_heading_level.h"
#include "side_check_support.h"

namespace {

class SideCheckDriver : public SideCheckTest {
protected:
    ListCapture cap;

    void SetUp() override {
        SideCheckTest::SetUp();
        rec->method = kMethodEccs;
        End_Plate();
    }
    void Both_Sides() {
        Base_Connection(rec.get(), kSideLeft);
        End_Plate_Side(rec.get(), kSideLeft);
    }
    std::string Printed() {
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(SideCheckDriver, AnAbsentSideChecksNothing) {
    Both_Sides();
    right->present = 0;
    right->V_Rd_HT = 123.0;
    EXPECT_EQ(Check_Side(rec.get(), kSideRight, 0, cap.stream(), 2, 1), 0);
    EXPECT_EQ(right->V_Rd_HT, 123.0);
    EXPECT_EQ(Printed(), "");
}

TEST_F(SideCheckDriver, OnlyTwoSidesGetTheirOwnHeadings) {
    Report_Heading_Level = 2;
    EXPECT_EQ(Check_Side(rec.get(), kSideRight, 1, cap.stream(), 1, 0), 0);
    EXPECT_EQ(Report_Heading_Level, 2);
    std::string bytes = (VuzWrt_EndText(cap.stream()), cap.bytes());
    EXPECT_FALSE(Contains(bytes, "Anschluss rechts"));
    EXPECT_FALSE(Contains(bytes, "BOOKMARK 17"));

    Both_Sides();
    cap.clear();
    EXPECT_EQ(Check_Side(rec.get(), kSideLeft, 1, cap.stream(), 1, 0), 0);
    EXPECT_EQ(Report_Heading_Level, 2);
    bytes = (VuzWrt_EndText(cap.stream()), cap.bytes());
    EXPECT_TRUE(Contains(bytes, "Anschluss links"));
    EXPECT_TRUE(Contains(bytes, "#LAYOUT BOOKMARK 17 -\n"));
    // Without a stream nothing is printed and the level stays.
    EXPECT_EQ(Check_Side(rec.get(), kSideLeft, 1, nullptr, 1, 0), 0);
    EXPECT_EQ(Report_Heading_Level, 2);
}

TEST_F(SideCheckDriver, TheRequiredThicknessFollowsWithinTheSideFrame) {
    Both_Sides();
    rec->subcomponent_a = 1;
    Report_Heading_Level = 2;
    EXPECT_EQ(Check_Side(rec.get(), kSideRight, 1, cap.stream(), 1, 0), 0);
    EXPECT_EQ(Report_Heading_Level, 2);
    VuzWrt_EndText(cap.stream());
    const std::string bytes = cap.bytes();
    const size_t heading = bytes.find("Anschluss rechts");
    const size_t thickness = bytes.find("Erforderliche Blechdicke");
    const size_t close = bytes.find("#LAYOUT BOOKMARK 17 -\n");
    ASSERT_NE(heading, std::string::npos);
    ASSERT_NE(thickness, std::string::npos);
    EXPECT_LT(heading, thickness);
    EXPECT_LT(thickness, close);
}

TEST_F(SideCheckDriver, AFailedComponentCheckIsReturnedThoughTheThicknessRuns) {
    rec->subcomponent_a = 1;
    right->n_z_ht = kLayoutMaxRows + 1;  // beyond the result arrays: refused
    EXPECT_EQ(Check_Side(rec.get(), kSideRight, 0, cap.stream(), 1, 0), 1);
    EXPECT_TRUE(Contains(Printed(), "Erforderliche Blechdicke"));
}

// Under the switch the required thickness stands in for the bearing check of
// the main-beam member. Determined without a load case, no case's record
// would hear of a failure: the side is not verified, as when a component
// fails (the run then stops before its load cases). A web of no thickness
// is refused by the member's bearing check without the switch, and by the
// required thickness with it.
TEST_F(SideCheckDriver, ARequiredThicknessNotDeterminedFailsTheSide) {
    rec->subcomponent_a = 1;
    EXPECT_EQ(Check_Side(rec.get(), kSideRight, 1, cap.stream(), 1, 0), 0);
    rec->main_beam.t_w = 0.0;
    for (int with_switch : {0, 1}) {
        SCOPED_TRACE(with_switch);
        rec->subcomponent_a = with_switch;
        cap.clear();
        EXPECT_EQ(Check_Side(rec.get(), kSideRight, 1, cap.stream(), 1, 0), 1);
        EXPECT_TRUE(Contains(Printed(), "Fehler beim Datencheck"));
    }
}

}  // namespace
