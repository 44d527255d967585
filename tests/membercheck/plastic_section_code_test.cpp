// The plastic section code in its float slot, and the shear of a partial section.

#include "membercheck/plastic_section_code.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlasticSectionCode, TravelsBitForBitThroughTheFloatSlot) {
    float floats[230] = {};
    // A code above 2^24 would lose its low bits as a float value.
    const std::uint32_t code = 0x1000000u | (0xABCDEu << 4) | 0x3u;
    Set_Plastic_Section_Code(nullptr, floats, code);
    EXPECT_EQ(Plastic_Section_Code(nullptr, floats), code);
    EXPECT_EQ(Plastic_Plate_Block(nullptr, floats), floats + 42);
    EXPECT_EQ(Plastic_Section_Code(nullptr, nullptr), 0u);
}

TEST(PartialSectionShear, ShearAndTorsionOfOnePart) {
    PartialSection part{};
    part.number = 7;
    part.passed[0] = 1.5;
    part.c_z1 = 1.0, part.c_y2 = 0.5, part.c_t = 2.0;
    part.k_1 = 0.1, part.k_2 = 0.2, part.k_t = 0.3;
    // Forces N, V_y, V_z, T_t, M_y, M_z, T_w, B.
    const double forces[8] = {0.0, 20.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    PartialSectionShear r;
    ASSERT_EQ(Partial_Section_Shear(forces, &part, 23.5, &r), 1);
    // V_1 = 10, V_2 = 10: τ = √((0.1 · 10)² + (0.2 · 10)²) = √5, U = √5 · √3 / 23.5.
    EXPECT_EQ(r.number, 7u);
    EXPECT_EQ(r.passed[0], 1.5);
    EXPECT_NEAR(r.tau, std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(r.U, std::sqrt(15.0) / 23.5, 1e-12);
    // Torsion alone with c_t1 = c_t2 = 0: τ = k_t |c_t T_t|; f_y 0 leaves U at 0.
    const double torsion[8] = {0.0, 0.0, 0.0, -5.0, 0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Partial_Section_Shear(torsion, &part, 0.0, &r), 1);
    EXPECT_NEAR(r.tau, 0.3 * 10.0, 1e-12);
    EXPECT_EQ(r.U, 0.0);
    EXPECT_EQ(Partial_Section_Shear(nullptr, &part, 1.0, &r), 0);
}

TEST(PlasticHelpers, ScaleAndSign) {
    double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Scale_Forces(f, 2.0), f);
    EXPECT_EQ(f[7], 16.0);
    EXPECT_EQ(Scale_Forces(nullptr, 2.0), nullptr);
    EXPECT_EQ(Copy_Sign(-3.0, 0.0), 3.0);
    EXPECT_EQ(Copy_Sign(3.0, -1.0), -3.0);
}

}  // namespace
