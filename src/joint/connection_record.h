// ConnectionRecord: the complete input of one pinned connection of a
// secondary beam and the summary of its last design run; ConnectionSide: one
// of its two secondary-beam sides (side 0 the right, side 1 the left, in
// every per-side field and array); CombinationResult: the results of one
// load case. The program keeps one global record for the whole run; the
// design run works on a calculation copy of it.
//
// Lengths in mm, forces in N, flags 0 off and 1 on. Sub-records are held by
// value and handled by their own operations; the record owns its load cases,
// its preface and its result array. A record that was never initialised is
// still safe to initialise, read or copy into: every member has a defined
// value from construction on.
//
// The input part (from gamma_M on) is what the input file stores; the
// derived and working values are set by the data check and the design and
// are copied but not stored. The text form of the record, with its version
// rules, stands beside the operations in connection_record.cpp.
//
// A bolt layout is a count and 21 distances: [0] the first distance, [k] the
// pitch from row k to row k + 1 (k from 1); only count - 1 pitches carry a
// meaning. At most kLayoutMaxRows rows.

#ifndef GK_JOINT_CONNECTION_RECORD_H
#define GK_JOINT_CONNECTION_RECORD_H

#include <cstdio>

#include "base/case_verdict.h"
#include "joint/joint_loads.h"
#include "joint/print_control.h"
#include "material/fastener_record.h"
#include "material/material_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"
#include "section/section_record.h"

struct ListNotes;

inline constexpr int kLayoutMaxRows = 20;
inline constexpr int kLayoutSlots = kLayoutMaxRows + 1;
// Bolts per row at the main beam (n_x_ht): 2, or 4 for two columns each side.
inline constexpr int kMainBeamColumnsMax = 4;
inline constexpr int kBoltsPerSideMax = 30;

inline constexpr int kSideRight = 0;
inline constexpr int kSideLeft = 1;

// Connection types.
inline constexpr int kTypeCleatsBoltedWelded = 0;  // "Winkelprofile geschraubt/geschweißt"
inline constexpr int kTypeCleatsBolted = 1;        // "Winkelprofile geschraubt/geschraubt"
inline constexpr int kTypeEndPlate = 2;            // "Stirnplatte"
inline constexpr int kTypeFinPlate = 3;            // "Fahnenblech"
inline constexpr int kTypeNone = 4;                // "kein Anschlusstyp"

// Supports ("Anschluss am").
inline constexpr int kSupportBeamWeb = 0;       // "Trägersteg"
inline constexpr int kSupportColumnFlange = 1;  // "Stützenflansch"
inline constexpr int kSupportPlate = 2;         // "Blech"

// Design codes and methods.
inline constexpr int kCodeEc3 = 0;
inline constexpr int kCodeDin18800 = 1;
inline constexpr int kMethodConventional = 0;
inline constexpr int kMethodEccs = 1;
// The partial factor γ_Mu of the ECCS method's tension checks (the tie force
// an accidental situation): every resistance of the normal-force half that
// the record's γ_M2 divides in the conventional method, its bolts in shear,
// bearing and tension, the net sections and the blocks torn out.
inline constexpr double kEccsGammaMu = 1.1;

// The plates of a side.
inline constexpr int kEndPlate = 0;
inline constexpr int kFinPlate = 1;

// The results of one load case. "Pair" fields hold the right side's value
// first and the left side's second. A utilisation is a fraction (1.0 =
// 100 %); a value Verdict_Not_Determinable stands for a check without result. The entry is
// zero-filled when the array is allocated.
struct CombinationResult {
    double N_Ed[2];    // normal force of the side (tension positive)
    double M_y_Ed[2];  // moment about y at the hinge, N mm
    double V_z_Ed[2];  // shear force V_z
    double M_z_Ed[2];  // moment about z, N mm
    double V_y_Ed[2];  // lateral shear force V_y
    double M_T_Ed[2];  // torsion handed from the bolts at the main beam to the plate, N mm
    double U_sigma[2];     // cross-section of the secondary beam ("Querschnitt")
    double U_ct[2];        // c/t of the secondary beam
    double U_v[2];         // connection under shear ("Querkraftanschluss")
    double U_t[2];         // connection under tension ("Normalkraftanschluss")
    double U_vt[2];        // fasteners under shear and tension
    double U_w[2];         // welds ("Schweißnähte")
    double U_w_hollow[2];  // weld of the slotted hollow section
    double U_a[2];         // the connection as a whole at the side
    double U_y_bolt_HT[2][kBoltsPerSideMax];  // bearing of each bolt at the main beam, horizontal
    double U_z_bolt_HT[2][kBoltsPerSideMax];  // and vertical
    double U_v_bolts[2];  // bolts in shear and
    double U_t_bolts[2];  // in tension, entering their interaction
    double U_vN_bolts[2]; // bolts at the secondary beam under shear and normal force together
                          // (conventional): a utilisation of its own, no resistance
    double t_req[2];      // required thickness of the main-beam member, mm
    double min_V_Rd[2];   // smallest shear resistance of the side
    double min_N_Rd[2];   // smallest tying resistance of the side
    int V_Rd_undetermined[2];  // k of the first V_Rd,k in the side's minimum not determined (0: none)
    int N_Rd_undetermined[2];  // the same of N_Rd,k
    double U_v_computed[2];    // largest ratio V_Ed / min V_Rd as computed, before ratio_band
    double U_t_computed[2];    // the same of N_Ed / min N_Rd
    double ratio_band;         // what these ratios may exceed 1 by and count as 1 in U_v, U_t
    double U_both_sided;  // largest utilisation of a bolt through the main-beam web loaded from both sides
    int closing_a;        // closing values of the design run
    int closing_b;
    unsigned flags;       // kResult* bits
    CaseVerdict verdict;  // every result of the case's design, as the final result reads them
};

// Bits of CombinationResult::flags.
inline constexpr unsigned kResultRedistributionNotEnsured = 1;
inline constexpr unsigned kResultLeftNotVerified = 2;
inline constexpr unsigned kResultRightNotVerified = 4;
inline constexpr unsigned kResultWeldAbovePlate = 8;

struct ConnectionSide {
    int present = 0;      // a secondary beam is connected on this side
    int side_option = 0;  // stored with the side
    SectionRecord beam;   // the secondary beam ("Nebenträger")
    SectionRecord cleat;  // angle (or tee) of cleat connections
    PlateRecord plates[2] = {};  // [kEndPlate] t projection, b width, l height;
                                 // [kFinPlate] t thickness, b height, l projection
    double b_a = 0.0;  // length of the cleats (element height of types 0 and 1)
    double e_o = 0.0, e_u = 0.0;  // depth of the top and the bottom notch
    double a_o = 0.0, a_u = 0.0;  // their lengths
    double s = 0.0;     // gap between the secondary beam's end and the main beam
    double ue_o = 0.0;  // top of the secondary beam to the top of the element
    double h_o = 0.0;   // top of the main beam to the top of the secondary beam
    int notch_ep_o = 0, notch_ep_u = 0;  // the top and the bottom notch exist
    int notch_drilled = 0;  // "Ausführung der Ausklinkungen mit Bohrung"
    double r_notch = 0.0;   // "Bohrradius"
    int centred = 0;        // "Anschluss mittig auf Nebenträger anordnen"
    int web_reinforced = 0; // "Winkelschenkel wirken als Stegverstärkung" (type 0)

    FastenerRecord fastener_a = {};  // bolts at the main beam
    int bolt_opts_ht = 0;            // 1: thread in their shear plane
    int n_z_ht = 0;                  // rows
    double e_z_ht[kLayoutSlots] = {};
    int n_x_ht = 0;         // layout kind: 2 one bolt each side of the web per row, 4 two
    double e_x0_ht = 0.0;   // edge distance 1
    double p_x_ht = 0.0;    // edge distance 2 (layout kind 4)

    FastenerRecord fastener_b = {};  // bolts at the secondary beam
    int bolt_opts_nt = 0;
    int n_z = 0;  // "Anzahl der Schraubenreihen vertikal"
    double d_z[kLayoutSlots] = {};
    int n_y = 0;  // "Anzahl der Schraubenreihen horizontal"
    double d_y[kLayoutSlots] = {};

    double a_w = 0.0;   // "Dicke je Naht"
    double a_w2 = 0.0;  // "Dicke je Stirnnaht" or "Dicke je Naht am Hohlprofil"

    // Working values of the data check: copied with the side, not stored.
    double ue_u = 0.0;  // bottom of the element above the bottom of the secondary beam
    double h_u = 0.0;   // bottom of the secondary beam below the bottom of the main beam
    int notch_o = 0, notch_u = 0;  // the notches are active
    double e_x = 0.0;       // the hinge from the axis of the main member, horizontally
    double e_z_w = 0.0;     // eccentricities of the weld group
    double e_x_w = 0.0;
    double e_z_w_FB = 0.0;

    // Summary of the side, written by the design run, reset with the results.
    double V_Rd_HT = 0.0, N_Rd_HT = 0.0;  // resistances at the main beam
    double V_Rd_NT = 0.0, N_Rd_NT = 0.0;  // at the secondary beam
    double V_Rd_bearing_HT = 0.0;
    int bearing_check_no_HT = 0;
    double t_req_HT = 0.0;
    double U_max = 0.0;  // the side's overall utilisation ("Gesamt")
};

struct ConnectionRecord {
    int code = kCodeEc3;
    int verify = 1;              // checks are run ("ohne Nachweisführung" is its negation)
    int check_connection = 1;    // "Nachweis der Verbindung"
    int check_section = 1;       // "Querschnittsnachweis des Nebenträgers"
    int section_method = 0;      // 1 "Elastisch-Plastisch", 0 "Elastisch-Elastisch"
    int notch_region_only = 1;   // "nur im Bereich von Ausklinkungen"
    int check_welds = 1;         // "Nachweis der Schweißnähte"

    // The input part.
    double gamma_M = 0.0;        // "Materialsicherheitsbeiwert" (DIN 18800)
    SafetyFactorSet safety = {};
    int type = kTypeCleatsBoltedWelded;
    int weld_method = 1;         // 1 directional, 0 simplified
    int method = kMethodConventional;
    int support = kSupportBeamWeb;
    int hinge_at_main_beam = 1;  // fin plate: 1 "Gelenk am Hauptträger", 0 "am Nebenträger"
    SectionRecord main_beam;
    ConnectionSide side[2];
    int uniform_grade = 1;       // "einheitliche Stahlsorte für alle Verbindungsbleche"
    MaterialRecord uniform_material = {};
    int uniform_bolts = 1;       // "einheitliche Schrauben für alle Verbindungselemente"
    FastenerRecord fastener = {};
    int uniform_thread = 0;      // 1 "Gewinde liegt in der Scherfuge"
    int check_spacings = 0;      // "Schraubenabstände überprüfen"
    int model_safety = 0;        // "Sicherheit der Modellbildung ... überprüfen"
    int ignore_prerequisites = 0;
    int no_contact_pressure = 0;
    double contact_height = 0.0; // stored with the hinge position
    double bearing_share_slotted = 0.0;  // "Langloch: Lochleibungsanteil || Längsachse", 0 to 1
    int no_bearing_limit = 0;    // "Lochleibung am Nebenträger-Steg ... nicht begrenzen"

    // Derived values: set by the data check and the design, copied, not stored.
    double derived_spare = 0.0;
    double main_height = 0.0;    // reference height of the main member (D1)
    double e_HT = 0.0;           // main-member axis to its contact face (D2)
    int subcomponent_a = 0;
    int subcomponent_b = 0;
    int derived_flag = 0;

    JointLoadSet loads;
    PrintControl print_control = {};

    // Results of the last design run: one entry per load case, owned. The
    // load table may grow on its page before the next run: results_count
    // is the number of entries the array holds, which readers keep within.
    CombinationResult* results = nullptr;
    int results_count = 0;
    double U_max = 0.0;          // the largest utilisation
    double U_ct_max = 0.0;       // the largest c/t utilisation
    int governing = -1;          // governing load case, -1 none
    int not_provable = 0;        // a check could not be carried out
    int prerequisites_waived = 0;  // a prerequisite failed that "Voraussetzungen ignorieren" waived
    int viewer_on = 0;           // the 3D viewer shows the connection
    int active_cases = 0;        // run flags of the design
    int verifying = 0;
    // The notes of the list the design run writes (the remark legend and the
    // EC 3-1-8 hint it owes): set by the run on its calculation copy for the
    // run's length, null otherwise. Neither copied nor stored.
    ListNotes* notes = nullptr;
    // The verdict record of the load case being designed, into which its
    // checks record their results: set by the run on its calculation copy
    // while the case is designed, null otherwise (the checks without load
    // case and a side designed alone record nowhere). Neither copied nor
    // stored.
    CaseVerdict* verdict = nullptr;
};

// Initial values of a component without input file: the leading flags
// 0, 1, 1, 1, 0, 1, 1, viewer off, the input part cleared, one empty load
// case, the print control's defaults and a fresh result array; the loads'
// lateral-shear column switch set (no file has filled them).
void ConnectionRecord_Init(ConnectionRecord* record);

// The defaults ("voreingestellte Werte") that a read error falls back to:
// angle cleats bolted/bolted of an IPE300 on the right of an IPE400, with
// the active annex's safety factors. Returns the data check's result.
int ConnectionRecord_SetDefaults(ConnectionRecord* record);

// Resets the input part (from gamma_M on) and the derived values to their
// initial values; loads, print control and results are left alone.
void ConnectionRecord_Clear(ConnectionRecord* record);

// A deep copy of the leading flags, the viewer flag, the input part, the
// derived values, the loads and the print control into a destination reset
// as the defaults begin; the destination's result array is fresh. Returns
// 0, or 1 when either is null (nothing happens then).
int ConnectionRecord_Copy(const ConnectionRecord* source, ConnectionRecord* destination);

// 1 when the geometry of the two records agrees (main-beam section, type,
// support, both sides with sections, plates, lengths within 0.01, flags,
// fasteners and layouts, the side's working values, D1 and D2 within 0.01),
// 0 when they differ or either is null. Codes, check switches, factors,
// the uniform grade and bolts, methods, options, loads, print control and
// results are not compared.
int ConnectionRecord_Compare(const ConnectionRecord* a, const ConnectionRecord* b);

// Frees the result array and allocates max(1, count) zero-filled entries,
// raising a count of load cases below 1 to 1; resets the summary (the
// sides' summaries, U_max, U_ct_max, not_provable and the run flags 0,
// governing -1). Running out of memory ends the program.
void CombinationResults_Alloc(ConnectionRecord* record);

// Frees everything the record owns (sections' arrays, load cases, preface,
// results); the record is then empty and may be initialised or read again.
void ConnectionRecord_Release(ConnectionRecord* record);

// The text form (input file and exchange file). Write returns 0, or 1 as
// soon as a write fails (the rest is not written). Read returns 0 on
// success, 2 when the file holds no data (a negative version: the record
// then has its defaults), 1 on a read error: the record then holds what was
// read so far and must not be used; ConnectionRecord_Read_Error names what
// failed and the line. A file of this version must hold on each line the
// values the writer puts there, and nothing may follow the record but blank
// lines and the annex block; the stream must be able to seek (a file). After
// a successful read the stream stands right after the record. A read that
// gives 0 or 2 clears the loads' lateral-shear column switch (the page
// shows the V_y columns of a file read); a read error leaves it as it was.
int ConnectionRecord_Write(FILE* file, ConnectionRecord* record);
int ConnectionRecord_Read(FILE* file, ConnectionRecord* record);
const char* ConnectionRecord_Read_Error();

// Sides.
void ConnectionSide_Init(ConnectionSide* side);
void ConnectionSide_Copy(const ConnectionSide* source, ConnectionSide* destination);
// The same; nothing when either is null.
void ConnectionSide_CopyChecked(const ConnectionSide* source, ConnectionSide* destination);
// Frees what the side's sections own.
void ConnectionSide_Release(ConnectionSide* side);

// Getters by connection type t (0 for a type they do not cover).
int Side_Is_Hollow(const ConnectionSide* side);  // present with a secondary beam of type 8 or 9
int Any_Side_Hollow(const ConnectionRecord* record);
int Has_Slotted_Holes(const ConnectionRecord* record);
double Side_Element_Height(int t, const ConnectionSide* side);
double Side_Element_Projection(int t, const ConnectionSide* side);
double Side_Element_HalfWidth(int t, const ConnectionSide* side);
double Side_Element_Thickness_NT(int t, const ConnectionSide* side);
double Side_Element_Thickness_HT(int t, const ConnectionSide* side);
// The side's hinge from the support's face toward the secondary beam (0 where
// the hinge lies at the face): its e_x less the support's own e_HT. Levers of
// the connection's parts are measured from the hinge, never from the axis.
double Side_Hinge_From_Face(const ConnectionRecord* record, const ConnectionSide* side);

// With the uniform grade on: the checked uniform material, each with its own
// thickness, for the main beam, both sections and both plates of each side.
// With uniform bolts on: the checked uniform fastener for the main-beam and
// secondary-beam bolts of both sides (normal holes at the main beam) and the
// uniform thread flag for all four thread flags.
void Apply_Uniform_Grade_And_Bolts(ConnectionRecord* record);

#endif
