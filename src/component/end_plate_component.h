// Basic component 5 of EN 1993-1-8: the end plate in bending (6.2.6.5 with
// Table 6.6). The plate welded to the end of a beam is modelled by
// equivalent T-stubs: the row in the overhang above the beam's tension
// flange (optionally stiffened by a triangular rib), every row between the
// beam flanges on its own, and groups of rows between the flanges.
// Lengths in mm, stresses in N/mm², forces in N.
//
// Positions grow from the tension edge of the plate (beyond the tension
// flange) downward: row 1 at e_1, row i+1 at row i + p[i].

#ifndef GK_COMPONENT_END_PLATE_COMPONENT_H
#define GK_COMPONENT_END_PLATE_COMPONENT_H

#include <cstdio>

#include "component/bolt_row_groups.h"
#include "material/fastener_record.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "section/section_record.h"

struct ListNotes;

struct EndPlateBendingComponent {
    int normed;
    double gamma_M0, gamma_M2, gamma_M7;
    PlateRecord end_plate;        // material, t_p, b_ep, l_ep
    int n_rows;
    int n_group_rows;
    FastenerRecord bolt;
    double e_1;                   // first row to the tension edge
    double p[kMaxBoltRows];
    double e_2;                   // outer bolts to the side edge
    double h_b;                   // beam height
    double t_fb;                  // tension (upper) flange
    double t_fb2;                 // the other flange
    double t_wb;                  // beam web
    double a_f;                   // weld at the tension flange
    double a_w;                   // weld at the web
    double a_f2;                  // weld at the other flange
    double h_overhang;            // tension edge to the outer face of the tension flange
    double b_fc;                  // column flange the plate is bolted to
    double t_fc;
    int last_row_at_free_edge;
    int bolts_per_row;            // 2 or 4
    double w_2;
    double b_fb;                  // tension flange width
    MaterialRecord beam_material;
    int four_bolt_method;
    int beam_kind;                // 0 by the fields above, 1 by beam_section
    SectionRecord beam_section;
    int welds_ignored;
    int overhang_l_stub;          // an overhang row without a corresponding row as an L-stub
    int tstub_method;             // mode 1: 0 method 1, 1 method 2
    int intermediate_stiffener;
    double t_st;
    double p_st;                  // below the tension flange
    double a_st;
    int auto_groups;
    int group_eval;
    int row_bolts[kMaxBoltRows];
    int row_kind[kMaxBoltRows];
    int rib;                      // triangular rib in the overhang
    PlateRecord rib_plate;        // t_R, b_R, l_R
    double a_R;
    double c_R;                   // cut-out at the flange corner
    // Results.
    int governing_group_rows;
    double F_row[kMaxBoltRows];
    double l_eff_row[kMaxBoltRows];
    double F_group, l_eff_group;
    double l_eff_min_row[kMaxBoltRows];
    double zeta_row[kMaxBoltRows];
    double m2_row[kMaxBoltRows];
    double m_row[kMaxBoltRows];
    double l_eff_groups[kMaxBoltRows];
    double F_groups[kMaxBoltRows];
    int group_first[kMaxBoltRows];
    int group_last[kMaxBoltRows];
    // Options of the caller, not stored.
    int use_f_u;
    int cleat_leg;                // the model stands for a cleat leg: its lines name the leg
    int weld_both_sides;
    int only_row;                 // -1 every row, 0 the overhang row only, k > 0 row k only
    int distance_check;
    ListNotes* notes = nullptr;   // the list's: the hint of its rules, its T-stubs' closings
};

void EndPlateBendingComponent_Init(EndPlateBendingComponent* rec);
// The results to 0, the group rows to -1. Returns the record.
EndPlateBendingComponent* EndPlateBendingComponent_ClearResults(EndPlateBendingComponent* rec);
void EndPlateBendingComponent_UpdateSafetyFactors(EndPlateBendingComponent* rec);
// 1 when an input cannot be used (also more than 20 rows); hints do not fail.
// rec must not be null (a precondition, base/precondition.h).
unsigned EndPlateBendingComponent_Check(EndPlateBendingComponent* rec, FILE* list, int unused, int show);
void EndPlateBendingComponent_Copy(const EndPlateBendingComponent* source, EndPlateBendingComponent* dest);
// Init, then two rows of two bolts (both in the groups, inner bolts) in an
// end plate 20 × 280 × 400 of S235 on the beam HE280A, checked silently; a_f 7,
// a_w 4, an overhang of 80, the column flange as wide and thick as the plate,
// e_1 40, e_2 70, p_1-2 95 and 80 below, the checked default bolt and the
// annex factors of a normed record. Null is ignored.
void EndPlateBendingComponent_SetDefaults(EndPlateBendingComponent* rec);

// The input-file block, version 18 (the results and the caller's options are
// not stored). 0 ok, 1 for a null argument or a failed write.
int EndPlateBendingComponent_Write(FILE* file, const EndPlateBendingComponent* rec);

// Reads a block of version 0 to 18; a stored group scope 1 becomes 2, and a
// block of version 14 or lower read in full takes the second flange and its
// weld from the first (t_fb2 = t_fb, a_f2 = a_f). A row or group count below
// 0 or above 20 fails the read before any array is filled. 0 ok, 1 for a null
// argument, a newer block, a failed item or a count out of range (what was
// read stays).
int EndPlateBendingComponent_Read(FILE* file, EndPlateBendingComponent* rec);

// The input in the printed list: end plate, beam, column flange, overhang
// and rib, welds, bolts, rows and the partial factors. Nothing without
// record or list. A beam section is printed with its values computed afresh.
void EndPlateBendingComponent_PrintInput(EndPlateBendingComponent* rec, FILE* list, int level);

// 0 when the resistances were found, 1 when a row, a group or a T-stub failed.
// rec must not be null (a precondition, base/precondition.h).
int EndPlateBendingComponent_Calc(EndPlateBendingComponent* rec, FILE* list, int level);

#endif
