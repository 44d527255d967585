// The Eurocode 3 (steel) block of a national-annex set: the nationally
// determined values of EN 1993-1-1 and EN 1993-1-2 (part 1) and of
// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 (part 8).
//
// The design code reads the active set's block through Active_NAD_DI3
// (active_nad.h): the partial factors of the connection, the national
// variant switch (German rules in materials, fasteners and welds) and η of
// EN 1993-1-5. The block is stored as the section "#DI3" of an annex file:
//
//      DI3-1 Parameter
//      5 γM0 γM1 γM2 γM0,acc γM1,acc γM2,acc f_general γM,fi
//      λLT,0 β f_given f kc_from_table kc
//      e0 divisors: five elastic, five plastic
//      DI3-8 Parameter
//      5 γM3 γM4 γM5 γM6,ser γM7 γM3,ser
//      shear_lag_note η
//      γMf (damage tolerant low, safe life low, damage tolerant high, safe life high)
//      γM,ser γMu
//
// The variant is not part of the section; it comes from the set's header
// line. Each part carries its own version: a reader takes what that version
// holds and keeps the defaults for the rest.

#ifndef GK_ANNEX_NAD_DI3_PARAMS_H
#define GK_ANNEX_NAD_DI3_PARAMS_H

#include <cstdio>

struct NadDi3Part1 {
    int version;              // version of the part as last read (0 after a failed read)
    double gamma_M0;          // 6.1(1) cross-section resistance
    double gamma_M1;          // 6.1(1) member instability
    double gamma_M2;          // 6.1(1) fracture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;      // the same three in the accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int f_in_general_case;    // 6.3.2.2(2): f applied to χLT in the general case
    double gamma_M_fi;        // EN 1993-1-2, 2.3(1)
    double lambda_LT0;        // 6.3.2.3(1) plateau length of (6.57)
    double beta_LT;           // 6.3.2.3(1) correction factor β
    int f_given;              // 6.3.2.3(2): f given directly
    double f_value;
    int kc_from_table;        // 6.3.2.3(2): kc from Table 6.6 (else kc_value)
    double kc_value;
    double e0_elastic[5];     // 5.3.2(3)b) L/e0 for curves a0, a, b, c, d, elastic analysis
    double e0_plastic[5];     // the same, plastic analysis
};

struct NadDi3Part8 {
    int version;
    double gamma_M3;          // EN 1993-1-8 2.2(2): slip resistance, category C (ULS)
    double gamma_M4;          // injection bolts
    double gamma_M5;          // joints of hollow sections in lattice girders
    double gamma_M6_ser;      // pins at the serviceability limit state
    double gamma_M7;          // preload of high-strength bolts
    double gamma_M3_ser;      // slip resistance, category B (SLS)
    int shear_lag_note;       // EN 1993-1-5 3.3(1): the Note (2 or 3) used for shear lag
    double eta;               // EN 1993-1-5 5.1(2): η for shear buckling
    double gamma_Mf_dt_low;   // EN 1993-1-9 3(7): damage tolerant, low consequence
    double gamma_Mf_sl_low;   // safe life, low consequence
    double gamma_Mf_dt_high;  // damage tolerant, high consequence
    double gamma_Mf_sl_high;  // safe life, high consequence
    double gamma_M_ser;       // EN 1993-6 7.5(1): serviceability
    double gamma_Mu;          // anchorage
};

struct NadDi3Params {
    int variant;              // copy of the set's variant; non-zero: German national rules
    NadDi3Part1 part1;
    NadDi3Part8 part8;
};

// Defaults: the recommended values of the Eurocodes, version 5 in each part,
// variant 0. The German defaults differ in variant 1 and, in part 1, γM1 1.10,
// γM2,acc 1.15, f applied in the general case and the divisors 600, 550,
// 350, 250, 150 for both analyses. Nothing happens for a null block or part.
void NadDi3Params_Defaults(NadDi3Params* block);
void NadDi3Params_Defaults_DE(NadDi3Params* block);
void NadDi3Part1_Defaults(NadDi3Part1* part);
void NadDi3Part1_Defaults_DE(NadDi3Part1* part);
void NadDi3Part8_Defaults(NadDi3Part8* part);

void NadDi3Params_Set_Variant(NadDi3Params* block, int variant);

// The DI3 values are not checked: always 0.
int NadDi3Params_Check(const NadDi3Params* block);
int NadDi3Part1_Check(const NadDi3Part1* part);
int NadDi3Part8_Check(const NadDi3Part8* part);

// Copies every field but the version (the block copy: both parts, not the
// variant). Nothing when either pointer is null.
void NadDi3Params_Copy(NadDi3Params* destination, const NadDi3Params* source);
void NadDi3Part1_Copy(NadDi3Part1* destination, const NadDi3Part1* source);
void NadDi3Part8_Copy(NadDi3Part8* destination, const NadDi3Part8* source);

// 1 when the two differ, else 0. Integers compare exactly, reals with an
// absolute tolerance of 0.0001; versions are never compared. Part 1 compares
// only when both versions are at least 2, part 8 only when both are at least
// 1 (older parts count as equal). A null pointer counts as different.
int NadDi3Params_Differs(const NadDi3Params* a, const NadDi3Params* b);
int NadDi3Part1_Differs(const NadDi3Part1* a, const NadDi3Part1* b);
int NadDi3Part8_Differs(const NadDi3Part8* a, const NadDi3Part8* b);

// Writes the section body (both headings and parts, always version 5);
// nothing for a null file or block.
void NadDi3Params_Write(FILE* file, const NadDi3Params* block);
void NadDi3Part1_Write(FILE* file, const NadDi3Part1* part);
void NadDi3Part8_Write(FILE* file, const NadDi3Part8* part);

// Part readers: fill the defaults, read the version (stored at once) and the
// items that version holds. 0 when everything due was read, 1 when an item
// could not be read (what was read stays, the rest keeps its default).
int NadDi3Part1_Read(FILE* file, NadDi3Part1* part);
int NadDi3Part8_Read(FILE* file, NadDi3Part8* part);

// Reads the section from the current position: defaults first (variant and
// both versions 0), then the parts found under their headings, searching no
// further than the next line starting with "#NAD". With from_annex_file 0 the
// two older layouts of the old store and of old input files are accepted
// (" DI3 Parameter" with the variant before the parts, or " DI3-8 Parameter"
// with the variant, part 1 and six joint factors).
void NadDi3Params_Read(FILE* file, NadDi3Params* block, int from_annex_file);

#endif
