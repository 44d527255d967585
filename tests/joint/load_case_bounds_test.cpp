// The forces of the load cases as the data check tests them on the record's
// defaults (bolted cleats on the right side, so the shear force is V_1,Ed
// and the lateral one V_1y,Ed): beyond 100 000 kN, no number or not finite,
// each refused with a line naming the load case, the force, its value and
// the bound; the bound itself passes; an absent side is not looked at.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/joint_loads.h"
#include "joint/load_case_bounds.h"

namespace {

const char* const kRight = cp850("Träger rechts: ");
const char* const kLeft = cp850("Träger links: ");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class LoadCaseBounds : public DataCheckTest {
protected:
    void SetUp() override {
        DataCheckTest::SetUp();
        JointLoads_Alloc(&r->loads, 3, kLoadTableFirst);
        for (int c = 0; c < 3; ++c) r->loads.cases_a[c].V1z = 40000.0;
    }
    JointLoadCase& Case(int c) { return r->loads.cases_a[c]; }

    // The finding lines of the forces.
    std::vector<std::string> Force_Lines() {
        std::vector<std::string> found;
        for (const std::string& l : Error_Lines()) {
            if (l.find(cp850("Fehler Schnittgröße")) != std::string::npos) found.push_back(l);
        }
        return found;
    }
    bool Ok_Line() { return Has_Line(Mark_Ok()); }
};

TEST_F(LoadCaseBounds, TheDefaultsWithTheirLoadsPass) {
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Ok_Line());
    EXPECT_EQ(Check_Load_Case_Forces(r.get(), nullptr, 0, nullptr), 0);
}

TEST_F(LoadCaseBounds, AForceThatCannotBeIsRefusedWithItsCaseValueAndBound) {
    struct Row {
        double JointLoadCase::*force;
        double value;
        const char* finding;  // after the label, without the mark
    };
    const Row kRows[] = {
        {&JointLoadCase::V1z, 99999999999e3,
         cp850("Fehler Schnittgröße Lk 2: Querkraft V╬\\1,Ed╬r = 99999999999.0 kN, zulässig ≤ 100000.0 kN")},
        {&JointLoadCase::V1z, 100000.1e3,
         cp850("Fehler Schnittgröße Lk 2: Querkraft V╬\\1,Ed╬r = 100000.1 kN, zulässig ≤ 100000.0 kN")},
        {&JointLoadCase::N1, -100000.1e3,
         cp850("Fehler Schnittgröße Lk 2: Normalkraft N╬\\1,Ed╬r = -100000.1 kN, zulässig ≥ -100000.0 kN")},
        {&JointLoadCase::N1, 1e29,
         cp850("Fehler Schnittgröße Lk 2: Normalkraft N╬\\1,Ed╬r = 1e+26 kN, zulässig ≤ 100000.0 kN")},
        {&JointLoadCase::V1y, kNaN,
         cp850("Fehler Schnittgröße Lk 2: seitliche Querkraft V╬\\1y,Ed╬r = keine Zahl, zulässig zwischen "
               "-100000.0 kN und 100000.0 kN")},
        {&JointLoadCase::V1z, kInf,
         cp850("Fehler Schnittgröße Lk 2: Querkraft V╬\\1,Ed╬r = unendlich, zulässig ≤ 100000.0 kN")},
        {&JointLoadCase::N1, -kInf,
         cp850("Fehler Schnittgröße Lk 2: Normalkraft N╬\\1,Ed╬r = -unendlich, zulässig ≥ -100000.0 kN")},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.finding);
        cap.clear();
        Case(1).*row.force = row.value;
        EXPECT_EQ(Check(), 1);
        EXPECT_EQ(Force_Lines(), std::vector<std::string>{Error_Line(kRight, row.finding)});
        EXPECT_FALSE(Ok_Line());
        // The silent check of the input pages finds it too.
        EXPECT_EQ(Check_Quietly(), 1);
        Case(1).*row.force = row.force == &JointLoadCase::V1z ? 40000.0 : 0.0;
    }
}

// 100 000 kN either way is a force a connection may be asked to carry.
TEST_F(LoadCaseBounds, TheBoundItselfPasses) {
    // A lateral shear only where the design takes it: a fin plate by the
    // conventional method, beside its V_z.
    r->type = kTypeFinPlate;
    r->method = kMethodConventional;
    r->loads.lateral_shear_off = 0;
    Case(0).V1z = kConnectionForceMax;
    Case(1).N1 = -kConnectionForceMax;
    Case(2).V1y = kConnectionForceMax;
    Check();
    EXPECT_TRUE(Force_Lines().empty());
}

// A force on the left cut while there is no left beam would be designed by
// nothing: it is refused as such, a value that is no number too. With the
// beam there, the same forces are checked against the bounds.
TEST_F(LoadCaseBounds, AForceOnAnAbsentSideIsRefused) {
    Case(0).N2 = kNaN;
    Case(2).V2z = 1e12;
    Case(1).V2y = 0.001;  // too small to count, as a load case counts a force
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Force_Lines(),
              (std::vector<std::string>{
                  Error_Line(kLeft, cp850("Fehler Schnittgröße Lk 1: Normalkraft N╬\\2,Ed╬r = keine Zahl auf einer "
                                          "Seite ohne Träger wird nicht nachgewiesen")),
                  Error_Line(kLeft, cp850("Fehler Schnittgröße Lk 3: Querkraft V╬\\2,Ed╬r = 1000000000.0 kN auf "
                                          "einer Seite ohne Träger wird nicht nachgewiesen"))}));
    EXPECT_EQ(Check_Quietly(), 1);

    left() = right();
    left().present = 1;
    cap.clear();
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Force_Lines(),
              (std::vector<std::string>{
                  Error_Line(kLeft, cp850("Fehler Schnittgröße Lk 1: Normalkraft N╬\\2,Ed╬r = keine Zahl, zulässig "
                                          "zwischen -100000.0 kN und 100000.0 kN")),
                  Error_Line(kLeft, cp850("Fehler Schnittgröße Lk 3: Querkraft V╬\\2,Ed╬r = 1000000000.0 kN, zulässig "
                                          "≤ 100000.0 kN"))}));
}

// The silent check remembers a record it left as it was; a change of the
// loads alone must still be seen, and one that is mended again passes.
TEST_F(LoadCaseBounds, TheRememberedSilentCheckSeesTheLoads) {
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(Check_Quietly(), 0);
    Case(0).V1z = 1e14;
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Check_Quietly(), 1);
    Case(0).V1z = 40000.0;
    EXPECT_EQ(Check_Quietly(), 0);
}

// On screen one window lists the findings: the first six, then how many
// more the list names.
TEST_F(LoadCaseBounds, OneWindowNamesTheFindings) {
    JointLoads_Alloc(&r->loads, 8, kLoadTableFirst);
    for (int c = 0; c < 8; ++c) Case(c).V1z = 1e14;
    Case(0).V1z = -1e14;
    Case(1).V1z = kNaN;
    EXPECT_EQ(Check(1, 1), 1);
    EXPECT_EQ(Force_Lines().size(), 8u);
    const std::vector<std::string> windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    const std::string expected =
        std::string(cp850("Fehler in den Schnittgrößen !!|")) + kRight +
        cp850("Lk 1: Querkraft V1,Ed = -100000000000.0 kN ist kleiner als der kleinste zulässige Wert -100000.0 kN.|") +
        kRight + "Lk 2: Querkraft V1,Ed ist keine endliche Zahl.|" + kRight +
        cp850("Lk 3: Querkraft V1,Ed = 100000000000.0 kN ist größer als der größte zulässige Wert 100000.0 kN.|");
    EXPECT_EQ(windows[0].substr(0, expected.size()), expected);
    EXPECT_NE(windows[0].find(cp850("|... und 2 weitere (s. Druckliste).")), std::string::npos) << windows[0];
}

// A case whose only value is no number is kept for the check, not dropped
// as a case without force.
TEST_F(LoadCaseBounds, ACaseHoldingNoNumberIsNotDroppedAsEmpty) {
    Case(1).V1z = 0.0;
    Case(1).N1 = kNaN;
    EXPECT_EQ(JointLoads_CaseActive(&r->loads, 1), 1);
    JointLoads_DropZero(&r->loads);
    EXPECT_EQ(r->loads.count, 3);
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(Force_Lines().size(), 1u);
}

}  // namespace
