// Stress integration: the internal forces N, My, Mz and Ft of a general
// section model for a strain plane, optionally with their tangent with
// respect to the plane's components (eps0, kappa_y, kappa_z, t).
//
// The integration turns the model so that the strain varies along y' only,
// integrates every group with its stress-strain line and turns the sums back;
// it restores the model's placement and allocates nothing.

#ifndef GK_GENSECTION_SECTION_FORCES_H
#define GK_GENSECTION_SECTION_FORCES_H

#include <cstdint>

#include "gensection/section_types.h"

// The parameter weights the groups whose line is of law type 2 and whose
// group mode word is not 0; all other groups have factor 1.
int Calc_Section_Model_Forces(SectionModel* model, const StrainPlane* plane, double parameter,
                              double out[4]);
int Calc_Section_Model_Forces_Tangent(SectionModel* model, const StrainPlane* plane,
                                      double parameter, SectionForces* out);
// Forces of the ultimate strain plane of the domain (angle, t).
int Calc_Domain_Forces(SectionModel* model, const double domain[2], double parameter,
                       double out[4]);
// Adds the forces of the plane to out; 1 when every group succeeded.
int Sum_Section_Model_Forces(SectionModel* model, const StrainPlane* plane, SectionForces* out,
                             double parameter, uint32_t flags);
int Integrate_Group_Forces(SectionModel* model, StressStrainLine* line, const StrainPlane* plane,
                           SectionGroup* group, double weight, SectionForces* out, uint32_t flags);
int Add_Section_Forces(const SectionForces* a, const SectionForces* b, SectionForces* out);
// out: N of the tension part and its point of action (y, z), then the same for
// the compression part.
int Calc_Section_Model_Resultant_Points(SectionModel* model, const StrainPlane* plane,
                                        double parameter, double out[6]);
int Calc_Mean_Law_Strain_Plane(SectionModel* model, uint32_t flags, StrainPlane* out);

// 1 when the group's line is chosen by the selection flags: 0x1 law type 1,
// 0x2 law type 2 with a group mode word, 0x4 law type 2 without, 0x10000
// every other law type. Groups without a line are never chosen.
bool Group_Selected(const SectionGroup* group, uint32_t flags);

#endif
