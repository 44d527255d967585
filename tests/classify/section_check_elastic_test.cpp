// The elastic cross-section check: closed formulas of the flat bar with
// their printed lines, the routing by method and section, the warping note
// and the point-stress path through the installed hook.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/cp850.h"
#include "classify/section_checks.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_record.h"
#include "section/section_record.h"
#include "section/section_values.h"
#include "section/import_fixture.h"
#include "support/list_capture.h"

namespace {

SectionRecord Flat_Bar(double h, double t, double f_y) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.kind = 0;
    s.type = 1;
    s.h = h;
    s.t_w = t;
    s.A = h * t;
    s.I_y = t * h * h * h / 12.0;
    s.I_z = h * t * t * t / 12.0;
    Init_Material_Checked(&s.material);
    s.material.fy = f_y;
    return s;
}

struct ElasticRun {
    std::uint32_t bits = 0;
    double out[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    std::string list;
};

// N, M_y, M_z, V_y, V_z, T_t, T_w, B in kN, kNm, kNm².
// The services the checks of a test get: none unless the test hands some.
SectionCheckServices g_services;

ElasticRun Elastic(SectionRecord& s, int method, int verify, const double f[8], int level = 2, bool ct = false,
                   double tolerance = 0.0) {
    ListCapture cap;
    ElasticRun r;
    r.bits = Check_Section_Elastic(&s, 1.0, 0, 0, verify, method, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7],
                                   &r.out[0], &r.out[1], ct ? &r.out[2] : nullptr, &r.out[3], &r.out[4], &r.out[5],
                                   &r.out[6], &r.out[7], cap.stream(), level, tolerance, g_services);
    VuzWrt_EndText(cap.stream());
    r.list = cap.bytes();
    return r;
}

bool Has(const std::string& list, const std::string& line) { return list.find(line) != std::string::npos; }

// The point-stress path describes sections to the library, which writes its
// exchange files below the work path: a work path in the test's own folder.
class SectionElasticTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        g_services = SectionCheckServices{};
        VuzWrt_ResetParaFormat();
    }
    void TearDown() override {
        g_services = SectionCheckServices{};
        ImportTest::TearDown();
    }
};

TEST_F(SectionElasticTest, FlatBarUnderBendingPrintsItsDerivation) {
    // 100 × 10: I_y = 10 · 100³/12 = 833333 mm⁴; σ_M = 1e6 · 50 / 833333 = 60 N/mm², U = 60/235 = 0.255.
    SectionRecord s = Flat_Bar(100, 10, 235);
    const double f[8] = {0, 1.0, 0, 0, 0, 0, 0, 0};
    const std::string ok = Mark_Ok();
    ElasticRun r = Elastic(s, 0, 1, f);
    EXPECT_EQ(r.bits, 0x100u);
    EXPECT_NEAR(r.out[3], 60.0, 1e-3);
    EXPECT_NEAR(r.out[4], -60.0, 1e-3);
    EXPECT_NEAR(r.out[6], 60.0, 1e-3);
    EXPECT_NEAR(r.out[1], 60.0 / 235.0, 1e-6);
    EXPECT_NEAR(r.out[0], 60.0 / 235.0, 1e-6);
    EXPECT_EQ(r.out[2], -7);  // no c/t pointer, untouched
    EXPECT_EQ(r.out[7], 0.0);
    EXPECT_TRUE(Has(r.list, cp850("elastischer Spannungsnachweis für  M╬\\y,Ed╬r = 1.00 kNm\n")));
    EXPECT_TRUE(Has(r.list, cp850("elastische Spannungen: min / max ╠╬\\x╬r = -60.00 / 60.00 N/mm², max Í = 0.00 "
                                  "N/mm²,  max ╠╬\\v╬r = 60.00 N/mm²\n")));
    EXPECT_TRUE(Has(r.list, cp850("zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²\n")));
    EXPECT_TRUE(Has(r.list, cp850("Nachweis: ╬t╠╬\\v╬r = 60.00 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  "
                                  "U╬\\╠v╬r = 0.255  <  1  ") + ok + "\n"));
}

TEST_F(SectionElasticTest, ShearAndItsLimitClamp) {
    SectionRecord s = Flat_Bar(100, 10, 235);
    // τ = 1.5 · 10 kN / 1000 mm² = 15 N/mm², σ_v = √3 · 15 = 25.98 N/mm².
    const double f[8] = {0, 0, 0, 0, 10.0, 0, 0, 0};
    ElasticRun r = Elastic(s, 0, 1, f);
    EXPECT_NEAR(r.out[5], 15.0, 1e-9);
    EXPECT_NEAR(r.out[6], std::sqrt(3.0) * 15.0, 1e-9);

    // f_y chosen so that σ_v / f_y is 1.0005 (→ exactly 1, ok: σ_v = 25.98 prints above σ_v,Rd = 25.97,
    // and the line names the 0.1 % it passes by) and 1.0015 (stays, not ok).
    const std::string ok = Mark_Ok();
    const std::string not_ok = Mark_Not_Ok();
    const double sigma_v = std::sqrt(3.0) * 15.0;
    SectionRecord just = Flat_Bar(100, 10, sigma_v / 1.0005);
    r = Elastic(just, 0, 1, f);
    EXPECT_EQ(r.out[1], 1.0);
    EXPECT_TRUE(Has(r.list, cp850("= 25.98 N/mm²  >  ╠╬\\v,Rd╬r = 25.97 N/mm²")));
    EXPECT_TRUE(Has(r.list, cp850("U╬\\╠v╬r = 1.000  ¾  1  (0.1% Toleranz)  ") + ok + "\n"));
    SectionRecord over = Flat_Bar(100, 10, sigma_v / 1.0015);
    r = Elastic(over, 0, 1, f);
    EXPECT_NEAR(r.out[1], 1.0015, 1e-9);
    EXPECT_TRUE(Has(r.list, cp850("U╬\\╠v╬r = 1.002  >  1  ") + not_ok + "\n"));
}

// Under the run's tolerance the line decides by the verdict line of its U:
// within the tolerance it holds and names it, beyond it it fails. σ_v =
// 25.98 N/mm² (as above) against f_y = σ_v / U.
TEST_F(SectionElasticTest, TheLineDecidesUnderTheRunsTolerance) {
    const double f[8] = {0, 0, 0, 0, 10.0, 0, 0, 0};
    const double sigma_v = std::sqrt(3.0) * 15.0;
    const struct {
        double U, tolerance;
        const char* relation;  // U against 1 and the band named
        bool holds;
    } cases[] = {
        {1.005, 0.0, cp850("U╬\\╠v╬r = 1.005  >  1  "), false},
        {1.005, 0.01, cp850("U╬\\╠v╬r = 1.005  >  1  (1% Toleranz)  "), true},
        {1.04, 0.05, cp850("U╬\\╠v╬r = 1.040  >  1  (5% Toleranz)  "), true},
        {1.015, 0.01, cp850("U╬\\╠v╬r = 1.015  >  1  "), false},
        {0.99, 0.05, cp850("U╬\\╠v╬r = 0.990  <  1  "), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.U);
        SectionRecord s = Flat_Bar(100, 10, sigma_v / c.U);
        const ElasticRun r = Elastic(s, 0, 1, f, 2, false, c.tolerance);
        EXPECT_NEAR(r.out[1], c.U, 1e-9);
        EXPECT_TRUE(Has(r.list, std::string(c.relation) + (c.holds ? Mark_Ok() : Mark_Not_Ok()) + "\n")) << r.list;
        // σ_v prints above σ_v,Rd exactly where U lies above 1
        EXPECT_EQ(Has(r.list, cp850("N/mm²  >  ╠╬\\v,Rd╬r")), c.U > 1.0) << r.list;
    }
}

TEST_F(SectionElasticTest, NormalAndShearStressCombineByVonMises) {
    // 100 × 15 under N 300 kN, V_z 100 kN: σ = 300e3/1500 = 200, τ = 1.5 · 100e3/1500 = 100 N/mm²,
    // σ_v = √(200² + 3 · 100²) = 264.58 N/mm² (not max(200, 173.2)); f_y 355: U = 0.745.
    SectionRecord s = Flat_Bar(100, 15, 355);
    const double f[8] = {300.0, 0, 0, 0, 100.0, 0, 0, 0};
    ElasticRun r = Elastic(s, 0, 1, f);
    EXPECT_NEAR(r.out[6], std::sqrt(200.0 * 200.0 + 3.0 * 100.0 * 100.0), 1e-9);
    EXPECT_NEAR(r.out[1], 264.575 / 355.0, 1e-4);
    EXPECT_TRUE(Has(r.list, cp850("max ╠╬\\v╬r = 264.58 N/mm²\n")));
}

TEST_F(SectionElasticTest, ZeroForcesAndRefusals) {
    SectionRecord s = Flat_Bar(100, 10, 235);
    const double tiny[8] = {0.009, 0.00009, 0, 0.009, 0, 0, 0, 0};
    ElasticRun r = Elastic(s, 0, 1, tiny);
    EXPECT_EQ(r.bits, 0u);
    EXPECT_TRUE(Has(r.list, cp850("Schnittgrößen = 0: Nachweis nicht erforderlich ")));
    EXPECT_EQ(r.out[0], -7);
    r = Elastic(s, 0, 0, tiny);
    EXPECT_EQ(r.bits, 0x100u);
    EXPECT_EQ(r.out[1], 0.0);

    const double f[8] = {0, 1.0, 0, 0, 0, 0, 0, 0};
    r = Elastic(s, 1, 1, f);
    EXPECT_EQ(r.bits, 0u);
    EXPECT_TRUE(Has(r.list, cp850("plastischer Nachweis für dieses Profil nicht möglich ")));
    EXPECT_EQ(r.out[0], -7);

    SectionRecord imported = Flat_Bar(100, 10, 235);
    imported.kind = 2;
    imported.type = 4;
    r = Elastic(imported, 1, 1, f);
    EXPECT_EQ(r.bits, 0u);
    EXPECT_TRUE(Has(r.list, cp850("Q8-LIXA-Profil: Nachweis nicht möglich ")));

    SectionRecord round = Flat_Bar(100, 10, 235);
    round.type = 2;
    r = Elastic(round, 3, 1, f);
    EXPECT_EQ(r.bits, 0u);
    EXPECT_TRUE(Has(r.list, cp850("plastischer Nachweis für dieses Profil nicht möglich ")));
}

TEST_F(SectionElasticTest, RoundBarBendsWithTheResultantMoment) {
    // Ø 40: A = 1256.64, I = π 20⁴/4 = 125663.7 mm⁴; M_y 0.3, M_z 0.4 → M 0.5 kNm,
    // σ = 0.5e6 · 20 / 125663.7 = 79.58 N/mm².
    SectionRecord s = Flat_Bar(40, 40, 235);
    s.type = 2;
    s.A = M_PI * 400.0;
    s.I_y = s.I_z = M_PI * 160000.0 / 4.0;
    const double f[8] = {0, 0.3, 0.4, 0, 0, 0, 0, 0};
    ElasticRun r = Elastic(s, 0, 1, f);
    EXPECT_EQ(r.bits, 0x100u);
    EXPECT_NEAR(r.out[3], 0.5e6 * 20.0 / (M_PI * 40000.0), 1e-6);
    EXPECT_TRUE(Has(r.list, cp850("elastischer Spannungsnachweis für  M╬\\,Ed╬r = 0.50 kNm\n")));
}

// The point-stress hook records what it was given.
struct PointCall {
    int calls = 0;
    int options[10] = {};
    int tube = -1;
    double T_w = -1, B = -1;
    double tolerance = -1;  // the run's, handed on
};
PointCall g_point;

std::uint32_t Fake_Point_Stresses(CrossSectionRecord*, const int* options, int, double, int tube, double, double,
                                  double, double, double, double, double T_w, double B, double* U_max, double*,
                                  double*, double*, double*, double*, double*, double*, FILE*, int, double tolerance) {
    ++g_point.calls;
    g_point.tolerance = tolerance;
    for (int i = 0; i < 10; ++i) g_point.options[i] = options[i];
    g_point.tube = tube;
    g_point.T_w = T_w;
    g_point.B = B;
    if (U_max) *U_max = 0.5;
    return 0x4100;
}

SectionRecord Tube(double f_y) {
    SectionRecord s;
    Init_Section_Record(&s);
    s.kind = 0;
    s.type = 9;
    s.h = 88.9;
    s.t_w = 5.0;
    Init_Material_Checked(&s.material);
    s.material.fy = f_y;
    return s;
}

TEST_F(SectionElasticTest, PointStressPathWithWarpingNoteAndGradeCheck) {
    g_services.point_stresses = &Fake_Point_Stresses;
    g_point = PointCall{};

    SectionRecord tube = Tube(235);
    const double f[8] = {0, 1.0, 0, 0, 0, 0, 0.5, 0};
    ElasticRun r = Elastic(tube, 0, 1, f, 2, false, 0.05);
    EXPECT_EQ(r.bits, 0x4100u);
    EXPECT_EQ(g_point.calls, 1);
    EXPECT_EQ(g_point.tolerance, 0.05);  // its lines decide under the run's tolerance
    EXPECT_EQ(g_point.tube, 1);
    EXPECT_EQ(g_point.T_w, 0.0);
    EXPECT_EQ(g_point.options[0], 0);
    EXPECT_EQ(g_point.options[9], 1);
    EXPECT_EQ(r.out[0], 0.5);
    EXPECT_TRUE(Has(r.list, cp850("Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n")));

    // The same tube with f_y 2 N/mm² off the grade table: nothing checked.
    SectionRecord off = Tube(237);
    r = Elastic(off, 0, 1, f);
    EXPECT_EQ(r.bits, 0x80000u);
    EXPECT_EQ(g_point.calls, 1);

    // A flat bar under method 3 takes the point-stress path with the method.
    SectionRecord flat = Flat_Bar(100, 10, 235);
    r = Elastic(flat, 3, 1, f);
    EXPECT_EQ(g_point.calls, 2);
    EXPECT_EQ(g_point.options[0], 3);

    // Without the service the point-stress path checks nothing.
    g_services = SectionCheckServices{};
    r = Elastic(tube, 0, 1, f);
    EXPECT_EQ(r.bits, 0u);
}

}  // namespace
