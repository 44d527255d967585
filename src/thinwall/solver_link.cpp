// The solver pointer of the thin-walled analysis (contract in solver_link.h).

#include "thinwall/solver_link.h"

#if __has_include("gensection/hybrid_solver.h")
#include <type_traits>

#include "gensection/hybrid_solver.h"
static_assert(std::is_same_v<DwqbSolver, decltype(&Solve_Hybrid)>,
              "the thin-walled analysis calls the hybrid solver with its own signature");
#define GK_DWQB_DEFAULT_SOLVER (&Solve_Hybrid)
#else
#define GK_DWQB_DEFAULT_SOLVER nullptr
#endif

namespace {
DwqbSolver solver = GK_DWQB_DEFAULT_SOLVER;
}

DwqbSolver Set_DWQB_Solver(DwqbSolver replacement) {
    DwqbSolver previous = solver;
    solver = replacement;
    return previous;
}

DwqbSolver Get_DWQB_Solver() { return solver; }
