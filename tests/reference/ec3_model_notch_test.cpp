// The secondary beam's section check at its notch, worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "reference/ec3_model_notch.h"

namespace {

using reference::ec3::Largest_Equivalent_Stress;
using reference::ec3::Section_Of;
using reference::ec3::Section_Strips;

// A flat bar 200 x 10: A = 2000 mm², I = 10 x 200³ / 12 = 6.667e6 mm⁴.
// Shear alone, 100 kN: tau at the middle 1.5 V / A = 75 N/mm², sqrt 3 x 75
// = 129.90. Bending alone, 20 kNm: 20e6 x 100 / 6.667e6 = 300 N/mm² at the
// edges; with 100 kN tension 50 more at the one edge. A tee with its
// flange 100 x 20 at u = 0 and a web 10 x 180: A = 2000 + 1800 = 3800,
// u_c = (2000 x 10 + 1800 x 110) / 3800 = 57.368 mm.
TEST(Ec3ModelNotchStresses, FlatBarAndTee) {
    const auto bar = Section_Strips(200, 10, 0, 0, 0);
    EXPECT_NEAR(Section_Of(bar).A, 2000, 1e-9);
    EXPECT_NEAR(Section_Of(bar).I, 10 * 200.0 * 200 * 200 / 12, 1e-3);
    EXPECT_NEAR(Largest_Equivalent_Stress(bar, 0, 0, 100e3), std::sqrt(3.0) * 75, 1e-6);
    EXPECT_NEAR(Largest_Equivalent_Stress(bar, 0, 20e6, 0), 300, 1e-6);
    EXPECT_NEAR(Largest_Equivalent_Stress(bar, 100e3, -20e6, 0), 350, 1e-6);
    const auto tee = Section_Strips(200, 10, 100, 20, 0);
    EXPECT_NEAR(Section_Of(tee).A, 3800, 1e-9);
    EXPECT_NEAR(Section_Of(tee).u_c, 218000.0 / 3800, 1e-9);
    // A root radius r adds 2 (1 - pi/4) r² beside the web.
    const auto rooted = Section_Strips(200, 10, 100, 20, 18);
    EXPECT_NEAR(Section_Of(rooted).A, 3800 + 2 * (1 - M_PI / 4) * 18 * 18, 0.5);
}

// A secondary beam on a main beam's web (t_w 9.4), its section checked
// at the notches only, gamma_M0 1.0, under one load case.
class Ec3ModelNotch : public ::testing::Test {
protected:
    Ec3ModelNotch() {
        r.support = kSupportBeamWeb;
        r.check_section = 1, r.notch_region_only = 1;
        r.safety.gamma_M0 = 1.0;
        r.main_beam.t_w = 9.4;
        r.side[0].present = 1;
        r.loads.count = 1, r.loads.active = kLoadTableFirst, r.loads.cases_a = &lc;
    }
    ~Ec3ModelNotch() override { r.loads.cases_a = nullptr, r.loads.count = 0; }  // the case is the test's

    std::map<std::string, double> utilisation() const {
        reference::ModelAnswer a;
        reference::Add_Notch_Section(r, &a);
        std::map<std::string, double> u;
        for (const reference::ModeValue& v : a.values) u[v.key] = v.value;
        return u;
    }

    const std::string key = "NT|V|Querschnittsnachweis des Nebenträgers|U";
    JointLoadCase lc{};
    ConnectionRecord r{};
    ConnectionSide& s = r.side[0];
    SectionRecord& b = r.side[0].beam;
};

// A welded IPE 330-like beam (h 330, b 160, t_f 11.5, t_w 7.5, no roots,
// S235, gamma_M0 1.0) notched at the top (e_o 55, a_o 170, drilled r 8.5)
// on a fin plate with 4 rows of M16 (d_0 18) at a main beam of t_w 9.4,
// s 10; N = 126.4 kN, V = 170.6 kN.
// The tee beside the notch, cut through the hole: H = 330 - 55 - 8.5 =
// 266.5; gross A = 160 x 11.5 + 7.5 x 255 = 1840 + 1912.5 = 3752.5, its
// centroid (1840 x 5.75 + 1912.5 x 139) / 3752.5 = 73.662 above the
// bottom, 330 - 73.662 - 165 = e_z = 91.338 below the beam's axis.
// x = 170 + 9.4 / 2 + 10 = 184.7; M = 184.7 x 170.6 - 91.338 x 126.4 =
// 19.965 kNm. The holes (N pulls): h_w = 266.5 - 11.5 = 255, t_w' = 7.5 (1
// - 4 x 18 / 255) = 5.3824; A = 1840 + 1372.5 = 3212.5, u_c = 62.679, I =
// 160 x 11.5³/12 + 1840 x 56.929² + 5.3824 x 255³/12 + 1372.5 x 76.321² =
// 21.415e6 mm⁴. In the web 50.74 above the bottom: sigma = 126400 /
// 3212.5 + 19.965e6 x 11.94 / 21.415e6 = 50.48, S = 1840 x 56.929 + 5.3824
// x (51.179² - 11.94²) / 2 = 111 393, tau = 170600 x 111 393 / (21.415e6 x
// 5.3824) = 164.87; sqrt(50.48² + 3 x 164.87²) = 290.04 N/mm², U = 290.04
// / 235 = 1.2342 (the largest over the web: at the centroid 289.29, at the
// flange 282.29).
TEST_F(Ec3ModelNotch, TeeBesideTheTopNotchThroughItsHole) {
    r.type = kTypeFinPlate;
    b.rolled = 0;
    b.h = 330, b.t_w = 7.5, b.b_fo = b.b_fu = 160, b.t_fo = b.t_fu = 11.5;
    r.uniform_grade = 0, b.material.fy1 = 235;  // the beam's own grade
    s.notch_ep_o = 1, s.e_o = 55, s.a_o = 170, s.notch_drilled = 1, s.r_notch = 8.5;
    s.s = 10, s.n_z = 4;
    r.uniform_bolts = 1;
    r.fastener.nonstandard_size = 1, r.fastener.d = 16, r.fastener.clearance = 2;
    lc.N1 = 126400, lc.V1z = 170600;
    EXPECT_NEAR(utilisation()[key], 290.04 / 235, 2e-4);
    // Pressed, the holes are not deducted (t_w 7.5, I = 27.034e6 mm⁴) and
    // the offset adds: M = 184.7 x 170.6 + 91.338 x 126.4 = 43.055 kNm;
    // the web's top edge, 266.5 - 73.662 = 192.838 above the centroid,
    // governs: -126400 / 3752.5 - 43.055e6 x 192.838 / 27.034e6 = -340.80
    // N/mm², U = 1.4502. Only the sections the list names are checked:
    // without the notch and with the check limited to it, none.
    lc.N1 = -126400;
    EXPECT_NEAR(utilisation()[key], 340.80 / 235, 1e-4);
    s.notch_ep_o = 0;
    EXPECT_TRUE(utilisation().empty());
    r.notch_region_only = 0;
    EXPECT_EQ(utilisation().count(key), 1u);
    r.check_section = 0;
    EXPECT_TRUE(utilisation().empty());
}

// Both notches on an end plate's beam (welded, h 360, b 170, t_f 12.7, t_w
// 8, S235), the top one e_o 55 a_o 100, the bottom one e_u 90 a_u 75, their
// corners drilled r 8.5, on a plate 10 thick at a main beam of t_w 9.4 (the
// beam's end t_p = 10 off its face, whatever the gap s), V = 113.6 kN.
// The web between them at the shorter notch's end, through its hole: H =
// 360 - 55 - 90 - 8.5 = 206.5, x = 75 + 4.7 + 10 = 89.7, M = 89.7 x 113.6 =
// 10.190 kNm; A = 8 x 206.5 = 1652, W = 8 x 206.5² / 6 = 56 856; the
// program's combination sigma = 10.190e6 / 56 856 = 179.22 with tau = 1.5 x
// 113 600 / 1652 = 103.15: sqrt(179.22² + 3 x 103.15²) = 253.05, U = 1.0768
// (at one point the middle's sqrt 3 x 103.15 = 178.66 would hold). The tee
// beside the longer top notch is far below.
TEST_F(Ec3ModelNotch, FlatBarBetweenTwoNotches) {
    EXPECT_NEAR(reference::ec3::Flat_Bar_Equivalent_Stress(206.5, 8, 0, 10.1897e6, 113.6e3), 253.05, 0.01);
    r.type = kTypeEndPlate;
    b.h = 360, b.t_w = 8, b.b_fo = b.b_fu = 170, b.t_fo = b.t_fu = 12.7;
    r.uniform_grade = 1, r.uniform_material.fy1 = 235;
    s.notch_ep_o = 1, s.e_o = 55, s.a_o = 100;
    s.notch_ep_u = 1, s.e_u = 90, s.a_u = 75;
    s.notch_drilled = 1, s.r_notch = 8.5, s.s = 25;
    s.plates[kEndPlate].t = 10;
    lc.V1z = 113600;
    const auto u = utilisation();
    ASSERT_EQ(u.size(), 1u);
    EXPECT_NEAR(u.at(key), 253.05 / 235, 1e-4);
}

}  // namespace
