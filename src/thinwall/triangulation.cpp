// The triangulated outline (contracts in triangulation.h).
//
// The outline ring of a line (line_outline.h): 0 start node to the start
// corner on the right face, 1 its fillet, 2 the right face, 3 the fillet at
// the end corner, 4 that corner to the end node, 5 end node to the end corner
// on the left, 6 its fillet, 7 the left face, 8 the fillet at the start
// corner, 9 that corner to the start node. Face B of a strip runs against
// face A, so its start is at u = +1.
//
// A strip's columns, from its start to its end, each of a node on face A,
// one on the middle and one on face B:
//
//     A'----A        odd column          even column
//     | \   |        (A', A, M')         (A', M, M')
//     M'----M        (A, M, M')          (A', A, M)
//     |   \ |        (M, B, M')          (M, B, B')
//     B'----B        (B, B', M')         (B', M', M)
//
// A face that is absent keeps its corner node from column to column, and
// its side gets one triangle (the corner, M and M') instead of two.

#include "thinwall/triangulation.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>

#include "base/memory.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/outline_constants.h"
#include "thinwall/section_values.h"
#include "thinwall/stress_points.h"

namespace {

constexpr const char* kSource = "tumoextr/dwqbtri";
constexpr const char* kTag = "null";
constexpr int kGrowth = 20;

bool Counts(const DwqbOutlinePiece* piece) { return piece != nullptr && Dwqb_Piece_Counts(piece); }

// A node at (y, z) of the line; -1 when the stress point or the room fails.
int Add_Point_Node(DwqbTriangulation* tri, int line_index, int line_id, double y, double z,
                   const DwqbStressPointFrame& f) {
    if (tri == nullptr) return -1;
    DwqbStressPoint sp;
    if (!Calc_DWQB_Stress_Point(line_id, y, z, 0, f.reference_system, f.reference_y, f.reference_z, f.axis_mode,
                                f.axis_angle, f.pole_system, f.pole_y, f.pole_z, &sp))
        return -1;
    if (tri->node_count >= tri->node_capacity) {
        const int capacity = tri->node_capacity + kGrowth;
        auto* grown = static_cast<DwqbTriangulationNode*>(Track_Realloc(
            kSource, __LINE__, kTag, tri->nodes, static_cast<std::size_t>(capacity) * sizeof(DwqbTriangulationNode)));
        if (grown == nullptr) return -1;
        tri->nodes = grown;
        tri->node_capacity = capacity;
    }
    DwqbTriangulationNode* n = &tri->nodes[tri->node_count];
    n->number = tri->node_count;
    n->line_index = line_index;
    n->line_id = line_id;
    n->y = sp.y;
    n->z = sp.z;
    n->omega = sp.omega;
    n->s = sp.s;
    n->d = sp.offset < -1.0 ? -1.0 : (sp.offset > 1.0 ? 1.0 : sp.offset);
    n->c_N = sp.c_N, n->c_M1 = sp.c_M1, n->c_M2 = sp.c_M2;
    n->c_V1 = sp.c_V1, n->c_V2 = sp.c_V2, n->c_Tt = sp.c_Tt;
    n->c_B = sp.c_B, n->c_Tw = sp.c_Tw;
    return tri->node_count++;
}

const DwqbTriangulationNode& Node(const DwqbTriangulation* tri, int k) { return tri->nodes[k]; }

// The middle node between two face nodes at the mean s and d.
int Middle_Node(DwqbTriangulation* tri, int line_index, int line_id, const DwqbLine* line, int a, int b,
                const DwqbStressPointFrame& f) {
    if (a < 0 || b < 0) return -1;
    const double s = 0.5 * (Node(tri, a).s + Node(tri, b).s), d = 0.5 * (Node(tri, a).d + Node(tri, b).d);
    return Add_DWQB_Triangulation_Line_Node(tri, line_index, line_id, line, s, d, f);
}

// Steps of a strip: the minimum (at least 1), raised to the subdivisions of
// an arc face (capped at the maximum).
int Strip_Steps(const DwqbOutlinePiece* a, const DwqbOutlinePiece* b, int min_steps, int max_steps) {
    int n = min_steps < 1 ? 1 : min_steps;
    for (const DwqbOutlinePiece* face : {a, b}) {
        if (face == nullptr || !(face->flags & kPieceArc) || face->subdivisions < 2) continue;
        const int k = face->subdivisions < max_steps ? face->subdivisions : max_steps;
        if (k > n) n = k;
    }
    return n;
}

// Minimum and maximum of the stresses over the nodes that the filter keeps.
template <typename Keep>
int Node_Extremes(const DwqbTriangulation* tri, const double forces[8], double minimum[3], double maximum[3],
                  Keep keep) {
    if (minimum == nullptr || maximum == nullptr) return 0;
    for (int i = 0; i < 3; ++i) minimum[i] = maximum[i] = 0.0;
    if (tri == nullptr || forces == nullptr) return 0;
    int ok = 1;
    bool first = true;
    for (int k = 0; k < tri->node_count; ++k) {
        if (tri->nodes == nullptr) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
            ok = 0;
            break;
        }
        const DwqbTriangulationNode& n = tri->nodes[k];
        if (!keep(n)) continue;
        double v[3];
        Calc_DWQB_Triangulation_Node_Stresses(&n, forces, &v[0], &v[1], &v[2]);
        for (int i = 0; i < 3; ++i) {
            if (first || v[i] < minimum[i]) minimum[i] = v[i];
            if (first || v[i] > maximum[i]) maximum[i] = v[i];
        }
        first = false;
    }
    return ok;
}

// The nodes and strips of one line.
int Triangulate_Line(DwqbTriangulation* tri, int index, const DwqbLine* line, const DwqbStressPointFrame& f,
                     const DwqbTriangulationOptions& o) {
    const int id = line->id;
    const DwqbOutlinePiece* p = line->outline;
    auto piece = [&](int k) { return Counts(&p[k]) ? &p[k] : nullptr; };
    auto node_on = [&](int k, double u) { return piece(k) ? Add_DWQB_Triangulation_Node(tri, index, id, &p[k], u, f) : -1; };

    // The start end (pieces 0 and 9) and the end strip behind it.
    int start[6] = {-1, -1, -1, -1, -1, -1};
    start[0] = node_on(0, 1.0);
    start[1] = node_on(0, -1.0);
    start[2] = node_on(9, -1.0);
    if (start[1] < 0) start[1] = node_on(9, 1.0);
    if (!Triangulate_DWQB_Outline_Strip(line, index, id, tri, f, start, piece(1), piece(8), o.end_min, o.end_max,
                                        o.refinement))
        return 0;

    // The other end (pieces 4 and 5) and the end strip before it.
    int end[6] = {-1, -1, -1, -1, -1, -1};
    end[3] = node_on(4, -1.0);
    end[4] = node_on(4, 1.0);
    end[5] = node_on(5, 1.0);
    if (end[4] < 0) end[4] = node_on(5, -1.0);
    if (!Triangulate_DWQB_Outline_Strip(line, index, id, tri, f, end, piece(3), piece(6), o.end_min, o.end_max,
                                        o.refinement))
        return 0;

    // The middle strip between the two.
    if (piece(2) == nullptr && piece(7) == nullptr) return 1;
    int middle[6] = {start[3], start[4], start[5], end[0], end[1], end[2]};
    return Triangulate_DWQB_Outline_Strip(line, index, id, tri, f, middle, piece(2), piece(7), o.middle_min,
                                          o.middle_max, o.refinement);
}

}  // namespace

DwqbTriangulationOptions Default_DWQB_Triangulation_Options() { return DwqbTriangulationOptions{10, 20, 1, 10, 1, 0}; }

DwqbTriangulation* Create_DWQB_OUTLINE_TRIANGULATION(int reference_system, double reference_y, double reference_z,
                                                     int axis_mode, double axis_angle, int pole_system, double pole_y,
                                                     double pole_z, const DwqbTriangulationOptions* options) {
    if (!Dwqb_Outlines_Enabled()) return nullptr;
    auto* tri = static_cast<DwqbTriangulation*>(Track_Calloc(kSource, __LINE__, kTag, 1, sizeof(DwqbTriangulation)));
    if (tri == nullptr) return nullptr;
    const DwqbStressPointFrame frame{reference_system, reference_y, reference_z, axis_mode,
                                     axis_angle,       pole_system, pole_y,      pole_z};
    const DwqbTriangulationOptions o = options ? *options : Default_DWQB_Triangulation_Options();
    const DwqbSectionTable& table = Dwqb_Current_Model()->table;
    for (int k = 0; k < table.line_count; ++k) {
        const DwqbLine* line = Find_DWQB_Line(table.line_id[k]);
        if (line == nullptr || Get_DWQB_Line_Result(table.line_id[k]) == nullptr) {
            Free_DWQB_OUTLINE_TRIANGULATION(tri);
            return nullptr;
        }
        if (line->type == 1 && !(o.switches & 0x1)) continue;
        if (!Triangulate_Line(tri, k, line, frame, o)) {
            Free_DWQB_OUTLINE_TRIANGULATION(tri);
            return nullptr;
        }
    }
    return tri;
}

void Free_DWQB_OUTLINE_TRIANGULATION(DwqbTriangulation* tri) {
    if (tri == nullptr) return;
    Track_Free(kSource, __LINE__, kTag, tri->nodes);
    Track_Free(kSource, __LINE__, kTag, tri->triangles);
    Track_Free(kSource, __LINE__, kTag, tri);
}

int Add_DWQB_Triangulation_Node(DwqbTriangulation* tri, int line_index, int line_id, const DwqbOutlinePiece* piece,
                                double u, const DwqbStressPointFrame& frame) {
    if (tri == nullptr || piece == nullptr) return -1;
    double y, z;
    Calc_DWQB_Line_Point(u, piece, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, frame);
}

int Add_DWQB_Triangulation_Line_Node(DwqbTriangulation* tri, int line_index, int line_id, const DwqbLine* line,
                                     double s, double d, const DwqbStressPointFrame& frame) {
    if (tri == nullptr || line == nullptr) return -1;
    double y, z;
    Calc_DWQB_Line_Face_Point(line, s, d, &y, &z);
    return Add_Point_Node(tri, line_index, line_id, y, z, frame);
}

int Append_DWQB_Triangle(DwqbTriangulation* tri, int line_index, int line_id, int p1, int p2, int p3) {
    if (tri == nullptr || p1 < 0 || p2 < 0 || p3 < 0) return 0;
    if (tri->triangle_count >= tri->triangle_capacity) {
        const int capacity = tri->triangle_capacity + kGrowth;
        auto* grown = static_cast<DwqbTriangle*>(Track_Realloc(
            kSource, __LINE__, kTag, tri->triangles, static_cast<std::size_t>(capacity) * sizeof(DwqbTriangle)));
        if (grown == nullptr) return 0;
        tri->triangles = grown;
        tri->triangle_capacity = capacity;
    }
    DwqbTriangle* t = &tri->triangles[tri->triangle_count];
    t->number = tri->triangle_count;
    t->line_index = line_index;
    t->line_id = line_id;
    t->node[0] = tri->nodes[p1].number;
    t->node[1] = tri->nodes[p2].number;
    t->node[2] = tri->nodes[p3].number;
    ++tri->triangle_count;
    return 1;
}

int Add_DWQB_Triangulation_Triangle(DwqbTriangulation* tri, int line_index, int line_id, int p1, int p2, int p3,
                                    int level, const DwqbStressPointFrame& frame) {
    if (tri == nullptr || p1 < 0 || p2 < 0 || p3 < 0) return 0;
    if (level <= 1) return Append_DWQB_Triangle(tri, line_index, line_id, p1, p2, p3);
    struct Weight {
        double w1, w2;
    };
    static const Weight kFour[6] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
    static const int kFourTriangles[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    static const Weight kNine[10] = {{1, 0},         {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3}, {0, 1},
                                     {2.0 / 3, 0},   {1.0 / 3, 1.0 / 3}, {0, 2.0 / 3},       {1.0 / 3, 0},
                                     {0, 1.0 / 3},   {0, 0}};
    static const int kNineTriangles[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                             {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    const bool nine = level == 3;
    const Weight* weights = nine ? kNine : kFour;
    const int node_count = nine ? 10 : 6, triangle_count = nine ? 9 : 4;
    // Copies: the node array may move while the refinement nodes are added.
    const DwqbTriangulationNode P1 = tri->nodes[p1], P2 = tri->nodes[p2], P3 = tri->nodes[p3];
    int made[10];
    for (int i = 0; i < node_count; ++i) {
        const double w1 = weights[i].w1, w2 = weights[i].w2, w3 = 1.0 - w1 - w2;
        made[i] = Add_Point_Node(tri, line_index, line_id, w1 * P1.y + w2 * P2.y + w3 * P3.y,
                                 w1 * P1.z + w2 * P2.z + w3 * P3.z, frame);
        if (made[i] < 0) return Append_DWQB_Triangle(tri, line_index, line_id, p1, p2, p3);
    }
    const int start = tri->triangle_count;
    for (int t = 0; t < triangle_count; ++t) {
        const int* c = nine ? kNineTriangles[t] : kFourTriangles[t];
        if (!Append_DWQB_Triangle(tri, line_index, line_id, made[c[0]], made[c[1]], made[c[2]])) {
            tri->triangle_count = start;
            return Append_DWQB_Triangle(tri, line_index, line_id, p1, p2, p3);
        }
    }
    return 1;
}

int Triangulate_DWQB_Outline_Strip(const DwqbLine* line, int line_index, int line_id, DwqbTriangulation* tri,
                                   const DwqbStressPointFrame& f, int corners[6], const DwqbOutlinePiece* a,
                                   const DwqbOutlinePiece* b, int min_steps, int max_steps, int level) {
    if (line == nullptr || tri == nullptr || corners == nullptr) return 0;
    int* c = corners;
    // The corners: faces at their ends, an absent face's corner shared by
    // both ends of the strip, the middle nodes between the faces.
    if (a) {
        if (c[0] < 0) c[0] = Add_DWQB_Triangulation_Node(tri, line_index, line_id, a, -1.0, f);
        if (c[3] < 0) c[3] = Add_DWQB_Triangulation_Node(tri, line_index, line_id, a, 1.0, f);
    } else {
        if (c[0] < 0) c[0] = c[3];
        if (c[3] < 0) c[3] = c[0];
    }
    if (b) {
        if (c[2] < 0) c[2] = Add_DWQB_Triangulation_Node(tri, line_index, line_id, b, 1.0, f);
        if (c[5] < 0) c[5] = Add_DWQB_Triangulation_Node(tri, line_index, line_id, b, -1.0, f);
    } else {
        if (c[2] < 0) c[2] = c[5];
        if (c[5] < 0) c[5] = c[2];
    }
    if (c[0] < 0 || c[2] < 0 || c[3] < 0 || c[5] < 0) return 0;
    if (c[1] < 0) c[1] = Middle_Node(tri, line_index, line_id, line, c[0], c[2], f);
    if (c[4] < 0) c[4] = Middle_Node(tri, line_index, line_id, line, c[3], c[5], f);
    if (c[1] < 0 || c[4] < 0) return 0;

    const int n = Strip_Steps(a, b, min_steps, max_steps);
    const double s0 = Node(tri, c[1]).s, sn = Node(tri, c[4]).s;
    int A0 = c[0], M0 = c[1], B0 = c[2];
    auto triangle = [&](int p1, int p2, int p3) {
        return Add_DWQB_Triangulation_Triangle(tri, line_index, line_id, p1, p2, p3, level, f);
    };
    for (int k = 1; k <= n; ++k) {
        int A, M, B;
        if (k < n) {
            A = a ? Add_DWQB_Triangulation_Node(tri, line_index, line_id, a, 2.0 * k / n - 1.0, f) : A0;
            B = b ? Add_DWQB_Triangulation_Node(tri, line_index, line_id, b, 1.0 - 2.0 * k / n, f) : B0;
            if (A < 0 || B < 0) return 0;
            const double d = 0.5 * (Node(tri, A).d + Node(tri, B).d);
            M = Add_DWQB_Triangulation_Line_Node(tri, line_index, line_id, line, s0 + k * (sn - s0) / n, d, f);
            if (M < 0) return 0;
        } else {
            A = c[3], M = c[4], B = c[5];
        }
        bool ok = true;
        if (k % 2 == 1) {
            if (a) ok = ok && triangle(A0, A, M0);
            ok = ok && triangle(A, M, M0);
            ok = ok && triangle(M, B, M0);
            if (b) ok = ok && triangle(B, B0, M0);
        } else {
            ok = ok && triangle(A0, M, M0);
            if (a) ok = ok && triangle(A0, A, M);
            if (b) ok = ok && triangle(M, B, B0);
            ok = ok && triangle(B0, M0, M);
        }
        if (!ok) return 0;
        A0 = A, M0 = M, B0 = B;
    }
    return 1;
}

int Calc_DWQB_Triangulation_Node_Stresses(const DwqbTriangulationNode* node, const double F[8], double* sigma,
                                          double* tau, double* sigma_v) {
    double s = 0.0, t = 0.0, v = 0.0;
    int ok = 0;
    if (node != nullptr && F != nullptr) {
        s = node->c_N * F[0] + node->c_M1 * F[1] + node->c_M2 * F[2] + node->c_B * F[6];
        t = node->c_V1 * F[3] + node->c_V2 * F[4] + node->c_Tt * F[5] + node->c_Tw * F[7];
        v = std::sqrt(s * s + 3.0 * t * t);
        ok = 1;
    }
    if (sigma) *sigma = s;
    if (tau) *tau = t;
    if (sigma_v) *sigma_v = v;
    return ok;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DwqbTriangulation* tri, const double forces[8],
                                                  double minimum[3], double maximum[3]) {
    return Node_Extremes(tri, forces, minimum, maximum, [](const DwqbTriangulationNode&) { return true; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_Stresses(const DwqbTriangulation* tri, int index,
                                                        const double forces[8], double minimum[3], double maximum[3]) {
    return Node_Extremes(tri, forces, minimum, maximum,
                         [index](const DwqbTriangulationNode& n) { return n.line_index == index; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(const DwqbTriangulation* tri, int id, const double forces[8],
                                                     double minimum[3], double maximum[3]) {
    return Node_Extremes(tri, forces, minimum, maximum, [id](const DwqbTriangulationNode& n) { return n.line_id == id; });
}

int Compare_DWQB_Node_Line_Index(const void* node, const void* key) {
    return static_cast<const DwqbTriangulationNode*>(node)->line_index == *static_cast<const int*>(key) ? 0 : 1;
}

int Compare_DWQB_Node_Line_Id(const void* node, const void* key) {
    return static_cast<const DwqbTriangulationNode*>(node)->line_id == *static_cast<const int*>(key) ? 0 : 1;
}
