// The section calculation: error codes, closed forms worked by hand in both
// engines, an IPE 300 against the producer's published values, principal
// axes, closed-cell flows and the failure roads of the work buffers.

#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/cell_flow.h"
#include "thinwall/outline_constants.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_calc.h"
#include "thinwall/section_moments.h"
#include "thinwall/section_values.h"
#include "thinwall/stress_points.h"
#include "thinwall/warping.h"
#include "thinwall_fixture.h"

namespace {

using SectionCalc = ThinWalled;

const DwqbSectionBlock& Block() { return Dwqb_Current_Model()->values; }

// Runs a test body once with each engine.
template <typename Body>
void Both_Engines(Body body) {
    for (int outline = 0; outline < 2; ++outline) {
        SCOPED_TRACE(outline ? "outline engine" : "centre-line engine");
        Reset_DWQB_Model();
        Set_DWQB_Outline_Switch(outline);
        body(outline);
    }
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionCalc, ErrorCodesOfTheStartAndOfAFlatPlate) {
    // Two nodes at one point.
    Add_DWQB_Node(1, 5, 5);
    Add_DWQB_Node(2, 5, 5);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorZeroLength);
    // Thickness 0.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 5, 5);
    Add_DWQB_Line_Constant(1, 1, 2, 0.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorThickness);
    // A flat plate of one line: its centre-line I_z is 0 < 1e-4. The run that
    // finds it returns 5 (after completing), and so does the next.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, -15);
    Add_DWQB_Node(2, 0, 15);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorFlat);
    EXPECT_DOUBLE_EQ(Block().I_y, 2250.0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorFlat);
}

TEST_F(SectionCalc, SingleStripClosedForms) {
    // A strip 30 x 1 cm along z with its outline: A = 30 cm², I_y = 1 * 30³ / 12
    // = 2250 cm⁴, I_z = 30 * 1³ / 12 = 2.5 cm⁴, I_T = t³ L / 3 = 10 cm⁴, no cell,
    // the shear centre on its centre line.
    Set_DWQB_Outline_Switch(1);
    Add_DWQB_Node(1, 0, -15);
    Add_DWQB_Node(2, 0, 15);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Block().A, 30.0, 1e-12);
    EXPECT_NEAR(Block().I_y, 2250.0, 1e-9);
    EXPECT_NEAR(Block().I_z, 2.5, 1e-12);
    EXPECT_NEAR(Block().I_T, 10.0, 1e-12);
    EXPECT_EQ(Dwqb_Current_Model()->cell_count, 0);
    EXPECT_NEAR(Block().y_M, 0.0, 1e-12);
    // A rectangle along z keeps alpha 0 and I_1 = I_y; along y too, although
    // then I_1 < I_2.
    EXPECT_EQ(Block().alpha, 0.0);
    EXPECT_EQ(Block().I_1, Block().I_y);
    Reset_DWQB_Model();
    Add_DWQB_Node(1, -15, 0);
    Add_DWQB_Node(2, 15, 0);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Block().alpha, 0.0);
    EXPECT_NEAR(Block().I_1, 2.5, 1e-12);
    EXPECT_NEAR(Block().I_2, 2250.0, 1e-9);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionCalc, TorsionConstantOfAStraightLineWithoutFillets) {
    // L t_m (t_m² + dt²/4) / 3 with L 10, t 1 -> 2: 10 * 1.5 * (2.25 + 0.25) / 3 = 12.5.
    Set_DWQB_Outline_Switch(1);
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_Line(1, 1, 2, LineParams(1).Taper(1, 2));
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double I = 0;
    Calc_DWQB_Line_Torsion(Find_DWQB_Line(1), &I);
    EXPECT_DOUBLE_EQ(I, 12.5);
    EXPECT_DOUBLE_EQ(Block().I_T, 12.5);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionCalc, SquareTubeIsFreeOfWarpingAndFollowsBredt) {
    // 10 x 10 on the centre line, t 0.2: Bredt 4 A_m² t / u = 4 * 100² * 0.2 / 40
    // = 200; open part 4 * 10 * 0.2³ / 3 = 0.106667.
    Both_Engines([](int outline) {
        Build_Tube(10, 10, 0.2);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_EQ(Dwqb_Current_Model()->cell_count, 1);
        EXPECT_NEAR(Block().I_T, 200.0 + 0.32 / 3.0, 1e-9);
        EXPECT_NEAR(Block().I_omega, 0.0, 1e-9);
        for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
            for (double s : {-1.0, -0.5, 0.0, 0.3, 1.0}) {
                double w[5];
                Calc_DWQB_Line_Warping_Values(line, s, 2, 0.0, 0.0, 0, w);
                EXPECT_NEAR(w[0], 0.0, 1e-9) << "line " << line->id << " s " << s;
            }
            if (!outline) {
                // Every line carries the torsion term psi / I_T, psi = 2 A_m / (u / t) = 1.
                EXPECT_NEAR(line->torsion_term, 1.0 / Block().I_T, 1e-12);
            }
        }
    });
}

// Two cells b1 x h and b2 x h side by side, sharing the wall at y = b1 (line 7).
void Build_Unequal_Cells(double b1, double b2, double h, double t) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, b1, 0);
    Add_DWQB_Node(3, b1 + b2, 0);
    Add_DWQB_Node(4, b1 + b2, h);
    Add_DWQB_Node(5, b1, h);
    Add_DWQB_Node(6, 0, h);
    const int ends[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
    for (int k = 0; k < 7; ++k) Add_DWQB_Line_Constant(k + 1, ends[k][0], ends[k][1], t);
}

TEST_F(SectionCalc, TwoCellsCoupledThroughTheirSharedWall) {
    // Cells 10 x 10 and 20 x 10, t = 1. Compatibility of the circulations:
    //   40 x_A - 10 x_B = 2 * 100,  -10 x_A + 60 x_B = 2 * 200
    // (the shared wall enters with -F = -10/1): x_A = 6.956522, x_B = 7.826087;
    // I_T = 2 (100 x_A + 200 x_B) + 90 * 1³ / 3 = 4521.739 + 30.
    const double x_B = 450.0 / 57.5, x_A = 5.0 + 0.25 * x_B;
    const double want = 2.0 * (100.0 * x_A + 200.0 * x_B) + 30.0;
    Both_Engines([&](int) {
        Build_Unequal_Cells(10, 20, 10, 1);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_EQ(Dwqb_Current_Model()->cell_count, 2);
        EXPECT_NEAR(Block().I_T, want, 1e-9);
    });
}

TEST_F(SectionCalc, CellFlowMakesTheShearCompatible) {
    // Around the tube's cell the corrected unit shear flows give no net shear
    // strain: the sum of the lines' integrals of q ds / t vanishes.
    Set_DWQB_Outline_Switch(1);
    Build_Tube(20, 10, 0.5);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double gy = 0, gz = 0, gy_abs = 0;
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        gy += line->result->G_y;
        gz += line->result->G_z;
        gy_abs += std::fabs(line->result->G_y);
    }
    EXPECT_GT(gy_abs, 1.0);
    EXPECT_NEAR(gy, 0.0, 1e-12);
    EXPECT_NEAR(gz, 0.0, 1e-12);
    // The unit flows still carry the unit shear forces.
    const DwqbResultRecord* section = Dwqb_Section_Record();
    EXPECT_NEAR(std::fabs(section->qy_dy), 1.0, 1e-9);
    EXPECT_NEAR(section->qy_dz, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(section->qz_dz), 1.0, 1e-9);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionCalc, CellSystemIsSolvedWithPivotingAndSingularOnesAreRefused) {
    // A zero diagonal needs a row exchange: [0 1; 1 0] x = (2, 3) gives (3, 2).
    double M[4] = {0, 1, 1, 0}, b[2] = {2, 3};
    ASSERT_EQ(Solve_DWQB_Cell_System(M, b, 2, 1), 1);
    EXPECT_DOUBLE_EQ(b[0], 3.0);
    EXPECT_DOUBLE_EQ(b[1], 2.0);
    // Three right-hand sides at once: [4 -1; -1 2] x = b for b = (3, 1), (7, 0),
    // (0, 7) gives x = (1, 1), (2, 1), (1, 4).
    double M3[4] = {4, -1, -1, 2}, b3[6] = {3, 1, 7, 0, 0, 7};
    ASSERT_EQ(Solve_DWQB_Cell_System(M3, b3, 2, 3), 1);
    const double x3[6] = {1, 1, 2, 1, 1, 4};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(b3[k], x3[k], 1e-15) << k;
    // A singular system is reported, not solved into zero flows.
    double S[4] = {1, 2, 2, 4}, r[2] = {1, 1};
    EXPECT_EQ(Solve_DWQB_Cell_System(S, r, 2, 1), 0);
}

TEST_F(SectionCalc, DoublySymmetricWeldedI) {
    Both_Engines([](int) {
        Build_I_Section(30, 15, 0.71, 1.07, 0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        const DwqbSectionBlock& b = Block();
        EXPECT_EQ(b.alpha, 0.0);
        EXPECT_NEAR(b.y_M, b.y_s, 1e-9);
        EXPECT_NEAR(b.z_M, b.z_s, 1e-9);
        EXPECT_NEAR(b.y_pl, b.y_s, 1e-6);
        EXPECT_NEAR(b.z_pl, b.z_s, 1e-6);
        // I_omega = I_z,flange h_m² / 2 = (1.07 * 15³ / 12) * 28.93² / 2 = 125 934 cm⁶.
        EXPECT_NEAR(b.I_omega, 1.07 * 3375.0 / 12.0 * 28.93 * 28.93 / 2.0, 1e-6);
    });
}

TEST_F(SectionCalc, ChannelShearCentreLiesOutsideTheWeb) {
    // Channel h 20, b 8, t_f 1, t_w 0.6 opening towards +y, web on y = 0. With
    // I_y = 2 * 8 * 1 * 10² + 0.6 * 20³ / 12 = 2000 the shear centre lies
    // e = b² h² t_f / (4 I_y) = 64 * 400 / 8000 = 3.2 beyond the web: y_M = -3.2.
    Both_Engines([](int) {
        Build_Channel(20, 8, 0.6, 1.0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_NEAR(Block().y_M, -3.2, 1e-9);
        EXPECT_NEAR(Block().z_M, 0.0, 1e-9);
        EXPECT_GT(Block().y_s, 0.0);
    });
}

TEST_F(SectionCalc, ChannelWarpingAndStressTablesAgreeBetweenTheEngines) {
    // I_w of a channel on its centre line: t_f b³ h² / 12 * (3 b t_f + 2 h t_w) /
    // (6 b t_f + h t_w) = 512 * 400 / 12 * 48 / 60 = 13 653.33 cm⁶.
    DwqbStressPointTables tables[2];
    Both_Engines([&](int outline) {
        Build_Channel(20, 8, 0.6, 1.0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_NEAR(Block().I_omega, 512.0 * 400.0 / 12.0 * 0.8, 1e-6);
        ASSERT_EQ(Calc_DWQB_Stress_Coefficients(), 0);
        tables[outline] = *Get_DWQB_Stress_Point_Tables();
    });
    // The centre points of straight lines are the same in both engines, and so
    // are all their unit-stress coefficients (the centre-line tables divide by
    // the single-precision thickness of the section table: 1e-7).
    const DwqbStressPointTables &a = tables[0], &b = tables[1];
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j <= 10; ++j) {
            int p = 33 * k + 3 * j, pos = 11 * k + j;
            SCOPED_TRACE(p);
            EXPECT_NEAR(a.points[p].y, b.points[p].y, 1e-12);
            EXPECT_NEAR(a.positions[pos].q_1, b.positions[pos].q_1, 1e-9);
            EXPECT_NEAR(a.positions[pos].q_2, b.positions[pos].q_2, 1e-9);
            EXPECT_NEAR(a.positions[pos].q_omega, b.positions[pos].q_omega, 1e-9);
            EXPECT_NEAR(a.points[p].omega, b.points[p].omega, 1e-9);
            EXPECT_NEAR(a.points[p].c_V1, b.points[p].c_V1, 1e-7);
            EXPECT_NEAR(a.points[p].c_V2, b.points[p].c_V2, 1e-7);
            EXPECT_NEAR(a.points[p + 1].c_Tt, b.points[p + 1].c_Tt, 1e-7);
            EXPECT_NEAR(a.points[p].c_B, b.points[p].c_B, 1e-12);
            EXPECT_NEAR(a.points[p].c_Tw, b.points[p].c_Tw, 1e-7);
        }
    }
    // Omega about the shear centre (-3.2, 0), zero at the web's centre: + 3.2 * 10
    // = 32 at the top of the web, then - 10 * 8 along the flange: -48 at its tip.
    EXPECT_NEAR(a.points[33 + 0].omega, 32.0, 1e-9);
    EXPECT_NEAR(a.points[0].omega, -48.0, 1e-9);
    EXPECT_NEAR(b.points[0].c_B, -48.0 / (512.0 * 400.0 / 12.0 * 0.8), 1e-12);
}

TEST_F(SectionCalc, ThickWallTermsOfTheCentreLineEngine) {
    // The strip's own second moment across its thickness, 30 * 1³ / 12 = 2.5,
    // keeps it from being flat.
    Dwqb_Current_Model()->options = kDwqbOptThickWall;
    Add_DWQB_Node(1, 0, -15);
    Add_DWQB_Node(2, 0, 15);
    Add_DWQB_Line_Constant(1, 1, 2, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_NEAR(Block().I_z, 2.5, 1e-12);
    EXPECT_NEAR(Block().I_y, 2250.0, 1e-9);
    EXPECT_NEAR(Block().y_max, 0.5, 1e-12);
}

TEST_F(SectionCalc, Ipe300AgainstThePublishedValues) {
    // Published for IPE 300 (the European producer's sales catalogue, as
    // reproduced in the public repository xcfem/xc, arcelor_ipe_profiles.json;
    // I_w from the producer's catalogue): A 53.81 cm², I_y 8356 cm⁴,
    // I_z 603.8 cm⁴, I_t 20.12 cm⁴, I_w 125.9e3 cm⁶. Computed: 53.81, 8356.2,
    // 603.8, I_T 19.91, I_w 125 934.
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    const DwqbSectionBlock& b = Block();
    EXPECT_NEAR(b.A, 53.81, 0.01 * 53.81);
    EXPECT_NEAR(b.I_y, 8356.0, 0.01 * 8356.0);
    EXPECT_NEAR(b.I_z, 603.8, 0.01 * 603.8);
    EXPECT_NEAR(b.I_omega, 125900.0, 0.03 * 125900.0);
    // Between the plain plates' sum b t³ / 3 = 2 * 15 * 1.07³ / 3 + 28.93 * 0.71³ / 3
    // = 15.70 cm⁴ and 1.1 times the published value; computed 19.91.
    EXPECT_GT(b.I_T, 2 * 15 * std::pow(1.07, 3) / 3 + 28.93 * std::pow(0.71, 3) / 3);
    EXPECT_LT(b.I_T, 1.1 * 20.12);
    // Elastic moduli: published W_y 557.1 cm³, W_z 80.5 cm³.
    EXPECT_NEAR(b.W_1_zeta_max, 557.1, 0.01 * 557.1);
    EXPECT_NEAR(b.W_2_eta_max, 80.5, 0.01 * 80.5);
    // The unit shear flows carry the unit shear forces exactly.
    const DwqbResultRecord* section = Dwqb_Section_Record();
    EXPECT_NEAR(std::fabs(section->qz_dz), 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(section->qy_dy), 1.0, 1e-9);
    EXPECT_NEAR(section->qz_dy, 0.0, 1e-9);
    Set_DWQB_Outline_Switch(0);
}

TEST_F(SectionCalc, PrincipalAxesFold) {
    double alpha, I1, I2;
    Dwqb_Principal_Axes(100.0, 50.0, 1e-7 * 150.0, &alpha, &I1, &I2);
    EXPECT_EQ(alpha, 0.0);
    EXPECT_EQ(I1, 100.0);
    Dwqb_Principal_Axes(100.0, 50.0, 1e-3, &alpha, &I1, &I2);
    EXPECT_NE(alpha, 0.0);
    // An equal-leg angle: I_y = I_z, so 2 alpha = +-pi/2 stays at the fold boundary.
    Both_Engines([](int) {
        Add_DWQB_Node(1, 10, 0);
        Add_DWQB_Node(2, 0, 0);
        Add_DWQB_Node(3, 0, 10);
        Add_DWQB_Line_Constant(1, 1, 2, 1.0);
        Add_DWQB_Line_Constant(2, 2, 3, 1.0);
        ASSERT_EQ(Calc_DWQB_Section(), 0);
        EXPECT_NEAR(std::fabs(Block().alpha), M_PI / 4, 1e-12);
        EXPECT_GT(Block().I_1, Block().I_2);
    });
}

TEST_F(SectionCalc, GivenWarpingConstantScalesTheOrdinates) {
    Build_Channel(20, 8, 0.6, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    double Iw = Block().I_omega, w1 = Find_DWQB_Line(1)->omega_start;
    ASSERT_GT(Iw, 1.0);
    ASSERT_GT(std::fabs(w1), 1.0);
    // Free keeps the block and the option word: the caller gives I_w = 4 I_w.
    Free_DWQB_Model();
    Dwqb_Current_Model()->options = kDwqbOptGivenWarping;
    Dwqb_Current_Model()->values.I_omega = 4.0 * Iw;
    Build_Channel(20, 8, 0.6, 1.0);
    ASSERT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_DOUBLE_EQ(Block().I_omega, 4.0 * Iw);
    EXPECT_NEAR(Find_DWQB_Line(1)->omega_start, 2.0 * w1, 1e-9);  // sqrt(4)
}

TEST_F(SectionCalc, BufferThatCannotGrowFailsTheRunAndKeepsTheBlock) {
    // Outline engine: the result buffer (released by the module reset) cannot grow.
    Set_DWQB_Outline_Switch(1);
    Build_IPE300();
    Dwqb_Current_Model()->values.A = 7.0;  // left by an earlier calculation
    Set_DWQB_Allocation_Failure(0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorMemory);
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(Block().A, 7.0);
    DwqbSectionValues v;
    EXPECT_EQ(Get_DWQB_Section_Values(&v), 0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorMemory);  // stored
    Free_DWQB_Model();
    Build_IPE300();
    EXPECT_EQ(Calc_DWQB_Section(), 0);
    EXPECT_EQ(Get_DWQB_Section_Values(&v), 1);

    // Centre-line engine: the cell matrix cannot grow.
    Set_DWQB_Outline_Switch(0);
    Reset_DWQB_Module();
    Build_Tube(10, 10, 0.2);
    Set_DWQB_Allocation_Failure(0);
    EXPECT_EQ(Calc_DWQB_Section(), kDwqbErrorMemory);
    Set_DWQB_Allocation_Failure(-1);
    EXPECT_EQ(Block().I_T, 0.0);
    EXPECT_EQ(Dwqb_Current_Model()->cell_count, 0);
}

}  // namespace
