// The connecting element at the main beam in bending as an equivalent
// T-stub, and the secondary beam's web in tension behind an end plate, in
// the independent model of EN 1993-1-8 (see ec3_model.h).
//
// Lengths in mm, strengths in N/mm², forces in N inside, kN in the answer.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_TSTUB_EP_H
#define GK_TESTS_REFERENCE_EC3_MODEL_TSTUB_EP_H

#include <algorithm>
#include <vector>

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// EN 1993-1-8 Table 6.6, the bolt row outside the tension flange (the
// overhang) of an end plate, its two bolts w apart, e to the plate's sides,
// m_x from the flange's weld toe and e_x to the free edge beyond them:
// l_eff,cp = min(2π m_x, π m_x + w, π m_x + 2e),
// l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, 0.5 b_p,
//                0.5 w + 2 m_x + 0.625 e_x);
// mode 1 takes min(l_eff,nc, l_eff,cp), mode 2 l_eff,nc (6.2.6.5(4)).
struct TStubLengths {
    double l_1 = 0, l_2 = 0;
};
TStubLengths Overhang_Lengths(double m_x, double e_x, double e, double w, double b_p);

// EN 1993-1-8 Table 6.6, the rows of an end plate away from any flange or
// stiffener (a T-stub along the web), the rows in `pitches` (the distances
// between neighbours) taken together as one group: a row at the plate's end
// e_1 from it, cp min(π m + p, 2 e_1 + p), nc min(2 m + 0.625 e + 0.5 p,
// e_1 + 0.5 p); the group's end row inside the plate (e_1 infinite) cp
// π m + p, nc 2 m + 0.625 e + 0.5 p; an inner row cp 2 p, nc p (p half
// way to each neighbour). A single row individually: cp min(2π m,
// π m + 2 e_1), nc min(4 m + 1.25 e, 2 m + 0.625 e + e_1), e_1 the nearer
// end. Σl_eff,1 = min(Σnc, Σcp), Σl_eff,2 = Σnc (6.2.6.5(4)).
TStubLengths Row_Group_Lengths(double m, double e, double e_1_top, double e_1_bottom,
                               const std::vector<double>& pitches);

// The tension resistance of n rows along the web: each row individually
// (F_row(i)) and every run of neighbouring rows as a group (F_group(j, k)),
// no more than any group allows with the rows outside it on their own:
// min(Σ F_row, min over the groups of F_group + Σ F_row outside), the bound
// of EN 1993-1-8 6.2.7.2(6) for the sum of the rows' resistances.
template <class Row, class Group>
double Rows_And_Groups(int n, Row F_row, Group F_group) {
    std::vector<double> F(n);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += F[i] = F_row(i);
    double least = sum;
    for (int j = 0; j < n; ++j) {
        double inside = 0;
        for (int k = j; k < n; ++k) {
            inside += F[k];
            if (k > j) least = std::min(least, sum - inside + F_group(j, k));
        }
    }
    return least;
}

// EN 1993-1-8 Table 6.2, prying forces may develop (two bolts a row):
// mode 1 by the alternative method, F_T,1,Rd = (8n − 2e_w) M_pl,1,Rd /
// (2mn − e_w (m + n)) (e_w = 0 gives 4 M_pl,1,Rd / m), mode 2
// F_T,2,Rd = (2 M_pl,2,Rd + n ΣF_t,Rd)/(m + n), mode 3 ΣF_t,Rd, with
// n = min(e_min, 1.25 m) and M_pl,i,Rd = 0.25 Σl_eff,i t_f² f_y / γ_M0.
struct TStubModes {
    double F_1 = 0, F_2 = 0, F_3 = 0, F_T = 0;
};
TStubModes TStub_Modes_Ep(const TStubLengths& l, double m, double e_min, double t_f, double f_y, double gamma_M0,
                          double sum_F_t_Rd, double e_w);

}  // namespace ec3

// The element at the main beam in bending (end plate: both halves; cleats:
// the legs) and, behind an end plate, the secondary beam's web in tension,
// added to the answer.
void Add_Element_TStub(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
