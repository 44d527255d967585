// Cutting solids out of solids (see solid_cuts.h).
//
// The difference A − B on binary space partition (BSP) trees: a tree stores
// at each node a splitting plane, the polygons that lie in it, and a subtree
// for either side; a solid's tree classifies space so that the back of a
// leaf plane is inside. With the trees of A and B:
//   A turned inside out, its polygons clipped by B (what of ¬A lies in B
//   goes), B's polygons clipped by ¬A, B turned inside out and clipped by ¬A
//   once more (faces of B flush with faces of A go), then B's remaining
//   polygons built into A's tree and A turned back.
// What is left is A's surface outside B and B's surface inside A, facing
// into the opening. The trees are kept in arrays and walked with explicit
// stacks, so a deep tree cannot overflow the call stack.

#include "solid_cuts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// Points closer than this to a plane lie in it (scene units are cm).
constexpr double kPlaneEpsilon = 1e-5;

Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Mul(Vector3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vector3 a) { return std::sqrt(Dot(a, a)); }

struct Plane {
    Vector3 normal;  // unit length
    double w = 0.0;  // normal · p for every point p of the plane
};

// A convex planar polygon, its points in counter-clockwise order seen from
// the front (the side its plane's normal points to).
struct Poly {
    std::vector<Vector3> points;
    Plane plane;
};

// Newell's normal: well defined for any planar polygon, whatever its first
// three points. False for a polygon without area.
bool Plane_Of(const std::vector<Vector3>& points, Plane* plane) {
    Vector3 n;
    Vector3 centre;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 a = points[i], b = points[(i + 1) % count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
        centre = Add(centre, a);
    }
    const double length = Length(n);
    if (!(length > 1e-12)) return false;
    plane->normal = Mul(n, 1.0 / length);
    plane->w = Dot(plane->normal, Mul(centre, 1.0 / static_cast<double>(count)));
    return true;
}

void Flip(Poly* poly) {
    std::reverse(poly->points.begin(), poly->points.end());
    poly->plane.normal = Mul(poly->plane.normal, -1.0);
    poly->plane.w = -poly->plane.w;
}

enum Side { kCoplanar = 0, kFront = 1, kBack = 2, kSpanning = 3 };

// Sorts the polygon by the plane: whole into one of the four lists, or cut
// in two along the plane. A polygon in the plane goes to the coplanar list
// of the side its own normal faces.
void Split(const Plane& plane, const Poly& poly, std::vector<Poly>* coplanar_front,
           std::vector<Poly>* coplanar_back, std::vector<Poly>* front, std::vector<Poly>* back) {
    const std::size_t n = poly.points.size();
    int whole = kCoplanar;
    std::vector<int> sides(n);
    std::vector<double> distances(n);
    for (std::size_t i = 0; i < n; ++i) {
        distances[i] = Dot(plane.normal, poly.points[i]) - plane.w;
        sides[i] = distances[i] < -kPlaneEpsilon ? kBack : distances[i] > kPlaneEpsilon ? kFront : kCoplanar;
        whole |= sides[i];
    }
    switch (whole) {
    case kCoplanar:
        (Dot(plane.normal, poly.plane.normal) > 0 ? coplanar_front : coplanar_back)->push_back(poly);
        return;
    case kFront: front->push_back(poly); return;
    case kBack: back->push_back(poly); return;
    default: break;
    }
    Poly f, b;
    f.plane = b.plane = poly.plane;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vector3 vi = poly.points[i], vj = poly.points[j];
        if (sides[i] != kBack) f.points.push_back(vi);
        if (sides[i] != kFront) b.points.push_back(vi);
        if ((sides[i] | sides[j]) == kSpanning) {
            const double t = distances[i] / (distances[i] - distances[j]);
            const Vector3 v = Add(vi, Mul(Sub(vj, vi), t));
            f.points.push_back(v);
            b.points.push_back(v);
        }
    }
    if (f.points.size() >= 3) front->push_back(std::move(f));
    if (b.points.size() >= 3) back->push_back(std::move(b));
}

class Bsp {
public:
    explicit Bsp(std::vector<Poly> polys) {
        nodes_.emplace_back();
        Build(std::move(polys));
    }

    // Adds the polygons to the tree, splitting them where they cross its
    // planes; a region without a plane takes the first polygon's.
    void Build(std::vector<Poly> polys) {
        std::vector<std::pair<int, std::vector<Poly>>> work;
        work.emplace_back(0, std::move(polys));
        while (!work.empty()) {
            auto [index, list] = std::move(work.back());
            work.pop_back();
            if (list.empty()) continue;
            if (!nodes_[index].has_plane) {
                nodes_[index].plane = list.front().plane;
                nodes_[index].has_plane = true;
            }
            std::vector<Poly> front, back;
            const Plane plane = nodes_[index].plane;
            for (const Poly& p : list) {
                Split(plane, p, &nodes_[index].polys, &nodes_[index].polys, &front, &back);
            }
            if (!front.empty()) {
                if (nodes_[index].front < 0) nodes_[index].front = New_Node();
                work.emplace_back(nodes_[index].front, std::move(front));
            }
            if (!back.empty()) {
                if (nodes_[index].back < 0) nodes_[index].back = New_Node();
                work.emplace_back(nodes_[index].back, std::move(back));
            }
        }
    }

    // Solid and space change places.
    void Invert() {
        for (Node& node : nodes_) {
            for (Poly& p : node.polys) Flip(&p);
            node.plane.normal = Mul(node.plane.normal, -1.0);
            node.plane.w = -node.plane.w;
            std::swap(node.front, node.back);
        }
    }

    // The parts of the polygons that lie outside this tree's solid.
    std::vector<Poly> Clip(std::vector<Poly> polys) const {
        std::vector<Poly> kept;
        std::vector<std::pair<int, std::vector<Poly>>> work;
        work.emplace_back(0, std::move(polys));
        while (!work.empty()) {
            auto [index, list] = std::move(work.back());
            work.pop_back();
            const Node& node = nodes_[index];
            if (!node.has_plane) {
                std::move(list.begin(), list.end(), std::back_inserter(kept));
                continue;
            }
            std::vector<Poly> front, back;
            for (const Poly& p : list) Split(node.plane, p, &front, &back, &front, &back);
            if (node.front >= 0) {
                work.emplace_back(node.front, std::move(front));
            } else {
                std::move(front.begin(), front.end(), std::back_inserter(kept));
            }
            // Behind a plane without a subtree is inside: those parts go.
            if (node.back >= 0) work.emplace_back(node.back, std::move(back));
        }
        return kept;
    }

    // Keeps of this tree's polygons only what lies outside the other's solid.
    void Clip_To(const Bsp& other) {
        for (Node& node : nodes_) node.polys = other.Clip(std::move(node.polys));
    }

    std::vector<Poly> All() const {
        std::vector<Poly> all;
        for (const Node& node : nodes_) all.insert(all.end(), node.polys.begin(), node.polys.end());
        return all;
    }

private:
    struct Node {
        bool has_plane = false;
        Plane plane;
        std::vector<Poly> polys;
        int front = -1, back = -1;
    };
    std::vector<Node> nodes_;

    int New_Node() {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
};

std::vector<Poly> Subtract(std::vector<Poly> a_polys, std::vector<Poly> b_polys) {
    Bsp a(std::move(a_polys));
    Bsp b(std::move(b_polys));
    a.Invert();
    a.Clip_To(b);
    b.Clip_To(a);
    b.Invert();
    b.Clip_To(a);
    b.Invert();
    a.Build(b.All());
    a.Invert();
    return a.All();
}

// The 2D coordinates of a point in the plane most nearly facing the normal,
// oriented so that a polygon counter-clockwise about the normal stays so.
void Project(Vector3 p, Vector3 normal, double* u, double* v) {
    const double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    if (az >= ax && az >= ay) {
        *u = p.x;
        *v = normal.z >= 0 ? p.y : -p.y;
    } else if (ax >= ay) {
        *u = p.y;
        *v = normal.x >= 0 ? p.z : -p.z;
    } else {
        *u = p.z;
        *v = normal.y >= 0 ? p.x : -p.x;
    }
}

double Turn(const double* a, const double* b, const double* c) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// A polygon of the mesh as convex pieces: as it is when it is convex,
// otherwise cut into triangles by clipping ears. Repeated points are
// dropped; a polygon without area gives nothing.
void Convex_Pieces(const std::vector<Vector3>& raw, std::vector<Poly>* out) {
    std::vector<Vector3> points;
    for (const Vector3& p : raw) {
        if (points.empty() || Length(Sub(p, points.back())) > kPlaneEpsilon) points.push_back(p);
    }
    while (points.size() > 1 && Length(Sub(points.front(), points.back())) <= kPlaneEpsilon) points.pop_back();
    Plane plane;
    if (points.size() < 3 || !Plane_Of(points, &plane)) return;
    const std::size_t n = points.size();
    std::vector<double> uv(2 * n);
    for (std::size_t i = 0; i < n; ++i) Project(points[i], plane.normal, &uv[2 * i], &uv[2 * i + 1]);
    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i) {
        if (Turn(&uv[2 * i], &uv[2 * ((i + 1) % n)], &uv[2 * ((i + 2) % n)]) < -1e-12) convex = false;
    }
    if (convex) {
        out->push_back(Poly{points, plane});
        return;
    }
    std::vector<std::size_t> left(n);
    for (std::size_t i = 0; i < n; ++i) left[i] = i;
    std::size_t guard = 0;
    while (left.size() > 3 && guard < 4 * n * n) {
        ++guard;
        bool clipped = false;
        for (std::size_t k = 0; k < left.size(); ++k) {
            const std::size_t ia = left[(k + left.size() - 1) % left.size()], ib = left[k],
                              ic = left[(k + 1) % left.size()];
            const double *a = &uv[2 * ia], *b = &uv[2 * ib], *c = &uv[2 * ic];
            if (Turn(a, b, c) <= 1e-12) continue;  // not a convex corner
            bool empty = true;
            for (std::size_t m : left) {
                if (m == ia || m == ib || m == ic) continue;
                const double* p = &uv[2 * m];
                if (Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            Poly triangle{{points[ia], points[ib], points[ic]}, plane};
            out->push_back(std::move(triangle));
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
            break;
        }
        if (!clipped) break;  // a polygon that crosses itself: what is left is dropped
    }
    if (left.size() == 3) out->push_back(Poly{{points[left[0]], points[left[1]], points[left[2]]}, plane});
}

std::vector<Poly> Polys_Of(const SceneMesh& mesh) {
    std::vector<Poly> polys;
    std::vector<Vector3> points;
    for (const std::vector<int>& polygon : mesh.polygons) {
        points.clear();
        bool valid = true;
        for (int index : polygon) {
            if (index < 0 || static_cast<std::size_t>(index) >= mesh.points.size()) {
                valid = false;
                break;
            }
            points.push_back(mesh.points[static_cast<std::size_t>(index)]);
        }
        if (valid) Convex_Pieces(points, &polys);
    }
    return polys;
}

bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    return !a.empty && !b.empty && a.min_x <= b.max_x + kPlaneEpsilon && b.min_x <= a.max_x + kPlaneEpsilon &&
           a.min_y <= b.max_y + kPlaneEpsilon && b.min_y <= a.max_y + kPlaneEpsilon &&
           a.min_z <= b.max_z + kPlaneEpsilon && b.min_z <= a.max_z + kPlaneEpsilon;
}

BoundingBox Bounds_Of(const std::vector<Poly>& polys) {
    BoundingBox box;
    for (const Poly& p : polys) {
        for (const Vector3& v : p.points) {
            if (box.empty) {
                box = {v.x, v.y, v.z, v.x, v.y, v.z, false};
                continue;
            }
            box.min_x = std::min(box.min_x, v.x);
            box.min_y = std::min(box.min_y, v.y);
            box.min_z = std::min(box.min_z, v.z);
            box.max_x = std::max(box.max_x, v.x);
            box.max_y = std::max(box.max_y, v.y);
            box.max_z = std::max(box.max_z, v.z);
        }
    }
    return box;
}

// The half space as a cutter's tree of one polygon: a square in its plane,
// facing away from what is cut, large enough to cover every section of the
// box through the plane. Nothing when the direction has no length.
std::vector<Poly> Half_Space_Polys(const SceneCutter& cutter, const BoundingBox& box) {
    const double length = Length(cutter.dir);
    if (!(length > 0) || !std::isfinite(length)) return {};
    const Vector3 n = Mul(cutter.dir, -1.0 / length);
    const Vector3 centre{(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2, (box.min_z + box.max_z) / 2};
    const double half = Length(Vector3{box.max_x - box.min_x, box.max_y - box.min_y, box.max_z - box.min_z}) + 1.0;
    // The centre's foot on the plane and two directions in the plane.
    const Vector3 foot = Sub(centre, Mul(n, Dot(n, Sub(centre, cutter.origin))));
    const Vector3 helper = std::fabs(n.x) < 0.9 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    Vector3 u = Cross(n, helper);
    u = Mul(u, 1.0 / Length(u));
    const Vector3 v = Cross(n, u);
    Poly square;
    square.points = {Add(foot, Add(Mul(u, half), Mul(v, half))), Add(foot, Add(Mul(u, -half), Mul(v, half))),
                     Add(foot, Add(Mul(u, -half), Mul(v, -half))), Add(foot, Add(Mul(u, half), Mul(v, -half)))};
    if (!Plane_Of(square.points, &square.plane)) return {};
    // Counter-clockwise about n: the square's normal must be n itself.
    if (Dot(square.plane.normal, n) < 0) Flip(&square);
    return {square};
}

// Where the box lies against the half space: 1 wholly on the kept side, -1
// wholly on the cut side, 0 across its plane.
int Box_Against_Half_Space(const BoundingBox& box, const SceneCutter& cutter) {
    bool kept = false, cut = false;
    for (int k = 0; k < 8; ++k) {
        const Vector3 corner{k & 1 ? box.max_x : box.min_x, k & 2 ? box.max_y : box.min_y,
                             k & 4 ? box.max_z : box.min_z};
        const double d = Dot(Sub(corner, cutter.origin), cutter.dir);
        if (d > kPlaneEpsilon) cut = true;
        if (d < -kPlaneEpsilon) kept = true;
    }
    return cut && kept ? 0 : cut ? -1 : 1;
}

}  // namespace

double Mesh_Signed_Volume(const SceneMesh& mesh) {
    double six_volume = 0.0;
    for (const std::vector<int>& polygon : mesh.polygons) {
        if (polygon.size() < 3) continue;
        bool valid = true;
        for (int index : polygon) valid = valid && index >= 0 && static_cast<std::size_t>(index) < mesh.points.size();
        if (!valid) continue;
        const Vector3 p0 = mesh.points[static_cast<std::size_t>(polygon[0])];
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            const Vector3 p1 = mesh.points[static_cast<std::size_t>(polygon[i])];
            const Vector3 p2 = mesh.points[static_cast<std::size_t>(polygon[i + 1])];
            six_volume += Dot(p0, Cross(p1, p2));
        }
    }
    return six_volume / 6.0;
}

void Face_Outwards(SceneMesh* mesh) {
    if (Mesh_Signed_Volume(*mesh) >= 0) return;
    for (std::vector<int>& polygon : mesh->polygons) std::reverse(polygon.begin(), polygon.end());
}

BoundingBox Mesh_Bounds(const SceneMesh& mesh) {
    BoundingBox box;
    for (const Vector3& v : mesh.points) {
        if (box.empty) {
            box = {v.x, v.y, v.z, v.x, v.y, v.z, false};
            continue;
        }
        box.min_x = std::min(box.min_x, v.x);
        box.min_y = std::min(box.min_y, v.y);
        box.min_z = std::min(box.min_z, v.z);
        box.max_x = std::max(box.max_x, v.x);
        box.max_y = std::max(box.max_y, v.y);
        box.max_z = std::max(box.max_z, v.z);
    }
    return box;
}

SceneMesh Cut_Solid(const SceneMesh& solid, const std::vector<const SceneCutter*>& cutters) {
    SceneMesh oriented = solid;
    Face_Outwards(&oriented);
    std::vector<Poly> polys = Polys_Of(oriented);
    bool changed = false;
    for (const SceneCutter* cutter : cutters) {
        if (cutter == nullptr || polys.empty()) continue;
        const BoundingBox box = Bounds_Of(polys);
        std::vector<Poly> cutter_polys;
        if (cutter->half_space) {
            const int against = Box_Against_Half_Space(box, *cutter);
            if (against > 0) continue;
            if (against < 0) {
                polys.clear();
                changed = true;
                continue;
            }
            cutter_polys = Half_Space_Polys(*cutter, box);
        } else {
            if (!Overlap(box, Mesh_Bounds(cutter->mesh))) continue;
            SceneMesh tool = cutter->mesh;
            Face_Outwards(&tool);
            cutter_polys = Polys_Of(tool);
        }
        if (cutter_polys.empty()) continue;
        polys = Subtract(std::move(polys), std::move(cutter_polys));
        changed = true;
    }
    if (!changed) return oriented;
    SceneMesh out;
    out.object_id = solid.object_id;
    for (int i = 0; i < 3; ++i) out.color[i] = solid.color[i];
    // Each polygon keeps points of its own: the shading stays flat on every
    // face. Shared points would blend the normals of a flat face split by a
    // cut with those of the round faces beside it, and streak the face.
    for (const Poly& p : polys) {
        std::vector<int> polygon;
        for (const Vector3& v : p.points) {
            polygon.push_back(static_cast<int>(out.points.size()));
            out.points.push_back(v);
        }
        out.polygons.push_back(std::move(polygon));
    }
    return out;
}
