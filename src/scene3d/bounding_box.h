// Axis-aligned bounding boxes of the 3D scene: emptiness, corners, scaling,
// rotation about the axes, transformation by a Transform3d, intersection and
// union with boxes and points, containment and extent.
//
// The empty flag is true exactly when min > max on some axis or when the box
// was produced empty (its extents are then all 0). An operation that changes
// the extents leaves an empty box as it was unless its comment says
// otherwise. Corner order of the 24-double arrays, x, y, z per corner:
// 0 (xmin, ymin, zmin), 1 (xmax, ymin, zmin), 2 (xmax, ymax, zmin),
// 3 (xmin, ymax, zmin), 4 to 7 the same with zmax. Minimum and maximum keep
// the first operand on ties. Angles are radians.

#ifndef GK_SCENE3D_BOUNDING_BOX_H
#define GK_SCENE3D_BOUNDING_BOX_H

#include "scene3d/geometry3d.h"

// empty := min > max on some axis; returns the flag.
bool BoundingBox_UpdateEmpty(BoundingBox* box);
// Not empty: swaps min and max on every axis where min > max; the flag is
// not touched.
BoundingBox* BoundingBox_Normalize(BoundingBox* box);
// The 8 corners in corner order. Returns out.
double* BoundingBox_Corners(const BoundingBox* box, double out[24]);
// min and max := the extents of the 8 points, whatever the flag; the flag is
// not touched.
BoundingBox* BoundingBox_FromCorners(BoundingBox* box, const double corners[24]);

// in empty: out all 0, empty; else in's axes times s, put in order, not empty.
BoundingBox* BoundingBox_Scaled(BoundingBox* out, const BoundingBox* in, double s);
// Not empty: min and max times s, exchanged when s < 0.
BoundingBox* BoundingBox_Scale(BoundingBox* box, double s);
BoundingBox* BoundingBox_ScaleX(BoundingBox* box, double s);
BoundingBox* BoundingBox_ScaleY(BoundingBox* box, double s);
BoundingBox* BoundingBox_ScaleZ(BoundingBox* box, double s);

// Not empty: BoundingBox_Rotate about the axis by the angle.
BoundingBox* BoundingBox_RotateX(BoundingBox* box, double angle);
BoundingBox* BoundingBox_RotateY(BoundingBox* box, double angle);
BoundingBox* BoundingBox_RotateZ(BoundingBox* box, double angle);
// Not empty: BoundingBox_Rotate by q.
BoundingBox* BoundingBox_ApplyRotation(BoundingBox* box, const Quaternion* q);
// Not empty: the extents of the 8 corners mapped by t; the flag is not touched.
BoundingBox* BoundingBox_Transform(BoundingBox* box, const Transform3d* t);

// a or b empty: out all 0, empty; else the overlap, empty when it has none.
BoundingBox* BoundingBox_Intersection(BoundingBox* out, const BoundingBox* a, const BoundingBox* b);
// a empty: out = b; b empty: out = a; else the box holding both, not empty.
BoundingBox* BoundingBox_Union(BoundingBox* out, const BoundingBox* a, const BoundingBox* b);
// a empty: out all 0, empty; else a clipped to p (size 0 at p when a holds p).
BoundingBox* BoundingBox_IntersectionWithPoint(BoundingBox* out, const BoundingBox* a, const Vector3* p);
// a empty: out = (p, p); else a extended to hold p; not empty.
BoundingBox* BoundingBox_UnionWithPoint(BoundingBox* out, const BoundingBox* a, const Vector3* p);
// In place: box empty: nothing; other empty: box all 0, empty; else the overlap.
BoundingBox* BoundingBox_Intersect(BoundingBox* box, const BoundingBox* other);
// In place: box empty: box = other; other empty: nothing; else the union.
BoundingBox* BoundingBox_Unite(BoundingBox* box, const BoundingBox* other);
// In place: box empty: nothing; else clipped to p.
BoundingBox* BoundingBox_IntersectPoint(BoundingBox* box, const Vector3* p);
// In place: box empty: (p, p), not empty; else extended to hold p.
BoundingBox* BoundingBox_AddPoint(BoundingBox* box, const Vector3* p);
// Not empty and min <= p <= max on all three axes.
bool BoundingBox_Contains(const BoundingBox* box, const Vector3* p);
// Empty: 0; else the largest extent, at least 0.
double BoundingBox_MaxExtent(const BoundingBox* box);

#endif
