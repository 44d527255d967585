// Ribs and brackets welded into a member: the transfer of a concentrated
// force through stiffener plates (ribs) between the flanges of an I-type
// member, and a single bracket plate welded to its flange and web. Each
// checks the plate section (EN 1993-1-1, 6.2: tension, compression by the
// stiffener's class, shear) and the welds at flange and web, by the
// directional or the simplified method of EN 1993-1-8, 4.5.3, and prints the
// derivation at the print level given (no stream: only the results).
//
// Units: lengths in mm, forces in N, weld forces per unit length in N/m;
// printed in kN and kN/m.
//
// Verdict of every comparison: U = E/R only when both exceed 0.001; a value
// just above 1 by less than 0.001 counts as 1 and is ok.
//
// Both return 1 when a check could not be made (a plate or weld input error,
// a failed resistance, a rib failing its class condition, or geometry that
// leaves no positive length: then "Fehler in den Geometriedaten" and nothing
// else), else 0; *U_max receives the largest utilisation (0 when none).

#ifndef GK_CLASSIFY_RIB_BRACKET_CHECK_H
#define GK_CLASSIFY_RIB_BRACKET_CHECK_H

#include <cstdio>

#include "material/plate_record.h"
#include "section/section_record.h"

// Load kinds of the rib check.
inline constexpr int kRibContactCompression = 0;  // compression, part of it passed by contact
inline constexpr int kRibTension = 1;
inline constexpr int kRibColumnCompression = 3;   // compression; headings name column and beam

// section_checks: 1 flange and web, 2 flange only, 3 web only, else none.
// weld_method: 1 directional, else simplified (the value goes to the weld
// component; a negative one counts as 0 and prints no method line).
// r_st: above 0.01 used; -0.001 to 0.01 the default snipe; below: none.
// web_share (may be null): the part of F the ribs do not carry.
int Check_Rib_Connection(const SectionRecord* section, int load_kind, int section_checks, int weld_method, double F,
                         int n, const PlateRecord* rib, double r_st, double a_F, double a_S, double contact_share,
                         double unused, double gamma_M0, double gamma_M2, double* U_max, double* web_share,
                         FILE* list, int level);

// load_kind: 0 tension, 1 compression, else no plate resistance.
// butt_flange_weld: the flange weld is a full-penetration butt weld, else
// fillet welds on both sides of the plate.
int Check_Bracket(const SectionRecord* section, int load_kind, int weld_method, double F, const PlateRecord* bracket,
                  int butt_flange_weld, double a_F, double a_S, double unused, double gamma_M0, double gamma_M2,
                  double* U_max, FILE* list, int level);

#endif
