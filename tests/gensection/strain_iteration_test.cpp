// Strain-plane iterations: equilibrium with given forces, the limit plane and
// the domain iteration along the direction of given forces, and the
// limit-state search, on general section models built directly (a steel
// rectangle on a bilinear law, a concrete rectangle).

#include <gtest/gtest.h>

#include <cmath>

#include "gensection/iteration_context.h"
#include "gensection/section_forces.h"
#include "gensection/section_properties.h"
#include "gensection/strain_iteration.h"
#include "gensection/strain_plane.h"
#include "section_fixture.h"

namespace {

using gensection_test::kPi;
using gensection_test::Model;

// A steel rectangle b x h (m) centred at (yc, zc) on the bilinear line of
// S235: E 210000 N/mm² (kN/m² per per mille), f_y 235 N/mm², limit strain
// 150 per mille, no hardening.
struct SteelRectangle : Model {
    static constexpr double b = 0.1, h = 0.2, fy = 235000.0;  // kN/m²
    SteelRectangle(double yc = 0.0, double zc = 0.0) : Model(2) {
        double v[14];
        Init_Bilinear_Law_Values(210000, 235, 0, 0, v);
        Set_Stress_Strain_Line_Values(model, line, v);
        Rectangle(yc - b / 2, zc - h / 2, b, h);
    }
    // fy b h^2 / 4 = 235000 * 0.1 * 0.04 / 4 = 235 kNm
    static double Mpl_y() { return fy * b * h * h / 4; }
    // fy h b^2 / 4 = 117.5 kNm
    static double Mpl_z() { return fy * h * b * b / 4; }
    // fy b h = 4700 kN
    static double Npl() { return fy * b * h; }
};

double Forces_Of(SectionModel* model, const StrainPlane& p, int i) {
    double f[4];
    Calc_Section_Model_Forces(model, &p, 1.0, f);
    return f[i];
}

TEST(Equilibrium, FindsThePlaneOfGivenForces) {
    SteelRectangle m;
    struct Case { const char* what; double F[4]; };
    const Case cases[] = {
        {"compression", {-1000, 0, 0, 0}},
        {"bending about y", {0, 100, 0, 0}},
        {"bending about z with tension", {500, 0, -60, 0}},
        {"biaxial", {-800, 80, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EquilibriumResult r{};
        r.status = 1;
        ASSERT_EQ(Iterate_Section_Model_Equilibrium(m.model, c.F, nullptr, 1.0, &r, 0), 1);
        EXPECT_EQ(r.status, 0);
        EXPECT_GE(r.plane.angle, 0.0);
        EXPECT_LT(r.plane.angle, 2 * kPi);
        EXPECT_EQ(r.plane.prestrain_factor, 0.0);
        double f[4];
        Calc_Section_Model_Forces(m.model, &r.plane, 1.0, f);
        // Weighted residual below 1e-4: within about 1e-4 of the scale.
        EXPECT_NEAR(f[0], c.F[0], 1e-3 * SteelRectangle::Npl() * 0.1);
        EXPECT_NEAR(f[1], c.F[1], 1e-3 * SteelRectangle::Mpl_y() * 0.1);
        EXPECT_NEAR(f[2], c.F[2], 1e-3 * SteelRectangle::Mpl_y() * 0.1);
    }
    // Pure compression: a plane of zero curvature comes back with angle 0.
    EquilibriumResult r{};
    const double N[4] = {-1000, 0, 0, 0};
    Iterate_Section_Model_Equilibrium(m.model, N, nullptr, 1.0, &r, 0);
    if (r.plane.kappa == 0.0) {
        EXPECT_EQ(r.plane.angle, 0.0);
    }
    // Elastic: eps = N / (E A) = -1000 / (2.1e5 * 0.02) per mille.
    EXPECT_NEAR(r.plane.eps0, -1000.0 / (210000.0 * 0.02), 1e-4);
}

TEST(Equilibrium, WeightsAndFirstEstimates) {
    SteelRectangle m(0.3, 0.2);
    Set_Iteration_Model(m.model, 1.0);
    const double zero[4] = {0, 0, 0, 0};
    Calc_Equilibrium_Weights(zero);
    double w[4];
    Get_Equilibrium_Weights(w);
    for (double v : w) EXPECT_EQ(v, 1.0);
    StrainPlane p{};
    Initial_Strain_Plane_For_Forces(zero, &p);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(p.kappa, 0.0);
    EXPECT_EQ(p.eps0, -0.0001);

    // Bending: the strain at the centroid stays -0.0001.
    const double M[4] = {0, 50, 0, 0};
    Initial_Strain_Plane_For_Forces(M, &p);
    EXPECT_GT(p.kappa, 0.0);
    double eps;
    Strain_At_Point(m.model, &p, 0.3, 0.2, &eps);
    EXPECT_NEAR(eps, -0.0001, 1e-15);

    // The weighted target has unit length.
    const double F[4] = {-700, 40, 10, 0};
    Calc_Equilibrium_Weights(F);
    Get_Equilibrium_Weights(w);
    SectionModelProperties props{};
    Calc_Section_Model_Properties(m.model, 0xfffffff, 3, &props);
    const double My = F[1] - props.v[2] * F[0], Mz = F[2] + props.v[1] * F[0];
    EXPECT_NEAR(std::hypot(w[0] * F[0], std::hypot(w[1] * My, w[2] * Mz)), 1.0, 1e-12);
    Set_Iteration_Model(nullptr, 1.0);

    // A model without groups of law type 1 or 2 (no mean pre-strain) starts
    // at -0.0001 at the centroid.
    Model other(0x10);
    other.Rectangle(1.0, 2.0, 0.5, 0.5);
    Set_Iteration_Model(other.model, 1.0);
    const double N[4] = {-5, 1, 0, 0};
    Initial_Strain_Plane_For_Forces(N, &p);
    EXPECT_GT(p.kappa, 0.0);
    Strain_At_Point(other.model, &p, 1.25, 2.25, &eps);
    EXPECT_NEAR(eps, -0.0001, 1e-15);
    Set_Iteration_Model(nullptr, 1.0);
}

// The equilibrium iteration and the group-factor search aim their solver the
// same way: the reference point is the model's centroid (moments moved to it),
// the forces are weighted to unit length. The iteration leaves its aim in the
// context, and it is the aim taken straight from the forces.
TEST(Equilibrium, TheIterationAimsAtTheForcesAboutTheCentroid) {
    SteelRectangle m(0.3, 0.2);
    const double F[4] = {-700, 40, 10, 0};
    EquilibriumResult r{};
    Iterate_Section_Model_Equilibrium(m.model, F, nullptr, 1.0, &r, 0);  // converged or not, it was aimed
    const IterationContext after = Iteration_Context();

    Set_Iteration_Model(m.model, 1.0);
    Aim_Iteration_At(F);
    const IterationContext& aimed = Iteration_Context();
    SectionModelProperties props{};
    Calc_Section_Model_Properties(m.model, 0xfffffff, 1, &props);
    EXPECT_EQ(aimed.y_ref, props.v[1]);
    EXPECT_EQ(aimed.z_ref, props.v[2]);
    EXPECT_EQ(aimed.target, aimed.target_copy);
    // N, M_y − z_ref·N, M_z + y_ref·N, each times its weight.
    const double moved[4] = {F[0], F[1] - props.v[2] * F[0], F[2] + props.v[1] * F[0], F[3]};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aimed.target_copy[i], aimed.w[i] * moved[i]);
        EXPECT_EQ(after.w[i], aimed.w[i]);
        EXPECT_EQ(after.target_copy[i], aimed.target_copy[i]);
    }
    EXPECT_EQ(after.y_ref, aimed.y_ref);
    EXPECT_EQ(after.z_ref, aimed.z_ref);
    Set_Iteration_Model(nullptr, 1.0);
}

TEST(Equilibrium, ToleranceRecordDefaults) {
    SteelRectangle m;
    const double F[4] = {-300, 60, 20, 0};
    EquilibriumResult a{}, b{}, c{}, d{};
    const IterationTolerance defaults{0.0001, 100}, zero_limit{0.0001, 0}, limit200{0.0001, 200};
    Iterate_Section_Model_Equilibrium(m.model, F, nullptr, 1.0, &a, 0);
    Iterate_Section_Model_Equilibrium(m.model, F, &defaults, 1.0, &b, 0);
    Iterate_Section_Model_Equilibrium(m.model, F, &zero_limit, 1.0, &c, 0);
    Iterate_Section_Model_Equilibrium(m.model, F, &limit200, 1.0, &d, 0);
    EXPECT_EQ(a.plane.eps0, b.plane.eps0);
    EXPECT_EQ(a.iterations, b.iterations);
    EXPECT_EQ(c.plane.eps0, d.plane.eps0);
    EXPECT_EQ(c.iterations, d.iterations);
    // An iteration limit of one stops the solver (status 3) in the plastic
    // range, where one Newton step cannot be exact.
    const IterationTolerance one{1e-12, 1};
    const double P[4] = {-300, 200, 50, 0};
    EquilibriumResult e{};
    EXPECT_EQ(Iterate_Section_Model_Equilibrium(m.model, P, &one, 1.0, &e, 0), 0);
    EXPECT_EQ(e.status, 3);
}

TEST(LimitPlane, DirectionBasis) {
    double d[4], A[4], B[4], C[4];
    const double zero[4] = {0, 0, 0, 0};
    Build_Direction_Basis(zero);
    Get_Direction_Basis(d, A, B, C);
    EXPECT_EQ(d[0], 1.0);
    // Axis 1 is left out: A, B, C are e2, e3, e4.
    EXPECT_EQ(A[1], 1.0);
    EXPECT_EQ(B[2], 1.0);
    EXPECT_EQ(C[3], 1.0);

    // A target along My leaves axis 2 out.
    const double My[4] = {0, -5, 0, 0};
    Build_Direction_Basis(My);
    Get_Direction_Basis(d, A, B, C);
    EXPECT_EQ(A[0], 1.0);
    EXPECT_EQ(B[2], 1.0);
    EXPECT_EQ(C[3], 1.0);

    // Equal parts of N and My: the higher index (My) is left out; the basis
    // is orthonormal and orthogonal to d.
    const double diag[4] = {3, 3, 0, 0};
    Build_Direction_Basis(diag);
    Get_Direction_Basis(d, A, B, C);
    const double* v[4] = {d, A, B, C};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double dot = 0;
            for (int k = 0; k < 4; ++k) dot += v[i][k] * v[j][k];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-15) << i << j;
        }
    EXPECT_NEAR(A[0], std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(A[1], -std::sqrt(0.5), 1e-15);
}

TEST(LimitPlane, FirstEstimateOfTheDomain) {
    SteelRectangle m;
    // The first estimate comes from the angle phi = atan2(N, M) of the
    // target: t = 16 + phi * 9.5493 (16 at phi = 0, pure bending), or t = 20
    // (a domain of the yielded section in tension) once phi exceeds 24°
    // (0.41888 rad). Pure tension: phi = atan2(100, 0) = 90° > 24°, so
    // t = 20 exactly: the steel section there is yielded in tension, its
    // forces point along the target (a cosine above 0.5), and the estimate
    // is not searched further. Pure compression: phi = -90° gives
    // 16 - 90° * 9.5493/rad = 16 - 15 = 1.
    struct Case { const char* what; double F[4]; double t; };
    const Case cases[] = {
        {"pure bending", {0, 100, 0, 0}, 16},
        {"pure compression", {-100, 0, 0, 0}, 1},
        {"pure tension", {100, 0, 0, 0}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double dom[2];
        Initial_Domain_Parameter_For_Forces(m.model, c.F, dom, 1.0, 0.0, 0.0);
        EXPECT_NEAR(dom[1], c.t, 1e-9);
    }
}

TEST(LimitPlane, ZeroTargetGivesTheUnboundedRatio) {
    SteelRectangle m;
    const double zero[4] = {0, 0, 0, 0};
    LimitStateResult r{};
    Iterate_Limit_State_Plane(m.model, zero, nullptr, 1.0, nullptr, 0.0, 0.0, &r, 0, 1.0);
    EXPECT_EQ(r.load_ratio, kLoadRatioUnbounded);
    double d[4];
    Get_Direction_Basis(d, nullptr, nullptr, nullptr);
    EXPECT_EQ(d[0], 1.0);
    EXPECT_GE(r.plane.angle, 0.0);
    EXPECT_LT(r.plane.angle, 2 * kPi);
}

TEST(DomainIteration, StepsNearTheEndsOfTheRangeAreShort) {
    struct Case { double t; double d[2]; double want[2]; };
    const Case cases[] = {
        {0.5, {2.0, 0.0}, {0.5, 0.0}},    // |v| < 1: at most 0.5
        {32.5, {-2.0, 0.0}, {-0.5, 0.0}}, // v = 33 - t
        {2.0, {3.0, 0.0}, {1.0, 0.0}},    // |v| < 4: v / 2
        {31.0, {3.0, 0.0}, {1.0, 0.0}},
        {10.0, {3.0, 0.0}, {2.0, 0.0}},   // inside: 2
        {10.0, {0.0, 0.7}, {0.0, 0.35}},  // the angle at most 0.35
        {10.0, {0.5, 0.1}, {0.5, 0.1}},   // short enough: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        int n = 2, ld = 2, iflag = 3;
        double x[2] = {c.t, 1.0}, v[2] = {c.d[0], c.d[1]}, jac[4] = {};
        Domain_Direction_Callback(&n, x, v, jac, &ld, &iflag);
        EXPECT_EQ(iflag, 3);
        EXPECT_NEAR(v[0], c.want[0], 1e-12);
        EXPECT_NEAR(v[1], c.want[1], 1e-12);
    }
}

TEST(LimitState, RatiosOfTheSteelRectangleAgainstThePlasticResistances) {
    SteelRectangle m;
    struct Case { const char* what; double F[4]; double want; };
    const Case cases[] = {
        // M_pl,y / M_Ed = 235 / 100
        {"bending about y", {0, 100, 0, 0}, SteelRectangle::Mpl_y() / 100},
        // M_pl,z / M_Ed = 117.5 / 50; Mz = -sum sigma y dA, either sign
        {"bending about z", {0, 0, -50, 0}, SteelRectangle::Mpl_z() / 50},
        // N_pl / N_Ed = 4700 / 1000
        {"compression", {-1000, 0, 0, 0}, SteelRectangle::Npl() / 1000},
        {"tension", {2000, 0, 0, 0}, SteelRectangle::Npl() / 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LimitStateResult r{};
        ASSERT_EQ(Find_Section_Model_Limit_State(m.model, c.F, 1.0, nullptr, &r, 0), 1);
        EXPECT_EQ(r.status, 0);
        EXPECT_NEAR(r.load_ratio, c.want, 0.005 * c.want);
        EXPECT_NEAR(r.utilisation, 1.0, 0.002);
    }
}

TEST(LimitState, ATinyTargetIsEnlargedAndTheRatioRefersToIt) {
    SteelRectangle m;
    const double F[4] = {0, 1e-3, 0, 0};  // far below 0.001 of the scales
    LimitStateResult r{};
    ASSERT_EQ(Find_Section_Model_Limit_State(m.model, F, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.load_ratio, SteelRectangle::Mpl_y() / 1e-3, 0.005 * SteelRectangle::Mpl_y() / 1e-3);
}

TEST(LimitState, FlagsChooseTheWays) {
    SteelRectangle m;
    const double F[4] = {-500, 60, 0, 0};
    LimitStateResult plane_only{}, no_domain{}, full{};
    const int a = Search_Section_Model_Limit_State(m.model, F, 1.0, nullptr, &plane_only, kSearchPlaneOnly, 1.0);
    const int b = Search_Section_Model_Limit_State(m.model, F, 1.0, nullptr, &no_domain, kSearchNoDomain, 1.0);
    const int c = Search_Section_Model_Limit_State(m.model, F, 1.0, nullptr, &full, 0, 1.0);
    ASSERT_EQ(b, 1);
    ASSERT_EQ(c, 1);
    EXPECT_NEAR(no_domain.load_ratio, full.load_ratio, 0.005 * full.load_ratio);
    if (a) {
        EXPECT_NEAR(plane_only.load_ratio, full.load_ratio, 0.005 * full.load_ratio);
    }
    // The forces of the limit plane are the target times the ratio.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(full.forces[i], full.load_ratio * F[i], 2e-3 * (std::fabs(full.load_ratio * F[i]) + 10));
}

TEST(LimitState, AFailedSearchIsToldApartFromAResult) {
    // A section that carries no compression (rigid-plastic tension only)
    // cannot reach a limit state under compression: the search says so.
    Model m(2);
    const double v[14] = {0, 100, -1, 1, 10, 0, 10000, 0, 0, 0, 0, 0, 0, 0};
    Set_Stress_Strain_Line_Values(m.model, m.line, v);
    m.Rectangle(-0.5, -0.5, 1, 1);
    const double F[4] = {-10, 0, 0, 0};
    LimitStateResult r{};
    r.status = 1;
    const int found = Find_Section_Model_Limit_State(m.model, F, 1.0, nullptr, &r, 0);
    EXPECT_EQ(found, 0);
    EXPECT_NE(r.status, 0);
}

TEST(LimitState, TheUnboundedMarkerStaysTheMarker) {
    // A zero target has no direction: the plane iteration answers with the
    // marker 1e10, which the prescale of the search leaves as it is.
    SteelRectangle m;
    const double zero[4] = {0, 0, 0, 0};
    LimitStateResult r{};
    if (Find_Section_Model_Limit_State(m.model, zero, 1.0, nullptr, &r, kSearchPlaneOnly)) {
        EXPECT_EQ(r.load_ratio, kLoadRatioUnbounded);
    } else {
        EXPECT_NE(r.status, 0);
    }
}

TEST(LimitState, EquilibriumWithRetriesFromTheLimitState) {
    SteelRectangle m;
    // Close to M_pl the plain iteration from its first estimate struggles;
    // with retries the plane is found.
    const double F[4] = {0, 0.999 * SteelRectangle::Mpl_y(), 0, 0};
    EquilibriumResult r{};
    const int ok = Find_Section_Model_Equilibrium(m.model, F, 1.0, nullptr, &r, 0);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(Forces_Of(m.model, r.plane, 1), F[1], 0.001 * F[1]);
    // Beyond the resistance no plane exists.
    const double G[4] = {0, 1.2 * SteelRectangle::Mpl_y(), 0, 0};
    EquilibriumResult s{};
    EXPECT_EQ(Find_Section_Model_Equilibrium(m.model, G, 1.0, nullptr, &s, 0), 0);
    EXPECT_NE(s.status, 0);
}

}  // namespace
