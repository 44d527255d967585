// The partial internal forces method (TSV): the plastic resistance of a
// steel section idealised as at most three rectangular plates (top flange,
// web, bottom flange), a tube, a solid round bar or a flat bar. The eight
// internal forces are split into partial internal forces of the plates; each
// plate's shear and St. Venant torsion reduce its yield strength, the flanges
// are checked for bending in their own plane, and the admissible ranges of
// the normal force and of the major-axis moment follow from the reduced
// plates. A search for the plastic load factor finishes the check.
//
//            y_o          top flange   b_o × t_o  (centre y_o, z_o)
//        ==========
//            ||           web          h_s × t_s  (centre y_s, z_s)
//            ||
//        ==========       bottom flange b_u × t_u (centre y_u, z_u)
//
// z points downwards. Units: cm, kN, kNcm, kNcm², kN/cm². Forces in the order
// N, V_y, V_z, M_xp (primary torsion), M_y, M_z, M_xs (secondary torsion),
// M_ω (bimoment), at the centroid in the principal axes.

#ifndef GK_MEMBERCHECK_TSV_H
#define GK_MEMBERCHECK_TSV_H

#include <cstdint>

// TSV section kinds (low four bits of the plastic section code).
enum : int {
    kTsvTube = 1,
    kTsvOneFlange = 2,
    kTsvTwoFlanges = 3,
    kTsvRoundBar = 14,
    kTsvFlatBar = 15,
};

// The plate block of a description (reals 42 to 57), positions relative to
// the description's origin. A plate counts when both its sizes are above 0.
struct TsvPlateModel {
    float y_ref, z_ref;  // the web centre
    float y_o, z_o;
    float y_s, z_s;
    float y_u, z_u;
    float b_o, t_o;
    float h_s, t_s;  // tube, round bar, flat bar: diameter or height, wall, radius or width
    float b_u, t_u;
    float alpha_pl_y, alpha_pl_z;  // plastic shape factors, 0 when not computed
};
static_assert(sizeof(TsvPlateModel) == 16 * sizeof(float), "the plate block holds sixteen floats");

// The record the evaluation computes with.
struct TsvSection {
    int number;  // check number (bits 4 to 23 of the plastic section code)
    int kind;
    double alpha;     // principal-axis angle of the thin-walled model
    double y_F, z_F;  // centroid: where the forces act
    double y_M, z_M;  // shear centre
    double y_ref, z_ref;
    double y_o, z_o, b_o, t_o;
    double y_u, z_u, b_u, t_u;
    double y_s, z_s, h_s, t_s;
};

// Values of a TSV result, v[number - 1] of the numbered list.
enum {
    kTsvVo = 0,
    kTsvVu,
    kTsvVs,  // 1-3 shear forces (tube, bars: the resultant in 3)
    kTsvMxpO,
    kTsvMxpU,
    kTsvMxpS,  // 4-6 primary torsion
    kTsvMSaO,
    kTsvMSaU,      // 7-8 flange moments
    kTsvN,         // 9
    kTsvMyOffset,  // 10 major moment with the plate model's centroid offset
    kTsvMy,        // 11 major moment in the section axes
    kTsvNminO,
    kTsvNmaxO,
    kTsvNminU,
    kTsvNmaxU,
    kTsvNminS,
    kTsvNmaxS,  // 12-17
    kTsvNmin,
    kTsvNmax,  // 18-19
    kTsvMmin,
    kTsvMmax,  // 20-21 about the reference point
    kTsvMminCentroid,
    kTsvMmaxCentroid,  // 22-23
    kTsvFy,
    kTsvTauR,  // 24-25
    kTsvRhoO,
    kTsvRhoU,
    kTsvRhoS,  // 26-28
    kTsvUtau,
    kTsvUtauO,
    kTsvUtauU,
    kTsvUtauS,  // 29-32
    kTsvUms,
    kTsvUmsO,
    kTsvUmsU,  // 33-35
    kTsvUN,
    kTsvUMy,
    kTsvU,  // 36-38
    kTsvValueCount
};

// Flag bits of a TSV result.
enum : std::uint32_t {
    kTsvForces = 0x10,
    kTsvShear = 0x1,
    kTsvNormal = 0x2,
    kTsvMoment = 0x4,
    kTsvMomentU = 0x8,
    kTsvStages = 0xF,
    kTsvComplete = 0x1000000,
    kTsvTopFlange = 0x100000,
    kTsvBottomFlange = 0x200000,
    kTsvWeb = 0x400000,
    kTsvRound = 0x800000,
    kTsvFlat = 0x80000,
};

struct TsvResult {
    std::uint32_t flags;
    double v[kTsvValueCount];
};

// One evaluation of the forces (strength[1] is the yield strength). Returns
// 0 only when the result is missing; *search (may be null) tells whether a
// load-factor search makes sense (0 for flat bars).
int Calc_TSV_Section(const double* forces, const double* strength, const TsvSection* section, TsvResult* result,
                     int* search);

// The effective utilisation of an evaluation: value 38 when it is not
// negative and the four stage bits are set, otherwise the largest of the
// values 29, 33, 36 and 37, at least 0.
double TSV_Effective_Utilisation(const TsvResult* result);

// The plastic load factor search around one evaluation: the result
// describes the given forces, value 38 the utilisation 1/λ* of the load
// factor found (within [0.995, 1] of the limit). Returns the status of the
// last evaluation.
int Calc_TSV_Load_Factor(const double* forces, const double* strength, const TsvSection* section, TsvResult* result);

// The section from the description's plastic section code and plate block
// and the section values of the current thin-walled model, then the load
// factor search. 1 computed, 0 failed (missing arguments, no valid plate
// block, an unknown kind).
int Check_TSV_Forces(const double* forces, const double* strength, const int* ints, const float* floats,
                     const char* name, TsvResult* result);

// The plate model of a description's plate block.
TsvPlateModel Tsv_Plate_Model(const float* floats);
void Set_Tsv_Plate_Model(float* floats, const TsvPlateModel& plates);

#endif
