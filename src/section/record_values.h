// The section values of a section record: area, centroid, shear centre,
// second moments, torsion and warping constants, principal-axis angle and, on
// request, the plastic moduli. Parametric and library sections are
// described to the thin-walled engine by their line model and calculated
// there; stocky flat bars and round bars take closed forms; imported sections
// go to the section library.
//
// Values in mm-based units, in the model plane of the line model (y to the
// right, z downwards from the top edge): A mm², y_s, z_s mm (y_s from the
// reference of the type, negative for most), y_M, z_M the shear centre
// relative to the centroid, I_y, I_z, I_yz, I_T mm⁴, I_w mm⁶, alpha degrees,
// W_pl_y, W_pl_z mm³. Every value below 0.001 in magnitude is stored as 0.

#ifndef GK_SECTION_RECORD_VALUES_H
#define GK_SECTION_RECORD_VALUES_H

#include "section/record_line_model.h"

// Fills the value fields: 0 when filled; 1 (the section cannot be described,
// an empty or degenerate model, a count that does not fit its array, plastic
// moduli asked for but not computable, a stress point on no line) or the
// engine's error code. groups, openings, points may be none.
// A section without stiffeners, openings and stress points is calculated
// once per description in a run: the same description again gets the same
// values and result without a new calculation, and then leaves the current
// thin-walled model as it was.
int Update_Section_Values(SectionRecord* section, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                          int point_count, SectionStressPoint* points);

// Forgets every section calculated so far (for tests).
void Reset_Section_Values_Cache();

// The program-wide switch with which the plastic moduli are computed too.
void Set_Plastic_Values_Flag(int on);
int Plastic_Values_Flag();

#endif
