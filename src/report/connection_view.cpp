// The view of the connection (see connection_drawings.h): the elevation with
// the main member in the middle, each present side's secondary beam with its
// notches and connecting element, bolts, axes, section marks, the pivot and
// hinge, the dimension chains and the titles.
//
// Frame: x = 0 is the left end of the content, the main-member axis lies at
// x = HW_L, the content ends at W = HW_L + HW_R; y grows downward from
// Y_0 = min(0, h_o of the present sides). A side is built in u, the distance
// from the axis outward, and placed at x = HW_L + sign·u (right +, left -).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "component/bolt_group.h"
#include "drawing/bolt_sketch.h"
#include "drawing/drawing_geometry.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "drawing/sketch_figures.h"
#include "drawing/sketch_primitives.h"
#include "joint/connection_record.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "listout/plot_file.h"
#include "material/fastener_tables.h"
#include "material/material_grades.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawing_common.h"
#include "report/connection_drawings.h"
#include "section/section_values.h"


using namespace conn_draw;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kDim = 0.1;  // dimension text height, cm

struct ViewFrame {
    const ConnectionRecord* rec;
    int type, support;
    double HW[2];  // half-widths: [0] right, [1] left
    double W, H, Y0;
    double L, R, T, B;
    double f;
    Block blk;

    double Axis() const { return HW[1]; }
    double Sign(int i) const { return i == kSideRight ? 1.0 : -1.0; }
    double X(int i, double u) const { return Axis() + Sign(i) * u; }
    const ConnectionSide& Side(int i) const { return rec->side[i]; }
    bool Present(int i) const { return rec->side[i].present != 0; }
    double YT(int i) const { return Side(i).h_o - Y0; }
    double YE(int i) const { return YT(i) + Side(i).ue_o; }
    double P(int i) const { return Side_Element_Projection(type, &Side(i)); }
    double He(int i) const { return Side_Element_Height(type, &Side(i)); }
    double Face() const { return rec->e_HT; }  // u of the face
    double BeamEnd(int i) const { return Face() + Side(i).s; }
};

int Bottom_K(int type) {
    if (type == kTypeEndPlate) return 1;
    if (type == kTypeCleatsBoltedWelded) return 2;
    return 3;
}

// Polygon in x and y with a fixed room.
struct Poly {
    int n = 0;
    double x[64], y[64];
    void Add(double px, double py) {
        if (n < 64) {
            x[n] = px;
            y[n] = py;
            ++n;
        }
    }
};

// The inner corner of a notch at (uc, yc) in u/y of the side: the rounded
// corner from (uc, yc + dy·r) ... The points run from the notch's vertical
// edge to its horizontal edge. dy = -1 for the upper notch (the vertical edge
// comes from above), +1 for the lower one (traversed from the horizontal
// edge, so the points are reversed by the caller through `reverse`).
void Add_Corner(const ViewFrame& v, int i, Poly& p, double uc, double yc, double r, bool exists,
                bool drilled, int dy, bool reverse) {
    double pu[17], py[17];
    int n = 0;
    if (!exists || !(r > 0.01)) {
        // Keeps the outline's size: every point at the corner.
        n = 5;
        for (int k = 0; k < n; ++k) {
            pu[k] = uc;
            py[k] = yc;
        }
    } else if (!drilled) {
        // Quarter arc about (uc - r, yc + dy·r) from the vertical edge to the
        // horizontal one, five points with the ends.
        n = 5;
        const double cu = uc - r, cy = yc + dy * r;
        for (int k = 0; k < n; ++k) {
            const double t = k * (M_PI / 2) / (n - 1);
            pu[k] = cu + r * std::cos(t);
            py[k] = cy - dy * r * std::sin(t);
        }
    } else {
        // Three-quarter circle about the corner from the vertical edge round
        // through the material to the horizontal edge, 17 points.
        n = 17;
        for (int k = 0; k < n; ++k) {
            const double t = k * (1.5 * M_PI) / (n - 1);
            // start straight above (dy -1) or below (dy +1) the corner
            pu[k] = uc + r * std::sin(t);
            py[k] = yc + dy * r * std::cos(t);
        }
    }
    if (reverse) {
        std::reverse(pu, pu + n);
        std::reverse(py, py + n);
    }
    for (int k = 0; k < n; ++k) p.Add(v.X(i, pu[k]), py[k]);
}

// Takes the strip of the dimension columns beside the side's edge for the
// labels placed next (Draw_Dimensions puts up to three columns there).
void Keep_Dimension_Columns_Free(const ViewFrame& v, int i) {
    const double edge = i == kSideRight ? v.W : 0.0;
    const double reach = (3 * 0.6 + 0.3) / v.f;
    Labels_Add_Part(edge, -v.T / v.f, edge + v.Sign(i) * reach, v.H + v.B / v.f);
}

void Text(double x, double y, int va, int ha, const char* text) {
    VuzGraf_TextAlignedF(x, y, va, ha, "%s", text);
}

void Draw_Titles(const ViewFrame& v, double setting) {
    const ConnectionRecord& r = *v.rec;
    const StyleTable& st = Styles();
    FILE* g = VuzGraf_Stream();
    const double x0 = -v.L / v.f, y0 = -v.T / v.f;
    double y = y0;
    if (!r.subcomponent_a && !r.subcomponent_b && v.type != kTypeNone) {
        Text(x0, y, 0, 3, cp850("Hauptträger:"));
        y += 0.3 / v.f;
    }
    if (setting > 0.001) {
        Set_Sketch_Colour(st.green);
        VuzGraf_TextAlignedF(x0, y, 0, 3, cp850("Maßstab 1:%.1lf"), setting);
        Set_Sketch_Colour(st.black);
    }
    // Fastener and grade at the bottom corner.
    const bool right_edge = v.Present(kSideRight);
    const double xe = right_edge ? v.W + v.R / v.f : x0;
    const int ha = right_edge ? 1 : 3;
    const double ybot = v.H + v.B / v.f;
    double line_y = ybot;
    const FastenerRecord& fa = r.fastener;
    const bool bolt_text = v.type != kTypeNone && r.uniform_bolts && !fa.nonstandard_size;
    if (bolt_text) {
        Stream_Printf(g, " 7 %d\n", 7);
        const bool hole_line = fa.hole_kind >= 1;
        const double bolt_y = hole_line ? ybot - 0.4 / v.f : ybot;
        VuzGraf_TextAlignedF(xe, bolt_y, 2, ha, "Schrauben M%-.0f-%-.1f",
                             Bolt_Shank_Diameter(fa.size_index, 0.0, 0),
                             std::atof(Bolt_Class_Label(fa.class_index)));
        if (fa.hole_kind == 1) {
            VuzGraf_TextAlignedF(xe, ybot, 2, ha,
                                 right_edge ? cp850("übergroßes Loch úd=%.1f mm")
                                            : cp850("übergroßes Loch úd=%.1fmm"),
                                 fa.enlarged_clearance);
        } else if (fa.hole_kind >= 2) {
            VuzGraf_TextAlignedF(xe, ybot, 2, ha,
                                 right_edge ? "Langloch L=%.1f mm" : "Langloch L=%.1fmm",
                                 fa.enlarged_clearance + fa.d + fa.clearance);
        }
        Stream_Printf(g, " 7 %d\n", 9);
        line_y = bolt_y;
    }
    if (r.uniform_grade && !r.uniform_material.user_values) {
        Stream_Printf(g, " 7 %d\n", 7);
        const double gy = bolt_text ? line_y - 0.4 / v.f : ybot;
        VuzGraf_TextAlignedF(xe, gy, 2, ha, cp850("Stahlgüte %s"),
                             Steel_Grade_Label(r.uniform_material.kind, r.uniform_material.index));
        Stream_Printf(g, " 7 %d\n", 9);
    }
}

// Step 6: the secondary beam of a side.
void Draw_Secondary_Beam(const ViewFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    const StyleTable& st = Styles();
    const double uE = v.HW[i];  // far end
    const double ub = v.BeamEnd(i);
    const double yT = v.YT(i), h = s.beam.h;
    if (Is_Hollow(s)) {
        if (s.a_w2 > 0.1 && (v.type == kTypeCleatsBoltedWelded || v.type == kTypeCleatsBolted)) {
            const double a = s.a_w2 * kSqrt2;
            const double u2 = v.Face() + v.P(i);
            const bool right = i == kSideRight;
            Sketch_Rectangle(v.X(i, ub), yT - a, v.X(i, u2), yT, st.weld.fill, st.weld.code, 1, st.grey);
            Sketch_Rectangle(v.X(i, ub), yT + h, v.X(i, u2), yT + h + a, st.weld.fill, st.weld.code, 1,
                             st.grey);
            Weld_Label(v.blk, v.X(i, u2), yT - a, s.a_w2, right ? 0 : 1);
            // The seams turn down the tube's end at its top and bottom corner:
            // outward over the beam end, beside the strips above and below.
            Sketch_Weld_Triangle_Oriented(v.X(i, ub), yT, a, right ? 1 : 0, st.weld.fill, 1, st.black);
            Sketch_Weld_Triangle_Oriented(v.X(i, ub), yT + h, a, right ? 2 : 3, st.weld.fill, 1,
                                          st.black);
        }
        Sketch_Rectangle(v.X(i, ub), yT, v.X(i, uE), yT + h, st.column.fill, st.column.code, 1, st.black);
        Hidden_Line(v.blk, v.X(i, ub), yT + s.beam.t_w, v.X(i, uE), yT + s.beam.t_w, st.grey, true);
        Hidden_Line(v.blk, v.X(i, ub), yT + h - s.beam.t_w, v.X(i, uE), yT + h - s.beam.t_w, st.grey,
                    true);
        return;
    }
    const bool up = Upper_Notch(s), lo = Lower_Notch(s);
    const double eo = up ? s.e_o : 0.0, ao = up ? s.a_o : 0.0;
    const double eu = lo ? s.e_u : 0.0, au = lo ? s.a_u : 0.0;
    const double r = s.r_notch;
    const bool drilled = s.notch_drilled == 1;
    Poly p;
    p.Add(v.X(i, uE), yT);
    p.Add(v.X(i, ub + ao), yT);
    Add_Corner(v, i, p, ub + ao, yT + eo, r, up, drilled, -1, false);
    p.Add(v.X(i, ub), yT + eo);
    p.Add(v.X(i, ub), yT + h - eu);
    Add_Corner(v, i, p, ub + au, yT + h - eu, r, lo, drilled, +1, true);
    p.Add(v.X(i, ub + au), yT + h);
    p.Add(v.X(i, uE), yT + h);
    Sketch_Polygon(p.n, p.x, p.y, st.web_face.fill, st.web_face.code, 1, st.black);

    if (s.notch_o && r > 0.01) {
        // The notch's diameter beside its corner, moved on along the notch
        // edge when it stands on the hole's arc.
        Label_Text(v.X(i, ub + ao + 0.02 / v.f), yT + eo, 4, i == kSideRight ? 3 : 1, v.Sign(i), 0.0,
                   cp850("î%.0lf"), 2 * r);
    }
    // Flanges: filled strips, their edges but the far one redrawn width 2.
    const double to = s.beam.t_fo, tu = s.beam.t_fu;
    const double xs_o = v.X(i, ub + ao), xs_u = v.X(i, ub + au), xe = v.X(i, uE);
    Sketch_Rectangle(xs_o, yT, xe, yT + to, st.flange.fill, st.flange.code, 1, st.black);
    Sketch_Line(xs_o, yT, xe, yT, st.black, 2);
    Sketch_Line(xs_o, yT + to, xe, yT + to, st.black, 2);
    Sketch_Line(xs_o, yT, xs_o, yT + to, st.black, 2);
    Sketch_Rectangle(xs_u, yT + h - tu, xe, yT + h, st.flange.fill, st.flange.code, 1, st.black);
    Sketch_Line(xs_u, yT + h, xe, yT + h, st.black, 2);
    Sketch_Line(xs_u, yT + h - tu, xe, yT + h - tu, st.black, 2);
    Sketch_Line(xs_u, yT + h - tu, xs_u, yT + h, st.black, 2);
    double f1 = 0, f2 = 0;
    Section_Corner_Fillets(&s.beam, &f1, &f2, nullptr, nullptr);
    if (f1 > 0.01) Hidden_Line(v.blk, xs_o, yT + to + f1, xe, yT + to + f1, st.grey, true);
    if (f2 > 0.01) Hidden_Line(v.blk, xs_u, yT + h - tu - f2, xe, yT + h - tu - f2, st.grey, true);
}

bool Has_Bolts_NT(const ViewFrame& v, int i);
double Section_Line_U(const ViewFrame& v, int i);

// The bolt-row positions of the secondary beam's bolts: column c's u.
double Bolt_Column_U(const ViewFrame& v, int i, int c) {
    const ConnectionSide& s = v.Side(i);
    double u = v.Face() + v.P(i);
    for (int j = 0; j <= c; ++j) u -= s.d_y[j];
    return u;
}

// Takes the areas of the secondary beam's bolts (as Draw_Bolts_NT does when
// it draws them), for a label placed before they are drawn.
void Take_Bolts_NT(const ViewFrame& v, int i) {
    if (!Has_Bolts_NT(v, i)) return;
    const ConnectionSide& s = v.Side(i);
    const FastenerRecord& fb = s.fastener_b;
    const int nz = std::min(s.n_z, kLayoutMaxRows), ny = std::min(s.n_y, kLayoutMaxRows);
    for (int rz = 0; rz < nz; ++rz) {
        for (int c = 0; c < ny; ++c) {
            const double x = v.X(i, Bolt_Column_U(v, i, c)), y = Row_Y(v.YE(i), s.d_z, rz);
            Labels_Add_Circle(x, y, std::max(fb.e, fb.d_p) / 2);
        }
    }
}

// Where the fin plate's "Blech" over its sizes goes (the sizes' left end at
// *x, *y, "Blech" 0.3 cm above; the point given first): kept where it is
// clear, else the nearest clear place that crosses no section line, else
// the nearest clear place under the plate beside the section line (the
// plate's label stays on its plate's side of the line), else, as before
// section lines counted, the nearest place clear of the rest.
void Place_Plate_Label(const ViewFrame& v, int i, const char* sizes, double height, double bottom, double* x,
                       double* y) {
    auto area_at = [&](double px, double py) {
        return Labels_Union(Label_Text_Area(px, py, 2, 3, sizes, height, 0.0),
                            Label_Text_Area(px, py - 0.3 / v.f, 2, 3, "Blech", height, 0.0));
    };
    if (Labels_Area_Clear(area_at(*x, *y))) return;
    const int lines_before = Labels_Lines_Count();
    if (Draw_Sections_BC_On()) {
        const double xs = v.X(i, Section_Line_U(v, i)), m = 0.3 / v.f;
        Labels_Add_Line(xs, -m, xs, v.H + m);
        double tx = *x, ty = *y;
        bool found = Label_Place_Area(&tx, &ty, area_at(tx, ty), 0.0, 0.0) == 1;
        if (!found) {
            // Under the plate, its area's edge just clear of the line on the
            // side of the given point.
            const double sx = VuzGraf_State()->x_scale, line = xs * sx;
            ty = bottom + (0.3 + height + 0.1) / v.f;
            const LabelArea at = area_at(*x, ty);
            const double shift = *x * sx > line ? line + 0.001 - at.x1 : line - 0.001 - at.x2;
            tx = *x + shift / sx;
            found = Labels_Area_Clear(area_at(tx, ty)) || Label_Place_Area(&tx, &ty, area_at(tx, ty), 0.0, 0.0) == 1;
        }
        Labels_Remove_Lines(lines_before);
        if (found) {
            *x = tx;
            *y = ty;
            return;
        }
    }
    Label_Place_Area(x, y, area_at(*x, *y), 0.0, 0.0);
}

// Step 7: the connecting element of a side.
void Draw_Element(const ViewFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    const ConnectionRecord& r = *v.rec;
    const StyleTable& st = Styles();
    const double F = v.Face(), yE = v.YE(i);
    const bool right = i == kSideRight;
    switch (v.type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: {
            const double hc = s.cleat.h, ba = s.b_a;
            if (v.type == kTypeCleatsBoltedWelded && s.a_w > 0.1) {
                // The seam along the leg's top edge, round its free end and
                // back along its bottom edge to the beam end: a band of a·√2
                // outside the leg, open toward the main member.
                const double a = s.a_w * kSqrt2;
                const double ub = v.BeamEnd(i), ul = F + hc;
                Poly w;
                w.Add(v.X(i, ub), yE - a);
                w.Add(v.X(i, ul + a), yE - a);
                w.Add(v.X(i, ul + a), yE + ba + a);
                w.Add(v.X(i, ub), yE + ba + a);
                w.Add(v.X(i, ub), yE + ba);
                w.Add(v.X(i, ul), yE + ba);
                w.Add(v.X(i, ul), yE);
                w.Add(v.X(i, ub), yE);
                Sketch_Polygon(w.n, w.x, w.y, st.weld.fill, st.weld.code, 1, st.grey);
                Weld_Label(v.blk, v.X(i, F + hc + a), yE + ba / 2, s.a_w, right ? 0 : 1);
            }
            Sketch_Rectangle(v.X(i, F), yE, v.X(i, F + hc), yE + ba, st.element.fill, st.element.code,
                             1, st.black);
            Sketch_Rectangle(v.X(i, F), yE, v.X(i, F + s.cleat.t_fo), yE + ba, st.flange.fill,
                             st.flange.code, 2, st.black);
            if (v.type == kTypeCleatsBoltedWelded && s.web_reinforced && s.a_w2 > 0.1) {
                const double a = s.a_w2 * kSqrt2;
                const double xb = v.X(i, v.BeamEnd(i));
                Sketch_Weld_Triangle_Oriented(xb, yE, a, right ? 1 : 0, st.weld.fill, 1, st.black);
                Sketch_Weld_Triangle_Oriented(xb, yE + ba, a, right ? 2 : 3, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, xb, yE, s.a_w2, right ? 1 : 0);
            }
            break;
        }
        case kTypeEndPlate: {
            const PlateRecord& pl = s.plates[kEndPlate];
            Sketch_Rectangle(v.X(i, F), yE, v.X(i, F + pl.t), yE + pl.l, st.element.fill,
                             st.element.code, 2, st.black);
            if (s.a_w > 0.1) {
                const double a = s.a_w * kSqrt2;
                const double top = std::max(s.ue_o, std::max(s.beam.t_fo, Effective_E_O(s)));
                const double bottom = std::max(s.beam.t_fu, Effective_E_U(s));
                double len = pl.l - (top - s.ue_o);
                if (s.ue_u < bottom) len -= bottom - s.ue_u;
                const double y1 = v.YT(i) + top;
                Sketch_Rectangle(v.X(i, F + pl.t), y1, v.X(i, F + pl.t + a), y1 + len, st.weld.fill,
                                 st.weld.code, 1, st.grey);
                Weld_Label(v.blk, v.X(i, F + pl.t + a), y1 + len, s.a_w, right ? 3 : 2);
            }
            break;
        }
        case kTypeFinPlate: {
            const PlateRecord& pl = s.plates[kFinPlate];
            const double xl = r.subcomponent_b ? -v.L / v.f : v.X(i, F);
            if (r.subcomponent_b) {
                // Open at its left end: filled, the three other edges drawn.
                const double x2 = v.X(i, F + pl.l);
                Sketch_Rectangle(xl, yE, x2, yE + pl.b, st.element.fill, st.element.code, -1, -1);
                Sketch_Line(xl, yE, x2, yE, st.black, 2);
                Sketch_Line(x2, yE, x2, yE + pl.b, st.black, 2);
                Sketch_Line(xl, yE + pl.b, x2, yE + pl.b, st.black, 2);
                break;
            }
            if (s.a_w > 0.1) {
                const double a = s.a_w * kSqrt2;
                Sketch_Rectangle(v.X(i, F), yE, v.X(i, F + a), yE + pl.b, st.weld.fill, st.weld.code, 1,
                                 st.grey);
                Sketch_Weld_Triangle_Oriented(v.X(i, F), yE, a, right ? 1 : 0, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, v.X(i, F), yE, s.a_w, right ? 1 : 0);
                Sketch_Weld_Triangle_Oriented(v.X(i, F), yE + pl.b, a, right ? 2 : 3, st.weld.fill, 1,
                                              st.black);
                Weld_Label(v.blk, v.X(i, F), yE + pl.b, s.a_w, right ? 2 : 3);
                // The seam along the plate's end: its label goes out over the
                // main member, as the corners' do; over the plate it met
                // the bolts.
                Weld_Label(v.blk, v.X(i, F), yE + pl.b / 2, s.a_w, right ? 1 : 0);
            }
            Sketch_Rectangle(xl, yE, v.X(i, F + pl.l), yE + pl.b, st.element.fill, st.element.code, 2,
                             st.black);
            const double drop = Is_Hollow(s) ? 0.3 / v.f : 0.0;
            // "Blech" over its sizes, both moved alike, clear of the beam's
            // bolts, of the dimension columns and of the plate's edges.
            double xt = v.X(i, F + pl.l + 0.2 / v.f), yt = yE + pl.b + drop;
            char sizes[96];
            std::snprintf(sizes, sizeof sizes, "%.0lfx%.0lfx%.0lf", pl.b, pl.l, pl.t);
            const int before = Labels_Count(), lines_before = Labels_Lines_Count();
            Keep_Dimension_Columns_Free(v, i);
            Take_Bolts_NT(v, i);
            Labels_Add_Outline(xl, yE, v.X(i, F + pl.l), yE + pl.b);
            const double height = Labels_Text_Height();
            Place_Plate_Label(v, i, sizes, height, yE + pl.b + drop, &xt, &yt);
            while (Labels_Count() > before) Labels_Remove(before);
            Labels_Remove_Lines(lines_before);
            Text(xt, yt - 0.3 / v.f, 2, 3, "Blech");
            Text(xt, yt, 2, 3, sizes);
            break;
        }
        default: break;
    }
}

// The rows of bolts at the secondary beam (types 1 and 3, solid beam).
bool Has_Bolts_NT(const ViewFrame& v, int i) {
    return (v.type == kTypeCleatsBolted || v.type == kTypeFinPlate) && !Is_Hollow(v.Side(i)) &&
           v.Side(i).n_z > 0 && v.Side(i).n_y > 0;
}
bool Has_Bolts_HT(const ViewFrame& v, int i) {
    return (v.type == kTypeCleatsBoltedWelded || v.type == kTypeCleatsBolted ||
            v.type == kTypeEndPlate) &&
           v.Side(i).n_z_ht > 0;
}
// Step 8.
void Draw_Bolts_NT(const ViewFrame& v, int i) {
    if (!Has_Bolts_NT(v, i)) return;
    const ConnectionSide& s = v.Side(i);
    const FastenerRecord& fb = s.fastener_b;
    const StyleTable& st = Styles();
    const int nz = std::min(s.n_z, kLayoutMaxRows), ny = std::min(s.n_y, kLayoutMaxRows);
    auto col_u = [&](int c) { return Bolt_Column_U(v, i, c); };
    for (int rz = 0; rz < nz; ++rz) {
        const double y = Row_Y(v.YE(i), s.d_z, rz);
        for (int c = 0; c < ny; ++c) {
            const double x = v.X(i, col_u(c));
            switch (fb.hole_kind) {
                case kHoleOversized:
                    Sketch_Hole(x, y, (fb.d + fb.enlarged_clearance) / 2, st.hole.fill, st.hole.code, 1,
                                st.black);
                    break;
                case kHoleShortSlotAcross:
                case kHoleLongSlotAcross:
                case kHoleShortSlotAlong:
                case kHoleLongSlotAlong: {
                    const bool along_x = fb.hole_kind == kHoleShortSlotAcross ||
                                         fb.hole_kind == kHoleLongSlotAcross;
                    Sketch_Slotted_Hole(x, y, (fb.d + fb.clearance) / 2, fb.d + fb.enlarged_clearance,
                                        along_x ? 0.0 : 90.0, st.hole.fill, st.hole.code, 1, st.black);
                    break;
                }
                default: break;
            }
            Sketch_Bolt_Axial_View(x, y, fb.d / 2, fb.e / 2, fb.d_p / 2, st.bolt.fill, st.bolt.code,
                                   st.black, 1);
            Labels_Add_Circle(x, y, std::max(fb.e, fb.d_p) / 2);
        }
    }
    Set_Sketch_Colour(st.green);
    int number = 1;
    for (int rz = 0; rz < nz; ++rz) {
        const double y = Row_Y(v.YE(i), s.d_z, rz);
        for (int c = 0; c < ny; ++c) {
            const double x = v.X(i, col_u(c) + fb.d_p / 2 + 0.1 / v.f);
            // Beside its bolt, moved on along the row when something stands there.
            Label_Text(x, y, 4, i == kSideRight ? 3 : 1, v.Sign(i), 0.0, "%d", number++);
        }
    }
    Set_Sketch_Colour(st.black);
}

// Step 9.
void Draw_Main_Member(const ViewFrame& v) {
    const ConnectionRecord& r = *v.rec;
    if (r.subcomponent_b) return;
    const SectionRecord& mb = r.main_beam;
    const StyleTable& st = Styles();
    if (v.support == kSupportColumnFlange) {
        const double xl = v.Axis() - v.Face(), xr = v.Axis() + v.Face();
        Sketch_Rectangle(xl, 0, xr, v.H, st.column.fill, st.column.code, -1, -1);
        Sketch_Line(xl, 0, xr, 0, st.black, 1);
        Sketch_Line(xl, v.H, xr, v.H, st.black, 1);
        const double t = mb.t_fu;
        Sketch_Rectangle(xl, 0, xl + t, v.H, st.flange.fill, st.flange.code, -1, -1);
        Sketch_Rectangle(xr - t, 0, xr, v.H, st.flange.fill, st.flange.code, -1, -1);
        for (double x : {xl, xl + t, xr - t, xr}) Sketch_Line(x, 0, x, v.H, st.black, 2);
        double f1 = 0, f2 = 0;
        Section_Corner_Fillets(&mb, &f1, &f2, nullptr, nullptr);
        if (f1 > 0.01) Hidden_Line(v.blk, xl + t + f1, 0, xl + t + f1, v.H, st.grey, true);
        if (f2 > 0.01) Hidden_Line(v.blk, xr - t - f2, 0, xr - t - f2, v.H, st.grey, true);
    } else {
        SectionSketchParams p;
        Init_Section_Sketch_Params(&p);
        p.section = &mb;
        p.x = v.Axis() - (mb.type == 1 ? mb.t_w / 2 : 0.0);
        p.y = -v.Y0;
        p.scale = 1.0 / v.f;
        p.fill_colour = st.blue;
        p.line_width = 2;
        p.line_colour = st.black;
        Sketch_Section(&p, v.blk.list, 1, 0, 0);
    }
}

// The main member's name, written after the section marks and the
// dimensions: over the member's middle, lifted off its top edge by the
// smallest step, where that stays within a text height of the edge; else
// beside the top flange on the side no secondary beam takes (the top
// section letter stands beside its arrowhead over the middle, the gap's
// dimension beside the flange's end above); else beside the bottom
// flange's end, right or left; else the nearest clear place from the
// middle.
void Draw_Main_Member_Name(const ViewFrame& v) {
    const ConnectionRecord& r = *v.rec;
    const SectionRecord& mb = r.main_beam;
    if (r.subcomponent_b || mb.kind != 1) return;
    const Name n = Trimmed(mb.name);
    const char* name = n.text;
    const double height = Labels_Text_Height();
    double x = v.Axis(), y = -v.Y0;
    Label_Place(&x, &y, 2, 4, name, height, 0.0, 0.0, 0.0);
    const double lift = std::hypot(x - v.Axis(), y + v.Y0) * VuzGraf_State()->x_scale;
    const bool clear = Labels_Area_Clear(Label_Text_Area(x, y, 2, 4, name, height, 0.0));
    if (!(clear && lift <= 0.05 + height) && v.Present(kSideRight) != v.Present(kSideLeft)) {
        const int free = v.Present(kSideRight) ? kSideLeft : kSideRight;
        const double half = v.support == kSupportColumnFlange ? v.Face() : std::max(v.Face(), mb.b_fo / 2);
        const double top = v.support == kSupportColumnFlange ? 0.0 : mb.t_fo;
        double fx = v.X(free, half + 0.1 / v.f), fy = -v.Y0 + top / 2;
        const int ha = free == kSideRight ? 3 : 1;
        Label_Place(&fx, &fy, 4, ha, name, height, 0.0, 0.0, 0.0);
        if (Labels_Area_Clear(Label_Text_Area(fx, fy, 4, ha, name, height, 0.0))) {
            Text(fx, fy, 4, ha, name);
            return;
        }
    }
    if (!(clear && lift <= 0.05 + height) && v.support != kSupportColumnFlange) {
        // Over the middle the section letters and the dimensions above may
        // leave no room (secondary beams on both sides): beside the bottom
        // flange's end, below the beams, the name stands on its own.
        const double half = std::max(v.Face(), mb.b_fu / 2);
        const double fy = mb.h - v.Y0 - mb.t_fu / 2;
        for (int side : {kSideRight, kSideLeft}) {
            const double fx = v.X(side, half + 0.1 / v.f);
            const int ha = side == kSideRight ? 3 : 1;
            if (Labels_Area_Clear(Label_Text_Area(fx, fy, 4, ha, name, height, 0.0))) {
                Text(fx, fy, 4, ha, name);
                return;
            }
        }
    }
    Text(x, y, 2, 4, name);
}

// Step 10: bolts at the main member.
void Draw_Bolts_HT(const ViewFrame& v, int i) {
    if (!Has_Bolts_HT(v, i)) return;
    const bool through = v.support != kSupportColumnFlange;
    if (through && i == kSideLeft && v.Present(kSideRight)) return;  // drawn by the right side
    const ConnectionSide& s = v.Side(i);
    const ConnectionRecord& r = *v.rec;
    const FastenerRecord& fa = s.fastener_a;
    const double tR = v.Present(kSideRight) ? Element_Thickness_HT(v.type, r.side[kSideRight]) : 0.0;
    const double tL = v.Present(kSideLeft) ? Element_Thickness_HT(v.type, r.side[kSideLeft]) : 0.0;
    const double xFR = v.Axis() + v.Face(), xFL = v.Axis() - v.Face();
    double x1, x2;
    int orientation;
    if (through) {
        if (i == kSideRight) {
            x1 = xFR + tR;
            x2 = xFL - tL;
            orientation = 0;
        } else {
            x1 = xFR;
            x2 = xFL - tL;
            orientation = 2;
        }
    } else if (i == kSideRight) {
        x1 = xFR + tR;
        x2 = v.Axis() + r.main_beam.h / 2 - r.main_beam.t_fu;
        orientation = 0;
    } else {
        x1 = v.Axis() - r.main_beam.h / 2 + r.main_beam.t_fo;
        x2 = xFL - tL;
        orientation = 2;
    }
    const int nz = std::min(s.n_z_ht, kLayoutMaxRows);
    for (int k = 0; k < nz; ++k) {
        const double y = Row_Y(v.YE(i), s.e_z_ht, k);
        Bolt_Side(fa, x1, y, x2, y, orientation);
    }
    const double t_el = i == kSideRight ? tR : tL;
    const double xo = v.X(i, v.Face() + t_el + 2 * fa.t_k);
    const int ha = i == kSideRight ? 3 : 1;
    for (int k = 0; k < nz; ++k) {
        // Where the head's end is taken (by the bolt's own area, and in the
        // leg of two bolted cleats by the beam's bolt), the row's name goes
        // on along the row past the bolt's other end, on the main member's
        // side: beside the beam bolt's number "1 R1" read as one label.
        // Where that clears nothing, to the nearest free side.
        char text[16];
        std::snprintf(text, sizeof text, "R%d", k + 1);
        double x = xo, y = Row_Y(v.YE(i), s.e_z_ht, k);
        if (Label_Place_Onwards(&x, &y, 4, ha, text, Labels_Text_Height(), 0.0, -v.Sign(i), 0.0) == 0) {
            Label_Place(&x, &y, 4, ha, text, Labels_Text_Height(), 0.0, 0.0, 0.0);
        }
        Text(x, y, 4, ha, text);
    }
}

// Step 11.
void Draw_Axes(const ViewFrame& v) {
    const ConnectionRecord& r = *v.rec;
    for (int i = 0; i < 2; ++i) {
        if (!v.Present(i)) continue;
        const ConnectionSide& s = v.Side(i);
        const double y = v.YT(i) + s.beam.z_s;
        double u0 = v.Face();
        if (i == kSideRight && r.subcomponent_b) u0 -= r.main_beam.h;
        Axis_Line(v.blk, v.X(i, u0), y, v.X(i, v.HW[i]), y);
    }
    if (v.support == kSupportColumnFlange) Axis_Line(v.blk, v.Axis(), 0, v.Axis(), v.H);
}

// The level of the A-A cut of a side.
double AA_Level(const ViewFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    bool any = false;
    double y = 0;
    if (Has_Bolts_NT(v, i)) {
        y = Row_Y(v.YE(i), s.d_z, std::min(s.n_z, kLayoutMaxRows) - 1) - 0.6 * s.fastener_b.d_p;
        any = true;
    }
    if (Has_Bolts_HT(v, i)) {
        const double yh =
            Row_Y(v.YE(i), s.e_z_ht, std::min(s.n_z_ht, kLayoutMaxRows) - 1) - 0.6 * s.fastener_a.d_p;
        y = any ? std::min(y, yh) : yh;
        any = true;
    }
    if (!any) y = v.YT(i) + s.beam.z_s + s.e_z_w;
    return y;
}

// Whether the leader between the world points keeps 0.1 cm off every taken
// area (the texts, the bolts, the section marks' ends).
bool Leader_Keeps_Off_Texts(double x1, double y1, double x2, double y2) {
    const VuzGraphicState* g = VuzGraf_State();
    const double sx1 = x1 * g->x_scale, sy1 = y1 * g->y_scale, sx2 = x2 * g->x_scale, sy2 = y2 * g->y_scale;
    for (int k = 0; k < Labels_Count(); ++k) {
        const LabelArea a = Labels_Get(k);
        const LabelArea wide{a.x1 - 0.1, a.y1 - 0.1, a.x2 + 0.1, a.y2 + 0.1};
        if (Labels_Line_Crosses(wide, sx1, sy1, sx2, sy2)) return false;
    }
    return true;
}

// The cleats' names beside the leg's free bottom corner, written once the
// dimensions are drawn and before the section marks: they keep off the
// dimension numbers and lines, the section marks' ends, the bolts and the
// cleat's own edges, and cross no section line. Kept where that holds, or
// moved a short step; else the name goes out on a leader from the corner
// (straight down to straight outwards, the shortest that finds a clear
// place), which a far place without one would not tie to the cleat; else the
// nearest clear place; else, as before section lines counted, the nearest
// place clear of the rest.
void Draw_Cleat_Names(const ViewFrame& v) {
    if (!Cleats(v.type)) return;
    constexpr double kShortStep = 0.5;  // page cm a name moves without a leader
    constexpr double kRise = 0.05;      // page cm of the baseline over the leader's shelf
    constexpr double kLeaderReach = 4.0;  // page cm, the longest leader
    for (int i : {kSideLeft, kSideRight}) {
        if (!v.Present(i)) continue;
        const ConnectionSide& s = v.Side(i);
        if (s.cleat.kind != 1) continue;
        const double F = v.Face(), yE = v.YE(i), hc = s.cleat.h, ba = s.b_a;
        char text[96];
        std::snprintf(text, sizeof text, "%s-%d", Trimmed(s.cleat.name).text, Round_Int(ba));
        const int ha = i == kSideRight ? 3 : 1;
        const double height = Labels_Text_Height();
        const double x0 = v.X(i, F + hc + 0.2 / v.f), y0 = yE + ba;
        const double cx = v.X(i, F + hc), cy = yE + ba;  // the leg's free bottom corner
        double x = x0, y = y0;
        const int lines_before = Labels_Lines_Count();
        Labels_Add_Outline(v.X(i, F), yE, v.X(i, F + hc), yE + ba);
        const int outline = Labels_Lines_Count();
        bool leader = false;
        if (Draw_Sections_BC_On()) {
            const double xs = v.X(i, Section_Line_U(v, i)), m = 0.3 / v.f;
            Labels_Add_Line(xs, -m, xs, v.H + m);
            auto clear_at = [&](double px, double py) {
                return Labels_Area_Clear(Label_Text_Area(px, py, 2, ha, text, height, 0.0));
            };
            double tx = x, ty = y;
            Label_Place(&tx, &ty, 2, ha, text, height, 0.0, 0.0, 0.0);
            const bool near_clear = clear_at(tx, ty);
            const double moved = std::hypot(tx - x0, ty - y0) * v.f;
            if (!(near_clear && moved <= kShortStep + 1e-9)) {
                // On a leader: the knee at least 0.3 cm out from the corner.
                double best = 1e300, bx = 0.0, by = 0.0;
                for (const double deg : {0.0, 10.0, 20.0, 25.0, 30.0, 40.0, 45.0, 60.0, 90.0}) {
                    const double dx = v.Sign(i) * std::sin(deg * M_PI / 180.0), dy = std::cos(deg * M_PI / 180.0);
                    double kx = cx + dx * 0.3 / v.f, ky = cy + dy * 0.3 / v.f;
                    const LabelArea at = Label_Text_Area(kx, ky - kRise / v.f, 2, ha, text, height, 0.0);
                    if (!Labels_Area_Clear(at) &&
                        Label_Place_Area_Within(&kx, &ky, at, dx, dy, 0.0, kLeaderReach, true) == 0) {
                        continue;
                    }
                    if (!Leader_Keeps_Off_Texts(cx, cy, kx, ky)) continue;
                    const double length = std::hypot(kx - cx, ky - cy);
                    if (length < best - 1e-9) {
                        best = length;
                        bx = kx;
                        by = ky;
                    }
                }
                if (best < 1e300) {
                    leader = true;
                    tx = bx;
                    ty = by;
                }
            }
            if (leader || near_clear) {
                x = tx;
                y = ty;
            }
            Labels_Remove_Lines(outline);
        }
        if (!leader) Label_Place(&x, &y, 2, ha, text, height, 0.0, 0.0, 0.0);
        Labels_Remove_Lines(lines_before);
        if (leader) {
            // The leader from the corner and the shelf under the name.
            const StyleTable& st = Styles();
            const double w = Label_Text_Width(text, height) / v.f;
            Sketch_Line(cx, cy, x, y, st.black, 1);
            Sketch_Line(x, y, x + v.Sign(i) * w, y, st.black, 1);
            y -= kRise / v.f;
        }
        Text(x, y, 2, ha, text);
    }
}

// The secondary beams' names over their far ends, clear of the parts, the
// dimensions and the section lines.
void Draw_Beam_Names(const ViewFrame& v) {
    for (int i : {kSideLeft, kSideRight}) {
        if (!v.Present(i)) continue;
        const ConnectionSide& s = v.Side(i);
        if (Is_Hollow(s) || s.beam.kind != 1) continue;
        Name_Text(v.X(i, v.HW[i]), v.YT(i), 2, i == kSideRight ? 1 : 3, Trimmed(s.beam.name).text);
    }
}

// Where the side's section line B (C) crosses the beam, along the beam: just
// past the first bolt column, else half way along the beam's notched end.
double Section_Line_U(const ViewFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    if (Has_Bolts_NT(v, i)) return v.Face() + v.P(i) - s.d_y[0] + 0.6 * s.fastener_b.d_p;
    const double notch = std::max(Upper_Notch(s) ? s.a_o : 0.0, Lower_Notch(s) ? s.a_u : 0.0);
    return (v.BeamEnd(i) + notch + v.HW[i]) / 2;
}

// The section lines of the view, each with its size and end labels: A-A
// (on two sides each half at its own side's level), B-B and C-C.
template <typename Mark>
void For_Section_Marks(const ViewFrame& v, Mark mark) {
    const double m = 0.3 / v.f;
    if (Draw_Section_AA_On()) {
        if (v.Present(kSideRight) && v.Present(kSideLeft)) {
            mark(-m, AA_Level(v, kSideLeft), v.Axis(), AA_Level(v, kSideLeft), 0.2, "A", nullptr);
            mark(v.Axis(), AA_Level(v, kSideRight), v.W + m, AA_Level(v, kSideRight), 0.2, nullptr, "A");
        } else if (v.Present(kSideRight) || v.Present(kSideLeft)) {
            const double y = AA_Level(v, v.Present(kSideRight) ? kSideRight : kSideLeft);
            mark(-m, y, v.W + m, y, 0.2, "A", "A");
        }
    }
    if (Draw_Sections_BC_On()) {
        for (int i = 0; i < 2; ++i) {
            if (!v.Present(i)) continue;
            const double x = v.X(i, Section_Line_U(v, i));
            const char* label = i == kSideRight ? "B" : "C";
            mark(x, -m, x, v.H + m, i == kSideRight ? 0.2 : -0.2, label, label);
        }
    }
}

// The ends of the section marks (strokes, arrowheads and the letters'
// places beside them) are taken before the dimensions are drawn: their
// numbers and the cleats' names keep off them. Returns the number of areas
// taken, given back before the marks are drawn (the letters take their
// places then).
int Take_Section_Ends(const ViewFrame& v) {
    int taken = 0;
    For_Section_Marks(v, [&](double x1, double y1, double x2, double y2, double size, const char* l1,
                             const char* l2) { taken += VuzGraf_SectionMarkTakeEnds(x1, y1, x2, y2, size, l1, l2); });
    return taken;
}

// Step 12.
void Draw_Section_Marks(const ViewFrame& v) {
    const StyleTable& st = Styles();
    if (v.blk.plot_open) {
        Mirastel_SetLayer(4);
        Mirastel_SetLineType(2);
        Mirastel_SetPen(2);
    }
    Set_Sketch_Colour(st.grey);
    For_Section_Marks(v, VuzGraf_SectionMarkLine);
    if (Draw_Section_AA_On() && v.Present(kSideRight) && v.Present(kSideLeft)) {
        // The two halves of A-A joined along the axis.
        VuzGraf_SaveState();
        Set_Sketch_Colour(st.grey);
        VuzGraf_SetDash(3);
        Write_Sketch_Width(2);
        VuzGraf_Line(v.Axis(), AA_Level(v, kSideLeft), v.Axis(), AA_Level(v, kSideRight));
        VuzGraf_RestoreState();
    }
    Set_Sketch_Colour(st.black);
    if (v.blk.plot_open) {
        Mirastel_SetLayer(0);
        Mirastel_SetLineType(0);
        Mirastel_SetPen(1);
    }
}

// Step 13.
void Draw_Pivot(const ViewFrame& v) {
    const ConnectionRecord& r = *v.rec;
    if (r.subcomponent_b) return;
    if (!v.Present(kSideRight) && !v.Present(kSideLeft)) return;
    const StyleTable& st = Styles();
    FILE* g = VuzGraf_Stream();
    Stream_Printf(g, " 4 %d\n", 2);
    Stream_Printf(g, " 7 %d\n", 7);
    if (v.blk.plot_open) {
        Mirastel_SetLayer(4);
        Mirastel_SetPen(0);
    }
    const double d = 0.2 / v.f;
    for (int i = 0; i < 2; ++i) {
        if (!v.Present(i)) continue;
        const ConnectionSide& s = v.Side(i);
        Set_Sketch_Colour(st.blue);
        VuzGraf_Arc(v.X(i, s.e_x), v.YT(i) + s.beam.z_s + s.e_z_w, d, 0, 360);
    }
    const bool has_right = v.Present(kSideRight);
    const ConnectionSide& ref = v.Side(has_right ? kSideRight : kSideLeft);
    const double xl = -v.L / v.f, xr = v.W + v.R / v.f, yb = v.H + v.B / v.f;
    const double cx = has_right ? xl + d : xr - d, cy = yb - d;
    Set_Sketch_Colour(st.blue);
    VuzGraf_Arc(cx, cy, d, 0, 360);
    Set_Sketch_Colour(st.black);
    const double tx = has_right ? cx + 0.3 / v.f : cx - 0.3 / v.f;
    Text(tx, yb, 2, has_right ? 3 : 1, std::fabs(ref.e_z_w) <= 0.1 ? "Drehpunkt (Gelenk)" : "Drehpunkt");
    if (has_right && std::fabs(v.Side(kSideRight).e_z_w) > 0.1) {
        const ConnectionSide& s = v.Side(kSideRight);
        Set_Sketch_Colour(st.red);
        VuzGraf_Arc(v.X(kSideRight, s.e_x), v.YT(kSideRight) + s.beam.z_s, d, 0, 360);
        VuzGraf_Arc(cx, cy - 0.3 / v.f, d, 0, 360);
        Set_Sketch_Colour(st.black);
        Text(tx, cy - 0.3 / v.f, 4, 3, "Gelenk");
    }
    if (v.Present(kSideLeft) && std::fabs(v.Side(kSideLeft).e_z_w) > 0.1) {
        const ConnectionSide& s = v.Side(kSideLeft);
        Set_Sketch_Colour(st.red);
        VuzGraf_Arc(v.X(kSideLeft, s.e_x), v.YT(kSideLeft) + s.beam.z_s, d, 0, 360);
        const double lx = xl + d, ly = yb - 0.5 / v.f;
        VuzGraf_Arc(lx, ly, d, 0, 360);
        Set_Sketch_Colour(st.black);
        if (!has_right) Text(lx + 0.3 / v.f, ly, 4, 3, "Gelenk");
    }
    Set_Sketch_Colour(st.black);
    Stream_Printf(g, " 7 %d\n", 9);
    if (v.blk.plot_open) {
        Mirastel_SetLayer(0);
        Mirastel_SetPen(1);
    }
}

// The points of one dimension chain in their order. A point closer than
// 0.01 mm to the one before adds nothing (the writer would leave that
// segment out), so the text modes fall on the segments that are drawn.
struct Chain {
    double p[kLayoutMaxRows + 6] = {};
    int n = 0;
    void Add(double q) {
        if (n > 0 && std::fabs(q - p[n - 1]) < 0.01) return;
        if (n < static_cast<int>(sizeof p / sizeof p[0])) p[n++] = q;
    }
    // Text mode of segment k: the first puts its text before the chain when
    // it does not fit, the last behind it, the others and a lone segment
    // keep it in the middle.
    int Mode(int k) const {
        if (n == 2) return 0;
        if (k == 0) return -2;
        return k + 2 == n ? 2 : 0;
    }
    bool Any() const { return n >= 2; }
    // The points in their order along the line, for a chain whose points
    // need not come in order (a notch that ends before the flange's edge):
    // a chain that turned back would draw its segments over each other.
    void Sort(double sign) {
        std::sort(p, p + n, [sign](double a, double b) { return sign * a < sign * b; });
        int m = 0;
        for (int k = 0; k < n; ++k) {
            if (m > 0 && std::fabs(p[k] - p[m - 1]) < 0.01) continue;
            p[m++] = p[k];
        }
        n = m;
    }
};
// A chain down the column at x, or along the row at y.
void Chain_V(double x, const Chain& c) {
    for (int k = 0; k + 1 < c.n; ++k) VuzGraf_DimensionLength(x, c.p[k], x, c.p[k + 1], kDim, c.Mode(k));
}
void Chain_H(double y, const Chain& c) {
    for (int k = 0; k + 1 < c.n; ++k) VuzGraf_DimensionLength(c.p[k], y, c.p[k + 1], y, kDim, c.Mode(k));
}
// Whether the chain has the segment from a to b (either way).
bool Shows_Segment(const Chain& c, double a, double b) {
    for (int k = 0; k + 1 < c.n; ++k) {
        const double p = c.p[k], q = c.p[k + 1];
        if ((std::fabs(p - a) < 0.01 && std::fabs(q - b) < 0.01) || (std::fabs(p - b) < 0.01 && std::fabs(q - a) < 0.01)) {
            return true;
        }
    }
    return false;
}

// The dimension chains: per side, right side first, columns beside the
// content and rows above and below it, A apart.
void Draw_Dimensions(const ViewFrame& v) {
    const ConnectionRecord& r = *v.rec;
    const double A = 0.6 / v.f;
    for (int i : {kSideRight, kSideLeft}) {
        if (!v.Present(i)) continue;
        const ConnectionSide& s = v.Side(i);
        const double edge = i == kSideRight ? v.W : 0.0;
        const double sg = v.Sign(i);
        const double yT = v.YT(i), h = s.beam.h;
        const double F = v.Face(), ub = v.BeamEnd(i);
        // Column 1: the offset of the beam's top, the notch depths, the beam.
        {
            Chain c;
            if (s.h_o < -0.1 || (s.h_o > 0.1 && !r.subcomponent_a)) c.Add(-v.Y0);
            c.Add(yT);
            c.Add(yT + Effective_E_O(s));
            c.Add(yT + h - Effective_E_U(s));
            c.Add(yT + h);
            Chain_V(edge + sg * A, c);
        }
        // Column 2: the element within the main member's height.
        {
            Chain c;
            if (!r.subcomponent_a) c.Add(-v.Y0);
            c.Add(v.YE(i));
            c.Add(v.YE(i) + v.He(i));
            if (r.subcomponent_a) {
                c.Add(yT + h);
            } else {
                c.Add(r.main_height - v.Y0);
                if (s.h_u < -0.1) c.Add(r.main_height - v.Y0 - s.h_u);
            }
            Chain_V(edge + sg * 2 * A, c);
        }
        // Column 3: the rows of bolts at the secondary beam.
        if (Has_Bolts_NT(v, i)) {
            Chain c;
            c.Add(v.YE(i));
            const int nz = std::min(s.n_z, kLayoutMaxRows);
            for (int k = 0; k < nz; ++k) c.Add(Row_Y(v.YE(i), s.d_z, k));
            c.Add(v.YE(i) + v.He(i));
            Chain_V(edge + sg * 3 * A, c);
        }
        // Rows above: the gap, on a beam web on to the flange edge and the
        // notch end; the notch length in the second row.
        {
            Chain c;
            c.Add(v.X(i, F));
            c.Add(v.X(i, ub));
            if (v.support == kSupportBeamWeb) {
                const double flange = r.main_beam.b_fo / 2;
                if (!r.subcomponent_a && flange - ub > 0.1) c.Add(v.X(i, flange));
                if (Upper_Notch(s)) c.Add(v.X(i, ub + s.a_o));
            }
            c.Sort(sg);
            Chain_H(-A, c);
            // The notch's length has a row of its own unless the row above
            // shows it already (a notch that ends before the flange's edge).
            if (v.support == kSupportBeamWeb && Upper_Notch(s) && !Shows_Segment(c, v.X(i, ub), v.X(i, ub + s.a_o))) {
                Chain n;
                n.Add(v.X(i, ub));
                n.Add(v.X(i, ub + s.a_o));
                Chain_H(-2 * A, n);
            }
        }
        // Rows below, each in the next free row: the flange's edge, the
        // notch, the bolts, the element.
        Chain below[4];
        int rows = 0;
        if (v.support == kSupportBeamWeb) {
            Chain c;
            c.Add(v.X(i, ub));
            const double flange = r.main_beam.b_fu / 2;
            if (!r.subcomponent_a && flange - ub > 0.1) c.Add(v.X(i, flange));
            if (Lower_Notch(s)) c.Add(v.X(i, ub + s.a_u));
            c.Sort(sg);
            if (c.Any()) below[rows++] = c;
            if (Lower_Notch(s) && !Shows_Segment(c, v.X(i, ub), v.X(i, ub + s.a_u))) {
                Chain n;
                n.Add(v.X(i, ub));
                n.Add(v.X(i, ub + s.a_u));
                below[rows++] = n;
            }
        }
        if (Has_Bolts_NT(v, i)) {
            // From the element's free end over the columns to the beam end.
            Chain c;
            double u = F + v.P(i);
            c.Add(v.X(i, u));
            const int ny = std::min(s.n_y, kLayoutMaxRows);
            for (int k = 0; k < ny; ++k) {
                u -= s.d_y[k];
                c.Add(v.X(i, u));
            }
            c.Add(v.X(i, ub));
            below[rows++] = c;
        }
        if (Cleats(v.type) || v.type == kTypeFinPlate) {
            Chain c;
            c.Add(v.X(i, F));
            c.Add(v.X(i, F + v.P(i)));
            below[rows++] = c;
        }
        for (int k = 0; k < rows; ++k) {
            // A row's numbers stand beside its line, where the extension
            // lines of the rows above and below it may reach: those are
            // taken while the row is written, so that its numbers keep off
            // them (a bolt column's line ran into the number of the flange's
            // overhang above it).
            const double y = v.H + (k + 1) * A;
            const int from = Labels_Count();
            for (const int m : {k - 1, k + 1}) {
                if (m < 0 || m >= rows) continue;
                const Chain& c = below[m];
                const double ym = v.H + (m + 1) * A;
                for (int j = 0; j + 1 < c.n; ++j) VuzGraf_DimensionTakeExtensionLines(c.p[j], ym, c.p[j + 1], ym, kDim);
            }
            const int taken = Labels_Count() - from;
            Chain_H(y, below[k]);
            for (int j = taken - 1; j >= 0; --j) Labels_Remove(from + j);
        }
    }
    if (v.support == kSupportPlate && !r.subcomponent_b) {
        Chain c;
        c.Add(v.Axis() - v.Face());
        c.Add(v.Axis() + v.Face());
        Chain_H(v.H + A, c);
    }
}

}  // namespace

double Draw_Connection_View(FILE* list, int plot, double setting) {
    const ConnectionRecord& r = CalcConnectionRecord;
    ViewFrame v{};
    v.rec = &r;
    v.type = r.type;
    v.support = r.support;
    v.HW[kSideRight] = View_Half_Width(r, kSideRight);
    v.HW[kSideLeft] = View_Half_Width(r, kSideLeft);
    v.W = v.HW[0] + v.HW[1];
    double ho = 0.0, hu = 0.0;
    bool e_o = false, e_u = false;
    for (const ConnectionSide& s : r.side) {
        if (!s.present) continue;
        ho = std::min(ho, s.h_o);
        hu = std::min(hu, s.h_u);
        e_o = e_o || s.e_o != 0.0;
        e_u = e_u || s.e_u != 0.0;
    }
    v.Y0 = ho;
    v.H = r.main_height - ho - hu;
    if (!(v.W >= 1.0) || !(v.H >= 1.0)) return 0.0;

    v.L = View_Side_Margin(r, kSideLeft);
    v.R = View_Side_Margin(r, kSideRight);
    v.T = e_o ? 1.8 : 1.2;
    v.B = (Bottom_K(v.type) + 1) * 0.6 + (e_u ? 0.6 : 0.0);
    if (setting > 0.001) {
        v.f = 0.1 / setting;
    } else {
        const double w = 2 * std::max(v.HW[0], v.HW[1]);
        v.f = Round_Divisions(w, v.H, 16 - v.L - v.R, 22 - v.T - v.B, 1);
    }
    Set_Connection_View_Width(v.L + v.W * v.f + v.R);
    Set_Section_X_Offset(0.0);

    Init_Styles();
    v.blk = Open_Block(list, plot, 0, "HT", -v.L / v.f, v.H + v.B / v.f, v.W + v.R / v.f, -v.T / v.f,
                       v.f, true);
    Draw_Titles(v, setting);
    for (int i : {kSideLeft, kSideRight}) {
        if (!v.Present(i)) continue;
        Draw_Secondary_Beam(v, i);
        Draw_Element(v, i);
        Draw_Bolts_NT(v, i);
    }
    Draw_Main_Member(v);
    for (int i : {kSideRight, kSideLeft}) {
        if (v.Present(i)) Draw_Bolts_HT(v, i);
    }
    Draw_Axes(v);
    // The weld labels wait until every part is drawn.
    Labels_Write_Deferred();
    Draw_Pivot(v);
    const int ends_from = Labels_Count();
    const int ends = Take_Section_Ends(v);
    {
        // The section letters come last, so that they find the dimension
        // texts already in place and stand clear of them; the dimension and
        // extension lines are taken as lines they must not cross.
        LabelPartsSpan dimension_lines;
        Draw_Dimensions(v);
    }
    Draw_Cleat_Names(v);
    for (int k = ends - 1; k >= 0; --k) Labels_Remove(ends_from + k);
    {
        // The section lines are taken too: the beams' names, written last,
        // keep off them.
        LabelPartsSpan section_lines;
        Draw_Section_Marks(v);
    }
    Draw_Main_Member_Name(v);
    Draw_Beam_Names(v);
    // The view's lowest line carries the legend and the grades, so the next
    // drawing keeps the block's full space below it instead of moving up.
    Close_Block(v.blk, false);
    return 1.0 / v.f;
}
