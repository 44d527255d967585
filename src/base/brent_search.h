// Brent's zero finder, one step at a time, for callers whose function is
// costly to evaluate or can fail, and who judge convergence themselves.
//
// Start with a bracket: f(a) and f(b) of opposite signs. Each Next gives the
// abscissa to evaluate next (inverse quadratic or secant interpolation where
// it stays safely inside the interval, else bisection), and Take hands back
// the function's value there. Next answers false, and gives nothing, once the
// interval around the best estimate has converged: half its width within
// 2e-12·|b| + absolute, or f(b) exactly 0. Each caller passes the absolute
// tolerance its own quantity needs.

#ifndef GK_BASE_BRENT_SEARCH_H
#define GK_BASE_BRENT_SEARCH_H

class BrentSearch {
public:
    BrentSearch(double a, double fa, double b, double fb);

    bool Next(double absolute, double* x);
    void Take(double fx) { fb_ = fx; }

    // The best estimate: the abscissa last given, or after convergence the
    // end of the interval with the smaller function value.
    double Best() const { return b_; }

private:
    double a_, fa_, b_, fb_, c_, fc_, d_, e_;
};

#endif
