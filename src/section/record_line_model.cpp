// The line model of a section record (contracts in record_line_model.h).
//
// Plates are walked from their start to their end point through the
// positions of their stiffeners: each stretch gets a line up to the near
// edge of its opening, a new node at the far edge (no line across), a line
// on to the stiffener's node, the stiffener, and so on; the last piece ends
// at the plate's end node. The plain model (no stiffeners, no openings) is
// the same walk with a single piece per plate.

#include "section/record_line_model.h"

#include <cmath>
#include <vector>

#include "section/section_values.h"
#include "section/stiffener_geometry.h"
#include "thinwall/dwqb_model.h"

namespace {

struct Pt {
    double y, z;
};

Pt operator+(Pt a, Pt b) { return {a.y + b.y, a.z + b.z}; }
Pt operator-(Pt a, Pt b) { return {a.y - b.y, a.z - b.z}; }
Pt operator*(double k, Pt a) { return {k * a.y, k * a.z}; }

void Engine_Reset() { Reset_DWQB_Model(); }

const SectionModelSink kEngine = {Engine_Reset, Add_DWQB_Node, Add_DWQB_Line};
SectionModelSink sink = kEngine;

// Node positions of the current build by id (mm); index 0 unused.
std::vector<Pt> node_positions;

void Record_Node(int id, Pt p) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= node_positions.size()) node_positions.resize(id + 1, Pt{0, 0});
    node_positions[id] = p;
}

bool Known_Node(int id) { return id > 0 && static_cast<std::size_t>(id) < node_positions.size(); }

int Add_Node(int* next_node, Pt p) {
    int id = (*next_node)++;
    sink.add_node(id, 0.1 * p.y, 0.1 * p.z);
    Record_Node(id, p);
    return id;
}

// 1 when the side vector v points to the left of the line from a to b.
bool Left_Of(Pt a, Pt b, Pt v) {
    Pt d = b - a;
    return v.y * (-d.z) + v.z * d.y > 0.0;
}

void Set_Start_Fillet(SectionLineParams* p, bool left, double r) {
    if (left) p->fillet_start_left = r;
    else p->fillet_start_right = r;
}

void Set_End_Fillet(SectionLineParams* p, bool left, double r) {
    if (left) p->fillet_end_left = r;
    else p->fillet_end_right = r;
}

void Clear_Params(SectionLineParams* p) { *p = SectionLineParams{}; }

SectionLineParams Params(double t) {
    SectionLineParams p{};
    p.t_start = p.t_end = t;
    return p;
}

Pt Unit(Pt v) {
    double n = std::sqrt(v.y * v.y + v.z * v.z);
    return n > 0.0 ? Pt{v.y / n, v.z / n} : Pt{0, 0};
}

// One plate of the main section with what stands on it.
struct Plate {
    int start_node = 0, end_node = 0;
    Pt start{}, end{};
    double t = 0.0;
    bool axis_z = true;  // the coordinate along the plate: z (else y)
    SectionLineParams fillets{};  // the start and end fillets of the whole plate
    std::uint32_t flag = 0;       // the stress points of this plate
    // Stiffeners: positions along the axis, the group, d and the plate's orientation.
    std::vector<double> positions;
    const SectionRecord* stiffener = nullptr;
    std::vector<double> sides;  // the d of each stiffener at one position (none: no stiffener)
    int horizontal = 0;
    // Openings: size and centre along the axis per segment.
    std::vector<double> opening_size, opening_centre;
    // The point on the plate at an axis value (the default: along the straight plate).
    Pt (*point_at)(const Plate& plate, double c) = nullptr;
    double mid_y0 = 0.0, mid_dy = 0.0, height = 1.0;  // box webs: y(z) = mid_y0 + mid_dy z / height
};

double Axis(const Plate& p, Pt q) { return p.axis_z ? q.z : q.y; }

Pt Along(const Plate& p, double c) {
    if (p.point_at) return p.point_at(p, c);
    double c0 = Axis(p, p.start), c1 = Axis(p, p.end);
    double k = c1 != c0 ? (c - c0) / (c1 - c0) : 0.0;
    return p.start + k * (p.end - p.start);
}

Pt Box_Web_Point(const Plate& p, double z) { return {p.mid_y0 + p.mid_dy * z / p.height, z}; }

struct Build {
    int next_node = 1, next_line = 1;
    int point_count = 0;
    SectionStressPoint* points = nullptr;
    bool round = false;

    int Node(Pt p) { return Add_Node(&next_node, p); }

    void Assign_Points(const Plate& plate, int line, Pt a, Pt b) {
        for (int i = 0; i < point_count; ++i) {
            SectionStressPoint& s = points[i];
            if (s.id < 0 || (s.flags & plate.flag) == 0) continue;
            double c = plate.axis_z ? s.z : s.y;
            double c0 = Axis(plate, a), c1 = Axis(plate, b);
            if ((c - c0) * (c1 - c) > -0.001) s.line = line;
        }
    }

    int Piece(const Plate& plate, int from, int to, bool first, bool last) {
        SectionLineParams p = Params(plate.t);
        if (first) {
            p.fillet_start_left = plate.fillets.fillet_start_left;
            p.fillet_start_right = plate.fillets.fillet_start_right;
        }
        if (last) {
            p.fillet_end_left = plate.fillets.fillet_end_left;
            p.fillet_end_right = plate.fillets.fillet_end_right;
        }
        int id = next_line++;
        Add_Section_Line(id, from, to, &p);
        if (plate.flag) Assign_Points(plate, id, node_positions[from], node_positions[to]);
        return id;
    }

    void Walk(const Plate& plate) {
        double c0 = Axis(plate, plate.start), c1 = Axis(plate, plate.end);
        double dir = c1 >= c0 ? 1.0 : -1.0;
        int count = static_cast<int>(plate.positions.size());
        int current = plate.start_node;
        bool first = true;
        for (int i = 0; i <= count; ++i) {
            if (i < static_cast<int>(plate.opening_size.size()) && plate.opening_size[i] > 0.001) {
                double centre = plate.opening_centre[i], half = plate.opening_size[i] / 2.0;
                int near = Node(Along(plate, centre - dir * half));
                Piece(plate, current, near, first, false);
                first = false;
                current = Node(Along(plate, centre + dir * half));
            }
            if (i == count) {
                Piece(plate, current, plate.end_node, first, true);
                break;
            }
            double c = plate.positions[i];
            Pt R = Along(plate, c);
            double e = 0.0;
            bool two_feet = plate.stiffener && Is_Two_Foot_Stiffener(plate.stiffener);
            if (two_feet && !plate.sides.empty()) {
                const SectionRecord* s = plate.stiffener;
                if (s->type == 17) Trapezoid_Web_Geometry(s, plate.t, nullptr, nullptr, nullptr, &e);
                else e = (s->h - s->t_fo) / 2.0;
                int a = Node(Along(plate, c - dir * e));
                Piece(plate, current, a, first, false);
                first = false;
                int b = Node(Along(plate, c + dir * e));
                Piece(plate, a, b, false, false);
                current = b;
            } else {
                int node = Node(R);
                Piece(plate, current, node, first, false);
                first = false;
                current = node;
            }
            for (double d : plate.sides) {
                SectionLineParams scratch{};
                Attach_Stiffener(plate.t, plate.stiffener, &next_node, &next_line, current, R.y, R.z, d,
                                 plate.horizontal, &scratch);
            }
        }
    }

    // A plain plate between two existing nodes.
    void Plain(int from, int to, double t, std::uint32_t flag, bool axis_z, const SectionLineParams& fillets) {
        Plate p;
        p.start_node = from, p.end_node = to;
        p.start = node_positions[from], p.end = node_positions[to];
        p.t = t, p.flag = flag, p.axis_z = axis_z, p.fillets = fillets;
        Walk(p);
    }
};

SectionLineParams Fillets(double sl, double sr, double el, double er) {
    SectionLineParams p{};
    p.fillet_start_left = sl, p.fillet_start_right = sr, p.fillet_end_left = el, p.fillet_end_right = er;
    return p;
}

bool Present(double width, double thickness) { return width > 0.001 && thickness > 0.001; }

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

// Stiffener positions of a group: from the reference along the direction.
std::vector<double> Positions(const StiffenerGroup* g, double reference, double direction) {
    std::vector<double> out;
    if (g == nullptr) return out;
    double c = reference;
    for (int k = 0; k < g->count; ++k) {
        c += direction * g->spacing[k];
        out.push_back(c);
    }
    return out;
}

void Openings(Plate* p, const OpeningSet* set, int segments, double (*centre)(double position, double base),
              double base) {
    if (set == nullptr) return;
    for (int i = 0; i <= segments && i < kOpeningSegments; ++i) {
        p->opening_size.push_back(set->size[i]);
        p->opening_centre.push_back(centre(set->position[i], base));
    }
}

double Centre_Plus(double position, double base) { return base + position; }

void Stiffen(Plate* p, const StiffenerGroup* g, double reference, double direction, std::vector<double> sides,
             int horizontal) {
    if (g == nullptr || g->count <= 0) return;
    p->positions = Positions(g, reference, direction);
    p->stiffener = &g->section;
    p->sides = std::move(sides);
    p->horizontal = horizontal;
}

bool Counts_Fit(const SectionRecord* s, const StiffenerGroup* groups) {
    if (groups == nullptr) return true;
    bool reads = s->type == 1 || Is_I_Like(s->type) || s->type == 16;
    if (!reads) return true;
    for (int g = 0; g < 3; ++g) {
        if (groups[g].count < 0 || groups[g].count > kMaxGroupStiffeners) return false;
    }
    return true;
}

void Build_Round(Build& b, const SectionRecord* s) {
    double R = s->type == 2 ? s->h / 4.0 : (s->h - s->t_w) / 2.0, t = s->type == 2 ? s->h / 2.0 : s->t_w;
    int first = b.next_node;
    for (int k = 1; k <= 32; ++k) {
        double phi = (k - 1) * 3.141592653589793 / 16.0;
        b.Node({R * std::sin(phi), R * std::cos(phi)});
    }
    std::vector<bool> assigned(b.point_count, false);
    for (int k = 0; k < 32; ++k) {
        int from = first + k, to = first + (k + 1) % 32;
        SectionLineParams p = Params(t);
        int id = b.next_line++;
        Add_Section_Line(id, from, to, &p);
        Pt a = node_positions[from], c = node_positions[to];
        for (int i = 0; i < b.point_count; ++i) {
            SectionStressPoint& sp = b.points[i];
            if (assigned[i] || sp.id < 0 || (sp.flags & kPointWeb) == 0) continue;
            if ((sp.y - a.y) * (c.y - sp.y) > -0.001 && (sp.z - a.z) * (c.z - sp.z) > -0.001) {
                sp.line = id;
                assigned[i] = true;
            }
        }
    }
}

void Build_Angle(Build& b, const SectionRecord* s, const double* f, int mirror) {
    double m = mirror ? -1.0 : 1.0;
    auto fillets = [mirror](double sl, double sr, double el, double er) {
        return mirror ? Fillets(sr, sl, er, el) : Fillets(sl, sr, el, er);
    };
    double yl = m * (s->b_fo - s->t_w) / 2.0;
    int top = b.Node({yl, 0.0});
    if (Present(s->b_fo, s->t_fo)) {
        int tip = b.Node({m * -s->b_fo / 2.0, s->h - s->t_fo / 2.0});
        int corner = b.Node({yl, s->h - s->t_fo / 2.0});
        b.Plain(tip, corner, s->t_fo, kPointBottomFlange, false, fillets(0, f[3], 0, f[0]));
        b.Plain(top, corner, s->t_w, kPointWeb, true, fillets(f[2], 0, f[0], 0));
    } else {
        int corner = b.Node({yl, s->h - s->t_fo / 2.0});
        b.Plain(top, corner, s->t_w, kPointWeb, true, fillets(f[2], 0, f[0], 0));
    }
}

void Build_I(Build& b, const SectionRecord* s, const double* f, const StiffenerGroup* g, const OpeningSet* o) {
    double zt = s->t_fo / 2.0, zb = s->h - s->t_fu / 2.0;
    bool top = Present(s->b_fo, s->t_fo), bottom = Present(s->b_fu, s->t_fu);
    int n1 = 0, n3 = 0, n4 = 0, n6 = 0;
    if (top) n1 = b.Node({s->b_fo / 2.0, zt});
    int n2 = b.Node({0.0, zt});
    if (top) n3 = b.Node({-s->b_fo / 2.0, zt});
    if (bottom) n4 = b.Node({s->b_fu / 2.0, zb});
    int n5 = b.Node({0.0, zb});
    if (bottom) n6 = b.Node({-s->b_fu / 2.0, zb});

    auto flange = [&](int tip, int web, double t, const SectionLineParams& fl, std::uint32_t flag,
                      const StiffenerGroup* group, const OpeningSet* set, double half, double sign, double d) {
        Plate p;
        p.start_node = tip, p.end_node = web;
        p.start = node_positions[tip], p.end = node_positions[web];
        p.t = t, p.axis_z = false, p.fillets = fl, p.flag = flag;
        // Positions from the tip towards the web.
        Stiffen(&p, group, sign * half, -sign, {d}, 1);
        int segments = group ? group->count : 0;
        if (set) {
            for (int i = 0; i <= segments && i < kOpeningSegments; ++i) {
                p.opening_size.push_back(set->size[i]);
                p.opening_centre.push_back(sign * (half - set->position[i]));
            }
        }
        b.Walk(p);
    };
    const StiffenerGroup* g1 = g ? &g[1] : nullptr;
    const StiffenerGroup* g2 = g ? &g[2] : nullptr;
    const OpeningSet* o1 = o ? &o[1] : nullptr;
    const OpeningSet* o2 = o ? &o[2] : nullptr;
    if (top) {
        flange(n1, n2, s->t_fo, Fillets(0, f[2], 0, f[0]), kPointTopFlange, g1, o1, s->b_fo / 2.0, 1.0, 1.0);
        flange(n3, n2, s->t_fo, Fillets(f[2], 0, f[0], 0), kPointTopFlange, g1, o1, s->b_fo / 2.0, -1.0, 1.0);
    }
    if (bottom) {
        flange(n4, n5, s->t_fu, Fillets(f[3], 0, f[1], 0), kPointBottomFlange, g2, o2, s->b_fu / 2.0, 1.0, -1.0);
        flange(n6, n5, s->t_fu, Fillets(0, f[3], 0, f[1]), kPointBottomFlange, g2, o2, s->b_fu / 2.0, -1.0, -1.0);
    }
    Plate web;
    web.start_node = n2, web.end_node = n5;
    web.start = node_positions[n2], web.end = node_positions[n5];
    web.t = s->t_w, web.axis_z = true, web.fillets = Fillets(f[0], f[0], f[1], f[1]), web.flag = kPointWeb;
    if (g) {
        std::vector<double> sides;
        switch (g[0].side) {
            case 0: sides = {-1.0}; break;
            case 1: sides = {1.0}; break;
            case 2: sides = {-1.0, 1.0}; break;
            default: break;  // the positions still divide the web
        }
        if (g[0].count > 0) {
            web.positions = Positions(&g[0], s->t_fo, 1.0);
            web.stiffener = &g[0].section;
            web.sides = sides;
            web.horizontal = 0;
        }
    }
    Openings(&web, o ? &o[0] : nullptr, g ? g[0].count : 0, Centre_Plus, 0.0);
    b.Walk(web);
}

void Build_Box(Build& b, const SectionRecord* s, const StiffenerGroup* g, const OpeningSet* o) {
    double zt = s->t_fo / 2.0, zb = s->h - s->t_fu / 2.0;
    std::vector<int> top, bottom;
    if (s->b_uo > 0.001) top.push_back(b.Node({s->b_fo / 2.0 + s->b_uo, zt}));
    int tr = b.Node({(s->b_fo - s->t_w) / 2.0, zt});
    int tl = b.Node({-(s->b_fo - s->t_w) / 2.0, zt});
    top.push_back(tr), top.push_back(tl);
    if (s->b_uo > 0.001) top.push_back(b.Node({-s->b_fo / 2.0 - s->b_uo, zt}));
    if (s->b_uu > 0.001) bottom.push_back(b.Node({s->b_fu / 2.0 + s->b_uu, zb}));
    int br = b.Node({(s->b_fu - s->t_w) / 2.0, zb});
    int bl = b.Node({-(s->b_fu - s->t_w) / 2.0, zb});
    bottom.push_back(br), bottom.push_back(bl);
    if (s->b_uu > 0.001) bottom.push_back(b.Node({-s->b_fu / 2.0 - s->b_uu, zb}));

    auto flange = [&](const std::vector<int>& nodes, int web_right, double t, double half_b, const StiffenerGroup* group,
                      const OpeningSet* set, double d) {
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            Plate p;
            p.start_node = nodes[i], p.end_node = nodes[i + 1];
            p.start = node_positions[nodes[i]], p.end = node_positions[nodes[i + 1]];
            p.t = t, p.axis_z = false;
            if (nodes[i] == web_right) {
                // Between the webs: stiffeners from the inner face of the right web.
                Stiffen(&p, group, half_b - s->t_w, -1.0, {d}, 1);
                if (set) {
                    int segments = group ? group->count : 0;
                    for (int k = 0; k <= segments && k < kOpeningSegments; ++k) {
                        p.opening_size.push_back(set->size[k]);
                        p.opening_centre.push_back(half_b - set->position[k]);
                    }
                }
            }
            b.Walk(p);
        }
    };
    flange(top, tr, s->t_fo, s->b_fo / 2.0, g ? &g[1] : nullptr, o ? &o[1] : nullptr, 1.0);
    flange(bottom, br, s->t_fu, s->b_fu / 2.0, g ? &g[2] : nullptr, o ? &o[2] : nullptr, -1.0);
    for (int side = 0; side < 2; ++side) {
        double sign = side == 0 ? 1.0 : -1.0;
        Plate p;
        p.start_node = side == 0 ? tr : tl, p.end_node = side == 0 ? br : bl;
        p.start = node_positions[p.start_node], p.end = node_positions[p.end_node];
        p.t = s->t_w, p.axis_z = true;
        p.mid_y0 = sign * (s->b_fo - s->t_w) / 2.0;
        p.mid_dy = sign * (s->b_fu - s->b_fo) / 2.0;
        p.height = s->h > 0.0 ? s->h : 1.0;
        p.point_at = Box_Web_Point;
        // Into the box: the right web's stiffeners towards -y, the left web's towards +y.
        Stiffen(&p, g ? &g[0] : nullptr, s->t_fo, 1.0, {side == 0 ? 1.0 : -1.0}, 0);
        Openings(&p, o ? &o[0] : nullptr, g ? g[0].count : 0, Centre_Plus, 0.0);
        b.Walk(p);
    }
}

}  // namespace

void Set_Section_Model_Sink(const SectionModelSink* s) { sink = s ? *s : kEngine; }

int Section_Model_Sink_Is_Engine() {
    return sink.reset == kEngine.reset && sink.add_node == kEngine.add_node && sink.add_line == kEngine.add_line;
}

void Add_Section_Line(int line, int start_node, int end_node, const SectionLineParams* p) {
    double v[9] = {};
    if (p) {
        const double in[9] = {p->t_start,           p->t_end,           p->rise,
                              p->reserved[0],       p->reserved[1],     p->fillet_start_left,
                              p->fillet_start_right, p->fillet_end_left, p->fillet_end_right};
        for (int i = 0; i < 9; ++i) v[i] = 0.1 * in[i];
    }
    sink.add_line(line, 0, start_node, end_node, v);
}

void Attach_Stiffener(double t_p, const SectionRecord* st, int* next_node, int* next_line, int root, double y0,
                      double z0, double d, int horizontal, SectionLineParams* p) {
    SectionLineParams scratch{};
    if (p == nullptr) p = &scratch;
    if (st == nullptr || next_node == nullptr || next_line == nullptr || *next_node < 0 || *next_line < 0 || root < 0) {
        Clear_Params(p);
        return;
    }
    Pt n = horizontal ? Pt{0.0, d} : Pt{-d, 0.0};
    Pt u = horizontal ? Pt{1.0, 0.0} : Pt{0.0, 1.0};
    Pt R{y0, z0};
    double c = t_p / 2.0 + st->h - st->t_fo / 2.0;
    bool rolled = st->rolled != 0;
    double s = rolled ? st->r_o : st->a_o * std::sqrt(2.0);
    double toe = rolled ? st->r2_o : 0.0;
    auto line = [&](int from, int to, double t, SectionLineParams q) {
        q.t_start = q.t_end = t;
        Add_Section_Line((*next_line)++, from, to, &q);
    };
    auto position = [](int id) { return node_positions[id]; };
    switch (st->type) {
        case 1: {
            int tip = Add_Node(next_node, R + (t_p / 2.0 + st->h) * n);
            line(root, tip, st->t_w, SectionLineParams{});
            break;
        }
        case 3: {
            Pt C = R + c * n;
            Pt a = horizontal ? d * u : Pt{0.0, 1.0};
            int corner = Add_Node(next_node, C);
            int leg = Add_Node(next_node, C + (st->b_fo - st->t_w / 2.0) * a);
            SectionLineParams q1{};
            Set_End_Fillet(&q1, Left_Of(R, C, a), s);
            line(root, corner, st->t_w, q1);
            SectionLineParams q2{};
            Pt L = position(leg);
            bool left = Left_Of(C, L, -1.0 * n);
            Set_Start_Fillet(&q2, left, s);
            Set_End_Fillet(&q2, left, toe);
            line(corner, leg, st->t_fo, q2);
            break;
        }
        case 11: case 15: {
            Pt C = R + c * n;
            int corner = Add_Node(next_node, C);
            int tip1 = Add_Node(next_node, C - (d * st->b_fo / 2.0) * u);
            int tip2 = Add_Node(next_node, C + (d * st->b_fo / 2.0) * u);
            SectionLineParams q{};
            q.fillet_end_left = q.fillet_end_right = s;
            line(root, corner, st->t_w, q);
            for (int tip : {tip1, tip2}) {
                SectionLineParams f{};
                bool left = Left_Of(position(tip), C, -1.0 * n);
                Set_Start_Fillet(&f, left, toe);
                Set_End_Fillet(&f, left, s);
                line(tip, corner, st->t_fo, f);
            }
            break;
        }
        case 6: case 12: case 17: {
            int foot_a = root - 1, foot_b = root;
            if (!Known_Node(foot_a) || !Known_Node(foot_b)) break;
            Pt A = position(foot_a), B = position(foot_b);
            Pt Ap, Bp;
            double fillet = s;
            if (st->type == 17) {
                double alpha = Section_Web_Angle(st);
                fillet = rolled ? st->r_u : st->a_u * std::sqrt(2.0);
                Bp = B + c * n + (c * std::tan(alpha)) * Unit(R - B);
                Ap = A + c * n + (c * std::tan(alpha)) * Unit(R - A);
            } else {
                double k = t_p / 2.0 + st->b_fo - st->t_fo / 2.0;
                Bp = B + k * n;
                Ap = A + k * n;
            }
            int nb = Add_Node(next_node, Bp);
            int na = Add_Node(next_node, Ap);
            if (st->type == 17) {
                line(foot_b, nb, st->t_w, SectionLineParams{});
                SectionLineParams top{};
                Set_Start_Fillet(&top, Left_Of(Bp, Ap, -1.0 * n), fillet);
                line(nb, na, st->t_fo, top);
                line(na, foot_a, st->t_w, SectionLineParams{});
            } else {
                SectionLineParams q1{}, q2{}, q3{};
                Set_End_Fillet(&q1, Left_Of(B, Bp, A - B), fillet);
                line(foot_b, nb, st->t_fo, q1);
                bool inner = Left_Of(Bp, Ap, -1.0 * n);
                Set_Start_Fillet(&q2, inner, fillet);
                Set_End_Fillet(&q2, inner, fillet);
                line(nb, na, st->t_w, q2);
                Set_Start_Fillet(&q3, Left_Of(Ap, A, B - A), fillet);
                line(na, foot_a, st->t_fo, q3);
            }
            break;
        }
        default:
            break;
    }
    Clear_Params(p);
}

int Build_Section_Model(const SectionRecord* s, const StiffenerGroup* groups, const OpeningSet* openings, int mirror,
                        int point_count, SectionStressPoint* points) {
    if (s == nullptr || s->kind == 2) return 0;
    if (points == nullptr) point_count = 0;
    sink.reset();
    node_positions.assign(1, Pt{0, 0});
    if (point_count < 0 || point_count > kMaxSectionStressPoints || !Counts_Fit(s, groups)) return 0;

    double f[4];
    Section_Corner_Fillets(s, &f[0], &f[1], &f[2], &f[3]);
    if (!s->rolled) f[0] = f[1] = 0.0;
    Build b;
    b.point_count = point_count;
    b.points = points;
    double h = s->h, tw = s->t_w, bo = s->b_fo, to = s->t_fo;

    switch (s->type) {
        case 1: {
            int top = b.Node({0.0, 0.0}), bottom = b.Node({0.0, h});
            Plate p;
            p.start_node = top, p.end_node = bottom, p.start = {0, 0}, p.end = {0, h};
            p.t = tw, p.axis_z = true, p.flag = kPointWeb;
            // The bar's stiffeners always stand on its +y side.
            Stiffen(&p, groups ? &groups[0] : nullptr, 0.0, 1.0, {-1.0}, 0);
            Openings(&p, openings ? &openings[0] : nullptr, groups ? groups[0].count : 0, Centre_Plus, 0.0);
            b.Walk(p);
            break;
        }
        case 2: case 9:
            Build_Round(b, s);
            break;
        case 3:
            Build_Angle(b, s, f, mirror);
            break;
        case 4: case 5: case 7: case 10: case 13:
            Build_I(b, s, f, groups, openings);
            break;
        case 6: case 12: {
            double web = (bo - tw) / 2.0;
            if (Present(bo, to)) {
                int a = b.Node({-bo / 2.0, to / 2.0}), c = b.Node({web, to / 2.0});
                int d = b.Node({-bo / 2.0, h - to / 2.0}), e = b.Node({web, h - to / 2.0});
                b.Plain(a, c, to, kPointTopFlange, false, Fillets(f[2], 0, f[0], 0));
                b.Plain(d, e, to, kPointBottomFlange, false, Fillets(0, f[2], 0, f[0]));
                b.Plain(c, e, tw, kPointWeb, true, Fillets(f[0], 0, f[0], 0));
            } else {
                int c = b.Node({web, to / 2.0}), e = b.Node({web, h - to / 2.0});
                b.Plain(c, e, tw, kPointWeb, true, Fillets(f[0], 0, f[0], 0));
            }
            break;
        }
        case 8: {
            double y1 = (bo - tw) / 2.0;
            int n1 = b.Node({y1, to / 2.0}), n2 = b.Node({-y1, to / 2.0});
            int n3 = b.Node({y1, h - to / 2.0}), n4 = b.Node({-y1, h - to / 2.0});
            auto plate = [&](int a, int c, double t, std::uint32_t flag, bool axis_z, const SectionLineParams& fl,
                             const OpeningSet* set, bool by_y) {
                Plate p;
                p.start_node = a, p.end_node = c, p.start = node_positions[a], p.end = node_positions[c];
                p.t = t, p.flag = flag, p.axis_z = axis_z, p.fillets = fl;
                if (set) {
                    p.opening_size.push_back(set->size[0]);
                    p.opening_centre.push_back(by_y ? bo / 2.0 - set->position[0] : set->position[0]);
                }
                b.Walk(p);
            };
            plate(n1, n2, to, kPointTopFlange, false, Fillets(f[0], f[2], f[0], f[2]), openings ? &openings[1] : nullptr,
                  true);
            plate(n3, n4, to, kPointBottomFlange, false, Fillets(f[2], f[0], f[2], f[0]),
                  openings ? &openings[2] : nullptr, true);
            plate(n1, n3, tw, kPointWeb, true, Fillets(f[2], f[0], f[2], f[0]), openings ? &openings[0] : nullptr, false);
            plate(n2, n4, tw, kPointLeftWeb, true, Fillets(f[0], f[2], f[0], f[2]), openings ? &openings[0] : nullptr,
                  false);
            break;
        }
        case 11: case 15: {
            if (Present(bo, to)) {
                int a = b.Node({bo / 2.0, to / 2.0}), m = b.Node({0.0, to / 2.0}), c = b.Node({-bo / 2.0, to / 2.0});
                int foot = b.Node({0.0, h});
                b.Plain(a, m, to, kPointTopFlange, false, Fillets(0, f[2], 0, f[0]));
                b.Plain(m, c, to, kPointTopFlange, false, Fillets(0, f[0], 0, f[2]));
                b.Plain(m, foot, tw, kPointWeb, true, Fillets(f[0], f[0], 0, 0));
            } else {
                int m = b.Node({0.0, to / 2.0}), foot = b.Node({0.0, h});
                b.Plain(m, foot, tw, kPointWeb, true, Fillets(f[0], f[0], 0, 0));
            }
            break;
        }
        case 14: {
            if (Present(bo, to)) {
                int a = b.Node({bo / 2.0, to / 2.0}), m = b.Node({0.0, to / 2.0});
                int c = b.Node({-bo / 2.0, h - to / 2.0}), e = b.Node({0.0, h - to / 2.0});
                b.Plain(a, m, to, kPointTopFlange, false, Fillets(0, f[2], 0, f[0]));
                b.Plain(c, e, to, kPointBottomFlange, false, Fillets(0, f[2], 0, f[0]));
                b.Plain(m, e, tw, kPointWeb, true, Fillets(0, f[0], f[0], 0));
            } else {
                int m = b.Node({0.0, to / 2.0}), e = b.Node({0.0, h - to / 2.0});
                b.Plain(m, e, tw, kPointWeb, true, Fillets(0, f[0], f[0], 0));
            }
            break;
        }
        case 16:
            Build_Box(b, s, groups, openings);
            break;
        case 17: {
            double alpha = Section_Web_Angle(s), tp = tw / std::cos(alpha), off = (h - to / 2.0) * std::tan(alpha);
            double base = (s->b_fu - tp) / 2.0;
            int n1 = b.Node({base, h}), n2 = b.Node({-base, h});
            int n3 = b.Node({-base + off, to / 2.0}), n4 = b.Node({base - off, to / 2.0});
            b.Plain(n2, n3, tw, 0, true, SectionLineParams{});
            b.Plain(n3, n4, to, 0, false, SectionLineParams{});
            b.Plain(n4, n1, tw, 0, true, SectionLineParams{});
            break;
        }
        default:
            break;
    }
    return 1;
}
