// The equivalent T-stub of EN 1993-1-8 6.2.4 in the independent model, and
// the unstiffened column flange in bending of 6.2.6.4.1 built on it: every
// bolt row on its own and every group of rows of the bolts a tie force pulls
// out of the column's flange (end plate, cleats on a column), from the
// record alone (see ec3_model.h).
//
// Lengths in mm, strengths in N/mm², forces in N inside, kN in the answer.

#ifndef GK_TESTS_REFERENCE_EC3_MODEL_TSTUB_CF_H
#define GK_TESTS_REFERENCE_EC3_MODEL_TSTUB_CF_H

#include "reference/harness.h"

namespace reference {

namespace ec3 {

// One equivalent T-stub flange in tension (EN 1993-1-8 6.2.4.1, Table 6.2).
struct TStubInput {
    double l_eff_1 = 0;  // Σl_eff,1 (mode 1)
    double l_eff_2 = 0;  // Σl_eff,2 (mode 2)
    double m = 0;        // bolt axis to the web's root (Figure 6.8)
    double n = 0;        // min(e_min, 1.25 m)
    double t_f = 0;      // flange thickness
    double f = 0;        // the strength of M_pl,Rd: f_y (with gamma = γ_M0) or f_u (γ_M2)
    double gamma = 0;
    double sum_F_t_Rd = 0;  // ΣF_t,Rd of the T-stub's bolts
    // 1: mode 1 by method 1 (4 M_pl,1,Rd / m); 2: by method 2 with e_w.
    int mode1_method = 1;
    double e_w = 0;  // d_w / 4 (method 2)
    // Table 6.2's criterion: prying forces may develop when L_b <= L_b*;
    // false: no prying, mode 1 and 2 together as 2 M_pl,1,Rd / m.
    bool prying = true;
    // Backing plates (6.2.4.3): thickness and f_y of the plates (0: none).
    double t_bp = 0, f_y_bp = 0;
};

struct TStubResult {
    double M_pl_1 = 0, M_pl_2 = 0;  // Nmm
    double F_T_1 = 0;   // mode 1 (or 1-2 without prying)
    double F_T_2 = 0;   // mode 2 (0 without prying)
    double F_T_3 = 0;   // mode 3, ΣF_t,Rd
    double F_T_Rd = 0;  // the least
};

// EN 1993-1-8 6.2.4.1 and Table 6.2: M_pl,1,Rd = 0.25 Σl_eff,1 t_f² f/γ,
// M_pl,2,Rd alike with Σl_eff,2, M_bp,Rd = 0.25 Σl_eff,1 t_bp² f_y,bp/γ_M0;
// with prying mode 1 (method 1) F_T,1,Rd = (4 M_pl,1,Rd + 2 M_bp,Rd)/m,
// (method 2) ((8n − 2e_w) M_pl,1,Rd + 4n M_bp,Rd)/(2mn − e_w(m + n)),
// mode 2 F_T,2,Rd = (2 M_pl,2,Rd + n ΣF_t,Rd)/(m + n), mode 3 ΣF_t,Rd;
// without prying F_T,1-2,Rd = 2 M_pl,1,Rd/m. F_T,Rd the least.
TStubResult TStub_Resistance(const TStubInput& in);

// Table 6.2: L_b* = 8.8 m³ A_s n_b / (Σl_eff,1 t_f³) for n_b bolt rows.
double TStub_L_b_Limit(double m, double A_s, int n_b, double l_eff_1, double t_f);

// Table 6.2: the bolt's elongation length L_b, the grip (plates and
// washers) and half the head's and the nut's heights.
double Bolt_Elongation(double grip_plates, int washers, double t_washer, double k_head, double m_nut);

// EN 1993-1-8 Table 6.4, a column flange without stiffener, a bolt row
// without a free end of the flange (the column runs on): individually
// l_eff,cp = 2πm, l_eff,nc = 4m + 1.25e; as part of a group an end row
// πm + p / 2m + 0.625e + 0.5p, an inner row 2p / p (p the row's pitch in
// the group).
struct RowLengths {
    double cp = 0, nc = 0;
};
RowLengths Column_Flange_Row_Alone(double m, double e);
RowLengths Column_Flange_Row_In_Group(double m, double e, double p, bool end_row);

}  // namespace ec3

// Adds the column flange in bending under the right side's tie force
// (end plate, cleats bolted to a column flange): every row's F_t,fc,Rd,i,
// every group's F_fc,Rd,1-k, and the flange's resistance gesamt (the rows'
// sum less the largest excess of a group over its rows).
void Add_Column_Flange_Bending(const ConnectionRecord& r, ModelAnswer* a);

}  // namespace reference

#endif
