// Convex hull of the limit strains of a placed general section model. A
// strain plane in the turned system of the model is eps(y') = e0 + k y'. At
// every point of a group the strain must not fall below the lower limit of
// the group's stress-strain line, and at every point of a group with a
// two-sided line it must not exceed the upper limit. The upper hull of the
// compression points (lower limits) and the lower hull of the tension points
// (upper limits), with the slopes of their edges and the bridge between them
// (the plane that reaches both limits at once), give for a strain-domain
// parameter t from 0 to 33 the limiting plane: its curvature grows from 0 to
// the bridge's slope while the compression limit governs (t 0 to 16), then
// falls back to 0 while the tension limit governs (t 16 to 33).
//
// The hull is one block owned by the model (its hull slot, freed with it),
// valid while state 0x800 is set and the model's angle is the one it was
// built for; a recompilation of the lines clears 0x800.

#ifndef GK_GENSECTION_CONVEX_HULL_H
#define GK_GENSECTION_CONVEX_HULL_H

#include <cstdint>

#include "gensection/section_types.h"

struct HullPoint {
    double x;      // the node's placed y'
    double value;  // limit strain minus the pre-strain there, per mille
    SectionNode* node;  // null for the pivot point
    SectionGroup* group;
};

struct ConvexHull {
    double angle;  // the model's placement angle when the hull was built
    HullPoint* compression;  // vertices of the upper hull, ascending x
    HullPoint* tension;      // vertices of the lower hull, ascending x
    double* compression_slopes;  // slope before each vertex, one more than the vertices
    double* tension_slopes;
    double start_curvature;  // 0 (t = 0)
    double bridge_slope;     // the bridge plane's curvature (t = 16)
    double end_curvature;    // 0 (t = 33)
    int32_t capacity;
    int32_t compression_count, tension_count;
    int32_t compression_top;     // vertex with the largest value, -1 before building
    int32_t compression_bridge;  // the bridge's compression vertex, -1 without bridge
    int32_t tension_bridge;      // the bridge's tension vertex, -1 without bridge
    int32_t tension_top;         // tension vertex with the largest value, -1
};

// The model's hull, or null.
const ConvexHull* Section_Model_Hull(const SectionModel* model);

// Builds the hull for the model's current angle from the placed node
// coordinates (the caller has prepared the model) and sets state 0x800.
// 0 for a null model, when memory is short (the hull is then freed), or when
// a point cannot be added (a null member, a full list); 0x800 stays clear.
int Convex_Hull(SectionModel* model);
// 1 when the hull is valid: nothing is done when state 0x800 is set, a hull
// exists and its angle equals the model's exactly; otherwise Convex_Hull.
int Update_Convex_Hull(SectionModel* model);

// The limiting plane for in = {angle increment a, domain parameter t}:
// out = {a, e0, k, 0}. The model is turned by a for the work and its
// placement restored afterwards. A model without a bridge (no tension points)
// has a plane only for t <= 0: the uniform strain of the compression top;
// for t > 0 the call returns 0 and writes nothing. 0 also for a null
// argument. When no hull can be had the call returns 1 without writing out.
int Hull_Strain_Plane(SectionModel* model, const double in[2], StrainPlane* out);

#endif
