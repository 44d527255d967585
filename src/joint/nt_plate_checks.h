// The plate checks of one side at the secondary beam ("NT"), as the bolt
// group check runs them between its bolt checks: the connecting element
// (part 1: cleat leg, fin plate, T-stem or "Anschlussblech") and the
// secondary-beam web (part 2) in gross and net shear, block tearing, bending
// with shear, buckling, the cross-reference of a hollow section's weld, and
// under the normal force in tension, compression and bending (EN 1993-1-8
// 3.10.2, EN 1993-1-1 6.2).
//
// NtPlate_Setup derives once what every check reads from the record; each
// check then opens its own subsection in the list (a level-0 heading with the
// part's name), prints its derivation and result line under the number the
// caller gives, and hands back its resistance (N). A check returns false
// when it is not made in the present case (method, half, hollow beam, no
// bolts, no eccentricity): the caller then keeps the number free (ECCS) or
// gives it to the next check (conventional). A resistance of 0 is "not
// determined", 1e20 (kNotLimited) "not limited".

#ifndef GK_JOINT_NT_PLATE_CHECKS_H
#define GK_JOINT_NT_PLATE_CHECKS_H

#include <cstdio>

#include "joint/connection_record.h"

// The part under verification.
enum class NtPart { Element = 1, Web = 2 };

struct NtPlateCheck {
    ConnectionRecord* rec = nullptr;
    ConnectionSide* side = nullptr;
    CombinationResult* comb = nullptr;
    int s = 0;             // side index
    FILE* list = nullptr;  // the stream while printing (a stream and level >= 1), else null
    int level = 0;         // results_level
    int inter = 0;         // intermediate_results
    int info = 0;          // additional_info: the explanation lines of the elastic resistances

    int type = 0;    // as checked: a hollow beam of type 0 counts as type 1
    int eccs = 0;
    int hollow = 0;  // the element is welded into a slotted hollow section: no bolts
    int n_s = 0;     // shear planes of the bolts: 2 two cleats, 1 fin plate, 0 hollow
    int n_el = 1;    // elements carrying the side together: 2 for two cleats, else 1
    int no_buckling = 0;  // set by the buckling check: z_F <= t_F/0.15, V_Rd,7 repeats V_Rd,6
    const char* part1 = "";  // "Winkelschenkel 1", "T-Steg", "Fahnenblech", "Anschlussblech"
    const char* part2 = "";  // "Trägersteg (NT)", "Hohlprofil (NT)", "Nebenträger"
    const char* label = "";  // "a1", "t", "F", "p"

    // Part 1.
    double h_p = 0.0, a_p = 0.0, t_p = 0.0, f_y = 0.0, f_u = 0.0;
    double r_corner = 0.0;  // corner size of a cleat: root radius, or √2·a of its weld
    // Part 2: the secondary beam.
    double t_w = 0.0, h = 0.0, A_vz = 0.0, z_s = 0.0, f_y_w = 0.0, f_u_w = 0.0;
    int flat_bar = 0;  // section type 1 "Flachstahl"
    int web_plate = 0; // a section whose web is bolted: I and H, channels, tees, Z
    // Factors: γ_M0, γ_M2 of the record (the plates' resistances in both
    // methods), and the γ_M2 of the normal-force half's net sections and
    // blocks: γ_Mu = 1.1 with ECCS (the factor its heading names), else the
    // record's γ_M2.
    double gamma_M0 = 0.0, gamma_M2 = 0.0, gamma_M2_normal = 0.0;
    // Bolts at the secondary beam.
    int n_z = 0, n_y = 0;
    const double* d_z = nullptr;  // [0] top edge of the element to row 1, then the pitches
    const double* d_y = nullptr;  // [0] free end of the element to column 1, then the pitches
    double d_0 = 0.0;    // hole diameter d + Δd
    // The element's hole sizes across the columns (y: oversize and slots in
    // y) and along them (z: oversize and slots in z), which its net sections
    // and tearing blocks deduct; the web has normal holes.
    double d_0_y = 0.0, d_0_z = 0.0;
    // Loads of the side.
    double V_z = 0.0, V_y = 0.0, N = 0.0, M_t_Ed = 0.0;

    int failed = 0;  // a component's data check failed
};

// Fills c for side (0 right, 1 left) and the load case in comb (null: no
// loads). The type as checked follows the bolt group check: type 0 with a
// hollow beam is type 1. Returns false for a side that is absent or whose
// type has no checks at the secondary beam.
// The record must not be null and side is kSideRight or kSideLeft
// (preconditions, base/precondition.h).
bool NtPlate_Setup(NtPlateCheck* c, ConnectionRecord* rec, CombinationResult* comb, int side, FILE* stream,
                   int results_level, int intermediate_results, int additional_info);

// Gross and net shear (ECCS, beam not hollow): part 1 gross n_el·V_pl/1.27,
// part 1 net n_el·V_u, the web gross V_pl and, in the same subsection, net V_u.
bool NT_Gross_Shear_Element(NtPlateCheck* c, int number, double* V_Rd);
bool NT_Net_Shear_Element(NtPlateCheck* c, int number, double* V_Rd);
bool NT_Gross_Shear_Web(NtPlateCheck* c, int number, double* V_Rd);
bool NT_Net_Shear_Web(NtPlateCheck* c, int number, double* V_Rd);

// Block tearing, in the shear half (eccentric; the web of a flat bar or of a
// section with a web) or the normal half (under tension, in both methods,
// with the record's γ_M0 and gamma_M2_normal; concentric where the beam's axis, in which
// the force acts, passes through the bolts' centre, else eccentric). Made
// with at least one bolt row and column; the caller
// calls it only when the bolts carry load. The element's value counts n_el
// times. Each prints its form and its areas A_nt, A_nv from the standard
// extent on.
//
// Each plane deducts the holes it crosses at their size in its direction:
// the element's oversized or slotted holes, the web's normal ones (as its
// bearing takes them).
//
// The shear half: a downward shear (V_z >= 0) makes the bolts push the
// element down and the web up, uplift the other way round. The block tears
// out towards the edge they push to: the shear plane runs along the bolt
// line from the row farthest from that edge to the edge, the tension plane
// from that row to the part's end (the element's free end, the beam's end).
// The element's edges are its own; a web's are the notch's where the beam is
// notched, else the beam's (the flange is not counted: only the web's
// thickness resists).
//
// The normal half: the tensile force pulls the element towards its free end
// and the web towards the beam's end. The least of the closed tear-outs
// governs: the group between its outer rows with two shear planes along
// them; and, where the edge is free across the tension plane (the element's
// and a flat bar's edges, a web's where a notch reaches beyond that plane),
// the block from the outer row up (down) to the edge with one shear plane
// along that row.
bool NT_Block_Tearing_Shear(NtPlateCheck* c, NtPart part, int number, double* V_Rd);
bool NT_Block_Tearing_Normal(NtPlateCheck* c, NtPart part, int number, double* N_Rd);

// Whether the secondary beam's web is torn out in the shear half: a flat bar
// or a section with a web, with at least one bolt row.
bool NT_Web_Tears_In_Shear(const ConnectionSide* s);

// Bending of part 1 in the shear half: ECCS "mit Biegung" at the support
// (1e20 when b_F >= 2.73·z), conventional "mit Biegung und Schub" at the
// secondary beam, at the first bolt column with the holes deducted (cleats,
// fin plate hinged at the main beam) or, for a fin plate hinged at its
// bolts, beside the weld and at the bolt column nearest the weld with the
// holes deducted.
bool NT_Element_Bending(NtPlateCheck* c, int number, double* V_Rd);

// Buckling of part 1 (ECCS): 1e20 when z_F exceeds t/0.15, else the value of
// the bending check (bending_number, V_bending).
bool NT_Element_Buckling(NtPlateCheck* c, int number, int bending_number, double V_bending, double* V_Rd);

// The cross-reference of a hollow beam to the weld check of its element;
// no resistance.
void NT_Hollow_Connection(NtPlateCheck* c);

// Under the normal force: the part in tension (net section with the record's
// γ_M2 in both methods; a welded element of a hollow beam on its gross
// section) or compression, and in bending from
// the eccentricities (conventional method; the web only for a fin plate on a
// flat bar under tension). Part 2 is not checked for a hollow beam, its
// tension and compression only for a flat bar. The element's value counts
// n_el times.
bool NT_Normal_Force(NtPlateCheck* c, NtPart part, int number, double* N_Rd);
bool NT_Normal_Bending(NtPlateCheck* c, NtPart part, int number, double* N_Rd);

#endif
