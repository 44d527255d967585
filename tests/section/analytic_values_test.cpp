// Closed-form section values: the torsion series of a solid rectangle, the
// simple shapes and the formula values of the parametric thin-walled kinds.

#include <gtest/gtest.h>

#include <cmath>

#include "section/analytic_values.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(RectangleTorsion, SeriesValues) {
    double it = 0.0;
    EXPECT_NEAR(Rectangle_Torsion_Values(&it, 1.0, 1.0), 0.20817, 5e-6);
    EXPECT_NEAR(it, 0.14058, 5e-6);
    Rectangle_Torsion_Values(&it, 10.0, 1.0);
    EXPECT_NEAR(it, 3.12325, 5e-6);  // close to (10 - 0.63) / 3
    double swapped = 0.0;
    Rectangle_Torsion_Values(&swapped, 1.0, 10.0);
    EXPECT_DOUBLE_EQ(swapped, it);
    for (double side : {0.0, -1.0}) {
        it = 7.0;
        EXPECT_EQ(Rectangle_Torsion_Values(&it, side, 2.0), 0.0);
        EXPECT_EQ(it, 0.0);
        EXPECT_EQ(Rectangle_Torsion_Values(&it, 2.0, side), 0.0);
    }
    EXPECT_EQ(Rectangle_Torsion_Values(nullptr, 2.0, 1.0) > 0.0, true);
}

TEST(SimpleShapes, RectangleCircleAndRing) {
    double out[20];
    const float rect[2] = {4.0f, 10.0f};  // 4 wide along y, 10 high along z
    Simple_Shape_Values(1, rect, out, 20);
    EXPECT_DOUBLE_EQ(out[kShapeA], 40.0);
    EXPECT_NEAR(out[kShapeIy], 40.0 * 100.0 / 12.0, 1e-9);
    EXPECT_NEAR(out[kShapeIz], 40.0 * 16.0 / 12.0, 1e-9);
    EXPECT_NEAR(out[kShapeWyPos], out[kShapeIy] / 5.0, 1e-9);
    EXPECT_NEAR(out[kShapeWyNeg], -out[kShapeIy] / 5.0, 1e-9);
    EXPECT_NEAR(out[kShapeAvz], 40.0 * 2.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(out[kShapeZs], 5.0);
    EXPECT_DOUBLE_EQ(out[kShapeYmin], -2.0);
    EXPECT_DOUBLE_EQ(out[kShapeZmax], 10.0);
    EXPECT_EQ(out[17], 0.0);
    EXPECT_EQ(out[19], 0.0);

    const float bar[2] = {2.0f, 0.0f};
    Simple_Shape_Values(4, bar, out, 17);
    EXPECT_NEAR(out[kShapeA], kPi, 1e-12);
    EXPECT_NEAR(out[kShapeAvz], 0.75 * kPi, 1e-12);
    EXPECT_NEAR(out[kShapeIT], kPi / 2.0, 1e-12);  // 2 I = 2 (pi/4) R^4
    EXPECT_NEAR(out[kShapeWT], kPi / 2.0, 1e-12);  // I_T / R
    const float ring[2] = {2.0f, 1.0f};
    Simple_Shape_Values(4, ring, out, 17);
    EXPECT_NEAR(out[kShapeA], kPi * 0.75, 1e-12);
    EXPECT_NEAR(out[kShapeAvy], 0.5 * kPi * 0.75, 1e-12);

    out[0] = 99.0;
    Simple_Shape_Values(1, rect, out, 0);
    EXPECT_EQ(out[0], 99.0);  // nothing written
}

struct FormulaCase {
    const char* what;
    int kind;
    float g[8];
};

// An I of h 30, b 15, t_w 0.71, t_f 1.07 cm worked out by hand:
//   A   = 2 b t_f + t_w (h - 2 t_f) = 32.10 + 19.78 = 51.88 cm²
//   I_1 = 2 (15 * 1.07) (1.07²/12 + 14.465²) + 0.71 * 27.86³ / 12
//       = 6719.4 + 1279.4 = 7998.8 cm⁴
//   I_T = 2 a D⁴ + (2 (b - 0.63 t_f) t_f³ + (h - 2 t_f) t_w³) / 3, with
//         a = 0.145 * 0.71 / 1.07 = 0.09621, D = (0.71²/4 + 1.07²) / 1.07 = 1.18778:
//       = 0.383 + 11.700 + 3.324 = 15.41 cm⁴
TEST(FormulaValues, ISectionByHand) {
    const float g[8] = {30.0f, 15.0f, 0.71f, 1.07f};
    ThinWalledFormulaValues out;
    ASSERT_EQ(Thin_Walled_Formula_Values(1, g, 0x6, &out), 1);
    EXPECT_EQ(out.flags, 6);
    EXPECT_NEAR(out.A, 51.88, 0.005);
    EXPECT_NEAR(out.I_1, 7998.8, 0.5);
    EXPECT_NEAR(out.I_T, 15.41, 0.01);
    EXPECT_NEAR(out.W_1pos, out.I_1 / 15.0, 1e-6);
    EXPECT_NEAR(out.W_1neg, -out.I_1 / 15.0, 1e-6);
    EXPECT_EQ(out.alpha, 0.0);
    EXPECT_NEAR(out.z_S, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(out.width, 15.0);
    EXPECT_DOUBLE_EQ(out.height, 30.0);
}

TEST(FormulaValues, FlagsSelectWhatIsComputed) {
    const float g[8] = {30.0f, 15.0f, 0.71f, 1.07f};
    ThinWalledFormulaValues out;
    ASSERT_EQ(Thin_Walled_Formula_Values(1, g, 0x4, &out), 1);
    EXPECT_EQ(out.flags, 4);
    EXPECT_EQ(out.A, 0.0);
    EXPECT_EQ(out.I_1, 0.0);
    EXPECT_GT(out.I_T, 15.0);
}

TEST(FormulaValues, KindsWithoutFormulasAndMissingArguments) {
    const float g[8] = {10, 5, 1, 1, 10, 10, 1, 1};
    ThinWalledFormulaValues out;
    for (int kind : {0, 8, 9, 10, 11, 12, 14, 99}) {
        out.A = 5.0;
        out.flags = 9;
        EXPECT_EQ(Thin_Walled_Formula_Values(kind, g, 0x6, &out), 0) << kind;
        EXPECT_EQ(out.flags, 0);
        EXPECT_EQ(out.A, 0.0);
    }
    EXPECT_EQ(Thin_Walled_Formula_Values(1, nullptr, 0x6, &out), 0);
    EXPECT_EQ(Thin_Walled_Formula_Values(1, g, 0x6, nullptr), 0);
}

TEST(FormulaValues, EqualLegAngleLiesOnItsDiagonals) {
    const float g[8] = {10.0f, 10.0f, 1.0f, 1.0f};
    ThinWalledFormulaValues out;
    ASSERT_EQ(Thin_Walled_Formula_Values(5, g, 0x6, &out), 1);
    EXPECT_NEAR(std::fabs(out.alpha), kPi / 4.0, 1e-12);
    EXPECT_GT(out.I_1, out.I_2);  // not exchanged
    // An L 100 x 100 x 10 without radii: e = 54.5 / 19 = 2.8684 cm,
    // I_y = I_z = 128.770 + 51.235 = 180.005, I_yz = -(50.485 + 56.094) = -106.579,
    // so I_u = 180.005 + 106.579 = 286.58 and I_v = 73.43 cm⁴ about the diagonals.
    EXPECT_NEAR(out.I_1, 286.58, 0.01);
    EXPECT_NEAR(out.I_2, 73.43, 0.01);
    EXPECT_NEAR(out.A, 19.0, 1e-9);
    EXPECT_GT(out.W_1pos, 0.0);
    EXPECT_LT(out.W_1neg, 0.0);
}

TEST(FormulaValues, HollowSections) {
    ThinWalledFormulaValues out;
    const float empty_walls[8] = {20.0f, 10.0f, 0.0f, 0.0f};
    ASSERT_EQ(Thin_Walled_Formula_Values(4, empty_walls, 0x6, &out), 1);
    EXPECT_EQ(out.A, 0.0);
    EXPECT_EQ(out.I_T, 0.0);

    // Box 20 x 10 with walls 1: A = 200 - 18 * 8 = 56;
    // I_T = 2 * 1 * 1 * (19 * 9)² / (19 + 9) = 2088.6 (Bredt).
    const float box[8] = {20.0f, 10.0f, 1.0f, 1.0f};
    ASSERT_EQ(Thin_Walled_Formula_Values(4, box, 0x6, &out), 1);
    EXPECT_NEAR(out.A, 56.0, 1e-9);
    EXPECT_NEAR(out.I_T, 2.0 * 171.0 * 171.0 / 28.0, 1e-6);
    EXPECT_NEAR(out.I_1, (8000.0 * 10.0 - 18.0 * 18.0 * 18.0 * 8.0) / 12.0, 1e-6);

    // Tube 88.9 x 5 mm: A = pi (4.445² - 3.945²) = 13.18 cm², I = 116.4 cm⁴.
    const float tube[8] = {8.89f, 0.0f, 0.5f, 0.0f};
    ASSERT_EQ(Thin_Walled_Formula_Values(7, tube, 0x6, &out), 1);
    EXPECT_NEAR(out.A, 13.18, 0.01);
    EXPECT_NEAR(out.I_1, 116.4, 0.1);
    EXPECT_NEAR(out.I_T, 2.0 * out.I_1, 1e-3);
    EXPECT_NEAR(out.W_1pos, 2.0 * out.I_1 / 8.89, 1e-3);
}

}  // namespace
