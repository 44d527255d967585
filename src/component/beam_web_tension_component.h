// Basic component 8, "Trägersteg mit Zugbeanspruchung": the web of the beam
// in tension over the effective width b_eff,t,wb, as a rule the effective
// length of the end plate's equivalent T-stub (component 5). EN 1993-1-8,
// 6.2.6.8:
//
//   F_t,wb,Rd = b_eff,t,wb · t_wb · f_y,wb / γM0   (or f_u,wb / γM2)
//
// optionally limited by the welds between end plate and web. A member of
// the basic-component family (basic_component.h).
//
// Text block, version 5:
//   " %d\n"                  version
//   " %lf %lf %lf\n"         t_wb, b_eff_t_wb, γM0
//   material block
//   " %d %d %lf %lf\n"       normed, welds_considered, a_w, γM2
//   " %d\n"                  0 (reserved)
//   reserved empty section block
//   " %d %d %d %lf\n"        0 0 0 0.0 (reserved)
// use_ultimate and weld_kind are not stored. The reader accepts 0 to 5;
// before version 3 no weld data were stored and the welds are not
// considered.

#ifndef GK_COMPONENT_BEAM_WEB_TENSION_COMPONENT_H
#define GK_COMPONENT_BEAM_WEB_TENSION_COMPONENT_H

#include <cstdio>

#include "material/material_record.h"

struct BeamWebTensionComponent {
    int normed = 1;             // the partial factors follow the annex
    double gamma_M0 = 0.0;
    double t_wb = 0.0;          // web thickness
    double b_eff_t_wb = 0.0;    // effective width of the web in tension
    MaterialRecord material{};  // of the web
    int use_ultimate = 0;       // 1: f_u,wb / γM2 instead of f_y,wb / γM0
    int welds_considered = 0;   // the welds between end plate and web limit the resistance
    int weld_kind = 1;          // 1 two fillet welds; otherwise one weld each side, counted with √2
    double a_w = 0.0;           // throat; at least t_wb - 0.001 is a full-penetration weld
    double gamma_M2 = 0.0;
    int result_flag = 0;        // cleared by ClearResults and Calc
    double F_t_wb_Rd = 0.0;     // result (N)
};

// c must not be null (a precondition, base/precondition.h).
int BeamWebTensionComponent_Calc(BeamWebTensionComponent* c, FILE* list, int level);
BeamWebTensionComponent* BeamWebTensionComponent_ClearResults(BeamWebTensionComponent* c);
void BeamWebTensionComponent_Init(BeamWebTensionComponent* c);
void BeamWebTensionComponent_UpdateSafetyFactors(BeamWebTensionComponent* c);
void BeamWebTensionComponent_SetDefaults(BeamWebTensionComponent* c);
// c must not be null (a precondition, base/precondition.h).
unsigned BeamWebTensionComponent_Check(BeamWebTensionComponent* c, FILE* list, int unused, int show);
void BeamWebTensionComponent_Copy(const BeamWebTensionComponent* source, BeamWebTensionComponent* dest);
int BeamWebTensionComponent_Write(FILE* file, const BeamWebTensionComponent* c);
unsigned BeamWebTensionComponent_Read(FILE* file, BeamWebTensionComponent* c);
void BeamWebTensionComponent_PrintInput(const BeamWebTensionComponent* c, FILE* list, int level);

#endif
