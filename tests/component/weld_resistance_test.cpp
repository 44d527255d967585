// Weld strengths and the simplified resistance (EN 1993-1-8, 4.5.3).

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/weld_resistance.h"
#include "component_test_support.h"
#include "support/list_capture.h"

namespace {

class WeldResistance : public ::testing::Test {
protected:
    ComponentScope scope;
    SafetyFactorSet factors{};

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M2 = 1.25;
    }

    WeldJointRecord Joint(const PlateRecord& p1, const PlateRecord& p2, int kind, double a) {
        WeldJointRecord j;
        Init_Weld_Joint(&j);
        j.plate1 = p1;
        j.plate2 = p2;
        j.weld.kind = kind;
        j.weld.a = a;
        j.safety = &factors;
        return j;
    }
};

TEST_F(WeldResistance, TheWeakerPlateGovernsInEitherOrder) {
    const PlateRecord s235 = Grade_Plate(0, 10);  // f_u 360, β_w 0.8
    const PlateRecord s355 = Grade_Plate(2, 10);  // f_u 490, β_w 0.9
    // f_vw,d = 360 / √3 / (0.8 · 1.25) = 207.846 N/mm²
    EXPECT_NEAR(Weld_Shear_Strength_Plates(&s235, &s355, 0, 1.25, nullptr, 0), 207.846, 0.001);
    EXPECT_NEAR(Weld_Shear_Strength_Plates(&s355, &s235, 0, 1.25, nullptr, 0), 207.846, 0.001);
    // f_1w,d = 360 / (0.8 · 1.25) = 360 N/mm²; f_sw,Rd = 0.9 · 360 / 1.25 = 259.2 N/mm²
    EXPECT_NEAR(Weld_Strength_Cond1(&s355, &s235, 0, 1.25, nullptr, 0), 360.0, 1e-9);
    EXPECT_NEAR(Weld_Strength_Butt_Through(&s355, &s235, 0, 1.25, nullptr, 0), 259.2, 1e-9);
    EXPECT_EQ(Weld_Strength_Cond1(&s355, &s235, 0, 0.005, nullptr, 0), 0.0);

    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "S355 first" : "S235 first");
        WeldJointRecord j = swapped ? Joint(s355, s235, kWeldFillet, 4) : Joint(s235, s355, kWeldFillet, 4);
        EXPECT_EQ(Weld_Resistance_Simplified(&j, nullptr, 0), 0);
        EXPECT_NEAR(j.f_vw_d, 207.846, 0.001);
        // F_w,Rd = 207.8461 · 4 · 1000 = 831384.4 N/m (831.38 kN/m)
        EXPECT_NEAR(j.F_w_Rd, 831384.4, 0.1);
    }
}

TEST_F(WeldResistance, PrintedResistanceLines) {
    const PlateRecord s235 = Grade_Plate(0, 10);
    const PlateRecord s355 = Grade_Plate(2, 10);
    WeldJointRecord j = Joint(s235, s355, kWeldFillet, 4);
    ListCapture cap;
    Weld_Resistance_Simplified(&j, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m,  "
                    "f╬\\vw,d╬r = 207.8 N/mm²,  a = 4.0 mm\n"));

    cap.clear();
    Weld_Resistance_Simplified(&j, cap.stream(), 2);  // the strength's own line first
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 207.8 N/mm²,  "
                    "β╬\\w╬r = 0.80,  f╬\\u╬r = 360.0 N/mm²\n"
                    "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m\n"));
}

TEST_F(WeldResistance, ButtWeldWeldedThrough) {
    // F_w,Rd = 0.9 · 360 · 10 / 1.25 · 1000 = 2592000 N/m
    WeldJointRecord j = Joint(Grade_Plate(0, 10), Grade_Plate(2, 10), kWeldButt, 10);
    j.weld.through_welded = 1;
    EXPECT_EQ(Weld_Joint_Resistance(&j, nullptr, 0), 0);
    EXPECT_NEAR(j.F_w_Rd, 2592000.0, 1e-6);
}

TEST_F(WeldResistance, ThickPlatesUnderGermanRulesContributeTheThinRange) {
    // S275 at 50 mm: f_u 410, f_u1 430, β_w 0.85.
    const PlateRecord p = Grade_Plate(1, 50);
    // Eurocode: 410 / √3 / (0.85 · 1.25) = 222.789 N/mm²
    EXPECT_NEAR(Weld_Shear_Strength_Plates(&p, &p, 0, 1.25, nullptr, 0), 222.789, 0.001);
    Active_NAD_DI3()->variant = 1;
    // German rules: 430 / √3 / (0.85 · 1.25) = 233.657 N/mm²
    EXPECT_NEAR(Weld_Shear_Strength_Plates(&p, &p, 0, 1.25, nullptr, 0), 233.657, 0.001);
    WeldJointRecord j = Joint(p, p, kWeldFillet, 4);
    Weld_Shear_Strength(&j, nullptr);
    EXPECT_NEAR(j.f_vw_d, 233.657, 0.001);
}

TEST_F(WeldResistance, SlotAndPlugWeldsComputeNothingHere) {
    for (int kind : {kWeldSlot, kWeldPlug}) {
        WeldJointRecord j = Joint(Grade_Plate(0, 10), Grade_Plate(0, 10), kind, 4);
        j.U_max = 5;
        j.F_w_Rd = 7;
        EXPECT_EQ(Weld_Joint_Resistance(&j, nullptr, 0), 0);
        EXPECT_EQ(j.F_w_Rd, 0.0);
        EXPECT_EQ(j.U_max, 0.0);
        EXPECT_EQ(j.f_vw_d, 0.0);
    }
}

TEST_F(WeldResistance, GradesWithoutCorrelationFactorGiveNoStrength) {
    // "S315 MC" carries no β_w: the strengths are 0, never infinite.
    const PlateRecord mc = Grade_Plate(35, 10);
    ASSERT_EQ(mc.material.beta_w, 0.0);
    EXPECT_EQ(Weld_Shear_Strength_Plates(&mc, &mc, 0, 1.25, nullptr, 0), 0.0);
    EXPECT_EQ(Weld_Strength_Cond1(&mc, &mc, 0, 1.25, nullptr, 0), 0.0);
    WeldJointRecord j = Joint(mc, mc, kWeldFillet, 4);
    EXPECT_EQ(Weld_Resistance_Simplified(&j, nullptr, 0), 0);
    EXPECT_EQ(j.F_w_Rd, 0.0);
}

}  // namespace
