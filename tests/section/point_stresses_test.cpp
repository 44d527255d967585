// Point stresses of the current model: the preparation of the forces by the
// force mode, the sums, the extremes with their points, the plate-line edge
// stresses and the force transformations.

#include <gtest/gtest.h>

#include <cmath>

#include "builder_fixture.h"
#include "section/point_stresses.h"

namespace {

constexpr double kPi = 3.141592653589793;

class PointStressTest : public BuilderTest {
protected:
    DwqbStressPointTables& T() { return *State().tables; }
    // A state of n points with the given normal-stress coefficients for M_y.
    void Points(int n, std::initializer_list<double> c_M1, int mode = 1) {
        Reset_Point_Stress_State();
        T().n_points = n;
        int i = 0;
        for (double c : c_M1) T().points[i++].c_M1 = c;
        State().force_mode = mode;
    }
};

TEST_F(PointStressTest, CircularModeTakesTheResultantMoment) {
    Description values = Description::By_Values(0.001f, 1e-6f, -1e-5f, -2e-5f);
    ASSERT_EQ(values.Build(7), 0);
    ASSERT_EQ(State().force_mode, 7);
    Calc_All_Point_Stresses(0, 0, 0, 0, 3.0, 4.0, 0, 0);
    for (int i = 0; i < T().n_points; ++i) EXPECT_NEAR(State().stresses[i].sigma, 5.0 * T().points[i].c_M1, 1e-12) << i;
    EXPECT_NEAR(State().sigma_max, 5.0 / 20.0, 1e-6);  // at the edge with W = 20 cm³
    // Shear: the resultant along z with 1.5 / A, torsion by its magnitude.
    Calc_All_Point_Stresses(0, 3.0, 4.0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(State().stresses[0].tau, 5.0 * 1.5 / 10.0, 1e-6);
}

TEST_F(PointStressTest, PlaneBendingOnlyForATurnedSection) {
    Points(1, {1.0});
    T().points[0].c_M2 = 1.0;
    T().alpha = 0.0005;
    T().cos_alpha = std::cos(0.0005);
    T().sin_alpha = std::sin(0.0005);
    State().force_mode = 4;
    Calc_All_Point_Stresses(0, 0, 0, 0, 2.0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(State().stresses[0].sigma, 2.0);  // forces unchanged
    // Mode 2 turns the moments into the principal axes.
    State().force_mode = 2;
    Calc_All_Point_Stresses(0, 0, 0, 0, 2.0, 0, 0, 0);
    EXPECT_NEAR(State().stresses[0].sigma, 2.0 * std::cos(0.0005) - 2.0 * std::sin(0.0005), 1e-12);
}

TEST_F(PointStressTest, ExtremesAndTheirPoints) {
    Points(4, {1.0, 3.0, 3.0, -1.0});
    Calc_All_Point_Stresses(0, 0, 0, 0, 1.0, 0, 0, 0);
    EXPECT_EQ(State().sigma_max, 3.0);
    EXPECT_EQ(State().point_sigma_max, 1);  // a tie goes to the first point
    EXPECT_EQ(State().sigma_min, -1.0);
    EXPECT_EQ(State().point_sigma_min, 3);
    EXPECT_EQ(State().point_sigma_abs, 1);

    Points(3, {-10.0, 5.0, 10.0});
    Calc_All_Point_Stresses(0, 0, 0, 0, 1.0, 0, 0, 0);
    EXPECT_EQ(State().sigma_abs, 10.0);
    EXPECT_EQ(State().point_sigma_abs, 2);  // equal magnitudes: the maximum's point
    EXPECT_EQ(State().sigma_v_max, 10.0);

    Points(3, {-10.0, 5.0, 10.0}, 0);  // no valid model: every force 0
    Calc_All_Point_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State().stresses[i].sigma, 0.0);
    EXPECT_EQ(State().sigma_max, 0.0);
    EXPECT_EQ(State().point_sigma_max, 0);
    EXPECT_EQ(State().point_tau_abs, 0);

    Points(0, {});
    State().sigma_max = 9.0;
    State().point_sigma_max = 3;
    EXPECT_EQ(Calc_All_Point_Stresses(0, 0, 0, 0, 1.0, 0, 0, 0), 0);
    EXPECT_EQ(State().sigma_max, 0.0);
    EXPECT_EQ(State().point_sigma_max, 0);
}

TEST_F(PointStressTest, EdgeStressesOfAPlateLine) {
    Points(66, {});
    T().n_lines = 2;
    T().points[0].c_M1 = 1.0;
    T().points[30].c_M1 = 3.0;
    T().plate_kind[0] = 0;
    T().plate_start_point[0] = 0;
    T().plate_end_point[0] = 30;
    T().plate_slenderness[0] = 0.4;
    T().plate_kind[1] = -2;
    Calc_All_Point_Stresses(0, 0, 0, 0, 1.0, 0, 0, 0);
    double ratio, s1, s2;
    EXPECT_EQ(Get_Line_Edge_Stresses(0, &ratio, &s1, &s2), 0);
    EXPECT_EQ(ratio, 1.0);  // below 1 reported as 1
    EXPECT_EQ(s1, 10.0);    // N/mm²
    EXPECT_EQ(s2, 30.0);
    T().plate_reduction[0][0] = 0.25;
    Get_Line_Edge_Stresses(0, nullptr, &s1, &s2);
    EXPECT_DOUBLE_EQ(s1, 0.75 * 10.0 + 0.25 * 30.0);
    EXPECT_DOUBLE_EQ(s2, 30.0);
    EXPECT_EQ(Get_Line_Edge_Stresses(1, &ratio, &s1, &s2), -2);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(Get_Line_Edge_Stresses(2, &ratio, &s1, &s2), -2);
    EXPECT_EQ(Get_Line_Edge_Stresses(-1, nullptr, nullptr, nullptr), -2);
}

TEST_F(PointStressTest, CircularHollowWallsAreNoPlates) {
    Description tube = Description::Parametric(7, {8.89f, 0.0f, 0.5f, 0.0f});
    ASSERT_LE(tube.Build(7), 0);
    ASSERT_EQ(T().n_lines, 16);
    Calc_All_Point_Stresses(0, 0, 0, 0, 100.0, 0, 0, 0);
    double ratio, s1, s2;
    EXPECT_EQ(Get_Line_Edge_Stresses(0, &ratio, &s1, &s2), -1);
    EXPECT_NEAR(ratio, 8.89 / 0.5, 1e-5);
    EXPECT_EQ(s1, 10.0 * State().stresses[0].sigma);
    EXPECT_EQ(s2, 10.0 * State().stresses[30].sigma);
    // sigma_max = M / W with W = pi (D^4 - d^4) / (32 D) = 26.2 cm³; sixteen
    // straight walls are a little softer than the tube (within 5 %).
    double W = kPi * (std::pow(8.89, 4) - std::pow(7.89, 4)) / (32.0 * 8.89);
    EXPECT_NEAR(State().sigma_abs, 100.0 / W, 0.05 * 100.0 / W);
    EXPECT_GT(State().sigma_abs, 100.0 / W);
}

TEST_F(PointStressTest, TransformationsIntoAndOutOfTheSection) {
    double f[8] = {10, 2, 3, 4, 5, 6, 7, 8};
    double g[8];
    std::copy(f, f + 8, g);
    Transform_Forces_Into_Section(0, 0, 1.0, 2.0, 0.5, 0.3, 4.0, -1.0, 2.5, 3.5, &g[0], &g[1], &g[2], &g[3], &g[4],
                                  &g[5], &g[6], &g[7]);
    // With phi = 0 and only the normal force's lever: M_z += (y_N - y_R) N, M_y -= (z_N - z_R) N.
    double h[8];
    std::copy(f, f + 8, h);
    Transform_Forces_Into_Section(0, 0, 1.0, 2.0, 0.0, 0.0, 4.0, -1.0, 1.0, 2.0, &h[0], &h[1], &h[2], &h[3], &h[4],
                                  &h[5], &h[6], &h[7]);
    EXPECT_DOUBLE_EQ(h[5], 6 + 3.0 * 10);
    EXPECT_DOUBLE_EQ(h[4], 5 + 3.0 * 10);
    EXPECT_DOUBLE_EQ(h[3], 4.0);  // M_T unchanged
    // Out of the section undoes it.
    Transform_Forces_Out_Of_Section(0, 0, 1.0, 2.0, 0.5, 0.3, 4.0, -1.0, 2.5, 3.5, &g[0], &g[1], &g[2], &g[3], &g[4],
                                    &g[5], &g[6], &g[7]);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], f[i], 1e-12) << i;

    double N = 1, Vy = 3, Vz = 4, MT = -2, My = 1, Mz = 2, Mw = 5, B = 6;
    EXPECT_EQ(Transform_Forces_To_Section_Axes(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, 0.7, 4), 1);
    EXPECT_EQ(Vy, 3.0);  // mode 4 leaves them unchanged
    Transform_Forces_To_Section_Axes(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, 0.0, 5);
    EXPECT_EQ(Vz, 5.0);
    EXPECT_EQ(Vy, 0.0);
    EXPECT_EQ(MT, 2.0);
    Transform_Forces_To_Section_Axes(&N, &Vy, &Vz, &MT, &My, &Mz, &Mw, &B, 0.0, 9);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(B, 0.0);
}

}  // namespace
