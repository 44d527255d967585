// WeldGroup: the welds that join one member end to a plate, checked as one
// line cross-section. Each of the 20 line slots lies on one side of the
// welded section's outline (which side is fixed per section type, see
// weld_group_lines.cpp) and carries a throat, optionally a given length, the
// number of the weld it belongs to and a butt-weld mark. Check_Weld_Group
// forms the weld lines, moves the design forces to the centroid of the line
// cross-section, distributes them to the welds, forms the stresses at the end
// points of the lines and designs every point by the directional or the
// simplified method of EN 1993-1-8, 4.5.3, printing the derivation.
//
// Units: lengths in mm, forces in N, moments in Nmm, stresses in N/mm², line
// forces in N/m. The record owns no heap memory; callers keep it on their
// stack, initialise it with Init_Weld_Group before every check (U_line is
// never reset by the check), fill the inputs and read back U.
//
// For a flat bar (section type 1), the one section the connection report
// passes, slots 0 and 3 are the two short sides (default length: the bar's
// thickness t) and slots 1 and 2 the two long sides (default length: h).

#ifndef GK_CLASSIFY_WELD_GROUP_H
#define GK_CLASSIFY_WELD_GROUP_H

#include <cstdio>

#include "material/plate_record.h"
#include "section/section_record.h"

struct ListNotes;

inline constexpr int kWeldGroupSlots = 20;

// How the shear forces reach the welds.
inline constexpr int kWeldShearConventional = 0;  // V_y by the welds along y, V_z by those along z
inline constexpr int kWeldShearOwnInertia = 1;    // elastic, by the lines' own second moments
inline constexpr int kWeldShearSteiner = 2;       // elastic, with the Steiner terms of the lines

struct WeldGroup {
    // In: the welds and what they join.
    double gamma_M2;             // γ_M2 of every weld joint designed
    PlateRecord plate;           // the part the section is welded to; its t is t1 of the limit checks
    double weld_angle;           // θ between the fusion faces, degrees
    int weld_kind;               // kind of all welds: 0 fillet, 2 butt (WeldRecord kinds)
    int full_penetration;        // the butt welds are fully penetrated
    int crater_deduction;        // fillet lines lose 2a (a with kWeldShearSteiner) for the end craters
    int section_is_weld;         // in/out: 1 while checking a full-penetration butt weld; restored on return
    SectionRecord section;       // the welded section: its type selects the line geometry
    double a_w[kWeldGroupSlots]; // throat per slot; at most 0.1 mm: no weld
    double l_w[kWeldGroupSlots]; // given length per slot; at most 0.1 mm: the whole side
    int weld_no[kWeldGroupSlots];   // weld number of a slot, 1 to 12
    int butt_line[kWeldGroupSlots]; // full-penetration butt-weld marks
    int all_round;               // the weld runs all round: full sides, no crater or length rules
    int polar_twist;             // M_x by the lines' elastic polar modulus I_p / r_max (an open group)
    int shear_mode;              // kWeldShear...
    int no_length_check;         // no check of the effective weld length
    int no_weld_limits;          // no constructive-limit check of the single welds
    int no_symmetry;             // never use the symmetric mode of I-like sections
    double contact_share;        // in/out: share of compression passed by contact; capped at 0.75
    int check_mode;              // > 0 design the welds; 0 describe only; < 0 the elements are lines
    int directional;             // directional method, else the simplified one
    int forces_input;            // Design_Weld_Group_Weld hands its joint the forces below, else a weld stress
    ListNotes* notes;            // the notes of the list the check writes into (null: none)
    // In: design forces at the centroid of the section.
    double N, M_y, M_z, V_y, V_z, M_x;
    // Out.
    double U;                          // largest utilisation; -1: cannot be carried or a design failed
    double U_line[kWeldGroupSlots];    // per slot through which a weld is evaluated; once negative it stays
    double sigma_perp, tau_perp, tau_par;    // at the governing point
    double sigma_1w_Ed, f_1w_d, sigma_2w_Ed, f_2w_d;
    double sigma_wx, tau_wy, tau_wz;   // stresses of the line section at the governing point
    double F_w_Ed, F_w_Rd;             // N/m, simplified method
    // Out, only when the elements are lines (check_mode < 0): extremes per slot.
    double sigma_wx_max[kWeldGroupSlots];
    double sigma_wx_min[kWeldGroupSlots];
    double tau_wy_max[kWeldGroupSlots];
    double tau_wz_max[kWeldGroupSlots];
};

// Initialises the section (Init_Section_Record) and the plate (Init_Plate),
// sets weld_angle to 90 and every other field to 0. Always 0; null is ignored.
int Init_Weld_Group(WeldGroup* group);

// Checks the group. list: the printed list, or none (then nothing is printed
// and no sketch drawn); detail: the printout's detail level; limits_print:
// print the constructive limits (and, with intermediate_print, the end
// points of the lines); sketch: draw the calculation section with the weld
// list beside it; intermediate_print: print the distribution of the forces.
//
// Returns 1 when the check ends early (the group cannot be built, has no
// line cross-section, or cannot carry the forces; U is then -1), 0 when no
// weld is designed (check_mode <= 0), else the status of the point checks
// (nonzero: a weld joint could not be designed). U is 0 at the start; a
// caller counts a U Verdict_Not_Determinable or U > 1.001 as a failure. contact_share is
// capped at 0.75; section_is_weld holds the caller's value on every return,
// and so does the list's indent. 1 for a null group.
int Check_Weld_Group(WeldGroup* group, FILE* list, int detail, int limits_print, int sketch,
                     int intermediate_print);

#endif
