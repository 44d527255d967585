// Plate surface stresses from the forces per unit width: faces, principal
// stresses, largest shear and the largest equivalent stress through the
// thickness with the parabolic transverse shear.

#include "membercheck/plate_stresses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

PlateSurfaceStresses Stresses(const PlateForces& f, double t) {
    PlateSurfaceStresses s;
    for (double& x : s.v) x = -999.0;  // every slot must be written
    EXPECT_EQ(Calc_Plate_Surface_Stresses(&f, &s, t), 1);
    return s;
}

// t 2 cm, n_x 500 kN/m, n_xy 100 kN/m, m_x 10 kNm/m:
// c_n = 0.1/2 = 0.05, c_m = 60/2² = 15; membrane sigma_x 25, tau 5; bending 150.
// Face 1: sigma_x = 25 - 150 = -125, tau 5; R = 0.5 sqrt(125² + 4·25) = 62.6997;
//   sigma_1,2 = -62.5 ± 62.6997 = 0.1997, -125.1997; direction
//   (90/pi) atan2(10, -125) = 87.713°.
// Face 2: sigma_x = 175; R = 0.5 sqrt(175² + 100) = 87.6427; sigma_1 = 175.1427,
//   sigma_2 = -0.1427; direction (90/pi) atan2(10, 175) = 1.635°.
// Largest shear: transverse 0, then face 2's R 87.643 (+1); face 1's 62.70 is smaller.
// Equivalent: g(-1) = 125² + 3·25 = 15700, g(+1) = 175² + 3·25 = 30700;
//   P = 0 - 0 - 150² + 0 < 0, no interior maximum: sqrt(30700) = 175.214 at +1.
TEST(PlateSurfaceStresses, MembraneShearAndBending) {
    const PlateSurfaceStresses s = Stresses(PlateForces{500, 0, 100, 0, 0, 10, 0, 0}, 2.0);
    struct Case { int slot; double want, tol; };
    const Case cases[] = {
        {kPlateFace1SigmaX, -125.0, 1e-9},   {kPlateFace1Tau, 5.0, 1e-9},
        {kPlateFace1Sigma1, 0.1997, 1e-4},   {kPlateFace1Sigma2, -125.1997, 1e-4},
        {kPlateFace1Radius, 62.6997, 1e-4},  {kPlateFace1Direction, 87.713, 1e-3},
        {kPlateFace2SigmaX, 175.0, 1e-9},    {kPlateFace2Sigma1, 175.1427, 1e-4},
        {kPlateFace2Sigma2, -0.1427, 1e-4},  {kPlateFace2Direction, 1.635, 1e-3},
        {kPlateTauMax, 87.6427, 1e-4},       {kPlateTauMaxAt, 1.0, 0.0},
        {kPlateEquivalentMax, 175.2141, 1e-4}, {kPlateEquivalentMaxAt, 1.0, 0.0},
        // sigma_1 max: face 2 (175.14 > 0.20); sigma_2 min: face 1 (-125.2 < -0.14).
        {kPlateSigma1Max, 175.1427, 1e-4},   {kPlateSigma1MaxFace, 1.0, 0.0},
        {kPlateSigma2Min, -125.1997, 1e-4},  {kPlateSigma2MinFace, -1.0, 0.0},
        {kPlateSigmaAbsMax, 175.1427, 1e-4}, {kPlateSigmaAbsMaxFace, 1.0, 0.0},
        {kPlateTauXZ, 0.0, 0.0},             {kPlateTauYZ, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_NEAR(s.v[c.slot], c.want, c.tol);
    }
}

// q_x 1500 kN/m, m_x 5 kNm/m, t 1 cm: c_m 60, faces ±300; c_q 0.15, tau_xz 225.
// Q = 6·225² = 303 750, P = Q - 300² = 213 750, R = a b = 0: the roots of
// Q z³ - P z = 0 are 0 and ±sqrt(P/Q) = ±0.8389; only z = 0 has 3 Q z² < P, a
// maximum with g(0) = 3·225² = 151 875 > g(±1) = 300²: sqrt = 389.71 at 0.
// Largest shear: 225 at the mid-plane beats the faces' R = 150.
TEST(PlateSurfaceStresses, TransverseShearGovernsInside) {
    const PlateSurfaceStresses s = Stresses(PlateForces{0, 0, 0, 1500, 0, 5, 0, 0}, 1.0);
    EXPECT_DOUBLE_EQ(s.v[kPlateFace1SigmaX], -300.0);
    EXPECT_DOUBLE_EQ(s.v[kPlateFace2SigmaX], 300.0);
    EXPECT_DOUBLE_EQ(s.v[kPlateTauXZ], 225.0);
    EXPECT_NEAR(s.v[kPlateEquivalentMax], std::sqrt(3.0) * 225.0, 1e-9);  // 389.71
    EXPECT_NEAR(s.v[kPlateEquivalentMaxAt], 0.0, 1e-12);  // the middle root of the cubic
    EXPECT_DOUBLE_EQ(s.v[kPlateTauMax], 225.0);
    EXPECT_EQ(s.v[kPlateTauMaxAt], 0.0);
}

// An interior maximum off the mid-plane, from the cubic's three-root branch:
// m_x 1 (t 1: bending 60), n_x 20 (membrane 2), q_x 400 (tau_xz 60). Checked
// against a dense scan of g(z) = (2 + 60 z)² + 3 (1 - z²)² 60².
TEST(PlateSurfaceStresses, InteriorMaximumMatchesAScanOfTheThickness) {
    const PlateSurfaceStresses s = Stresses(PlateForces{20, 0, 0, 400, 0, 1, 0, 0}, 1.0);
    double best = -1.0, at = 0.0;
    for (int i = -100000; i <= 100000; ++i) {
        const double z = i / 100000.0, sx = 2 + 60 * z, w = 1 - z * z;
        const double g = sx * sx + 3 * w * w * 3600.0;
        if (g > best) { best = g; at = z; }
    }
    EXPECT_NEAR(s.v[kPlateEquivalentMax], std::sqrt(best), 1e-6);
    EXPECT_NEAR(s.v[kPlateEquivalentMaxAt], at, 1e-4);
    EXPECT_GT(s.v[kPlateEquivalentMaxAt], 0.0);  // the membrane part pushes it to face 2's side
    EXPECT_LT(s.v[kPlateEquivalentMaxAt], 1.0);
}

// A one-root (cosh) case: a strong membrane part with a weak transverse shear,
// where P > 0 and the single real root lies outside (-1, 1) or is no maximum:
// the face value must stand. Compared with the scan as well.
TEST(PlateSurfaceStresses, SingleRealRootLeavesTheFaceValue) {
    const PlateSurfaceStresses s = Stresses(PlateForces{2000, 0, 0, 100, 0, 0.05, 0, 0}, 1.0);
    double best = -1.0, at = 0.0;
    for (int i = -100000; i <= 100000; ++i) {
        const double z = i / 100000.0, sx = 200 + 3 * z, w = 1 - z * z;
        const double g = sx * sx + 3 * w * w * 225.0;
        if (g > best) { best = g; at = z; }
    }
    EXPECT_NEAR(s.v[kPlateEquivalentMax], std::sqrt(best), 1e-6);
    EXPECT_NEAR(s.v[kPlateEquivalentMaxAt], at, 1e-4);
}

TEST(PlateSurfaceStresses, EdgeCases) {
    // Pure membrane: equal faces, face 2 wins every tie. n_x 100, n_y 50, t 1:
    // sigma 10 and 5, g = 100 + 25 - 50 = 75.
    {
        const PlateSurfaceStresses s = Stresses(PlateForces{100, 50, 0, 0, 0, 0, 0, 0}, 1.0);
        EXPECT_EQ(s.v[kPlateSigma1MaxFace], 1.0);
        EXPECT_EQ(s.v[kPlateSigma2MinFace], 1.0);
        EXPECT_EQ(s.v[kPlateEquivalentMaxAt], 1.0);
        EXPECT_NEAR(s.v[kPlateEquivalentMax], std::sqrt(75.0), 1e-12);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(s.v[i], s.v[i + 7]) << i;
    }
    // t = 0: zero stresses everywhere, no division.
    {
        const PlateSurfaceStresses s = Stresses(PlateForces{100, 50, 20, 30, 40, 5, 6, 7}, 0.0);
        for (int i = 0; i <= 20; ++i) EXPECT_EQ(s.v[i], 0.0) << i;
    }
    // Pure transverse shear q_x 300, q_y 400, t 2: 0.15·500/2 = 37.5 at the
    // mid-plane, the equivalent stress sqrt(3) times that at zeta 0.
    {
        const PlateSurfaceStresses s = Stresses(PlateForces{0, 0, 0, 300, 400, 0, 0, 0}, 2.0);
        EXPECT_NEAR(s.v[kPlateTauMax], 37.5, 1e-12);
        EXPECT_EQ(s.v[kPlateTauMaxAt], 0.0);
        EXPECT_NEAR(s.v[kPlateEquivalentMax], std::sqrt(3.0) * 37.5, 1e-9);
        EXPECT_NEAR(s.v[kPlateEquivalentMaxAt], 0.0, 1e-12);  // the middle root of the cubic
    }
    // tau_xy = 0 with sigma_x < sigma_y: sigma_1 points along y, 90°.
    {
        const PlateSurfaceStresses s = Stresses(PlateForces{10, 50, 0, 0, 0, 0, 0, 0}, 1.0);
        EXPECT_NEAR(s.v[kPlateFace1Direction], 90.0, 1e-12);
        EXPECT_NEAR(s.v[kPlateFace2Direction], 90.0, 1e-12);
    }
    // No stress at all: R 0, direction 0 (not atan2(0, -0) = 180).
    {
        const PlateSurfaceStresses s = Stresses(PlateForces{}, 1.0);
        EXPECT_EQ(s.v[kPlateFace1Direction], 0.0);
        EXPECT_EQ(s.v[kPlateFace1Radius], 0.0);
    }
}

}  // namespace
