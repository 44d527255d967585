// Hybrid solver: Powell's hybrid method for a system of n nonlinear equations
// in n unknowns with a Jacobian supplied by the caller.
//
// Each iteration factorises the Jacobian (or its Broyden update) as Q R, takes
// the dogleg step between the Gauss-Newton step and the scaled steepest
// descent inside a trust region, judges the step by the ratio of actual to
// predicted reduction of the residual norm and updates the factorisation by a
// rank-one correction; after two failed steps in a row the Jacobian is
// evaluated anew.
//
// Four properties that the strain-plane iterations and the outline geometry
// rely on:
//  - the limit is on iterations (successful steps), not on evaluations;
//  - the number of iterations is handed back;
//  - every proposed step d (trial point x - d) is shown to the callback with
//    iflag 3 before it is tried, and the callback may change it in place;
//  - a callback that stops the solver while evaluating the residual at a
//    trial point gets that trial point and its residual back in x and fvec.
//
// Not re-entrant: a callback must not start another solve.

#ifndef GK_GENSECTION_HYBRID_SOLVER_H
#define GK_GENSECTION_HYBRID_SOLVER_H

// The system. iflag 1: store f(x) in v. iflag 2: store the Jacobian in fjac,
// fjac[i + ldfjac * j] = df_i / dx_j. iflag 3: v holds the step d about to be
// tried (trial point x - d); d may be changed in place. Setting iflag negative
// in any call stops the solver with info equal to that value.
using HybridCallback = void (*)(int* n, double* x, double* v, double* fjac, int* ldfjac,
                                int* iflag);

// Termination codes in info.
enum HybridInfo {
    kHybridRefused = 0,        // n <= 0, ldfjac < n, xtol < 0 or lwa too short
    kHybridXConverged = 1,     // relative change of x at most xtol
    kHybridIterationLimit = 2, // the iteration count reached the limit
    kHybridXtolTooSmall = 3,   // no further improvement of x possible
    kHybridNoProgress = 4,     // no progress over five Jacobians or ten iterations
};

// Solves f(x) = 0 from the start point x. All scalars are passed by reference.
// fjac needs ldfjac * n doubles (ldfjac >= n); wa needs lwa >= n(n + 13) / 2
// doubles. An iteration limit below 1 is replaced by 200 (and written back).
// On a refusal info and iterations are 0 and nothing else is touched; otherwise
// x and fvec hold the last accepted point (or the point at which the callback
// stopped the solver) and its residual.
void Solve_Hybrid(HybridCallback callback, int* n, double* x, double* fvec, double* fjac,
                  int* ldfjac, double* xtol, int* iteration_limit, int* info, double* wa,
                  int* lwa, int* iterations);

#endif
