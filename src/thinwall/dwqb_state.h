// Run state of the thin-walled calculation shared by the steps of the two
// engines (internal to this folder): the option snapshot, the caller's given
// values, the result tree and its buffers, and the three whole-section records.

#ifndef GK_THINWALL_DWQB_STATE_H
#define GK_THINWALL_DWQB_STATE_H

#include <cstdint>

#include "thinwall/dwqb_memory.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"

// Indices of the caller's given values (copied from the block at the start).
enum {
    kGivenA = 0, kGivenYs, kGivenZs, kGivenAlpha, kGivenI1, kGivenI2,
    kGivenW1Max, kGivenW1Min, kGivenW2Max, kGivenW2Min,
    kGivenIT, kGivenIomega, kGivenIomegaRef, kGivenRomega, kGivenIomegaZ, kGivenIomegaY,
    kGivenYM, kGivenZM, kGivenWplY, kGivenWplZ, kGivenCount
};

struct DwqbRunState {
    int thick_mode;
    int outline_mode;
    std::uint32_t options;    // snapshot of the option word
    double given[kGivenCount];

    // Centre-line totals: area, centroid z and y.
    double cl_area, cl_zs, cl_ys;

    // Result tree of the outline engine (null section: no tree).
    DwqbResultRecord* section;
    DwqbResultRecord* shear;
    int part_count;
    int line_count;
    DwqbBuffer<DwqbResultRecord> records;
    DwqbBuffer<DwqbResultRecord*> refs;
    DwqbBuffer<DwqbShearSlot> slots;

    // Whole-section records and the program-wide references to them.
    double props_record[kPropsCount];
    double shear_centre_record[kShearCentreCount];
    double principal_record[kPrincipalCount];
    const double* props;          // section properties in use, or null
    const double* shear_centre;   // or null
    const double* principal;      // or null
    double props_copy[kPropsCount];  // the result step's copy (given values applied)

    DwqbSectionValues values;     // the module's own section values

    // Centre-line engine: cell matrix (n + 4) n doubles.
    DwqbBuffer<double> cell_matrix;

    // Failure found inside a step (kDwqbErrorMemory or kDwqbErrorSingularCells), 0 none.
    int step_failure;
};

DwqbRunState& Dwqb_Run();

// Forgets the result tree (the section values then answer 0) and the
// references to the whole-section records.
void Dwqb_Drop_Result_Tree();

// Releases every work buffer of the run state.
void Dwqb_Release_Run_Buffers();

// Notes a failure of a step; the calculation returns it.
inline void Dwqb_Step_Failed(int code) {
    if (Dwqb_Run().step_failure == 0) Dwqb_Run().step_failure = code;
}

#endif
