// The plastic limit state of a thin-walled section by strain iteration on
// its outline (PLO). Its records are fixed here; the iteration itself is not
// yet part of the program: Calc_PLO_Limit_State answers "not computed" (0),
// on which the member check takes its elastic road.

#ifndef GK_MEMBERCHECK_PLO_H
#define GK_MEMBERCHECK_PLO_H

#include <cstdint>
#include <cstdio>

// Options: bit 0 leave the warping equilibrium out, bit 1 no iteration of
// the shear utilisation, bit 2 always impose the warping equilibrium; angle,
// centroid, shear centre, tolerance (default 0.001), reference length (cm,
// default 100).
struct PloOptions {
    std::uint32_t bits;
    double alpha;
    double y_F, z_F;
    double y_M, z_M;
    double tolerance;
    double L;
};

// The result: a flag word (0x10 forces taken, 0x1 and 0x1000000 a limit
// state found, 0x1000 no normal stresses, 0x2000 no shear stresses, 0x10000
// warping equilibrium left out, 0x20000 shear utilisation not iterated) and
// 19 values: v[0] f_τ,pl, v[1] f_σ,pl, v[2] f_pl, v[3] U_pl, v[4..7] the
// strain plane, v[8] the neutral axis angle, v[9], v[10] its point, v[11] N,
// v[12..14] f_τ,pl × V_y, V_z, M_xp, v[15], v[16] M_y, M_z (kNcm), v[17]
// f_τ,pl × M_xs, v[18] the bimoment (kNcm²).
struct PloResult {
    std::uint32_t flags;
    double v[19];
};

// The result reset (U_pl = −1); 0 (not computed).
int Calc_PLO_Limit_State(const double* forces, const double* parameters, const PloOptions* options, PloResult* result,
                         void** lines);

// The printout of a limit state; prints nothing while no limit state exists.
// 1; 0 when the stream or the result is missing.
int Print_PLO_Result(FILE* stream, int unused, const char* prefix, const double* forces, const PloResult* result,
                     void* lines);

#endif
