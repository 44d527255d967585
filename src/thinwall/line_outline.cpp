// Outlines of the plate lines with fillets (contracts in line_outline.h).
//
// A corner joins the face of line A (arriving at the node in ring order) and
// the face of line B (leaving it): the faces are intersected, or cut square
// through the node when they run on nearly parallel; a fillet shifts both
// faces by its radius away from the material (a re-entrant corner) or into it
// (a convex one), and the shifted faces meet in the fillet's centre. Each of
// the two lines gets half of the fillet arc, so the rings of neighbouring
// lines share the fillet's middle point and the node point.

#include "thinwall/line_outline.h"

#include <cmath>
#include <cstdio>

#include "thinwall/dwqb_model.h"
#include "thinwall/section_values.h"

namespace {

constexpr double kRadiusEps = 1e-6;
constexpr double kSubdivisionFactor = 6.454972243679028;  // 1 / (2 sqrt(0.006))

struct Point {
    double y, z;
};

Point Offset(const DwqbLine* line, double s, double d) {
    Point p;
    Calc_DWQB_Offset_Point(s, d, &line->geom, &p.y, &p.z);
    return p;
}

double Cross(double ay, double az, double by, double bz) { return ay * bz - az * by; }

double Distance(Point a, Point b) { return std::hypot(b.y - a.y, b.z - a.z); }

void Set_Piece(DwqbOutlinePiece* piece, std::uint32_t flags, Point p1, double u1, double w1, Point p2, double u2,
               double w2) {
    piece->flags = flags;
    piece->subdivisions = 0;
    piece->y1 = p1.y;
    piece->z1 = p1.z;
    piece->y2 = p2.y;
    piece->z2 = p2.z;
    piece->f = 0.0;
    piece->u1 = u1;
    piece->u2 = u2;
    piece->w1 = w1;
    piece->w2 = w2;
    piece->line = nullptr;
}

// A fillet piece: the circular arc of radius r about c from p1 to p2.
void Set_Fillet_Arc(DwqbOutlinePiece* piece, Point p1, double u1, double w1, Point p2, double u2, double w2, Point c,
                    double r) {
    Set_Piece(piece, kPieceSet | kPieceArc, p1, u1, w1, p2, u2, w2);
    double k = Distance(p1, p2);
    double arg = r * r - k * k / 4.0;
    double sag = arg > 0.0 ? r - std::sqrt(arg) : r;
    // Bulge away from the centre, measured to the left of the chord p1 -> p2.
    double ny = -(p2.z - p1.z), nz = p2.y - p1.y;
    double my = (p1.y + p2.y) / 2.0 - c.y, mz = (p1.z + p2.z) / 2.0 - c.z;
    if (ny * my + nz * mz < 0.0) sag = -sag;
    piece->f = sag;
    if (std::fabs(sag) <= 0.001 * k) {
        piece->subdivisions = 0;
        return;
    }
    double ratio = k / (2.0 * r);
    double half_angle = std::asin(ratio < 1.0 ? ratio : 1.0);
    int n = 2 * static_cast<int>(half_angle * kSubdivisionFactor);
    piece->subdivisions = n < 20 ? 20 : n;
}

void Set_Empty_Fillet(DwqbOutlinePiece* piece, Point corner, double u, double w) {
    Set_Piece(piece, kPieceUnset | kPieceSet, corner, u, w, corner, u, w);
}

// End parameter and offset of a corner side.
void Side_Parameters(bool is_a, int code, double* s, double* d) {
    if (is_a) {
        *s = code == kCornerRight ? 1.0 : -1.0;
    } else {
        *s = code == kCornerRight ? -1.0 : 1.0;
    }
    *d = code == kCornerRight ? -1.0 : 1.0;
}

// The line parameter of the node point: +1 for a line ending at the node.
double Node_Parameter(const DwqbLine* line, const DwqbNode* node) { return line->end == node ? 1.0 : -1.0; }

Point Node_Point(const DwqbNode* node) { return Point{node->y, node->z}; }

// Fillet radius of a corner side: A's p8 (right, end) or p5 (left, start),
// B's p6 (right, start) or p7 (left, end).
double Corner_Radius(const DwqbLine* line, bool is_a, int code) {
    if (is_a) return code == kCornerRight ? line->p[8] : line->p[5];
    return code == kCornerRight ? line->p[6] : line->p[7];
}

// The face tangent at a corner side, per unit length, pointing towards the
// node for A and away from it for B.
Point Corner_Tangent(const DwqbLine* line, bool is_a, int code, double s, double d) {
    Point t;
    Calc_DWQB_Offset_Tangent(s, d, &line->geom, &t.y, &t.z);
    double len = line->geom.length > 0.0 ? line->geom.length : 1.0;
    double sign = 1.0;
    if (is_a && code == kCornerLeft) sign = -1.0;
    if (!is_a && code == kCornerLeft) sign = -1.0;
    t.y *= sign / len;
    t.z *= sign / len;
    return t;
}

// Corner of one side where its face meets the straight line through the node
// at right angles to the direction rot; the face's end point on failure.
void Cut_At_Node(const DwqbNode* node, const DwqbLine* line, double rot, double s_end, double d, double* s,
                 Point* p) {
    *s = s_end;
    if (!_Calc_Line_Node_Rot_Outline(node, line, rot, d, s)) *s = s_end;
    *p = Offset(line, *s, d);
}

// The free end of the one line present at a corner.
void Free_End(const DwqbNode* node, DwqbLine* line, bool is_a, int code, int fillet_piece, int node_piece) {
    double s_end, d;
    Side_Parameters(is_a, code, &s_end, &d);
    double s_c = s_end;
    if (line->type != 1) {
        bool at_start = s_end < 0.0;
        double cut = at_start ? line->p[3] : line->p[4];
        if (std::fabs(cut) > 1e-6) {
            double rot = at_start ? cut + line->geom.theta + line->geom.phi : cut + line->geom.theta - line->geom.phi;
            if (!_Calc_Line_Node_Rot_Outline(node, line, rot, d, &s_c)) {
                std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", line->id);
                s_c = s_end;
            }
        }
    }
    Point n = Node_Point(node);
    double u_node = Node_Parameter(line, node);
    Point k = Offset(line, s_c, d);
    DwqbOutlinePiece* fp = &line->outline[fillet_piece];
    DwqbOutlinePiece* np = &line->outline[node_piece];

    double r = line->type != 1 ? Corner_Radius(line, is_a, code) : 0.0;
    if (r > kRadiusEps && Distance(n, k) > 0.0) {
        // Round the corner between the end face (node point to corner) and
        // the face; both are shifted into the material by r.
        DwqbLineGeometry end_face;
        Init_DWQB_Line_Geometry(n.y, n.z, k.y, k.z, 0.0, 0.0, 0.0, 0.001, &end_face);
        Point inside;
        Calc_DWQB_Centre_Point(&line->geom, 0.0, &inside.y, &inside.z);
        double ny = -(k.z - n.z), nz = k.y - n.y;
        double side = (ny * (inside.y - n.y) + nz * (inside.z - n.z)) >= 0.0 ? 1.0 : -1.0;
        DwqbLineGeometry face = line->geom;
        face.R += -d * r;
        end_face.R += side * r;
        Set_DWQB_Curve_Pair(&face, d, &end_face, 0.0, 1e-10);
        double t1 = s_c, t2 = 1.0;
        if (Solve_DWQB_Curve_Intersection(&t1, &t2)) {
            Point c;  // the fillet's centre on the shifted face
            Calc_DWQB_Offset_Point(t1, d, &face, &c.y, &c.z);
            Point t_face = Offset(line, t1, d);
            DwqbLineGeometry plain_end;
            Init_DWQB_Line_Geometry(n.y, n.z, k.y, k.z, 0.0, 0.0, 0.0, 0.001, &plain_end);
            Point t_end;
            Calc_DWQB_Centre_Point(&plain_end, t2, &t_end.y, &t_end.z);
            double w_end = d * (t2 + 1.0) / 2.0;
            if (is_a) {
                Set_Fillet_Arc(fp, t_face, t1, d, t_end, s_c, w_end, c, r);
                Set_Piece(np, kPieceSet, t_end, s_c, w_end, n, u_node, 0.0);
            } else {
                Set_Piece(np, kPieceSet, n, u_node, 0.0, t_end, s_c, w_end);
                Set_Fillet_Arc(fp, t_end, s_c, w_end, t_face, t1, d, c, r);
            }
            return;
        }
        if (is_a) {
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", line->id,
                        node->id);
        } else {
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", node->id,
                        line->id);
        }
    }
    Set_Empty_Fillet(fp, k, s_c, d);
    if (is_a) {
        Set_Piece(np, kPieceSet, k, s_c, d, n, u_node, 0.0);
    } else {
        Set_Piece(np, kPieceSet, n, u_node, 0.0, k, s_c, d);
    }
}

// The partner around the node from the line in the given turning sense,
// skipping lines of type 1; null for none (or after the console message).
DwqbLine* Partner(DwqbLine* line, const DwqbNode* node, bool prev) {
    if (line->type == 1) return nullptr;
    auto link = [&](const DwqbLine* from, bool* ok) -> DwqbLine* {
        *ok = true;
        if (from->start == node) return prev ? from->start_prev : from->start_next;
        if (from->end == node) return prev ? from->end_prev : from->end_next;
        *ok = false;
        return nullptr;
    };
    bool ok;
    DwqbLine* candidate = link(line, &ok);
    while (candidate != nullptr && candidate != line && candidate->type == 1) {
        candidate = link(candidate, &ok);
        if (!ok) {
            std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
            return nullptr;
        }
    }
    if (candidate == line) return nullptr;
    if (candidate != nullptr && candidate->start != node && candidate->end != node) {
        std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
        return nullptr;
    }
    return candidate;
}

bool Present(const DwqbLine* line, int k) { return (line->outline[k].flags & kPieceSet) != 0; }

// Face piece between two fillet pieces (their second and first point).
void Set_Face(DwqbLine* line, int face, int from, int to) {
    const DwqbOutlinePiece& a = line->outline[from];
    const DwqbOutlinePiece& b = line->outline[to];
    DwqbOutlinePiece* piece = &line->outline[face];
    bool arc = line->geom.phi != 0.0;
    Set_Piece(piece, arc ? (kPieceSet | kPieceArc) : kPieceSet, Point{a.y2, a.z2}, a.u2, a.w2, Point{b.y1, b.z1},
              b.u1, b.w1);
    piece->line = line;
    piece->subdivisions = arc ? line->geom.subdivisions : 0;
}

// Puts the node point of a ring back on the line when it lies beyond one of
// the two corners at that end (see the contract of the pair rule below).
void Fix_Node_Corner(DwqbOutlinePiece* x, DwqbOutlinePiece* y, const DwqbNode* reference) {
    double uy = y->y1 - reference->y, uz = y->z1 - reference->z;
    double len = std::hypot(uy, uz);
    if (len > 0.0) {
        uy /= len;
        uz /= len;
    } else {
        uy = 1.0;
        uz = 0.0;
    }
    if (Cross(uy, uz, y->y1 - x->y1, y->z1 - x->z1) < -1e-7) {
        y->y1 = x->y2 = x->y1;
        y->z1 = x->z2 = x->z1;
        y->u1 = x->u2 = x->u1;
        y->w1 = x->w2 = x->w1;
    } else if (Cross(uy, uz, y->y2 - y->y1, y->z2 - y->z1) < -1e-7) {
        y->y1 = x->y2 = y->y2;
        y->z1 = x->z2 = y->z2;
        y->u1 = x->u2 = y->u2;
        y->w1 = x->w2 = y->w2;
    }
}

}  // namespace

void _Line_Outline(const DwqbNode* node, DwqbLine* a, int code_a, int a_fillet, int a_node, DwqbLine* b,
                   int code_b, int b_node, int b_fillet) {
    if (a == nullptr && b == nullptr) return;
    if (a == nullptr || b == nullptr) {
        if (a) Free_End(node, a, true, code_a, a_fillet, a_node);
        if (b) Free_End(node, b, false, code_b, b_fillet, b_node);
        return;
    }
    double sA, dA, sB, dB;
    Side_Parameters(true, code_a, &sA, &dA);
    Side_Parameters(false, code_b, &sB, &dB);
    Point tA = Corner_Tangent(a, true, code_a, sA, dA);
    Point tB = Corner_Tangent(b, false, code_b, sB, dB);
    double c = Cross(tA.y, tA.z, tB.y, tB.z);

    double cornerA_s = sA, cornerB_s = sB;
    Point cornerA, cornerB;
    bool intersected = false;
    if (std::fabs(c) > 0.01) {
        Set_DWQB_Curve_Pair(&a->geom, dA, &b->geom, dB, 1e-10);
        double s1 = sA, s2 = sB;
        if (Solve_DWQB_Curve_Intersection(&s1, &s2)) {
            cornerA_s = s1;
            cornerB_s = s2;
            cornerA = cornerB = Offset(a, s1, dA);
            intersected = true;
        } else {
            std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->id, a->id,
                        b->id);
        }
    }
    if (!intersected) {
        double sy = tA.y + tB.y, sz = tA.z + tB.z;
        if (std::fabs(sy) + std::fabs(sz) <= 1e-6) {
            cornerA = Offset(a, sA, dA);
            cornerB = Offset(b, sB, dB);
        } else {
            double rot = std::atan2(sz, sy);
            Cut_At_Node(node, a, rot, sA, dA, &cornerA_s, &cornerA);
            Cut_At_Node(node, b, rot, sB, dB, &cornerB_s, &cornerB);
        }
    }

    Point n = Node_Point(node);
    double uA_node = Node_Parameter(a, node), uB_node = Node_Parameter(b, node);
    DwqbOutlinePiece* afp = &a->outline[a_fillet];
    DwqbOutlinePiece* anp = &a->outline[a_node];
    DwqbOutlinePiece* bfp = &b->outline[b_fillet];
    DwqbOutlinePiece* bnp = &b->outline[b_node];

    double rA = Corner_Radius(a, true, code_a), rB = Corner_Radius(b, false, code_b);
    double r = rA;
    if (std::fabs(rA - rB) > 1e-6) {
        std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a->id, b->id, rA, rB);
        r = (rA + rB) / 2.0;
    }
    if (intersected && r > kRadiusEps) {
        double rs = c < 0.0 ? -r : r;
        DwqbLineGeometry ga = a->geom, gb = b->geom;
        ga.R += code_a == kCornerLeft ? -rs : rs;
        gb.R += code_b == kCornerLeft ? -rs : rs;
        Set_DWQB_Curve_Pair(&ga, dA, &gb, dB, 1e-10);
        double t1 = cornerA_s, t2 = cornerB_s;
        if (Solve_DWQB_Curve_Intersection(&t1, &t2)) {
            Point centre;
            Calc_DWQB_Offset_Point(t1, dA, &ga, &centre.y, &centre.z);
            Point TA = Offset(a, t1, dA), TB = Offset(b, t2, dB);
            double my = (TA.y + TB.y) / 2.0 - centre.y, mz = (TA.z + TB.z) / 2.0 - centre.z;
            double ml = std::hypot(my, mz);
            if (ml > 0.0) {
                Point mid{centre.y + r * my / ml, centre.z + r * mz / ml};
                Set_Fillet_Arc(afp, TA, t1, dA, mid, t1, dA / 2.0, centre, r);
                Set_Fillet_Arc(bfp, mid, t2, dB / 2.0, TB, t2, dB, centre, r);
                Set_Piece(anp, kPieceSet, mid, t1, dA / 2.0, n, uA_node, 0.0);
                Set_Piece(bnp, kPieceSet, n, uB_node, 0.0, mid, t2, dB / 2.0);
                return;
            }
        } else {
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                        node->id, a->id, b->id);
        }
    }
    Set_Empty_Fillet(afp, cornerA, cornerA_s, dA);
    Set_Empty_Fillet(bfp, cornerB, cornerB_s, dB);
    Set_Piece(anp, kPieceSet, cornerA, cornerA_s, dA, n, uA_node, 0.0);
    Set_Piece(bnp, kPieceSet, n, uB_node, 0.0, cornerB, cornerB_s, dB);
}

void _Set_Line_Outlines() {
    DwqbModel* model = Dwqb_Current_Model();
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        for (DwqbOutlinePiece& piece : line->outline) {
            piece = DwqbOutlinePiece{};
            piece.flags = kPieceUnset;
            piece.u1 = -1.0;
            piece.u2 = 1.0;
            piece.w1 = -1.0;
            piece.w2 = -1.0;
        }
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        if (line->start == nullptr || line->end == nullptr) continue;
        if (!Present(line, 0)) {
            DwqbLine* partner = Partner(line, line->start, true);
            int code = partner && partner->end == line->start ? kCornerRight : kCornerLeft;
            _Line_Outline(line->start, partner, code, code == kCornerRight ? 3 : 8, code == kCornerRight ? 4 : 9, line,
                          kCornerRight, 0, 1);
        }
        if (!Present(line, 4)) {
            DwqbLine* partner = Partner(line, line->end, false);
            int code = partner && partner->start == line->end ? kCornerRight : kCornerLeft;
            _Line_Outline(line->end, line, kCornerRight, 3, 4, partner, code, code == kCornerRight ? 0 : 5,
                          code == kCornerRight ? 1 : 6);
        }
        if (!Present(line, 2)) {
            if (Present(line, 0) && Present(line, 1) && Present(line, 3) && Present(line, 4)) {
                Set_Face(line, 2, 1, 3);
            } else {
                std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
            }
        }
        if (!Present(line, 5)) {
            DwqbLine* partner = Partner(line, line->end, true);
            int code = partner && partner->end == line->end ? kCornerRight : kCornerLeft;
            _Line_Outline(line->end, partner, code, code == kCornerRight ? 3 : 8, code == kCornerRight ? 4 : 9, line,
                          kCornerLeft, 5, 6);
        }
        if (!Present(line, 9)) {
            DwqbLine* partner = Partner(line, line->start, false);
            int code = partner && partner->start == line->start ? kCornerRight : kCornerLeft;
            _Line_Outline(line->start, line, kCornerLeft, 8, 9, partner, code, code == kCornerRight ? 0 : 5,
                          code == kCornerRight ? 1 : 6);
        }
        if (!Present(line, 7)) {
            if (Present(line, 5) && Present(line, 6) && Present(line, 8) && Present(line, 9)) {
                Set_Face(line, 7, 6, 8);
            } else {
                std::printf("Fehler in _Set_Line_Outlines: line %d\n", line->id);
            }
        }
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        bool start_links = line->start_next != nullptr || line->start_prev != nullptr;
        bool end_links = line->end_next != nullptr || line->end_prev != nullptr;
        for (int k = 0; k < 10; ++k) {
            DwqbOutlinePiece& piece = line->outline[k];
            piece.flags = (piece.flags & ~kPieceNumberMask) | static_cast<std::uint32_t>(k);
            if ((k == 0 || k == 9) && start_links) piece.flags |= kPieceNodeSide;
            if ((k == 4 || k == 5) && end_links) piece.flags |= kPieceNodeSide;
        }
    }
    for (DwqbLine* line = model->line_head; line; line = line->next) {
        if (line->start == nullptr || line->end == nullptr) continue;
        if (Present(line, 9) && Present(line, 0)) Fix_Node_Corner(&line->outline[9], &line->outline[0], line->end);
        if (Present(line, 4) && Present(line, 5)) Fix_Node_Corner(&line->outline[4], &line->outline[5], line->start);
    }
}
