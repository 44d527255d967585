// The printout of a partial internal forces result, and the line-wise
// variant of the method: the partial internal forces of every plate line of
// the thin-walled model with a plastic load factor and a warping
// equilibrium. The line-wise evaluation belongs to a host that registers it
// with the thin-walled model; until it exists here the line-wise check
// answers "not computed" (0) and the member check takes its elastic road.

#ifndef GK_MEMBERCHECK_TSV_REPORT_H
#define GK_MEMBERCHECK_TSV_REPORT_H

#include <cstdint>
#include <cstdio>

#include "membercheck/tsv.h"

// Options of the line-wise method: bit 0 leave the warping equilibrium out,
// bit 2 always impose it; angle, centroid, shear centre, reference length
// (cm, default 100).
struct TsvLinesOptions {
    std::uint32_t bits;
    double alpha;
    double y_F, z_F;
    double y_M, z_M;
    double L;
};

// The line-wise result: a flag word (0x10 forces set, 0x1000000 load factor
// computed, 0x10000 warping equilibrium not imposed) and 18 values, of which
// v[0] f_pl, v[1] U_pl, v[6] the limit moment (kNcm), v[9] B_pl, v[11], v[12]
// V_y, V_z and v[14], v[15] M_y, M_z are read.
struct TsvLinesResult {
    std::uint32_t flags;
    double v[18];
};

// Writes the result lines into the list stream, each led by the prefix
// (null: empty). 1; 0 when the stream or the result is missing.
int Print_TSV_Result(FILE* stream, int unused, const char* prefix, const TsvResult* result);

// The line-wise check: the result reset (U_pl = −1); 0 (not computed).
int Check_TSV_Lines(const double* forces, const double* strength, const TsvLinesOptions* options,
                    TsvLinesResult* result, void** lines);

// The line-wise printout; prints nothing while no line-wise result exists.
// 1; 0 when the stream or the result is missing.
int Print_TSV_Lines_Result(FILE* stream, int unused, const char* prefix, const double* forces,
                           const TsvLinesResult* result, void* lines);

#endif
