// Required factor of the variable groups (contract in group_factor.h).

#include "gensection/group_factor.h"

int Solve_Section_Model_Equilibrium(SectionModel* model, const SectionForces4* forces,
                                    const GroupFactorRange* range, const IterationTolerance* tolerance,
                                    LimitStateResult* result) {
    (void)tolerance;
    if (result != nullptr) result->status = 1;
    if (model == nullptr || forces == nullptr || range == nullptr || result == nullptr) return 0;
    result->factor_status = kGroupFactorSearchFailed;
    result->group_factor = range->p_max;
    result->iterations = 0;
    return 0;
}

int Limit_State_Safety_Factor(SectionModel* model, const StrainPlane* plane, double given_gamma,
                              double* gamma, SectionModelExtremes* extremes) {
    (void)extremes;
    if (gamma != nullptr) *gamma = given_gamma;
    if (model == nullptr || plane == nullptr) return 0;
    return 1;
}

void Group_Factor_Callback(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag) {
    (void)n; (void)x; (void)v; (void)fjac; (void)ldfjac;
    if (iflag != nullptr) *iflag = -1;
}
