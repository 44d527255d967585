// TStubRecord: one equivalent T-stub flange in tension (EN 1993-1-8, 6.2.4):
// the flange plate with its bolts, where the bolt row (or group of rows) sits
// on it, the optional stiffener, backing plates and web, the design forces per
// row, and the results of the last design.
//
// The column flange and end plate components keep one record, fill it row by
// row, compute its effective lengths (tstub_lengths.h) and design it
// (tstub_design.h). Lengths in mm, forces in N, strengths in N/mm².
//
// Text block: two versions, the outer 8 and the inner 6, then the geometry,
// the flange, the backing plates as a plate block, the bolt, kind, method and
// the row forces, the backing flag and the other plate, the stiffener and the
// web values. The reader accepts every older pair of versions.

#ifndef GK_COMPONENT_TSTUB_RECORD_H
#define GK_COMPONENT_TSTUB_RECORD_H

#include <cstdio>

#include "material/fastener_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"

struct ListNotes;

inline constexpr int kTStubMaxRows = 20;

// Kinds of T-stub.
inline constexpr int kTStubColumnFlange = 0;
inline constexpr int kTStubEndPlate = 1;    // end plate between the beam flanges
inline constexpr int kTStubOverhang = 2;    // overhanging part of the end plate

// Sources of the rules for four bolts per row.
inline constexpr int kFourBoltReport = 0;        // a research project's final report
inline constexpr int kFourBoltDissertation = 1;  // a dissertation
inline constexpr int kFourBoltHandbook = 2;      // a handbook

struct TStubRecord {
    int bolts_per_row;      // 2 or 4 (the layout check makes anything else 2)
    int rows;               // rows n_b taken together; 1 a single row
    int rows_individually;  // 1: a group's lengths from the single rows' values
    int inner_row;          // 1 inner row, 0 outer (end) row
    int beside_stiffener;   // beside a stiffener, or the beam tension flange
    int at_free_edge;       // end plate: the outer row lies at the free tension edge
    int overhang_stiffener; // overhang: an additional stiffener in it
    double e;               // bolt axis to the flange edge
    double p;               // pitch of the rows
    double m;               // bolt axis to the web (root of fillet or weld)
    double m2;              // bolt axis to the stiffener or beam flange
    double e1;              // bolt axis to the free end; 0.1 or less: no free end
    double m1;              // overhang: bolt axis to the root of the tension flange
    double w_overhang;      // overhang: bolt spacing; 0.1 or less: b_p - 2e
    double b_p;             // width of the end plate
    double w;               // four bolts: spacing of outer to inner bolt axis (w2)
    double b_st;            // width of the stiffener or beam flange
    double a_st;            // throat at the tension flange or stiffener; the web weld
    int four_bolt_method;   // kFourBoltReport .. kFourBoltHandbook
    int given_lengths;      // 1: sum_l_eff_1 and sum_l_eff_2 are input
    int distance_check;     // 0 none, 1 with messages, 2 reported but never failing
    double sum_l_eff_1;     // Σl_eff,1 (mode 1)
    double sum_l_eff_2;     // Σl_eff,2 (mode 2)
    PlateRecord flange;     // material, t_f, length l_f
    PlateRecord stiffener;  // tension stiffener, overhang stiffener or web plate
    int backing;            // column flange: backing plates present
    int cleat_leg;          // an end plate's model that stands for a cleat leg
    double t_bp;            // thickness of the backing plates
    FastenerRecord bolt;
    int kind;               // kTStubColumnFlange, kTStubEndPlate, kTStubOverhang
    int mode1_method;       // mode 1 of Table 6.2: 0 method 1, 1 method 2
    double t_other;         // the other clamped plate; 0.1 or less: t_f
    double t_w;             // web of the column or of the T-stub
    int ih2;                // four bolts: non-zero for the connection without overhang
    int no_weld_check;      // 1: the web weld is not checked
    int l_stub;             // computed as an L-stub (one web side only)
    int one_bolt_overhang;  // overhang with two bolts: checked for one bolt
    double F_t_Ed[kTStubMaxRows];  // design tension per bolt of each row
    int check_loads;        // 1: the utilisation is checked against F_t_Ed
    int print_summary;      // 1: the design closes with U_max and the verdict
    const SafetyFactorSet* factors;  // borrowed: γM0, γM2, γM7
    double e_min;           // e_min of Figure 6.8
    double m_design;        // m used by the design
    int use_f_u;            // 1: plastic moments from f_u/γM2
    int weld_both_sides;    // 1: the web is welded on both sides
    // The notes of the list the design writes into, which its closing
    // explains (null: the design's own). Not stored.
    ListNotes* notes = nullptr;
    // Results, written only by the design.
    // Init leaves them alone; a fresh record starts with zeros.
    unsigned status = 0;    // bit 0: check failed or not possible
    double F_T_Rd = 0.0;
    double l_eff_weld = 0.0;
    double zeta_F = 0.0;
    double U_max = 0.0;     // -1 when the design could not be made
};

// Every field its initial value (plates and bolt initialised, four-bolt
// method 2, distance checks 1, one row, web welded on both sides); the
// results are left as they are. Null is ignored.
void TStubRecord_Init(TStubRecord* rec);

// The fields from bolts_per_row through sum_l_eff_2 back to their initial
// values; plates, bolt and everything after them stay.
void TStubRecord_Clear_Geometry(TStubRecord* rec);

// dest initialised, then (source given) every field copied except the two
// sums, which stay 0, and the results, which are not touched.
void TStubRecord_Copy(const TStubRecord* source, TStubRecord* dest);

// The geometry check. Messages go into the list (given) and into message
// windows (show_messages); with_prefix names the T-stub in them. Never stops
// early. 1 when an error was found, else 0 (also for null).
int TStubRecord_Check(TStubRecord* rec, FILE* list, int show_messages, int with_prefix);

// True when l_stub is set and the lengths are given or the T-stub is the
// overhang.
bool TStubRecord_Is_L_Stub(const TStubRecord* rec);

// 0 on success, 1 on a write error, a null argument or more rows than the
// record holds.
int TStubRecord_Write(FILE* file, const TStubRecord* rec);

// 0 on success, 1 on a read error, a refused version, a row count above 20
// or a null argument (what was read so far stays).
int TStubRecord_Read(FILE* file, TStubRecord* rec);

#endif
