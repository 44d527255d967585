// Basic component 12, "Blech mit Lochleibungsbeanspruchung": a plate with a
// rectangular pattern of n_s1 bolt rows in force direction and n_s2 bolts per
// row. Its bearing resistance is the sum over all bolts of F_b,Rd
// (EN 1993-1-8, Table 3.4), each with the distances of its position: the
// first row takes its end distance e1, further rows only the spacing p1; the
// outer bolts of a row take the edge distance e2, the inner ones only p2.
//
//   ΣF_b,Rd = Σ k1·α_b·f_u·d·t / γM2
//
// A member of the basic-component family (basic_component.h).
//
// Text block, version 8:
//   " %d\n"                  version
//   " %d %lf\n"              0 (reserved), γM2
//   " %lf %lf %lf %lf\n"     e1, e2, p1, p2
//   fastener block, plate block
//   " %d" " %d"              normed, n_s2
//   " %d %lf"                single_lap, t_packing
//   " %d %d"                 shear_planes, n_s1
//   " %d %d %d %d %d\n"      0 0 0 0 0 (reserved)
//   reserved empty section block
// The reader accepts 0 to 8; a version-1 block holds a second plate block,
// which is dropped; blocks below version 6 hold no row count. A row count or
// a count of bolts per row above kBoltBearingCountMax is a read error.

#ifndef GK_COMPONENT_BOLT_BEARING_COMPONENT_H
#define GK_COMPONENT_BOLT_BEARING_COMPONENT_H

#include <cstdio>

#include "material/fastener_record.h"
#include "material/plate_record.h"

// The most rows, and bolts per row, a layout holds; the reader refuses more.
inline constexpr int kBoltBearingCountMax = 20;

struct BoltBearingComponent {
    int normed = 1;                     // the partial factors follow the annex
    double gamma_M2 = 0.0;
    FastenerRecord fastener{};          // the bolt
    double t_packing = 0.0;             // packing plate (none when not above 0.001)
    PlateRecord plate{};                // the plate in bearing ("Anschlussblech")
    int n_s1 = 1;                       // bolt rows in force direction
    int n_s2 = 2;                       // bolts per row
    double e1 = 0.0;                    // end distance in force direction
    double e2 = 0.0;                    // edge distance across the force
    double p1 = 0.0;                    // spacing of the rows
    double p2 = 0.0;                    // spacing of the bolts in a row
    int single_lap = 1;                 // the single-lap rule with one row and one shear plane
    int shear_planes = 1;
    double F_b_Rd_group = 0.0;          // result (N)
    int bolt_index = 0;                 // printed after F_b,Rd (",%d") when above 0
    double slot_bearing_percent = 0.0;  // handed to the joint
};

// c must not be null (a precondition, base/precondition.h).
int BoltBearingComponent_Calc(BoltBearingComponent* c, FILE* list, int level);
BoltBearingComponent* BoltBearingComponent_ClearResults(BoltBearingComponent* c);
void BoltBearingComponent_Init(BoltBearingComponent* c);
void BoltBearingComponent_UpdateSafetyFactors(BoltBearingComponent* c);
void BoltBearingComponent_SetDefaults(BoltBearingComponent* c);
// c must not be null (a precondition, base/precondition.h).
unsigned BoltBearingComponent_Check(BoltBearingComponent* c, FILE* list, int unused, int show);
void BoltBearingComponent_Copy(const BoltBearingComponent* source, BoltBearingComponent* dest);
int BoltBearingComponent_Write(FILE* file, const BoltBearingComponent* c);
unsigned BoltBearingComponent_Read(FILE* file, BoltBearingComponent* c);
void BoltBearingComponent_PrintInput(const BoltBearingComponent* c, FILE* list, int level);

#endif
