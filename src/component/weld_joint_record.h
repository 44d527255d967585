// WeldJointRecord: a weld joining two plates, with the design forces acting
// on it, the choice of verification method and the results of its last
// design. Callers build one with Init_Weld_Joint, fill the weld, the plates,
// the forces and the switches, point safety at their partial factors, and
// hand it to Design_Weld_Joint (weld_joint_design.h); the resistance and
// check functions read and write its fields.
//
// Units: forces in N, moments in Nm, forces per unit length in N/m,
// stresses in N/mm², lengths in mm. The record owns nothing: the plates are
// embedded, the safety-factor set belongs to the caller.
//
// Text block, version 7:
//   " %d\n"                 version
//   weld block, plate 1, plate 2, a plate block of the packing plate (an
//   initialised plate of thickness t_p)
//   " %d %d %lf %lf %lf %lf %lf %lf %lf"   flags, method, N_Ed, V_p_Ed, M_s_Ed, V_s_Ed,
//                                          F_sig, F_tau_s, F_tau_p
//   " %lf %lf %lf %lf %lf %d %d"           sig_s, tau_s, tau_p, F_w_Ed, sig_w_Ed, side, has_packing
//   " %lf %d %lf\n"                        M_p_Ed, reserved_int, reserved_real
// Older blocks: version 0 stored the weld length where V_s_Ed stands now;
// versions 0 and 1 hold no side (both-sided), versions below 6 store the side
// inverted, versions 0 to 2 no packing flag (taken from t_p), versions below
// 4 no M_p_Ed, versions below 7 no reserved pair; versions below 5 stored
// the forces per length of a both-sided weld for half the weld.

#ifndef GK_COMPONENT_WELD_JOINT_RECORD_H
#define GK_COMPONENT_WELD_JOINT_RECORD_H

#include <cstdio>

#include "component/weld_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"

// Option bits of flags.
inline constexpr int kWeldJointSkipLimits = 0x4;   // no constructive checks in the input check
inline constexpr int kWeldJointDirectional = 0x8;  // directional method, else simplified
inline constexpr int kWeldJointInputOnly = 0x10;   // input check only, no resistance verification
inline constexpr int kWeldJointEccentric = 0x20;   // a one-sided weld takes the eccentricity moment
inline constexpr int kWeldJointNoMarks = 0x40;     // no ok / not-ok marks behind utilisations

// Sides.
inline constexpr int kWeldBothSided = 0;
inline constexpr int kWeldOneSidedLeft = 1;
inline constexpr int kWeldOneSidedRight = 2;

// How the design forces are given (method).
inline constexpr int kWeldForcesAsJointForces = 0;  // N_Ed ... V_s_Ed
inline constexpr int kWeldForcesPerLength = 1;      // F_sig, F_tau_s, F_tau_p or F_w_Ed
inline constexpr int kWeldForcesAsStresses = 2;     // sig_s, tau_s, tau_p or sig_w_Ed

struct WeldJointRecord {
    WeldRecord weld{};      // its theta is the angle between the plates
    int side = 0;           // kWeldBothSided, kWeldOneSidedLeft, kWeldOneSidedRight
    PlateRecord plate1{};   // "Blech 1"
    PlateRecord plate2{};   // "Blech 2"; its thickness is the t2 of the formulas
    int has_packing = 0;    // a packing plate ("Futterblech") lies between the plates
    double t_p = 0.0;       // its thickness
    int flags = 0;          // kWeldJoint... bits
    int method = 0;         // kWeldForces...
    double N_Ed = 0.0;      // normal force
    double M_p_Ed = 0.0;    // bending moment parallel to the weld axis
    double M_s_Ed = 0.0;    // bending moment perpendicular to the weld axis
    double V_p_Ed = 0.0;    // shear force parallel to the weld axis
    double V_s_Ed = 0.0;    // shear force perpendicular to the weld axis
    double F_sig = 0.0;     // F_Ed(σ⊥) per length on the effective weld area
    double F_tau_s = 0.0;   // F_Ed(τ⊥)
    double F_tau_p = 0.0;   // F_Ed(τ∥)
    double sig_s = 0.0;     // σ⊥
    double tau_s = 0.0;     // τ⊥
    double tau_p = 0.0;     // τ∥
    double F_w_Ed = 0.0;    // resultant design force per length
    double sig_w_Ed = 0.0;  // resultant design stress
    int reserved_int = 0;
    double reserved_real = 0.0;
    int print_material = 0;    // the printout shows plate 1's thickness and its full material
    int verify = 0;            // design forces are present: verify the utilisation
    int print_summary = 0;     // the design ends its printout with the maximum utilisation
    int skip_input_check = 0;  // the design does not run the input check
    SafetyFactorSet* safety = nullptr;  // γM2; the caller's, not owned
    double l_eff = 0.0;        // effective weld length, set by the input check
    // Results of the last design.
    int status = 0;            // bit 1 input error, bits 1 and 2 a failed verification
    double sig_1_w_Ed = 0.0;   // condition 1 of the directional method
    double sig_2_w_Ed = 0.0;   // condition 2
    double f_1w_d = 0.0;
    double f_2w_d = 0.0;
    double F_w_Ed_res = 0.0;   // resultant force per length used in the simplified check
    double F_w_Rd = 0.0;       // design resistance per length
    double f_vw_d = 0.0;       // design shear strength of the weld
    double A_w = 0.0;          // effective area of plug welds (mm²)
    double a_req = 0.0;        // required throat a_erf
    double U_max = 0.0;        // largest utilisation; -1 after a failed design
};

// The weld as Init_Weld, both plates Init_Plate, t_p 0, every integer,
// force, design value and switch 0, no safety set, l_eff 0. The results
// after l_eff are left as they are (the design clears them). Null is ignored.
void Init_Weld_Joint(WeldJointRecord* joint);

// Initialises dest, then (source given) copies side, has_packing, flags,
// method, the forces and design values, the weld, the plates, t_p and the
// reserved pair. The switches, the safety pointer, l_eff and the results are
// not copied.
void Copy_Weld_Joint(const WeldJointRecord* source, WeldJointRecord* dest);

// Writes the block; 0 on success, 1 for a null pointer or a failed write.
int Write_Weld_Joint(FILE* stream, const WeldJointRecord* joint);

// Reads a block of version 0 to 7 into the record (not initialised first;
// the switches, the safety pointer and the results keep the caller's
// values) and converts older versions. Sets bit 0x20 of flags. The notes on
// converted old blocks are message windows, never shown in batch.
// 0 on success, 1 on a failed item, a failed sub-block or a newer block.
int Read_Weld_Joint(FILE* stream, WeldJointRecord* joint);

#endif
