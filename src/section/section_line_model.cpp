// Section line models (contracts in section_line_model.h).
//
// The rolled-section models put the section into y from 0 (left edge) to b
// and z from 0 (top edge) to h, in the database's unit (cm). Sloped flanges
// of D, T and U shapes keep their outer face at the tabulated slope: the
// centre line of a flange half runs from its tip to its root with the
// thickness growing linearly, and the tip's end face is turned by half the
// slope angle so that it stays square to the outer face.

#include "section/section_line_model.h"

#include <cmath>
#include <cstring>

#include "base/memory.h"
#include "section/profil_data.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_calc.h"
#include "thinwall/section_values.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

void* Allocate(std::size_t count, std::size_t size) {
    return Track_Calloc(__FILE__, __LINE__, "section line model", count > 0 ? count : 1, size);
}

void Release(void* block) { Track_Free(__FILE__, __LINE__, "section line model", block); }

double Non_Negative(double v) { return v < 0.0 ? 0.0 : v; }

// One line of a model under construction, with every value it can carry.
struct LineSpec {
    int start, end;
    double t_start, t_end;
    double angle_a = 0.0, angle_b = 0.0;
    double r_start_left = 0.0, r_end_left = 0.0;
    double r_start_right = 0.0, r_end_right = 0.0;
    double arc_height = 0.0;
};

void Set_Line(SectionLineModel* m, int i, const LineSpec& s) {
    Set_Line_Model_Line(m, i, s.start, s.end, s.arc_height, s.t_start, s.t_end, s.angle_a, s.angle_b, s.r_start_left,
                        s.r_end_left, s.r_start_right, s.r_end_right);
}

// The centre line of a sloped flange half of length c (tip to root): the
// levels of its tip and root below the outer face, its thicknesses there and
// the turn of its tip face in degrees.
struct SlopedFlange {
    double z_tip, z_root, t_tip, t_root, theta_deg;
};

SlopedFlange Sloped_Flange(double t_f, double slope_percent, double c, double f) {
    SlopedFlange s{t_f / 2.0, t_f / 2.0, t_f, t_f, 0.0};
    if (slope_percent <= 0.0) return s;
    double theta = std::atan(slope_percent / 100.0) / 2.0;
    double rise = c * std::tan(theta);
    s.z_tip = t_f / 2.0 - f * rise;
    s.z_root = t_f / 2.0 + (1.0 - f) * rise;
    s.t_tip = 2.0 * s.z_tip / std::cos(theta);
    s.t_root = 2.0 * s.z_root / std::cos(theta);
    s.theta_deg = theta * kDegreesPerRadian;
    return s;
}

// The tangency function of the two arcs at the trial meeting point p.
double Ellipse_Tangency(double a, double b, double p, double* q_out) {
    double q = a / b * std::sqrt(std::fmax(b * b - p * p, 0.0));
    double da = a - q, db = b - p;
    double Ra = da != 0.0 ? (p * p + da * da) / (2.0 * da) : 0.0;
    double Rb = db != 0.0 ? (q * q + db * db) / (2.0 * db) : 0.0;
    if (q_out) *q_out = q;
    return (Ra - da) * (Rb - db) - p * q;
}

}  // namespace

SectionLineModel* Create_Section_Line_Model(int node_count, int line_count) {
    if (node_count < 0 || line_count < 0) return nullptr;
    auto* model = static_cast<SectionLineModel*>(Allocate(1, sizeof(SectionLineModel)));
    auto* node_block = static_cast<LineModelNode*>(Allocate(static_cast<std::size_t>(node_count), sizeof(LineModelNode)));
    auto* line_block = static_cast<LineModelLine*>(Allocate(static_cast<std::size_t>(line_count), sizeof(LineModelLine)));
    auto** node_table = static_cast<LineModelNode**>(Allocate(static_cast<std::size_t>(node_count), sizeof(LineModelNode*)));
    auto** line_table = static_cast<LineModelLine**>(Allocate(static_cast<std::size_t>(line_count), sizeof(LineModelLine*)));
    if (!model || !node_block || !line_block || !node_table || !line_table) {
        Release(model);
        Release(node_block);
        Release(line_block);
        Release(node_table);
        Release(line_table);
        return nullptr;
    }
    model->node_count = node_count;
    model->line_count = line_count;
    // An empty table still keeps its block reachable through entry 0.
    node_table[0] = node_block;
    line_table[0] = line_block;
    for (int i = 0; i < node_count; ++i) node_table[i] = node_block + i;
    for (int i = 0; i < line_count; ++i) line_table[i] = line_block + i;
    model->nodes = node_table;
    model->lines = line_table;
    return model;
}

int Set_Line_Model_Node(SectionLineModel* model, int i, double y, double z) {
    if (model == nullptr || i < 0 || i >= model->node_count) return 0;
    model->nodes[i]->y = y;
    model->nodes[i]->z = z;
    return 1;
}

int Set_Line_Model_Line(SectionLineModel* model, int i, int start, int end, double arc_height, double t_start,
                        double t_end, double angle_a, double angle_b, double r_start_left, double r_end_left,
                        double r_start_right, double r_end_right) {
    if (model == nullptr || i < 0 || i >= model->line_count) return 0;
    if (start < 0 || start >= model->node_count || end < 0 || end >= model->node_count) return 0;
    LineModelLine* line = model->lines[i];
    line->start_node = start;
    line->end_node = end;
    line->arc_height = arc_height;
    line->t_start = t_start;
    line->t_end = t_end;
    line->angle_a = angle_a;
    line->angle_b = angle_b;
    line->r_start_left = r_start_left;
    line->r_end_left = r_end_left;
    line->r_start_right = r_start_right;
    line->r_end_right = r_end_right;
    model->nodes[start]->use_count += 1;
    model->nodes[end]->use_count += 1;
    return 1;
}

void Free_Section_Line_Model(SectionLineModel* model) {
    if (model == nullptr) return;
    if (model->nodes) Release(model->nodes[0]);
    Release(model->nodes);
    if (model->lines) {
        for (int i = 0; i < model->line_count; ++i) {
            Release(model->lines[i]->outline_y);
            Release(model->lines[i]->outline_z);
        }
        Release(model->lines[0]);
    }
    Release(model->lines);
    Release(model);
}

void Load_Line_Model_Into_Analysis(const SectionLineModel* model) {
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    Free_DWQB_Model();
    for (int i = 0; i < model->node_count; ++i) {
        const LineModelNode* n = model->nodes[i];
        if (n->use_count != 0) Add_DWQB_Node(i, n->y, n->z);
    }
    for (int i = 0; i < model->line_count; ++i) {
        const LineModelLine* l = model->lines[i];
        const double p[9] = {l->t_start,     l->t_end,         l->arc_height,
                             l->angle_a * kRadiansPerDegree, l->angle_b * kRadiansPerDegree,
                             l->r_start_left, l->r_start_right, l->r_end_left, l->r_end_right};
        Add_DWQB_Line(i, 0, l->start_node, l->end_node, p);
    }
    // The outlines come from the outline engine: it runs for this model
    // whatever the program-wide switch says, which is then restored.
    const int outline_switch = Get_DWQB_Outline_Switch();
    Set_DWQB_Outline_Switch(1);
    Calc_DWQB_Section_Uncached();
    Set_DWQB_Outline_Switch(outline_switch);
}

static int Outline_Piece_Points(const DwqbOutlinePiece* piece, int index) {
    if (!Dwqb_Piece_Counts(piece)) return 0;
    if (!(piece->flags & kPieceArc) || piece->subdivisions <= 1) return 1;
    return (index == 2 || index == 7) ? 2 * piece->subdivisions : piece->subdivisions;
}

void Eval_Section_Line_Model(SectionLineModel* model) {
    if (model == nullptr) return;
    Load_Line_Model_Into_Analysis(model);
    bool extents_set = false;
    for (int i = 0; i < model->line_count; ++i) {
        LineModelLine* line = model->lines[i];
        Release(line->outline_y);
        Release(line->outline_z);
        line->outline_y = line->outline_z = nullptr;
        line->outline_count = 0;
        const DwqbOutlinePiece* pieces = Get_DWQB_Line_Result(i);
        if (pieces == nullptr) continue;
        int count = 0;
        for (int k = 0; k < 10; ++k) count += Outline_Piece_Points(&pieces[k], k);
        if (count == 0) continue;
        line->outline_y = static_cast<double*>(Allocate(static_cast<std::size_t>(count), sizeof(double)));
        line->outline_z = static_cast<double*>(Allocate(static_cast<std::size_t>(count), sizeof(double)));
        if (line->outline_y == nullptr || line->outline_z == nullptr) {
            Release(line->outline_y);
            Release(line->outline_z);
            line->outline_y = line->outline_z = nullptr;
            continue;
        }
        int at = 0;
        for (int k = 0; k < 10; ++k) {
            int m = Outline_Piece_Points(&pieces[k], k);
            for (int j = 0; j < m; ++j) {
                double s = m == 1 ? -1.0 : -1.0 + j * 2.0 / m;
                Calc_DWQB_Line_Point(s, &pieces[k], &line->outline_y[at], &line->outline_z[at]);
                ++at;
            }
        }
        line->outline_count = count;
        for (int j = 0; j < count; ++j) {
            double y = line->outline_y[j], z = line->outline_z[j];
            if (!extents_set) {
                model->y_min = model->y_max = y;
                model->z_min = model->z_max = z;
                extents_set = true;
            }
            model->y_min = std::fmin(model->y_min, y), model->y_max = std::fmax(model->y_max, y);
            model->z_min = std::fmin(model->z_min, z), model->z_max = std::fmax(model->z_max, z);
        }
    }
}

void Ellipse_Arc_Approximation(double a, double b, double* p_out, double* q_out, double* sagitta_b, double* sagitta_a) {
    double p = 0.8 * b, q = 0.0;
    if (a > 0.0 && b > 0.0) {
        // Trial points stay strictly inside (0, b), where both circles exist.
        const double lo = 1e-9 * b, hi = b * (1.0 - 1e-9);
        double p1 = 0.8 * b, p2 = 0.7 * b;
        double g1 = Ellipse_Tangency(a, b, p1, nullptr);
        double g2 = Ellipse_Tangency(a, b, p2, nullptr);
        const double tolerance = kEllipseArcTolerance * a * b;
        p = p1;
        for (int step = 0; step < kEllipseArcMaxSteps; ++step) {
            if (g1 == g2) break;  // no secant through two equal values (a circle: g vanishes everywhere)
            double pn = (p2 * g1 - p1 * g2) / (g1 - g2);
            if (pn < lo) pn = lo;
            if (pn > hi) pn = hi;
            double gn = Ellipse_Tangency(a, b, pn, nullptr);
            p = pn;
            // The kept point whose value differs more from the new one goes.
            double d1 = std::fabs(g1 - gn), d2 = std::fabs(g2 - gn);
            double stayed;
            if (d1 >= d2) {
                p1 = pn, g1 = gn, stayed = g2;
            } else {
                p2 = pn, g2 = gn, stayed = g1;
            }
            if (std::fabs(gn - stayed) <= tolerance || std::fabs(gn) <= tolerance) break;
        }
    }
    Ellipse_Tangency(a, b, p, &q);
    if (b <= 0.0) q = 0.0;
    if (p_out) *p_out = p;
    if (q_out) *q_out = q;
    if (sagitta_b) *sagitta_b = b - p;
    if (sagitta_a) *sagitta_a = a - q;
}

SectionLineModel* Build_Section_Line_Model(const ProfilDataRecord* record) {
    if (record == nullptr) return nullptr;
    const float* v = record->values;  // field k is v[k - 9]
    double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
    double r1 = Non_Negative(v[35 - 9]), r2 = Non_Negative(v[36 - 9]), r3 = Non_Negative(v[37 - 9]);
    double slope = v[46 - 9], web_slope = v[47 - 9];
    SectionLineModel* m = nullptr;
    auto node = [&m](int i, double y, double z) { Set_Line_Model_Node(m, i, y, z); };

    switch (record->shape) {
        case 'D': {
            SlopedFlange f = Sloped_Flange(t_f, slope, b / 2.0, 0.5);
            if (!(m = Create_Section_Line_Model(6, 5))) return nullptr;
            node(0, b, f.z_tip), node(1, b / 2.0, f.z_root), node(2, 0.0, f.z_tip);
            node(3, b, h - f.z_tip), node(4, b / 2.0, h - f.z_root), node(5, 0.0, h - f.z_tip);
            LineSpec l1{0, 1, f.t_tip, f.t_root};
            l1.angle_a = f.theta_deg, l1.r_start_right = r2, l1.r_end_right = r1;
            LineSpec l2{2, 1, f.t_tip, f.t_root};
            l2.angle_a = -f.theta_deg, l2.r_start_left = r2, l2.r_end_left = r1;
            LineSpec l3{1, 4, t_w, t_w};
            l3.r_start_left = l3.r_end_left = l3.r_start_right = l3.r_end_right = r1;
            LineSpec l4{3, 4, f.t_tip, f.t_root};
            l4.angle_a = -f.theta_deg, l4.r_start_left = r2, l4.r_end_left = r1;
            LineSpec l5{5, 4, f.t_tip, f.t_root};
            l5.angle_a = f.theta_deg, l5.r_start_right = r2, l5.r_end_right = r1;
            Set_Line(m, 0, l1), Set_Line(m, 1, l2), Set_Line(m, 2, l3), Set_Line(m, 3, l4), Set_Line(m, 4, l5);
            break;
        }
        case 'T': {
            SlopedFlange f = Sloped_Flange(t_f, slope, b / 2.0, 0.5);
            if (!(m = Create_Section_Line_Model(4, 3))) return nullptr;
            node(0, b, f.z_tip), node(1, b / 2.0, f.z_root), node(2, 0.0, f.z_tip), node(3, b / 2.0, h);
            double d = web_slope > 0.0 ? (h - f.z_root) * web_slope / 100.0 : 0.0;
            LineSpec l1{0, 1, f.t_tip, f.t_root};
            l1.angle_a = f.theta_deg, l1.r_start_right = r2, l1.r_end_right = r1;
            LineSpec l2{2, 1, f.t_tip, f.t_root};
            l2.angle_a = -f.theta_deg, l2.r_start_left = r2, l2.r_end_left = r1;
            LineSpec l3{1, 3, t_w + d, t_w - d};
            l3.r_start_left = l3.r_start_right = r1, l3.r_end_left = l3.r_end_right = r3;
            Set_Line(m, 0, l1), Set_Line(m, 1, l2), Set_Line(m, 2, l3);
            break;
        }
        case 'U': {
            double c = b - t_w / 2.0;
            double f = c != 0.0 ? (b / 2.0) / c : 0.5;
            // The tables of these series define the slope about the middle of
            // the outstand; h is stored in cm, so 30 is the 300 mm limit.
            if (record->series == 16 || ((record->series == 15 || record->series == 54) && h > 30.0) || c == 0.0) {
                f = 0.5;
            }
            SlopedFlange s = Sloped_Flange(t_f, slope, c, f);
            if (!(m = Create_Section_Line_Model(4, 3))) return nullptr;
            node(0, 0.0, s.z_tip), node(1, c, s.z_root), node(2, c, h - s.z_root), node(3, 0.0, h - s.z_tip);
            LineSpec l1{0, 1, s.t_tip, s.t_root};
            l1.angle_a = -s.theta_deg, l1.r_start_left = r2, l1.r_end_left = r1;
            LineSpec l2{1, 2, t_w, t_w};
            l2.r_start_left = l2.r_end_left = r1;
            LineSpec l3{2, 3, s.t_root, s.t_tip};
            l3.angle_b = s.theta_deg, l3.r_start_left = r1, l3.r_end_left = r2;
            Set_Line(m, 0, l1), Set_Line(m, 1, l2), Set_Line(m, 2, l3);
            break;
        }
        case 'Z': {
            if (!(m = Create_Section_Line_Model(4, 3))) return nullptr;
            node(0, b, t_f / 2.0), node(1, b / 2.0, t_f / 2.0), node(2, b / 2.0, h - t_f / 2.0), node(3, 0.0, h - t_f / 2.0);
            LineSpec l1{0, 1, t_f, t_f};
            l1.r_start_right = r2, l1.r_end_right = r1;
            LineSpec l2{1, 2, t_w, t_w};
            l2.r_end_left = r1, l2.r_start_right = r1;
            LineSpec l3{2, 3, t_f, t_f};
            l3.r_start_left = r1, l3.r_end_left = r2;
            Set_Line(m, 0, l1), Set_Line(m, 1, l2), Set_Line(m, 2, l3);
            break;
        }
        case 'L': {
            double t = t_w;
            bool outer = record->series == 60;
            if (!(m = Create_Section_Line_Model(3, 2))) return nullptr;
            node(0, b - t / 2.0, 0.0), node(1, b - t / 2.0, h - t / 2.0), node(2, 0.0, h - t / 2.0);
            LineSpec l1{0, 1, t, t};
            l1.r_start_left = r2, l1.r_end_left = r1;
            LineSpec l2{1, 2, t, t};
            l2.r_start_left = r1, l2.r_end_left = r2;
            if (outer) {
                l1.r_start_right = r2, l1.r_end_right = r3;
                l2.r_start_right = r3, l2.r_end_right = r2;
            }
            Set_Line(m, 0, l1), Set_Line(m, 1, l2);
            break;
        }
        case 'R': {
            double t = t_w;
            if (!(m = Create_Section_Line_Model(4, 4))) return nullptr;
            node(0, b - t / 2.0, t / 2.0), node(1, t / 2.0, t / 2.0), node(2, b - t / 2.0, h - t / 2.0),
                node(3, t / 2.0, h - t / 2.0);
            LineSpec inner_left[2] = {{1, 0, t, t}, {0, 2, t, t}};
            LineSpec outer_left[2] = {{1, 3, t, t}, {3, 2, t, t}};
            for (LineSpec& s : inner_left) {
                s.r_start_left = s.r_end_left = r2;
                s.r_start_right = s.r_end_right = r1;
            }
            for (LineSpec& s : outer_left) {
                s.r_start_left = s.r_end_left = r1;
                s.r_start_right = s.r_end_right = r2;
            }
            Set_Line(m, 0, inner_left[0]), Set_Line(m, 1, inner_left[1]);
            Set_Line(m, 2, outer_left[0]), Set_Line(m, 3, outer_left[1]);
            break;
        }
        case 'K': {
            double D = h, t = t_w;
            if (!(m = Create_Section_Line_Model(2, 2))) return nullptr;
            node(0, D - t / 2.0, D / 2.0), node(1, t / 2.0, D / 2.0);
            LineSpec l1{0, 1, t, t}, l2{1, 0, t, t};
            l1.arc_height = l2.arc_height = -(D - t) / 2.0;
            Set_Line(m, 0, l1), Set_Line(m, 1, l2);
            break;
        }
        case 'E': {
            double t = t_f;
            double p, q, sagitta_b, sagitta_a;
            Ellipse_Arc_Approximation((h - t) / 2.0, (b - t) / 2.0, &p, &q, &sagitta_b, &sagitta_a);
            if (!(m = Create_Section_Line_Model(4, 4))) return nullptr;
            double cy = b / 2.0, cz = h / 2.0;
            node(0, cy + p, cz + q), node(1, cy - p, cz + q), node(2, cy - p, cz - q), node(3, cy + p, cz - q);
            LineSpec l[4] = {{0, 1, t, t}, {1, 2, t, t}, {2, 3, t, t}, {3, 0, t, t}};
            l[0].arc_height = l[2].arc_height = -sagitta_a;
            l[1].arc_height = l[3].arc_height = -sagitta_b;
            for (int i = 0; i < 4; ++i) Set_Line(m, i, l[i]);
            break;
        }
        case 'F': {
            if (!(m = Create_Section_Line_Model(2, 1))) return nullptr;
            node(0, 0.0, h / 2.0), node(1, b, h / 2.0);
            Set_Line(m, 0, LineSpec{0, 1, h, h});
            break;
        }
        default:
            return nullptr;
    }
    return m;
}
