// The working state of one bolt-group check at the secondary beam: what the
// flow of Check_BoltGroup derives once (the parts under verification, the
// method constants, the element, the bolt coordinates and the reference
// point) and what the single checks hand back (their numbered resistances,
// the ECCS parts of them, whether a component failed).
//
// Coordinates: y from the free end of the connecting element towards the
// support, z downwards from its top edge; bolts are numbered row by row,
// columns within a row. Lengths mm, forces N, moments N mm.
//
// Internal to the checks at the secondary beam. The plate checks of both
// halves (gross and net shear, block tearing, bending, buckling, tension and
// compression) are those of nt_plate_checks.h, run at their places through
// the Check_Group_Plate_* functions below.

#ifndef GK_JOINT_BOLT_GROUP_CONTEXT_H
#define GK_JOINT_BOLT_GROUP_CONTEXT_H

#include <cmath>
#include <cstdio>

#include "joint/connection_record.h"
#include "joint/nt_plate_checks.h"
#include "material/material_record.h"

inline constexpr int kGroupBoltsMax = 100;    // room of the coordinate arrays
inline constexpr int kGroupShearChecks = 12;  // V_Rd,1 .. V_Rd,12
inline constexpr int kGroupNormalChecks = 9;  // N_Rd,1 .. N_Rd,9
inline constexpr double kGroupNotLimited = 1e20;

enum class GroupHalf { Shear, Normal };
enum class GroupPart { Element, Web };  // part 1 (cleat leg, fin plate, T-stem), part 2 (web or hollow section)

// The fixed numbers of the ECCS shear list.
inline constexpr int kEccsBolts = 1;
inline constexpr int kEccsBearingElement = 2;
inline constexpr int kEccsGrossElement = 3;
inline constexpr int kEccsNetElement = 4;
inline constexpr int kEccsBlockElement = 5;
inline constexpr int kEccsBendingElement = 6;
inline constexpr int kEccsBucklingElement = 7;
inline constexpr int kEccsBearingWeb = 8;
inline constexpr int kEccsGrossWeb = 9;
inline constexpr int kEccsNetWeb = 10;
inline constexpr int kEccsBlockWeb = 11;

struct BoltGroupCheck {
    ConnectionRecord* rec = nullptr;
    ConnectionSide* side = nullptr;
    CombinationResult* comb = nullptr;
    int s = 0;             // side index
    FILE* list = nullptr;  // the stream while printing (a stream and level >= 1), else null
    int level = 0;         // results_level
    int inter = 0;         // intermediate_results
    int additional = 0;    // additional_info
    bool detail = false;   // printing with intermediate results

    int type = kTypeCleatsBolted;  // kTypeCleatsBolted or kTypeFinPlate for the whole call
    bool hollow = false;           // no bolts: the element is welded into a slotted hollow section
    int eccs = 0;
    // The plate checks' own view of the side: it names the parts, the label
    // and the shear planes for the whole call.
    NtPlateCheck plates;
    const char* part1 = "";  // "Winkelschenkel 1", "T-Steg", "Fahnenblech", "Anschlussblech"
    const char* part2 = "";  // "Trägersteg (NT)", "Hohlprofil (NT)", "Nebenträger"
    const char* label = "";  // "a1", "t", "F", "p"
    int n_s = 1;             // shear planes per bolt
    double gamma_normal = 0.0;  // partial factor of the normal-force half (1.1 with ECCS)

    // Part 1 and the loads of the side.
    double h_p = 0.0, projection = 0.0, t_p = 0.0, f_y = 0.0, f_u = 0.0;
    const MaterialRecord* element_material = nullptr;
    double N_Ed = 0.0, V_z_Ed = 0.0, M_y_Ed = 0.0, V_y_Ed = 0.0;

    // The point cross-section.
    int n_z = 0, n_y = 0, n = 0;
    double y[kGroupBoltsMax] = {};
    double z[kGroupBoltsMax] = {};
    double y_0 = 0.0, z_0 = 0.0;
    int hole_kind = 0;     // of the bolts at the secondary beam, in the beam's axes
    int bearing_mode = 0;  // distribution mode of the bearing checks: 0, 1 (slot in y), 2 (slot in z)
    double V_y_load = 0.0, V_z_load = 0.0, M_x_load = 0.0;  // loads of the current distribution
    bool loaded = false, horizontal = false, vertical = false;

    // The numbered resistances; 0 is absent.
    GroupHalf half = GroupHalf::Shear;
    double V_Rd[kGroupShearChecks] = {};
    int nV = 0;  // conventional: numbers taken so far
    double N_Rd[kGroupNormalChecks] = {};
    int nN = 0;
    // The slots a check filled (bit k - 1 for R_Rd,k): an ECCS slot left
    // empty is 0 as well, and is no resistance of 0.
    unsigned V_added = 0, N_added = 0;
    double V1h = 0.0, V1v = 0.0, V2h = 0.0, V2v = 0.0, V8h = 0.0, V8v = 0.0;

    // Conventional: what the shear half's bolt checks gave the normal half
    // (their utilisations under both forces).
    bool shear_bolts_made = false;
    double U_bolts = 0.0, U_bearing_element = 0.0, U_bearing_web = 0.0;
    bool bolts_made = false, bearing_element_made = false, bearing_web_made = false;

    bool failed = false;  // a component's data check failed
};

// The conventional shear half with a normal force as well: the bolt checks
// take the resultant of both forces, so that V_Ed / U is no resistance but
// scales with N_Ed; such a check is a utilisation of its own.
inline bool Group_Combined(const BoltGroupCheck* c) {
    return !c->eccs && !c->hollow && std::fabs(c->V_z_Ed) >= 0.01 && std::fabs(c->N_Ed) >= 0.01;
}

// Stores a resistance of the current half: with ECCS in the shear half under
// its fixed number, else under the next number. Returns the number (0 when
// the list is full and the value was dropped).
int Group_Add_Resistance(BoltGroupCheck* c, int eccs_number, double value);
// The number the next resistance of the current half takes.
int Group_Next_Number(const BoltGroupCheck* c, int eccs_number);

// The red line of a component whose data check failed; marks the call failed.
void Group_Data_Check_Error(BoltGroupCheck* c);

// Running maxima of the side's utilisations: the new value replaces the
// stored one when it is larger or not determinable, unless the stored one is
// itself not determinable (Verdict_Not_Determinable).
void Group_Update_Utilisation(double* stored, double U);

// A utilisation in the window (1, 1.001) counts as exactly 1.
inline double Group_Snap(double U) { return (U > 1.0 && U < 1.001) ? 1.0 : U; }
// Beside a utilisation that Group_Snap counted as 1 (raw, as computed): the
// band that did it.
inline const char* Group_Snap_Note(double raw) { return (raw > 1.0 && raw < 1.001) ? "  (0.1% Toleranz)" : ""; }

// The point cross-section. Group_Build_Points fills the coordinates and the
// reference point; false (with a data-check error line) when the layout
// needs more rows, columns or bolts than the lists hold.
bool Group_Build_Points(BoltGroupCheck* c);
// Distributes the current loads in the mode over every bolt: marks loaded
// bolts and the horizontal and vertical components; false when a loaded
// bolt leaves an eccentricity moment the group cannot carry.
bool Group_Distribute(BoltGroupCheck* c, int mode, bool print);
// The force of bolt i under the current loads in the mode; T_y, T_z its parts.
double Group_Bolt_Force(const BoltGroupCheck* c, int i, int mode, double* T_y, double* T_z);
// The conventional test of the group under all loads (once, before the
// shear half); false when the group cannot carry the eccentricity.
bool Group_Conventional_Points(BoltGroupCheck* c);
// The ECCS loads and distribution of the shear half (N taken as 0) and of
// the normal-force half (V_z taken as 0 and with it its moment: M_y at the hinge).
// Both end the check (false) when the group cannot carry the moment; the
// shear half also when no bolt is loaded.
bool Group_Eccs_Shear_Points(BoltGroupCheck* c);
bool Group_Eccs_Normal_Points(BoltGroupCheck* c);
// With slotted holes: the distribution again in the mode of the slot.
bool Group_Slotted_Points(BoltGroupCheck* c);

// The bolt checks of the current half.
void Check_Group_Bolt_Shear(BoltGroupCheck* c);
void Check_Group_Bearing(BoltGroupCheck* c, GroupPart part);
// The vertical and horizontal distances of bolt (row, col) for the part:
// e and p along each direction.
void Group_Bolt_Distances(const BoltGroupCheck* c, GroupPart part, int row, int col, double* e_v, double* p_v,
                          double* e_h, double* p_h);
// The hole kind seen from a vertical (or horizontal) force, from a kind in
// the beam's axes.
int Group_Hole_Kind_For_Force(int hole_kind, bool horizontal);

// The plate checks of both halves, at their places in the lists: a check
// not made takes no number (conventional) or leaves its fixed number absent
// (ECCS). Each stores its resistance with Group_Add_Resistance under its
// ECCS number (kEccs*), or, at a hollow beam with ECCS, bending as 1 and
// buckling as 2. Block tearing of part 1 in the shear half only when the
// bolts carry load; a plate whose data check fails sets failed and stores
// nothing.
void Check_Group_Plate_Shear(BoltGroupCheck* c, GroupPart part);          // gross (and net) shear
void Check_Group_Plate_Block_Tearing(BoltGroupCheck* c, GroupPart part);  // block tearing
void Check_Group_Plate_Bending(BoltGroupCheck* c);                        // part 1 in bending (and shear)
void Check_Group_Plate_Buckling(BoltGroupCheck* c);                       // part 1 buckling
void Check_Group_Hollow_Connection(BoltGroupCheck* c);                    // "Anschluss des Hohlprofils"
void Check_Group_Plate_Normal(BoltGroupCheck* c, GroupPart part);         // tension (net) or compression
void Check_Group_Plate_Normal_Bending(BoltGroupCheck* c, GroupPart part); // bending under the normal force

#endif
