// The design check of a bolted joint and its printed input: the comparison
// lines, the rounding of a utilisation just above 1, the summary after an
// error, the preload flag of category D, and the input lines, against values
// worked out by hand from EN 1993-1-8 (Table 3.4).

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/cp850.h"
#include "listout/report_markup.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_design.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

constexpr int kM20 = 6, k8_8 = 5, k10_9 = 6;
constexpr int kS235 = 0;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class JointSummary : public ::testing::Test {
protected:
    AnnexScope annex;
    SafetyFactorSet factors{};
    BoltedJoint joint{};
    ListCapture cap;

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M0 = 1.0;
        factors.gamma_M2 = 1.25;
        factors.gamma_M3 = 1.25;
        factors.gamma_M3_ser = 1.1;
        factors.gamma_M7 = 1.1;
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        // M20 8.8 with the thread in the shear plane, two 12 mm S235 plates.
        Init_Fastener(&joint.fastener);
        joint.fastener.kind = kFastenerBolt;
        joint.fastener.size_index = kM20;
        joint.fastener.class_index = k8_8;
        ASSERT_EQ(Check_Fastener(&joint.fastener, nullptr, 0), 0);
        for (PlateRecord* p : {&joint.plate1, &joint.plate2}) {
            Init_Plate(p);
            p->material.index = kS235;
            p->t = 12;
        }
        joint.joint_flags = kJointThreadInShearPlane;
        joint.e1_1 = joint.e1_2 = 40;
        joint.e2 = 40;
        joint.check_bearing = 0;
        joint.check_punching = 0;
        joint.tension_category = 0;
    }
    std::string Lines() {
        VuzWrt_EndText(cap.stream());
        const std::string text = Text_Lines(cap.bytes());
        cap.clear();
        return text;
    }
};

TEST_F(JointSummary, AUtilisationJustAboveOneCountsAsOne) {
    // F_v,Rd = 0.6·800·245/1.25 = 94 080 N (thread in the shear plane)
    struct Case {
        double F_v_Ed;
        std::string line;
    };
    const std::string head = "F\xCE\\v,Ed\xCEr = ";
    const Case cases[] = {
        // 94 100/94 080 = 1.0002: counted as 1 and ok, by the band the line
        // names, as 94.1 kN prints above 94.08 kN
        {94100, head + "94.1 kN  >  F\xCE\\v,Rd\xCEr = 94.08 kN  \x88  U = 1.000  \xF3  1  (0.1% Toleranz)  " +
                    Mark_Ok() + "\n"},
        // 94 200/94 080 = 1.0013: not ok
        {94200, head + "94.2 kN  >  F\xCE\\v,Rd\xCEr = 94.08 kN  \x88  U = 1.001  >  1  " + Mark_Not_Ok() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F_v_Ed);
        joint.with_loads = 1;
        joint.f_v_ed = c.F_v_Ed;
        Design_Bolted_Joint(&joint, cap.stream(), 1);
        EXPECT_NEAR(joint.F_v_Rd, 94080, 1e-6);
        const std::string text = Lines();
        EXPECT_TRUE(Has(text, c.line)) << text;
    }
    // Without forces at level 0: the title and the resistance on one line.
    joint.with_loads = 0;
    Design_Bolted_Joint(&joint, cap.stream(), 0);
    EXPECT_TRUE(Has(Lines(), "Abscheren: F\xCE\\v,Rd\xCEr = 94.08 kN\n"));
}

TEST_F(JointSummary, AfterAnErrorNoUtilisationIsShown) {
    // No distance at all: the input check fails, nothing is designed.
    joint.e1_1 = joint.e1_2 = joint.e2 = 0;
    joint.with_loads = 1;
    joint.print_summary = 1;
    joint.f_v_ed = 50000;
    EXPECT_EQ(Design_Bolted_Joint(&joint, cap.stream(), 1), 1);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, "Maximale Ausnutzung nicht ermittelbar\n"));
    EXPECT_TRUE(Has(text, "\xCE" "B" + std::string(Verdict_Capacity_Exceeded()) + "\n"));
    EXPECT_DOUBLE_EQ(joint.u_max, -1);

    // A negative shear-tension interaction is an error too: u_max -1, bits 0x7.
    joint.e1_1 = joint.e1_2 = joint.e2 = 40;
    joint.tension_category = 4;
    joint.f_v_ed = 1000;
    joint.f_t_ed = -200000;
    EXPECT_EQ(Design_Bolted_Joint(&joint, cap.stream(), 1), 1);
    EXPECT_TRUE(Has(Lines(), "Ausnutzung U < 0"));
    EXPECT_EQ(joint.result_flags & 0x7u, 0x7u);
    EXPECT_DOUBLE_EQ(joint.u_max, -1);
}

TEST_F(JointSummary, CategoryDKeepsTheCallersPreloadFlag) {
    Init_Fastener(&joint.fastener);
    joint.fastener.kind = kFastenerBolt;
    joint.fastener.size_index = kM20;
    joint.fastener.class_index = k10_9;
    joint.fastener.preloaded = 1;
    ASSERT_EQ(Check_Fastener(&joint.fastener, nullptr, 0), 0);
    joint.tension_category = 4;
    joint.with_loads = 1;
    joint.f_t_ed = 50000;
    Design_Bolted_Joint(&joint, nullptr, 1);
    EXPECT_GT(joint.F_t_Rd, 0.0);
    EXPECT_EQ(joint.fastener.preloaded, 1);
}

TEST_F(JointSummary, TheInputLinesOfTheChecks) {
    joint.shear_category = 3;  // C: slip and net section
    joint.check_bearing = 1;
    joint.check_slip = 1;
    joint.slip_class = 4;
    joint.e1_1 = 30;
    joint.e1_2 = 0;
    joint.e2 = 0;
    joint.p1 = 70;
    joint.l_j = 140;
    joint.a_net_slip = 312.5;
    joint.tension_category = 4;
    joint.with_loads = 1;
    joint.f_t_ed = 20000;
    Print_Bolted_Joint(&joint, cap.stream(), 1);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Gleiten, "
                          "Querschnittsversagen):\n"));
    EXPECT_TRUE(Has(text, "Randabstand e\xCE\\1,1\xCEr = 30.0 mm,  Lochabstand p\xCE\\1\xCEr = 70.0 mm\n"));
    EXPECT_TRUE(Has(text, "langer Anschluss mit L\xCE\\j\xCEr = 140.0 mm\n"));
    EXPECT_TRUE(Has(text, cp850("Gleitflächenklasse C (Reibungszahl μ = 0.35)\n")));
    EXPECT_TRUE(Has(text, cp850("A╬\\net╬r = 3.125 cm²\n")));
    // The subscript of the tension force closes before the value.
    EXPECT_TRUE(Has(text, cp850("Zugkraft je Schraube F╬\\t,Ed╬r = 20.0 kN\n")));

    // A category whose checks are all off: no parenthesis.
    joint.shear_category = 1;
    joint.check_shear = joint.check_bearing = joint.check_slip = joint.check_net_section = 0;
    Print_Bolted_Joint(&joint, cap.stream(), 1);
    EXPECT_TRUE(Has(Lines(), "Scherverbindung Kategorie A:\n"));
    Print_Bolted_Joint(nullptr, cap.stream(), 1);
    EXPECT_EQ(Lines(), "");
}

// A force that is no finite number proves nothing: the joint fails and the
// summary never says proven.
TEST_F(JointSummary, NoNaNOrInfinityIsProven) {
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        joint.with_loads = 1;
        joint.print_summary = 1;
        joint.f_v_ed = x;
        EXPECT_EQ(Design_Bolted_Joint(&joint, cap.stream(), 1), 1);
        const std::string text = Lines();
        EXPECT_FALSE(Has(text, Verdict_Proven())) << text;
        EXPECT_TRUE(Has(text, Verdict_Capacity_Exceeded())) << text;
    }
}

}  // namespace
