// The scene's solids as meshes (see scene_meshes.h).

#include "scene_meshes.h"

#include <cmath>

#include "scene3d/scene_objects.h"
#include "scene3d/scene_parts.h"
#include "scene3d/transform3d.h"
#include "solid_cuts.h"

const double kSteelColour[3] = {0.62, 0.66, 0.72};

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRoundSegments = 32;
constexpr int kArcSegments = 12;
// Objects nest at most this deep (references can be chained); deeper ones
// are not drawn, so a scene that loops cannot hang the viewer.
constexpr int kMaxDepth = 64;

Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Sub(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 Mul(Vector3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vector3 a) { return std::sqrt(Dot(a, a)); }
bool Finite(Vector3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// Two unit vectors across the direction.
void Frame_Across(Vector3 dir, Vector3* u, Vector3* v) {
    const Vector3 helper = std::fabs(dir.x) < 0.9 ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    *u = Cross(dir, helper);
    *u = Mul(*u, 1.0 / Length(*u));
    *v = Cross(dir, *u);
}

// The points of a closed outline with its arcs (an arc through a third
// point) broken into short straight pieces.
std::vector<Vector3> Outline_Points(const Draw3dOutline& outline) {
    std::vector<Vector3> out;
    const std::size_t n = outline.points.size();
    std::vector<const Draw3dEdge*> arc_at(n, nullptr);
    for (const Draw3dEdge* edge : outline.edges) {
        if (edge != nullptr && edge->type == 1 && edge->rparam != nullptr && edge->index >= 0 &&
            static_cast<std::size_t>(edge->index) < n) {
            arc_at[static_cast<std::size_t>(edge->index)] = edge;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 a = outline.points[i];
        out.push_back(a);
        if (arc_at[i] == nullptr) continue;
        const Vector3 b = outline.points[(i + 1) % n];
        const Vector3 m{arc_at[i]->rparam[0], arc_at[i]->rparam[1], arc_at[i]->rparam[2]};
        // The circle through a, m and b: its centre in their plane.
        const Vector3 ab = Sub(b, a), am = Sub(m, a);
        const Vector3 normal = Cross(am, ab);
        const double nn = Dot(normal, normal);
        if (!(nn > 1e-18)) continue;  // the three lie on a line: a straight edge
        const Vector3 centre =
            Add(a, Mul(Add(Mul(Cross(normal, am), Dot(ab, ab)), Mul(Cross(ab, normal), Dot(am, am))), 0.5 / nn));
        const Vector3 ra = Sub(a, centre), rm = Sub(m, centre), rb = Sub(b, centre);
        const double radius = Length(ra);
        const Vector3 axis = Mul(normal, 1.0 / std::sqrt(nn));
        const Vector3 e1 = Mul(ra, 1.0 / radius);
        const Vector3 e2 = Cross(axis, e1);
        auto angle_of = [&](Vector3 r) {
            double t = std::atan2(Dot(r, e2), Dot(r, e1));
            return t < 0 ? t + 2 * kPi : t;
        };
        double end = angle_of(rb);
        const double mid = angle_of(rm);
        // Go the way that passes the middle point.
        if (mid > end) end -= 2 * kPi;
        for (int k = 1; k < kArcSegments; ++k) {
            const double t = end * k / kArcSegments;
            out.push_back(Add(centre, Add(Mul(e1, radius * std::cos(t)), Mul(e2, radius * std::sin(t)))));
        }
    }
    return out;
}

// A solid between two rings of equal length (a prism or a loft): the two
// caps and one quadrilateral for each side.
void Add_Loft(SceneMesh* mesh, const std::vector<Vector3>& bottom, const std::vector<Vector3>& top) {
    const int n = static_cast<int>(bottom.size());
    if (n < 3 || top.size() != bottom.size()) return;
    const int base = static_cast<int>(mesh->points.size());
    mesh->points.insert(mesh->points.end(), bottom.begin(), bottom.end());
    mesh->points.insert(mesh->points.end(), top.begin(), top.end());
    std::vector<int> cap0, cap1;
    for (int i = 0; i < n; ++i) {
        cap0.push_back(base + n - 1 - i);
        cap1.push_back(base + n + i);
        const int j = (i + 1) % n;
        mesh->polygons.push_back({base + i, base + j, base + n + j, base + n + i});
    }
    mesh->polygons.push_back(cap0);
    mesh->polygons.push_back(cap1);
}

void Add_Prism(SceneMesh* mesh, const std::vector<Vector3>& ring, Vector3 along) {
    std::vector<Vector3> top;
    for (const Vector3& p : ring) top.push_back(Add(p, along));
    Add_Loft(mesh, ring, top);
}

// A regular polygon of the radius about the centre, across the direction.
std::vector<Vector3> Ring(Vector3 centre, Vector3 dir, double radius, int sides, double phase = 0.0) {
    Vector3 u, v;
    Frame_Across(dir, &u, &v);
    std::vector<Vector3> ring;
    for (int k = 0; k < sides; ++k) {
        const double t = phase + 2 * kPi * k / sides;
        ring.push_back(Add(centre, Add(Mul(u, radius * std::cos(t)), Mul(v, radius * std::sin(t)))));
    }
    return ring;
}

void Add_Box(SceneMesh* mesh, const KSVDraw3dBox& box) {
    const double gx = box.geometry[0], gy = box.geometry[1], gz = box.geometry[2];
    if (!(std::isfinite(gx) && std::isfinite(gy) && std::isfinite(gz)) || gx == 0 || gy == 0 || gz == 0) return;
    const Vector3 o = box.origin;
    Add_Prism(mesh, {o, Add(o, {gx, 0, 0}), Add(o, {gx, gy, 0}), Add(o, {0, gy, 0})}, {0, 0, gz});
}

void Add_Cylinder(SceneMesh* mesh, const KSVDraw3dCylinder& cylinder) {
    const double radius = cylinder.geometry[0], length = cylinder.geometry[1];
    const double dir_length = Length(cylinder.dir);
    if (!(radius > 0 && std::isfinite(radius) && std::isfinite(length) && length != 0 && dir_length > 0 &&
          std::isfinite(dir_length))) {
        return;
    }
    const Vector3 dir = Mul(cylinder.dir, 1.0 / dir_length);
    Add_Prism(mesh, Ring(cylinder.origin, dir, radius, kRoundSegments), Mul(dir, length));
}

void Add_Extrusion(SceneMesh* mesh, const Draw3dOutline& outline, Vector3 origin, Vector3 vector) {
    if (!Finite(vector) || Length(vector) == 0) return;
    std::vector<Vector3> ring;
    for (const Vector3& p : Outline_Points(outline)) {
        if (!Finite(p)) return;
        ring.push_back(Add(origin, p));
    }
    Add_Prism(mesh, ring, vector);
}

void Add_Haunched_Beam(SceneMesh* mesh, const KSVDraw3dHaunchedBeam& beam) {
    std::vector<Vector3> bottom, top;
    for (const Vector3& p : Outline_Points(beam.outline0)) bottom.push_back(Add(beam.origin, p));
    for (const Vector3& p : Outline_Points(beam.outline1)) top.push_back(Add(Add(beam.origin, beam.vector), p));
    for (const Vector3& p : bottom) {
        if (!Finite(p)) return;
    }
    for (const Vector3& p : top) {
        if (!Finite(p)) return;
    }
    Add_Loft(mesh, bottom, top);
}

void Add_Sphere(SceneMesh* mesh, const KSVDraw3dSphere& sphere) {
    const double r = sphere.geometry[0];
    if (!(r > 0 && std::isfinite(r))) return;
    const int rings = 16, sectors = kRoundSegments;
    const int base = static_cast<int>(mesh->points.size());
    for (int i = 0; i <= rings; ++i) {
        const double phi = kPi * i / rings;
        for (int j = 0; j < sectors; ++j) {
            const double theta = 2 * kPi * j / sectors;
            mesh->points.push_back(Add(sphere.origin, {r * std::sin(phi) * std::cos(theta),
                                                       r * std::sin(phi) * std::sin(theta), r * std::cos(phi)}));
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sectors; ++j) {
            const int a = base + i * sectors + j, b = base + i * sectors + (j + 1) % sectors;
            mesh->polygons.push_back({a, b, b + sectors, a + sectors});
        }
    }
}

// A bolt along its direction from its origin (the head's bearing face):
// head behind, shank through the grip, nut at its end. The record is in mm,
// the scene in cm.
void Add_Bolt(SceneMesh* mesh, const KSVDraw3dBolt& bolt) {
    KSVDraw3dBoltParams p;
    if (bolt.type == 1) bolt.getParams(p);
    const double d = p.rparam[1] * 0.1, head = p.rparam[2] * 0.1, nut = p.rparam[3] * 0.1;
    const double flats = p.rparam[4] * 0.1, grip = p.rparam[9] * 0.1;
    const double dir_length = Length(bolt.dir);
    for (double v : {d, head, nut, flats, grip, dir_length}) {
        if (!(v > 0 && std::isfinite(v))) return;
    }
    const Vector3 dir = Mul(bolt.dir, 1.0 / dir_length);
    const double corner = flats / std::sqrt(3.0);  // across corners / 2
    Add_Prism(mesh, Ring(Add(bolt.origin, Mul(dir, -head)), dir, corner, 6), Mul(dir, head));
    Add_Prism(mesh, Ring(bolt.origin, dir, d / 2, 16), Mul(dir, grip + nut + d * 0.3));
    Add_Prism(mesh, Ring(Add(bolt.origin, Mul(dir, grip)), dir, corner, 6), Mul(dir, nut));
}

// A fillet weld along its x axis: in its y-z plane the two faces run from
// the root at ±half the angle about z, with legs that give the throat.
void Add_Weld(SceneMesh* mesh, const KSVDraw3dWeld& weld) {
    KSVDraw3dWeldParams p;
    if (weld.type == 1) weld.getParams(p);
    const double length = p.rparam[0];
    const double throat = p.rparam[4] > 0 ? p.rparam[4] : p.rparam[2] * 0.1;
    const double half = p.rparam[3] * kPi / 360.0;
    if (!(length > 0 && std::isfinite(length) && throat > 0 && std::isfinite(throat) && half > 0.01 &&
          half < kPi / 2 - 0.01)) {
        return;
    }
    const double leg = throat / std::cos(half);
    const Vector3 o = weld.origin;
    Add_Prism(mesh,
              {o, Add(o, {0, -leg * std::sin(half), leg * std::cos(half)}),
               Add(o, {0, leg * std::sin(half), leg * std::cos(half)})},
              {length, 0, 0});
}

// The class is taken from the object itself, not from its entry: the two
// agree for everything the reader makes.
void Add_Part(SceneMesh* mesh, const KSVDraw3dBaseObject* part) {
    if (const auto* p = dynamic_cast<const KSVDraw3dBox*>(part)) {
        Add_Box(mesh, *p);
    } else if (const auto* c = dynamic_cast<const KSVDraw3dCylinder*>(part)) {
        Add_Cylinder(mesh, *c);
    } else if (const auto* e = dynamic_cast<const KSVDraw3dExtrusion*>(part)) {
        Add_Extrusion(mesh, e->outline, e->origin, e->vector);
    } else if (const auto* h = dynamic_cast<const KSVDraw3dHaunchedBeam*>(part)) {
        Add_Haunched_Beam(mesh, *h);
    } else if (const auto* s = dynamic_cast<const KSVDraw3dSphere*>(part)) {
        Add_Sphere(mesh, *s);
    } else if (const auto* b = dynamic_cast<const KSVDraw3dBolt*>(part)) {
        Add_Bolt(mesh, *b);
    } else if (const auto* w = dynamic_cast<const KSVDraw3dWeld*>(part)) {
        Add_Weld(mesh, *w);
    }
}

// The object's own colour when its appearance gives one; steel for an
// appearance of the material steel without colour; else the inherited one.
void Own_Colour(const KSVDraw3dObject* object, const double inherited[3], double out[3]) {
    const KSVDraw3dObjectAppearance* app = object->appearance;
    const double* from = inherited;
    if (app != nullptr && (app->setMask & kSetColor) != 0) {
        from = app->color;
    } else if (app != nullptr && app->material == 1) {
        from = kSteelColour;
    }
    for (int i = 0; i < 3; ++i) out[i] = std::isfinite(from[i]) ? std::fmin(1.0, std::fmax(0.0, from[i])) : 0.5;
}

// The transform of the object within the one around it: its own steps
// first, then those of everything around it.
Transform3d World_Of(const KSVDraw3dObject* object, const Transform3d& outer) {
    Transform3d own = object->totalTransform();
    Transform3d world;
    Transform3d_Product(&world, &own, &outer);
    return world;
}

// The solids that an object cut away stands for, in scene coordinates:
// every part under it, placed as the walk places parts; a half space as a
// plane. A cutter's own cuts do not change the opening it makes.
void Collect_Cutters(const KSVDraw3dBaseObject* base, const Transform3d& outer, int depth,
                     std::vector<SceneCutter>* cutters) {
    if (base == nullptr || depth > kMaxDepth) return;
    const KSVDraw3dObject* object = dynamic_cast<const KSVDraw3dObject*>(base);
    if (object == nullptr) return;
    const Transform3d world = World_Of(object, outer);
    if (const auto* reference = dynamic_cast<const KSVDraw3dObjectReference*>(object)) {
        Collect_Cutters(reference->target, world, depth + 1, cutters);
        return;
    }
    if (const auto* assembly = dynamic_cast<const KSVDraw3dAssembly*>(object)) {
        for (const KSVDraw3dBaseObject* child : assembly->children) Collect_Cutters(child, world, depth + 1, cutters);
        return;
    }
    SceneCutter cutter;
    if (const auto* half = dynamic_cast<const KSVDraw3dHalfspace*>(object)) {
        Vector3 dir = half->dir;
        Transform3d_ApplyToPoint(&cutter.origin, &half->origin, &world);
        Vector3_Rotate(&dir, &world.rotation);
        if (!Finite(cutter.origin) || !Finite(dir) || Length(dir) == 0) return;
        cutter.half_space = true;
        cutter.dir = dir;
        cutters->push_back(std::move(cutter));
        return;
    }
    Add_Part(&cutter.mesh, object);
    if (cutter.mesh.polygons.empty()) return;
    for (Vector3& p : cutter.mesh.points) {
        Transform3d_ApplyToPoint(&p, &p, &world);
        if (!Finite(p)) return;
    }
    cutters->push_back(std::move(cutter));
}

// Cutters of the objects around a part, each list owned by the object whose
// cuts they are, so the walk below it can point into them.
using CutterList = std::vector<const SceneCutter*>;

void Walk(const KSVDraw3dBaseObject* base, const Transform3d& outer, const double inherited[3],
          const CutterList& around, int depth, std::vector<SceneMesh>* meshes) {
    if (base == nullptr || depth > kMaxDepth) return;
    const KSVDraw3dObject* object = dynamic_cast<const KSVDraw3dObject*>(base);
    if (object == nullptr) return;
    const Transform3d world = World_Of(object, outer);
    double colour[3];
    Own_Colour(object, inherited, colour);
    // The object's cuts lie in its own frame, before its steps, so its
    // steps move them with it.
    std::vector<SceneCutter> own_cutters;
    for (const KSVDraw3dBaseObject* cut : object->cut) Collect_Cutters(cut, world, depth + 1, &own_cutters);
    CutterList cutters = around;
    for (const SceneCutter& c : own_cutters) cutters.push_back(&c);
    if (const auto* reference = dynamic_cast<const KSVDraw3dObjectReference*>(object)) {
        Walk(reference->target, world, colour, cutters, depth + 1, meshes);
        return;
    }
    if (const auto* assembly = dynamic_cast<const KSVDraw3dAssembly*>(object)) {
        for (const KSVDraw3dBaseObject* child : assembly->children) {
            Walk(child, world, colour, cutters, depth + 1, meshes);
        }
        return;
    }
    SceneMesh mesh;
    Add_Part(&mesh, object);
    if (mesh.polygons.empty()) return;
    for (Vector3& p : mesh.points) Transform3d_ApplyToPoint(&p, &p, &world);
    for (const Vector3& p : mesh.points) {
        if (!Finite(p)) return;
    }
    for (int i = 0; i < 3; ++i) mesh.color[i] = colour[i];
    mesh.object_id = object->id;
    if (!cutters.empty()) {
        mesh = Cut_Solid(mesh, cutters);
        if (mesh.polygons.empty()) return;
    } else {
        Face_Outwards(&mesh);
    }
    meshes->push_back(std::move(mesh));
}

}  // namespace

std::vector<SceneMesh> Scene_Meshes(KSVDraw3dScene& scene) {
    std::vector<SceneMesh> meshes;
    const Transform3d identity;
    for (const KSVDraw3dBaseObject* object : scene.objects) {
        // A shared object is a pattern that references place; on its own it
        // stands nowhere.
        if (object == nullptr || object->isShared()) continue;
        Walk(object, identity, kSteelColour, {}, 0, &meshes);
    }
    return meshes;
}
