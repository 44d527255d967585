// Required factor of the variable groups: the group factor p (the factor that
// every force evaluation applies to the variable groups, see
// section_forces.h) at which the section, at its limit state, carries the
// given forces times a safety factor gamma. Without a given gamma, gamma
// follows the strain of the steel-like groups in the limit state: 1.75 above
// 3 per mille, rising linearly to 2.1 at 0 per mille and below.
//
// The search brackets p between the range's bounds with limit-state searches
// and, near the solution, runs a hybrid iteration with ln p as the fourth
// variable beside the strain plane. It shares the iteration context of the
// strain-plane iterations (strain_iteration.h): not re-entrant.

#ifndef GK_GENSECTION_GROUP_FACTOR_H
#define GK_GENSECTION_GROUP_FACTOR_H

#include <cstdint>

#include "gensection/section_types.h"
#include "gensection/strain_domains.h"
#include "gensection/strain_iteration.h"

struct GroupFactorRange {
    double p_min;   // negative counts as 0
    double p_max;   // below p_min counts as p_min
    double unused;  // not read
    double gamma;   // not positive: from the steel strain of the limit state
};

// factor_status of the result.
enum : int32_t {
    kGroupFactorFound = 0,       // a factor was found, or p_max is just right
    kGroupFactorMinSuffices = 1, // p_min (or the bracket value next to it) already suffices
    kGroupFactorMaxShort = 2,    // even p_max is not enough
    kGroupFactorSearchFailed = 0x1000,  // a limit-state search failed
};

// Searches the factor for the forces (N, My, Mz, Ft) and writes the result
// record with its group_factor and factor_status; iterations sums every
// sub-iteration. tolerance may be null (defaults). Returns 1 when the result's
// status is 0; 0 for a null argument (status 1 when the result is given).
int Solve_Section_Model_Equilibrium(SectionModel* model, const SectionForces4* forces,
                                    const GroupFactorRange* range, const IterationTolerance* tolerance,
                                    LimitStateResult* result);

// The safety factor of a limit-state plane: given_gamma when positive, else
// from the largest law type 2 strain e of the plane's extremes: 1.75 for
// e > 3.000000000000001, otherwise 2.1 - 0.35/3 e, but 2.1 when that term is
// negative. The extremes are evaluated when extremes is not null (and written
// there) or when gamma needs them. Returns the status of that evaluation (1
// when none was needed); 0 for a null model or plane, gamma then given_gamma.
// Either out pointer may be null.
int Limit_State_Safety_Factor(SectionModel* model, const StrainPlane* plane, double given_gamma,
                              double* gamma, SectionModelExtremes* extremes);

// The solver callback of the hybrid iteration (n = 4: -eps0, kappa_y,
// kappa_z, ln p); reads the iteration context.
void Group_Factor_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);

#endif
