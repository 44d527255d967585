// TStubCompressionRecord: an equivalent T-stub flange in compression on
// concrete or grout (EN 1993-1-8, 6.2.5): a base plate under a column plate,
// or a T-stub flange with its projections on both sides of the web.
//
// The bearing width c_2 selects the mode: below 0.1 mm a base plate of width
// b_p and length l_p carries a column plate of thickness t_s and width b_s,
// with the projection c_1 on one side; from 0.1 mm on, c_1 and c_2 are the
// projections on both sides of the plate or web of thickness t_s.
// Lengths in mm, stresses in N/mm², forces in N.

#ifndef GK_COMPONENT_TSTUB_COMPRESSION_RECORD_H
#define GK_COMPONENT_TSTUB_COMPRESSION_RECORD_H

#include <cstdio>

#include "material/plate_record.h"
#include "material/safety_factor_set.h"

struct ListNotes;

struct TStubCompressionRecord {
    PlateRecord plate;    // base plate or flange: material, t_p, b_p, l_p
    double beta_j;        // joint coefficient β_j
    double spread_ratio;  // load spreading A_c1/A_c0, limited to 1..9
    double f_ck;          // compressive strength of the concrete or grout
    double c_1;           // projection on the first side
    double c_2;           // projection on the second side; below 0.1: base-plate mode
    double t_s;           // thickness of the column plate (or web)
    double b_s;           // width of the column plate
    double F_c_Ed;        // design compression force
    int owner_value;      // taken over from the owner; not read here
    int check_loads;      // non-zero: F_c,Ed is compared with F_c,Rd
    int print_summary;    // non-zero: the calculation closes with U_max and a verdict
    const SafetyFactorSet* factors;  // borrowed: γM0
    double l_eff;         // results
    double b_eff;
    // The notes of the list the calculation writes into, which its closing
    // explains (null: none). Not stored.
    ListNotes* notes = nullptr;
    // Init leaves these alone; a fresh record starts with zeros.
    int status = 0;       // bit 2: input error or verification failed
    double F_c_Rd = 0.0;
    double c_max = 0.0;
    double U_max = 0.0;
};

// The status bit of an unusable input or a failed verification.
inline constexpr int kTStubCompressionFailed = 2;

// The record of a using program that embeds a T-stub flange in compression:
// the partial factors it lends, the integer Link passes on as the owner value,
// the integer that switches the verification on, and the record itself.
struct TStubCompressionOwner {
    SafetyFactorSet factors;
    int owner_value;
    int check_loads;
    TStubCompressionRecord tstub;
};

// Init_Plate on the plate, β_j 2/3, spread ratio 1.0, f_ck 20, everything
// else up to b_eff 0 and no factors. Null is ignored.
void TStubCompressionRecord_Init(TStubCompressionRecord* rec);

// Init on dest, then (source given) the plate and β_j up to F_c,Ed. The
// integers, the factors and the results of dest keep their initial values.
void TStubCompressionRecord_Copy(const TStubCompressionRecord* source, TStubCompressionRecord* dest);

// Limits the spread ratio to 1..9 (stored back) and checks plate, geometry
// and concrete. Each refusal is a list line (list given) and a message window
// (show set, not in batch); prefix names the component in the plate's
// messages. 1 when the input cannot be used, 0 when it can or rec is null.
int TStubCompressionRecord_Check(TStubCompressionRecord* rec, FILE* list, int show, int prefix);

// Takes over the owner's integers and factors, switches the summary on and,
// for a T-stub flange (c_2 > 0.1), sets l_eff = b_p and b_eff = c_1 + c_2 + t_s
// (both 0 otherwise). Returns the owner; null is returned as it came.
TStubCompressionOwner* TStubCompressionRecord_Link(TStubCompressionOwner* owner);

// The input-file block, version 2: the version, the plate's block, β_j,
// spread ratio, f_ck, F_c,Ed, c_1, c_2, t_s, b_s, and a blank material block
// that keeps the place of a second material. 0 ok, 1 for a null argument or a
// failed write.
int TStubCompressionRecord_Write(FILE* file, const TStubCompressionRecord* rec);

// Reads a block of version 0 to 2; version 0 takes b_s = b_p and
// l_p = t_s + c_1 + c_2. 0 ok, 1 for a null argument, a newer block, a failed
// nested block or too few values (the fields read so far stay).
int TStubCompressionRecord_Read(FILE* file, TStubCompressionRecord* rec);

// The compression resistance F_c,Rd = f_jd · b_eff · l_eff (EN 1993-1-8,
// 6.2.5, with f_jd = β_j · k · f_cd after EN 1992-1-1, 6.7) and, with
// check_loads, the verification of F_c,Ed; level 2 and more prints the
// detailed derivation, 1 the standard one, 0 or less only result lines. The
// record must refer to its factors (Link). 1 when the input is unusable, the
// resistance negative or the verification failed (status bit 2), else 0.
int TStubCompressionRecord_Calc(TStubCompressionRecord* rec, FILE* list, int level);

#endif
