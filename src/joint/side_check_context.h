// The working state of one side check at the main beam: what the flow of
// Check_SideComponents derives once (element, method constants, geometry,
// bolt coordinates, loads, contact) and what the single checks hand back
// (their numbered resistances and whether one failed). Every check of the
// side receives it; nothing outside the side checks keeps one.
//
// Coordinates of the bolts of one load-carrying part (one angle, or the
// whole end plate or T-flange): y across the web from the web axis, z
// downwards from the top edge of the element; bolts are numbered row by row.
// Lengths mm, forces N, moments N mm.
//
// This header is internal to the joint checks: it names the printed line
// prefix and the multiplication sign as the report prints them.

#ifndef GK_JOINT_SIDE_CHECK_CONTEXT_H
#define GK_JOINT_SIDE_CHECK_CONTEXT_H

#include <cstdio>

#include "joint/connection_record.h"
#include "material/material_grades.h"

// The text that begins every printed line and the multiplication sign of
// printed formulas (superscript dot).
inline const char* const& Print_Prefix = Lib_Line_Prefix;
inline const char* const& Times_Sign = Lib_Mult_Dot;

// The print level handed to Block_Tearing_Resistance: from the standard
// extent on its line comes with the block's form (concentric or eccentric)
// and the areas A_nt, A_nv it takes, so that it can be recomputed by hand.
inline int Block_Tearing_Print_Level(int level) { return level == 1 ? 2 : level; }

inline constexpr int kSideBoltsMax = 100;       // room of the coordinate arrays
inline constexpr int kSideShearChecks = 8;      // candidates V_Rd,1 .. V_Rd,8
inline constexpr int kSideNormalChecks = 4;     // candidates N_Rd,1 .. N_Rd,4
inline constexpr double kNotLimited = 1e20;     // a resistance without limit

// The connecting element at the main beam.
enum class SideElement { EndPlate, AngleLeg, TFlange };

struct SideCheck {
    ConnectionRecord* rec = nullptr;
    ConnectionSide* side = nullptr;
    CombinationResult* comb = nullptr;  // null: resistance run without load case
    int s = 0;                          // side index
    FILE* list = nullptr;               // the stream while printing (a stream and level >= 1), else null
    int level = 0;                      // results_level
    int inter = 0;                      // intermediate_results
    int mode = 0;                       // 0 normal, 1 required thickness

    SideElement element = SideElement::EndPlate;
    const char* name = "";  // "Stirnplatte", "Winkelschenkel 2", "T-Flansch"
    const char* sub = "";   // "p", "a2", "t"
    int eccs = 0;
    double gamma_tension = 0.0;  // partial factor of the bolts in tension
    double c_group = 1.0;        // factor on the bolt-group shear resistance
    double c_gross = 1.0;        // divisor of the gross shear resistance

    // Geometry of the element and its bolts.
    double h_el = 0.0, projection = 0.0, b_h = 0.0, t_el = 0.0;
    double f_y = 0.0, f_u = 0.0;  // of the element at its thickness
    const MaterialRecord* element_material = nullptr;
    int n_z = 0, n_x = 0;
    double e_z = 0.0, e_z_u = 0.0, e_x = 0.0, p_x = 0.0;
    const double* p_z = nullptr;  // p_z[k]: pitch from row k to row k + 1 (k from 1)
    double y_out = 0.0, y_in = 0.0;
    int columns = 0;  // of one load-carrying part
    int n = 0;        // bolt coordinates of one load-carrying part
    int n_tot = 0;    // all bolts of the side
    double y[kSideBoltsMax] = {};
    double z[kSideBoltsMax] = {};
    double y_V = 0.0, z_V = 0.0, y_0 = 0.0;

    // Loads of the load-carrying part (halved for angle cleats) and of the side.
    double V = 0.0, V_y = 0.0;
    double V_Ed = 0.0;  // V_z_Ed of the side, unhalved
    double N = 0.0;     // N_Ed of the side

    // Contact pressure and the point cross-section.
    int contact = 0;
    double h_D = 0.0;
    double M_rest = 0.0;  // largest unresisted eccentricity moment
    int eccentric = 0;    // conventional: an unresisted moment above 0.001 remains

    // The numbered resistances and the run's verdict.
    double V_Rd[kSideShearChecks] = {};
    int nV = 0;
    double N_Rd[kSideNormalChecks] = {};
    int nN = 0;
    int failed = 0;
    double U_member = 0.0;  // largest bolt utilisation of the bearing on the main-beam member
    double l_eff_tstub = 0.0;  // effective length of the element's T-stub, for the web in tension
};

// Takes the next number for a shear (or normal-force) resistance; returns
// the number (1 ...), or 0 when the list is full (the value is then dropped).
int Side_Add_Shear_Resistance(SideCheck* c, double V_Rd);
int Side_Add_Normal_Resistance(SideCheck* c, double N_Rd);

// The next number a shear or normal-force resistance would take.
inline int Side_Next_Shear_Number(const SideCheck* c) { return c->nV + 1; }
inline int Side_Next_Normal_Number(const SideCheck* c) { return c->nN + 1; }

// The red line of a component whose data check failed.
void Side_Print_Data_Check_Error(const SideCheck* c);

// Keeps the governing shear utilisation U_v of the side: the new value
// replaces the stored one when the stored one is determinable and the new
// one is larger or not determinable (Verdict_Not_Determinable).
void Side_Update_U_v(SideCheck* c, double U);

// The forces of bolt i under the vertical force V of the load-carrying part
// alone: about the contact point when contact pressure is present, else
// elastically about the centroid of the group. Returns the resultant.
double Side_Bolt_Force_Vertical(const SideCheck* c, int i, double* T_y, double* T_z);

// A utilisation in the window (1, 1.001) counts as exactly 1.
inline double Snap_Utilisation(double U) { return (U > 1.0 && U < 1.001) ? 1.0 : U; }
// Beside a utilisation that Snap_Utilisation counted as 1 (raw, as
// computed): the band that did it.
inline const char* Snap_Note(double raw) { return (raw > 1.0 && raw < 1.001) ? "  (0.1% Toleranz)" : ""; }

// The first steps of the flow: the element with its names and method
// constants (false for a side without element at the main beam), then the
// geometry and the bolt coordinates.
bool Choose_Side_Element(SideCheck* c);
void Derive_Side_Geometry(SideCheck* c);

// The checks of the side, in the order the flow runs them. Each prints its
// derivation while c->list is set, adds its resistance to the numbered list
// and raises c->failed when a component failed.

// Bolts at the main beam in shear (normal mode) and in tension.
void Check_Bolts_In_Shear_HT(SideCheck* c);
void Check_Bolts_In_Tension_HT(SideCheck* c);

// Bolt bearing on the connecting element or on the main-beam member.
enum class BearingPlate { Element, Member };
void Check_Bolt_Bearing_HT(SideCheck* c, BearingPlate plate);
// The distances of bolt row k (0-based) in the load direction and of column
// col across it, as the per-bolt bearing uses them.
void Bearing_Row_Values(const SideCheck* c, BearingPlate plate, int k, double* e1, double* p1);
void Bearing_Column_Values(const SideCheck* c, BearingPlate plate, int col, double e_f, double* e2, double* p2);

// Thickness t and edge distance across e_f of the main-beam member at the
// bolts, and the subscript of t in the required-thickness printout.
struct MemberPlate {
    double t = 0.0;
    double e_f = 0.0;
    const char* t_sub = "w";
};
MemberPlate Main_Member_Plate(const ConnectionRecord* rec, int side, double y_out);
// "Trägersteg", "Stützenflansch" or "Blech".
const char* Main_Member_Name(const ConnectionRecord* rec);

// The required-thickness run of angle cleats and the T-flange, after the
// per-bolt bearing on the main-beam member. A side's governing resistance
// that rests on one not determined, or is missing under a shear force,
// gives no thickness: the line says which resistance is missing, t_req
// stays 0 and the case's record gets a result not determined.
void Required_Thickness_Per_Bolt(SideCheck* c);

// The plate and member checks of the element at the main beam.
void Check_Element_Gross_Net_Shear(SideCheck* c);
void Check_EndPlate_Block_Tearing(SideCheck* c);
// The angle legs: the net section (conventional; ECCS has it with the gross
// one) and block tearing of each leg, in both methods.
void Check_AngleLeg_Net_Shear_Block_Tearing(SideCheck* c);
void Check_Element_Bending_Shear(SideCheck* c);
void Check_Beam_Web_Shear_At_Weld(SideCheck* c);
void Check_Element_Bending_Tension(SideCheck* c);
void Check_Column_Flange_Bending(SideCheck* c);
void Check_Beam_Web_Tension(SideCheck* c);
void Check_Element_Compression(SideCheck* c);

// The equivalent T-stub of one half of the element (one angle leg) in
// bending: n_m bolts along the web, end distance e_1, the pitch p_m beside
// the end bolts (four bolts) and p' between the inner ones, and the length
// 2·(e_1 + p_m) + p', e_1 held so that n_z/n_m times that length stays
// within the element's. d_p: the washer diameter, the least p' of one row.
struct ElementTStubModel {
    int n_m = 2;
    double e_1 = 0.0, p_m = 0.0, p_between = 0.0, length = 0.0;
};
ElementTStubModel Element_TStub_Model(const SideCheck* c, double d_p);

// The tying resistance of a column flange: the sum of its n_rows row
// resistances less the largest shortfall of a row group g (the rows first[g]
// .. last[g], 0-based) whose resistance lies above 0.001 and below the sum of
// its rows.
double Column_Flange_Tying(int n_rows, const double* F_row, int n_groups, const int* first, const int* last,
                           const double* F_group);

// The web length in tension behind an end plate that one of its n_z bolt
// rows takes: the T-stub's l_eff, but no more than its share of the web
// l_on_plate that lies on the plate (the rows' lengths do not overlap).
double Web_Length_Per_Row(double l_eff, double l_on_plate, int n_z);

#endif
