// Basic component 9, "Blech mit Zug-, Druck- oder Schubbeanspruchung": a
// rectangular plate of thickness t and width b, checked for each action that
// is switched on: tension with the net width b_net (EN 1993-1-1, 6.2.3),
// compression by its cross-section class (class 4 with the effective width
// b_eff) and shear (EN 1993-1-1, 6.2.6):
//
//   N_c,Rd = b·t·f_y / γM0   (class 4: b_eff·t·f_y / γM0)
//
// A member of the basic-component family (basic_component.h).
//
// Text block, version 5:
//   " %d\n"                          version
//   " %d %d %d %d\n"                 with_tension, with_compression, with_shear, section_class
//   " %lf %lf %lf %lf %lf %lf\n"     b_net, b, t, 0.0, γM0, γM2
//   material block
//   " %d %lf"                        normed, b_eff
//   " %d %lf %d %d %d\n"             0 0.0 0 0 0 (reserved)
// The reader accepts 0 to 5 and checks the record afterwards (b_eff ≤ b).

#ifndef GK_COMPONENT_PLATE_COMPONENT_H
#define GK_COMPONENT_PLATE_COMPONENT_H

#include <cstdio>

#include "material/material_record.h"

struct PlateComponent {
    int normed = 1;             // the partial factors follow the annex
    double gamma_M0 = 0.0;
    double gamma_M2 = 0.0;
    double t = 0.0;             // plate thickness
    double b = 0.0;             // gross width
    double reserved = 0.0;      // copied, not stored, not used
    MaterialRecord material{};  // of the plate
    int with_tension = 0;
    int with_compression = 0;
    int with_shear = 0;
    double b_net = 0.0;         // net width after the holes
    int section_class = 0;      // for compression, 1 to 4
    double b_eff = 0.0;         // effective width for class 4
    double N_t_Rd = 0.0;        // results (N)
    double N_c_Rd = 0.0;
    double V_Rd = 0.0;
};

// c must not be null (a precondition, base/precondition.h).
int PlateComponent_Calc(PlateComponent* c, FILE* list, int level);
PlateComponent* PlateComponent_ClearResults(PlateComponent* c);
void PlateComponent_Init(PlateComponent* c);
void PlateComponent_UpdateSafetyFactors(PlateComponent* c);
void PlateComponent_SetDefaults(PlateComponent* c);
// c must not be null (a precondition, base/precondition.h).
unsigned PlateComponent_Check(PlateComponent* c, FILE* list, int unused, int show);
void PlateComponent_Copy(const PlateComponent* source, PlateComponent* dest);
int PlateComponent_Write(FILE* file, const PlateComponent* c);
unsigned PlateComponent_Read(FILE* file, PlateComponent* c);
void PlateComponent_PrintInput(const PlateComponent* c, FILE* list, int level);

#endif
