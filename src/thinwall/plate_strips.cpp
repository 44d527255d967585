// Plate strips (contracts in plate_strips.h).

#include "thinwall/plate_strips.h"

#include <cmath>

#include "thinwall/dwqb_model.h"

namespace {

double Folded_Direction(const DwqbLine* line) {
    double a = line->geom.theta;
    while (a <= 0.0) a += M_PI;
    while (a > M_PI) a -= M_PI;
    return a;
}

int List_Position(const DwqbLine* target) {
    int k = 0;
    for (const DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next, ++k) {
        if (line == target) return k;
    }
    return -1;
}

// Walks on from the node along collinear lines through degree-2 nodes,
// numbering them; returns the terminal line and node of that side.
void Extend_Strip(DwqbLine* first, DwqbNode* node, int number, double* length, double* area, DwqbLine** terminal,
                  DwqbNode** terminal_node) {
    DwqbLine* last = first;
    while (node->line_count == 2) {
        DwqbLine* next = Find_DWQB_Collinear_Line(first, node, last);
        if (next == nullptr || next->work_flag != 0) break;  // also stops at lines of type 1 already passed
        next->work_flag = number;
        *length += next->geom.length;
        *area += next->geom.length * next->t_mean;
        node = next->start == node ? next->end : next->start;
        last = next;
    }
    *terminal = last;
    *terminal_node = node;
}

// Fraction of the terminal line covered by the corner region at the strip
// end (negative: the faces reach beyond the node).
double Cut_Fraction(const DwqbLine* t, const DwqbNode* node, int extend) {
    bool at_start = t->start == node;
    double fractions[2];
    int n = 0;
    const DwqbOutlinePiece& right = t->outline[2];
    const DwqbOutlinePiece& left = t->outline[7];
    if (Dwqb_Piece_Counts(&right)) fractions[n++] = at_start ? (1.0 + right.u1) / 2.0 : (1.0 - right.u2) / 2.0;
    if (Dwqb_Piece_Counts(&left)) fractions[n++] = at_start ? (1.0 + left.u2) / 2.0 : (1.0 - left.u1) / 2.0;
    double f = 0.0;
    for (int k = 0; k < n; ++k) {
        if (extend ? fractions[k] < f : fractions[k] > f) f = fractions[k];
    }
    return f;
}

}  // namespace

DwqbLine* Find_DWQB_Collinear_Line(const DwqbLine* reference, const DwqbNode* node, const DwqbLine* excluded) {
    double a = Folded_Direction(reference);
    for (DwqbLine* line = Dwqb_Current_Model()->line_head; line; line = line->next) {
        if (line == excluded || line == reference) continue;
        if (line->start != node && line->end != node) continue;
        bool same_nodes = (line->start == reference->start && line->end == reference->end) ||
                          (line->start == reference->end && line->end == reference->start);
        if (same_nodes) continue;
        double diff = std::fabs(Folded_Direction(line) - a);
        if (diff < 0.1 || std::fabs(diff - M_PI) < 0.1) return line;
    }
    return nullptr;
}

int Collect_DWQB_Plate_Strips(int use_outlines, int extend) {
    DwqbModel* model = Dwqb_Current_Model();
    for (DwqbLine* line = model->line_head; line; line = line->next) line->work_flag = 0;
    int n = 1;
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        if (line->work_flag != 0) continue;
        if (use_outlines && line->type == 1) {
            line->edge_code = -2;
            line->work_flag = 1;
            continue;
        }
        line->work_flag = n;
        double length = line->geom.length, area = line->geom.length * line->t_mean;
        DwqbLine *t_start, *t_end;
        DwqbNode *n_start, *n_end;
        Extend_Strip(line, line->start, n, &length, &area, &t_start, &n_start);
        Extend_Strip(line, line->end, n, &length, &area, &t_end, &n_end);
        int edge = (n_start->line_count > 1 ? 1 : 0) + (n_end->line_count > 1 ? 2 : 0);

        double cut[2] = {0.0, 0.0}, cut_area[2] = {0.0, 0.0};
        if (use_outlines) {
            const DwqbLine* terminals[2] = {t_start, t_end};
            const DwqbNode* nodes[2] = {n_start, n_end};
            for (int side = 0; side < 2; ++side) {
                const DwqbLine* t = terminals[side];
                double f = Cut_Fraction(t, nodes[side], extend);
                bool at_start = t->start == nodes[side];
                double t_near = at_start ? t->p[0] : t->p[1], t_far = at_start ? t->p[1] : t->p[0];
                cut[side] = f * t->geom.length;
                cut_area[side] = cut[side] * 0.5 * ((2.0 - f) * t_near + f * t_far);
            }
        }
        double strip_length = length - cut[0] - cut[1];
        double thickness;
        if (strip_length > 0.0) {
            thickness = (area - cut_area[0] - cut_area[1]) / strip_length;
        } else {
            thickness = 1e-6;
            if (strip_length < 0.0) strip_length = 0.0;
        }
        if (thickness < 1e-6) thickness = 1e-6;
        int first_index = List_Position(t_start), last_index = List_Position(t_end);
        int start_reversed = t_start->end == n_start ? 1 : 0;
        int end_reversed = t_end->end == n_end ? 1 : 0;
        double f_start = length != 0.0 ? cut[0] / length : 0.0, f_end = length != 0.0 ? cut[1] / length : 0.0;
        bool first = true;
        for (DwqbLine* member = model->line_head; member; member = member->next) {
            if (member->work_flag != n || (use_outlines && member->type == 1)) continue;
            member->edge_code = first ? edge : -edge;
            first = false;
            member->plate_len = strip_length;
            member->plate_t = thickness;
            member->strip_first = first_index;
            member->strip_last = last_index;
            member->strip_start_reversed = start_reversed;
            member->strip_end_reversed = end_reversed;
            member->fillet_reduction[0] = f_start;
            member->fillet_reduction[1] = f_end;
        }
        ++n;
    }
    return n - 1;
}
