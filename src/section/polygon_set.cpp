// The polygon set (contracts in polygon_set.h).
//
// While a set is built its polygons are point lists (vectors); closing a
// polygon turns its list into the linked chain the readers walk. The set
// owns every point; PolySet_Free releases the chains.

#include "section/polygon_set.h"

#include <cmath>
#include <cstdio>

namespace {

struct Set {
    std::vector<std::vector<PolySetVertex>> lists;
    std::vector<PolySetPolygon> polygons;
    std::vector<PolySetRegion> regions;
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    int current = 0;  // 1-based polygon being built; negative once closed
    int arc_mode = 0;
};

Set set;

void Free_Chain(PolySetPoint* p) {
    while (p != nullptr) {
        PolySetPoint* next = p->next;
        delete p;
        p = next;
    }
}

PolySetPoint* Make_Chain(const std::vector<PolySetVertex>& v) {
    PolySetPoint *first = nullptr, *last = nullptr;
    for (const PolySetVertex& x : v) {
        auto* p = new PolySetPoint{x.y, x.z, x.arc_height, last, nullptr};
        if (last) last->next = p;
        else first = p;
        last = p;
    }
    return first;
}

// Shoelace area of the closed point list (last point repeating the first)
// plus the segments of its arc edges.
double List_Area(const std::vector<PolySetVertex>& v) {
    double a = 0.0, arcs = 0.0;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        a += v[k].y * v[k + 1].z - v[k + 1].y * v[k].z;
        if (v[k].arc_height != 0.0) arcs += Arc_Segment_Area(v[k].y, v[k].z, v[k + 1].y, v[k + 1].z, v[k].arc_height);
    }
    return 0.5 * a + arcs;
}

// Reverses the closed list; every point takes the negated arc height of the
// edge it now begins.
void Reverse_List(std::vector<PolySetVertex>* v) {
    const std::size_t E = v->size() - 1;
    std::vector<PolySetVertex> r(v->size());
    for (std::size_t k = 0; k <= E; ++k) {
        r[k] = (*v)[E - k];
        r[k].arc_height = k < E ? -(*v)[E - k - 1].arc_height : -(*v)[E].arc_height;
    }
    *v = r;
}

// Replaces every arc edge by points on the arc (slightly outside it, so that
// the polyline keeps about the arc's area).
void Subdivide_Arcs(std::vector<PolySetVertex>* v, int arc_mode) {
    const double f = arc_mode == 0 ? 0.06666666666666667 : 0.16666666666666669;
    std::vector<PolySetVertex> out;
    for (std::size_t k = 0; k < v->size(); ++k) {
        PolySetVertex P = (*v)[k];
        const double h = P.arc_height;
        if (k + 1 == v->size() || h == 0.0) {
            out.push_back(P);
            continue;
        }
        const PolySetVertex& Q = (*v)[k + 1];
        const double c = std::hypot(Q.y - P.y, Q.z - P.z);
        if (!(c > 0.0)) {
            out.push_back(P);
            continue;
        }
        const double R = (4.0 * h * h + c * c) / (8.0 * h);
        const double ny = (P.z - Q.z) / c, nz = (Q.y - P.y) / c;
        const double Cy = (P.y + Q.y) / 2.0 + (h - R) * ny, Cz = (P.z + Q.z) / 2.0 + (h - R) * nz;
        double phi = 2.0 * std::atan2(c / 2.0, R - h);
        if (h < 0.0) phi = 6.283185307178 - phi;
        if (!std::isfinite(phi) || !std::isfinite(Cy) || !std::isfinite(Cz)) {  // not a number read
            out.push_back(P);
            continue;
        }
        int m = static_cast<int>(phi * 57.295779516178975 * f + 1.0);
        if (m < 1) m = 1;
        double delta = phi / (m + 1);
        if (h > 0.0) delta = -delta;
        const double g = (delta / std::sin(delta) - 1.0) * 0.5 + 1.0;
        double vy = (P.y - Cy) * g, vz = (P.z - Cz) * g;
        P.arc_height = 0.0;
        out.push_back(P);
        const double cd = std::cos(delta), sd = std::sin(delta);
        for (int j = 0; j < m; ++j) {
            const double y = vy * cd - vz * sd, z = vy * sd + vz * cd;
            vy = y, vz = z;
            out.push_back({Cy + vy, Cz + vz, 0.0});
        }
    }
    *v = out;
}

PolySetPolygon* Polygon_Of(int i, int j) {
    if (i < 0 || i >= static_cast<int>(set.regions.size())) return nullptr;
    const PolySetRegion& r = set.regions[static_cast<std::size_t>(i)];
    if (j < 0 || j > r.hole_count) return nullptr;
    PolySetPolygon* p = r.outer;
    for (int n = 0; n < j && p != nullptr; ++n) p = p->next;
    return p;
}

// Every polygon of positive area becomes a region; a polygon of negative
// area becomes a hole of the innermost region whose outer polygon holds its
// first point (the containing region of smallest area), so that a hole in
// an island in a hole belongs to the island alone.
int Form_Regions() {
    set.regions.clear();
    for (PolySetPolygon& p : set.polygons) {
        if (p.area > 0.0) set.regions.push_back({0, p.area, &p});
    }
    if (set.regions.empty()) return 0;
    for (PolySetPolygon& p : set.polygons) {
        if (!(p.area < 0.0) || p.first == nullptr) continue;
        PolySetRegion* best = nullptr;
        for (PolySetRegion& r : set.regions) {
            if (!Point_In_Outline(r.outer->first, p.first->y, p.first->z)) continue;
            if (best == nullptr || r.outer->area < best->outer->area) best = &r;
        }
        if (best == nullptr) continue;
        best->hole_count += 1;
        best->area += p.area;
        PolySetPolygon* tail = best->outer;
        while (tail->next != nullptr) tail = tail->next;
        tail->next = &p;
    }
    return static_cast<int>(set.regions.size());
}

void Widen_Extents(double y, double z, bool* started) {
    if (!*started) {
        set.y_min = set.y_max = y, set.z_min = set.z_max = z;
        *started = true;
    }
    set.y_min = std::fmin(set.y_min, y), set.y_max = std::fmax(set.y_max, y);
    set.z_min = std::fmin(set.z_min, z), set.z_max = std::fmax(set.z_max, z);
}

}  // namespace

void PolySet_Free() {
    for (PolySetPolygon& p : set.polygons) Free_Chain(p.first);
    set = Set{};
}

int PolySet_Begin(int n, int arc_mode) {
    PolySet_Free();
    if (n < 0) return 0;
    set.lists.resize(static_cast<std::size_t>(n));
    set.polygons.resize(static_cast<std::size_t>(n));
    set.current = 0;
    set.arc_mode = arc_mode;
    return 1;
}

void PolySet_Next() { set.current = std::abs(set.current) + 1; }

void PolySet_Add_Point(double y, double z, double arc_height) {
    if (set.current < 1 || set.current > static_cast<int>(set.lists.size())) return;
    set.lists[static_cast<std::size_t>(set.current - 1)].push_back({y, z, arc_height});
}

void PolySet_Close(int orientation) {
    if (set.current < 1 || set.current > static_cast<int>(set.lists.size())) return;
    const std::size_t index = static_cast<std::size_t>(set.current - 1);
    std::vector<PolySetVertex>& v = set.lists[index];
    PolySetPolygon& polygon = set.polygons[index];
    if (v.empty()) {
        polygon.first = nullptr;
        return;
    }
    v.push_back(v.front());
    double area = List_Area(v);
    if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
        Reverse_List(&v);
        area = -area;
    }
    if (set.arc_mode < 2) Subdivide_Arcs(&v, set.arc_mode);
    Free_Chain(polygon.first);
    polygon.first = Make_Chain(v);
    polygon.edge_count = static_cast<int>(v.size()) - 1;
    polygon.area = area;
    polygon.next = nullptr;
    v.clear();
    set.current = -set.current;
}

int PolySet_Finish() {
    if (set.lists.empty()) return 0;
    bool started = false;
    for (const PolySetPolygon& p : set.polygons) {
        for (const PolySetPoint* q = p.first; q != nullptr; q = q->next) Widen_Extents(q->y, q->z, &started);
    }
    int count = Form_Regions();
    set.lists.clear();
    return count;
}

PolySetRegion* PolySet_Disc(double diameter, int mode) {
    PolySet_Free();
    const double r = diameter / 2.0;
    const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    std::vector<PolySetVertex> v;
    for (int i = 0; i < n; ++i) {
        double theta = i * (1.0 / n) * 6.283185307;
        v.push_back({i == 0 ? r : r * std::cos(theta), i == 0 ? 0.0 : r * std::sin(theta), mode == 2 ? -r : 0.0});
    }
    v.push_back({r, 0.0, mode == 2 ? -r : 0.0});
    set.polygons.resize(1);
    PolySetPolygon& p = set.polygons[0];
    p.first = Make_Chain(v);
    p.edge_count = n;
    p.area = diameter * diameter * 0.785398;
    set.regions.push_back({0, p.area, &p});
    set.y_min = set.z_min = -r;
    set.y_max = set.z_max = r;
    return &set.regions[0];
}

int PolySet_Region_Count() { return static_cast<int>(set.regions.size()); }

int PolySet_Extents(double* y_min, double* y_max, double* z_min, double* z_max) {
    if (set.regions.empty()) return 0;
    if (y_min) *y_min = set.y_min;
    if (y_max) *y_max = set.y_max;
    if (z_min) *z_min = set.z_min;
    if (z_max) *z_max = set.z_max;
    return 1;
}

const PolySetRegion* PolySet_Region(int i) {
    if (i < 0 || i >= static_cast<int>(set.regions.size())) return nullptr;
    return &set.regions[static_cast<std::size_t>(i)];
}

int PolySet_Hole_Count(int i) {
    if (i < 0 || i >= static_cast<int>(set.regions.size())) return 0;
    return set.regions[static_cast<std::size_t>(i)].hole_count;
}

int PolySet_Polygon_Size(int i, int j) {
    const PolySetPolygon* p = Polygon_Of(i, j);
    return p ? p->edge_count : 0;
}

int PolySet_Get_Point(int i, int j, int k, double* y, double* z, double* arc_height) {
    const PolySetPolygon* p = Polygon_Of(i, j);
    if (p == nullptr || k < 0 || k >= p->edge_count) return 0;
    const PolySetPoint* q = p->first;
    for (int n = 0; n < k && q != nullptr; ++n) q = q->next;
    if (q == nullptr || q->next == nullptr) return 0;
    if (y) *y = q->y;
    if (z) *z = q->z;
    if (arc_height) *arc_height = q->arc;
    return 1;
}

void PolySet_First_Point(int i, int j, double* y, double* z, double* arc_height) {
    const PolySetPolygon* p = Polygon_Of(i, j);
    if (p == nullptr || p->edge_count < 1 || p->first == nullptr) return;
    if (y) *y = p->first->y;
    if (z) *z = p->first->z;
    if (arc_height) *arc_height = p->first->arc;
}

double Arc_Segment_Area(double y1, double z1, double y2, double z2, double h) {
    const double d2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (d2 < 1e-8) return 0.0;
    const double s = h < 0.0 ? 1.0 : -1.0, q = h < 0.0 ? 1.570796327 : -1.570796327;
    const double c = std::sqrt(d2), ah = std::fabs(h);
    if (std::fabs((c - 2.0 * ah) / c) < 0.0001) return q * h * h;
    const double R = (h * h + c * c / 4.0) / (2.0 * ah);
    const double w = std::sqrt(std::fmax(R * R - c * c / 4.0, 0.0));
    const double alpha = std::asin(std::fmin(c / (2.0 * R), 1.0));
    const double minor = alpha * R * R - (c / 2.0) * w;
    if (c - 2.0 * ah > 0.0) return s * minor;
    return s * (3.141592654 * R * R - alpha * R * R + (c / 2.0) * w);
}

void Dump_Temporary_Polygons() {
    std::printf("---------------------------------------------------------\n");
    for (std::size_t i = 0; i < set.polygons.size(); ++i) {
        const PolySetPoint* q = set.polygons[i].first;
        if (q == nullptr) continue;
        std::printf("TMP POLY %d:\n", static_cast<int>(i));
        for (int k = 0; q != nullptr; q = q->next, ++k) std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", k, q->y, q->z, q->arc);
    }
}

std::vector<std::vector<PolySetVertex>>& PolySet_Lists() { return set.lists; }

int PolySet_Polygons_From_Lists(const double* extents) {
    for (PolySetPolygon& p : set.polygons) Free_Chain(p.first);
    set.polygons.clear();
    set.regions.clear();
    bool started = false;
    for (const auto& list : set.lists) {
        if (list.empty()) continue;
        PolySetPolygon p;
        p.first = Make_Chain(list);
        p.edge_count = static_cast<int>(list.size()) - 1;
        p.area = List_Area(list);
        set.polygons.push_back(p);
        for (const PolySetVertex& v : list) Widen_Extents(v.y, v.z, &started);
    }
    if (extents != nullptr) {
        set.y_min = extents[0], set.y_max = extents[1], set.z_min = extents[2], set.z_max = extents[3];
    }
    set.lists.clear();
    return Form_Regions();
}
