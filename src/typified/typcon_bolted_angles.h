// Type 1 of the typified connections to DIN 18800: two angle cleats bolted
// on both legs. The beam leg lies against the secondary beam's web, its
// bolts pass through both cleats and the web (two shear planes); the main
// leg carries one bolt line per cleat through the main beam's web. The
// calculation of the right side (notch, beam-leg bolt group under V and its
// eccentricity, main leg with the cleats' rotation) and its printout.

#ifndef GK_TYPIFIED_TYPCON_BOLTED_ANGLES_H
#define GK_TYPIFIED_TYPCON_BOLTED_ANGLES_H

#include <cstdio>

#include "typified/typcon_record.h"

// Calculates BoltedAngleResults and the shared layout from the record and
// the layout mirror (TypCon_Fill_Layout_Mirror). Returns 1 after an input
// error, without an admissible bolt picture, or when the bolt group or the
// main leg cannot be checked (MaxUtil is then -1.0), else 0; warnings do
// not change it. Message lines go into the stream when one is given.
int TypCon_CalcBoltedAngles(TypConRecord* record, FILE* messages);

// The first minimiser t* on the grid 0, 1e-5, ... 0.09999 (1/cm) of
// Σ √((z_j t)² + (1 - w t)²) over the n positions z (cm), 0 when no grid
// point lowers the sum below n. The ratio is not read.
void TypCon_Rotation_Parameter(int n, double w, const double* z, double ratio, double* t_star);

// The printout; nothing without a stream.
void TypCon_Print_BoltedAngles(FILE* stream, TypConRecord* record, int picture);
void TypCon_Print_BoltedAngles_BeamLeg(FILE* stream, void* record);
void TypCon_Print_BoltedAngles_MainLeg(FILE* stream, void* record);
void TypCon_Print_BoltedAngles_Input(FILE* stream, void* record);

#endif
