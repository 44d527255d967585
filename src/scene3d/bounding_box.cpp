// Axis-aligned boxes. The operations that change the extents leave an empty
// box alone unless they say otherwise; a box produced empty has all extents
// 0. Minimum and maximum keep their first operand on ties (which matters
// only for −0.0 against 0.0).

#include "scene3d/bounding_box.h"

#include <cmath>

#include "scene3d/transform3d.h"

namespace {

// A NaN in b fails the comparison, so a is kept, while a NaN in a stays. Callers pass the box's
// own extent first, so a NaN coordinate of a point leaves that extent as it was.
double Min_First(double a, double b) { return b < a ? b : a; }
double Max_First(double a, double b) { return b > a ? b : a; }

// With every extent 0 the box looks like a single point at the origin, so the flag alone carries
// the emptiness. BoundingBox_UpdateEmpty on such a box would clear it.
void Set_Empty_Zero(BoundingBox* box) { *box = BoundingBox{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, true}; }

// The sign of s decides the exchange, not a comparison of the products: 1..3 times −2 gives −2 and
// −6, stored as −6..−2. A pair that was crossed before therefore stays crossed, unlike with
// Sort_Pair.
void Scale_Axis(double* lo, double* hi, double s) {
    const double a = *lo * s, b = *hi * s;
    if (s < 0.0) {
        *lo = b;
        *hi = a;
    } else {
        *lo = a;
        *hi = b;
    }
}

void Sort_Pair(double* lo, double* hi) {
    if (*lo > *hi) {
        const double t = *lo;
        *lo = *hi;
        *hi = t;
    }
}

// The axis must have unit length, because the quaternion is built from it without normalising. The
// result encloses the turned box, so turns do not cancel: a square −1..1 turned by 45° about its
// normal becomes about ±1.414, and turning it back gives ±2.
BoundingBox* Rotate_About_Axis(BoundingBox* box, double angle, const Vector3& axis) {
    // BoundingBox_Rotate does not look at the flag, so the test has to happen here.
    if (box->empty) return box;
    const double s = std::sin(angle / 2.0);
    const Quaternion q{std::cos(angle / 2.0), s * axis.x, s * axis.y, s * axis.z};
    return BoundingBox_Rotate(box, &q);
}

// out.min = max(a.min, p), out.max = min(a.max, p): the part of a at p.
void Clip_To_Point(BoundingBox* out, const BoundingBox& a, const Vector3& p) {
    *out = BoundingBox{Max_First(a.min_x, p.x), Max_First(a.min_y, p.y), Max_First(a.min_z, p.z),
                       Min_First(a.max_x, p.x), Min_First(a.max_y, p.y), Min_First(a.max_z, p.z), false};
    // A point outside crosses at least one axis: 0..2 clipped to 5 gives min 5, max 2, hence
    // empty. The crossed values stay in the box and are not zeroed.
    BoundingBox_UpdateEmpty(out);
}

// The new value is complete before it is assigned, so out may be the same box as a. An ordered a
// cannot become crossed by extending, which is why the flag is simply set false.
void Extend_To_Point(BoundingBox* out, const BoundingBox& a, const Vector3& p) {
    *out = BoundingBox{Min_First(a.min_x, p.x), Min_First(a.min_y, p.y), Min_First(a.min_z, p.z),
                       Max_First(a.max_x, p.x), Max_First(a.max_y, p.y), Max_First(a.max_z, p.z), false};
}

}  // namespace

bool BoundingBox_UpdateEmpty(BoundingBox* box) {
    // One crossed axis is enough. Equal min and max count as not empty, so points and flat boxes
    // survive.
    box->empty = box->min_x > box->max_x || box->min_y > box->max_y || box->min_z > box->max_z;
    return box->empty;
}

BoundingBox* BoundingBox_Normalize(BoundingBox* box) {
    // The order of calls matters: once BoundingBox_UpdateEmpty has flagged a crossed box, this
    // function no longer uncrosses it.
    if (box->empty) return box;
    Sort_Pair(&box->min_x, &box->max_x);
    Sort_Pair(&box->min_y, &box->max_y);
    Sort_Pair(&box->min_z, &box->max_z);
    return box;
}

double* BoundingBox_Corners(const BoundingBox* box, double out[24]) {
    const double xs[8] = {box->min_x, box->max_x, box->max_x, box->min_x,
                          box->min_x, box->max_x, box->max_x, box->min_x};
    const double ys[8] = {box->min_y, box->min_y, box->max_y, box->max_y,
                          box->min_y, box->min_y, box->max_y, box->max_y};
    for (int i = 0; i < 8; ++i) {
        out[3 * i] = xs[i];
        out[3 * i + 1] = ys[i];
        out[3 * i + 2] = i < 4 ? box->min_z : box->max_z;
    }
    return out;
}

// From the first point on, each further coordinate lowers the minimum when
// it is smaller and otherwise raises the maximum when it is larger.
BoundingBox* BoundingBox_FromCorners(BoundingBox* box, const double corners[24]) {
    // Both bounds start at corner 0, so lo never exceeds hi and no coordinate can lie beyond both;
    // one branch per coordinate suffices.
    double lo[3] = {corners[0], corners[1], corners[2]};
    double hi[3] = {corners[0], corners[1], corners[2]};
    for (int i = 1; i < 8; ++i) {
        for (int k = 0; k < 3; ++k) {
            const double c = corners[3 * i + k];
            if (c < lo[k]) {
                lo[k] = c;
            } else if (c > hi[k]) {
                hi[k] = c;
            }
        }
    }
    box->min_x = lo[0];
    box->min_y = lo[1];
    box->min_z = lo[2];
    box->max_x = hi[0];
    box->max_y = hi[1];
    box->max_z = hi[2];
    return box;
}

BoundingBox* BoundingBox_Scaled(BoundingBox* out, const BoundingBox* in, double s) {
    if (in->empty) {
        Set_Empty_Zero(out);
        return out;
    }
    // Working in a local box lets out and in be the same. Sorting by comparison also uncrosses an
    // input that was crossed but not flagged, which BoundingBox_Scale does not do.
    BoundingBox r{in->min_x * s, in->min_y * s, in->min_z * s, in->max_x * s, in->max_y * s, in->max_z * s,
                  false};
    Sort_Pair(&r.min_x, &r.max_x);
    Sort_Pair(&r.min_y, &r.max_y);
    Sort_Pair(&r.min_z, &r.max_z);
    *out = r;
    return out;
}

BoundingBox* BoundingBox_Scale(BoundingBox* box, double s) {
    if (box->empty) return box;
    Scale_Axis(&box->min_x, &box->max_x, s);
    Scale_Axis(&box->min_y, &box->max_y, s);
    Scale_Axis(&box->min_z, &box->max_z, s);
    return box;
}

BoundingBox* BoundingBox_ScaleX(BoundingBox* box, double s) {
    if (!box->empty) Scale_Axis(&box->min_x, &box->max_x, s);
    return box;
}

BoundingBox* BoundingBox_ScaleY(BoundingBox* box, double s) {
    if (!box->empty) Scale_Axis(&box->min_y, &box->max_y, s);
    return box;
}

BoundingBox* BoundingBox_ScaleZ(BoundingBox* box, double s) {
    if (!box->empty) Scale_Axis(&box->min_z, &box->max_z, s);
    return box;
}

BoundingBox* BoundingBox_RotateX(BoundingBox* box, double angle) {
    return Rotate_About_Axis(box, angle, Vector3_UnitX);
}

BoundingBox* BoundingBox_RotateY(BoundingBox* box, double angle) {
    return Rotate_About_Axis(box, angle, Vector3_UnitY);
}

BoundingBox* BoundingBox_RotateZ(BoundingBox* box, double angle) {
    return Rotate_About_Axis(box, angle, Vector3_UnitZ);
}

BoundingBox* BoundingBox_ApplyRotation(BoundingBox* box, const Quaternion* q) {
    if (box->empty) return box;
    return BoundingBox_Rotate(box, q);
}

BoundingBox* BoundingBox_Transform(BoundingBox* box, const Transform3d* t) {
    if (box->empty) return box;
    double corners[24];
    BoundingBox_Corners(box, corners);
    // A rotation can make any corner the extreme one, so mapping only min and max would not do.
    // The corners were copied out beforehand, so the box can be overwritten at the end.
    for (int i = 0; i < 8; ++i) {
        Vector3 c{corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]};
        Vector3_Transform(&c, t);
        corners[3 * i] = c.x;
        corners[3 * i + 1] = c.y;
        corners[3 * i + 2] = c.z;
    }
    return BoundingBox_FromCorners(box, corners);
}

BoundingBox* BoundingBox_Intersection(BoundingBox* out, const BoundingBox* a, const BoundingBox* b) {
    if (a->empty || b->empty) {
        Set_Empty_Zero(out);
        return out;
    }
    *out = BoundingBox{Max_First(a->min_x, b->min_x), Max_First(a->min_y, b->min_y),
                       Max_First(a->min_z, b->min_z), Min_First(a->max_x, b->max_x),
                       Min_First(a->max_y, b->max_y), Min_First(a->max_z, b->max_z), false};
    // Boxes that only touch still overlap: 0..2 with 2..5 gives 2..2, not empty. With 3..5 it
    // gives 3..2, flagged empty with its extents left crossed.
    BoundingBox_UpdateEmpty(out);
    return out;
}

BoundingBox* BoundingBox_Union(BoundingBox* out, const BoundingBox* a, const BoundingBox* b) {
    // Merging an empty box's zeros would drag the union to the origin: 5..6 would become 0..6.
    // When both are empty, out is a copy of b.
    if (a->empty) {
        *out = *b;
        return out;
    }
    if (b->empty) {
        *out = *a;
        return out;
    }
    *out = BoundingBox{Min_First(a->min_x, b->min_x), Min_First(a->min_y, b->min_y),
                       Min_First(a->min_z, b->min_z), Max_First(a->max_x, b->max_x),
                       Max_First(a->max_y, b->max_y), Max_First(a->max_z, b->max_z), false};
    return out;
}

BoundingBox* BoundingBox_IntersectionWithPoint(BoundingBox* out, const BoundingBox* a, const Vector3* p) {
    if (a->empty) {
        Set_Empty_Zero(out);
        return out;
    }
    Clip_To_Point(out, *a, *p);
    return out;
}

BoundingBox* BoundingBox_UnionWithPoint(BoundingBox* out, const BoundingBox* a, const Vector3* p) {
    // The first point replaces the extents instead of extending them, so a default box can collect
    // points through BoundingBox_AddPoint: x = 2, then x = 5 gives 2..5, without the initial 0.
    if (a->empty) {
        *out = BoundingBox{p->x, p->y, p->z, p->x, p->y, p->z, false};
        return out;
    }
    Extend_To_Point(out, *a, *p);
    return out;
}

BoundingBox* BoundingBox_Intersect(BoundingBox* box, const BoundingBox* other) {
    // Without this return BoundingBox_Intersection would zero the extents of a box that is already
    // empty.
    if (box->empty) return box;
    return BoundingBox_Intersection(box, box, other);
}

BoundingBox* BoundingBox_Unite(BoundingBox* box, const BoundingBox* other) {
    // When both are empty, box keeps its own extents; BoundingBox_Union alone handles an empty box
    // by copying other.
    if (other->empty) return box;
    return BoundingBox_Union(box, box, other);
}

BoundingBox* BoundingBox_IntersectPoint(BoundingBox* box, const Vector3* p) {
    if (box->empty) return box;
    Clip_To_Point(box, *box, *p);
    return box;
}

BoundingBox* BoundingBox_AddPoint(BoundingBox* box, const Vector3* p) {
    return BoundingBox_UnionWithPoint(box, box, p);
}

bool BoundingBox_Contains(const BoundingBox* box, const Vector3* p) {
    // The faces belong to the box, and a NaN coordinate fails its comparisons, giving false.
    return !box->empty && box->min_x <= p->x && p->x <= box->max_x && box->min_y <= p->y &&
           p->y <= box->max_y && box->min_z <= p->z && p->z <= box->max_z;
}

double BoundingBox_MaxExtent(const BoundingBox* box) {
    if (box->empty) return 0.0;
    double e = box->max_x - box->min_x;
    if (box->max_y - box->min_y > e) e = box->max_y - box->min_y;
    if (box->max_z - box->min_z > e) e = box->max_z - box->min_z;
    // Crossed extents that were never flagged give negative differences; if no axis has a positive
    // one, the answer is 0.
    return e > 0.0 ? e : 0.0;
}
