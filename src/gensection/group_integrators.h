// Group integrators: the sums N, My, Mz (and Ft and the tangent block when
// asked) of the stress of a law block over one group of a general section
// model, one integrator per group kind. The strain is eps0 + kappa y' with
// the law block's plane and the nodes' placed coordinates (the model having
// been turned for the plane); kappa is not negative.
//
// Each member is split where the law changes its segment; a piece of
// constant stress is integrated exactly, any other by a fixed Gauss-Legendre
// rule (3 points per piece of a line or edge, 5 per slice of a disc). The
// integrators add to the record they are given and allocate nothing.

#ifndef GK_GENSECTION_GROUP_INTEGRATORS_H
#define GK_GENSECTION_GROUP_INTEGRATORS_H

#include <cstdint>

#include "gensection/section_types.h"

// Members: GroupPoint* entries.
int Integrate_Point_Group(const InitialStrainRecord* record, const LawBlock* law,
                          const PtrArr* members, double weight, SectionForces* out, uint32_t flags);
// Members: GroupLine* entries (edges with a thickness).
int Integrate_Line_Group(const LawBlock* law, const PtrArr* members, double weight,
                         SectionForces* out, uint32_t flags);
int Integrate_Line_Group_Stresses(const LawBlock* law, const PtrArr* members, double out[3],
                                  double weight);
// One boundary edge of an area: counter-clockwise boundaries give the area
// integrals, clockwise ones their negatives.
int Integrate_Area_Edge(const InitialStrainRecord* record, const LawBlock* law,
                        const SectionNode* start, const SectionNode* end, double weight,
                        SectionForces* out, uint32_t flags);
// A disc; a negative radius is a hole.
int Integrate_Circle_Group(const LawBlock* law, const SectionNode* centre, double radius,
                           SectionForces* out, double weight, uint32_t flags);

// Dispatches on the group's kind (points, area edges, circle, lines) and
// integrates the law block over the group without an initial-strain record;
// 0 for another kind or a failed edge.
int Integrate_Group_Kind(const SectionGroup* group, const LawBlock* law, double weight,
                         SectionForces* out, uint32_t flags);

#endif
