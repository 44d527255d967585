// The Eurocode 9 (aluminium, EN 1999-1-1) block of a national-annex set: the
// partial factors of cross-sections, members and joints and the constant C of
// the cross-section check. The connection's partial factors take γM0 and γM1
// from the active block when they follow the aluminium annex.
//
// Section "#EC9" of an annex file, as written (version 5):
//      5
//      variant
//      γM0 γM2 γMp γMw γMs,ser γMs,ult γMa γMp,ser C γM1
// Older versions: 1 ends after γMp, 2 after γMp,ser, 3 and 4 after C; version
// 4 has γM1 right after γM0, the others before 5 set γM1 = γM0.

#ifndef GK_ANNEX_NAD_EC9_PARAMS_H
#define GK_ANNEX_NAD_EC9_PARAMS_H

#include <cstdio>

struct NadEc9Params {
    int variant;          // copy of the set's variant; no EC9 rule depends on it
    int version;          // version of the section read (informative)
    double gamma_M0;      // 6.1.3(1) cross-section failure
    double gamma_M1;      // 6.1.3(1) member (stability) failure
    double gamma_M2;      // 6.1.3(1) fracture in tension
    double gamma_Mp;      // 8.1.1(2) pin connections
    double gamma_Mw;      // welded connections
    double gamma_Ms_ser;  // slip resistance, serviceability
    double gamma_Ms_ult;  // slip resistance, ultimate limit state
    double gamma_Ma;      // adhesive bonded connections
    double gamma_Mp_ser;  // pins, serviceability
    double C;             // 6.2.1(5) constant C of (6.15)
};

// Defaults: variant 0, version 5, 1.10 1.10 1.25 1.25 1.25 1.10 1.25 3.00
// 1.00 and C 1.20. Init gives the same with variant 1 and returns the block.
void NadEc9Params_Defaults(NadEc9Params* block);
NadEc9Params* NadEc9Params_Init(NadEc9Params* block);
void NadEc9Params_Set_Variant(NadEc9Params* block, int variant);

// 1 when both are given, the variants are equal and every value differs by
// at most 0.0001; else 0. The version is not compared.
int NadEc9Params_Equal(const NadEc9Params* a, const NadEc9Params* b);
// Copies the variant and the ten values, not the version.
void NadEc9Params_Copy(NadEc9Params* destination, const NadEc9Params* source);

// Section body; nothing for a null file or block. The writer stops at the
// first failed write; the reader fills the defaults and stops at the first
// item that cannot be read.
void NadEc9Params_Write(FILE* file, const NadEc9Params* block);
void NadEc9Params_Read(FILE* file, NadEc9Params* block);

#endif
