// Brent's zero finder in steps (see brent_search.h).

#include "base/brent_search.h"

#include <algorithm>
#include <cmath>

BrentSearch::BrentSearch(double a, double fa, double b, double fb)
    : a_(a), fa_(fa), b_(b), fb_(fb), c_(a), fc_(fa), d_(b - a), e_(b - a) {}

bool BrentSearch::Next(double absolute, double* x) {
    // c is kept on the other side of the root from b.
    if ((fb_ > 0.0 && fc_ > 0.0) || (fb_ < 0.0 && fc_ < 0.0)) {
        c_ = a_;
        fc_ = fa_;
        d_ = e_ = b_ - a_;
    }
    if (std::fabs(fc_) < std::fabs(fb_)) {
        a_ = b_, b_ = c_, c_ = a_;
        fa_ = fb_, fb_ = fc_, fc_ = fa_;
    }
    const double tol = 2e-12 * std::fabs(b_) + absolute;
    const double m = 0.5 * (c_ - b_);
    if (std::fabs(m) <= tol || fb_ == 0.0) return false;
    if (std::fabs(e_) >= tol && std::fabs(fa_) > std::fabs(fb_)) {
        double p, q, r;
        const double s = fb_ / fa_;
        if (a_ == c_) {
            p = 2.0 * m * s;
            q = 1.0 - s;
        } else {
            q = fa_ / fc_;
            r = fb_ / fc_;
            p = s * (2.0 * m * q * (q - r) - (b_ - a_) * (r - 1.0));
            q = (q - 1.0) * (r - 1.0) * (s - 1.0);
        }
        if (p > 0.0) q = -q;
        p = std::fabs(p);
        if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e_ * q))) {
            e_ = d_;
            d_ = p / q;
        } else {
            d_ = m;
            e_ = m;
        }
    } else {
        d_ = m;
        e_ = m;
    }
    a_ = b_;
    fa_ = fb_;
    b_ += std::fabs(d_) > tol ? d_ : (m > 0.0 ? tol : -tol);
    *x = b_;
    return true;
}
