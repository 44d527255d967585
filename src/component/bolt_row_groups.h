// Bolt-row groups of the equivalent T-stub (EN 1993-1-8, 6.2.6.4, 6.2.6.5 and
// 6.2.7.2): what the column flange in bending (component 4) and the end plate
// in bending (component 5) share when they model their plate as T-stubs of
// single rows and of groups of neighbouring rows.
//
// Rows and stiffeners (for the end plate also the beam flanges) lie on one
// axis whose positions grow from the top or tension edge downward. A
// stiffener at s_j of thickness t_j with welds of throat c_j takes the
// allowance h_j = t_j/2 + 0.8·√2·c_j of the row axis beside it.
//
// Groups are formed from a range of rows: the whole range, or, automatically,
// widening from its first row one row at a time. A group is closed (not
// evaluated) at a row whose pitch differs too much from its neighbours' or
// exceeds 1.5·p_min. Every evaluated group is designed as one T-stub whose
// lengths are the sums of its rows' lengths; the groups are then evaluated
// as the governing group, distributed onto the rows or listed.

#ifndef GK_COMPONENT_BOLT_ROW_GROUPS_H
#define GK_COMPONENT_BOLT_ROW_GROUPS_H

#include <cstdio>

#include "component/tstub_record.h"

inline constexpr int kMaxBoltRows = 20;

// Ways of evaluating the groups.
inline constexpr int kGroupsGoverning = 0;
inline constexpr int kGroupsDistributed = 1;
inline constexpr int kGroupsListed = 2;

// h = t/2 + 0.8·√2·c.
double Stiffener_Allowance(double t, double c);

// m2 of row i of n (positions r) to the weld toe of a neighbouring stiffener
// (allowances h, positions s, count stiffeners), counted only where no other
// row lies in between; 0 when there is none.
double Row_Distance_To_Stiffener(int i, int n, const double r[], const double h[], int count, const double s[]);

// The texts in which the two components differ.
struct BoltRowGroupTexts {
    const char* plate;              // " eines Stützenflanschs mit Biegung"
    const char* length_plate;       // "(Stützenflansch)"
    const char* governing_format;   // resistance of the governing group, %lf in kN
    const char* single_format;      // resistance of the single group at level 0
    const char* group_format;       // one group of the list: %d-%d, %lf
    const char* row_format;         // one row of the final summary: %d, %lf
    const char* pitch_too_large;    // %s, pitch, limit shown
    const char* four_bolt_reduction;  // %s, "Innen" or "Außen"
    const char* per_row_heading;    // heading of the final per-row summary
};

// What the group machinery asks of its component.
class BoltRowGroupHost {
public:
    virtual ~BoltRowGroupHost() = default;
    // Bolts of the row (0, 2, 4 or what the input says).
    virtual int Row_Bolts(int row) const = 0;
    // Prepares the T-stub of row `row` as part of the group first..last with
    // the row's pitch and computes its lengths as part of a group. 0 ready,
    // 1 a failure that ends the calculation (its line is printed here).
    virtual int Prepare_Group_Row(int row, int first, int last, double pitch) = 0;
    // e_min of the group's T-stub as its last row left it.
    virtual double Group_E_Min() = 0;
    // What the component appends to a group's "hier: Anzahl ..." line.
    virtual void Print_Heading_Addition(int first, int last) = 0;
};

// The run of the groups of one Calc: the component's result fields, its
// T-stub and the evaluation state.
struct BoltRowGroups {
    const BoltRowGroupTexts* texts;
    FILE* list;
    int level;
    TStubRecord* tstub;
    const double* p;  // row distances
    int auto_groups;
    int group_eval;
    // Result fields of the component.
    int* governing_group_rows;
    double* F_group;
    double* l_eff_group;
    double* F_row;
    double* l_eff_groups;
    double* F_groups;
    int* group_first;
    int* group_last;
    // State.
    int groups = 0;      // evaluated groups stored
    int group_rows[kMaxBoltRows] = {};  // rows of each stored group
    int headings = 0;    // numbered group headings printed
    int best = -1;       // governing group (by resistance per row)
    int status = 0;      // 1 when a group resistance or a T-stub failed
};

// Points the run at the result fields of a component record (components 4
// and 5 name them alike) and takes over its inputs p, auto_groups and
// group_eval.
template <typename Component>
void Bind_Row_Groups(BoltRowGroups* g, Component* c, const BoltRowGroupTexts* texts, FILE* list, int level,
                     TStubRecord* tstub) {
    g->texts = texts;
    g->list = list;
    g->level = level;
    g->tstub = tstub;
    g->p = c->p;
    g->auto_groups = c->auto_groups;
    g->group_eval = c->group_eval;
    g->governing_group_rows = &c->governing_group_rows;
    g->F_group = &c->F_group;
    g->l_eff_group = &c->l_eff_group;
    g->F_row = c->F_row;
    g->l_eff_groups = c->l_eff_groups;
    g->F_groups = c->F_groups;
    g->group_first = c->group_first;
    g->group_last = c->group_last;
}

// The stiffener test of a row: m2 from Row_Distance_To_Stiffener; beyond 2m
// it does not count (m2 = 0). Sets the T-stub's m2 and beside_stiffener and
// *m2_row; prints its line with a list.
void Stiffener_Test_Of_Row(TStubRecord* ts, double m, int i, int n, const double r[], const double h[], int count,
                           const double s[], double* m2_row, FILE* list);

// A row of four bolts that is not beside a stiffener, by a method other than
// the handbook's, is taken with two bolts: the inner ones (row_kind non-zero)
// or the outer ones; *row_bolts becomes 2. e_2 is the outer bolts' edge
// distance. Returns the e the row is taken with.
double Four_Bolt_Reduction(TStubRecord* ts, int* row_bolts, int row_kind, double e_2, double w_2, FILE* list,
                           const char* text);

// The pitch of row i in the group first..last: the distance to the next row
// for the first, to the previous for the last, the mean of both between.
double Row_Pitch_In_Group(const double p[], int i, int first, int last);

// The smallest distance between neighbouring rows from first to last.
double Smallest_Row_Distance(const double p[], int first, int last);

// The pitch checks of the group: 1 when a row closes it (with its line),
// else 0 (printing the passing pitches). shown_limit fills the
// pitch-too-large line.
int Row_Group_Is_Closed(const BoltRowGroups* g, int first, int last, double p_min, double shown_limit);

// After a group of resistance F: when F is below the sum of the rows'
// F_row, the excess is taken off the rows from the last one upward, none
// below zero.
void Distribute_Group_Excess(double F_row[], int first, int last, double F);

// Designs the rows first..last as one group. 0 when done (the group stored
// with store set, and the distribution applied), 1 when the calculation ends.
// F and l_eff of the group go to the pointers when given.
int Design_Row_Group(BoltRowGroups* g, BoltRowGroupHost* host, int first, int last, int store, double* F,
                     double* l_eff);

// Forms and designs the groups of the range first .. first+count-1 (count at
// least 2), p_min taken up to row p_min_last. 0 when done, 1 when the
// calculation ends. suffix is appended to every group heading.
int Form_Row_Groups(BoltRowGroups* g, BoltRowGroupHost* host, int first, int count, int p_min_last,
                    const char* suffix);

// The evaluation after all groups: the single group, the governing group, or
// the list of groups; its verdict lines set g->status.
void Evaluate_Row_Groups(BoltRowGroups* g);

// The final summary of the rows' resistances after the distribution.
void Print_Row_Resistances_With_Groups(const BoltRowGroups* g, int first, int count);

#endif
