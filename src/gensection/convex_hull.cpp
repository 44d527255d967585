// Convex hull of the limit strains (contracts in convex_hull.h).
//
// Building: every point of a group with a line gives a compression point
// (y', lower limit) and, for a two-sided line, a tension point (y', upper
// limit); one-sided lines with a plateau (epsu below epsD) add a pivot point
// at eps_c2, 3/7 of the depth for -3.5 and -2, where the plane of uniform
// eps_c2 turns into planes through eps_cu. The upper hull of the compression
// points and the lower hull of the tension points are kept (monotone chain
// over the points sorted by x), with the slope before every vertex.
//
//      strain                      tension vertices (upper limits)
//        ^                 o--------o
//        |               /   bridge: the plane touching both hulls
//        |  pivot      /
//        |   _o_     /
//        |  /    \_/_
//        | o        o   compression vertices (lower limits)
//        +---------------------------------> y'
//
// A plane for t <= 16 leans on the compression hull with its curvature
// growing to the bridge's slope; for t > 16 on the tension hull with the
// curvature falling back to 0 at t = 33.

#include "gensection/convex_hull.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gensection/section_alloc.h"
#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"

namespace {

constexpr double MAX = kSectionFloatMax;

// The hull block: the record, then both point lists and both slope lists.
size_t Hull_Bytes(int32_t capacity) {
    return sizeof(ConvexHull) + 2 * static_cast<size_t>(capacity) * sizeof(HullPoint) +
           2 * (static_cast<size_t>(capacity) + 1) * sizeof(double);
}

ConvexHull* New_Hull(int32_t capacity) {
    auto* hull = static_cast<ConvexHull*>(Section_Calloc(__LINE__, 1, Hull_Bytes(capacity)));
    if (hull == nullptr) return nullptr;
    auto* points = reinterpret_cast<HullPoint*>(hull + 1);
    hull->compression = points;
    hull->tension = points + capacity;
    auto* slopes = reinterpret_cast<double*>(points + 2 * static_cast<size_t>(capacity));
    hull->compression_slopes = slopes;
    hull->tension_slopes = slopes + capacity + 1;
    hull->capacity = capacity;
    return hull;
}

void Reset_Hull(ConvexHull* hull, double angle) {
    hull->angle = angle;
    hull->compression_count = hull->tension_count = 0;
    hull->compression_top = hull->compression_bridge = hull->tension_bridge = hull->tension_top = -1;
    hull->start_curvature = hull->bridge_slope = hull->end_curvature = 0.0;
}

bool Append(HullPoint* list, int32_t* count, int32_t capacity, const HullPoint& p) {
    if (*count >= capacity) return false;
    list[(*count)++] = p;
    return true;
}

int Compare_Points(const void* a, const void* b) {
    const auto* p = static_cast<const HullPoint*>(a);
    const auto* q = static_cast<const HullPoint*>(b);
    if (p->x != q->x) return p->x < q->x ? -1 : 1;
    if (p->value != q->value) return p->value < q->value ? -1 : 1;
    return 0;
}

// (B - A) x (C - A): negative when B lies above the segment AC (A left of C).
double Cross(const HullPoint& A, const HullPoint& B, const HullPoint& C) {
    return (B.x - A.x) * (C.value - A.value) - (B.value - A.value) * (C.x - A.x);
}

// Sorts the points and keeps the upper (upper = true) or lower convex hull;
// of equal x the largest (upper) or smallest value. Returns the vertex count.
int32_t Keep_Hull(HullPoint* p, int32_t n, bool upper) {
    if (n == 0) return 0;
    std::qsort(p, static_cast<size_t>(n), sizeof(HullPoint), Compare_Points);
    int32_t m = 0;
    for (int32_t k = 0; k < n; ++k) {
        const HullPoint& c = p[k];
        if (m > 0 && p[m - 1].x == c.x) {
            if (!upper) continue;  // sorted by value: the first of equal x is the smallest
            --m;                   // the last of equal x is the largest
        }
        // The last vertex stays only when it lies strictly beyond the segment
        // from the one before it to the new point.
        while (m >= 2) {
            const double cr = Cross(p[m - 2], p[m - 1], c);
            if (upper ? cr < 0.0 : cr > 0.0) break;
            --m;
        }
        p[m++] = c;
    }
    return m;
}

// Pre-strain of a group's line at a point, only while the model applies the
// lines' pre-strain planes.
double Prestrain_At(const SectionModel* model, const SectionGroup* group, const SectionNode* node,
                    double hull_angle) {
    if (!(model->state & kStateApplyLinePrestrain)) return 0.0;
    StrainPlane pre = group->line->eval.prestrain;
    pre.angle -= hull_angle;
    StrainPlaneComponents c{};
    Strain_Plane_To_Components(&pre, &c);
    return c.eps0 + c.kappa_y * node->yp + c.kappa_z * node->zp;
}

struct Collector {
    SectionModel* model;
    ConvexHull* hull;
    // One-sided lines: limits and the extent of their points.
    double eps_cu_max = -MAX, eps_c2_max = -MAX;
    bool plateau = false, one_sided_points = false;
    double y_min = MAX, y_max = -MAX;

    // Adds the node once per group; false when a list is full.
    bool Add(SectionGroup* group, SectionNode* node, SectionNode** seen, int32_t* seen_count) {
        for (int32_t i = 0; i < *seen_count; ++i)
            if (seen[i] == node) return true;
        seen[(*seen_count)++] = node;
        const StressStrainLine* line = group->line;
        const double epsu = std::fabs(line->values[kEpsU]);
        const double pre = Prestrain_At(model, group, node, hull->angle);
        const double y = node->yp;
        if (!Append(hull->compression, &hull->compression_count, hull->capacity,
                    HullPoint{y, -epsu - pre, node, group}))
            return false;
        if (Stress_Strain_Line_Two_Sided(line)) {
            return Append(hull->tension, &hull->tension_count, hull->capacity,
                          HullPoint{y, epsu - pre, node, group});
        }
        one_sided_points = true;
        if (y < y_min) y_min = y;
        if (y > y_max) y_max = y;
        return true;
    }
};

// The nodes of a group's members, each once: false for a null member or a
// full list.
bool Collect_Group(Collector& c, SectionGroup* group) {
    const StressStrainLine* line = group->line;
    if (!Stress_Strain_Line_Two_Sided(line)) {
        const double L = -std::fabs(line->values[kEpsU]);
        if (L > c.eps_cu_max) c.eps_cu_max = L;
        if (L < line->values[kEpsD]) {
            c.plateau = true;
            if (line->values[kEpsD] > c.eps_c2_max) c.eps_c2_max = line->values[kEpsD];
        }
    }
    if (group->kind == kCircleGroup) return true;
    const int n = group->members != nullptr ? PtrArr_Count(group->members) : 0;
    // At most two nodes per member; the seen list only serves this group.
    auto** seen = static_cast<SectionNode**>(Section_Calloc(__LINE__, static_cast<size_t>(2 * n + 1),
                                                            sizeof(SectionNode*)));
    if (seen == nullptr) return false;
    int32_t seen_count = 0;
    bool ok = true;
    for (int i = 0; ok && i < n; ++i) {
        void* member = PtrArr_Get(group->members, i);
        SectionNode* a = nullptr;
        SectionNode* b = nullptr;
        if (group->kind == kPointGroup) {
            a = member != nullptr ? static_cast<GroupPoint*>(member)->node : nullptr;
        } else {
            const SectionEdge* edge = nullptr;
            if (group->kind == kAreaGroup) edge = static_cast<SectionEdge*>(member);
            else if (member != nullptr) edge = static_cast<GroupLine*>(member)->edge;
            if (edge != nullptr) {
                a = edge->start;
                b = edge->end;
            }
        }
        if (a == nullptr || (group->kind != kPointGroup && b == nullptr)) {
            ok = false;
            break;
        }
        ok = c.Add(group, a, seen, &seen_count) && (b == nullptr || c.Add(group, b, seen, &seen_count));
    }
    Section_Free(__LINE__, seen);
    return ok;
}

void Compression_Slopes(ConvexHull* h) {
    const int32_t n = h->compression_count;
    const HullPoint* p = h->compression;
    double* s = h->compression_slopes;
    s[0] = MAX;
    for (int32_t i = 1; i < n; ++i)
        s[i] = p[i].x > p[i - 1].x ? (p[i].value - p[i - 1].value) / (p[i].x - p[i - 1].x) : s[i - 1];
    s[n] = -MAX;
    h->compression_top = n > 0 ? 0 : -1;
    for (int32_t i = 1; i < n; ++i)
        if (p[i].value > p[h->compression_top].value) h->compression_top = i;
}

void Tension_Slopes(ConvexHull* h) {
    const int32_t n = h->tension_count;
    const HullPoint* p = h->tension;
    double* s = h->tension_slopes;
    s[0] = -MAX;
    s[n] = MAX;
    for (int32_t i = n - 2; i >= 0; --i)
        s[i + 1] = p[i + 1].x > p[i].x ? (p[i + 1].value - p[i].value) / (p[i + 1].x - p[i].x) : s[i + 2];
    h->tension_top = n > 0 ? 0 : -1;
    for (int32_t i = 1; i < n; ++i)
        if (p[i].value >= p[h->tension_top].value) h->tension_top = i;
}

// True when q lies strictly above (sign 1) or on or above (sign 0) the line
// through a and b.
bool Above(const HullPoint& a, const HullPoint& b, const HullPoint& q, bool strictly) {
    const double on_line = b.x != a.x ? a.value + (b.value - a.value) * (q.x - a.x) / (b.x - a.x) : a.value;
    return strictly ? q.value > on_line : q.value >= on_line;
}

void Find_Bridge(ConvexHull* h) {
    if (h->compression_count == 0 || h->tension_count == 0) return;
    const HullPoint* C = h->compression;
    const HullPoint* T = h->tension;
    const int32_t ctop = h->compression_top, ttop = h->tension_top;
    if (T[ttop].value < C[ctop].value) std::printf("Convex_Hull: Druck > Zug !!!\n");
    int32_t i = 0, j = h->tension_count - 1;
    bool found = false;
    while (i <= ctop && j >= ttop) {
        const bool compression_above = i < ctop && Above(C[i], T[j], C[i + 1], true);
        const bool tension_above = j > ttop && Above(C[i], T[j], T[j - 1], false);
        if (compression_above) ++i;
        if (j == ttop || tension_above) {
            found = true;
            break;
        }
        --j;
    }
    if (!found) {
        std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
        if (i > ctop) i = ctop;
        if (j < ttop) j = ttop;
    }
    h->compression_bridge = i;
    h->tension_bridge = j;
    h->bridge_slope = T[j].x != C[i].x ? (T[j].value - C[i].value) / (T[j].x - C[i].x) : 1.0;
}

// The compression vertex between lo and hi (lo <= hi, the bridge and the top)
// whose supporting line of slope k stays on or below the upper hull's
// neighbours; -1 for an empty range.
int32_t Compression_Vertex(const ConvexHull* h, int32_t lo, int32_t hi, double k) {
    const double* s = h->compression_slopes;
    while (lo <= hi) {
        if (lo == hi) return lo;
        if (s[hi] >= k) return hi;
        if (s[lo + 1] <= k || lo + 1 >= hi) return lo;
        ++lo;
        --hi;
    }
    return -1;
}

// The same on the lower hull of the tension points, whose slopes rise.
int32_t Tension_Vertex(const ConvexHull* h, int32_t lo, int32_t hi, double k) {
    const double* s = h->tension_slopes;
    while (lo <= hi) {
        if (lo == hi) return lo;
        if (s[hi] <= k) return hi;
        if (s[lo + 1] >= k || lo + 1 >= hi) return lo;
        ++lo;
        --hi;
    }
    return -1;
}

}  // namespace

const ConvexHull* Section_Model_Hull(const SectionModel* model) {
    return model != nullptr ? static_cast<const ConvexHull*>(model->hull) : nullptr;
}

int Convex_Hull(SectionModel* model) {
    if (model == nullptr) return 0;
    model->state &= ~kStateHull;
    int64_t uses = 1;
    const int nodes = Count_Section_Nodes(model);
    for (int i = 0; i < nodes; ++i) {
        const SectionNode* node = Get_Section_Node(model, i);
        if (node != nullptr && node->header.use_count > 0) uses += node->header.use_count;
    }
    if (uses > 0x3fffffff) uses = 0x3fffffff;
    const auto n = static_cast<int32_t>(uses);
    auto* hull = static_cast<ConvexHull*>(model->hull);
    if (hull == nullptr || hull->capacity < n) {
        Section_Free(__LINE__, hull);
        model->hull = hull = New_Hull(n);
        if (hull == nullptr) return 0;
    }
    Reset_Hull(hull, model->placement[2]);

    Collector c{model, hull};
    const int groups = Count_Section_Groups(model);
    for (int g = 0; g < groups; ++g) {
        SectionGroup* group = Get_Section_Group(model, g);
        if (group == nullptr || group->line == nullptr) continue;
        if (!Collect_Group(c, group)) return 0;
    }
    if (c.plateau && c.one_sided_points && c.eps_cu_max < c.eps_c2_max && c.eps_cu_max < 0.0) {
        const double r = (c.eps_cu_max - c.eps_c2_max) / c.eps_cu_max;
        const HullPoint pivot{c.y_max * r + (1.0 - r) * c.y_min, c.eps_c2_max, nullptr, nullptr};
        if (!Append(hull->compression, &hull->compression_count, hull->capacity, pivot)) return 0;
    }

    hull->compression_count = Keep_Hull(hull->compression, hull->compression_count, true);
    Compression_Slopes(hull);
    hull->tension_count = Keep_Hull(hull->tension, hull->tension_count, false);
    Tension_Slopes(hull);
    hull->start_curvature = hull->end_curvature = 0.0;
    Find_Bridge(hull);
    model->state |= kStateHull;
    return 1;
}

int Update_Convex_Hull(SectionModel* model) {
    if (model == nullptr) return 0;
    const auto* hull = static_cast<const ConvexHull*>(model->hull);
    if ((model->state & kStateHull) && hull != nullptr && hull->angle == model->placement[2]) return 1;
    return Convex_Hull(model);
}

int Hull_Strain_Plane(SectionModel* model, const double in[2], StrainPlane* out) {
    if (model == nullptr || in == nullptr || out == nullptr) return 0;
    const double a = in[0], t = in[1];
    double saved[3];
    Copy_Section_Placement(model->placement, saved, 0);
    if (a != 0.0) model->placement[2] += a;
    Prepare_Section_Model(model, 0);

    int ok = 0;
    const auto* h = static_cast<const ConvexHull*>(model->hull);
    if (Update_Convex_Hull(model) && (h = static_cast<const ConvexHull*>(model->hull)) != nullptr) {
        const bool bridge = h->compression_bridge >= 0 && h->tension_bridge >= 0;
        double k = 0.0;
        const HullPoint* vertex = nullptr;
        bool defined = true;
        if (!bridge) {
            // One-sided lines only: the uniform plane at the compression top
            // for t <= 0, nothing beyond it.
            if (t <= 0.0 && h->compression_top >= 0) vertex = &h->compression[h->compression_top];
            else defined = false;
        } else if (t <= 16.0) {
            const double tt = t > 0.0 ? t : 0.0;
            k = h->start_curvature + 0.0625 * tt * (h->bridge_slope - h->start_curvature);
            const int32_t v = Compression_Vertex(h, h->compression_bridge, h->compression_top, k);
            if (v >= 0) vertex = &h->compression[v];
        } else {
            const double tt = t < 33.0 ? t : 33.0;
            k = h->bridge_slope + (tt - 16.0) / 17.0 * (h->end_curvature - h->bridge_slope);
            const int32_t lo = h->tension_bridge < h->tension_top ? h->tension_bridge : h->tension_top;
            const int32_t hi = h->tension_bridge < h->tension_top ? h->tension_top : h->tension_bridge;
            const int32_t v = Tension_Vertex(h, lo, hi, k);
            if (v >= 0) vertex = &h->tension[v];
        }
        if (defined) {
            const double e0 = vertex != nullptr ? vertex->value - k * vertex->x : 0.0;
            *out = StrainPlane{a, e0, k, 0.0};
            ok = 1;
        }
    }
    if (a != 0.0) {
        Copy_Section_Placement(saved, model->placement, 0);
        Prepare_Section_Model(model, 0);
    }
    return ok;
}
