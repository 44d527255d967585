// Basic component 19, "Schweißnaht": one weld joining two plates, designed
// through the weld-joint design either by the directional method (the
// design strengths f_1w,d and f_2w,d of conditions 1 and 2) or by the
// simplified method (the resistance per unit length F_w,Rd, times the
// effective length when the weld has one). A both-sided fillet weld doubles
// the result. A member of the basic-component family (basic_component.h).
//
// Text block, version 4:
//   " %d\n"                 version
//   " %lf %d %d %lf\n"      γM2, side, packing, t_packing
//   weld block, plate 1, plate 2
//   " %d %d"                normed, directional
//   " %d %d\n"              0 0 (reserved)
//   reserved empty section block
// input_only is not stored. The reader accepts 0 to 4.

#ifndef GK_COMPONENT_WELD_COMPONENT_H
#define GK_COMPONENT_WELD_COMPONENT_H

#include <cstdio>

#include "component/weld_record.h"
#include "material/plate_record.h"

struct WeldComponent {
    int normed = 1;         // the partial factors follow the annex
    double gamma_M2 = 0.0;
    WeldRecord weld{};
    PlateRecord plate1{};   // "Blech 1"
    PlateRecord plate2{};   // "Blech 2"
    int packing = 0;        // a packing plate lies between the plates (fillet welds)
    double t_packing = 0.0;
    int side = 0;           // 0 both-sided, 1 one-sided left, 2 one-sided right
    int directional = 0;    // 1 directional method, 0 simplified method
    double F_w_Rd = 0.0;    // simplified: N/m, or N with a weld length
    double f_1w_d = 0.0;    // directional results (N/mm²); not cleared by Init
    double f_2w_d = 0.0;
    int input_only = 0;     // only the input check of the weld joint
};

// c must not be null (a precondition, base/precondition.h).
int WeldComponent_Calc(WeldComponent* c, FILE* list, int level);
WeldComponent* WeldComponent_ClearResults(WeldComponent* c);
void WeldComponent_Init(WeldComponent* c);
void WeldComponent_UpdateSafetyFactors(WeldComponent* c);
void WeldComponent_SetDefaults(WeldComponent* c);
// print_passing is handed to the weld's constructive check.
// c must not be null (a precondition, base/precondition.h).
unsigned WeldComponent_Check(WeldComponent* c, FILE* list, int print_passing, int show);
void WeldComponent_Copy(const WeldComponent* source, WeldComponent* dest);
int WeldComponent_Write(FILE* file, const WeldComponent* c);
unsigned WeldComponent_Read(FILE* file, WeldComponent* c);
void WeldComponent_PrintInput(const WeldComponent* c, FILE* list, int level);

#endif
