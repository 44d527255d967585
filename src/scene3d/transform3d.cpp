// Similarity transforms of the scene's placements. Each operation reads its
// inputs before it writes its output, so an output may alias an input.

#include "scene3d/transform3d.h"

#include <cmath>

// Combines, inverts and applies placements made of a rotation, a uniform scale and a translation,
// and derives a rotation from three points. A placement scales first, then rotates, then
// translates, and each formula here follows from that order. Rotation products take the rotation
// applied first as the first factor argument.
Transform3d* Transform3d_Product(Transform3d* out, const Transform3d* a, const Transform3d* b) {
    Transform3d r;
    Quaternion_Multiply(&r.rotation, &a->rotation, &b->rotation);
    r.scale = a->scale * b->scale;
    // The second transform acts on the first one's translation: scaled here, then rotated, then
    // shifted. Without rotation, a with scale 2 and translation (1,0,0), followed by b with scale
    // 3 and translation (0,5,0), gives scale 6 and translation (3,5,0).
    r.translation = Vector3{b->scale * a->translation.x, b->scale * a->translation.y,
                            b->scale * a->translation.z};
    Quaternion_RotateVector(&b->rotation, &r.translation);
    r.translation.x += b->translation.x;
    r.translation.y += b->translation.y;
    r.translation.z += b->translation.z;
    *out = r;
    return out;
}

Transform3d* Transform3d_Append(Transform3d* t, const Transform3d* other) {
    // The steps below change t while still reading other, so appending t to itself needs a
    // separate result.
    if (other == t) {
        Transform3d r;
        Transform3d_Product(&r, t, t);
        *t = r;
        return t;
    }
    t->translation.x *= other->scale;
    t->translation.y *= other->scale;
    t->translation.z *= other->scale;
    t->scale *= other->scale;
    // This compares addresses: only the shared constant skips the product, while an equal copy
    // goes through it.
    if (other != &Transform3d_Identity) Quaternion_Multiply(&t->rotation, &t->rotation, &other->rotation);
    Quaternion_RotateVector(&other->rotation, &t->translation);
    t->translation.x += other->translation.x;
    t->translation.y += other->translation.y;
    t->translation.z += other->translation.z;
    return t;
}

Transform3d* Transform3d_Scaled(Transform3d* out, const Transform3d* in, double s) {
    // Uniform scaling commutes with rotation, so the rotation is kept.
    const Transform3d r{in->rotation, {in->translation.x * s, in->translation.y * s, in->translation.z * s},
                        in->scale * s};
    *out = r;
    return out;
}

Transform3d* Transform3d_Scale(Transform3d* t, double s) { return Transform3d_Scaled(t, t, s); }

void Transform3d_Compose(Transform3d* t, const Quaternion* q) {
    if (q != &Quaternion_Identity) Quaternion_Multiply(&t->rotation, &t->rotation, q);
    // The translation turns too, so the placement swings about the outer origin, not its own.
    Quaternion_RotateVector(q, &t->translation);
}

Vector3* Transform3d_ApplyToPoint(Vector3* out, const Vector3* p, const Transform3d* t) {
    *out = *p;
    return Vector3_Transform(out, t);
}

// p = R(q)(s·x) + t solves to x = R(q̄)(−t/s) + R(q̄)(p)/s: rotation q̄, scale
// 1/s, translation R(q̄)(−t/s).
Transform3d* Transform3d_Inverse(Transform3d* out, const Transform3d* in) {
    Transform3d r;
    r.scale = in->scale != 0.0 ? 1.0 / in->scale : 0.0;
    if (&in->rotation == &Transform3d_Identity.rotation) {
        r.rotation = Quaternion_Identity;
    } else {
        Quaternion_Inverse(&r.rotation, &in->rotation);
    }
    // Scale 2 with translation (4,0,0) and no rotation inverts to scale 0.5 and translation
    // (-2,0,0). The rotation that follows must be the inverted one.
    r.translation = Vector3{-r.scale * in->translation.x, -r.scale * in->translation.y,
                            -r.scale * in->translation.z};
    Quaternion_RotateVector(&r.rotation, &r.translation);
    *out = r;
    return out;
}

Quaternion* Quaternion_FromPoints(Quaternion* out, const Vector3* origin, const Vector3* onX,
                                  const Vector3* inPlane) {
    Vector3 u{onX->x - origin->x, onX->y - origin->y, onX->z - origin->z};
    // The projection below needs u at unit length.
    Vector3_Normalize(&u);
    const Vector3 w{inPlane->x - origin->x, inPlane->y - origin->y, inPlane->z - origin->z};
    const Vector3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    const double wu = w.x * u.x + w.y * u.y + w.z * u.z;
    // Removing the part of w along u leaves the y direction, on the side where inPlane lies. With
    // the origin at zero, onX (2,0,0) and inPlane (3,4,0), wu is 3 and v becomes (0,1,0), while n
    // is (0,0,4), not of unit length.
    Vector3 v{w.x - wu * u.x, w.y - wu * u.y, w.z - wu * u.z};
    Vector3_Normalize(&v);
    return Quaternion_FromAxes(out, &u, &v, &n, false);
}
