// The printout of a partial internal forces result, and the line-wise
// variant of the method: the partial internal forces of every plate line of
// the thin-walled model with a plastic load factor and a warping
// equilibrium. The line-wise evaluation belongs to a host that registers it
// with the thin-walled model (its evaluation slot); without one the
// line-wise check answers "not computed" (0) and the member check takes its
// elastic road.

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

// Flag bits of the line-wise result.
enum : std::uint32_t {
    kTsvLinesForces = 0x10,
    kTsvLinesWarpingLeftOut = 0x10000,
    kTsvLinesComplete = 0x1000000,
};

// One line of the line-wise method, as the evaluation slot fills it.
struct TsvLineEntry {
    std::int32_t line_id;
    std::int32_t line_kind;  // 1 weld seam
    double angle;            // of the line, radians
    double V_y, V_z, T;      // kN, kNcm
    double U_tau;
    double y_s, z_s, w_s;    // cm, cm²
    double t, b;             // cm
    double N, M_y, M_z;      // kN, kNcm
    double U_sigma;
    double U;
    std::int32_t sub;        // sub-line index (a, b, c ...); negative none
};

struct TsvLineList {
    TsvLineEntry* entries;
    std::int32_t count;
    std::int32_t capacity;
};

// The list (null: a new one) with room for n entries; the new entries are
// cleared. Null when memory runs out (the list given stays valid).
TsvLineList* Grow_TSV_Line_List(TsvLineList* list, int n);
void Free_TSV_Line_List(TsvLineList* list);
TsvLineEntry* Find_TSV_Line(TsvLineList* list, int id);

// The line-wise evaluation through the evaluation slot of the model
// callbacks, with the section model at the position strength[1]: forces
// (N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_ω), strengths f_y and f_yd, options
// (null: defaults of the current model). Sets flag 0x10 and, unless option
// bit 0 or 2 is given, bit 0 when I_ω ≤ I_T L² / 2 400 000. The slot's
// answer; 0 without a section model or slot.
int Calc_TSV_Lines(const double* forces, const double* strength, const TsvLinesOptions* options,
                   TsvLinesResult* result, TsvLineList** lines);

// The line-wise check: the result reset (U_pl = −1); 0 when the forces or
// strengths are missing; otherwise Calc_TSV_Lines.
int Check_TSV_Lines(const double* forces, const double* strength, const TsvLinesOptions* options,
                    TsvLinesResult* result, TsvLineList** lines);

// The same with the options of a prepared description (its plastic section
// code as option bits, the current model's axes, L = 100).
int Check_TSV_Lines_Default(const double* forces, const double* strength, const int* ints, const float* floats,
                            const void* unused, TsvLinesResult* result, TsvLineList** lines);

// 0 when the outline switch is off or an argument is missing; 1 for an
// imported section; otherwise 1 unless the section is a flat or round bar.
int Is_TSV_Lines_Applicable(const int* ints, const float* floats, const char* name);

// 2 when the outline switch is off, an argument is missing or the section is
// a flat or round bar; otherwise the plate block's first two floats 1, the
// plastic section code (word & 0xFFFFF) | 0x1000000 (word 0 for null) and 5.
int Mark_TSV_Lines_Section(const std::uint32_t* word, const int* ints, float* floats, const char* name);

// The lines of the section under N = 100 kN with strengths 23.5 kN/cm².
// 1 when the evaluation gave a line list (printed and freed); 0 otherwise.
int Print_TSV_Section_Lines(FILE* stream, int unused, const char* prefix);

// The line-wise printout; prints what the flags allow. 1; 0 when the stream
// or the result is missing.
int Print_TSV_Lines_Result(FILE* stream, int unused, const char* prefix, const double* forces,
                           const TsvLinesResult* result, const TsvLineList* lines);

#endif
