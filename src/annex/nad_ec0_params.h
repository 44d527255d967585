// The Eurocode 0 (EN 1990) block of a national-annex set: partial factors
// for actions and combination factors ψ of buildings (Annex A1) and bridges
// (Annex A2). Unlike the other blocks it has no variant.
//
// Section "#EC0" of an annex file (every value with two decimals):
//      28 lines γF,sup γF,inf        buildings, situation by situation, 7 rows each
//      12 lines ψ0 ψ1 ψ2             building categories
//      5                             inner version
//      60 lines γF,sup γF,inf        bridges, situation by situation, 15 rows each
//      14 + 7 + 31 lines ψ0 ψ1 ψ2    road bridges, footbridges, railway bridges
//      1 line a (1, 2, 3+ tracks)
//      12 values ψ2,E (no line end after the last)
// Situations: persistent/transient, accidental, seismic, serviceability/fatigue.
// In the old store the block follows the line " Lastfaktoren <outer version>".

#ifndef GK_ANNEX_NAD_EC0_PARAMS_H
#define GK_ANNEX_NAD_EC0_PARAMS_H

#include <cstdio>

struct NadEc0Params {
    int version;                          // inner version of the section read (0 in the defaults)
    double building_factors[4][7][2];     // [situation][action row][sup, inf]
    double building_combination[12][4];   // ψ0, ψ1, ψ2, ψ2,E per category row
    double bridge_factors[4][15][2];      // [situation][action row][sup, inf]
    double road_bridge_combination[14][3];
    double footbridge_combination[7][3];
    double rail_bridge_combination[31][3];  // ψ1 -0.10 / -0.20 stand for the factor a
    double rail_factor_a[3];              // one track, two tracks, three or more
};

// The recommended factors; version 0.
void NadEc0Params_Defaults(NadEc0Params* block);

// Writes the section body (inner version 5).
void NadEc0Params_Write(FILE* file, const NadEc0Params* block);

// Reads a section body into a block that already holds values: a value that
// cannot be read keeps what the block held. With current_format set (annex
// files) the body starts at the current position; otherwise (a set of the
// old store) the reader first searches, no further than the next "#NAD"
// line, for " Lastfaktoren" and its outer version, and reads nothing without
// it. Inner versions up to 3 have 14 bridge rows (the pedestrian row is made
// equal to the road-traffic row); ψ2,E is read from inner version 5 on.
void NadEc0Params_Read(FILE* file, NadEc0Params* block, int current_format);

// 1 as soon as one of the 383 values differs by more than 0.0001; the version
// is not compared.
int NadEc0Params_Differs(const NadEc0Params* a, const NadEc0Params* b);
// Copies the 383 values, not the version; nothing when either is null.
void NadEc0Params_Copy(NadEc0Params* destination, const NadEc0Params* source);
int NadEc0Params_Check(const NadEc0Params* block);  // always 0

#endif
