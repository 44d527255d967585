// Weld joint design: input check, verification by kind, packing plates and
// the verdict (EN 1993-1-8, 4.3, 4.5, 4.11).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/cp850.h"
#include "component/weld_joint_design.h"
#include "component_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

class WeldJointDesign : public ::testing::Test {
protected:
    ComponentScope scope;
    SafetyFactorSet factors{};

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M2 = 1.25;
    }

    WeldJointRecord Joint(int kind, double a, double t1, double t2) {
        WeldJointRecord j;
        Init_Weld_Joint(&j);
        j.weld.kind = kind;
        j.weld.a = a;
        j.weld.l_w = 100;
        j.weld.full_length = 1;
        j.plate1 = Grade_Plate(0, t1);
        j.plate2 = Grade_Plate(0, t2);
        j.safety = &factors;
        return j;
    }

    WeldJointRecord Plug(double d, double l, double a, double t) {
        WeldJointRecord j = Joint(kWeldPlug, a, t, t);
        j.weld.d = d;
        j.weld.l = l;
        return j;
    }
};

// f_vw,d of S235 with γM2 1.25: 360 / √3 / (0.8 · 1.25) = 207.8461 N/mm²
constexpr double kFvwS235 = 207.84609690826528;

TEST_F(WeldJointDesign, PlugWeldResistanceOverItsPerimeter) {
    // A_w = π · 20 / 4 · 20 = 314.16 mm²; F_w,Rd = 1000 f_vw,d · 314.16 / (π · 20) = 5000 f_vw,d
    WeldJointRecord j = Plug(20, 20, 12, 12);
    ListCapture cap;
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(j.A_w, 314.159, 0.001);
    EXPECT_NEAR(j.F_w_Rd, 5000.0 * kFvwS235, 0.01);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("wirksame Schweißnahtfläche:  A╬\\w╬r = π╬/.╬rd²/4 + (l-d)╬/.╬rd = 3.14 cm²\n"
                    "Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬rA╬\\w╬r/(π╬/.╬rd+2╬/.╬r(l-d)) "
                    "= 1039.23 kN/m,  f╬\\vw,d╬r = 207.8 N/mm²\n"));
}

TEST_F(WeldJointDesign, PlugThicknessByPlate) {
    struct Case {
        double t, a;
        int want;
    };
    const Case cases[] = {
        {20, 16, 0}, {20, 15.9, 1},  // 16 < t < 32: a ≥ 16 mm
        {40, 20, 0}, {40, 19.9, 1},  // t ≥ 32: a ≥ t/2
        {12, 12, 0}, {12, 12.5, 1},  // t ≤ 16: a = t
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << ", a " << c.a);
        WeldJointRecord j = Plug(c.t + 8, c.t + 8, c.a, c.t);
        EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), c.want);
    }
}

TEST_F(WeldJointDesign, SlotWeldsCarryShearOnly) {
    // d ≥ 4 t: 4 · 10 = 40 mm, 39.9 fails.
    WeldJointRecord j = Joint(kWeldSlot, 4, 10, 10);
    j.weld.d = 39.9, j.weld.l = 100;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 1);

    j.weld.d = 40;
    j.verify = 1;
    j.N_Ed = 50000;
    j.V_p_Ed = 40000;
    ListCapture cap;
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 0, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  "
                                                 "N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n")),
              std::string::npos);
    EXPECT_EQ(j.N_Ed, 0.0);
    EXPECT_EQ(j.side, 1);
    // l_eff = 2 (100 - 40) = 120 mm; F_Ed(τ∥) = 40000 / 120 · 1000 = 333333 N/m;
    // F_w,Rd = 207.846 · 4 · 1000 = 831384 N/m: U = 0.401.
    EXPECT_NEAR(j.l_eff, 120.0, 1e-9);
    EXPECT_NEAR(j.U_max, 333333.33 / (kFvwS235 * 4000.0), 1e-6);
}

TEST_F(WeldJointDesign, ObliqueBothSidedFilletIsVerifiedOnBothFaces) {
    WeldJointRecord j = Joint(kWeldFillet, 4, 10, 10);
    j.weld.theta = 70;
    j.flags = kWeldJointDirectional;
    j.verify = 1;
    j.N_Ed = 100000;
    ListCapture cap;
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    const size_t first = text.find(cp850("Schweißnahtwinkel Φ = 70.0°:\n"));
    const size_t second = text.find(cp850("Schweißnahtwinkel Φ = 110.0°:\n"));
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_EQ(j.weld.theta, 70.0);
    // F_σ = 50000 / 100 / 4 = 125 N/mm² on the throat. At 70° (φ = 35°):
    // σ⊥ = 125 sin 35° = 71.70, τ⊥ = 125 cos 35° = 102.39, σ1 = √(71.70² + 3 · 102.39²) = 191.30,
    // U = 191.30 / 360 = 0.5314; at 110° (φ = 55°) σ1 = 160.95, U = 0.4471.
    EXPECT_NEAR(j.U_max, 0.53138, 1e-4);
}

TEST_F(WeldJointDesign, PackingPlateRaisesTheRequiredThroat) {
    // U_max 0.8 from a given force per length: a_erf = 0.8 · 4 = 3.2 mm,
    // a_1 = 3.2 / cos 45° = 4.53 mm > t_p = 2 mm, a_req = (4.53 + 2) · cos 45° = 4.61 mm > 4 mm.
    WeldJointRecord j = Joint(kWeldFillet, 4, 10, 10);
    j.has_packing = 1;
    j.t_p = 2;
    j.verify = 1;
    j.print_summary = 1;
    j.method = kWeldForcesPerLength;
    j.F_w_Ed = 0.8 * kFvwS235 * 4000.0;
    ListCapture cap;
    Design_Weld_Joint(&j, cap.stream(), 1, 0, "");
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(j.U_max, 0.8, 1e-9);
    EXPECT_NEAR(j.a_req, 4.6142, 1e-4);
    EXPECT_EQ(j.status, 1);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 4.6 mm  ") + std::string(Mark_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(Verdict_Capacity_Exceeded()), std::string::npos);
}

TEST_F(WeldJointDesign, InputErrorsFailTheDesign) {
    ScriptedMessages messages;
    WeldJointRecord j = Joint(kWeldFillet, 4, 3, 10);
    j.verify = 1;
    j.print_summary = 1;
    ListCapture cap;
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(j.U_max, -1.0);
    EXPECT_EQ(j.status & 1, 1);
    EXPECT_NE(Text_Lines(cap.bytes()).find(Verdict_Capacity_Exceeded()), std::string::npos);

    // Skipping the input check: the thin plate is not reported.
    j.skip_input_check = 1;
    j.l_eff = 100;
    j.N_Ed = 10000;
    cap.clear();
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()).find("Blechdicke"), std::string::npos);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(WeldJointDesign, AWeldThatCannotBeVerifiedIsNotProven) {
    // "S315 MC" plates: no β_w, so F_w,Rd = 0. The check is not made; the
    // verdict must not say it is proven.
    for (int flags : {0, kWeldJointDirectional}) {
        SCOPED_TRACE(flags ? "directional" : "simplified");
        WeldJointRecord j = Joint(kWeldFillet, 4, 10, 10);
        j.plate1 = j.plate2 = Grade_Plate(35, 10);
        j.flags = flags;
        j.verify = 1;
        j.print_summary = 1;
        j.N_Ed = 10000;
        ListCapture cap;
        EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 1);
        VuzWrt_EndText(cap.stream());
        EXPECT_EQ(j.U_max, -1.0);
        EXPECT_EQ(j.status, 3);
        const std::string text = Text_Lines(cap.bytes());
        EXPECT_NE(text.find(cp850("Nachweis wird nicht geführt")), std::string::npos) << text;
        EXPECT_NE(text.find(Verdict_Capacity_Exceeded()), std::string::npos) << text;
        EXPECT_EQ(text.find(Verdict_Proven()), std::string::npos) << text;
    }
}

TEST_F(WeldJointDesign, SummaryOfAProvenWeld) {
    // N_Ed 10 kN on a both-sided weld: F_w,Ed = √2 · 1000 · 50 · sin 45° = 50000 N/m,
    // U = 50000 / 831384.4 = 0.060.
    WeldJointRecord j = Joint(kWeldFillet, 4, 10, 10);
    j.verify = 1;
    j.print_summary = 1;
    j.N_Ed = 10000;
    ListCapture cap;
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 0, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(j.U_max, 50000.0 / (kFvwS235 * 4000.0), 1e-6);
    // At print level 0 only a failed verdict is written.
    EXPECT_EQ(Text_Lines(cap.bytes()).find(Verdict_Proven()), std::string::npos);
    cap.clear();
    EXPECT_EQ(Design_Weld_Joint(&j, cap.stream(), 1, 0, ""), 0);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_NE(text.find(std::string(cp850("maximale Ausnutzung U╬\\max╬r = 0.060  <  1  ")) + Mark_Ok() + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string(cp850("╬B")) + Verdict_Proven() + "\n"), std::string::npos) << text;
}

TEST_F(WeldJointDesign, PrintoutOfTheJoint) {
    WeldJointRecord j = Joint(kWeldFillet, 4, 10, 12);
    j.verify = 1;
    j.N_Ed = 20000;
    j.side = 1;
    ListCapture cap;
    Print_Weld_Joint(&j, cap.stream(), 0);
    VuzWrt_EndText(cap.stream());
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_EQ(text.find(cp850("╬HVerbindungsmittel\n")), 0u) << text;
    EXPECT_NE(text.find(cp850("Kehlnaht, einseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Blech 2 mit "), std::string::npos);
    EXPECT_NE(text.find(cp850("Normalkraft  N╬\\Ed╬r = 20.00 kN\n")), std::string::npos);
    EXPECT_NE(text.find(cp850("beidseitige Schweißnaht, Nachweisführung nur für die linke Seite\n")),
              std::string::npos)
        << text;
}

// A force that is no finite number proves nothing, by either method.
TEST_F(WeldJointDesign, NoNaNOrInfinityIsProven) {
    for (int flags : {0, kWeldJointDirectional}) {
        for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(std::string(flags ? "directional " : "simplified ") + std::to_string(x));
            WeldJointRecord j = Joint(kWeldFillet, 4, 10, 10);
            j.flags = flags;
            j.verify = 1;
            j.print_summary = 1;
            j.N_Ed = x;
            ListCapture cap;
            Design_Weld_Joint(&j, cap.stream(), 1, 0, "");
            VuzWrt_EndText(cap.stream());
            const std::string text = Text_Lines(cap.bytes());
            EXPECT_EQ(text.find(Verdict_Proven()), std::string::npos) << text;
            EXPECT_NE(text.find(Verdict_Capacity_Exceeded()), std::string::npos) << text;
        }
    }
}

}  // namespace
