// Effective lengths of an equivalent T-stub flange (EN 1993-1-8, 6.2.6.4 and
// 6.2.6.5): the lengths l_eff,cp (circular yield lines) and l_eff,nc
// (non-circular) of a bolt row by its position, the factor α of Figure 6.11,
// the sums Σl_eff,1 = min(Σl_eff,nc, Σl_eff,cp) and Σl_eff,2 = Σl_eff,nc of a
// row or a group, the distances m and e_min, and the layout check.
//
// Three families of rows: the column flange (Table 6.4), the end plate with
// its overhang (Table 6.6), and the end plate with four bolts per row, which
// EN 1993-1-8 does not cover, after three published methods.
//
// Every function may print its derivation: "list" is the printed list (null:
// nothing), "level" 0 none, 1 the result lines, 2 and more the derivation.
// All lengths in mm.

#ifndef GK_COMPONENT_TSTUB_LENGTHS_H
#define GK_COMPONENT_TSTUB_LENGTHS_H

#include <cstdio>

#include "component/tstub_record.h"

// One row as the row functions see it: the record's flags and distances in,
// the pairs of lengths by row position out.
struct TStubRow {
    int individually;        // the row on its own (1) or as part of a group (0)
    int beside_stiffener;
    int inner_row;
    int overhang_stiffener;
    int at_free_edge;
    double m, e, e1, m2, p;
    double m_x;              // the record's m1
    double b_p;
    double w;                // overhang bolt spacing
    double w2;               // four bolts: the record's w
    double b_st, a_st;
    // Outputs, cleared by every row function.
    double alpha;
    double l_nc_i, l_cp_i;    // inner row
    double l_nc_si, l_cp_si;  // inner row beside a stiffener or the beam flange
    double l_nc_a, l_cp_a;    // outer or end row
    double l_nc_sa, l_cp_sa;  // outer row beside a stiffener, or the overhang row
};

// α of Figure 6.11 for λ1 = m/(m+e) and λ2 = m2/(m+e); -1 when it cannot be
// determined (m or e below 0.001, without output).
double TStub_Alpha_Factor(FILE* list, int level, double m, double e, double m2);

// λ1 of the curve α at λ2, in the closed form of the curves of Figure 6.11.
double TStub_Alpha_Curve(double alpha, double lambda2);

// The digitised curves of Figure 6.11 (the fallback of TStub_Alpha_Factor):
// α interpolated from the table, bounded to 4.45 .. 8, or -1 where the table
// does not apply (λ1 > 0.9, λ2 < 0.02 or λ2 > 1.4).
double TStub_Alpha_From_Table(double lambda1, double lambda2);

// Fill the outputs of the row its flags describe.
void TStub_Column_Flange_Row_Lengths(TStubRow* row, FILE* list, int level);
void TStub_End_Plate_Row_Lengths(TStubRow* row, FILE* list, int level);
void TStub_Four_Bolt_Row_Lengths(TStubRow* row, int method, FILE* list, int level);

// sum_l_eff_1 and sum_l_eff_2 of the record (-1 when the layout check
// fails; untouched with given lengths). kind 0 is the column flange, any
// other an end plate; d_p the washer diameter. With quiet_single_row and a
// single row the heading and the result lines are left out.
void TStub_Effective_Lengths(TStubRecord* rec, int kind, double d_p, FILE* list, int level,
                             int quiet_single_row);

// m = 0.5·(b_f - t_w) - w_s - e (m1 for the overhang; a given m of at least
// 0.001 unchanged). A magnitude below 0.001 is 0.
double TStub_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m1, double m_given,
                        FILE* list, int level);

// e_min = e, less half the excess when the flange is wider than the other
// plate (e1 for the overhang). A magnitude below 0.001 is 0.
double TStub_Distance_E_Min(int kind, double b_f, double b_other, double e, double e1, FILE* list, int level);

// The plausibility of the layout. May set bolts_per_row and, for the
// overhang, the row flags. 1 on an error, else 0.
int TStub_Check_Layout(TStubRecord* rec, int kind, double d_p, FILE* list, int show_messages);

#endif
