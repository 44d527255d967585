// The family of basic components of EN 1993-1-8 (Table 6.1): what every
// member record shares, and the small helpers of their common operations.
//
// Every member is a plain record that begins with the same head: the normed
// flag (1: the partial factors follow the active national annex, 0: the
// user's own values) and the partial factors it uses; then its inputs and
// embedded records, and at the end the results its Calc writes. Each member
// offers the same operations, named after the record and the slot
// (<Record>_Calc, _ClearResults, _Init, _UpdateSafetyFactors, _SetDefaults,
// _Check, _Copy, _Write, _Read, _PrintInput), with one contract:
//
//   Calc(record, list, level) -> status: clears the results, computes the
//     resistance (in N), stores it and prints the derivation (level < 1 the
//     results only, 1 the formula lines, 2 and more the explanations too).
//     Status 0 for a resistance of at least 0.001, else 1 with one of the
//     family's verdict lines.
//   Check(record, list, int, show) -> 1 when an input cannot be used;
//     messages go into the list and, with show, into message windows.
//   Read(file, record) -> 1 on a short read, a failed embedded block or a
//     newer block; it does not initialise the record first.
//   Calc and Check demand a record: a null one is a broken precondition
//   (base/precondition.h), never a component that holds or an input without
//   fault. Every other operation accepts a null record and then does
//   nothing (Write and Read answer 1).
//
// Text blocks start with their version (" %d\n"); the reader reads the
// groups its stored version holds, in the writer's order; a version of 0 or
// below holds nothing after it. Several blocks carry a reserved empty
// section record, which readers read and discard.

#ifndef GK_COMPONENT_BASIC_COMPONENT_H
#define GK_COMPONENT_BASIC_COMPONENT_H

#include <cstdio>

#include "material/bolted_joint.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"

// The partial factors of the active annex's Eurocode 3 block, as a member's
// UpdateSafetyFactors takes them (γM0, γM1, γM2, ... in the set's fields).
// The set is cleared first; a missing block leaves it zero.
void Component_Annex_Factors(SafetyFactorSet* factors);

// A member's UpdateSafetyFactors: when the record exists and its normed flag
// is set, every partial factor of its head takes the annex value of the same
// name (a member names in its head just the factors it uses); otherwise the
// factors stay as they are.
template <typename Record>
void Refill_Component_Factors(Record* c) {
    if (c == nullptr || !c->normed) return;
    SafetyFactorSet annex;
    Component_Annex_Factors(&annex);
    if constexpr (requires { c->gamma_M0; }) c->gamma_M0 = annex.gamma_M0;
    if constexpr (requires { c->gamma_M1; }) c->gamma_M1 = annex.gamma_M1;
    if constexpr (requires { c->gamma_M2; }) c->gamma_M2 = annex.gamma_M2;
    if constexpr (requires { c->gamma_M3; }) c->gamma_M3 = annex.gamma_M3;
    if constexpr (requires { c->gamma_M7; }) c->gamma_M7 = annex.gamma_M7;
}

// The family's verdict on a resistance: 0 when it is at least 0.001; else 1,
// with the line "Widerstand < 0" and the error mark (not determinable) or
// "Widerstand = 0" and the note mark into the list.
int Component_Verdict(FILE* list, double resistance);

// Reads a block's version and has it checked against the member's own.
// 0 on success, 1 on a read error or a newer block.
int Component_Read_Version(FILE* file, int known_version, int* version);

// The reserved empty section block of a member's text block: written from
// an initialised section record, read into a scratch record and dropped.
// 0 on success, 1 on failure.
int Write_Reserved_Section_Block(FILE* file);
int Read_Reserved_Section_Block(FILE* file);

// The end of the partial-factor line of PrintInput: "  (genormt)" or
// "  (benutzerdefiniert)" and the line end.
void Print_Component_Factor_Origin(FILE* list, int normed);

// Raises or lowers the list indent (cm) around an embedded record's lines.
void Component_Indent(double delta_cm);


// ---------------------------------------------------------------------------
// Names, bolt-component set-up, stiffener rows and the T-stub failure lines.

// The German name of component number (EN 1993-1-8, Table 6.1), the short
// form when short_form is non-zero; "Grundkomponente %d" for a number without
// a name. One static buffer, overwritten by the next call.
const char* Component_Name(int number, int short_form);

// The letter of a connection category, 1 A ... 5 E, from "-ABCDE"; "-" for 0
// and "" outside 0..5. A static text.
const char* Component_Category_Letter(int category);

// The description of a cross-section class 1..4; "" for any other class.
const char* Section_Class_Description(int section_class);

// The local joint of a bolt component: Init_Bolted_Joint, the factor set
// zeroed and given γM2, γM3 and γM7, the joint pointed at it, and a copy of
// the fastener. The set must live as long as the joint is used.
void Component_Joint_Setup(BoltedJoint* joint, SafetyFactorSet* factors, const FastenerRecord* fastener,
                           double gamma_M2, double gamma_M3, double gamma_M7);

// At most this many bolt rows and stiffeners.
inline constexpr int kMaxStiffenerRows = 20;

// position[0] = start, position[i] = position[i-1] + distances[i-1]; nothing
// for a count below 1.
void Cumulative_Positions(int count, double positions[], double start, const double distances[]);

// Bolt rows and stiffeners (or flanges) on one axis growing away from the top
// edge: row 1 at max(first_row, 0), row i one row distance below row i-1;
// stiffener 1 at row 1 + first_stiffener_offset, each further one its
// distance below the one before; the zone of stiffener j reaches
// c_j + width/2 + t_j/2 to each side of it. At most 20 of each count.
//
// 1 when a bolt row conflicts with a stiffener (the first row inside the
// first zone, more than one row above it, or a row strictly inside a zone),
// with a list line and (show) a message window per conflict; 0 otherwise,
// also without rows or stiffeners. The row count is not changed.
int Check_Bolt_Row_At_Stiffener(const int* row_count, const double row_distances[], double first_row,
                                int stiffener_count, const double stiffener_distances[],
                                double first_stiffener_offset, const double thicknesses[], const double c[],
                                double width, FILE* list, int show);

// With more than one row: cuts the row count to the leading rows that lie
// above the last stiffener's zone (position ≤ its upper edge + 0.001). Without
// a stiffener there is no zone and the count stays. The positions are kept in
// module state.
void Limit_Bolt_Rows_Above_Stiffener(int* row_count, const double row_distances[], double first_row,
                                     int stiffener_count, const double stiffener_distances[],
                                     double first_stiffener_offset, const double thicknesses[], const double c[],
                                     double width);

// 1 when 0.001 < x < 2.5 - 0.001.
int Is_Between_Zero_And_2_5(double x);

// Minimum length of a stiffener plate: l_min = 0.5·F_Ed / (t·τ_Rd) + r with
// τ_Rd = f_y / (√3·γM0); 1 when it exceeds the plate's length l by more than
// 0.001 (or γM0, f_y or t is below 0.001), else 0. l_min goes to the result
// pointer. kind non-zero names the length "st", else "R".
int Check_Min_Plate_Length(int kind, const PlateRecord* plate, double r, double t, double F_Ed, double f_y,
                           double gamma_M0, const char* subscript, double* result, FILE* list, int print_mode);

// The red failure lines of an equivalent T-stub; nothing without a stream.
void Print_T_Stub_Length_Failure(FILE* list);
void Print_T_Stub_Resistance_Failure(FILE* list);

// The row positions of the last Limit_Bolt_Rows_Above_Stiffener back to 0.
void Reset_Basic_Component_State();

#endif
