// Vectors, quaternions, the rotated box and the edge records of the 3D scene.
// Every rotation here is the active Hamilton rotation of a unit quaternion;
// no operation normalises a quaternion, so a caller that builds one by hand
// keeps it of unit length.

#include "scene3d/geometry3d.h"

#include <algorithm>
#include <cmath>

const Vector3 Vector3_Zero{0.0, 0.0, 0.0};
const Vector3 Vector3_UnitX{1.0, 0.0, 0.0};
const Vector3 Vector3_UnitY{0.0, 1.0, 0.0};
const Vector3 Vector3_UnitZ{0.0, 0.0, 1.0};
const Quaternion Quaternion_Identity{1.0, 0.0, 0.0, 0.0};
const Transform3d Transform3d_Identity{{1.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 1.0};

namespace {

double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The sine of half the rotation angle, √(1 − w²); rounding can push w a
// hair beyond ±1, which must not turn into a NaN.
double Half_Angle_Sine(double w) { return std::sqrt(std::max(0.0, 1.0 - w * w)); }

}  // namespace

// ---- vectors ---------------------------------------------------------------

Vector3* Vector3_Normalize(Vector3* v) {
    const double len = std::sqrt(Dot(*v, *v));
    if (len > 0.0) {
        v->x /= len;
        v->y /= len;
        v->z /= len;
    } else {
        *v = Vector3_UnitX;
    }
    return v;
}

Vector3* Vector3_Normalized(Vector3* out, const Vector3* in) {
    *out = *in;
    return Vector3_Normalize(out);
}

Vector3* Vector3_RotateAboutX(Vector3* v, double c, double s) {
    const double y = v->y, z = v->z;
    v->y = c * y - s * z;
    v->z = s * y + c * z;
    return v;
}

Vector3* Vector3_RotateAboutY(Vector3* v, double c, double s) {
    const double x = v->x, z = v->z;
    v->x = s * z + c * x;
    v->z = c * z - s * x;
    return v;
}

Vector3* Vector3_RotateAboutZ(Vector3* v, double c, double s) {
    const double x = v->x, y = v->y;
    v->x = c * x - s * y;
    v->y = s * x + c * y;
    return v;
}

Vector3* Vector3_Rotate(Vector3* v, const Quaternion* q) { return Quaternion_RotateVector(q, v); }

Vector3* Vector3_Transform(Vector3* p, const Transform3d* t) {
    p->x *= t->scale;
    p->y *= t->scale;
    p->z *= t->scale;
    Quaternion_RotateVector(&t->rotation, p);
    p->x += t->translation.x;
    p->y += t->translation.y;
    p->z += t->translation.z;
    return p;
}

// atan2 of |a × b| (from the Lagrange identity) and a·b: accurate near 0 and π.
double Vector3_Angle(const Vector3* a, const Vector3* b) {
    const double dot = Dot(*a, *b);
    const double under_root = std::fabs(Dot(*a, *a) * Dot(*b, *b) - dot * dot);
    if (dot == 0.0 && under_root == 0.0) return 0.0;
    return std::atan2(std::sqrt(under_root), dot);
}

double Triangle_Area(const Vector3* p0, const Vector3* p1, const Vector3* p2) {
    const Vector3 e1{p1->x - p0->x, p1->y - p0->y, p1->z - p0->z};
    const Vector3 e2{p2->x - p0->x, p2->y - p0->y, p2->z - p0->z};
    const Vector3 n = Cross(e1, e2);
    const double n2 = Dot(n, n);
    return n2 > 0.0 ? 0.5 * std::sqrt(n2) : 0.0;
}

// ---- quaternions -----------------------------------------------------------

Quaternion* Quaternion_SetIdentity(Quaternion* q) {
    *q = Quaternion{1.0, 0.0, 0.0, 0.0};
    return q;
}

Quaternion* Quaternion_FromAxisAngle(Quaternion* out, const Vector3* axis, double angle) {
    const double len2 = Dot(*axis, *axis);
    if (len2 == 0.0) return Quaternion_SetIdentity(out);
    const double f = std::sin(angle / 2.0) / std::sqrt(len2);
    *out = Quaternion{std::cos(angle / 2.0), axis->x * f, axis->y * f, axis->z * f};
    return out;
}

// The half-way construction: with k = |a||b| and m = a·b + k, the rotation
// is (√(2m)/2/√k, (a × b)/(√k·√(2m))); it needs no trigonometry and no
// normalised input. m = 0 means opposite directions.
Quaternion* Quaternion_FromTo(Quaternion* out, const Vector3* a, const Vector3* b) {
    const double k2 = Dot(*a, *a) * Dot(*b, *b);
    if (!(k2 > 0.0)) return Quaternion_SetIdentity(out);
    const double k = std::sqrt(k2);
    const double m = Dot(*a, *b) + k;
    if (2.0 * m > 0.0) {
        const double root_k = std::sqrt(k);
        const double root_2m = std::sqrt(2.0 * m);
        const Vector3 c = Cross(*a, *b);
        const double f = 1.0 / (root_k * root_2m);
        *out = Quaternion{root_2m / 2.0 / root_k, c.x * f, c.y * f, c.z * f};
        return out;
    }
    // Half turn about an axis perpendicular to a, built from a's two larger
    // components so that it cannot vanish.
    Vector3 axis;
    const double ax = std::fabs(a->x), ay = std::fabs(a->y), az = std::fabs(a->z);
    if (ax > ay) {
        axis = ay > az ? Vector3{-a->y, a->x, 0.0} : Vector3{a->z, 0.0, -a->x};
    } else {
        axis = ax > az ? Vector3{-a->y, a->x, 0.0} : Vector3{0.0, -a->z, a->y};
    }
    Vector3_Normalize(&axis);
    *out = Quaternion{0.0, axis.x, axis.y, axis.z};
    return out;
}

// The frame is brought onto the global axes in two turns: the lead axis (the
// one whose cosine with its global axis lies nearest 0.01) onto its global
// axis, then a turn about that global axis that brings the follower into
// its place. The result turns A, B, C onto X, Y, Z; its conjugate is the
// frame's orientation.
Quaternion* Quaternion_FromAxes(Quaternion* out, const Vector3* A, const Vector3* B, const Vector3* C,
                                bool inverse) {
    Vector3 axes[3];
    Vector3_Normalized(&axes[0], A);
    Vector3_Normalized(&axes[1], B);
    Vector3_Normalized(&axes[2], C);
    const Vector3 globals[3] = {Vector3_UnitX, Vector3_UnitY, Vector3_UnitZ};

    const double eA = std::fabs(axes[0].x - 0.01);
    const double eB = std::fabs(axes[1].y - 0.01);
    const double eC = std::fabs(axes[2].z - 0.01);
    int lead = 2;
    if (eA <= eB && eA <= eC) {
        lead = 0;
    } else if (eB < eA && eB <= eC) {
        lead = 1;
    }
    const Vector3& G = globals[lead];

    Quaternion q1;
    Quaternion_FromTo(&q1, &axes[lead], &G);

    Vector3 n = axes[(lead + 1) % 3];
    Quaternion_RotateVector(&q1, &n);
    const Vector3& P = globals[(lead + 1) % 3];
    const Vector3& Q = globals[(lead + 2) % 3];
    const double d1 = Dot(n, P);
    const double d2 = Dot(n, Q);

    Quaternion q = q1;
    if (d1 != 0.0 || d2 != 0.0) {
        Quaternion q2;
        Quaternion_FromAxisAngle(&q2, &G, -std::atan2(d2, d1));
        Quaternion_Multiply(&q, &q1, &q2);
    }
    if (inverse) {
        *out = q;
    } else {
        Quaternion_Inverse(out, &q);
    }
    return out;
}

// The Hamilton product b·a with eight multiplications: the four sums and
// differences of each factor's components pair up into eight products from
// which the four components follow by additions alone.
Quaternion* Quaternion_Multiply(Quaternion* out, const Quaternion* a, const Quaternion* b) {
    const Quaternion p = *b, q = *a;  // out = p·q
    const double A = (p.w + p.x) * (q.w + q.x);
    const double B = (p.z - p.y) * (q.y - q.z);
    const double C = (p.w - p.x) * (q.y + q.z);
    const double D = (p.y + p.z) * (q.w - q.x);
    const double E = (p.x + p.z) * (q.x + q.y);
    const double F = (p.x - p.z) * (q.x - q.y);
    const double G = (p.w + p.y) * (q.w - q.z);
    const double H = (p.w - p.y) * (q.w + q.z);
    out->w = B + (-E - F + G + H) / 2.0;
    out->x = A - (E + F + G + H) / 2.0;
    out->y = C + (E - F + G - H) / 2.0;
    out->z = D + (E - F - G + H) / 2.0;
    return out;
}

Quaternion* Quaternion_PreMultiply(Quaternion* q, const Quaternion* r) {
    if (r == &Quaternion_Identity) return q;
    return Quaternion_Multiply(q, q, r);
}

Quaternion* Quaternion_Inverse(Quaternion* out, const Quaternion* q) {
    *out = Quaternion{q->w, -q->x, -q->y, -q->z};
    return out;
}

// v' = 2·((u·v)·u + (w² − ½)·v + w·(u × v)), u the vector part.
Vector3* Quaternion_RotateVector(const Quaternion* q, Vector3* v) {
    const Vector3 u{q->x, q->y, q->z};
    const double uv = Dot(u, *v);
    const double ww = q->w * q->w - 0.5;
    const Vector3 c = Cross(u, *v);
    const Vector3 r{2.0 * (uv * u.x + ww * v->x + q->w * c.x), 2.0 * (uv * u.y + ww * v->y + q->w * c.y),
                    2.0 * (uv * u.z + ww * v->z + q->w * c.z)};
    *v = r;
    return v;
}

Vector3* Quaternion_Axis(Vector3* out, const Quaternion* q) {
    const double h = std::atan2(Half_Angle_Sine(q->w), q->w);
    const double s = std::sin(h);
    if (s != 0.0) {
        *out = Vector3{q->x / s, q->y / s, q->z / s};
    } else {
        *out = Vector3_UnitX;
    }
    return out;
}

double Quaternion_Angle(const Quaternion* q) { return 2.0 * std::atan2(Half_Angle_Sine(q->w), q->w); }

Quaternion* Quaternion_Power(Quaternion* out, const Quaternion* q, double t) {
    const double h = std::atan2(Half_Angle_Sine(q->w), q->w);
    Vector3 axis;
    Quaternion_Axis(&axis, q);
    const double len = std::sqrt(Dot(axis, axis));
    if (len == 0.0) return Quaternion_SetIdentity(out);
    const double f = std::sin(t * h) / len;
    *out = Quaternion{std::cos(t * h), axis.x * f, axis.y * f, axis.z * f};
    return out;
}

// ---- boxes and edges -------------------------------------------------------

BoundingBox* BoundingBox_Rotate(BoundingBox* box, const Quaternion* q) {
    const Vector3 corners[8] = {
        {box->min_x, box->min_y, box->min_z}, {box->max_x, box->min_y, box->min_z},
        {box->max_x, box->max_y, box->min_z}, {box->min_x, box->max_y, box->min_z},
        {box->min_x, box->min_y, box->max_z}, {box->max_x, box->min_y, box->max_z},
        {box->max_x, box->max_y, box->max_z}, {box->min_x, box->max_y, box->max_z},
    };
    for (int i = 0; i < 8; ++i) {
        Vector3 c = corners[i];
        Quaternion_RotateVector(q, &c);
        if (i == 0) {
            box->min_x = box->max_x = c.x;
            box->min_y = box->max_y = c.y;
            box->min_z = box->max_z = c.z;
            continue;
        }
        box->min_x = std::min(box->min_x, c.x);
        box->min_y = std::min(box->min_y, c.y);
        box->min_z = std::min(box->min_z, c.z);
        box->max_x = std::max(box->max_x, c.x);
        box->max_y = std::max(box->max_y, c.y);
        box->max_z = std::max(box->max_z, c.z);
    }
    return box;
}

bool Draw3dEdge_ParamCounts(int type, int* ints, int* doubles) {
    int n_ints = 0, n_doubles = 0;
    switch (type) {
    case 0:
        break;
    case 1:
        n_doubles = 3;
        break;
    default:
        return false;
    }
    if (ints) *ints = n_ints;
    if (doubles) *doubles = n_doubles;
    return true;
}

void Draw3dEdge_Init(Draw3dEdge* edge, int type, int index) {
    edge->iparam = nullptr;
    edge->rparam = nullptr;
    if (type == 1) {
        edge->type = 1;
        edge->rparam = new double[3];
    } else {
        edge->type = 0;
    }
    edge->index = index;
}

bool Draw3dEdge_SetArc(Draw3dEdge* edge, double x, double y, double z) {
    if (edge->type != 1) {
        Draw3dEdge_FreeParams(edge);
        edge->type = 1;
        edge->rparam = new double[3];
    } else if (!edge->rparam) {
        return false;
    }
    edge->rparam[0] = x;
    edge->rparam[1] = y;
    edge->rparam[2] = z;
    return true;
}

bool Draw3dEdge_GetArc(const Draw3dEdge* edge, double out[3]) {
    if (edge->type == 1 && edge->rparam) {
        std::copy(edge->rparam, edge->rparam + 3, out);
        return true;
    }
    out[0] = out[1] = out[2] = 0.0;
    return false;
}

void Draw3dEdge_FreeParams(Draw3dEdge* edge) {
    delete[] edge->iparam;
    delete[] edge->rparam;
    edge->iparam = nullptr;
    edge->rparam = nullptr;
}

void Draw3dEdge_FreeList(Draw3dEdgeList* list) {
    for (Draw3dEdge* edge : *list) {
        if (!edge) continue;
        Draw3dEdge_FreeParams(edge);
        delete edge;
    }
    list->clear();
}

Draw3dEdge* Draw3dEdge_Find(const Draw3dEdgeList* list, int index) {
    for (Draw3dEdge* edge : *list) {
        if (edge && edge->index == index) return edge;
    }
    return nullptr;
}
