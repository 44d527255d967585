// Bolted joint: shear, bearing, tension, punching, slip, block tearing and the
// pin bearing stress, each against values worked out by hand from
// EN 1993-1-8 (Table 3.4, 3.6.1, 3.8, 3.9, 3.10.2, Table 3.10).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_tension.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

constexpr int kM12 = 4, kM20 = 6;
constexpr int k4_6 = 0, k8_8 = 5, k10_9 = 6, kA4_70 = 8;
constexpr int kS235 = 0, kS275 = 1, kS355 = 2;

class Joint : public ::testing::Test {
protected:
    AnnexScope annex;
    SafetyFactorSet factors{};
    BoltedJoint joint{};

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M0 = 1.0;
        factors.gamma_M2 = 1.25;
        factors.gamma_M3 = 1.25;
        factors.gamma_M6_ser = 1.0;
        factors.gamma_M7 = 1.1;
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Bolt(kM20, k10_9);
        Set_Plate(&joint.plate1, kS235, 10);
        Set_Plate(&joint.plate2, kS235, 10);
    }

    void Set_Bolt(int size, int cls, int preloaded = 0, int slip_resistant = 0, int hole = kHoleNormal) {
        FastenerRecord* f = &joint.fastener;
        Init_Fastener(f);
        f->kind = kFastenerBolt;
        f->size_index = size;
        f->class_index = cls;
        f->preloaded = preloaded;
        f->slip_resistant = slip_resistant;
        f->hole_kind = hole;
        ASSERT_EQ(Check_Fastener(f, nullptr, 0), 0);
    }

    static void Set_Plate(PlateRecord* p, int grade, double t) {
        Init_Plate(p);
        p->material.index = grade;
        p->t = t;
        ASSERT_EQ(Check_Plate(p, nullptr, 0, kPlateMaterial | kPlateThickness, nullptr), 0);
    }

    std::string Shear_Lines(int level) {
        ListCapture cap;
        Fastener_Shear_Resistance(&joint, cap.stream(), level);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
    std::string Bearing_Lines(int level, int plate = 1) {
        ListCapture cap;
        Fastener_Bearing_Resistance(&joint, cap.stream(), level, plate);
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
};

TEST_F(Joint, InitialValues) {
    BoltedJoint j;
    Init_Bolted_Joint(&j);
    EXPECT_EQ(j.shear_category, 1);
    EXPECT_EQ(j.tension_category, 4);
    EXPECT_EQ(j.shear_planes, 1);
    EXPECT_EQ(j.check_punching + j.check_shear + j.check_bearing + j.check_slip + j.check_net_section +
                  j.check_tension,
              6);
    EXPECT_EQ(j.check_block_tearing, 0);
    EXPECT_EQ(j.joint_flags, 0u);
    EXPECT_EQ(j.safety_factors, nullptr);
    EXPECT_DOUBLE_EQ(j.plate1.material.E, 210000);
    Init_Bolted_Joint(nullptr);  // ignored
}

// F_v,Rd = α_v · f_ub · A / γM2 per shear plane.
TEST_F(Joint, ShearResistancePerShearPlane) {
    struct Case {
        const char* what;
        int cls;
        bool thread;
        double want_N;
    };
    const Case cases[] = {
        // 0.6 · 1000 · π·20²/4 / 1.25 = 150 796.4 N
        {"M20 10.9, shank in the plane", k10_9, false, 150796.45},
        // 0.5 · 1000 · 245 / 1.25 = 98 000 N
        {"M20 10.9, thread in the plane", k10_9, true, 98000.0},
        // 0.6 · 800 · 245 / 1.25 = 94 080 N
        {"M20 8.8, thread in the plane", k8_8, true, 94080.0},
        // 0.6 · 400 · 245 / 1.25 = 47 040 N
        {"M20 4.6, thread in the plane", k4_6, true, 47040.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Bolt(kM20, c.cls);
        joint.joint_flags = c.thread ? kJointThreadInShearPlane : 0;
        EXPECT_EQ(Fastener_Shear_Resistance(&joint, nullptr, 0), 0);
        EXPECT_NEAR(joint.F_v_Rd, c.want_N, 0.05);
    }
}

TEST_F(Joint, ShearLinesAtEachLevel) {
    EXPECT_EQ(Shear_Lines(0), "");
    EXPECT_EQ(Shear_Lines(1),
              cp850("Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 150.80 kN,  "
                    "α╬\\v╬r = 0.60\n"));
    joint.shear_planes = 2;
    joint.joint_flags = kJointThreadInShearPlane;
    EXPECT_EQ(Shear_Lines(2),
              cp850("Gewinde in der Scherfuge: α╬\\v╬r = 0.5 für FK 10.9,  A = 2.45 cm²\n"
                    "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = "
                    "98.00 kN,  f╬\\ub╬r = 1000.0 N/mm²\n"));
}

// β_p = 9·d / (8·d + 3·t_p) for a packing plate thicker than d/3.
TEST_F(Joint, PackingPlate) {
    joint.has_packing = 1;
    joint.t_packing = 20.0 / 3.0;  // exactly d/3: no reduction
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 150796.45, 0.05);
    EXPECT_EQ(Shear_Lines(2).find(cp850("Futterblech mit t╬\\p╬r ≤ d/3 = 6.7 mm  ⇒  keine Abminderung\n")) !=
                  std::string::npos,
              true);

    joint.t_packing = 7.0;  // β_p = 180 / (160 + 21) = 0.994475
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 150796.45 * 180.0 / 181.0, 0.05);

    joint.t_packing = 0.005;  // too thin to count
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 150796.45, 0.05);
}

// β_Lf = 1 - (L_j - 15·d) / (200·d), within 0.75 and 1.
TEST_F(Joint, LongJoint) {
    struct Case {
        const char* what;
        double L_j;
        double factor;
    };
    const Case cases[] = {
        {"L_j = 15 d: β_Lf = 1", 300, 1.0},
        {"L_j = 40 d: β_Lf = 1 - 500/4000 = 0.875", 800, 0.875},
        {"L_j = 65 d: β_Lf = 1 - 1000/4000 = 0.75", 1300, 0.75},
        {"L_j = 100 d: β_Lf = 0.575, limited to 0.75", 2000, 0.75},
    };
    joint.p1 = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joint.l_j = c.L_j;
        Fastener_Shear_Resistance(&joint, nullptr, 0);
        EXPECT_NEAR(joint.F_v_Rd, 150796.45 * c.factor, 0.05);
    }
    // Without a spacing in force direction there is no long joint.
    joint.p1 = 0;
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 150796.45, 0.05);

    ListCapture cap;
    Long_Joint_Reduction("v", cap.stream(), 2, 70, 2000, 20, 100000);
    Long_Joint_Reduction("b", cap.stream(), 1, 70, 300, 20, 100000);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.575 < 0.75 = "
                    "β╬\\Lf╬r  ⇒  F╬\\v,Rd╬r = β╬\\Lf╬r╬/.╬r100.00 = 75.00 kN\n"
                    "langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1.000  ⇒  keine Abminderung\n"));
}

TEST_F(Joint, HoleReductionOfM12InTwoMillimetreHoles) {
    FastenerRecord f;
    Init_Fastener(&f);
    f.kind = kFastenerBolt;
    f.nonstandard_size = 1;
    f.derived_size = kM12;
    f.clearance = 2.0;
    double factor = 0;
    f.derived_class = k8_8;
    EXPECT_EQ(Hole_Reduction_Factor(&f, &factor), 1);
    EXPECT_DOUBLE_EQ(factor, 0.85);
    f.derived_class = k4_6;  // not a reducing class; the second rule is not tried
    f.two_mm_clearance = 1;
    EXPECT_EQ(Hole_Reduction_Factor(&f, &factor), 0);
    EXPECT_DOUBLE_EQ(factor, 1.0);
    f.derived_class = k10_9;
    f.clearance = 1.0;  // not a 2 mm hole: the second rule answers
    EXPECT_EQ(Hole_Reduction_Factor(&f, nullptr), 1);
    f.two_mm_clearance = 0;
    EXPECT_EQ(Hole_Reduction_Factor(&f, &factor), 0);

    // In the shear resistance: 0.85 · 0.6 · 1000 · 113.1 / 1.25 (d = 12, A = π·36)
    joint.fastener = f;
    joint.fastener.clearance = 2.0;
    joint.fastener.d = 12;
    joint.fastener.A = M_PI * 36;
    joint.fastener.f_ub = 1000;
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 0.85 * 0.6 * 1000 * M_PI * 36 / 1.25, 0.01);

    // The line names the bolt's own size and the factor it takes, so that it
    // can be recomputed: an M14 8.8 shank, 0.6 · 800 · 153.94 / 1.25 = 59.11 kN,
    // 0.85 · 59.11 = 50.25 kN.
    joint.fastener.d = 14;
    joint.fastener.A = M_PI * 49;
    joint.fastener.f_ub = 800;
    joint.fastener.derived_class = k8_8;
    const std::string lines = Shear_Lines(1);
    EXPECT_NE(lines.find("M14-Schraube mit vergr"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("M12-Schraube"), std::string::npos) << lines;
    EXPECT_NE(lines.find("0.85"), std::string::npos) << lines;
    EXPECT_NE(lines.find("59.11 = 50.25 kN"), std::string::npos) << lines;
}

TEST_F(Joint, HolesThatNeedNoShearCheck) {
    // A large clearance: shear to be proven apart.
    Set_Bolt(kM20, k10_9, 0, 0, kHoleOversized);
    joint.fastener.enlarged_clearance = 6;
    EXPECT_EQ(Shear_Lines(1), kPurple +
                                  cp850("Bei Schraubenlöchern mit großem Lochspiel ist Abscheren gesondert "
                                        "nachzuweisen !") +
                                  kColourOff + "\n");
    EXPECT_DOUBLE_EQ(joint.F_v_Rd, 0);
    // The clearance of the table for oversized holes is no large clearance.
    Set_Bolt(kM20, k10_9, 0, 0, kHoleOversized);
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 150796.45, 0.05);

    // A slot in force direction: neither shear nor bearing needs a check.
    Set_Bolt(kM20, k10_9, 0, 0, kHoleShortSlotAlong);
    joint.e1_1 = 40, joint.e2 = 40;
    EXPECT_EQ(Shear_Lines(2), cp850("Langloch in Kraftrichtung: Abschernachweis nicht erforderlich\n"));
    EXPECT_EQ(Bearing_Lines(2), cp850("Langloch in Kraftrichtung: Lochleibungsnachweis nicht erforderlich\n"));
    EXPECT_EQ(Fastener_Shear_Resistance(&joint, nullptr, 0), 0);
    EXPECT_EQ(Fastener_Bearing_Resistance(&joint, nullptr, 0, 1), 0);
    EXPECT_DOUBLE_EQ(joint.F_v_Rd, 0);
    EXPECT_DOUBLE_EQ(joint.F_b_Rd_1, 0);
}

TEST_F(Joint, OtherFastenerKindsInShear) {
    // Anchor bolt of B500B, thread in the plane: α_v = 0.44 - 0.0003·500 = 0.29,
    // 0.29 · 525 · 245 / 1.25 = 29 841 N.
    FastenerRecord* f = &joint.fastener;
    Init_Fastener(f);
    f->kind = kFastenerAnchor;
    f->size_index = kM20;
    f->material_choice = 1;
    Check_Fastener(f, nullptr, 0);
    joint.joint_flags = kJointThreadInShearPlane;
    joint.l_j = 2000, joint.p1 = 70;  // anchor bolts take no long-joint reduction
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 0.29 * 525 * 245 / 1.25, 0.01);

    // Rivet of d0 = 21 and f_ur = 400 (S235 rivet): 0.6 · 400 · π·21²/4 / 1.25 = 66 501 N.
    Init_Fastener(f);
    f->kind = kFastenerRivet;
    f->material_choice = 2;
    f->d0 = 21;
    Check_Fastener(f, nullptr, 0);
    joint.l_j = 0;
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 0.6 * 400 * M_PI * 441 / 4 / 1.25, 0.01);

    // Pin of 30 mm of class 4.8 (f_yp 340, f_up 420):
    //   shear   0.6 · 420 · π·30²/4 / 1.25 = 142 502.6 N
    //   bearing 1.5 · t · d · f_y,min / γM0 = 1.5 · 10 · 30 · min(235, 340) / 1.0 = 105 750 N
    //   f_h,Rd  2.5 · f_y / γM6,ser = 2.5 · 235 / 1.0 = 587.5 N/mm²
    Init_Fastener(f);
    f->kind = kFastenerPin;
    f->material_choice = 0;
    f->pin_diameter = 30;
    Check_Fastener(f, nullptr, 0);
    Fastener_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_v_Rd, 0.6 * 420 * M_PI * 900 / 4 / 1.25, 0.01);
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 2);
    EXPECT_NEAR(joint.F_b_Rd_2, 105750, 0.01);
    EXPECT_EQ(Pin_Bearing_Stress_Limit(&joint, nullptr, 0, 1), 0);
    EXPECT_NEAR(joint.f_h_Rd_1, 587.5, 1e-9);
    EXPECT_DOUBLE_EQ(joint.f_h_Rd_2, 0);

    // No factors: no design resistance instead of a division by zero.
    Set_Bolt(kM20, k10_9);
    joint.safety_factors = nullptr;
    EXPECT_EQ(Fastener_Shear_Resistance(&joint, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(joint.F_v_Rd, 0);
}

// F_b,Rd = k1 · α_b · f_u · d · t / γM2. M20 8.8 in a 10 mm S275 plate
// (f_u 430), e1 40, p1 70, e2 50, p2 60, d0 22:
//   k1  = min(2.8·50/22 - 1.7, 1.4·60/22 - 1.7, 2.5) = min(4.664, 2.118, 2.5) = 2.1182
//   α_b = min(40/66, 70/66 - 0.25, 800/430, 1) = min(0.6061, 0.8106, 1.860, 1) = 0.6061
//   F_b,Rd = 2.1182 · 0.6061 · 430 · 20 · 10 / 1.25 = 88 321.8 N (≈ 89 kN with the rounded factors)
TEST_F(Joint, BearingWorkedExample) {
    Set_Bolt(kM20, k8_8);
    Set_Plate(&joint.plate1, kS275, 10);
    joint.e1_1 = 40, joint.p1 = 70, joint.e2 = 50, joint.p2 = 60;
    EXPECT_EQ(Fastener_Bearing_Resistance(&joint, nullptr, 0, 1), 0);
    EXPECT_NEAR(joint.F_b_Rd_1, (46.6 / 22) * (40.0 / 66) * 430 * 20 * 10 / 1.25, 0.01);
    EXPECT_NEAR(joint.F_b_Rd_1, 88321.76, 0.01);
    EXPECT_NEAR(joint.F_b_Rd_1, 89000, 1000);
    EXPECT_DOUBLE_EQ(joint.F_b_Rd_2, 0);  // plate 2 untouched

    EXPECT_EQ(Bearing_Lines(2),
              cp850("in Kraftrichtung wirkend:  α╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.81  (innen liegende "
                    "Schraube)\n"
                    "in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61  (am Rand liegende "
                    "Schraube)\n"
                    "  ⇒  α╬\\b╬r = 0.61  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 1.86  oder  "
                    "1.0)\n"
                    "quer zur Kraftrichtung wirkend:  k╬\\m,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 2.12  (innen "
                    "liegende Schraube)\n"
                    "quer zur Kraftrichtung wirkend:  k╬\\m,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, "
                    "1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 2.12  (am Rand liegende Schraube)\n"
                    "  ⇒  k╬\\m╬r = 2.12  (der kleinste Wert von  k╬\\m╬r  oder  2.5)\n"
                    "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = "
                    "(k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 88.32 kN,  f╬\\u╬r = 430.0 N/mm²,  "
                    "t = 10.0 mm,  d = 20.0 mm\n"));
    EXPECT_EQ(Bearing_Lines(1),
              cp850("Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / "
                    "γ╬\\M2╬r = 88.32 kN,  k╬\\m╬r = 2.12,  α╬\\b╬r = 0.61\n"));

    // Plate 2 uses its own end distance.
    Set_Plate(&joint.plate2, kS275, 10);
    joint.e1_2 = 0;  // inner fastener only: α_b = 70/66 - 0.25 = 0.8106
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 2);
    EXPECT_NEAR(joint.F_b_Rd_2, (46.6 / 22) * (70.0 / 66 - 0.25) * 430 * 200 / 1.25, 0.01);
}

TEST_F(Joint, BearingFactorsWithoutDistances) {
    // End fastener, p1 = 0, e1 = 3·d0 = 66, f_ub/f_u = 1000/360 > 1: α_b = 1.0;
    // no distance across: k1 = 2.5. 2.5 · 1 · 360 · 20 · 10 / 1.25 = 144 000 N.
    joint.e1_1 = 66;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 144000, 0.01);

    // No distances at all (one row, the force along it): no α_d, but the
    // bolt still limits, EN 1993-1-8 Table 3.4: α_b = min(400/490, 1.0) = 0.8163.
    // 2.5 · 0.8163 · 490 · 20 · 10 / 1.25 = 2.5 · 400 · 200 / 1.25 = 160 000 N
    // (it was 196 000 N with α_b = 1.0, 22.5 % high: changed on purpose).
    Set_Bolt(kM20, k4_6);
    Set_Plate(&joint.plate1, kS355, 10);
    joint.e1_1 = 0;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 160000, 0.01);
    EXPECT_NE(Bearing_Lines(2).find(cp850("in Kraftrichtung wirkend:  α╬\\b╬r = 0.82  (der kleinere Wert von  "
                                          "f╬\\ub╬r/f╬\\u╬r = 0.82  oder  1.0)\n")),
              std::string::npos);
    // A bolt stronger than the plate keeps α_b = 1.0: M20 8.8 in S355,
    // min(800/490, 1.0) = 1.0, 2.5 · 490 · 200 / 1.25 = 196 000 N.
    Set_Bolt(kM20, k8_8);
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 196000, 0.01);
    Set_Bolt(kM20, k4_6);
    // With an end distance the limit applies: α_b = min(66/66, 400/490) = 0.8163.
    joint.e1_1 = 66;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 2.5 * (400.0 / 490) * 490 * 200 / 1.25, 0.01);
}

// EN 1993-1-8, 3.6.1(10): a single-lap joint with one bolt row is limited to
// F_b,Rd ≤ 1.5 · f_u · d · t / γM2 = 1.5 · 360 · 20 · 10 / 1.25 = 86 400 N.
TEST_F(Joint, SingleLapWithOneBoltRow) {
    joint.e1_1 = 66, joint.e2 = 60;  // α_b = 1, k1 = min(2.8·60/22 - 1.7, 2.5) = 2.5
    joint.joint_flags = kJointSingleLapOneRow;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 86400, 0.01);
    const std::string lines = Bearing_Lines(2);
    EXPECT_NE(lines.find(cp850("1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "
                               "k╬\\m╬r╬/.╬rα╬\\b╬r = 2.50 > 1.5  ⇒  k╬\\m╬r╬/.╬rα╬\\b╬r = 1.50\n")),
              std::string::npos);
    EXPECT_NE(Bearing_Lines(1).find(cp850(" = 86.40 kN,  k╬\\m╬r╬/.╬rα╬\\b╬r = 1.50\n")), std::string::npos);

    // Two shear planes, or a second row, lift the limit.
    joint.shear_planes = 2;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 144000, 0.01);
    joint.shear_planes = 1;
    joint.p1 = 70;  // α_b = min(1, 70/66 - 0.25) = 0.8106, k1 α_b = 2.03 > 1.5 again
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 2.5 * (70.0 / 66 - 0.25) * 360 * 200 / 1.25, 0.01);
}

TEST_F(Joint, BearingOfHoleKindsAndPlates) {
    // 2.5 · α_b · 360 · 20 · 10 / 1.25 with e1 = 66: α_b = 66/(3·d0).
    joint.e1_1 = 66;
    // Oversized hole with the table's clearance (4 mm, d0 = 24): no 0.8.
    Set_Bolt(kM20, k10_9, 0, 0, kHoleOversized);
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 2.5 * (66.0 / 72) * 360 * 200 / 1.25, 0.01);
    // A larger clearance (6 mm, d0 = 26): times 0.8.
    joint.fastener.enlarged_clearance = 6;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 0.8 * 2.5 * (66.0 / 78) * 360 * 200 / 1.25, 0.01);
    // Slotted across the force: times 0.6 (d0 = 22).
    Set_Bolt(kM20, k10_9, 0, 0, kHoleShortSlotAcross);
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 0.6 * 144000, 0.01);

    // Stainless bolt: f_u of the plate = min(0.5·235 + 0.6·360, 360) = 333.5.
    Set_Bolt(kM20, kA4_70);
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 2.5 * std::fmin(1.0, 700 / 333.5) * 333.5 * 200 / 1.25, 0.01);

    // Countersunk bolt: plate 1 loses half the head countersink (t = 10 - 3).
    Set_Bolt(kM20, k10_9);
    joint.fastener.countersunk = 1;
    joint.fastener.head_countersink = 6;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 2.5 * 360 * 20 * 7 / 1.25, 0.01);
    EXPECT_NE(Bearing_Lines(2).find(" (Senkschraube)\n"), std::string::npos);
    // Two shear planes: plate 1 keeps its thickness.
    joint.shear_planes = 2;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 144000, 0.01);

    // A packing plate thicker than d/3 reduces the bearing too: β_p = 180/181.
    Set_Bolt(kM20, k10_9);
    joint.shear_planes = 1;
    joint.has_packing = 1, joint.t_packing = 7;
    Fastener_Bearing_Resistance(&joint, nullptr, 0, 1);
    EXPECT_NEAR(joint.F_b_Rd_1, 144000 * 180.0 / 181.0, 0.01);
}

// F_t,Rd = k2 · f_ub · A_s / γM2 = 0.9 · 1000 · 245 / 1.25 = 176 400 N.
TEST_F(Joint, TensionResistance) {
    ListCapture cap;
    EXPECT_EQ(Print_Fastener_Tension(&joint, cap.stream(), 1), 0);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(joint.F_t_Rd, 176400, 0.01);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = "
                    "176.40 kN,  k╬\\2╬r = 0.90\n"));
    joint.rupture_tension = 1;  // still k_2: 0.9 · 1000 · 245 / 1.25 = 176 400 N
    Print_Fastener_Tension(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_t_Rd, 176400, 0.01);

    joint.F_t_Rd = -5;  // a pin computes nothing and leaves the field
    joint.fastener.kind = kFastenerPin;
    EXPECT_EQ(Print_Fastener_Tension(&joint, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(joint.F_t_Rd, -5);
}

// B_p,Rd = 0.6 · π · d_m · t_p · f_u / γM2 with d_m = (s + e) / 2; M20 without
// preloading: s 30, e 32.95, d_m = 31.475 mm.
TEST_F(Joint, PunchingShear) {
    Set_Plate(&joint.plate1, kS235, 8);
    Set_Plate(&joint.plate2, kS235, 12);
    // The plate with the smaller f_u·t: plate 1, 0.6·π·31.475·8·360/1.25 = 136 694.0 N
    Punching_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.B_p_Rd, 0.6 * M_PI * 31.475 * 8 * 360 / 1.25, 0.01);
    EXPECT_NEAR(joint.B_p_Rd, 136694.0, 0.1);
    // Two shear planes: always plate 2, 0.6·π·31.475·12·360/1.25 = 205 040.9 N
    joint.shear_planes = 2;
    Punching_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.B_p_Rd, 205040.9, 0.1);
    // Countersunk: d_m limited by the countersink diameter 28.
    joint.fastener.countersunk = 1;
    joint.fastener.countersink_diameter = 28;
    Punching_Shear_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.B_p_Rd, 0.6 * M_PI * 28 * 12 * 360 / 1.25, 0.01);

    // A bolt in a threaded hole is not computed.
    joint.B_p_Rd = 7;
    joint.fastener.threaded_hole = 1;
    EXPECT_EQ(Punching_Shear_Resistance(&joint, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(joint.B_p_Rd, 7);
}

// The head that punches is the one of the wrench size: the checked record
// takes s and e from the normal or the large table, and d_m = (s + e)/2
// follows them. M20 in a 10 mm S235 plate (f_u 360), γ_M2 1.25.
TEST_F(Joint, PunchingTakesTheHeadOfTheWrenchSize) {
    struct Case { const char* what; int preloaded; double s, e, want_N; const char* d_m; };
    const Case cases[] = {
        // normal: d_m = (30 + 32.95)/2 = 31.475; 0.6·π·31.475·10·360/1.25 = 170 867.5 N
        {"normal wrench size", 0, 30.0, 32.95, 170867.5, "d\xCE\\m\xCEr = 31.5 mm"},
        // large (HV): d_m = (32 + 35.03)/2 = 33.515; 0.6·π·33.515·10·360/1.25 = 181 941.9 N
        {"large wrench size", 1, 32.0, 35.03, 181941.9, "d\xCE\\m\xCEr = 33.5 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Bolt(kM20, k10_9, c.preloaded);
        EXPECT_DOUBLE_EQ(joint.fastener.s, c.s);
        EXPECT_DOUBLE_EQ(joint.fastener.e, c.e);
        ListCapture cap;
        Punching_Shear_Resistance(&joint, cap.stream(), 2);
        VuzWrt_EndText(cap.stream());
        EXPECT_NEAR(joint.B_p_Rd, c.want_N, 0.1);
        EXPECT_NE(Text_Lines(cap.bytes()).find(c.d_m), std::string::npos) << Text_Lines(cap.bytes());
    }
}

// F_s,Rd = k_s · n · μ · F_p,C / γM3, F_p,C = 0.7 · f_ub · A_s = 171 500 N.
TEST_F(Joint, SlipResistance) {
    Set_Bolt(kM20, k10_9, 1, 1);
    struct Case {
        const char* what;
        int hole;
        double F_t_Ed;
        double want_N;
    };
    const Case cases[] = {
        // 1.0 · 1 · 0.5 · 0.7 · 1000 · 245 / 1.25 = 68 600 N
        {"normal hole, class A", kHoleNormal, 0, 68600},
        // 0.5 · (171 500 - 0.8 · 50 000) / 1.25 = 52 600 N
        {"with F_t,Ed = 50 kN", kHoleNormal, 50000, 52600},
        // 0.76 · 68 600 = 52 136 N
        {"short slot in force direction", kHoleShortSlotAlong, 0, 52136},
        // 0.7 · 68 600 = 48 020 N
        {"long slot across", kHoleLongSlotAcross, 0, 48020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joint.fastener.hole_kind = c.hole;
        joint.f_t_ed = c.F_t_Ed;
        EXPECT_EQ(Slip_Resistance(&joint, nullptr, 0), 0);
        EXPECT_NEAR(joint.F_p_C, 171500, 1e-6);
        EXPECT_NEAR(joint.F_s_Rd, c.want_N, 1e-6);
    }

    // A preload given below F_p,C counts; one above F_p,C + 0.1 is ignored.
    joint.fastener.hole_kind = kHoleNormal;
    joint.f_t_ed = 0;
    joint.fastener.preload_given = 150000;
    Slip_Resistance(&joint, nullptr, 0);
    EXPECT_NEAR(joint.F_s_Rd, 0.5 * 150000 / 1.25, 1e-6);
    joint.fastener.preload_given = 171600.2;
    ListCapture cap;
    Slip_Resistance(&joint, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_NEAR(joint.F_s_Rd, 68600, 1e-6);
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"
                    "Gleitwiderstand im GZT F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rμ╬/.╬rF╬\\p,C╬r) / γ╬\\M3╬r = "
                    "68.60 kN,  k╬\\s╬r = 1.00,  n = 1\n"));

    // Not slip-resistant: a red line and failure.
    Set_Bolt(kM20, k10_9);
    ListCapture red;
    EXPECT_EQ(Slip_Resistance(&joint, red.stream(), 0), 1);
    VuzWrt_EndText(red.stream());
    EXPECT_EQ(Text_Lines(red.bytes()),
              kRed + "Schraube nicht gleitfest (kontrolliert voll) vorgespannt" + kColourOff + " " + kErrorMark + "\n");
}

// V_eff,Rd = k · A_nt · f_u / γM2 + A_nv · f_y / (√3 · γM0), EN 1993-1-8, 3.10.2.
TEST_F(Joint, BlockTearing) {
    // t 10, l_nt 40, l_nv 100, S235, γM0 1.0, γM2 1.25:
    //   eccentric: 0.5 · 400 · 360 / 1.25 + 1000 · 235 / √3 = 57 600 + 135 677.0 = 193 277.0 N
    //   centric:   400 · 360 / 1.25 + 135 677.0 = 250 877.0 N
    //   tension only (l_nv 0), even when asked eccentric: 115 200 N
    EXPECT_NEAR(Block_Tearing_Resistance(0, 10, 40, 100, 150, 235, 360, 1.0, 1.25, nullptr, 0),
                57600 + 235000 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(Block_Tearing_Resistance(1, 10, 40, 100, 150, 235, 360, 1.0, 1.25, nullptr, 0),
                115200 + 235000 / std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(Block_Tearing_Resistance(0, 10, 40, 0, 0, 235, 360, 1.0, 1.25, nullptr, 0), 115200, 1e-6);
    EXPECT_DOUBLE_EQ(Block_Tearing_Resistance(0, 10, 0, 0, 0, 235, 360, 1.0, 1.25, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(Block_Tearing_Resistance(0, 10, 40, 100, 0, 235, 360, 0.0, 1.25, nullptr, 0), 0);

    ListCapture cap;
    Block_Tearing_Resistance(0, 10, 40, 100, 150, 235, 360, 1.0, 1.25, cap.stream(), 2);
    Block_Tearing_Resistance(0, 10, 40, 0, 0, 235, 360, 1.0, 1.25, cap.stream(), 1);
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("Schraubengruppe unter exzentrischer Belastung\n"
                    "Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r + "
                    "(A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r) / γ╬\\M0╬r = 193.28 kN\n"
                    "  A╬\\nt╬r = 400.0 mm²,  A╬\\nv╬r = 1000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 "
                    "N/mm²\n"
                    "Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = "
                    "115.20 kN\n"));
}

}  // namespace
