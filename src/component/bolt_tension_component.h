// Basic component 10, "Schrauben mit Zugbeanspruchung": n_s equal bolts
// pulled through one plate, with the tension resistance of the bolt
// F_t,Rd, the punching shear resistance of the plate B_p,Rd (EN 1993-1-8,
// Table 3.4), or the smaller of both:
//
//   F_Rd = n_s · min(F_t,Rd, B_p,Rd)
//
// A member of the basic-component family (basic_component.h).
//
// Text block, version 6:
//   " %d\n"        version
//   " %lf\n"       γM2
//   fastener block
//   " %d"          normed
//   " %d\n"        n_s
//   plate block
//   " %lf"         γM7
//   " %d %d\n"     check_tension, check_punching
// rupture and category are not stored. The reader accepts 0 to 6.

#ifndef GK_COMPONENT_BOLT_TENSION_COMPONENT_H
#define GK_COMPONENT_BOLT_TENSION_COMPONENT_H

#include <cstdio>

#include "material/fastener_record.h"
#include "material/plate_record.h"

struct BoltTensionComponent {
    int normed = 1;             // the partial factors follow the annex
    double gamma_M2 = 0.0;
    double gamma_M7 = 0.0;
    FastenerRecord fastener{};  // the bolt
    int n_s = 1;                // number of bolts
    PlateRecord plate{};        // the plate the bolts pull through ("Anschlussblech")
    int rupture = 0;            // tension against rupture (marks the line; k2 kept)
    int check_tension = 1;      // the bolt's tension resistance is computed
    int check_punching = 1;     // the plate's punching resistance is computed
    double F_Rd = 0.0;          // result: resistance of the group (N)
    double F_t_Rd = 0.0;        // result: tension resistance of one bolt (N; 0 when not computed)
    double B_p_Rd = 0.0;        // result: punching resistance at one bolt (N; 0 when not computed)
    int category = 4;           // tension category: 4 D, 5 E
};

// c must not be null (a precondition, base/precondition.h).
int BoltTensionComponent_Calc(BoltTensionComponent* c, FILE* list, int level);
BoltTensionComponent* BoltTensionComponent_ClearResults(BoltTensionComponent* c);
void BoltTensionComponent_Init(BoltTensionComponent* c);
void BoltTensionComponent_UpdateSafetyFactors(BoltTensionComponent* c);
void BoltTensionComponent_SetDefaults(BoltTensionComponent* c);
// c must not be null (a precondition, base/precondition.h).
unsigned BoltTensionComponent_Check(BoltTensionComponent* c, FILE* list, int unused, int show);
void BoltTensionComponent_Copy(const BoltTensionComponent* source, BoltTensionComponent* dest);
int BoltTensionComponent_Write(FILE* file, const BoltTensionComponent* c);
unsigned BoltTensionComponent_Read(FILE* file, BoltTensionComponent* c);
// After a calculation: "n·B_p,Rd = n·146.95 = 587.8 kN  (B_p,Rd < F_t,Rd =
// 176.40 kN)" and a line end: n bolts times the resistance of one bolt that
// governs, named and with its value, and the other one when it was computed.
void BoltTensionComponent_PrintTotal(const BoltTensionComponent* c, FILE* list, int n);
void BoltTensionComponent_PrintInput(const BoltTensionComponent* c, FILE* list, int level);

#endif
