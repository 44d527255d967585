// Basic component 11, "Schrauben mit Abscherbeanspruchung": n_s equal bolts
// in shear, as a shear/bearing connection (category A: the shear resistance
// of every shear plane, EN 1993-1-8 Table 3.4) or, for slip-resistant bolts,
// as a slip-resistant connection (category C: the slip resistance,
// EN 1993-1-8 3.9), optionally with the tension resistance of the group:
//
//   category A  ΣF_v,Rd = shear planes · n_s · F_v,Rd
//   category C  ΣF_s,Rd = n_s · F_s,Rd     (the friction surfaces are inside F_s,Rd)
//
// A member of the basic-component family (basic_component.h).
//
// Text block, version 9:
//   " %d\n"                  version
//   " %d %d %lf\n"           0 (reserved), flags, γM2
//   fastener block
//   " %lf"                   t_packing
//   " %d"                    normed
//   " %d\n"                  n_s
//   " %d %lf %d %d %lf"      slip_class, γM3, with_tension, shear_planes, L_j
//   " %lf" "\n"              0.0 (reserved)
// The reader accepts 0 to 9; a version-1 block holds a packing plate block,
// whose thickness becomes t_packing.

#ifndef GK_COMPONENT_BOLT_SHEAR_COMPONENT_H
#define GK_COMPONENT_BOLT_SHEAR_COMPONENT_H

#include <cstdio>

#include "material/fastener_record.h"

// Bit of BoltShearComponent::flags.
inline constexpr int kShearThreadInPlane = 4;

struct BoltShearComponent {
    int normed = 1;             // the partial factors follow the annex
    double gamma_M2 = 0.0;
    double gamma_M3 = 0.0;
    int flags = 0;              // kShearThreadInPlane
    FastenerRecord fastener{};  // the bolt
    int shear_planes = 1;       // "%d-schnittige Verbindung"; the friction surfaces of slip
    double t_packing = 0.0;     // packing plate (none when not above 0.001)
    int n_s = 1;                // number of bolts
    int slip_class = 0;         // friction-surface class
    int with_tension = 0;       // the group's tension resistance as well
    double L_j = 0.0;           // long joint length; printed only
    double F_v_Rd_group = 0.0;  // result: shear (or slip) resistance of the group (N)
    double F_t_Rd_group = 0.0;  // result: tension resistance of the group (N)
    int shear_category = 1;     // set by Check: 3 (C) slip-resistant, else 1 (A)
    int tension_category = 1;   // set by Check: 5 (E) when the bolt can be preloaded, else 4 (D)
};

// c must not be null (a precondition, base/precondition.h).
int BoltShearComponent_Calc(BoltShearComponent* c, FILE* list, int level);
BoltShearComponent* BoltShearComponent_ClearResults(BoltShearComponent* c);
void BoltShearComponent_Init(BoltShearComponent* c);
void BoltShearComponent_UpdateSafetyFactors(BoltShearComponent* c);
void BoltShearComponent_SetDefaults(BoltShearComponent* c);
// c must not be null (a precondition, base/precondition.h).
unsigned BoltShearComponent_Check(BoltShearComponent* c, FILE* list, int unused, int show);
void BoltShearComponent_Copy(const BoltShearComponent* source, BoltShearComponent* dest);
int BoltShearComponent_Write(FILE* file, const BoltShearComponent* c);
unsigned BoltShearComponent_Read(FILE* file, BoltShearComponent* c);
void BoltShearComponent_PrintInput(const BoltShearComponent* c, FILE* list, int level);

#endif
