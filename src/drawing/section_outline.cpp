// The printed outline of a section by its type; see section_outline.h.
//
// Each type lists its vertices in drawing order, each either a plain point
// or a corner with its corner value c (the record's corner fillets). A corner
// becomes five points: the tangent point on the face it arrives along, three
// points at 22.5°, 45° and 67.5° of the quarter circle of radius c that
// touches both faces, and the tangent point on the face it leaves along. On
// a welded section c is the leg of the fillet weld at a root corner: the
// tangent points lie c from the corner and the middle three on the corner
// itself (the weld is drawn as a triangle of its own). With c of 0.01 or
// less, and where a face has no length, all five lie on the corner.

#include "drawing/section_outline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "component/bolt_group.h"
#include "drawing/point_rotation.h"
#include "drawing/section_sketch.h"
#include "material/plate_record.h"
#include "section/section_record.h"
#include "section/section_values.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSqrt2 = 1.4142135623730951;

struct Vertex {
    double x, y;
    bool corner;
    double c;
};

// The vertices of one contour, expanded into the outline's point list.
class ContourBuilder {
public:
    // In pixels the arc points are whole pixels about the corner's centre.
    explicit ContourBuilder(bool rolled, bool pixels = false) : rolled_(rolled), pixels_(pixels) {}
    void Point(double x, double y) { Add({x, y, false, 0.0}); }
    void Corner(double x, double y, double c) { Add({x, y, true, c}); }
    // Expands the contour's vertices (closed: the last joins the first) into
    // the arrays and returns how many points it wrote.
    int Expand(double px[], double py[]) const;

private:
    void Add(Vertex v) {
        if (count_ < kMax) vertex_[count_++] = v;
    }
    static constexpr int kMax = 16;
    bool rolled_;
    bool pixels_;
    Vertex vertex_[kMax];
    int count_ = 0;
};

// The quadrant index 0..3 of an axis direction in the parametrisation
// (sin t, -cos t) of Fillet_Arc_Points: (0, -1) 0, (1, 0) 1, (0, 1) 2, (-1, 0) 3.
int Quadrant_Of(double dx, double dy) {
    if (std::fabs(dy) >= std::fabs(dx)) return dy < 0.0 ? 0 : 2;
    return dx > 0.0 ? 1 : 3;
}

// The five points of a corner at K between the unit directions d_in (arriving)
// and d_out (leaving).
void Corner_Points(double kx, double ky, double inx, double iny, double outx, double outy, double c,
                   bool rolled, bool pixels, double px[5], double py[5]) {
    for (int i = 0; i < 5; ++i) {
        px[i] = kx;
        py[i] = ky;
    }
    if (!(c > 0.01)) return;
    px[0] = kx - c * inx;
    py[0] = ky - c * iny;
    px[4] = kx + c * outx;
    py[4] = ky + c * outy;
    if (!rolled) return;
    // The arc's centre lies c from both faces; it runs from T1 (centre - c
    // d_out) to T2 (centre + c d_in).
    const double cx = kx - c * inx + c * outx, cy = ky - c * iny + c * outy;
    const int q1 = Quadrant_Of(-outx, -outy), q2 = Quadrant_Of(inx, iny);
    double ax[3], ay[3];
    if ((q1 + 1) % 4 == q2) {
        Fillet_Arc_Points(cx, cy, c, c, 4 * q1, 1, ax, ay);
    } else if ((q2 + 1) % 4 == q1) {
        Fillet_Arc_Points(cx, cy, c, c, 4 * q2, -1, ax, ay);
    } else {
        return;  // not a right angle: the corner stays sharp
    }
    for (int j = 0; j < 3; ++j) {
        px[1 + j] = pixels ? cx + Round_Int(ax[j] - cx) : ax[j];
        py[1 + j] = pixels ? cy + Round_Int(ay[j] - cy) : ay[j];
    }
}

int ContourBuilder::Expand(double px[], double py[]) const {
    int n = 0;
    for (int i = 0; i < count_; ++i) {
        const Vertex& v = vertex_[i];
        if (!v.corner) {
            px[n] = v.x;
            py[n++] = v.y;
            continue;
        }
        const Vertex& prev = vertex_[(i + count_ - 1) % count_];
        const Vertex& next = vertex_[(i + 1) % count_];
        double inx = v.x - prev.x, iny = v.y - prev.y, outx = next.x - v.x, outy = next.y - v.y;
        const double lin = std::hypot(inx, iny), lout = std::hypot(outx, outy);
        double c = v.c;
        if (lin < 1e-9 || lout < 1e-9) {
            c = 0.0;
        } else {
            inx /= lin;
            iny /= lin;
            outx /= lout;
            outy /= lout;
        }
        Corner_Points(v.x, v.y, inx, iny, outx, outy, c, rolled_, pixels_, px + n, py + n);
        n += 5;
    }
    return n;
}

// The lengths an outline is built from: millimetres for the printed sketch,
// or whole pixels on screen, where every length (also each half and the
// slanted web's width) is turned into pixels on its own.
struct Dims {
    double h, t_w, b_o, t_o, b_u, t_u, b_uo, b_uu;
    double c1, c2, c3, c4;
    bool rolled;
    bool pixels;
    double a_o;
    double h_half, tw_half, bo_half, bu_half;
    double web;   // box and trapezoid: the web's width across, t_w / cos θ
    double rise;  // trapezoid: t_o · tan θ
    bool joints_always;
};

Dims Dims_Of(const SectionRecord* s) {
    Dims d{};
    d.h = s->h;
    d.t_w = s->t_w;
    d.b_o = s->b_fo;
    d.t_o = s->t_fo;
    d.b_u = s->b_fu;
    d.t_u = s->t_fu;
    d.b_uo = s->b_uo;
    d.b_uu = s->b_uu;
    d.rolled = s->rolled != 0;
    d.a_o = s->a_o;
    Section_Corner_Fillets(s, &d.c1, &d.c2, &d.c3, &d.c4);
    d.h_half = d.h / 2.0;
    d.tw_half = d.t_w / 2.0;
    d.bo_half = d.b_o / 2.0;
    d.bu_half = d.b_u / 2.0;
    const int shape = Section_Shape(s);
    const double theta = (shape == kShapeBox || shape == kShapeTrapezoid) ? Section_Web_Angle(s) : 0.0;
    d.web = d.t_w / std::cos(theta);
    d.rise = d.t_o * std::tan(theta);
    return d;
}

// The same lengths in pixels at the scale.
Dims Pixel_Dims_Of(const SectionRecord* s, double scale) {
    Dims d = Dims_Of(s);
    for (double* v : {&d.h, &d.t_w, &d.b_o, &d.t_o, &d.b_u, &d.t_u, &d.b_uo, &d.b_uu, &d.c1, &d.c2, &d.c3, &d.c4,
                      &d.h_half, &d.tw_half, &d.bo_half, &d.bu_half, &d.web, &d.rise}) {
        *v = Round_Int(scale * *v);
    }
    d.pixels = true;
    return d;
}

void Add_Contour(SectionOutline* o, int first, int size) {
    o->contour_first[o->contour_count] = first;
    o->contour_size[o->contour_count] = size;
    ++o->contour_count;
}

// Copies an expanded contour into the outline's point list.
void Append_Points(SectionOutline* o, const double px[], const double py[], int n) {
    for (int i = 0; i < n && o->n < kOutlineMaxPoints; ++i) {
        o->x[o->n] = px[i];
        o->y[o->n++] = py[i];
    }
}

void Add_Line(SectionOutline* o, double x1, double y1, double x2, double y2) {
    OutlineMark& m = o->mark[o->mark_count++];
    m = OutlineMark{};
    m.kind = kMarkLine;
    m.x[0] = x1;
    m.y[0] = y1;
    m.x[1] = x2;
    m.y[1] = y2;
}

void Add_Weld(SectionOutline* o, double x, double y, double leg, double start) {
    OutlineMark& m = o->mark[o->mark_count++];
    m = OutlineMark{};
    m.kind = kMarkWeld;
    m.weld = {x, y, leg, start, kPi / 2.0};
}

void Add_Joint(SectionOutline* o, double rx, double ry, double ax, double ay, double bx, double by) {
    OutlineMark& m = o->mark[o->mark_count++];
    m = OutlineMark{};
    m.kind = kMarkJoint;
    m.x[0] = rx;
    m.y[0] = ry;
    m.x[1] = ax;
    m.y[1] = ay;
    m.x[2] = bx;
    m.y[2] = by;
}

// The single closed contour of a type without an inner one.
void Finish_Single(SectionOutline* o, const ContourBuilder& b) {
    double px[kOutlineMaxPoints], py[kOutlineMaxPoints];
    const int n = b.Expand(px, py);
    Append_Points(o, px, py, n);
    Add_Contour(o, 0, o->n);
}

void Build_Flat(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double h = d.h, t = d.t_w;
    const double px[4] = {x0, x0, x0 + t, x0 + t}, py[4] = {y0, y0 + h, y0 + h, y0};
    Append_Points(o, px, py, 4);
    Add_Contour(o, 0, 4);
}

void Build_Angle(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double l1 = d.h, t1 = d.t_w, l2 = d.b_o, t2 = d.t_o;
    ContourBuilder b(d.rolled, d.pixels);
    b.Point(x0, y0 - l2);
    b.Point(x0, y0);
    b.Point(x0 + l1, y0);
    b.Corner(x0 + l1, y0 - t1, d.c3);
    b.Corner(x0 + t2, y0 - t1, d.c1);
    b.Corner(x0 + t2, y0 - l2, d.c4);
    Finish_Single(o, b);
    if (!d.rolled && (d.a_o > 0.1 || d.joints_always)) Add_Joint(o, x0, y0 - t1, x0 + t2, y0 - t1, x0, y0);
    o->label_count = 2;
    o->label[0] = "2";
    o->label_x[0] = x0 + t2 / 2.0;
    o->label_y[0] = y0 - l2 / 2.0;
    o->label[1] = "1";
    o->label_x[1] = x0 + l1 / 2.0;
    o->label_y[1] = y0 - t1 / 2.0;
}

void Build_I(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double h = d.h, tw = d.tw_half, bo = d.bo_half, bu = d.bu_half;
    const double yo = y0 + d.t_o, yu = y0 + h - d.t_u;
    ContourBuilder b(d.rolled, d.pixels);
    b.Point(x0 - bo, y0);
    b.Corner(x0 - bo, yo, d.c3);
    b.Corner(x0 - tw, yo, d.c1);
    b.Corner(x0 - tw, yu, d.c2);
    b.Corner(x0 - bu, yu, d.c4);
    b.Point(x0 - bu, y0 + h);
    b.Point(x0 + bu, y0 + h);
    b.Corner(x0 + bu, yu, d.c4);
    b.Corner(x0 + tw, yu, d.c2);
    b.Corner(x0 + tw, yo, d.c1);
    b.Corner(x0 + bo, yo, d.c3);
    b.Point(x0 + bo, y0);
    Finish_Single(o, b);
    if (d.rolled) return;
    // The plate joints across the web, drawn with or without welds, and the
    // fillet welds at the root corners.
    Add_Line(o, x0 - tw, yo, x0 + tw, yo);
    if (d.c1 >= 0.001) {
        Add_Weld(o, x0 - tw, yo, d.c1, kPi);
        Add_Weld(o, x0 + tw, yo, d.c1, 3.0 * kPi / 2.0);
    }
    Add_Line(o, x0 - tw, yu, x0 + tw, yu);
    if (d.c2 >= 0.001) {
        Add_Weld(o, x0 - tw, yu, d.c2, kPi / 2.0);
        Add_Weld(o, x0 + tw, yu, d.c2, 0.0);
    }
}

void Build_Channel(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double h2 = d.h_half, tw = d.t_w, l = d.b_o, tf = d.t_o;
    ContourBuilder b(d.rolled, d.pixels);
    b.Corner(x0 + tw, y0 - h2 + tf, d.c1);
    b.Corner(x0 + l, y0 - h2 + tf, d.c3);
    b.Point(x0 + l, y0 - h2);
    b.Point(x0, y0 - h2);
    b.Point(x0, y0 + h2);
    b.Point(x0 + l, y0 + h2);
    b.Corner(x0 + l, y0 + h2 - tf, d.c3);
    b.Corner(x0 + tw, y0 + h2 - tf, d.c1);
    Finish_Single(o, b);
    if (!d.rolled && (d.a_o > 0.1 || d.joints_always)) {
        Add_Joint(o, x0, y0 - h2 + tf, x0 + tw, y0 - h2 + tf, x0, y0 - h2);
        Add_Joint(o, x0, y0 + h2 - tf, x0 + tw, y0 + h2 - tf, x0, y0 + h2);
    }
}

void Build_Rectangle(const Dims& d, double x0, double y0, int options, SectionOutline* o) {
    const double h = d.h, tw = d.t_w, b2 = d.bo_half, tf = d.t_o;
    double px[kOutlineMaxPoints], py[kOutlineMaxPoints];
    ContourBuilder outer(d.rolled, d.pixels);
    outer.Corner(x0 + b2, y0, d.c1);
    outer.Corner(x0 + b2, y0 + h, d.c1);
    outer.Corner(x0 - b2, y0 + h, d.c1);
    outer.Corner(x0 - b2, y0, d.c1);
    const int n_outer = outer.Expand(px, py);
    Append_Points(o, px, py, n_outer);
    if (options & kOutlineSolidRectangle) {
        Add_Contour(o, 0, o->n);
        return;
    }
    Append_Points(o, px, py, 1);
    Add_Contour(o, 0, o->n);

    // The inner contour runs the other way round, from the tangent point of
    // its top-right corner on the inner top face.
    ContourBuilder inner(d.rolled, d.pixels);
    inner.Corner(x0 + b2 - tw, y0 + tf, d.c3);
    inner.Corner(x0 - b2 + tw, y0 + tf, d.c3);
    inner.Corner(x0 - b2 + tw, y0 + h - tf, d.c3);
    inner.Corner(x0 + b2 - tw, y0 + h - tf, d.c3);
    double ix[20], iy[20];
    inner.Expand(ix, iy);
    const int first = o->n;
    Append_Points(o, ix + 4, iy + 4, 1);
    Append_Points(o, ix + 5, iy + 5, 15);
    Append_Points(o, ix, iy, 4);
    Append_Points(o, ix + 4, iy + 4, 1);
    if (!(options & kOutlineNoInnerStroke)) Add_Contour(o, first, o->n - first);

    if (d.rolled) return;
    Add_Joint(o, x0 + b2, y0 + tf, x0 + b2 - tw, y0 + tf, x0 + b2, y0);
    Add_Joint(o, x0 + b2, y0 + h - tf, x0 + b2 - tw, y0 + h - tf, x0 + b2, y0 + h);
    Add_Joint(o, x0 - b2, y0 + h - tf, x0 - b2 + tw, y0 + h - tf, x0 - b2, y0 + h);
    Add_Joint(o, x0 - b2, y0 + tf, x0 - b2 + tw, y0 + tf, x0 - b2, y0);
}

void Build_Tee(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double h = d.h, tw = d.tw_half, b2 = d.bo_half, yf = y0 + d.t_o;
    ContourBuilder b(d.rolled, d.pixels);
    b.Point(x0 - b2, y0);
    b.Corner(x0 - b2, yf, d.c3);
    b.Corner(x0 - tw, yf, d.c1);
    b.Point(x0 - tw, y0 + h);
    b.Point(x0 + tw, y0 + h);
    b.Corner(x0 + tw, yf, d.c1);
    b.Corner(x0 + b2, yf, d.c3);
    b.Point(x0 + b2, y0);
    Finish_Single(o, b);
    if (d.rolled) return;
    if (d.c1 >= 0.001) {
        Add_Weld(o, x0 - tw, yf, d.c1, kPi);
        Add_Weld(o, x0 + tw, yf, d.c1, 3.0 * kPi / 2.0);
    }
    Add_Line(o, x0 - b2, yf, x0 + tw, yf);
}

void Build_Z(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double h = d.h, tw = d.tw_half, b2 = d.bo_half, tf = d.t_o;
    ContourBuilder b(d.rolled, d.pixels);
    b.Corner(x0 - tw, y0 + tf, d.c1);
    b.Corner(x0 - b2, y0 + tf, d.c3);
    b.Point(x0 - b2, y0);
    b.Point(x0 + tw, y0);
    b.Corner(x0 + tw, y0 + h - tf, d.c1);
    b.Corner(x0 + b2, y0 + h - tf, d.c3);
    b.Point(x0 + b2, y0 + h);
    b.Point(x0 - tw, y0 + h);
    Finish_Single(o, b);
    if (!d.rolled && (d.a_o > 0.1 || d.joints_always)) {
        Add_Joint(o, x0 + tw, y0 + tf, x0 - tw, y0 + tf, x0 + tw, y0);
        Add_Joint(o, x0 - tw, y0 + h - tf, x0 + tw, y0 + h - tf, x0 - tw, y0 + h);
    }
}

// The point w along the segment from (x1, y1) towards (x2, y2).
void Along(double x1, double y1, double x2, double y2, double w, double* x, double* y) {
    const double l = std::hypot(x2 - x1, y2 - y1);
    *x = l > 0.0 ? x1 + (x2 - x1) * w / l : x1;
    *y = l > 0.0 ? y1 + (y2 - y1) * w / l : y1;
}

void Build_Box(const Dims& d, double x0, double y0, int options, SectionOutline* o) {
    const double w = d.web;
    const double h = d.h, bo = d.bo_half, bu = d.bu_half, yo = y0 + d.t_o, yu = y0 + h - d.t_u;
    const double px[18] = {x0 - bo - d.b_uo, x0 - bo - d.b_uo, x0 - bo,          x0 - bu,
                           x0 - bu - d.b_uu, x0 - bu - d.b_uu, x0 + bu + d.b_uu, x0 + bu + d.b_uu,
                           x0 + bu,          x0 + bo,          x0 + bo + d.b_uo, x0 + bo + d.b_uo,
                           x0 - bo - d.b_uo, x0 - bo + w,      x0 + bo - w,      x0 + bu - w,
                           x0 - bu + w,      x0 - bo + w};
    const double py[18] = {y0, yo, yo, yu, yu, y0 + h, y0 + h, yu, yu, yo, yo, y0, y0, yo, yo, yu, yu, yo};
    Append_Points(o, px, py, 18);
    Add_Contour(o, 0, 13);
    if (!(options & kOutlineNoInnerStroke)) Add_Contour(o, 13, 5);
    if (d.rolled && !d.joints_always) return;
    // Where an outer web face meets a flange: the point w across the web
    // along the flange's inner face and the point w along the web face.
    struct Meet { double vx, vy, across, ox, oy; };
    const Meet meets[4] = {{x0 - bo, yo, w, x0 - bu, yu},
                           {x0 + bo, yo, -w, x0 + bu, yu},
                           {x0 - bu, yu, w, x0 - bo, yo},
                           {x0 + bu, yu, -w, x0 + bo, yo}};
    for (const Meet& m : meets) {
        double bx = 0.0, by = 0.0;
        Along(m.vx, m.vy, m.ox, m.oy, w, &bx, &by);
        Add_Joint(o, m.vx, m.vy, m.vx + m.across, m.vy, bx, by);
    }
}

void Build_Trapezoid(const Dims& d, double x0, double y0, SectionOutline* o) {
    const double w = d.web, u = d.rise;
    const double bf = d.bo_half, b = d.bu_half, h = d.h, yf = y0 + d.t_o;
    const double px[8] = {x0 - bf, x0 - b, x0 - b + w, x0 - bf - u + w, x0 + bf + u - w, x0 + b - w, x0 + b, x0 + bf};
    const double py[8] = {y0, y0 + h, y0 + h, yf, yf, y0 + h, y0 + h, y0};
    Append_Points(o, px, py, 8);
    Add_Contour(o, 0, 8);
}

// The corner values of stiffeners and web plates: the record's root radii,
// or the welds' legs where the flange has a fillet weld that fits it.
void Attachment_Fillets(const SectionRecord* s, double* f_t, double* f_b) {
    if (s->rolled) {
        *f_t = s->r_o;
        *f_b = s->r_u;
        return;
    }
    *f_t = (s->weld_o != 0 || s->a_o > std::min(s->t_w, s->t_fo) - 0.001) ? 0.0 : s->a_o * kSqrt2;
    *f_b = (s->weld_u != 0 || s->a_u > std::min(s->t_w, s->t_fu) - 0.001) ? 0.0 : s->a_u * kSqrt2;
}

// The stiffener on the left web face.
void Build_Stiffener(const SectionSketchParams* p, double x0, double y0, OutlinePlate* st) {
    const SectionRecord* s = p->section;
    const PlateRecord* plate = p->stiffener;
    double f_t = 0.0, f_b = 0.0;
    Attachment_Fillets(s, &f_t, &f_b);
    const double H_c = s->h - s->t_fo - s->t_fu, xw = x0 - s->t_w / 2.0;
    const double L = plate->l >= 0.1 ? std::min(plate->l, H_c) : H_c;
    const double W = plate->b >= 0.1 ? plate->b : (s->b_fo - s->t_w - std::max(0.0, s->b_fo - s->b_fu)) / 2.0;
    double s_t = 1.5 * f_t, s_b = 1.5 * f_b;
    if (p->stiffener_snipe >= 0.1) s_t = s_b = p->stiffener_snipe;
    const double H_lim = H_c - s_b;
    if (p->stiffener_snipe < -0.001) s_t = s_b = 0.0;

    const double yt = y0 + s->t_fo, yb = y0 + s->h - s->t_fu;
    // One corner at the flange from the flange face (index 0) to the web
    // face (index 4); dir is +1 for the top flange and -1 for the bottom.
    auto corner = [&](double ky, double snipe, double f, double dir, double cx[5], double cy[5]) {
        if (snipe > 0.1) {
            cx[0] = xw - snipe;
            cy[0] = ky;
            double ax[3], ay[3];
            Fillet_Arc_Points(xw, ky, snipe, snipe, 8, -1, ax, ay);  // about the corner itself
            for (int j = 0; j < 3; ++j) {
                cx[1 + j] = ax[j];
                cy[1 + j] = ky + dir * (ay[j] - ky);
            }
            cx[4] = xw;
            cy[4] = ky + dir * snipe;
        } else if (!s->rolled) {
            for (int j = 0; j < 4; ++j) {
                cx[j] = xw - f;
                cy[j] = ky;
            }
            cx[4] = xw;
            cy[4] = ky + dir * f;
        } else {
            cx[0] = xw - f;
            cy[0] = ky;
            double ax[3], ay[3];
            Fillet_Arc_Points(xw - f, ky + f, f, f, 0, 1, ax, ay);  // the root fillet
            for (int j = 0; j < 3; ++j) {
                cx[1 + j] = ax[j];
                cy[1 + j] = ky + dir * (ay[j] - ky);
            }
            cx[4] = xw;
            cy[4] = ky + dir * f;
        }
    };
    double tx[5], ty[5], bx[5], by[5];
    corner(yt, s_t, f_t, 1.0, tx, ty);
    corner(yb, s_b, f_b, -1.0, bx, by);
    st->n = 12;
    st->weld_count = 0;
    st->x[0] = xw - W;
    st->y[0] = yt;
    for (int j = 0; j < 5; ++j) {
        st->x[1 + j] = tx[j];
        st->y[1 + j] = ty[j];
        st->x[6 + j] = bx[4 - j];
        st->y[6 + j] = by[4 - j];
    }
    st->x[11] = xw - W;
    st->y[11] = yb;
    if (L < H_c - 0.1) {
        const double reach = std::min(L, H_lim);
        if (p->stiffener_at_top == 0) {
            for (int j = 0; j <= 5; ++j) st->y[j] = yb - reach;
        } else {
            for (int j = 6; j <= 11; ++j) st->y[j] = yt + reach;
        }
    }
}

// The web plate on the left web face with its welds.
void Build_Web_Plate(const SectionSketchParams* p, double x0, double y0, OutlinePlate* wp) {
    const SectionRecord* s = p->section;
    const PlateRecord* plate = p->web_plate;
    double f_t = 0.0, f_b = 0.0;
    Attachment_Fillets(s, &f_t, &f_b);
    const double H_c = s->h - s->t_fo - s->t_fu, xw = x0 - s->t_w / 2.0, d = s->d_w;
    const double t_p = plate->t >= 0.1 ? plate->t : s->t_w;
    const double w_p = plate->b >= 0.1 ? plate->b : d;
    const double y_top = y0 + s->t_fo + f_t + d / 2.0 - w_p / 2.0, y_bot = y_top + w_p;
    double e = 0.0, phi = kPi / 2.0;
    bool stand_off = false;
    if (w_p > d + 0.01) {
        const double v = (w_p - d) / 2.0, r = std::max(f_t, f_b);
        if (r > 0.0 && v / r < 1.0) {
            const double theta = std::asin(v / r);
            e = r * (1.0 - std::cos(theta));
            phi = std::atan2(r - v, r * std::cos(theta));
            stand_off = true;
        }
    }
    const double px[4] = {xw - e, xw - e, xw - e - t_p, xw - e - t_p};
    const double py[4] = {y_top, y_bot, y_bot, y_top};
    wp->n = 4;
    for (int i = 0; i < 4; ++i) {
        wp->x[i] = px[i];
        wp->y[i] = py[i];
    }
    wp->weld_count = 0;
    auto weld = [wp](double x, double y, double leg, double start, double sweep) {
        wp->weld[wp->weld_count++] = {x, y, leg, start, sweep};
    };
    const double a = p->web_plate_weld;
    if (p->web_plate_weld_kind == 2) {
        weld(px[0], py[0], t_p, kPi, kPi / 2.0);
        weld(px[1], py[1], t_p, kPi / 2.0, kPi / 2.0);
        weld(px[0], py[0], s->t_w, 3.0 * kPi / 2.0, kPi / 2.0);
        weld(px[1], py[1], s->t_w, 0.0, kPi / 2.0);
    } else if (a > 0.001) {
        if (!stand_off) {
            weld(px[0], py[0], a * kSqrt2, kPi / 2.0, kPi / 2.0);
            weld(px[1], py[1], a * kSqrt2, kPi, kPi / 2.0);
        } else {
            const bool fits = w_p <= H_c - 0.1;
            if (fits) {
                weld(px[0], py[0], a, kPi, -phi);
                weld(px[1], py[1], a, kPi, phi);
            } else {
                weld(px[3], py[3], a * kSqrt2, kPi, kPi / 2.0);
                weld(px[2], py[2], a * kSqrt2, kPi / 2.0, kPi / 2.0);
            }
        }
    }
}

// The left item mirrored about x = x0 for the right web face.
OutlinePlate Mirrored(const OutlinePlate& left, double x0) {
    OutlinePlate right = left;
    for (int i = 0; i < right.n; ++i) right.x[i] = 2.0 * x0 - left.x[i];
    for (int i = 0; i < right.weld_count; ++i) {
        OutlineWeld& w = right.weld[i];
        w.x = 2.0 * x0 - w.x;
        w.start = kPi - w.start;
        w.sweep = -w.sweep;
    }
    return right;
}

void Build_Web_Attachments(const SectionSketchParams* p, double x0, double y0, SectionOutline* o) {
    const SectionShape shape = o->shape;
    if (shape != kShapeI && shape != kShapeTee) return;
    if (p->stiffener_count > 0 && p->stiffener != nullptr && p->stiffener->t >= 0.1) {
        Build_Stiffener(p, x0, y0, &o->stiffener[0]);
        o->stiffener[1] = Mirrored(o->stiffener[0], x0);
        o->stiffener_count = 2;
    }
    if (p->web_plate_count > 0 && p->web_plate != nullptr) {
        Build_Web_Plate(p, x0, y0, &o->web_plate[0]);
        o->web_plate_count = 1;
        if (p->web_plate_count >= 2) {
            o->web_plate[1] = Mirrored(o->web_plate[0], x0);
            o->web_plate_count = 2;
        }
    }
}

// Every point, mark, label and attachment of the outline through f(x, y),
// and every weld's angles through g(start, sweep).
template <typename PointFn, typename AngleFn>
void Transform(SectionOutline* o, PointFn f, AngleFn g) {
    for (int i = 0; i < o->n; ++i) f(&o->x[i], &o->y[i]);
    for (int i = 0; i < o->mark_count; ++i) {
        OutlineMark& m = o->mark[i];
        for (int j = 0; j < 3; ++j) f(&m.x[j], &m.y[j]);
        f(&m.weld.x, &m.weld.y);
        g(&m.weld.start, &m.weld.sweep);
    }
    for (int i = 0; i < o->label_count; ++i) f(&o->label_x[i], &o->label_y[i]);
    for (OutlinePlate* plates : {o->stiffener, o->web_plate}) {
        const int count = plates == o->stiffener ? o->stiffener_count : o->web_plate_count;
        for (int k = 0; k < count; ++k) {
            OutlinePlate& pl = plates[k];
            for (int i = 0; i < pl.n; ++i) f(&pl.x[i], &pl.y[i]);
            for (int i = 0; i < pl.weld_count; ++i) {
                f(&pl.weld[i].x, &pl.weld[i].y);
                g(&pl.weld[i].start, &pl.weld[i].sweep);
            }
        }
    }
}

}  // namespace

SectionShape Section_Shape(const SectionRecord* s) {
    if (s == nullptr || s->kind == 2) return kShapeNone;
    switch (s->type) {
        case 1: return kShapeFlat;
        case 2: return kShapeRound;
        case 3: return kShapeAngle;
        case 4: case 5: case 7: case 10: case 13: return kShapeI;
        case 6: case 12: return kShapeChannel;
        case 8: return kShapeRectangle;
        case 9: return kShapeTube;
        case 11: case 15: return kShapeTee;
        case 14: return kShapeZ;
        case 16: return kShapeBox;
        case 17: return kShapeTrapezoid;
        default: return kShapeNone;
    }
}

int Section_Outline_Extent(const SectionRecord* s, double* W, double* H) {
    double w = 0.0, h = 0.0;
    switch (Section_Shape(s)) {
        case kShapeNone: break;
        case kShapeFlat: w = s->t_w; h = s->h; break;
        case kShapeRound: case kShapeTube: w = h = s->h; break;
        case kShapeAngle: w = s->h; h = s->b_fo; break;
        case kShapeI: case kShapeTrapezoid: w = std::max(s->b_fu, s->b_fo); h = s->h; break;
        case kShapeChannel: case kShapeRectangle: case kShapeTee: case kShapeZ: w = s->b_fo; h = s->h; break;
        case kShapeBox: w = std::max(s->b_fu + 2.0 * s->b_uu, s->b_fo + 2.0 * s->b_uo); h = s->h; break;
    }
    if (W) *W = w;
    if (H) *H = h;
    return Section_Shape(s) != kShapeNone;
}

namespace {

// The outline of the dims at (x0, y0), flipped and mirrored but not turned;
// the web attachments come from attach. Returns 0 for a section not drawn,
// 2 for a round bar or tube (neither flipped nor turned), else 1.
template <typename AttachFn>
int Build_Unturned(const SectionSketchParams* params, const Dims& d, double x0, double y0, int options,
                   SectionOutline* out, AttachFn attach) {
    switch (out->shape) {
        case kShapeFlat: Build_Flat(d, x0, y0, out); break;
        case kShapeRound:
            out->cx = x0;
            out->cy = y0 + d.h / 2.0;
            out->d = d.h;
            return 2;
        case kShapeTube:
            out->cx = x0;
            out->cy = y0 + d.h / 2.0;
            out->d = d.h;
            out->d_inner = d.h - 2.0 * d.t_w;
            return 2;
        case kShapeAngle: Build_Angle(d, x0, y0, out); break;
        case kShapeI: Build_I(d, x0, y0, out); break;
        case kShapeChannel: Build_Channel(d, x0, y0, out); break;
        case kShapeRectangle: Build_Rectangle(d, x0, y0, options, out); break;
        case kShapeTee: Build_Tee(d, x0, y0, out); break;
        case kShapeZ: Build_Z(d, x0, y0, out); break;
        case kShapeBox: Build_Box(d, x0, y0, options, out); break;
        case kShapeTrapezoid: Build_Trapezoid(d, x0, y0, out); break;
        case kShapeNone: return 0;
    }
    attach(out);

    const SectionShape shape = out->shape;
    if (params->flip != 0 && (shape == kShapeAngle || shape == kShapeTee)) {
        Transform(out, [y0](double*, double* y) { *y = 2.0 * y0 - *y; },
                  [](double* start, double* sweep) {
                      *start = -*start;
                      *sweep = -*sweep;
                  });
    }
    if (params->mirror != 0 &&
        (shape == kShapeFlat || shape == kShapeAngle || shape == kShapeChannel || shape == kShapeZ)) {
        Transform(out, [x0](double* x, double*) { *x = 2.0 * x0 - *x; },
                  [](double* start, double* sweep) {
                      *start = kPi - *start;
                      *sweep = -*sweep;
                  });
    }
    return 1;
}

}  // namespace

int Build_Section_Outline(const SectionSketchParams* params, double x0, double y0, double rotation,
                          int options, SectionOutline* out) {
    *out = SectionOutline{};
    const SectionRecord* s = params != nullptr ? params->section : nullptr;
    out->shape = Section_Shape(s);
    out->x0 = x0;
    out->y0 = y0;
    if (out->shape == kShapeNone) return 0;
    Dims d = Dims_Of(s);
    d.joints_always = (options & kOutlineJointsAlways) != 0;
    const int built = Build_Unturned(params, d, x0, y0, options, out,
                                     [&](SectionOutline* o) { Build_Web_Attachments(params, x0, y0, o); });
    if (built != 1) return built != 0 ? 1 : 0;
    Transform(out, [&](double* x, double* y) { Rotate_Point(x, y, x0, y0, rotation); },
              [rotation](double* start, double*) { *start += rotation; });
    return 1;
}

int Build_Section_Outline_Pixels(const SectionSketchParams* params, int x0, int y0, double scale, int options,
                                 SectionOutline* out) {
    *out = SectionOutline{};
    const SectionRecord* s = params != nullptr ? params->section : nullptr;
    out->shape = Section_Shape(s);
    out->x0 = x0;
    out->y0 = y0;
    if (out->shape == kShapeNone) return 0;
    Dims d = Pixel_Dims_Of(s, scale);
    d.joints_always = (options & kOutlineJointsAlways) != 0;
    // Stiffeners and web plates are laid out in millimetres about the
    // reference point and then placed in pixels point by point.
    auto attach = [&](SectionOutline* o) {
        SectionOutline mm = SectionOutline{};
        mm.shape = o->shape;
        Build_Web_Attachments(params, 0.0, 0.0, &mm);
        o->stiffener_count = mm.stiffener_count;
        o->web_plate_count = mm.web_plate_count;
        for (int k = 0; k < 2; ++k) {
            o->stiffener[k] = mm.stiffener[k];
            o->web_plate[k] = mm.web_plate[k];
        }
        for (OutlinePlate* plates : {o->stiffener, o->web_plate}) {
            for (int k = 0; k < 2; ++k) {
                OutlinePlate& pl = plates[k];
                for (int i = 0; i < pl.n; ++i) {
                    pl.x[i] = x0 + Round_Int(scale * pl.x[i]);
                    pl.y[i] = y0 + Round_Int(scale * pl.y[i]);
                }
                for (int i = 0; i < pl.weld_count; ++i) {
                    pl.weld[i].x = x0 + Round_Int(scale * pl.weld[i].x);
                    pl.weld[i].y = y0 + Round_Int(scale * pl.weld[i].y);
                    pl.weld[i].leg = Round_Int(scale * pl.weld[i].leg);
                }
            }
        }
    };
    const int built = Build_Unturned(params, d, x0, y0, options, out, attach);
    if (built == 0) return 0;
    // Whole pixels throughout (points built from whole pixels stay as they are).
    Transform(out, [](double* x, double* y) {
                  *x = Round_Int(*x);
                  *y = Round_Int(*y);
              },
              [](double*, double*) {});
    return 1;
}
