// Fastener spacing: the minimum end and edge distances and spacings of one
// fastener's hole (EN 1993-1-8, Table 3.3), which the input pages offer as
// the smallest values, and the check of one pair of distances in one
// direction, with its printed lines, against the minima and the maxima of
// the plate thickness.

#ifndef GK_MATERIAL_FASTENER_SPACING_H
#define GK_MATERIAL_FASTENER_SPACING_H

#include <cstdio>

#include "material/fastener_record.h"

struct ListNotes;

// The hole diameter d_0: d0 for a rivet, d + enlarged_clearance for an
// oversized hole, d + clearance otherwise.
double Fastener_Hole_Diameter(const FastenerRecord* f);

// The hole's extent in one direction (along nonzero: in the load direction,
// else across it): d_0, or for a slotted hole lying in that direction its
// length d + enlarged_clearance.
double Fastener_Hole_Extent(const FastenerRecord* f, int along);

// Minimum end and edge distances and spacings (EN 1993-1-8, Table 3.3):
// e1, e2 1.2·d_0 (1.5·d_0 for slotted holes), p1 2.2·d_0, p2 2.4·d_0.
double Fastener_Min_e1(const FastenerRecord* f);
double Fastener_Min_e2(const FastenerRecord* f);
double Fastener_Min_p1(const FastenerRecord* f);
double Fastener_Min_p2(const FastenerRecord* f);
double Fastener_Min_e_Unslotted(const FastenerRecord* f);  // 1.2·d_0 for every hole kind

// The largest end or edge distance in a plate of thickness t (EN 1993-1-8,
// Table 3.3): 4·t + 40 mm, for unprotected weathering steel max(8·t,
// 125 mm); a slotted hole has none (HUGE_VAL). In single precision, as the
// spacing check forms it.
double Fastener_Max_e(const FastenerRecord* f, double t, int weathering);

// Bits of the given mask of Check_Fastener_Spacing.
inline constexpr int kSpacingEdgeGiven = 1;
inline constexpr int kSpacingPitchGiven = 2;

// Checks one end or edge distance e and one spacing p against the minima
// and, with check_max, the maxima of the plate thickness t (weathering:
// unprotected weathering steel). Returns bit 0 when a minimum fails, bit 1
// when a maximum is exceeded. A value with |value| <= 0.01 stands for "no
// such distance" and is skipped, unless the given mask says the distance is
// there: a bolt on an edge (e = 0) or two in one hole (p = 0) then fails the
// minimum like any other distance below it. With din18800 the maxima are
// those of DIN 18800-1 (e <= min(3 d_L, 6 t), p <= min(10 d_L, 20 t)) in
// place of EN 1993-1-8's; the minima are the same in both.
// notes (null: none) are the list's: a greatest spacing exceeded is a
// remark there.
int Check_Fastener_Spacing(const FastenerRecord* f, double t, double e, double p, int along, int weathering,
                           const char* label, FILE* list, ListNotes* notes, int show, int print_all, int check_max,
                           int given = 0, int din18800 = 0);

#endif
