// The Eurocode 6 (masonry, EN 1996-1-1) block of a national-annex set: the
// partial factors γM of masonry, with its printed table (the page:
// annex_pages/nad_ec6_page.h).
//
// Section "#EC6" (version 1):
//      1
//      variant
//      γM persistent, accidental, seismic, serviceability

#ifndef GK_ANNEX_NAD_EC6_PARAMS_H
#define GK_ANNEX_NAD_EC6_PARAMS_H

#include <cstdio>

struct NadEc6Params {
    int variant;
    double gamma_m_persistent;  // 2.4.3 ULS, persistent and transient situation
    double gamma_m_accidental;  // 2.4.3 accidental situation
    double gamma_m_seismic;     // 2.4.3 seismic situation
    double gamma_m_ser;         // 2.4.4 serviceability
};

// Defaults: variant 0, 1.5, 1.5, 1.5, 1.0. Init: variant 1 and 1.5, 1.3,
// 1.2, 1.0 (null stays null).
void NadEc6Params_Defaults(NadEc6Params* block);
NadEc6Params* NadEc6Params_Init(NadEc6Params* block);
void NadEc6Params_Set_Variant(NadEc6Params* block, int variant);

void NadEc6Params_Write(FILE* file, const NadEc6Params* block);
// Fills the defaults and reads the section; a version below 1 reads only the
// variant.
void NadEc6Params_Read(FILE* file, NadEc6Params* block);

// 1 when both are given, the variants are equal and the values differ by at
// most 0.0001; else 0.
int NadEc6Params_Equal(const NadEc6Params* a, const NadEc6Params* b);
void NadEc6Params_Copy(NadEc6Params* destination, const NadEc6Params* source);

// Items: 0 the ultimate-limit-state factors of 2.4.3, 1 also the accidental
// and seismic rows.
void NAD_EC6_Select_Items();
int NAD_EC6_Item(int k);

// The printed table of the active set's EC6 factors.
void Print_Nad_Ec6_Parameters(FILE* list);


#endif
