// Winged-edge topology, parts and faces of the current model (contracts in
// topology.h).
//
// Walk rule: arriving at a node with the face on the left, the walk goes on
// with the neighbour next in turning sense (the previous-line link in the
// sense the structure starts its walks with); at a free end it turns round
// onto the other side of the same line. A face is a closed cell when its walk
// encloses a positive area and does not run along both sides of all its lines.

#include "thinwall/topology.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"
#include "thinwall/result_tree.h"

namespace {

const DwqbNode* compare_node = nullptr;
DwqbBuffer<DwqbLine*> node_lines;

double Fold_Angle(double a) {
    double two_pi = 2.0 * M_PI;
    a = std::fmod(a, two_pi);
    if (a < 0.0) a += two_pi;
    if (a >= two_pi) a -= two_pi;
    return a;
}

// Signed area between the origin and the line's centre line from start to end.
double Line_Chord_Area(const DwqbLine* line) {
    const DwqbLineGeometry* g = &line->geom;
    int n = g->phi != 0.0 ? g->subdivisions : 1;
    if (n < 1) n = 1;
    double area = 0.0;
    double ya = g->y1, za = g->z1;
    for (int i = 1; i <= n; ++i) {
        double yb, zb;
        if (i == n) {
            yb = g->y2;
            zb = g->z2;
        } else {
            Calc_DWQB_Centre_Point(g, -1.0 + 2.0 * i / n, &yb, &zb);
        }
        area += Triangle_Moment_Zn(0, ya, za, yb, zb);
        ya = yb;
        za = zb;
    }
    return area;
}

void Link_Lines_At_Node(const DwqbNode* node, int n_lines) {
    if (!node_lines.Reserve(7100, n_lines > 0 ? n_lines : 1)) {
        Dwqb_Step_Failed(kDwqbErrorMemory);
        return;
    }
    int n = 0;
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (line->start == node || line->end == node) node_lines.data[n++] = line;
    }
    if (n == 0) return;
    Set_DWQB_Compare_Node(node);
    std::qsort(node_lines.data, static_cast<std::size_t>(n), sizeof(DwqbLine*), Compare_DWQB_Line_Angles);
    Set_DWQB_Compare_Node(nullptr);
    for (int k = 0; k < n; ++k) {
        DwqbLine* line = node_lines.data[k];
        DwqbLine* prev = node_lines.data[(k + n - 1) % n];
        DwqbLine* next = node_lines.data[(k + 1) % n];
        if (line->start == node) {
            line->start_prev = prev;
            line->start_next = next;
        } else if (line->end == node) {
            line->end_prev = prev;
            line->end_next = next;
        } else {
            std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, line->id);
        }
    }
}

int Find_Parts() {
    DwqbModel* model = Dwqb_Current_Model();
    int n_parts = 0;
    for (DwqbLine* root = model->line_head; root; root = root->next) {
        if (root->part_root != nullptr) continue;
        ++n_parts;
        root->part_root = root;
        for (DwqbNode* node = model->node_head; node; node = node->next) node->work_flag = 0;
        if (root->start) root->start->work_flag = 1;
        if (root->end) root->end->work_flag = 1;
        int assigned = 1;
        while (assigned) {
            assigned = 0;
            for (DwqbLine* line = root->next; line; line = line->next) {
                if (line->part_root != nullptr) continue;
                bool touches = (line->start && line->start->work_flag) || (line->end && line->end->work_flag);
                if (!touches) continue;
                line->part_root = root;
                if (line->start) line->start->work_flag = 1;
                if (line->end) line->end->work_flag = 1;
                assigned = 1;
            }
        }
    }
    for (DwqbNode* node = model->node_head; node; node = node->next) node->work_flag = 0;
    return n_parts;
}

// The next line of a face walk at the node reached; the state is updated.
// Null after the console message when a link is inconsistent.
DwqbLine* Next_Winged_Outline_Line(DwqbLine* line, std::uint32_t* state) {
    bool left = (*state & kFaceLeft) != 0;
    bool prev_mode = left ? (*state & kFacePrevLeft) != 0 : (*state & kFacePrevRight) != 0;
    const DwqbNode* node = left ? line->end : line->start;
    DwqbLine* link;
    if (left) {
        link = prev_mode ? line->end_prev : line->end_next;
    } else {
        link = prev_mode ? line->start_prev : line->start_next;
    }
    std::uint32_t keep = *state & kFaceSideBits;
    auto state_for = [&](bool to_left) {
        std::uint32_t dir;
        if (to_left) {
            dir = prev_mode ? kFacePrevLeft : kFacePrevRight;
        } else {
            dir = prev_mode ? kFacePrevRight : kFacePrevLeft;
        }
        return keep | dir | (to_left ? kFaceLeft : kFaceRight);
    };
    if (link == nullptr) {
        *state = state_for(!left);
        return line;
    }
    if (link->end == node) {
        *state = state_for(false);
        return link;
    }
    if (link->start == node) {
        *state = state_for(true);
        return link;
    }
    std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", line->id, *state);
    return nullptr;
}

}  // namespace

void Set_DWQB_Compare_Node(const DwqbNode* node) { compare_node = node; }

double Dwqb_Leaving_Angle(const DwqbLine* line, const DwqbNode* node) {
    const DwqbLineGeometry* g = &line->geom;
    double a = line->start == node ? g->theta + g->phi : g->theta + M_PI - g->phi;
    return Fold_Angle(a);
}

int Compare_DWQB_Line_Angles(const void* a, const void* b) {
    const DwqbLine* la = *static_cast<DwqbLine* const*>(a);
    const DwqbLine* lb = *static_cast<DwqbLine* const*>(b);
    double aa = Dwqb_Leaving_Angle(la, compare_node);
    double ab = Dwqb_Leaving_Angle(lb, compare_node);
    if (aa < ab) return -1;
    if (aa > ab) return 1;
    return 0;
}

void _Winged_Edge_Outline(DwqbLine* start, std::uint32_t state0) {
    DwqbLine* line = start;
    std::uint32_t state = state0;
    const std::uint32_t record_bits = state0 & kFaceSideBits;
    int count = 0;
    double area = 0.0;
    for (;;) {
        bool left = (state & kFaceLeft) != 0;
        bool right = (state & kFaceRight) != 0;
        DwqbLine** face = left ? &line->left_face : &line->right_face;
        if ((!left && !right) || *face != nullptr) {
            std::printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
        *face = start;
        (left ? line->left_state : line->right_state) = state;
        DwqbLine* other_face = left ? line->right_face : line->left_face;
        std::uint32_t other_state = left ? line->right_state : line->left_state;
        if (other_face == start && (other_state & kFaceSideBits) == record_bits) {
            --count;
        } else {
            ++count;
        }
        double a = Line_Chord_Area(line);
        area += left ? a : -a;

        DwqbLine* next = Next_Winged_Outline_Line(line, &state);
        if (next == nullptr) {
            std::printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id);
            return;
        }
        line = next;
        if (line == start && state == state0) break;
    }
    std::uint32_t* word = (state0 & kFaceLeft) ? &start->left_state : &start->right_state;
    if (count == 0 || area < 0.0) {
        *word |= kFaceOuter;
    } else {
        *word |= kFaceCell;
    }
}

int _Winged_Edge_Structure() {
    DwqbModel* model = Dwqb_Current_Model();
    int n_lines = 0, n_nodes = 0, n_cells = 0;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        line->start_next = line->start_prev = line->end_prev = line->end_next = nullptr;
        line->left_face = line->right_face = nullptr;
        line->part_root = nullptr;
        line->left_state = line->right_state = 0;
        ++n_lines;
    }
    for (DwqbNode* node = model->node_head; node; node = node->next) {
        ++n_nodes;
        if (node->line_count > 1) Link_Lines_At_Node(node, n_lines);
    }
    int n_parts = Find_Parts();
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        if (line->left_face == nullptr) {
            _Winged_Edge_Outline(line, kFaceStartLeft);
            if (line->left_state & kFaceCell) ++n_cells;
        }
        if (line->right_face == nullptr) {
            _Winged_Edge_Outline(line, kFaceStartRight);
            if (line->right_state & kFaceCell) ++n_cells;
        }
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        if (line->right_face == nullptr) std::printf("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n", line->id);
        if (line->left_face == nullptr) std::printf("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n", line->id);
    }
    // Face kind of every side from the side its face's record is kept on.
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        for (int side = 0; side < 2; ++side) {
            DwqbLine* rep = side == 0 ? line->left_face : line->right_face;
            std::uint32_t* word = side == 0 ? &line->left_state : &line->right_state;
            if (rep == nullptr) continue;
            std::uint32_t source = 0;
            if (*word & kFaceOnLeft) source = rep->left_state;
            else if (*word & kFaceOnRight) source = rep->right_state;
            *word |= source & (kFaceCell | kFaceOuter);
        }
    }
    int euler = n_nodes + n_cells - n_lines - n_parts;
    if (euler != 0) {
        std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                    n_nodes, n_cells, n_lines, n_parts, euler);
    }
    return n_cells;
}
