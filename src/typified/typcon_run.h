// The one entry into the typified connections: the run of one load case of
// a connection calculated to DIN 18800. It rebuilds the working record from
// the calculation copy of the connection record and the load case, draws
// the connection (plot files), calculates the connection type, writes its
// printout into the printed list and enters each side's typified
// utilisation into the load case's result (U_a, right side first).

#ifndef GK_TYPIFIED_TYPCON_RUN_H
#define GK_TYPIFIED_TYPCON_RUN_H

#include <cstdio>

#include "joint/connection_record.h"
#include "typified/typcon_record.h"

// Runs the load case. Reads N_Ed, V_z_Ed and V_y_Ed of both sides (N);
// writes U_a of the calculated sides (-1.0 marks a failure) and records
// every check of the calculation into the load case's verdict open now
// (a normal force or a lateral shear, which the typified connections do not
// carry, and a connection that is not calculated fail it). The list stream
// may be null (results only): the verdict is the same. Returns 0 when the connection was calculated and
// checked or there is nothing to do (types 1 to 3 without a right side
// write nothing at all); the type calculation's non-zero result when it
// stopped on a failed check or an input error; -1 when the connection
// cannot be drawn or its steel grade or bolt size has no DIN 18800 values
// here (an error block in the list, both utilisations -1.0).
int TypCon_Run(const ConnectionRecord* connection, CombinationResult* result, FILE* list);

// Steps 2 to 11 of the run without writing anything: the working record
// from the connection record and the load case. Returns 0, 1 when the types
// 1 to 3 lack a right side (the record holds only its type), 2 for a steel
// grade without DIN 18800 values, 3 for a bolt below M12.
int TypCon_Fill_Record(const ConnectionRecord* connection, const CombinationResult* result, TypConRecord* record);

// The mirror of the record's layout for the end-plate and bolted-angle
// calculations and the drawing.
void TypCon_Fill_Layout_Mirror(TypConRecord* record);

// The first calculation of types 1 and 2 (for the drawing's layout); any
// other type returns its number.
int TypCon_Run_First_Calculation(TypConRecord* record);

// The running reduction of an ordered list of ratios: the first, then each
// further one that is greater or not determinable; stops at the first value
// that is not determinable (Verdict_Not_Determinable).
double TypCon_Reduce_Utilisations(const double* ratios, int n);

#endif
