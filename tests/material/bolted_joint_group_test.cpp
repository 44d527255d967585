// Resin bearing of injection bolts, the M12 clearance rule, angles connected
// by one leg and fastener groups, against values worked out by hand from
// EN 1993-1-8 (3.6.2.2, 3.7, 3.10.3).

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "listout/print_stream.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_group.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class JointGroup : public ::testing::Test {
protected:
    AnnexScope annex;
    SafetyFactorSet factors{};
    BoltedJoint joint{};
    ListCapture cap;

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M4 = 1.0;
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
    }
    std::string Lines() {
        VuzWrt_EndText(cap.stream());
        const std::string text = Text_Lines(cap.bytes());
        cap.clear();
        return text;
    }
    void Injection_Bolt(double t1, double t2, int hole = kHoleNormal, double big = 0.0) {
        FastenerRecord* f = &joint.fastener;
        Init_Fastener(f);
        f->kind = kFastenerInjection;
        f->d = 20;
        f->clearance = 2;
        f->hole_kind = hole;
        f->enlarged_clearance = big;
        f->resin_strength = 130;
        joint.plate1.t = t1;
        joint.plate2.t = t2;
    }
};

TEST_F(JointGroup, AngleConnectedByOneLeg) {
    struct Case {
        const char* what;
        int n;
        double p1, e2;
        double want;  // N
    };
    // d0 = 18, t = 8, f_u = 360, γM2 = 1.25: f_u/γM2 = 288; A_net = 500 mm²
    const Case cases[] = {
        // 2·(35 - 9)·8·288 = 119 808 N
        {"one bolt", 1, 0, 35, 119808},
        {"two bolts without a spacing: the one-bolt rule", 2, 0, 35, 119808},
        // β2: 0.4 at 2.5·d0 = 45, 0.7 at 5·d0 = 90, 0.55 at 3.75·d0 = 67.5; ·500·288
        {"two bolts, close", 2, 45, 35, 0.4 * 500 * 288},
        {"two bolts, wide", 2, 90, 35, 0.7 * 500 * 288},
        {"two bolts, between", 2, 67.5, 35, 0.55 * 500 * 288},
        // β3 at 3.75·d0: halfway between 0.5 and 0.7
        {"three bolts, between", 3, 67.5, 35, 0.6 * 500 * 288},
        // e2 < 0.5·d0: negative, the caller's error
        {"edge inside the hole", 1, 0, 8, 2 * (8 - 9) * 8 * 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Angle_Tension_Resistance(c.n, c.p1, c.e2, 18, 8, 500, 360, 1.25, nullptr, 0), c.want, 1e-6);
    }
    Angle_Tension_Resistance(1, 0, 35, 18, 8, 500, 360, 1.25, cap.stream(), 1);
    EXPECT_EQ(Lines(), cp850("Tragfähigkeit N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-0.5╬/.╬rd╬\\0╬r)╬/.╬rt╬/.╬rf╬\\u╬r) / "
                             "γ╬\\M2╬r = 119.81 kN\n"));
    Angle_Tension_Resistance(3, 67.5, 35, 18, 8, 500, 360, 1.25, cap.stream(), 2);
    EXPECT_TRUE(Has(Lines(), cp850("Abminderungsbeiwert β╬\\3╬r = 0.60 für p╬\\1╬r = 67.5 mm\n")));
    Angle_Tension_Resistance(1, 0, 35, 18, 8, 500, 360, 1.25, cap.stream(), 0);
    EXPECT_EQ(Lines(), "");
}

TEST_F(JointGroup, ResinBearingOfAnInjectionBolt) {
    struct Case {
        const char* what;
        double t1, t2;
        int shear_category;
        int hole;
        double big;
        double want;  // N
    };
    // d = 20, f_b,resin = 130, γM4 = 1.0
    const Case cases[] = {
        // t1/t2 = 1.2: β = 5/3 - 1.2/3 = 1.2667, t_b = min(12, 30) = 12; 1.2·1.2667·20·12·130 = 47 424
        {"category A, t1/t2 1.2", 12, 10, 1, kHoleNormal, 0, 47424},
        // t1 = t2: β = 4/3, t_b = 10: 1.2·(4/3)·20·10·130 = 41 600
        {"equal plates", 10, 10, 1, kHoleNormal, 0, 41600},
        // t1 = 1.5·t2: β = 7/6, t_b = 15: 1.2·(7/6)·20·15·130 = 54 600
        {"t1 = 1.5 t2", 15, 10, 1, kHoleNormal, 0, 54600},
        // t1 = 2·t2: β = 1, t_b = min(20, 30) = 20: 1.2·20·20·130 = 62 400
        {"t1 = 2 t2", 20, 10, 1, kHoleNormal, 0, 62400},
        // category B: k_t = 1.0: 41 600/1.2 = 34 666.7
        {"category B", 10, 10, 2, kHoleNormal, 0, 34666.667},
        // oversized 6 mm: k_s = 1 - 0.1·(6 - 2) = 0.6: 0.6·41 600 = 24 960
        {"oversized hole", 10, 10, 1, kHoleOversized, 6, 24960},
        // oversized 14 mm: k_s = 1 - 1.2 < 0 → 0
        {"k_s below 0", 10, 10, 1, kHoleOversized, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Injection_Bolt(c.t1, c.t2, c.hole, c.big);
        joint.shear_category = c.shear_category;
        EXPECT_EQ(Check_Resin_Bearing(&joint, nullptr, 1), 0);
        EXPECT_NEAR(joint.F_b_Rd_resin, c.want, 0.001);
    }

    Injection_Bolt(12, 10);
    Check_Resin_Bearing(&joint, cap.stream(), 2);
    std::string text = Lines();
    EXPECT_TRUE(Has(text, cp850("Beiwerte für t╬\\1╬r/t╬\\2╬r = 1.20:  β = 1.267,  t╬\\b,resin╬r = 12.0 mm\n")));
    EXPECT_TRUE(Has(text, " = 47.42 kN\n"));
    EXPECT_TRUE(Has(text, cp850("mit k╬\\t╬r = 1.2  (GZT)\n")));

    // With the force: the comparison; with k_s below 0 the check is not performed.
    joint.with_loads = 1;
    joint.f_v_ed = 40000;
    Check_Resin_Bearing(&joint, cap.stream(), 1);
    EXPECT_TRUE(Has(Lines(), " = 40.0 kN  <  F\xCE\\b,Rd,resin\xCEr = 47.42 kN  \x88  U = 0.843  <  1  " +
                                 std::string(Mark_Ok())));
    EXPECT_NEAR(joint.u_max, 40000.0 / 47424.0, 1e-9);
    Injection_Bolt(10, 10, kHoleOversized, 14);
    Check_Resin_Bearing(&joint, cap.stream(), 2);
    text = Lines();
    EXPECT_TRUE(Has(text, cp850(" < 0  ⇒  ks = 0\n")));
    EXPECT_TRUE(Has(text, "Nachweis wird nicht gef\x81hrt"));

    // Only injection bolts with the bearing check.
    joint.check_bearing = 0;
    joint.F_b_Rd_resin = 7;
    EXPECT_EQ(Check_Resin_Bearing(&joint, nullptr, 1), 0);
    EXPECT_DOUBLE_EQ(joint.F_b_Rd_resin, 7);
}

TEST_F(JointGroup, M12ClearanceRule) {
    // An M12 8.8 bolt in a hole of 2 mm clearance has the reduced shear
    // resistance: it must stay below the smaller bearing resistance.
    struct Case {
        const char* what;
        double F_v, F_b1, F_b2;
        int want;
    };
    const Case cases[] = {
        {"below both", 30000, 40000, 35000, 0},
        {"equal to the smaller: not met", 35000, 40000, 35000, 1},
        {"plate 2 without bearing: plate 1 alone", 35000, 40000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        joint.fastener.kind = kFastenerBolt;
        joint.fastener.two_mm_clearance = 1;
        joint.fastener.derived_class = 5;
        joint.F_v_Rd = c.F_v;
        joint.F_b_Rd_1 = c.F_b1;
        joint.F_b_Rd_2 = c.F_b2;
        EXPECT_EQ(Check_M12_Clearance(&joint, cap.stream(), 1), c.want);
        EXPECT_EQ(joint.result_flags, c.want ? 0x3u : 0u);
        EXPECT_TRUE(Has(Lines(), c.want ? Mark_Not_Ok() : Mark_Ok()));
    }
    // Its heading names the bolt's size, in the list's code page.
    joint.fastener.d = 14;
    Check_M12_Clearance(&joint, cap.stream(), 2);
    EXPECT_TRUE(Has(Lines(), cp850("M14-Schraube mit vergrößertem Lochspiel von maximal 2 mm"))) << Lines();
    joint.fastener.two_mm_clearance = 0;  // the rule does not apply
    EXPECT_EQ(Check_M12_Clearance(&joint, cap.stream(), 1), 0);
    EXPECT_EQ(Lines(), "");
}

TEST_F(JointGroup, ResistanceOfAGroupOfFasteners) {
    const double F_v[4] = {60000, 60000, 60000, 60000};
    const double F_b[4] = {48000, 52000, 55000, 58000};
    const double F_b_high[4] = {48000, 52000, 55000, 61000};
    const double F_t[4] = {90000, 80000, 70000, 100000};
    const double indent = VuzWrt_GetIndent();

    // Bearing governs everywhere: 48 + 52 + 55 + 58 = 213 kN.
    Print_Fastener_Group_Resistance(4, F_v, F_b, nullptr, 1, cap.stream(), 1);
    EXPECT_TRUE(Has(Lines(), cp850("plastische Umverteilung:  ΣF╬\\v,Rd╬r = Σmin(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = "
                                   "213.00 kN\n")));
    // One bearing above its shear resistance: elastic, 4·48 = 192 kN; tension 4·70 = 280 kN.
    Print_Fastener_Group_Resistance(4, F_v, F_b_high, F_t, 1, cap.stream(), 2);
    std::string text = Lines();
    EXPECT_TRUE(Has(text, "= 192.00 kN\n")) << text;
    EXPECT_TRUE(Has(text, cp850("elastische Verteilung:  ΣF╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)╬/.╬rn╬\\s╬r = 280.00 kN\n")));
    EXPECT_DOUBLE_EQ(VuzWrt_GetIndent(), indent);

    // Level 0: the title and the resistance on one line.
    Print_Fastener_Group_Resistance(4, F_v, F_b, nullptr, 1, cap.stream(), 0);
    EXPECT_EQ(Lines(), cp850("Verbindungsmittelgruppe mit 4 Verbindungsmitteln: Tragfähigkeit ΣF╬\\v,Rd╬r = "
                             "213.00 kN\n"));
    // Tension alone: no shear line.
    Print_Fastener_Group_Resistance(4, nullptr, F_b, F_t, 1, cap.stream(), 1);
    text = Lines();
    EXPECT_FALSE(Has(text, "Tragf"));
    EXPECT_TRUE(Has(text, "= 280.00 kN\n"));
    // One fastener is no group.
    Print_Fastener_Group_Resistance(1, F_v, F_b, F_t, 1, cap.stream(), 2);
    EXPECT_EQ(Lines(), "");

    // The slip-resistant group names its slip resistance: 4·60 = 240 kN.
    Print_Slip_Group_Resistance(4, F_v, cap.stream(), 2);
    EXPECT_TRUE(Has(Lines(), cp850("gleitfest:  ΣF╬\\s,Rd╬r = ΣF╬\\s,Rd,i╬r = 240.00 kN\n")));
    EXPECT_DOUBLE_EQ(VuzWrt_GetIndent(), indent);
}

}  // namespace
