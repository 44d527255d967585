// The nonlinear solver behind the curve intersections of the outlines.
//
// The thin-walled analysis solves its intersections with the hybrid solver of
// the general section model (Powell's hybrid method with a Jacobian); it is
// reached through this pointer, whose signature is that solver's. When the
// general section layer provides the solver it is the default; otherwise the
// pointer starts empty and every intersection reports failure until a solver
// is installed.

#ifndef GK_THINWALL_SOLVER_LINK_H
#define GK_THINWALL_SOLVER_LINK_H

// The system: iflag 1 store f(x) in v; iflag 2 store the Jacobian in fjac
// (column-major, fjac[i + ldfjac * j] = df_i/dx_j); iflag 3 v holds the step d
// about to be tried (trial point x - d), which may be changed. A negative
// iflag stops the solver with info equal to it.
using DwqbSolverCallback = void (*)(int* n, double* x, double* v, double* fjac, int* ldfjac, int* iflag);

// Solver: callback, n, x, fvec, fjac, ldfjac, xtol, iteration limit, info,
// work array, its length, iterations done. Termination codes: 0 refused,
// 1 x converged, 2 iteration limit, 3 xtol too small, 4 no progress, negative
// the callback's stop.
using DwqbSolver = void (*)(DwqbSolverCallback callback, int* n, double* x, double* fvec, double* fjac,
                            int* ldfjac, double* xtol, int* iteration_limit, int* info, double* wa, int* lwa,
                            int* iterations);

// Installs a solver (null: none) and returns the previous one.
DwqbSolver Set_DWQB_Solver(DwqbSolver solver);

// The solver in use, or null.
DwqbSolver Get_DWQB_Solver();

#endif
