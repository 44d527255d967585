// Type 0 of the typified connections to DIN 18800: each secondary beam is
// joined to the main beam's web by a pair of angle cleats, leg a_L welded to
// the secondary beam's web (weld 2 along the angle, welds 1 across its ends),
// leg b_L bolted through the main beam's web with one vertical bolt row per
// angle; an end weld (weld 3) joins the beam end to the bolted legs when the
// gap s is not larger than the angle thickness. The calculation and its
// printout, for the left side, the right side or both.

#ifndef GK_TYPIFIED_TYPCON_ANGLE_CLEATS_H
#define GK_TYPIFIED_TYPCON_ANGLE_CLEATS_H

#include <cstdio>

#include "typified/typcon_record.h"

// Error flags of CleatResults (by number; side inner).
inline constexpr int kCleatEdgeTooSmall = 0;     // e_1 < 1.2 d_L
inline constexpr int kCleatPitchTooSmall = 1;    // e < 2.2 d_L
inline constexpr int kCleatNotchTooShort = 4;
inline constexpr int kCleatDoesNotFit = 5;       // between the main beam's flanges
inline constexpr int kCleatLegShort = 11;        // -1: leg a_L shorter than s + a
inline constexpr int kCleatDimensionZero = 12;   // a length, thickness or section value not positive
inline constexpr int kCleatTooManyBolts = 13;    // more than 10 bolts per angle
inline constexpr int kCleatWeldsTooThick = 15;   // count of too thick fillet welds

// Calculates the sides of the side mode (left first) into CleatResults.
// Returns 1 when an input error was found on a side (the error flags 0, 1,
// 4, 5, 12 and 13; a side with flag 12 or 13 is not calculated further and
// its bolt utilisation is -1.0), else 0. The second argument is not read.
int TypCon_CalcAngleCleats(TypConRecord* record, const void* unused, FILE* list);

// One side (1 left, 2 right) with the beams' section values in cm (H, B,
// Tw, Tf, R of the main, left and right beam).
void TypCon_CalcAngleCleatSide(TypConRecord* record, int side, const double main_cm[5], const double left_cm[5],
                               const double right_cm[5], FILE* list);

// The distance of the side's top bolt below the top of its beam's web, mm,
// by the record's bolt height reference (0 for another side).
double TypCon_Cleat_Top_Bolt_Mm(const TypConRecord* record, int side);

// The verification: each side's notch, angles, welds and bolts, the main
// web's bearing with two sides, the input errors and a verdict. Nothing
// without a stream. The picture flag 1 puts the bolt table beside a symbol.
void TypCon_Print_AngleCleats(FILE* stream, TypConRecord* record, int picture);
void TypCon_Print_CleatNotch(FILE* stream, TypConRecord* record, int side, float V);
void TypCon_Print_CleatSide(FILE* stream, TypConRecord* record, int side, int picture, int bolts);
void TypCon_Print_CleatBolts(FILE* stream, void* record);

#endif
