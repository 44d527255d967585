// The calculation modes of a general section model built for reinforced
// concrete (concrete in area and circle groups, reinforcing steel in point and
// line groups): the state of two limit strains (mode 1), the strain state under
// given forces (mode 2), the limit load factor of given forces (mode 3), the
// factor on the reinforcement that given forces need at the limit state
// (mode 4) and the internal lever arm (mode 5).
//
// Each mode fills a SectionCalcResult (section_model.h) and returns 1, or 0
// when a step fails, the block then partly filled. Strains in per mille,
// stresses in kN/m², angles in the block in degrees. Forces are handed in with
// their moments about the concrete centroid (M_y,c = M_y − N z_c, M_z,c =
// M_z + N y_c) and given back that way; the force arrays of modes 2 to 4 are
// overwritten with the forces about the model origin.
//
// The modes share the iteration context of the strain-plane iterations: not
// re-entrant.
#ifndef GK_GENSECTION_SECTION_CALC_MODES_H
#define GK_GENSECTION_SECTION_CALC_MODES_H

#include <cstdint>

#include "gensection/section_model.h"
#include "gensection/section_types.h"

// Where the two limit strains of modes 1 and 5 hold: the first always at the
// concrete's extreme fibre on the negative side of the direction, the second
// at the concrete's (16) or the steel's (32) extreme fibre on the positive side.
constexpr uint32_t kCalcStrainsOnConcrete = 16;
constexpr uint32_t kCalcStrainsOnSteel = 32;

// Slots of the block (modes 1 to 4).
enum SectionCalcSlot : int {
    kCalcGivenN = 0,
    kCalcN = 3,
    kCalcMy = 4,
    kCalcMz = 5,
    kCalcLimitFactor = 6,
    kCalcAngle = 8,
    kCalcAxisAngle = 9,
    kCalcAxisY = 10,
    kCalcAxisZ = 11,
    kCalcEps0 = 12,
    kCalcSteelMin = 14,
    kCalcConcreteMin = 15,
    kCalcConcreteMax = 16,
    kCalcSteelMax = 17,
    kCalcSteelFactor = 18,
    kCalcCentroidY = 20,
    kCalcCentroidZ = 21,
};

// Slots of mode 5.
enum SectionCalcLeverSlot : int {
    kLeverTension = 3,      // R_t, then its y and z
    kLeverCompression = 6,  // R_c, then its y and z
    kLeverArm = 9,
    kLeverAxisDepth = 10,
    kLeverEffectiveDepth = 11,
    kLeverConcretePoint = 13,  // y, z of the most compressed concrete point
    kLeverSteelPoint = 15,     // y, z of the most stretched steel point
};

// limits: the angle θ of the strain direction (radians) and the two strains.
int Xs_Model_Calc_Mode1(SectionModel* model, const double limits[3], uint32_t flags, SectionCalcResult* result);
int Xs_Model_Calc_Mode2(SectionModel* model, double forces[4], SectionCalcResult* result);
int Xs_Model_Calc_Mode3(SectionModel* model, double forces[4], SectionCalcResult* result);
// parameters: p0 the factor on the steel of the given reinforcement ratio, p1
// the upper bound of the factor search, p2 the steel area, p3 the safety
// factor (below 0.0001: from the largest steel strain, 1.75 at 3 per mille
// and above, rising linearly to 2.1 at 0 and below).
int Xs_Model_Calc_Mode4(SectionModel* model, double forces[4], const double parameters[4],
                       SectionCalcResult* result);
int Xs_Model_Calc_Mode5(SectionModel* model, const double limits[3], uint32_t flags, SectionCalcResult* result);

// Mode 4's safety factor: the given one from 0.0001 on, else by the largest
// steel strain of the limit state (1.75 from 3 per mille, 2.1 - 0.35/3 e down
// to 0, 2.1 below).
double Xs_Model_Calc_Mode4_Safety_Factor(double steel_strain, double given);

// Mode 4's direct way with a reference area and point (A_ref, y_ref, z_ref)
// in place of the concrete's and with forces about the model origin; no
// fallback, no centroid, no neutral axis.
int Xs_Model_Calc_Mode4_Ref(SectionModel* model, const double forces[4], const double parameters[4],
                           const double reference[3], SectionCalcResult* result);

// The strain plane in equilibrium with the forces (about the model origin).
int Limit_Strain_Plane_Of_Forces(SectionModel* model, const double forces[4], StrainPlane* plane);

// Stress and strain at every evaluation point, in the order of the groups and
// their members: a point group's nodes, an area group's edge start nodes, 32
// points on a circle (the 32-gon of the circle's area), both end nodes of a
// line group's edges. 0 at a missing or empty group, a group of another
// kind, or a point beyond the block's 256 (the values up to there kept).
int Eval_Section_Model_Points(SectionModel* model, const StrainPlane* plane, SectionCalcResult* result);

// The most compressed concrete point and the most stretched steel point of
// the plane into the mode-5 slots 13 to 16 (see the source for the cases).
int Find_Section_Extreme_Fibres(SectionModel* model, const StrainPlane* plane, SectionCalcResult* result);

#endif
