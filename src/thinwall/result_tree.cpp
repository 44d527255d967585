// Result-tree walks, sums up the tree, polygon moment integrals and the
// six-point line interpolation (contracts in result_tree.h).
//
// A boundary segment P1 -> P2 contributes the integrals over the triangle
// (origin, P1, P2); summed over a closed counter-clockwise boundary they are
// the moments of the enclosed area. For a homogeneous polynomial g of degree
// m the triangle integral is 2A/(m + 2) times the mean of g along the segment,
// and that mean is taken by Simpson's rule, exact up to degree 3.

#include "thinwall/result_tree.h"

#include <cmath>
#include <cstdio>

#include "thinwall/dwqb_model.h"
#include "thinwall/dwqb_state.h"

namespace {

template <typename G>
double Triangle_Integral(int degree, double y1, double z1, double y2, double z2, G g) {
    double twice_area = y1 * z2 - y2 * z1;
    double ym = (y1 + y2) / 2.0, zm = (z1 + z2) / 2.0;
    double mean = (g(y1, z1) + 4.0 * g(ym, zm) + g(y2, z2)) / 6.0;
    return twice_area * mean / (degree + 2);
}

double Power(double x, int n) {
    double r = 1.0;
    for (int k = 0; k < n; ++k) r *= x;
    return r;
}

void Widen_Box(double* box, double y, double z) {
    if (y < box[0]) box[0] = y;
    if (y > box[1]) box[1] = y;
    if (z < box[2]) box[2] = z;
    if (z > box[3]) box[3] = z;
}

void Clear_Sums(DwqbResultRecord* r) {
    for (double& v : r->outline) v = 0.0;
    for (double& v : r->minmax) v = 0.0;
    for (double& v : r->model) v = 0.0;
    for (double& v : r->single) v = 0.0;
}

}  // namespace

DwqbResultRecord* Dwqb_Section_Record() { return Dwqb_Run().section; }
DwqbResultRecord* Dwqb_Shear_Record() { return Dwqb_Run().shear; }

int Visit_DWQB_Result_Part(DwqbResultRecord* part, const DwqbResultVisitor* v) {
    if (part == nullptr || part->kind != kRecordGroup) return 0;
    if (v->part_begin && !v->part_begin(part, v->part_context)) return 0;
    if (v->line) {
        for (int k = 0; k < part->n_children; ++k) {
            DwqbResultRecord* child = part->children[k];
            if (child == nullptr) continue;
            if (!v->line(child->line, child->kind, v->line_context)) return 0;
        }
    }
    if (v->shear_line) {
        for (int k = 0; k < part->n_items; ++k) {
            if (!v->shear_line(&part->items[k], v->shear_line_context)) return 0;
        }
    }
    if (v->part_end && !v->part_end(part, v->part_context)) return 0;
    return 1;
}

int Visit_DWQB_Result_Tree(const DwqbResultVisitor* v) {
    DwqbResultRecord* section = Dwqb_Section_Record();
    if (section == nullptr || section->kind != kRecordGroup || v == nullptr) return 0;
    if (v->section_begin && !v->section_begin(section, v->section_context)) return 0;
    if (v->part_begin || v->line || v->shear_line || v->part_end) {
        for (int k = 0; k < section->n_children; ++k) {
            DwqbResultRecord* part = section->children[k];
            if (part == nullptr || part->kind != kRecordGroup) return 0;
            if (!Visit_DWQB_Result_Part(part, v)) return 0;
        }
    }
    if (v->section_end && !v->section_end(section, v->section_context)) return 0;
    return 1;
}

void Sum_DWQB_Result_Group(DwqbResultRecord* group) {
    if (group == nullptr || group->kind != kRecordGroup) return;
    Clear_Sums(group);
    int started = 0;
    for (int k = 0; k < group->n_children; ++k) {
        DwqbResultRecord* child = group->children[k];
        if (child == nullptr) continue;
        if (child->kind == kRecordGroup) Sum_DWQB_Result_Group(child);
        bool area = child->kind == kRecordLine || child->kind == kRecordGroup;
        if (area) {
            for (int i = 0; i < 10; ++i) group->outline[i] += child->outline[i];
        }
        for (int i = 0; i < 10; ++i) group->model[i] += child->model[i];
        for (int i = 0; i < 4; ++i) group->single[i] += child->single[i];
        if (area) {
            if (!started) {
                for (int i = 0; i < 6; ++i) group->minmax[i] = child->minmax[i];
                started = 1;
            } else {
                for (int i = 0; i < 6; i += 2) {
                    if (child->minmax[i] < group->minmax[i]) group->minmax[i] = child->minmax[i];
                    if (child->minmax[i + 1] > group->minmax[i + 1]) group->minmax[i + 1] = child->minmax[i + 1];
                }
            }
        }
    }
}

void Sum_DWQB_Result_Group_Warping(DwqbResultRecord* group) {
    if (group == nullptr || group->kind != kRecordGroup) return;
    for (int k = 0; k < group->n_children; ++k) {
        DwqbResultRecord* child = group->children[k];
        if (child == nullptr) continue;
        if (child->kind == kRecordGroup) Sum_DWQB_Result_Group_Warping(child);
        for (int i = 0; i < 7; ++i) group->warping[i] += child->warping[i];
    }
}

double Triangle_Moment_Zn(int n, double y1, double z1, double y2, double z2) {
    return Triangle_Integral(n, y1, z1, y2, z2, [n](double, double z) { return Power(z, n); });
}

double Triangle_Moment_YZn(int n, double y1, double z1, double y2, double z2) {
    return Triangle_Integral(n + 1, y1, z1, y2, z2, [n](double y, double z) { return y * Power(z, n); });
}

double Triangle_Moment_Y2Zn(int n, double y1, double z1, double y2, double z2) {
    return Triangle_Integral(n + 2, y1, z1, y2, z2, [n](double y, double z) { return y * y * Power(z, n); });
}

double Triangle_Moment_Y3(double y1, double z1, double y2, double z2) {
    return Triangle_Integral(3, y1, z1, y2, z2, [](double y, double) { return y * y * y; });
}

void Add_Segment_Polygon_Moments(double sums[10], double box[4], int* started, double y1, double z1, double y2,
                                 double z2) {
    sums[kM1] += Triangle_Moment_Zn(0, y1, z1, y2, z2);
    sums[kMy] += Triangle_Moment_YZn(0, y1, z1, y2, z2);
    sums[kMz] += Triangle_Moment_Zn(1, y1, z1, y2, z2);
    sums[kMyy] += Triangle_Moment_Y2Zn(0, y1, z1, y2, z2);
    sums[kMyz] += Triangle_Moment_YZn(1, y1, z1, y2, z2);
    sums[kMzz] += Triangle_Moment_Zn(2, y1, z1, y2, z2);
    sums[kMyyy] += Triangle_Moment_Y3(y1, z1, y2, z2);
    sums[kMyyz] += Triangle_Moment_Y2Zn(1, y1, z1, y2, z2);
    sums[kMyzz] += Triangle_Moment_YZn(2, y1, z1, y2, z2);
    sums[kMzzz] += Triangle_Moment_Zn(3, y1, z1, y2, z2);
    if (!*started) {
        box[0] = box[1] = y1;
        box[2] = box[3] = z1;
        *started = 1;
    }
    Widen_Box(box, y1, z1);
    Widen_Box(box, y2, z2);
}

double Interpolate_DWQB_Line_Value(const double w[4], double v_a, double v_b, double s) {
    double s2 = s * s;
    return ((1.0 - s) * v_a + (1.0 + s) * v_b) / 2.0 +
           (1.0 - s2) * ((0.36 - s2) * 8.138020833333336 * ((0.2 + s) * w[2] + (0.2 - s) * w[1]) +
                         (0.04 - s2) * (-4.069010416666667) * ((s + 0.6) * w[3] + (0.6 - s) * w[0]));
}

int Scale_DWQB_Line_Torsion_Flow(DwqbShearSlot* slot, void* factor) {
    if (slot && slot->line && slot->line->result) slot->line->result->q_T[0] *= *static_cast<double*>(factor);
    return 1;
}

int Count_DWQB_Shear_Lines(DwqbShearSlot* slot, void* count) {
    if (slot && slot->line) ++*static_cast<int*>(count);
    return 1;
}

int Get_DWQB_Line_Type(const DwqbLine* line) { return line ? line->type : 0; }

int Compare_DWQB_Line_Pieces(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

namespace {

struct ShearCodeSearch {
    const DwqbLine* line;
    int walked;
    int found;
    std::uint32_t flags;
};

int Shear_Code_Step(DwqbShearSlot* slot, void* context) {
    ShearCodeSearch* search = static_cast<ShearCodeSearch*>(context);
    ++search->walked;
    if (slot->line == search->line) {
        search->found = 1;
        search->flags = slot->flags;
        return 0;
    }
    return 1;
}

}  // namespace

int Find_DWQB_Shear_Line_Code(int id, int* flag) {
    DwqbLine* line = Find_DWQB_Line(id);
    if (line == nullptr) {
        if (flag) *flag = 0;
        return 0;
    }
    ShearCodeSearch search{line, 0, 0, 0};
    DwqbResultVisitor visitor{};
    visitor.shear_line = Shear_Code_Step;
    visitor.shear_line_context = &search;
    Visit_DWQB_Result_Tree(&visitor);
    if (!search.found) {
        if (flag) *flag = 1;
        return search.walked;
    }
    int code = search.walked;
    std::uint32_t chain = search.flags & kSlotChainMany;
    if (chain == kSlotChainOne) code += 1000;
    if (search.flags & kSlotChainEnd) code += 2000;
    if (chain == kSlotChainMany) code += 10000;
    bool backward = (search.flags & kSlotBackward) != 0;
    if (flag) *flag = backward ? -1 : 1;
    return backward ? -code : code;
}

int Apply_Init_Line_Shear_Constants(double ya, double za, double yb, double zb, double sa, double sb, void* context) {
    struct Chords {
        DwqbResultRecord* record;
        int started;
        double y, z, s;
    };
    static Chords state{nullptr, 0, 0, 0, 0};
    DwqbResultRecord* record = static_cast<DwqbResultRecord*>(context);
    if (state.record != record || sa <= -1.0) {
        state.record = record;
        state.started = 0;
    }
    if (state.started) {
        double jump = std::fabs(ya - state.y) + std::fabs(za - state.z);
        if (jump > 1e-6) {
            std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> (%.2f: "
                        "%.2f,%.2f)\n",
                        record && record->line ? record->line->id : 0, sa, jump, state.s, state.y, state.z, sa, ya,
                        za);
        }
    }
    if (record) {
        record->model[kM1] += Triangle_Moment_Zn(0, ya, za, yb, zb);
        record->model[kMy] += Triangle_Moment_YZn(0, ya, za, yb, zb);
        record->model[kMz] += Triangle_Moment_Zn(1, ya, za, yb, zb);
    }
    state.started = 1;
    state.y = yb;
    state.z = zb;
    state.s = sb;
    return 1;
}
