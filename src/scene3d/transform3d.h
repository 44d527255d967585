// Placement transforms of the 3D scene: products, inverse, application to a
// point, scaling, composition with a rotation, and the rotation of a local
// frame given by three points.
//
// "b after a" is the transform that applies a first and then b: rotation
// b.q·a.q, scale a.s·b.s, translation R(b.q)(b.s·a.t) + b.t.

#ifndef GK_SCENE3D_TRANSFORM3D_H
#define GK_SCENE3D_TRANSFORM3D_H

#include "scene3d/geometry3d.h"

// out := b after a. out may be a or b. Returns out.
Transform3d* Transform3d_Product(Transform3d* out, const Transform3d* a, const Transform3d* b);
// t := other after t (other may be t itself). Returns t.
Transform3d* Transform3d_Append(Transform3d* t, const Transform3d* other);
// out := in with translation and scale multiplied by s. Returns out.
Transform3d* Transform3d_Scaled(Transform3d* out, const Transform3d* in, double s);
// t := uniform scaling by s after t. Returns t.
Transform3d* Transform3d_Scale(Transform3d* t, double s);
// t := rotation q after t: rotation q·t.q, translation R(q)·t.t, scale kept.
void Transform3d_Compose(Transform3d* t, const Quaternion* q);
// out := R(t.q)(t.s·p) + t.t. out may be p. Returns out.
Vector3* Transform3d_ApplyToPoint(Vector3* out, const Vector3* p, const Transform3d* t);
// The inverse transform; a scale of 0 stays 0 (and the translation is then
// zero). out may be in. Returns out.
Transform3d* Transform3d_Inverse(Transform3d* out, const Transform3d* in);
// The rotation of the local frame whose x axis runs from origin to onX and
// whose xy plane holds inPlane: R(out)X = u, R(out)Y = v, R(out)Z = u×w/|u×w|.
// onX equal to origin takes the global x direction.
Quaternion* Quaternion_FromPoints(Quaternion* out, const Vector3* origin, const Vector3* onX,
                                  const Vector3* inPlane);

#endif
