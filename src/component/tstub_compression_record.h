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

#include "material/plate_record.h"
#include "material/safety_factor_set.h"

struct TStubCompressionRecord {
    PlateRecord plate;    // base plate or flange: material, t_p, b_p, l_p
    double beta_j;        // joint coefficient β_j
    double spread_ratio;  // load spreading A_c1/A_c0; below 0.001 the rule of EN 1992-1-1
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
    // Init leaves these alone; a fresh record starts with zeros.
    int status = 0;       // bit 2: input error or verification failed
    double F_c_Rd = 0.0;
    double c_max = 0.0;
    double U_max = 0.0;
};

// Init_Plate on the plate, β_j 2/3, spread ratio 1.0, f_ck 20, everything
// else up to b_eff 0 and no factors. Null is ignored.
void TStubCompressionRecord_Init(TStubCompressionRecord* rec);

#endif
