// The bolted joint's input check, the pin checks and the pin design, the
// serviceability slip resistance and the thread engagement, each against
// values worked out by hand from EN 1993-1-8 (Table 3.3, 3.9, 3.13, Tables 3.9
// and 3.10).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "material/bolted_joint.h"
#include "material/bolted_joint_check.h"
#include "material/bolted_joint_tension.h"
#include "material/pin_joint.h"
#include "material_test_support.h"
#include "support/list_capture.h"
#include "support/scripted_messages.h"

namespace {

constexpr int kM20 = 6, kM24 = 8;
constexpr int k4_6 = 0, k5_6 = 2, k8_8 = 5, k10_9 = 6;
constexpr int kS235 = 0, kS355 = 2, kS235W = 12;
const std::string kDot = "\xCE/.\xCEr";  // the multiplication sign of the derivations
const std::string kLE = "\xF3";
const std::string kGE = "\xF2";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class JointDesign : public ::testing::Test {
protected:
    AnnexScope annex;
    SafetyFactorSet factors{};
    BoltedJoint joint{};
    ListCapture cap;

    void SetUp() override {
        Init_Safety_Factors(&factors);
        factors.gamma_M0 = 1.0;
        factors.gamma_M2 = 1.25;
        factors.gamma_M3_ser = 1.1;
        factors.gamma_M6_ser = 1.0;
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
    }

    void Set_Bolt(int size, int cls, int preloaded = 0, int slip_resistant = 0, int hole = kHoleNormal,
                  double slot = 0.0) {
        FastenerRecord* f = &joint.fastener;
        Init_Fastener(f);
        f->kind = kFastenerBolt;
        f->size_index = size;
        f->class_index = cls;
        f->preloaded = preloaded;
        f->slip_resistant = slip_resistant;
        f->hole_kind = hole;
        f->enlarged_clearance = slot;
        ASSERT_EQ(Check_Fastener(f, nullptr, 0), 0);
    }
    static void Set_Plate(PlateRecord* p, int grade, double t) {
        Init_Plate(p);
        p->material.index = grade;
        p->t = t;
        ASSERT_EQ(Check_Plate(p, nullptr, 0, kPlateMaterial | kPlateThickness, nullptr), 0);
    }
    // A pin set up by hand: its diameter, hole and strengths.
    void Set_Pin(double d, double d0, double f_yp, double f_up = 500.0) {
        FastenerRecord* f = &joint.fastener;
        Init_Fastener(f);
        f->kind = kFastenerPin;
        f->pin_diameter = d;
        f->d0 = d0;
        f->material.fy = f_yp;
        f->material.fu = f_up;
    }
    static void Set_Plain_Plate(PlateRecord* p, double t, double f_y) {
        Init_Plate(p);
        p->t = t;
        p->material.fy = f_y;
        p->material.fu = 1.5 * f_y;
    }
    std::string Lines() {
        VuzWrt_EndText(cap.stream());
        const std::string text = Text_Lines(cap.bytes());
        cap.clear();
        return text;
    }
};

// ---- input checks ----

TEST_F(JointDesign, TheEndDistanceMinimumHoldsWithinItsTolerance) {
    // M20 in a normal hole: d0 = 20 + 2 = 22 mm, e1 ≥ 1.2·22 = 26.4 mm (tolerance 0.001 mm).
    ScriptedMessages messages;
    const int batch = Batch_Mode;
    Batch_Mode = 0;
    struct Case {
        double e1;
        int want;
    };
    for (const Case& c : {Case{26.3992, 0}, Case{26.3985, 1}}) {
        SCOPED_TRACE(c.e1);
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Bolt(kM20, k8_8);
        Set_Plate(&joint.plate1, kS235, 12);
        Set_Plate(&joint.plate2, kS235, 12);
        joint.e1_1 = c.e1;
        EXPECT_EQ(Check_Bolted_Joint(&joint, cap.stream(), 1, nullptr), c.want);
        const std::string text = Lines();
        EXPECT_EQ(Has(text, "Fehler in den Eingabedaten"), c.want == 1);
        EXPECT_EQ(Has(text, kErrorMark), c.want == 1);
    }
    ASSERT_EQ(messages.events().size(), 1u);
    EXPECT_EQ(messages.events()[0].message.lines[0], "Schraubenabstand e1 < 1.2 d0 = 26.4 mm");
    Batch_Mode = batch;
}

TEST_F(JointDesign, DistanceLinesShowTheirMinimaAndMaxima) {
    struct Case {
        const char* what;
        int grade1;
        double t1, t2;
        int hole;
        double slot;
        double e1, p1;
        std::string want;  // one line of the printout
    };
    const std::string e1 = "\xCEte\xCE\\1\xCEr", p1 = "\xCEtp\xCE\\1\xCEr", d0 = "d\xCE\\0\xCEr";
    const std::string t1 = "t\xCE\\1\xCEr", t_min = "t\xCE\\min\xCEr";
    const Case cases[] = {
        // 4·12 + 40 = 88 mm
        {"plain steel", kS235, 12, 12, kHoleNormal, 0, 40, 0,
         "Randabstand: " + e1 + " = 40.0 mm > 1.2" + kDot + d0 + " = 26.4 mm,  " + e1 + " = 40.0 mm < 4" + kDot + t1 +
             " + 40 mm = 88.0 mm\n"},
        // weathering: max(8·12, 125) = 125 mm
        {"weathering plate 1", kS235W, 12, 12, kHoleNormal, 0, 40, 0,
         "Randabstand: " + e1 + " = 40.0 mm > 1.2" + kDot + d0 + " = 26.4 mm,  " + e1 + " = 40.0 mm < max(8" + kDot +
             t1 + ", 125 mm) = 125.0 mm\n"},
        // slot along the force, 6 mm beyond d: ΔL = (6 - 2)/2 = 2; e1 ≥ 1.5·22 + 2 = 35.0, no maximum
        {"short slot along the force, e1", kS235, 12, 12, kHoleShortSlotAlong, 6, 40, 0,
         "Randabstand: " + e1 + " = 40.0 mm > 1.5" + kDot + d0 + "+\xA3L = 35.0 mm,  \xA3L = (d\xCE\\L\xCEr-" + d0 +
             ")/2 = 2.0 mm\n"},
        // p1 ≥ 2.2·22 + 2·2 = 52.4 mm; p1 ≤ min(14·15, 200) = 200 mm
        {"short slot along the force, p1", kS235, 15, 15, kHoleShortSlotAlong, 6, 0, 60,
         "Lochabstand: " + p1 + " = 60.0 mm > 2.2" + kDot + d0 + "+2" + kDot + "\xA3L = 52.4 mm,  " + p1 +
             " = 60.0 mm < min(14" + kDot + t_min + ", 200 mm) = 200.0 mm\n"},
        // weathering: p1 ≤ min(14·15, 175) = 175 mm
        {"weathering p1", kS235W, 15, 15, kHoleNormal, 0, 0, 60,
         "Lochabstand: " + p1 + " = 60.0 mm > 2.2" + kDot + d0 + " = 48.4 mm,  " + p1 + " = 60.0 mm < min(14" + kDot +
             t_min + ", 175 mm) = 175.0 mm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Bolt(kM20, k8_8, 0, 0, c.hole, c.slot);
        Set_Plate(&joint.plate1, c.grade1, c.t1);
        Set_Plate(&joint.plate2, kS235, c.t2);
        joint.e1_1 = c.e1;
        joint.e1_2 = c.e1;
        joint.p1 = c.p1;
        EXPECT_EQ(Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr), 0);
        const std::string text = Lines();
        EXPECT_TRUE(Has(text, c.want)) << text;
    }
}

// A distance made huge by an entry elsewhere: its significant digits, never
// a number of 31 digits.
TEST_F(JointDesign, AHugeDistanceIsPrintedByItsDigits) {
    Init_Bolted_Joint(&joint);
    joint.safety_factors = &factors;
    Set_Bolt(kM20, k8_8);
    Set_Plate(&joint.plate1, kS235, 12);
    Set_Plate(&joint.plate2, kS235, 12);
    joint.e1_1 = 40.0;
    joint.p1 = 1e30;
    Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, "= 1e+30 mm > 2.2")) << text;
    EXPECT_FALSE(Has(text, "0000000")) << text;
}

TEST_F(JointDesign, CategoryAndInputErrorsMakeTheJointUndesignable) {
    struct Case {
        const char* what;
        int cls, preloaded, slip_resistant;
        int shear, tension;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"8.8 in category B, not slip-resistant", k8_8, 1, 0, 2, 0,
         {"Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"}},
        {"4.6 in category B: class and preload", k4_6, 0, 0, 2, 0,
         {"Kategorie B/C: Fehler Festigkeitsklasse", "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"}},
        {"5.6 in category E, not preloaded", k5_6, 0, 0, 1, 5,
         {"Kategorie E: Fehler Festigkeitsklasse", "Kategorie E: Fehler - Schraube nicht vorgespannt"}},
        {"10.9 preloaded in category E", k10_9, 1, 0, 1, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        Set_Bolt(kM20, c.cls, c.preloaded, c.slip_resistant);
        Set_Plate(&joint.plate1, kS235, 12);
        Set_Plate(&joint.plate2, kS235, 12);
        joint.shear_category = c.shear;
        joint.tension_category = c.tension;
        joint.e1_1 = joint.e1_2 = 40;
        const int rc = Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr);
        const std::string text = Lines();
        EXPECT_EQ(rc, c.errors.empty() ? 0 : 1);
        for (const std::string& e : c.errors) EXPECT_TRUE(Has(text, e + " " + kErrorMark)) << e;
        EXPECT_EQ(Has(text, "Fehler in den Eingabedaten"), !c.errors.empty());
    }
}

TEST_F(JointDesign, MissingDistancesFailEvenWithoutTheDistanceCheck) {
    for (int no_check : {0, 1}) {
        SCOPED_TRACE(no_check);
        Init_Bolted_Joint(&joint);
        Set_Bolt(kM20, k8_8);
        Set_Plate(&joint.plate1, kS235, 12);
        Set_Plate(&joint.plate2, kS235, 12);
        joint.no_distance_check = no_check;
        EXPECT_EQ(Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr), 1);
        EXPECT_TRUE(Has(Lines(), "Fehler bei den Schraubenabst\x84nden"));
    }
}

TEST_F(JointDesign, KindsAreNormalisedBeforeTheirChecks) {
    // An anchor bolt's concrete section: b = p1 + 3·le = 80 + 450 = 530 mm,
    // l = 3·le + p2 = 450 + 60 = 510 mm; categories without preload.
    Init_Bolted_Joint(&joint);
    joint.fastener.kind = kFastenerAnchor;
    joint.fastener.embedment_depth = 150;
    joint.p1 = 80;
    joint.p2 = 60;
    joint.shear_category = 3;
    joint.tension_category = 5;
    joint.shear_planes = 2;
    Check_Bolted_Joint(&joint, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(joint.plate2.b, 530);
    EXPECT_DOUBLE_EQ(joint.plate2.l, 510);
    EXPECT_EQ(joint.shear_category, 1);
    EXPECT_EQ(joint.tension_category, 4);
    EXPECT_EQ(joint.shear_planes, 1);
    EXPECT_EQ(joint.check_slip, 0);

    // A single rivet in single shear is refused; with a spacing it is not.
    for (double p1 : {0.0, 60.0}) {
        SCOPED_TRACE(p1);
        Init_Bolted_Joint(&joint);
        joint.fastener.kind = kFastenerRivet;
        joint.p1 = p1;
        Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr);
        EXPECT_EQ(Has(Lines(), cp850("Einschnittige Anschlüsse mit nur einem Niet")), p1 == 0.0);
        EXPECT_EQ(joint.check_net_section, 0);
    }

    // A pin with a 0.5 mm eye bar: the thickness error, no distance line.
    Init_Bolted_Joint(&joint);
    Set_Pin(30, 31, 355);
    Set_Plain_Plate(&joint.plate1, 15, 235);
    Set_Plain_Plate(&joint.plate2, 0.5, 235);
    joint.e1_1 = 50;
    EXPECT_EQ(Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr), 1);
    const std::string text = Lines();
    EXPECT_TRUE(Has(text, "Fehler in den Blechdicken\n"));
    EXPECT_FALSE(Has(text, "Randabstand"));
    EXPECT_EQ(joint.shear_planes, 2);
}

TEST_F(JointDesign, AnUnknownFastenerKindIsAnInputError) {
    // Kind 7 would otherwise pass as designable with nothing checked.
    joint.fastener.kind = 7;
    EXPECT_EQ(Check_Bolted_Joint(&joint, cap.stream(), 0, nullptr), 1);
    EXPECT_TRUE(Has(Lines(), "Fehler in den Eingabedaten"));
    EXPECT_EQ(Check_Bolted_Joint(nullptr, nullptr, 0, nullptr), 0);
}

// ---- pin checks ----

TEST_F(JointDesign, PinBearingStressAtTheServiceabilityState) {
    struct Case {
        const char* what;
        double d0, t;
        int plate, shear_planes;
        double want;  // N/mm²
        int rc;
    };
    const Case cases[] = {
        // q = 210000·80000·(31 - 30)/(15·30²) = 1.68e10/13500 = 1 244 444; 0.591·√q = 659.29
        {"eye bar 1", 31, 15, 1, 1, 659.29, 0},
        // double shear, half of 120 000: q = 210000·60000·3/(12·900) = 3.5e6; 0.591·1870.83 = 1105.66
        {"eye bar 2 of a double-shear joint", 33, 12, 2, 2, 1105.66, 0},
        {"a pin in a hole of its own size", 30, 15, 1, 1, 0.0, 0},
        {"a hole smaller than the pin", 29, 15, 1, 1, -1.0, 1},
        {"no plate", 31, 0, 1, 1, -1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Pin(30, c.d0, 355);
        Set_Plain_Plate(c.plate == 2 ? &joint.plate2 : &joint.plate1, c.t, 235);
        joint.shear_planes = c.shear_planes;
        joint.f_v_ed_ser = c.plate == 2 ? 120000 : 80000;
        EXPECT_EQ(Pin_Bearing_Stress(&joint, nullptr, 0, c.plate), c.rc);
        EXPECT_NEAR(c.plate == 2 ? joint.sigma_h_Ed_2 : joint.sigma_h_Ed_1, c.want, 0.01);
    }

    Set_Pin(30, 31, 355);
    Set_Plain_Plate(&joint.plate1, 15, 235);
    Set_Plain_Plate(&joint.plate2, 12, 235);
    joint.shear_planes = 2;
    joint.f_v_ed_ser = 80000;
    Pin_Bearing_Stress(&joint, cap.stream(), 1, 1);
    EXPECT_EQ(Lines(), "Lochleibungsspannung \xCC\xCE\\h,Ed\xCEr = 0.591" + kDot + "(E" + kDot +
                           "F\xCE\\b,Ed,ser\xCEr" + kDot + "(d\xCE\\0\xCEr-d)/(d\xFD" + kDot +
                           "t))\xCE/1/2\xCEr = 659.3 N/mm\xFD\n");
    Pin_Bearing_Stress(&joint, cap.stream(), 2, 2);
    EXPECT_TRUE(Has(Lines(), ", F\xCE\\b,Ed,ser\xCEr = F\xCE\\Ed,ser\xCEr/2\n"));
    Pin_Bearing_Stress(&joint, cap.stream(), 0, 1);
    EXPECT_EQ(cap.bytes().find("Lochleibung"), std::string::npos);  // a line end only

    // Not a pin: nothing done.
    joint.fastener.kind = kFastenerBolt;
    joint.sigma_h_Ed_1 = 7;
    EXPECT_EQ(Pin_Bearing_Stress(&joint, nullptr, 0, 1), 0);
    EXPECT_DOUBLE_EQ(joint.sigma_h_Ed_1, 7);
}

TEST_F(JointDesign, PinBearingResistanceBendingAndForceShare) {
    // F_b,Rd,ser = 0.6·d·t·min(f_y,p, f_y)/γM6,ser = 0.6·40·20·355/1.0 = 170 400 N
    Set_Pin(40, 41, 460);
    Set_Plain_Plate(&joint.plate1, 20, 355);
    EXPECT_EQ(Pin_Bearing_Resistance_Ser(&joint, cap.stream(), 1, 1), 0);
    EXPECT_NEAR(joint.F_b_Rd_ser_1, 170400, 0.01);
    EXPECT_TRUE(Has(Lines(), " = 170.40 kN\n"));

    // m = (t1 + 4·c + 2·t2)/8 = (16 + 8 + 20)/8 = 5.5 mm; M = 5.5·120 000 N·mm = 660 N·m
    Set_Pin(30, 31, 355);
    Set_Plain_Plate(&joint.plate1, 16, 235);
    Set_Plain_Plate(&joint.plate2, 10, 235);
    joint.pin_gap = 2;
    joint.f_v_ed = 120000;
    double M = -5, V = -5;
    Pin_Bending_And_Shear(&joint, 0, &M, &V, cap.stream(), 1);
    EXPECT_NEAR(M, 660, 1e-9);
    EXPECT_DOUBLE_EQ(V, 120000);
    const std::string line = Lines();
    EXPECT_TRUE(Has(line, " = 0.66 kNm, Scherkraft F\xCE\\v,Ed\xCEr = F\xCE\\Ed\xCEr = 120.00 kN\n")) << line;

    // A negative lever leaves the outputs alone.
    joint.plate1.t = -100;
    M = V = -5;
    Pin_Bending_And_Shear(&joint, 0, &M, &V, nullptr, 0);
    EXPECT_DOUBLE_EQ(M, -5);
    EXPECT_DOUBLE_EQ(V, -5);

    // One plate of eye bar 2 carries half.
    EXPECT_DOUBLE_EQ(Pin_Bearing_Force(&joint, 0, cap.stream(), 1), 60000);
    EXPECT_TRUE(Has(Lines(), " = 0.500" + kDot + "F\xCE\\Ed\xCEr = 60.00 kN\n"));
}

// ---- pin design ----

TEST_F(JointDesign, GeometricRequirementsOfTheEyeBars) {
    struct Case {
        const char* what;
        int option;
        double F, t, f_y, d0, e1, e2;
        bool met;
    };
    const Case cases[] = {
        // A: F/(2·t·f_y) = 150 000/(2·20·355) = 10.563; a_min = 10.563 + 2/3·32 = 31.9,
        // c_min = 10.563 + 32/3 = 21.2; a = 50 - 16 = 34.0 meets it, c = 37 - 16 = 21.0 does not
        {"option A, c too small", 1, 150000, 20, 355, 32, 50, 37, false},
        {"option A met", 1, 150000, 20, 355, 32, 50, 38, true},
        // B: t_min = 0.7·√(100 000/235) = 14.440; 14.435 passes within 0.01, 14.42 does not.
        // d0 = 20 ≤ 2.5·t, e1 = 40 ≥ 1.6·20, c = 30 - 10 ≥ 0.75·20, e1 - e2 = 10 ≥ 0.3·20, e2 = 30 ≥ 1.25·20
        {"option B, t within the tolerance", 2, 100000, 14.435, 235, 20, 40, 30, true},
        {"option B, t too thin", 2, 100000, 14.42, 235, 20, 40, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Pin(c.d0 - 1, c.d0, 0);  // no bending resistance: only the geometry can set flags
        Set_Plain_Plate(&joint.plate1, c.t, c.f_y);
        Set_Plain_Plate(&joint.plate2, c.t, c.f_y);
        joint.joint_flags = kJointPlate2Unchecked | kJointPinNoShear | kJointPinNoBearing;
        joint.pin_geometry = c.option;
        joint.with_loads = 1;
        joint.f_v_ed = c.F;
        joint.e1_1 = c.e1;
        joint.e2 = c.e2;
        int situation = 5;
        Design_Pin_Joint(&joint, &situation, cap.stream(), 1);
        const std::string text = Lines();
        EXPECT_EQ(joint.result_flags, c.met ? 0u : 0x201u) << text;
        // A minimum met within its tolerance prints the sign of the minimum
        // that held, "≥" (it printed the "≤" of a maximum).
        if (c.option == 2 && c.met) {
            EXPECT_TRUE(Has(text, "t = 14.4 mm  " + kGE + "  t\xCE\\min\xCEr = 14.4 mm  " + Mark_Ok() + "\n"));
        }
    }
}

TEST_F(JointDesign, BendingResistanceOfThePin) {
    struct Case {
        const char* what;
        unsigned flags;
        int derived_class;
        double f_yp;
        double want_M_Rd;  // N·m
        const char* printed;
    };
    // d = 40: W_el = π·40³/32 = 6283.19 mm³, W_pl = W_el·16/(3π) = 10 666.67 mm³
    const Case cases[] = {
        // 1.5·355·6283.19/1.0 = 3 345 800 N·mm
        {"pin", 0, 0, 355, 3345.80, " = 3.346 kNm"},
        // a bolt of class 8.8: 0.9·640·10 666.67 = 6 144 000 N·mm
        {"8.8 bolt", kJointPinIsBolt, k8_8, 640, 6144.0, " = 6.144 kNm"},
        // a bolt of class 10.9 keeps the elastic modulus: 0.9·900·6283.19 = 5 089 380 N·mm
        {"10.9 bolt", kJointPinIsBolt, k10_9, 900, 5089.38, " = 5.089 kNm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Pin(40, 41, c.f_yp);
        joint.fastener.derived_class = c.derived_class;
        joint.fastener.pin_replaceable = 1;
        Set_Plain_Plate(&joint.plate1, 20, 355);
        Set_Plain_Plate(&joint.plate2, 10, 355);
        joint.joint_flags = c.flags | kJointPinNoShear | kJointPinNoBearing;
        Design_Pin_Joint(&joint, nullptr, cap.stream(), 2);
        const std::string text = Lines();
        EXPECT_NEAR(joint.M_Rd, c.want_M_Rd, 0.01);
        EXPECT_TRUE(Has(text, c.printed)) << text;
        EXPECT_EQ(Has(text, "Festigkeitsklasse 10.9"), c.derived_class == k10_9);
        if (c.flags == 0) {
            EXPECT_TRUE(Has(text, " = 6.28 cm\xFA"));
            // M_Rd,ser = 0.8·355·6283.19/1.0 = 1 784 426 N·mm
            EXPECT_NEAR(joint.M_Rd_ser, 1784.43, 0.01);
            EXPECT_TRUE(Has(text, " = 1.784 kNm"));
        }
    }
}

TEST_F(JointDesign, ThePinDesignChecksAndRecordsItsUtilisations) {
    // d = 30 in a 31 mm hole; f_up = 500: F_v,Rd = 0.6·500·π·30²/4/1.25 = 169 646 N.
    // F_Ed = 169 646 N: F_v,Ed = 0.5·F_Ed, so V/F_v,Rd = 0.5 exactly.
    const double F_v_Rd = 0.6 * 500 * 3.14159265358979 * 900 / 4 / 1.25;
    struct Case {
        const char* what;
        double f_t_ed;      // with F_t,Rd = 100 000 N taken as given
        const char* shown;  // the interaction U
        bool ok;
    };
    const Case cases[] = {
        // 0.5 + 70 700/(1.4·100 000) = 1.005: taken as 1 within 0.01
        {"just above 1", 70700, " = 1.000  \xF3  1  ", true},
        // 0.5 + 72 800/140 000 = 1.02
        {"clearly above 1", 72800, " = 1.020  >  1  ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Bolted_Joint(&joint);
        joint.safety_factors = &factors;
        Set_Pin(30, 31, 355, 500);
        Set_Plain_Plate(&joint.plate1, 20, 355);
        Set_Plain_Plate(&joint.plate2, 10, 355);
        joint.joint_flags = kJointPinNoBearing;
        joint.with_loads = 1;
        joint.f_v_ed = F_v_Rd;
        joint.f_t_ed = c.f_t_ed;
        joint.F_t_Rd = 100000;
        int situation = -5;
        Design_Pin_Joint(&joint, &situation, cap.stream(), 1);
        const std::string text = Lines();
        EXPECT_NEAR(joint.F_v_Rd, F_v_Rd, 0.01);
        const std::string line = std::string("F\xCE\\v,Ed\xCEr/F\xCE\\v,Rd\xCEr + F\xCE\\t,Ed\xCEr/(1.4") + kDot +
                                 "F\xCE\\t,Rd\xCEr)" + c.shown + (c.ok ? Mark_Ok() : Mark_Not_Ok()) + "\n";
        EXPECT_TRUE(Has(text, line)) << text;
        EXPECT_TRUE(Has(text, "F\xCE\\v,Ed\xCEr = 84.8 kN"));  // k = 0.5 of 169.6 kN
        EXPECT_EQ(situation, 0);
        EXPECT_GE(joint.u_max, 1.0);
    }

    // As a bolt the pin takes the whole force as shear.
    Init_Bolted_Joint(&joint);
    joint.safety_factors = &factors;
    Set_Pin(30, 31, 355, 500);
    Set_Plain_Plate(&joint.plate1, 20, 355);
    Set_Plain_Plate(&joint.plate2, 10, 355);
    joint.joint_flags = kJointPinIsBolt | kJointPinNoBearing;
    joint.with_loads = 1;
    joint.f_v_ed = 100000;
    Design_Pin_Joint(&joint, nullptr, cap.stream(), 1);
    EXPECT_TRUE(Has(Lines(), "F\xCE\\v,Ed\xCEr = 100.0 kN"));

    // After an error u_max stays -1 whatever follows.
    joint.u_max = -1;
    joint.result_flags = 0;
    Design_Pin_Joint(&joint, nullptr, nullptr, 1);
    EXPECT_DOUBLE_EQ(joint.u_max, -1);

    // Not a pin: nothing printed, no situation.
    joint.fastener.kind = kFastenerBolt;
    int situation = 3;
    Design_Pin_Joint(&joint, &situation, cap.stream(), 2);
    EXPECT_EQ(situation, -1);
    EXPECT_EQ(Lines(), "");
}

// ---- slip resistance at the serviceability state, thread engagement ----

TEST_F(JointDesign, SlipResistanceAtTheServiceabilityState) {
    struct Case {
        const char* what;
        int tension_category;
        double f_t_ed_ser;
        double want;  // N
        const char* printed;
    };
    // M24 10.9: F_p,C = 0.7·1000·353 = 247 100 N; oversized hole k_s 0.85, n = 2, class B μ 0.4, γM3,ser 1.1
    const Case cases[] = {
        // 0.85·2·0.4·247 100/1.1 = 168 028/1.1 = 152 752.7 N
        {"shear only", 4, 0, 152752.7, "152.75 kN"},
        // category E, F_t,Ed,ser 50 kN: 0.68·(247 100 - 0.8·50 000)/1.1 = 128 025 N
        {"with tension", 5, 50000, 128025.5, "128.03 kN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Bolt(kM24, k10_9, 1, 1, kHoleOversized);
        ASSERT_DOUBLE_EQ(joint.fastener.A_s, 353);
        joint.shear_planes = 2;
        joint.slip_class = 1;
        joint.tension_category = c.tension_category;
        joint.f_t_ed_ser = c.f_t_ed_ser;
        EXPECT_EQ(Slip_Resistance_Ser(&joint, cap.stream(), 2), 0);
        EXPECT_NEAR(joint.F_p_C, 247100, 1e-6);
        EXPECT_NEAR(joint.F_s_Rd_ser, c.want, 0.5);
        const std::string text = Lines();
        EXPECT_TRUE(Has(text, cp850("übergroßes Loch  ⇒  Beiwert k╬\\s╬r = 0.85\n")));
        EXPECT_TRUE(Has(text, c.printed)) << text;
    }

    // A hole kind beyond the table: k_s 1.0 and no hole text.
    joint.fastener.hole_kind = 6;
    joint.f_t_ed_ser = 0;
    EXPECT_EQ(Slip_Resistance_Ser(&joint, cap.stream(), 2), 0);
    EXPECT_NEAR(joint.F_s_Rd_ser, 1.0 * 2 * 0.4 * 247100 / 1.1, 0.5);
    EXPECT_TRUE(Has(Lines(), cp850("Gleitwiderstands im GZG:\n  ⇒  Beiwert k╬\\s╬r = 1.00\n")));

    // At level 0 only the preload formula, the caller goes on with the line.
    Slip_Resistance_Ser(&joint, cap.stream(), 0);
    EXPECT_EQ(Lines(), "F\xCE\\p,C\xCEr = 0.7" + kDot + "f\xCE\\ub\xCEr" + kDot + "A\xCE\\s\xCEr = 247.1 kN\n");

    // Not slip-resistant: the red line, no resistance.
    joint.fastener.slip_resistant = 0;
    joint.F_s_Rd_ser = 7;
    EXPECT_EQ(Slip_Resistance_Ser(&joint, cap.stream(), 1), 1);
    EXPECT_TRUE(Has(Lines(), "Schraube nicht gleitfest (kontrolliert voll) vorgespannt"));
    EXPECT_DOUBLE_EQ(joint.F_s_Rd_ser, 7);

    // A rivet: nothing at all.
    joint.fastener.kind = kFastenerRivet;
    EXPECT_EQ(Slip_Resistance_Ser(&joint, cap.stream(), 2), 0);
    EXPECT_EQ(Lines(), "");
}

TEST_F(JointDesign, ThreadEngagementInATappedHole) {
    // min ℓe = d·(600/f_u)·(0.3 + 0.4·f_ub/500) = 20·(600/430)·0.94 = 26.233 mm
    struct Case {
        const char* what;
        double f_u, f_ub, l_e;
        int want;
        std::string part;
    };
    const Case cases[] = {
        {"within the tolerance", 430, 800, 26.23, 0, std::string(" = 26.23 mm  \xF3  \xA3" "e = 26.2 mm  ") + Mark_Ok_Purple()},
        {"too short", 430, 800, 26.22, 1, std::string(" = 26.23 mm  >  \xA3" "e = 26.2 mm  ") + Mark_Not_Ok()},
        {"no depth given: the minimum only", 430, 800, 0, 0, " = 26.23 mm\n"},
        {"plate stronger than the bolt", 510, 500, 30, 1, " nicht zugelassen " + kErrorMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlateRecord plate;
        Set_Plain_Plate(&plate, 20, 300);
        plate.material.fu = c.f_u;
        joint.fastener.kind = kFastenerBolt;
        joint.fastener.d = 20;
        joint.fastener.f_ub = c.f_ub;
        joint.fastener.embedment_depth = c.l_e;
        EXPECT_EQ(Thread_Engagement_Check(&plate, &joint, cap.stream(), 1), c.want);
        const std::string text = Lines();
        EXPECT_TRUE(Has(text, c.part)) << text;
    }
    joint.fastener.kind = kFastenerPin;
    PlateRecord plate;
    Init_Plate(&plate);
    EXPECT_EQ(Thread_Engagement_Check(&plate, &joint, nullptr, 0), 0);
}

}  // namespace
