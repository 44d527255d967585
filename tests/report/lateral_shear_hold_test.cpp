// The lateral-shear answer of the calculation copy, held over a pass of the
// design: worked out once when the hold begins, then given unchanged; without
// a hold every call looks at the cases again.

#include <gtest/gtest.h>

#include "joint/joint_loads.h"
#include "report/calc_connection_record.h"
#include "report_test_support.h"

namespace {

class LateralShearAnswer : public LoadCaseReportTest {
protected:
    void SetUp() override {
        LoadCaseReportTest::SetUp();
        calc.code = kCodeEc3;
        calc.method = kMethodConventional;
        calc.type = kTypeFinPlate;
        calc.side[kSideRight].present = 1;
        JointLoads_Alloc(&calc.loads, 3, kLoadTableFirst);
        calc.loads.cases_a[0].V1z = 50000.0;
        calc.loads.cases_a[2].V1z = 50000.0;
        calc.loads.cases_a[2].V1y = 20000.0;
    }
    void Drop_The_Lateral_Shear() { calc.loads.cases_a[2].V1y = 0.0; }
};

TEST_F(LateralShearAnswer, WithoutAHoldEachCallLooksAtTheCases) {
    EXPECT_TRUE(Calc_Has_Lateral_Shear());
    Drop_The_Lateral_Shear();
    EXPECT_FALSE(Calc_Has_Lateral_Shear());
}

TEST_F(LateralShearAnswer, AHoldGivesTheAnswerOfItsStartUntilItEnds) {
    {
        const LateralShearHold hold;
        EXPECT_TRUE(Calc_Has_Lateral_Shear());
        Drop_The_Lateral_Shear();
        EXPECT_TRUE(Calc_Has_Lateral_Shear());
        {
            const LateralShearHold inner;  // a nested hold works its answer out anew
            EXPECT_FALSE(Calc_Has_Lateral_Shear());
        }
        EXPECT_TRUE(Calc_Has_Lateral_Shear());
    }
    EXPECT_FALSE(Calc_Has_Lateral_Shear());
}

TEST_F(LateralShearAnswer, TheHeldAnswerIsTheJointLoadsAnswer) {
    struct Setting { int type; int right; int left; double V1y; double V2y; };
    const Setting settings[] = {
        {kTypeFinPlate, 1, 0, 20000.0, 0.0},  {kTypeFinPlate, 0, 1, 20000.0, 0.0},
        {kTypeFinPlate, 0, 1, 0.0, -20000.0}, {kTypeEndPlate, 1, 1, 20000.0, 20000.0},
        {kTypeFinPlate, 1, 1, 0.001, 0.0},
    };
    for (const Setting& s : settings) {
        calc.type = s.type;
        calc.side[kSideRight].present = s.right;
        calc.side[kSideLeft].present = s.left;
        calc.loads.cases_a[2].V1y = s.V1y;
        calc.loads.cases_a[2].V2y = s.V2y;
        const LateralShearHold hold;
        EXPECT_EQ(Calc_Has_Lateral_Shear(), JointLoads_HasLateralShear(&calc) != 0);
    }
}

}  // namespace
