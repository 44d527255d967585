// Weld joint check: forces on the effective area, stresses and the
// verification by the directional and the simplified method
// (EN 1993-1-8, 4.5.3.2 and 4.5.3.3).

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "component/weld_joint_check.h"
#include "component_test_support.h"
#include "support/list_capture.h"
#include "support/printed_relations.h"

namespace {

class WeldJointCheck : public ::testing::Test {
protected:
    ComponentScope scope;
    SafetyFactorSet factors{};

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M2 = 1.25;
    }

    // A fillet weld a = 4 mm, l_eff = 100 mm at a right angle between S235
    // plates of 10 mm, under N_Ed = 100 kN.
    WeldJointRecord Fillet_Joint(int side, int flags) {
        WeldJointRecord j;
        Init_Weld_Joint(&j);
        j.weld.a = 4;
        j.weld.l_w = 100;
        j.weld.full_length = 1;
        j.plate1 = Grade_Plate(0, 10);
        j.plate2 = Grade_Plate(0, 10);
        j.side = side;
        j.flags = flags;
        j.N_Ed = 100000;
        j.l_eff = 100;
        j.safety = &factors;
        j.verify = 1;
        return j;
    }
};

TEST_F(WeldJointCheck, BothSidedFilletUnderNormalForce) {
    WeldJointRecord j = Fillet_Joint(kWeldBothSided, kWeldJointDirectional);
    ListCapture cap;
    ASSERT_EQ(Weld_Joint_Forces(&j, cap.stream(), 2), 0);
    VuzWrt_EndText(cap.stream());
    // Each weld takes F_N = 50000 N: F_σ = 50000 / 100 = 500 N/mm, and at φ = 45°
    // F_Ed(σ⊥) = F_Ed(τ⊥) = 1000 · 500 · sin 45° = 353553.4 N/m.
    EXPECT_NEAR(j.F_sig, 353553.4, 0.1);
    EXPECT_NEAR(j.F_tau_s, 353553.4, 0.1);
    EXPECT_EQ(j.F_tau_p, 0.0);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n"
                    "Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"
                    "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 500.00 kN/m\n"
                    "Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = 45.00°):\n"
                    "F╬\\Ed╬r(σ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) = 353.55 kN/m\n"
                    "F╬\\Ed╬r(τ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(α) = 353.55 kN/m\n"
                    "F╬\\Ed╬r(τ╬\\p╬r) = 0\n"));

    // σ⊥ = τ⊥ = 353553.4 / 1000 / 4 = 88.39 N/mm²; σ1,w,Ed = √(88.39² + 3 · 88.39²) = 176.78 N/mm²
    // against f_1w,d = 360 / (1.25 · 0.8) = 360 N/mm²: U = 0.491.
    EXPECT_EQ(Weld_Directional_Check(&j, nullptr, 0, ""), 0);
    EXPECT_NEAR(j.sig_s, 88.39, 0.005);
    EXPECT_NEAR(j.tau_s, 88.39, 0.005);
    EXPECT_NEAR(j.sig_1_w_Ed, 176.78, 0.005);
    EXPECT_NEAR(j.f_1w_d, 360.0, 1e-9);
    EXPECT_NEAR(j.f_2w_d, 259.2, 1e-9);
    // Condition 2: 88.39 / 259.2 = 0.341 < 0.491.
    EXPECT_NEAR(j.U_max, 176.777 / 360.0, 1e-4);
}

TEST_F(WeldJointCheck, OneSidedWeldTakesTheEccentricity) {
    WeldJointRecord j = Fillet_Joint(kWeldOneSidedLeft, kWeldJointEccentric);
    ListCapture cap;
    ASSERT_EQ(Weld_Joint_Forces(&j, cap.stream(), 2), 0);
    VuzWrt_EndText(cap.stream());
    // ΔM = 10 · 100000 / 2 = 500000 Nmm; F_N = 100000 + 500000 / 4 = 225000 N;
    // F_σ = 2250 N/mm and F_Ed(σ⊥) = 1000 · 2250 · sin 45° = 1590990.3 N/m.
    EXPECT_NEAR(j.F_sig, 1590990.3, 0.1);
    const std::string text = Text_Lines(cap.bytes());
    EXPECT_NE(text.find(cp850("Moment aus Lastexzentrizität ΔM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - M╬\\p,Ed╬r = "
                              "0.50 kNm\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(cp850("F╬\\N,Ed╬r = (N╬\\Ed╬r + ΔM╬\\p,Ed╬r/a) / l╬\\eff╬r = 2250.00 kN/m\n")),
              std::string::npos)
        << text;

    // One face of a both-sided weld instead: half of N, no eccentricity.
    j = Fillet_Joint(kWeldOneSidedLeft, 0);
    cap.clear();
    ASSERT_EQ(Weld_Joint_Forces(&j, cap.stream(), 1), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(j.F_sig, 353553.4, 0.1);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("zweiseitige Naht, nur eine Seite wird betrachtet\n"
                    "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\s╬r) = 353.55 kN/m, "
                    "F╬\\Ed╬r(τ╬\\s╬r) = 353.55 kN/m\n"));
}

TEST_F(WeldJointCheck, ZeroLengthOrThroatIsReportedNotDividedBy) {
    WeldJointRecord j = Fillet_Joint(kWeldBothSided, kWeldJointDirectional);
    j.l_eff = 0;
    ListCapture cap;
    EXPECT_EQ(Weld_Joint_Forces(&j, cap.stream(), 1), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("wirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar ") + std::string(Mark_Error()) + "\n");
    EXPECT_EQ(j.F_sig, 0.0);
    EXPECT_EQ(Weld_Directional_Check(&j, nullptr, 0, ""), 1);
    EXPECT_EQ(j.U_max, 1000.0);

    j = Fillet_Joint(kWeldBothSided, kWeldJointDirectional);
    j.weld.a = 0;
    cap.clear();
    EXPECT_EQ(Weld_Joint_Stresses(&j, cap.stream(), 1), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("wirksame Nahtdicke = 0  ⇒  Spannungen nicht ermittelbar ")),
              std::string::npos);
    EXPECT_EQ(j.sig_s, 0.0);
}

TEST_F(WeldJointCheck, UtilisationJustAboveOneCountsAsOne) {
    // F_w,Rd = 360 / √3 / (0.8 · 1.25) · 4 · 1000 = 831384.4 N/m
    const double F_w_Rd = 831384.388;
    struct Case {
        double load_factor;
        double want_U;
        const char* printed;
    };
    const Case cases[] = {{1.0005, 1.0, "1.000"}, {1.0012, 1.0012, "1.001"}, {0.5, 0.5, "0.500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        WeldJointRecord j = Fillet_Joint(kWeldBothSided, 0);
        j.method = kWeldForcesPerLength;
        j.F_w_Ed = c.load_factor * F_w_Rd;
        ListCapture cap;
        EXPECT_EQ(Weld_Directional_Check(&j, cap.stream(), 0, ""), 0);
        VuzWrt_EndText(cap.stream());
        EXPECT_NEAR(j.U_max, c.want_U, 1e-6);
        EXPECT_NE(Text_Lines(cap.bytes()).find(std::string("U") + cp850("╬\\╬r = ") + c.printed),
                  std::string::npos)
            << Text_Lines(cap.bytes());
    }
}

// The line of a utilisation counted as 1 is read as it prints: the force
// or stress against its resistance with the sign of the printed values, the
// band of 0.1 % named where the printed force lies above its resistance, and
// a mark that follows. By the simplified method F_w,Rd = 831.38 kN/m (above):
// 1.0005 · 831.38 = 831.80 kN/m prints above it and passes by the band;
// 1.0000005 · 831.3844 = 831.3848 prints as 831.38 and passes with "≤";
// 1.0012 fails. By the directional method f_1w,d = 360.0 N/mm²: 1.0008 · 360
// = 360.3 N/mm² passes by the band.
TEST_F(WeldJointCheck, TheLineOfAUtilisationCountedAsOneHoldsOnItsPrintedValues) {
    struct Case {
        const char* what;
        int flags;
        double U;  // F_w,Ed over the method's resistance
        bool band;
        bool ok;
    };
    const Case cases[] = {
        {"simplified, above by the band", 0, 1.0005, true, true},
        {"simplified, printing equal", 0, 1.0000005, false, true},
        {"simplified, failing", 0, 1.0012, false, false},
        {"directional, above by the band", kWeldJointDirectional, 1.0008, true, true},
        {"directional, failing", kWeldJointDirectional, 1.0012, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The utilisation under N_Ed = 100 kN gives the load of the case.
        WeldJointRecord probe = Fillet_Joint(kWeldBothSided, c.flags);
        ASSERT_EQ(Weld_Joint_Forces(&probe, nullptr, 0), 0);
        ASSERT_EQ(Weld_Directional_Check(&probe, nullptr, 0, ""), 0);
        ASSERT_GT(probe.U_max, 0.0);
        WeldJointRecord j = Fillet_Joint(kWeldBothSided, c.flags);
        j.N_Ed = 100000.0 * c.U / probe.U_max;
        ASSERT_EQ(Weld_Joint_Forces(&j, nullptr, 0), 0);
        ListCapture cap;
        EXPECT_EQ(Weld_Directional_Check(&j, cap.stream(), 0, ""), 0);
        VuzWrt_EndText(cap.stream());
        const std::string list = cap.bytes();
        for (const relations::Fault& f : relations::Relation_Faults(list)) {
            ADD_FAILURE() << f.kind << " (" << f.detail << "): " << f.line;
        }
        EXPECT_EQ(list.find("(0.1% Toleranz)") != std::string::npos, c.band) << Text_Lines(list);
        // (The directional method's second condition holds in every case.)
        if (c.ok || c.flags != 0) {
            EXPECT_NE(list.find(Mark_Ok()), std::string::npos) << Text_Lines(list);
        }
        EXPECT_EQ(list.find(Mark_Not_Ok()) != std::string::npos, !c.ok) << Text_Lines(list);
    }
}

TEST_F(WeldJointCheck, NoResistanceIsNoProof) {
    // "S315 MC" has no correlation factor: neither method can verify the weld.
    WeldJointRecord j = Fillet_Joint(kWeldBothSided, 0);
    j.plate1 = j.plate2 = Grade_Plate(35, 10);
    ListCapture cap;
    EXPECT_EQ(Weld_Directional_Check(&j, cap.stream(), 0, ""), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()), cp850("F╬\\w,Rd╬r = 0  ⇒  Nachweis wird nicht geführt ") +
                                           std::string(Mark_Note()) + "\n");

    j = Fillet_Joint(kWeldBothSided, kWeldJointDirectional);
    j.plate1 = j.plate2 = Grade_Plate(35, 10);
    cap.clear();
    EXPECT_EQ(Weld_Directional_Check(&j, cap.stream(), 0, ""), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("f╬\\1w,d╬r = 0  ⇒  Nachweis wird nicht geführt ")),
              std::string::npos);
}

TEST_F(WeldJointCheck, PartialButtWeldFillingThePlateCountsAsWeldedThrough) {
    WeldJointRecord j = Fillet_Joint(kWeldOneSidedLeft, kWeldJointEccentric);
    j.weld.kind = kWeldButt;
    j.weld.a = 10;  // equals plate 2
    ListCapture cap;
    EXPECT_EQ(Weld_Butt_Through_Check(&j, cap.stream(), 2, ""), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NE(Text_Lines(cap.bytes()).find(cp850("Die Naht ist durchgeschweißt (a = 10.0 mm)\n")), std::string::npos);
    // F_w,Rd = 0.9 · 360 · 10 / 1.25 · 1000 = 2592000 N/m
    EXPECT_NEAR(j.F_w_Rd, 2592000.0, 1e-6);
    EXPECT_EQ(j.weld.a, 10.0);
    EXPECT_GT(j.U_max, 0.0);
}

}  // namespace
