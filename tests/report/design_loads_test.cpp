// The design load preparation of the calculation copy: lateral shear, the
// DIN 18800 restrictions, the ECCS fallback and the notches.

#include <gtest/gtest.h>

#include "base/cp850.h"
#include "joint/joint_loads.h"
#include "report/design_loads.h"
#include "report_test_support.h"

namespace {

class DesignLoads : public LoadCaseReportTest {
protected:
    void SetUp() override {
        LoadCaseReportTest::SetUp();
        calc.loads.lateral_shear_off = 0;
        JointLoads_Alloc(&calc.loads, 2, kLoadTableFirst);
        calc.side[kSideRight].present = 1;
    }
    JointLoadCase& Case(int i, bool second = false) { return (second ? calc.loads.cases_b : calc.loads.cases_a)[i]; }
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const MessageWindow& m : messages.messages()) {
            std::string text;
            for (size_t i = 0; i < m.lines.size(); ++i) text += (i ? "\n" : "") + m.lines[i];
            out.push_back(text);
        }
        return out;
    }
};

// A lateral shear the design does not take stays in the table in force, so
// that the data check that follows refuses it by name; in the other table,
// or too small to count as a force (0.001 N), it is cleared.
TEST_F(DesignLoads, AFinPlateKeepsLateralShearOnlyWithAShearForce) {
    calc.type = kTypeFinPlate;
    Case(0).V1z = 5.0, Case(0).V1y = 20000.0;      // 0.005 kN: not taken, kept for the refusal
    Case(1).V1z = 20.0, Case(1).V1y = 20000.0;     // 0.02 kN: taken
    Case(0, true).V2z = -20.0, Case(0, true).V2y = 300.0;
    Case(0, true).V1y = 300.0;                     // the other table, without V_1z: cleared
    Prepare_Design_Loads(1);
    EXPECT_EQ(Case(0).V1y, 20000.0);
    EXPECT_EQ(Case(0, true).V1y, 0.0);
    Case(0).V1y = 0.001;
    Prepare_Design_Loads(1);
    EXPECT_EQ(Case(0).V1y, 0.0) << "too small to count";
    EXPECT_EQ(Case(1).V1y, 20000.0);
    EXPECT_EQ(Case(0, true).V2y, 300.0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DesignLoads, OtherConnectionsAndTheEccsMethodDropEveryLateralShear) {
    struct Setting { int type; int method; int off; };
    for (const Setting& k : {Setting{kTypeEndPlate, kMethodConventional, 0}, Setting{kTypeFinPlate, kMethodEccs, 0},
                             Setting{kTypeFinPlate, kMethodConventional, 1}}) {
        calc.type = k.type, calc.method = k.method;
        calc.loads.lateral_shear_off = k.off;
        Case(1).V1z = Case(1, true).V2z = 50000.0;
        Case(1).V1y = Case(1, true).V2y = 20000.0;
        Prepare_Design_Loads(0);
        // Hidden columns hold no entry: what they keep is left out, not refused.
        EXPECT_EQ(Case(1).V1y, k.off ? 0.0 : 20000.0) << "kept for the refusal";
        EXPECT_EQ(Case(1, true).V2y, 0.0);
    }
}

// On the DIN 18800 road every entered lateral shear stays for its data
// check, which refuses it by name; only hidden columns are left out, and
// what the step removes is kept for the list: per case of the table in
// force, right and left, in N.
TEST_F(DesignLoads, EachRemovedLateralShearIsKeptForTheList) {
    calc.code = kCodeDin18800;
    calc.type = kTypeEndPlate;
    calc.side[kSideLeft].present = 1;
    Case(0).V1z = 120000.0, Case(0).V1y = 12000.0;
    Case(1).V2z = 30000.0, Case(1).V2y = -4000.0;
    Prepare_Design_Loads(0);
    EXPECT_EQ(Dropped_Lateral_Shears(), nullptr);
    EXPECT_EQ(Case(0).V1y, 12000.0) << "kept for the refusal";
    calc.loads.lateral_shear_off = 1;
    Prepare_Design_Loads(0);
    calc.loads.lateral_shear_off = 0;
    ASSERT_NE(Dropped_Lateral_Shears(), nullptr);
    EXPECT_EQ(Dropped_Lateral_Shear(0, kSideRight), 12000.0);
    EXPECT_EQ(Dropped_Lateral_Shear(0, kSideLeft), 0.0);
    EXPECT_EQ(Dropped_Lateral_Shear(1, kSideLeft), -4000.0);
    EXPECT_EQ(Dropped_Lateral_Shear(2, kSideRight), 0.0);  // outside the set
    EXPECT_EQ(Case(0).V1y, 0.0);

    // An EC 3 fin plate keeps a lateral shear with its shear force: nothing removed.
    calc.code = kCodeEc3;
    calc.side[kSideLeft].present = 1;
    calc.type = kTypeFinPlate;
    Case(0).V1y = 12000.0;
    Case(1).V2y = 0.0;
    Prepare_Design_Loads(0);
    EXPECT_EQ(Dropped_Lateral_Shears(), nullptr);
    EXPECT_EQ(Dropped_Lateral_Shear(0, kSideRight), 0.0);
    EXPECT_EQ(JointLoads_DesignTakesLateralShear(&calc), 1);
    calc.method = kMethodEccs;
    EXPECT_EQ(JointLoads_DesignTakesLateralShear(&calc), 0);
}

TEST_F(DesignLoads, WeldedCleatsFallBackToTheConventionalMethod) {
    calc.type = kTypeCleatsBoltedWelded;
    calc.method = kMethodEccs;
    Prepare_Design_Loads(1);
    EXPECT_EQ(calc.method, kMethodConventional);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              cp850("Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet "
                                    "werden.\nEs wird das konventionelle Verfahren verwendet.")}));
}

// A notch radius other than 8.5 mm is the data check's to refuse on the DIN
// road: the design's copy keeps it as entered, for the list's echo, and no
// message says it was replaced.
TEST_F(DesignLoads, DinKeepsTheEnteredNotchRadius) {
    calc.code = kCodeDin18800;
    ConnectionSide& s = calc.side[kSideRight];
    s.notch_o = 1;
    s.e_o = 30.0, s.a_o = 100.0;
    for (const int type : {kTypeCleatsBolted, kTypeEndPlate}) {
        calc.type = type;
        for (const double radius : {8.55, 8.7, 0.85, 12.0}) {
            s.r_notch = radius;
            Prepare_Design_Loads(1);
            EXPECT_EQ(s.r_notch, radius);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

// Unequal notches are the data check's to refuse on the DIN road: they stay
// as entered, for the list's echo, and nothing designs them equalised. The
// values of a notch that is not active go.
TEST_F(DesignLoads, DinKeepsUnequalNotchesAsEntered) {
    calc.code = kCodeDin18800;
    calc.type = kTypeEndPlate;
    ConnectionSide& s = calc.side[kSideRight];
    s.notch_o = s.notch_u = 1;
    s.e_o = 30.0, s.a_o = 100.0, s.e_u = 40.0, s.a_u = 100.0;
    Prepare_Design_Loads(1);
    EXPECT_EQ(s.e_o, 30.0);
    EXPECT_EQ(s.e_u, 40.0);
    EXPECT_EQ(s.a_u, 100.0);
    EXPECT_TRUE(Messages().empty());
    s.notch_u = 0;
    Prepare_Design_Loads(1);
    EXPECT_EQ(s.e_o, 30.0);
    EXPECT_EQ(s.e_u + s.a_u, 0.0);
}

TEST_F(DesignLoads, AnIncompleteNotchVanishesSilently) {
    for (int code : {kCodeEc3, kCodeDin18800}) {
        SCOPED_TRACE(code);
        calc.code = code;
        calc.type = kTypeEndPlate;
        ConnectionSide& s = calc.side[kSideRight];
        s.e_o = 30.0, s.a_o = 0.0, s.e_u = 0.0, s.a_u = 50.0;
        messages.Clear();
        Prepare_Design_Loads(1);
        EXPECT_EQ(s.e_o + s.a_o + s.e_u + s.a_u, 0.0);
        EXPECT_TRUE(Messages().empty());
    }
    // EC 3 keeps an upper notch and drops only the incomplete lower one.
    calc.code = kCodeEc3;
    ConnectionSide& s = calc.side[kSideRight];
    s.e_o = 30.0, s.a_o = 100.0, s.e_u = 20.0, s.a_u = 0.0;
    Prepare_Design_Loads(1);
    EXPECT_EQ(s.e_o, 30.0);
    EXPECT_EQ(s.e_u, 0.0);
}

TEST_F(DesignLoads, DinWarnsOfAWideGapAndKeepsIt) {
    calc.code = kCodeDin18800;
    calc.type = kTypeCleatsBoltedWelded;
    ConnectionSide& s = calc.side[kSideRight];
    s.s = 10.0;
    Prepare_Design_Loads(1);
    EXPECT_TRUE(Messages().empty());
    s.s = 10.5;
    Prepare_Design_Loads(1);
    EXPECT_EQ(s.s, 10.5);
    EXPECT_EQ(Messages(), (std::vector<std::string>{cp850("Träger rechts: DIN 18800: Der Abstand zwischen "
                                                          "Nebenträger und Hauptträger sollte s = 10 mm nicht "
                                                          "überschreiten.")}));
}

TEST_F(DesignLoads, DinDesignsTheLeftSideAloneWithItsOwnForces) {
    calc.code = kCodeDin18800;
    calc.type = kTypeEndPlate;
    ConnectionSide& right = calc.side[kSideRight];
    ConnectionSide& left = calc.side[kSideLeft];
    right.present = 0;
    left.present = 1;
    left.plates[kEndPlate].t = 12.0;
    for (bool second : {false, true}) {
        JointLoadCase& c = Case(0, second);
        c.N1 = 1.0, c.V1z = 2.0, c.V1y = 3.0;
        c.N2 = 40000.0, c.V2z = -75000.0, c.V2y = 5000.0;
    }
    Prepare_Design_Loads(1);
    EXPECT_EQ(right.present, 1);
    EXPECT_EQ(left.present, 0);
    EXPECT_EQ(right.plates[kEndPlate].t, 12.0);
    for (bool second : {false, true}) {
        const JointLoadCase& c = Case(0, second);
        EXPECT_EQ(c.N1, 40000.0);
        EXPECT_EQ(c.V1z, -75000.0);  // the shear arrives at the side that is designed
        EXPECT_EQ(c.V1y, 5000.0);    // DIN designs no lateral shear: its data check refuses it
        EXPECT_EQ(c.N2 + c.V2z + c.V2y, 0.0);
    }
    EXPECT_TRUE(Messages().empty());
}

// A left beam beside the right one and a support other than a beam web are
// refused by the data check on the DIN road: the preparation leaves them as
// they are, loads and all, so that no list designs the right side alone.
TEST_F(DesignLoads, DinLeavesTheLeftBeamAndTheSupportToTheDataCheck) {
    calc.code = kCodeDin18800;
    calc.type = kTypeEndPlate;
    calc.support = kSupportColumnFlange;
    calc.side[kSideLeft].present = 1;
    Case(0).V2z = 30000.0;
    Prepare_Design_Loads(1);
    EXPECT_EQ(calc.side[kSideLeft].present, 1);
    EXPECT_EQ(calc.support, kSupportColumnFlange);
    EXPECT_EQ(Case(0).V2z, 30000.0);
    EXPECT_TRUE(Messages().empty());
}

// Notches kept ticked on a column flange or a plate are designed on no road.
TEST_F(DesignLoads, NoNotchIsDesignedOffAWeb) {
    for (int code : {kCodeEc3, kCodeDin18800}) {
        for (int support : {kSupportColumnFlange, kSupportPlate}) {
            SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(support));
            calc.code = code;
            calc.type = kTypeEndPlate;
            calc.support = support;
            ConnectionSide& s = calc.side[kSideRight];
            s.notch_ep_o = s.notch_ep_u = 1;
            s.e_o = 30.0, s.a_o = 100.0, s.e_u = 30.0, s.a_u = 100.0;
            Prepare_Design_Loads(0);
            EXPECT_EQ(s.e_o + s.a_o + s.e_u + s.a_u, 0.0);
        }
    }
}

// A fin plate's active notch stays for the data check to refuse; one that
// is not active goes, with or without messages.
TEST_F(DesignLoads, DinFinPlateNotchStaysWhenActive) {
    calc.code = kCodeDin18800;
    calc.type = kTypeFinPlate;
    ConnectionSide& s = calc.side[kSideRight];
    for (int show : {0, 1}) {
        SCOPED_TRACE(show);
        s.notch_o = 1;
        s.e_o = 30.0, s.a_o = 100.0;
        Prepare_Design_Loads(show);
        EXPECT_EQ(s.e_o, 30.0);
        EXPECT_EQ(s.a_o, 100.0);
        s.notch_o = 0;
        Prepare_Design_Loads(show);
        EXPECT_EQ(s.e_o + s.a_o, 0.0);
        EXPECT_TRUE(Messages().empty());
    }
}

}  // namespace
