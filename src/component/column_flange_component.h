// Basic component 4 of EN 1993-1-8: the column flange in bending.
//
// A beam is connected to the flange of a column either by a welded beam
// flange (6.2.6.4.3 with 4.10: the effective width b_eff of an unstiffened
// flange, optionally intermediate stiffeners) or by bolts through an end
// plate or a flange angle (6.2.6.4 with Table 6.4: the flange modelled as
// equivalent T-stubs of every bolt row and of the groups of neighbouring
// rows). Lengths in mm, stresses in N/mm², forces in N.
//
// Positions along the column grow downward from its free end or top: bolt
// row 1 at e_1s (or 0), row i+1 at row i + p[i]; stiffener 1 at e_1s + e_st,
// stiffener j+1 at stiffener j + p_st[j].

#ifndef GK_COMPONENT_COLUMN_FLANGE_COMPONENT_H
#define GK_COMPONENT_COLUMN_FLANGE_COMPONENT_H

#include <cstdio>

#include "component/bolt_row_groups.h"
#include "material/fastener_record.h"
#include "material/plate_record.h"
#include "section/section_record.h"

struct ListNotes;

// Kinds of connection to the column flange.
inline constexpr int kColumnFlangeWelded = 0;
inline constexpr int kColumnFlangeEndPlate = 1;
inline constexpr int kColumnFlangeAngle = 2;

struct ColumnFlangeBendingComponent {
    int normed;
    double gamma_M0, gamma_M2, gamma_M7;
    double t_wc;                  // column web
    PlateRecord column_flange;    // material, t_fc, b_fc
    double s_c;                   // root radius, or the leg of the web-to-flange weld
    int column_kind;              // 0 given by column_flange, t_wc, s_c; 1 by column_section
    SectionRecord column_section;
    int connection_kind;          // kColumnFlangeWelded, kColumnFlangeEndPlate, kColumnFlangeAngle
    int n_rows;                   // bolt rows in all
    int n_group_rows;             // the first this many take part in groups
    FastenerRecord bolt;
    int backing;                  // backing plates on the flange
    PlateRecord backing_plate;
    double e_1s;                  // first row to the free end of the column; 0 none
    double p[kMaxBoltRows];       // row i to row i+1
    double e_2s;                  // outer bolts to the side edge of the flange
    int stiffened;                // transverse web stiffeners
    int n_stiffeners;             // the outer two included
    PlateRecord stiffener;        // material, t_st, b_st
    double e_st;                  // first stiffener to the first row; may be negative
    double a_st_first;            // weld throat at the first stiffener
    double a_st;                  // weld throat of the stiffeners
    double t_st_first;            // first stiffener; 0.1 or less: t_st
    double p_st[kMaxBoltRows];    // stiffener j to stiffener j+1
    double t_st_z;                // intermediate stiffeners; 0.1 or less: t_st
    double b_ep;                  // width of the end plate or flange angle
    double t_ep;                  // thickness of the end plate or flange angle
    int welds_ignored;            // end plate: the welds do not count in the T-stub
    int tstub_method;             // mode 1: 0 method 1, 1 method 2
    int auto_groups;
    int group_eval;               // kGroupsGoverning, kGroupsDistributed, kGroupsListed
    int bolts_per_row;            // 2 or 4
    double w_2;                   // four bolts: outer to inner bolt
    int four_bolt_method;
    int row_bolts[kMaxBoltRows];  // 0, 2 or 4
    int row_kind[kMaxBoltRows];   // four bolts: 0 the outer, 1 the inner bolts; 2 none
    double e_fb;                  // flange angle: first row to its heel
    PlateRecord beam_flange;      // welded: material, t_fb, b_fb = b_p
    double a_b;                   // weld of the beam flange
    // Results.
    int rows_above_stiffener;
    int governing_group_rows;
    double F_row[kMaxBoltRows];
    double l_eff_row[kMaxBoltRows];
    double F_above_stiffener, l_eff_above_stiffener;
    double F_group, l_eff_group;
    double F_welded, b_eff_welded;
    double l_eff_min_row[kMaxBoltRows];
    double zeta_row[kMaxBoltRows];
    double m2_row[kMaxBoltRows];
    double m_row[kMaxBoltRows];   // not set by Init
    double l_eff_groups[kMaxBoltRows];
    double F_groups[kMaxBoltRows];
    int group_first[kMaxBoltRows];
    int group_last[kMaxBoltRows];
    // Options of the caller, not stored.
    int use_f_u;
    int weld_both_sides;
    int distance_check;
    double d_st;                  // by Check: distance between the outer stiffeners
    ListNotes* notes = nullptr;   // the list's: its T-stubs' closings explain them
};

// The initial values (normed, method 2 for mode 1, the handbook for four
// bolts, the column section a library section, welds on both sides,
// distance checks on). Null is ignored.
void ColumnFlangeBendingComponent_Init(ColumnFlangeBendingComponent* rec);

// The results to 0 (group rows to -1), m_row kept. Returns the record.
ColumnFlangeBendingComponent* ColumnFlangeBendingComponent_ClearResults(ColumnFlangeBendingComponent* rec);

// A normed record takes γM0, γM2 and γM7 of the active annex.
void ColumnFlangeBendingComponent_UpdateSafetyFactors(ColumnFlangeBendingComponent* rec);

// Validates and corrects the inputs; messages into the list and, with show,
// into windows. 1 when something cannot be used (also more than 20 rows or
// stiffeners), else 0.
// rec must not be null (a precondition, base/precondition.h).
unsigned ColumnFlangeBendingComponent_Check(ColumnFlangeBendingComponent* rec, FILE* list, int unused, int show);

// Init on dest, then the inputs of source (results are not copied).
void ColumnFlangeBendingComponent_Copy(const ColumnFlangeBendingComponent* source,
                                       ColumnFlangeBendingComponent* dest);

// Init, then an end plate with two rows of two bolts (both in the groups)
// on an HE280A column, checked silently so that the column flange follows
// the section; a beam flange 12.5 × 260 of S235, end plate t_ep 20 of the
// flange's width, e_fb 50, e_2s 75, p_1-2 95 and 80 below, the checked
// default bolt, groups formed automatically over all groups, and the annex
// factors of a normed record. Null is ignored.
void ColumnFlangeBendingComponent_SetDefaults(ColumnFlangeBendingComponent* rec);

// The input-file block, version 19 (the results and the caller's options are
// not stored). 0 ok, 1 for a null argument or a failed write.
int ColumnFlangeBendingComponent_Write(FILE* file, const ColumnFlangeBendingComponent* rec);

// Reads a block of version 0 to 19; a stored group scope 1 becomes 2. A row,
// group or stiffener count below 0 or above 20 fails the read before any
// array is filled. On every return, use_f_u is 0, a_st_first = a_st and
// t_st_first = the stiffener's thickness. 0 ok, 1 for a null argument, a
// newer block, a failed item or a count out of range (what was read stays).
int ColumnFlangeBendingComponent_Read(FILE* file, ColumnFlangeBendingComponent* rec);

// The input in the printed list: column, beam flange or end plate, bolts,
// rows, stiffeners and the partial factors. Nothing without record or list.
// A column section is printed with its values computed afresh (it changes).
void ColumnFlangeBendingComponent_PrintInput(ColumnFlangeBendingComponent* rec, FILE* list, int level);

// The resistances: F_welded for a welded beam flange, else the rows, the
// groups and the governing group. 0 when a resistance was found, 1 when none
// (zero, negative, or a T-stub that could not be computed).
// rec must not be null (a precondition, base/precondition.h).
int ColumnFlangeBendingComponent_Calc(ColumnFlangeBendingComponent* rec, FILE* list, int level);

#endif
