// The plastic limit state of a thin-walled section by strain iteration on
// its outline (PLO), and its printed report.
//
// The outline of the current thin-walled model is the general section model
// in which every plate line is one area group on its own bilinear law. Shear
// is not integrated over the areas: the shear utilisation of every line comes
// from the partial forces of the lines (tsg.h), and at a shear load level λ
// a line of utilisation U keeps the yield strength √(1 − (λU)²) f_y. A
// limit-state search of the reduced model gives the load factor f_σ of the
// normal stresses; a coupled iteration makes λ and f_σ(λ) agree.
//
// Units: forces in kN, moments in kNcm, the bimoment in kNcm², strengths in
// kN/cm², lengths in cm; the general model works in m, kN and kN/m² (moments
// handed to it are scaled by 0.01, the bimoment by 0.0001); strains in ‰.

#ifndef GK_MEMBERCHECK_PLO_H
#define GK_MEMBERCHECK_PLO_H

#include <cstdint>
#include <cstdio>

#include "gensection/section_types.h"
#include "gensection/strain_iteration.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/tsg.h"

struct DwqbTriangulation;
struct DwqbTriangulationNode;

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

enum : std::uint32_t {
    kPloNoWarping = 0x1,
    kPloNoShearIteration = 0x2,
    kPloAlwaysWarping = 0x4,
};

// Flag bits of the result.
enum : std::uint32_t {
    kPloFound = 0x1,
    kPloForces = 0x10,
    kPloNoNormal = 0x1000,
    kPloNoShear = 0x2000,
    kPloWarpingLeftOut = 0x10000,
    kPloCombined = 0x20000,
    kPloComplete = 0x1000000,
};

// The result: the flag word and 19 values: v[0] f_τ,pl, v[1] f_σ,pl, v[2]
// f_pl, v[3] U_pl, v[4..7] the strain plane (angle, eps0, kappa, twist
// term), v[8] the neutral axis angle, v[9], v[10] its point (cm), v[11] N,
// v[12..14] f_τ,pl × V_y, V_z, M_xp, v[15], v[16] M_y, M_z (kNcm), v[17]
// f_τ,pl × M_xs, v[18] the bimoment (kNcm²).
struct PloResult {
    std::uint32_t flags;
    double v[19];
};

// The plate block that Mark_PLO_Section writes (six floats): 1, 1,
// tolerance, ε_u, h, target utilisation of the limit-state searches.
struct PloBlock {
    float one[2];
    float tolerance;
    float eps_u;
    float h;
    float target;
};

// What Mark_PLO_Section takes: the option word and the four values of the
// block (defaults 0.001, 150, 0.001, 1).
struct PloParameters {
    std::uint32_t word;
    double tolerance;
    double eps_u;
    double h;
    double target;
};

// One line of the limit state: its id and type (1 weld seam), its line shear
// at the given forces, the area of its outline.
struct PloLineEntry {
    std::int32_t line_id;
    std::int32_t line_type;
    PartialSectionShear shear;
    double area;
};

struct PloLineList {
    PloLineEntry* entries;
    std::int32_t count;
    std::int32_t capacity;
};

// The result reset: zeros, U_pl −1.
void Reset_PLO_Result(PloResult* result);

// The plastic limit state of the current thin-walled model under forces (N,
// V_y, V_z, M_xp, M_y, M_z, M_xs, M_ω at the centroid in the principal axes).
// parameters: [0] not read, [1] f_y, [2] E, [3] ε_u (150 when not positive),
// [4] hardening h, [5] switch value (> 0 reduced stiffness beyond the limit
// strains), [6] target utilisation of the searches; [1..5] are those of
// Get_DWQB_Outline_Model. options null: the defaults of the current model. A
// list found in *lines is reused; on success *lines receives the line list.
// 1 done; 0 on failure (result as far as set, *lines null, a reused list
// freed).
int Calc_PLO_Limit_State(const double* forces, const double* parameters, const PloOptions* options, PloResult* result,
                         PloLineList** lines);

// The same with the options of a prepared section description: the plastic
// section code as option word, the current model's angle, centroid and shear
// centre, the tolerance of the plate block, L = 100.
int Calc_PLO_Limit_State_Default(const double* forces, const double* parameters, const int* ints, const float* floats,
                                 const void* unused, PloResult* result, PloLineList** lines);

// One limit-state search at shear level lambda: the outline model with the
// reduced laws, the target (N, 0.01 M_y0, 0.01 M_z0, bimoment ? 0.0001 M_ω :
// 0). A negligible target gives load ratio 1e6 and flags 0x1001001, else the
// search's result with flags 0x1000001. 1; 0 when the model or the search
// fails.
int Calc_PLO_Limit_Step(const double* forces, const double* parameters, const IterationTolerance* tolerance,
                        double lambda, int bimoment, const TsgLineShear* shear, double target, LimitStateResult* limit,
                        std::uint32_t search_flags, std::uint32_t* flags);

// The outline model of the five law parameters with every listed line's law
// reduced to √(1 − r²) f′, r = lambda U clamped to [0, 0.9999995]; null when
// there is no model.
SectionModel* Get_DWQB_PLO_TSG_Querschnitt(const double* five, const TsgLineShear* shear, double lambda);

// The warping decision: left out with bit 0, or with bit 2 clear when I_ω ≤
// I_T L² / 2 400 000.
bool PLO_Warping_Left_Out(std::uint32_t bits, double I_T, double I_omega, double L);

// The utilisation of the path without shear iteration from λ* and f_σ.
double PLO_Combined_Utilisation(double lambda, double f_sigma);

int Is_PLO_Applicable(const int* ints, const float* floats, const char* name);

// 2 when the outline switch is off, an argument is missing or the section is
// a flat or round bar (the block then cleared); otherwise the block from the
// record (null: the defaults), the plastic section code (word & 0xFFFFF) |
// 0x1000000, and 4.
int Mark_PLO_Section(const PloParameters* record, const int* ints, float* floats, const char* name);

void Free_PLO_Line_List(PloLineList* list);
PloLineEntry* Find_PLO_Line(PloLineList* list, int id);

// Search predicates of the line list: 0 when the entry's line id (or line
// type) equals the int the key points to, else 1.
int Compare_PLO_Line_Id(const void* entry, const void* key);
int Compare_PLO_Line_Type(const void* entry, const void* key);
void PLO_Empty_Procedure();

// ---- The report.

// Strain and stresses (σ, τ, σ_v; kN/cm²) of the limit state at a node of a
// triangulated outline, in the group of the node's line. 1; 0 (outputs 0)
// when an argument is missing or the evaluation fails.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriangulationNode* node, SectionModel* model,
                                                    const SectionGroup* group, const PloResult* result,
                                                    const PloLineList* lines, double* strain, double stresses[3]);
int Calc_PLO_Node_Result(const DwqbTriangulationNode* node, const PloResult* result, const PloLineList* lines,
                         double* strain, double stresses[3]);

// Extremes over all nodes, the nodes of one line index or of one line id. 1;
// 0 when a node fails (the extremes of the others still given) or an
// argument is missing (outputs 0).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation* tri, const PloResult* result,
                                                           const PloLineList* lines, double* strain_min,
                                                           double* strain_max, double stresses_min[3],
                                                           double stresses_max[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DwqbTriangulation* tri, int index,
                                                                 const PloResult* result, const PloLineList* lines,
                                                                 double* strain_min, double* strain_max,
                                                                 double stresses_min[3], double stresses_max[3]);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation* tri, int id,
                                                              const PloResult* result, const PloLineList* lines,
                                                              double* strain_min, double* strain_max,
                                                              double stresses_min[3], double stresses_max[3]);

// The printout of a limit state, every line led by the prefix (null: empty).
// 1; 0 when the stream or the result is missing.
int Print_PLO_Result(FILE* stream, int unused, const char* prefix, const double* forces, const PloResult* result,
                     const PloLineList* lines);

#endif
