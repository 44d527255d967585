// Helpers of the report tests: a fixture that gives the calculation copy a
// record's initial values before and after each test, with fresh list
// writers and heading level.

#ifndef GK_TESTS_REPORT_SUPPORT_H
#define GK_TESTS_REPORT_SUPPORT_H

#include <gtest/gtest.h>

#include "joint/side_check_support.h"
#include "report/calc_connection_record.h"

class LoadCaseReportTest : public JointTest {
protected:
    ConnectionRecord& calc = CalcConnectionRecord;
    CombinationResult result{};
    ListCapture cap;

    void SetUp() override {
        JointTest::SetUp();
        Reset_Calc_Connection_Record();
        Reset_Report_Heading_Level();
        VuzWrt_ResetHeadings();
        Reset_Bolt_Group_State();
    }
    void TearDown() override {
        Reset_Calc_Connection_Record();
        Reset_Report_Heading_Level();
        JointTest::TearDown();
    }
    std::string Bytes() {
        VuzWrt_EndText(cap.stream());
        return cap.bytes();
    }
    std::vector<std::string> Printed() { return Lines(Bytes()); }
};

#endif
