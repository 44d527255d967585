// Strain-plane iterations on a general section model: the plane in
// equilibrium with given forces, the limit plane along the direction of given
// forces (plane variables or the strain-domain parameter as variables), and
// the limit-state search that tries them in turn and falls back on a search
// over the load level.
//
// All iterations share one module-level context (current model, group
// factor, tolerance, reference point, residual weights, target, direction
// basis) that the solver callbacks read: they are not re-entrant, and no
// iteration may be started from inside a callback.
//
// Status words: 0 converged, otherwise the solver's termination code plus 1
// (1 refused, 2 x converged without the residual test, 3 iteration limit,
// 4 xtol too small, 5 no progress).

#ifndef GK_GENSECTION_STRAIN_ITERATION_H
#define GK_GENSECTION_STRAIN_ITERATION_H

#include <cstdint>

#include "gensection/section_types.h"

struct IterationTolerance {
    double tolerance;        // residual tolerance, default 0.0001
    int32_t max_iterations;  // solver iteration limit, default 100
};

struct EquilibriumResult {
    StrainPlane plane;  // on entry the start plane with the warm-start flag
    double residual;
    int32_t iterations;
    int32_t status;
};

struct LimitStateResult {
    StrainPlane plane;
    double forces[4];
    double residual;
    int32_t iterations;
    double load_ratio;   // -1.0 until a result is found
    double utilisation;
    int32_t status;
    double group_factor;
    int32_t factor_status;
};

// Characteristic magnitudes of N, My, Mz, Ft.
struct ForceScales {
    double v[4];
};

struct DomainLimitResult {
    double domain[2];  // angle, t
    double forces[4];
    double residual;
    int32_t iterations;
    double load_ratio;
    int32_t status;
};

// Flags.
constexpr uint32_t kIterateWarmStart = 0x1;
constexpr uint32_t kSearchPlaneOnly = 0x2;   // limit-state search: stop after the plane iteration
constexpr uint32_t kSearchNoDomain = 0x4;    // limit-state search: leave out the domain iteration
constexpr uint32_t kEquilibriumNoRetry = 0x2;

// The markers of a failed limit state in the ratios: 1e10 for a direction
// whose forces do not grow with the target.
constexpr double kLoadRatioUnbounded = 1e10;

// ---- Equilibrium.
int Iterate_Section_Model_Equilibrium(SectionModel* model, const double forces[4],
                                      const IterationTolerance* tolerance, double group_factor,
                                      EquilibriumResult* result, uint32_t flags);
void Calc_Equilibrium_Weights(const double target[4]);
void Initial_Strain_Plane_For_Forces(const double forces[4], StrainPlane* plane);
void Reset_Iteration_Counters();
void Get_Iteration_Counters(int32_t* force_count, int32_t* derivative_count);
int Set_Iteration_Counting(int on);
// The context's weights and reference point (as the last iteration left them).
void Get_Equilibrium_Weights(double out[4]);
void Set_Iteration_Model(SectionModel* model, double group_factor);

void Equilibrium_Callback3(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);
void Equilibrium_Callback4(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);

// ---- Limit plane along the direction of the forces.
int Iterate_Limit_State_Plane(SectionModel* model, const double forces[4],
                              const IterationTolerance* tolerance, double group_factor,
                              const ForceScales* scales, double y_ref, double z_ref,
                              LimitStateResult* result, uint32_t flags, double target_utilisation);
// d, A, B, C of the direction basis (4 values each) built from the target
// (null: the context's target).
void Build_Direction_Basis(const double target[4]);
void Get_Direction_Basis(double d[4], double A[4], double B[4], double C[4]);
void Initial_Domain_Parameter_For_Forces(SectionModel* model, const double forces[4],
                                         double domain[2], double group_factor, double y_ref,
                                         double z_ref);
void Limit_Plane_Callback3(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);
void Limit_Plane_Callback4(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);

// ---- Domain iteration.
int Iterate_Limit_State_Domain(SectionModel* model, const double forces[4],
                               const IterationTolerance* tolerance, double group_factor,
                               const ForceScales* scales, double y_ref, double z_ref,
                               DomainLimitResult* result, uint32_t flags);
void Direction_Residual(const double domain[2], const double forces[4], double out[2]);
void Domain_Direction_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);

// ---- Limit-state search.
int Search_Section_Model_Limit_State(SectionModel* model, const double forces[4],
                                     double group_factor, const IterationTolerance* tolerance,
                                     LimitStateResult* result, uint32_t flags,
                                     double target_utilisation);
int Find_Section_Model_Limit_State(SectionModel* model, const double forces[4],
                                   double group_factor, const IterationTolerance* tolerance,
                                   LimitStateResult* result, uint32_t flags);
void Calc_Limit_State_Scales(SectionModel* model, const double forces[4], ForceScales* scales,
                             double group_factor, double* y_ref, double* z_ref);
int Find_Section_Model_Equilibrium(SectionModel* model, const double forces[4],
                                   double group_factor, const IterationTolerance* tolerance,
                                   EquilibriumResult* result, uint32_t flags);
int Find_Limit_State_Domain(SectionModel* model, const double forces[4], double group_factor,
                            const IterationTolerance* tolerance, DomainLimitResult* result,
                            uint32_t flags);

#endif
