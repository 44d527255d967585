// The outline of the thin-walled section as a general section model: every
// line placed in a shear chain becomes an area group bounded by its outline
// pieces, on a bilinear steel law, with the line's warping ordinate fitted as
// the group's initial strain plane. The model is read for limit states along
// chosen directions, the plastic section moduli among them.
//
// Two module slots hold the models: slot 0 the plain model on the default law
// (S235 at its design yield strength), slot 1 the model on the law a caller
// asks for. Both are built from the current result tree and go with it: a new
// calculation or Free_DWQB_Model frees them. A build that failed is
// remembered, so the same request gives none again without a new attempt
// until the models are freed.
//
// Units: the thin-walled model works in cm; the general model in m (node
// coordinates times 0.01), stresses in kN/m², strains in per mille. The
// plastic moduli of the limit values come out in cm³.

#ifndef GK_THINWALL_OUTLINE_MODEL_H
#define GK_THINWALL_OUTLINE_MODEL_H

#include "gensection/section_types.h"
#include "thinwall/result_tree.h"

// One record of limit values for one direction (eleven values).
enum {
    kLimitRefY = 0,         // reference point (the model's placement), cm
    kLimitRefZ,
    kLimitAngle,            // direction of the moment, radians
    kLimitModulus,          // load ratio times 10^6: the plastic modulus, cm³; -1.0 while not set
    kLimitAxisY,            // a point of the neutral axis (the one nearest the reference point), cm
    kLimitAxisZ,
    kLimitAxisAngle,        // direction of the neutral axis in the placed axes
    kLimitCrossModulus,     // the cross moment at the limit plane over the moment value, cm³
    kLimitWarpingModulus,   // the warping force at the limit plane over the moment value, cm⁴
    kLimitEps0,             // strain of the limit plane at the reference point, per mille
    kLimitKappa,            // its curvature, per mille per m
    kLimitValueCount
};

// The outline extremes record: eight blocks of limit values. Blocks k and
// k + 4 belong to one direction: k = 0 the y axis (0), 1 the z axis (pi/2),
// 2 the first principal axis (alpha), 3 the second (alpha + pi/2). Blocks 0
// to 3 hold the limit state with the neutral axis held parallel to the
// direction's axis (the cross moment left free), blocks 4 to 7 the one with
// the cross moment held at zero.
constexpr int kOutlineExtremesBlocks = 8;
constexpr int kOutlineExtremesCount = kOutlineExtremesBlocks * kLimitValueCount;

// Status of a limit-value evaluation that found no limit state although the
// search answered: the ratio was the marker of an unbounded direction, or the
// moment was 0.
constexpr int kDwqbLimitUnbounded = -1;

// What the build hands to the line callback: the model under construction,
// the current group, the first and the previous outline node, the law values,
// the counters of lines, nodes and edges, the pole of the warping ordinate
// (the shear centre), and the sums of the fit: the section's warping
// constant (target), the fitted planes' own value of it, and the resultants
// of the fitted planes (over the area, times y, times z).
struct DwqbOutlineBuilder {
    SectionModel* model;
    SectionGroup* group;
    SectionNode* first;
    SectionNode* previous;
    double law[kLawValueCount];
    int counter;
    int lines, nodes, edges;
    double pole_y, pole_z;
    double target;
    double value;
    double resultants[3];
};

// Builds the outline model from the current result tree into slot 1 with the
// given law values, or into slot 0 with the default law when law_values is
// null. 1 with the model kept in its slot; 0 with the slot's failure mark set
// (no result tree, or memory ran out).
int Build_DWQB_Outline_Section_Model(const double* law_values);

// Section-begin step of the build: counter + 1 and a new general section
// model of that number in the builder. 0 when it cannot be created.
int Begin_DWQB_Outline_Model(DwqbResultRecord* section, void* builder);

// Shear-line callback of the build: the line's law and area group, its
// outline as nodes and straight edges (none for a line of type 1), and the
// fitted warping plane as the group's initial strain. 1 go on, 0 stop (memory);
// 1 without doing anything when the slot, its line or the builder is absent.
int Add_DWQB_Line_Outline_Group(DwqbShearSlot* slot, void* builder);

// End step of the build: the global plane that makes the fitted planes free
// of resultants is added to every group's initial strain, and the planes are
// scaled so that their warping constant is the section's. Returns 1.
int Fit_DWQB_Outline_Model(const DwqbResultRecord* section, DwqbOutlineBuilder* builder);

// The outline model on the bilinear law of p: yield strength (kN/cm²),
// modulus of elasticity (kN/cm²), ultimate strain (per mille; 0 or less means
// 150), hardening factor (times the secant f_y / eps_u), option value (above
// 0: reduced stiffness beyond the limit strains with this factor). Slot 1;
// the same parameters (within 1e-8) give the kept model again. Null when p is
// null, outlines are disabled or the build fails.
SectionModel* Get_DWQB_Outline_Model(const double p[5]);

// Slot 1's model; null when outlines are disabled or its build failed.
SectionModel* Current_DWQB_Outline_Model();

// Slot 0's model (built by Calc_DWQB_Outline_Extremes), or null.
SectionModel* Dwqb_Plain_Outline_Model();

// The group with the number (a line id) of the model; null for no model.
SectionGroup* Find_DWQB_Outline_Group(SectionModel* model, int number);

// Limit values of the model for the moment m about the direction angle,
// with the model placed at (y, z) (cm) turned by angle: record 1 with the
// neutral axis held parallel to the direction's axis, record 2 with the
// cross moment held at zero. Both records start cleared with their modulus
// -1.0 (not set); a record stays so unless its search found a limit state
// with a finite ratio. Placement, options, factors and the mode word of the
// numerics are restored. Returns 0 when both records were set; otherwise the
// status of the first evaluation that was not: the search's status (the
// solver's code + 1, 1 also for a null model) or kDwqbLimitUnbounded.
int Calc_DWQB_Outline_Limit_Values(SectionModel* model, double* record1, double* record2, double m, double y,
                                   double z, double angle);

// The outline extremes record (kOutlineExtremesCount values) of the current
// calculation on the plain model: the moment value is the default law's
// stress at its ultimate strain, the reference point the centroid, the
// directions 0, pi/2, alpha and alpha + pi/2. 1 when every block is set; 0
// when the record is absent, outlines are disabled, the plain model cannot be
// built or a block's search found no limit state (that block keeps its
// modulus -1.0; the blocks found are filled all the same).
int Calc_DWQB_Outline_Extremes(double* record);

// Frees both slots' models and clears their failure marks.
void Free_DWQB_Outline_Models();

// Back to the state at program start: models freed, the default law to be
// filled again on its next use, slot 1's parameters forgotten.
void Reset_DWQB_Outline_Models();

#endif
