// Polygon regions of a section line model (contracts in line_model_regions.h).
//
// The analysis gives each line ten outline pieces running once around its
// strip: 0 from the start node's point to the first face, 1-3 along the
// first face, 4 to the end node's point, 5 from there to the second face,
// 6-8 back along it and 9 to the start node's point. The faces are pieces
// 1-4 and 6-9; no piece's end point is stored, so no node point enters a
// face list. In arc mode 2 the arc height of a collected point marks an arc
// midpoint (1.0) until the join turns it into the arc height of the edge.

#include "section/line_model_regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "section/polygon_set.h"
#include "section/section_line_model.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_values.h"

namespace {

using List = std::vector<PolySetVertex>;

// Points a piece adds to a face list and the parameter step between them.
void Piece_Sampling(const DwqbOutlinePiece& piece, int index, int arc_mode, int* m, double* step) {
    const int n = piece.subdivisions;
    *m = 1, *step = 0.0;
    if (!(piece.flags & kPieceArc) || n <= 1) return;
    const bool main_run = index == 2 || index == 7;
    if (main_run && arc_mode == 1) *m = 2 * n, *step = 2.0 / *m;
    else if (main_run && arc_mode == 2) *m = 6, *step = 1.0 / 3.0;
    else if (main_run) *m = n, *step = 2.0 / n;
    else if (arc_mode == 0 || arc_mode == 2) *m = 2, *step = 1.0;
    else *m = n, *step = 2.0 / n;
}

struct Entry {
    int line, flag;
    double angle;
};

// The direction in which line l leaves node N (its start when flag is 0),
// as an angle: towards the other node, or along the tangent of a curved
// axis pointing into the line.
double Leaving_Angle(const SectionLineModel* m, const LineModelLine* l, int flag) {
    const LineModelNode* S = m->nodes[l->start_node];
    const LineModelNode* T = m->nodes[l->end_node];
    const LineModelNode* N = flag == 0 ? S : T;
    const LineModelNode* O = flag == 0 ? T : S;
    double dy = O->y - N->y, dz = O->z - N->z;
    const double h = l->arc_height;
    const double cy = T->y - S->y, cz = T->z - S->z, c = std::hypot(cy, cz);
    if (h != 0.0 && c > 0.0) {
        const double R = (c * c / 4.0 + h * h) / (2.0 * h);
        const double ny = -cz / c, nz = cy / c;
        const double Cy = (S->y + T->y) / 2.0 + (h - R) * ny, Cz = (S->z + T->z) / 2.0 + (h - R) * nz;
        const double My = (S->y + T->y) / 2.0 + h * ny, Mz = (S->z + T->z) / 2.0 + h * nz;
        double ty = -(N->z - Cz), tz = N->y - Cy;
        if (ty * (My - N->y) + tz * (Mz - N->z) < 0.0) ty = -ty, tz = -tz;
        dy = ty, dz = tz;
    }
    return (dy == 0.0 && dz == 0.0) ? 0.0 : std::atan2(dz, dy);
}

// The list the walk takes after list c: the face that begins at c's end
// node on the line next to c's line in order of direction angle; list 0
// when the node's lines do not match its use count.
int Next_List(const SectionLineModel* m, int c) {
    const int k = c / 2;
    const LineModelLine* own = m->lines[k];
    const int N = (c % 2 == 0) ? own->end_node : own->start_node;
    const int use = m->nodes[N]->use_count;
    if (use < 1) return 0;
    std::vector<Entry> entries;
    for (int i = 0; i < m->line_count && static_cast<int>(entries.size()) < use; ++i) {
        const LineModelLine* l = m->lines[i];
        if (l->start_node == N) entries.push_back({i, 0, Leaving_Angle(m, l, 0)});
        if (l->end_node == N && static_cast<int>(entries.size()) < use) entries.push_back({i, 1, Leaving_Angle(m, l, 1)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.angle < b.angle; });
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].line != k) continue;
        const Entry& next = entries[(e + 1) % entries.size()];
        return 2 * next.line + next.flag;
    }
    return 0;
}

double Squared_Distance(const PolySetVertex& a, const PolySetVertex& b) {
    return (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Walks from list s around its polygon, appending the lists it meets into
// list s. A list met a second time (other than s, which closes the ring)
// ends the walk: the polygon is closed where it stands.
void Walk_Polygon(const SectionLineModel* m, std::vector<List>& lists, int s) {
    std::vector<char> visited(lists.size(), 0);
    visited[static_cast<std::size_t>(s)] = 1;
    List& polygon = lists[static_cast<std::size_t>(s)];
    int c = s;
    for (;;) {
        int next = Next_List(m, c);
        bool forced_close = false;
        while (next != s && lists[static_cast<std::size_t>(next)].empty()) {
            if (visited[static_cast<std::size_t>(next)]) {
                forced_close = true;
                break;
            }
            visited[static_cast<std::size_t>(next)] = 1;
            next = Next_List(m, next);
        }
        if (!forced_close && next != s && visited[static_cast<std::size_t>(next)]) forced_close = true;
        if (forced_close) next = s;
        const PolySetVertex P = polygon.back();
        if (next == s) {
            const PolySetVertex F = polygon.front();
            if (!(Squared_Distance(P, F) < 1e-6)) polygon.push_back({F.y, F.z, 0.0});
            return;
        }
        visited[static_cast<std::size_t>(next)] = 1;
        List& chosen = lists[static_cast<std::size_t>(next)];
        std::size_t from = Squared_Distance(P, chosen.front()) < 1e-6 ? 1 : 0;
        polygon.insert(polygon.end(), chosen.begin() + static_cast<std::ptrdiff_t>(from), chosen.end());
        chosen.clear();
        c = next;
    }
}

void Drop_Repeated_Points(List* list) {
    List out;
    for (const PolySetVertex& v : *list) {
        if (!out.empty() && Squared_Distance(out.back(), v) < 1e-10) continue;
        out.push_back(v);
    }
    *list = out;
}

// Arc mode 2: every marked midpoint M between A and B is removed and A
// takes the signed distance of M from the chord A-B as its arc height.
void Merge_Arc_Midpoints(List* list) {
    List& v = *list;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i].arc_height != 1.0) continue;
        const PolySetVertex& A = v[i - 1];
        const PolySetVertex M = v[i];
        const PolySetVertex& B = v[i + 1];
        const double len = std::hypot(B.y - A.y, B.z - A.z);
        v[i - 1].arc_height = len > 0.0 ? ((B.y - A.y) * (M.z - A.z) - (B.z - A.z) * (M.y - A.y)) / len : 0.0;
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        // i now indexes B; the search goes on after it.
    }
}

}  // namespace

int Collect_Line_Outline_Lists(const SectionLineModel* model, int arc_mode) {
    if (model == nullptr) return 0;
    Load_Line_Model_Into_Analysis(model);
    DwqbSectionValues values;
    if (!Get_DWQB_Section_Values(&values)) return 0;
    const double y_S = values.v[22], z_S = values.v[23];
    std::vector<List>& lists = PolySet_Lists();
    lists.clear();
    if (model->line_count < 1) return 0;
    lists.resize(2 * static_cast<std::size_t>(model->line_count));
    for (int i = 0; i < model->line_count; ++i) {
        const DwqbOutlinePiece* pieces = Get_DWQB_Line_Result(i);
        if (pieces == nullptr) continue;
        for (int k = 1; k <= 9; ++k) {
            if (k == 5 || !Dwqb_Piece_Counts(&pieces[k])) continue;
            List& list = lists[2 * static_cast<std::size_t>(i) + (k < 5 ? 0 : 1)];
            int m;
            double step;
            Piece_Sampling(pieces[k], k, arc_mode, &m, &step);
            for (int j = 0; j < m; ++j) {
                double y, z;
                Calc_DWQB_Line_Point(-1.0 + j * step, &pieces[k], &y, &z);
                const double marker = (arc_mode == 2 && j % 2 == 1) ? 1.0 : 0.0;
                list.push_back({y - y_S, z - z_S, marker});
            }
        }
    }
    return 2 * model->line_count;
}

int Join_Line_Outline_Lists(const SectionLineModel* model, int arc_mode) {
    std::vector<List>& lists = PolySet_Lists();
    if (model == nullptr || lists.size() != 2 * static_cast<std::size_t>(model->line_count)) {
        lists.clear();
        return PolySet_Polygons_From_Lists(nullptr);
    }
    const int n = static_cast<int>(lists.size());
    for (int s = 0; s <= n - 2; ++s) {
        if (!lists[static_cast<std::size_t>(s)].empty()) Walk_Polygon(model, lists, s);
    }
    bool started = false;
    double e[4] = {0.0, 0.0, 0.0, 0.0};
    for (List& list : lists) {
        Drop_Repeated_Points(&list);
        for (const PolySetVertex& v : list) {
            if (!started) e[0] = e[1] = v.y, e[2] = e[3] = v.z, started = true;
            e[0] = std::fmin(e[0], v.y), e[1] = std::fmax(e[1], v.y);
            e[2] = std::fmin(e[2], v.z), e[3] = std::fmax(e[3], v.z);
        }
    }
    if (arc_mode == 2) {
        for (List& list : lists) Merge_Arc_Midpoints(&list);
    }
    return PolySet_Polygons_From_Lists(e);
}

int PolySet_From_Line_Model(const SectionLineModel* model, int arc_mode) {
    if (model == nullptr) return 0;
    PolySet_Free();
    if (Collect_Line_Outline_Lists(model, arc_mode) == 0) return 0;
    return Join_Line_Outline_Lists(model, arc_mode);
}
