// The working state of one Check_Weld_Group call (LineSection) and the phases
// of the check, each in a file of its own:
//
//   weld_group_check.cpp         the driver: modes, preparation, phase order, ends
//   weld_group_lines.cpp         weld lines per section type, checks of one line
//   weld_group_values.cpp        design forces, line-section values, weld list
//   weld_group_distribution.cpp  distribution of the forces to the welds
//   weld_group_stresses.cpp      stresses at the end points of the lines
//   weld_group_design.cpp        design of every point and the result
//   weld_group_extremes.cpp      extreme stresses of the line cross-section
//   weld_group_sketch.cpp        the calculation-section sketch with its weld list
//
// Coordinates: z runs from the top edge of the section downwards (0 at the
// top, h at the bottom), y horizontally with the section at y <= 0. A line's
// centre (y, z) is relative to the section's centroid (y_s, z_s); a point's y
// is relative to y_s and its z is the section coordinate. A point with
// z = -1 is not used. Point numbers count from 0 within their slot.
//
// Working units: the section forces in kN and kNm (N_Ed in N until the
// sketch phase), lengths in mm, stresses in N/mm².
//
// This header is internal to the weld-group check; the tests use it to look
// at single phases.

#ifndef GK_CLASSIFY_WELD_GROUP_LINE_SECTION_H
#define GK_CLASSIFY_WELD_GROUP_LINE_SECTION_H

#include <cstdio>

#include "classify/weld_group.h"
#include "component/weld_record.h"

inline constexpr int kLinePoints = 8;

// The slot whose printed results slot i repeats in the symmetric mode.
inline constexpr int kTwinLine[28] = {0, 1, 2, 3, 4, 1, 2, 4, 8, 9, 8, 9, 0, 3,
                                      0, 1, 2, 0, 1, 5, 6, 5, 8, 8, 10, 10, 12, 12};

// The slots that repeat a partner's results in the symmetric mode.
inline bool Twin_Slot(int slot) { return slot == 5 || slot == 6 || slot == 7 || slot == 10 || slot == 11; }

// One line slot: joined thickness, throat, length, area, own second moments
// and the centre relative to the section's centroid.
struct LineSlot {
    double t_p, a, l, A, I_y, I_z, I_yz, y, z;
};

struct LineSection {
    // The call.
    WeldGroup* group;
    FILE* list;
    int detail, limits_print, sketch, intermediate_print;

    // Modes and print flags.
    bool line_mode;            // check_mode < 0: the elements are lines
    const char* label;         // "Naht" or "Linie"
    const char* label_plural;  // "Nähte" or "Linien"
    bool symmetric;            // I-like section with symmetric welds and loads
    bool print_limits;         // print the constructive limits
    int flags_word;            // print-all flag of the single-weld checks

    // Design forces in working units.
    double N_Ed, M_y_Ed, M_z_Ed, V_y_Ed, V_z_Ed, M_x_Ed;
    double fillet[4];          // corner fillets of the section: top, bottom, third, fourth
    double half_width;         // max(b_fo, b_fu)/2 of I-like sections, else 0
    WeldRecord weld;           // the welds for the limit checks

    // Lines and points.
    LineSlot slot[kWeldGroupSlots];
    double point_y[kWeldGroupSlots][kLinePoints];
    double point_z[kWeldGroupSlots][kLinePoints];
    double sigma_x[kWeldGroupSlots][kLinePoints];
    double tau_y[kWeldGroupSlots][kLinePoints];
    double tau_z[kWeldGroupSlots][kLinePoints];

    // Running sums about the section's centroid.
    double A_w, A_w_y, A_w_z, S_y, S_z, I_w_y, I_w_z, I_w_yz, W_w_t, a_min;
    int line_count, outline_size, failed;
    bool case_started;         // a_min was set by the case's first slot

    // Results of the later phases.
    bool forces_printed;       // the design-force block was printed
    double y_w, z_w, l_w;      // centroid of the line cross-section, total length
    bool no_y_welds, no_z_welds;
    bool col_sigma, col_tau_y, col_tau_z;  // shown stress columns of the point printout
    bool stress_block_printed;
    double tau_T;              // nominal torsional shear stress
    double I_p, r_max;         // polar moment about the lines' centroid and its farthest line end (polar_twist)
    int gov_slot, gov_point;   // the governing point, -1 without one
};

// Steps 1 to 8 of the check: the call's arguments, label and modes, the
// governing results of the record cleared, the corner fillets, the working
// forces, the symmetric mode, the cleared slots and points, the print flags
// (printing the heading of the constructive limits) and the local weld
// record. Sets the record's section_is_weld for a full-penetration butt weld.
void Begin_Line_Section(LineSection* ls, WeldGroup* group, FILE* list, int detail, int limits_print, int sketch,
                        int intermediate_print);

// Step 10: points slightly outside the section's height are moved onto its
// edge; points further away than 0.1 mm are no longer used.
void Clean_Point_Heights(LineSection* ls);

// Clears the line slots, the point table (y 0, z -1) and the point stresses.
void Clear_Line_Section(LineSection* ls);

// The slot of weld number n (1 to 12): the lowest slot carrying it, or -1.
int Weld_Slot_Of_Number(const WeldGroup* group, int n);

// Round bars and tubes: their one circle line.
bool Round_Section_Type(int type);

// Phase 3: the weld lines of the section type, with the checks of every
// line; fills the slots, points, sums, line count, outline size and failed.
void Form_Weld_Lines(LineSection* ls);

// For a group with polar_twist: W_w_t = I_p / r_max, the polar moment of the
// lines about their own centroid over the distance of the farthest line end
// from it (0 without lines).
void Open_Polar_Modulus(LineSection* ls);

// Phase 5b: the list of the weld lines.
void Print_Weld_Line_List(LineSection* ls);

// Phase 6: the torsion decision and the design forces at the centroid.
void Weld_Group_Design_Forces(LineSection* ls);

// Phase 7: the section values of the line cross-section. Returns 1 for an
// empty line cross-section (nothing printed), else 0.
int Weld_Line_Section_Values(LineSection* ls);

// Phases 8 to 13, and 5a. A phase returning 1 ends the check early.
int Distribute_Weld_Forces(LineSection* ls);
void Weld_Point_Stresses(LineSection* ls);
void Print_Weld_Extremes(LineSection* ls);
void Store_Line_Extremes(LineSection* ls);
int Check_Weld_Points(LineSection* ls);
void Print_Weld_Result(LineSection* ls);
void Sketch_Weld_Section(LineSection* ls);

#endif
