// BoltedJoint: one fastener of a lap joint with the two plates it clamps, the
// geometry of the fastener pattern, the options and check switches of the
// joint, the design forces and the design resistances. It is the working
// record of every resistance of a bolt, rivet, injection bolt, pin or anchor
// bolt: a caller fills a local joint, points it at a SafetyFactorSet and calls
// the resistance functions below, which store each resistance in the joint and
// write their derivation into the printed list when a stream is given.
//
// Resistances here (EN 1993-1-8, Table 3.4, 3.6.1 and 3.8, Table 3.10): the
// shear resistance per shear plane F_v,Rd and the bearing resistance F_b,Rd.
// Tension, punching, slip, block tearing and the pin bearing stress are in
// bolted_joint_tension.h.
//
// Units: lengths in mm, areas in mm², strengths in N/mm², forces in N (the
// pin moments in N·m). Printed forces are in kN, printed areas in cm².
// Print levels: below 1 nothing is printed by the resistance functions, 1 the
// result lines, 2 and above also the intermediate lines; a null stream prints
// nothing.

#ifndef GK_MATERIAL_BOLTED_JOINT_H
#define GK_MATERIAL_BOLTED_JOINT_H

#include <cstdio>
#include <string>

#include "material/fastener_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"

// Bits of joint_flags.
inline constexpr unsigned kJointThreadInShearPlane = 0x8;  // else the shank lies in the plane
inline constexpr unsigned kJointSingleLapOneRow = 0x10;    // single lap, one bolt row in force direction
inline constexpr unsigned kJointCentricGroup = 0x40;       // symmetric group under centric load
inline constexpr unsigned kJointPlate2Unchecked = 0x800;   // plate 2 "(ohne Nachweis)"
inline constexpr unsigned kJointPinNoShear = 0x1000;        // pin design: no shear check
inline constexpr unsigned kJointPinNoBearing = 0x2000;      // pin design: no bearing check
inline constexpr unsigned kJointPinMomentGiven = 0x4000;    // pin design: M_Ed given in m_ed
inline constexpr unsigned kJointPinIsBolt = 0x8000;        // a pin that is a bolt
inline constexpr unsigned kJointPlate1Unchecked = 0x10000;

struct BoltedJoint {
    FastenerRecord fastener;
    PlateRecord plate1;       // plate 1, eye bar 1 of a pin, the steel plate of an anchor bolt
    PlateRecord plate2;       // plate 2, eye bar 2, the concrete section of an anchor bolt;
                              // with two shear planes each of the two outer plates
    int has_packing;          // a packing plate (anchor bolts: a grout layer) lies between the plates
    double t_packing;         // its thickness t_p (t_m of the grout)
    int shear_category;       // 0 none, 1 A, 2 B, 3 C (letter 64 + value)
    int tension_category;     // 0 none, 4 D, 5 E
    unsigned joint_flags;     // kJoint... bits
    double e1_1;              // end distance in force direction at plate 1 (0.001 or less: not given)
    double e1_2;              // end distance at plate 2
    double e2;                // edge distance across the force
    double p1;                // spacing in force direction
    double p2;                // spacing across the force
    int no_distance_check;    // distances and spacings are not checked
    double a_net_slip;        // net area along the critical line through the holes (category C)
    int shear_planes;         // 1 or 2; also the number of friction surfaces
    int slip_class;           // friction-surface class, index of the slip-class table
    double pin_gap;           // clearance between the eye bars of a pin joint
    int pin_geometry;         // pin: 0 none, 1 option A, 2 option B
    int check_punching;
    int check_shear;
    int check_bearing;
    double slot_bearing_percent;  // slotted hole in force direction: share of the bearing kept
    int check_slip;
    int check_net_section;
    int check_tension;
    int check_block_tearing;
    double a_nt;              // net area in tension for block tearing
    double a_nv;              // net area in shear for block tearing
    int check_angle;          // an angle connected by one leg
    int bolts_per_row;
    double a_net_angle;
    double l_j;               // distance between the first and the last fastener in force direction
    // Design forces per fastener.
    double f_v_ed;            // shear (pin joints: the tension force in the plate per pin)
    double f_v_ed_ser;
    double sum_f_v_ed;
    double f_t_ed;            // tension
    double f_t_ed_ser;
    double v_eff_ed;          // shear of block tearing
    double n_ed;              // normal force of the angle
    double m_ed;              // bending moment of a pin given by the user, N·m
    double further_force;
    // Run-time fields (not copied, not stored).
    int show_plates;          // the summary prints the full steel parameters of the plates
    int with_loads;           // design forces are given
    int print_summary;        // the utilisation summary follows the design
    const SafetyFactorSet* safety_factors;  // the partial factors of every resistance; not owned
    int rupture_tension;      // tension against rupture (marks the line; k2 kept)
    unsigned result_flags;
    // Results (never stored).
    double F_v_Rd;            // shear resistance per shear plane
    double F_b_Rd_1;          // bearing at plate 1
    double F_b_Rd_ser_1;
    double F_b_Rd_2;          // bearing at plate 2
    double F_b_Rd_ser_2;
    double F_t_Rd;            // tension
    double B_p_Rd;            // punching
    double F_p_C;             // preload used for slip
    double F_s_Rd;            // slip
    double F_s_Rd_ser;
    double N_net_Rd;
    double V_eff_Rd;          // block tearing
    double N_u_Rd;
    double F_b_Rd_resin;
    double shear_tension_interaction;  // F_v,Ed/F_v,Rd + F_t,Ed/(1.4·F_t,Rd), as computed
    double M_Rd;              // pin values, N·m
    double M_Rd_ser;
    double shear_bending_interaction;
    double sigma_h_Ed_1;      // N/mm²
    double f_h_Rd_1;          // admissible bearing stress of a pin at plate 1
    double sigma_h_Ed_2;
    double f_h_Rd_2;
    double u_max;             // largest utilisation
};

// Init_Fastener, Init_Plate on both plates, categories A and D, one shear
// plane, the check switches of punching, shear, bearing, slip, net section
// and tension on, everything else 0 (no factors). Null is ignored.
void Init_Bolted_Joint(BoltedJoint* joint);

// dest := the defaults, then (source given) the fastener, both plates and
// every input field, the nine design forces included. Run-time fields and
// results keep their defaults. Nothing when dest is null.
void Copy_Bolted_Joint(const BoltedJoint* source, BoltedJoint* dest);

// Text block of the input file, version 7: the version, the fastener, plate 1,
// plate 2 and the packing plate (a default plate of thickness t_packing),
// two lines of 13 and 14 values, then the switches and distances added by the
// later versions and four reserved values. slot_bearing_percent, m_ed and the
// ninth force are not stored. 0 ok, 1 when an argument is null or a write
// fails.
int Write_Bolted_Joint(FILE* file, const BoltedJoint* joint);

// Reads a block of version 0 to 7. A newer block is refused before anything
// changes; otherwise the joint starts from its defaults, so a block cut short
// leaves what was read so far. Version 0 stored t2 as both outer plates
// together: a pin or a double-shear joint gets half of it (with a message when
// show is set and not in batch mode). 0 ok, 1 on any failure.
int Read_Bolted_Joint(FILE* file, BoltedJoint* joint, int show);

// The diameter d that the resistances use: d0 for a rivet, the pin diameter
// for a pin, otherwise d.
double Joint_Fastener_Diameter(const FastenerRecord* f);

// M12 and M14 bolts in 2 mm clearance holes (EN 1993-1-8, Table 3.4): 1 when
// the shear resistance is reduced (factor 0.85, classes 4.8, 5.8, 6.8, 8.8,
// 10.9), else 0 (factor 1.0). The factor is stored when the pointer is given.
int Hole_Reduction_Factor(const FastenerRecord* f, double* factor);

// The heading of that rule in code page 850, named by the bolt's own size
// ("M14-Schraube mit vergrößertem Lochspiel von maximal 2 mm").
std::string Clearance_Rule_Title(const FastenerRecord* f);

// Long joints (EN 1993-1-8, 3.8): F·β_Lf with β_Lf = 1 - (L_j - 15·d)/(200·d)
// limited to 0.75 ≤ β_Lf ≤ 1, when p1 > 0.1 and L_j > p1 + 0.001; else F.
// subscript names the resistance in the printed line ("v", "b").
double Long_Joint_Reduction(const char* subscript, FILE* list, int level, double p1, double L_j, double d,
                            double F);

// F_v,Rd per shear plane = α_v·f_ub·A / γM2 with the reductions for packing
// plates, M12/M14 bolts in 2 mm holes and long joints; stored in F_v_Rd.
// 0 (no check needed, or no such resistance) is a valid result. Returns 1
// when F_v_Rd is not determinable, else 0.
int Fastener_Shear_Resistance(BoltedJoint* joint, FILE* list, int level);

// F_b,Rd = k1·α_b·f_u·d·t / γM2 at plate 2 (plate 2, stored in F_b_Rd_2) or
// plate 1 (any other number, F_b_Rd_1); a pin 1.5·t·d·f_y / γM0. Returns 1
// when the result is not determinable, else 0.
int Fastener_Bearing_Resistance(BoltedJoint* joint, FILE* list, int level, int plate);

#endif
