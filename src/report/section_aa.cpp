// Section A-A of the connection (see connection_drawings.h): the plan of the
// joint at the level marked in the view, at the view's scale. x is the
// view's frame (main-member axis at HW_L, content 0 .. W); y runs across the
// secondary beams from the content's top edge, their axis at y_c = H/2. A
// side is built in u, the distance from the axis, as in the view.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/tool_file.h"
#include "drawing/bolt_sketch.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "drawing/sketch_figures.h"
#include "drawing/sketch_primitives.h"
#include "joint/connection_record.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawing_common.h"
#include "report/connection_drawings.h"
#include "section/section_values.h"

using namespace conn_draw;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kDim = 0.1;

struct PlanFrame {
    const ConnectionRecord* rec;
    int type, support;
    double HW[2];
    double W, H, L, R, f;
    Block blk;
    double Axis() const { return HW[1]; }
    double yc() const { return H / 2; }
    double Sign(int i) const { return i == kSideRight ? 1.0 : -1.0; }
    double X(int i, double u) const { return Axis() + Sign(i) * u; }
    const ConnectionSide& Side(int i) const { return rec->side[i]; }
    bool Present(int i) const { return rec->side[i].present != 0; }
    double Face() const { return rec->e_HT; }
    double BeamEnd(int i) const { return Face() + Side(i).s; }
    double P(int i) const { return Side_Element_Projection(type, &Side(i)); }
};

// Thickness of the element's stem in the slot of a hollow beam.
double Stem(int type, const ConnectionSide& s) {
    if (Cleats(type)) return s.cleat.t_w;
    if (type == kTypeFinPlate) return s.plates[kFinPlate].t;
    return 0.0;
}

double Element_Width(int type, const ConnectionSide& s) {
    switch (type) {
        case kTypeEndPlate: return s.plates[kEndPlate].b;
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: return Is_Hollow(s) ? s.cleat.b_fo : 2 * (s.beam.t_w / 2 + s.cleat.b_fo);
        case kTypeFinPlate: return 2 * (s.beam.t_w / 2 + s.plates[kFinPlate].t);
        default: return 0.0;
    }
}

void Text(double x, double y, int va, int ha, const char* text) {
    VuzGraf_TextAlignedF(x, y, va, ha, "%s", text);
}

void Draw_Main_Member(const PlanFrame& v) {
    const ConnectionRecord& r = *v.rec;
    if (r.subcomponent_b) return;
    const SectionRecord& mb = r.main_beam;
    const StyleTable& st = Styles();
    const double ax = v.Axis();
    if (v.support == kSupportColumnFlange) {
        SectionSketchParams p;
        Init_Section_Sketch_Params(&p);
        p.section = &mb;
        p.x = ax - mb.h / 2;
        p.y = v.yc();
        p.scale = 1.0 / v.f;
        p.fill_colour = st.blue;
        p.line_width = 2;
        p.line_colour = st.black;
        p.rotation = 90.0;
        Sketch_Section(&p, v.blk.list, 0, 0, 0);
        if (mb.kind == 1) {
            const Name n = Trimmed(mb.name);
            Name_Text(ax, v.yc() - mb.t_w / 2, 2, 4, n.text);
        }
        return;
    }
    if (v.support == kSupportBeamWeb) {
        Sketch_Rectangle(ax - mb.b_fu / 2, 0, ax + mb.b_fu / 2, v.H, st.column.fill, st.column.code, 0,
                         st.black);
        Sketch_Rectangle(ax - mb.t_w / 2, 0, ax + mb.t_w / 2, v.H, st.flange.fill, st.flange.code, 0,
                         st.black);
    } else {
        Sketch_Rectangle(ax - mb.t_w / 2, 0, ax + mb.t_w / 2, v.H, st.column.fill, st.column.code, 0,
                         st.black);
    }
    Sketch_Line(ax - mb.t_w / 2, 0, ax - mb.t_w / 2, v.H, st.black, 2);
    Sketch_Line(ax + mb.t_w / 2, 0, ax + mb.t_w / 2, v.H, st.black, 2);
    if (v.support == kSupportBeamWeb && mb.kind == 1) {
        const Name n = Trimmed(mb.name);
        Name_Text(ax + mb.t_w / 2 + 0.2 / v.f, 0, 0, 3, n.text);
    }
}

void Draw_Beam(const PlanFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    const StyleTable& st = Styles();
    const bool right = i == kSideRight;
    const double yc = v.yc(), uE = v.HW[i], ub = v.BeamEnd(i);
    const double xE = v.X(i, uE), xb = v.X(i, ub);
    const Name n = Trimmed(s.beam.name);
    if (!Is_Hollow(s)) {
        const bool lo = Lower_Notch(s);
        const double u0 = lo ? ub + s.a_u : ub;
        const double bu = s.beam.b_fu, tw = s.beam.t_w;
        Sketch_Rectangle(v.X(i, u0), yc - bu / 2, xE, yc + bu / 2, st.web_face.fill, st.web_face.code, 0,
                         st.black);
        Labels_Hide_Lines(v.X(i, u0), yc - bu / 2, xE, yc + bu / 2);  // the main member's edges under it
        if (s.beam.kind == 1) Name_Text(xE - v.Sign(i) * 0.2 / v.f, yc - bu / 2, 0, right ? 1 : 3, n.text);
        Sketch_Rectangle(xb, yc - tw / 2, xE, yc + tw / 2, st.flange.fill, st.flange.code, 0, st.black);
        Sketch_Line(xb, yc - tw / 2, xE, yc - tw / 2, st.black, 2);
        Sketch_Line(xb, yc + tw / 2, xE, yc + tw / 2, st.black, 2);
        Sketch_Line(xb, yc - tw / 2, xb, yc + tw / 2, st.black, 2);
        double f1 = 0, f2 = 0;
        Section_Corner_Fillets(&s.beam, &f1, &f2, nullptr, nullptr);
        if (f2 > 0.01) {
            for (double sg : {-1.0, 1.0}) {
                const double y = yc + sg * (tw / 2 + f2);
                Hidden_Line(v.blk, v.X(i, u0), y, xE, y, st.grey, true);
            }
        }
        return;
    }
    // The slotted hollow section: eight points with the slot on the axis.
    const double h = s.beam.h, ts = Stem(v.type, s), uP = v.Face() + v.P(i);
    const double px[8] = {xb, xE, xE, xb, xb, v.X(i, uP), v.X(i, uP), xb};
    const double py[8] = {yc - h / 2, yc - h / 2, yc + h / 2, yc + h / 2,
                          yc + ts / 2, yc + ts / 2, yc - ts / 2, yc - ts / 2};
    Sketch_Polygon(8, px, py, st.web_face.fill, st.web_face.code, 0, st.black);
    if (s.beam.kind == 1) Name_Text(xE - v.Sign(i) * 0.2 / v.f, yc - h / 2, 2, right ? 1 : 3, n.text);
    for (double y : {yc - h / 2 + s.beam.t_w, yc + h / 2 - s.beam.t_w}) {
        Hidden_Line(v.blk, xb, y, xE, y, st.black, false);
    }
    for (int k = 0; k < 8; ++k) {
        if (k == 1) continue;  // the far end stays open
        Sketch_Line(px[k], py[k], px[(k + 1) % 8], py[(k + 1) % 8], st.black, 2);
    }
    if (s.a_w2 > 0.1) {
        const double a = s.a_w2 * kSqrt2, xP = v.X(i, uP);
        Sketch_Rectangle(xb, yc - ts / 2 - a, xP, yc - ts / 2, st.weld.fill, st.weld.code, 1, st.grey);
        Sketch_Rectangle(xb, yc + ts / 2, xP, yc + ts / 2 + a, st.weld.fill, st.weld.code, 1, st.grey);
        Sketch_Rectangle(xP, yc - ts / 2 - a, v.X(i, uP + a), yc + ts / 2 + a, st.weld.fill,
                         st.weld.code, 1, st.grey);
        Weld_Label(v.blk, xP, yc - ts / 2 - a, s.a_w2, right ? 0 : 1);
    }
}

void Cleat_Sketch(const PlanFrame& v, int i, double x, double y, bool flip, double rotation) {
    const StyleTable& st = Styles();
    SectionSketchParams p;
    Init_Section_Sketch_Params(&p);
    p.section = &v.Side(i).cleat;
    p.x = x;
    p.y = y;
    p.scale = 1.0 / v.f;
    p.fill_colour = st.element.fill;
    p.line_width = 2;
    p.line_colour = st.black;
    p.flip = flip ? 1 : 0;
    p.mirror = i == kSideLeft ? 1 : 0;
    p.rotation = rotation;
    Sketch_Section(&p, v.blk.list, 0, 0, 0);
}

void Draw_Element(const PlanFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    const ConnectionRecord& r = *v.rec;
    const StyleTable& st = Styles();
    const bool right = i == kSideRight;
    const double yc = v.yc(), tw = s.beam.t_w, F = v.Face(), xF = v.X(i, F);
    const bool hollow = Is_Hollow(s);
    if (Cleats(v.type) && !hollow) {
        Cleat_Sketch(v, i, xF, yc - tw / 2, false, 0.0);
        Cleat_Sketch(v, i, xF, yc + tw / 2, true, 0.0);
        if (v.type == kTypeCleatsBoltedWelded) {
            const double xh = v.X(i, F + s.cleat.h);
            if (s.a_w > 0.1) {
                const double a = s.a_w * kSqrt2;
                const int o1 = right ? 0 : 1, o2 = right ? 3 : 2;
                Sketch_Weld_Triangle_Oriented(xh, yc - tw / 2, a, o1, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, xh, yc - tw / 2, s.a_w, o1);
                Sketch_Weld_Triangle_Oriented(xh, yc + tw / 2, a, o2, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, xh, yc + tw / 2, s.a_w, o2);
            }
            if (s.web_reinforced && s.a_w2 > 0.1) {
                const double a = s.a_w2 * kSqrt2, xb = v.X(i, v.BeamEnd(i));
                if (!(tw / 2 + 0.001 > a)) {
                    // One front weld across the web, reaching a_w2 toward the main member.
                    Sketch_Rectangle(v.X(i, v.BeamEnd(i) - s.a_w2), yc - tw / 2, xb, yc + tw / 2,
                                     st.weld.fill, st.weld.code, 1, st.black);
                } else {
                    Sketch_Weld_Triangle_Oriented(xb, yc - tw / 2, a, right ? 2 : 3, st.weld.fill, 1,
                                                  st.black);
                    Sketch_Weld_Triangle_Oriented(xb, yc + tw / 2, a, right ? 1 : 0, st.weld.fill, 1,
                                                  st.black);
                }
                Weld_Label(v.blk, xb, yc - tw / 2, s.a_w2, right ? 0 : 1);
                Weld_Label(v.blk, xb, yc + tw / 2, s.a_w2, right ? 3 : 2);
            }
        }
        if (s.cleat.kind == 1) {
            const Name n = Trimmed(s.cleat.name);
            const double xh = v.X(i, F + s.cleat.h);
            double dy = 0.1 / v.f;
            if (!right) {
                dy = std::max(dy, s.fastener_b.t_k + Washer(s.fastener_b));
            }
            const int ha = right ? 3 : 1;  // reading away from the main member
            const double x = xh, y = yc + tw / 2 + s.cleat.t_w + dy, sign = v.Sign(i);
            if (v.type == kTypeCleatsBolted) {
                // Clear of the bolts and of the other side's name: moved out
                // along the cleat, away from the main member.
                double px = x, py = y;
                Label_Place_Onwards(&px, &py, 0, ha, n.text, Labels_Text_Height(), 0.0, sign, 0.0);
                Text(px, py, 0, ha, n.text);
            } else {
                // Written after the weld labels at the cleat's end, which
                // lead from the welds beside it: moved out along the cleat
                // and away from the web, by the smallest step that clears
                // the bolts and those labels with their leaders.
                Labels_Defer([=] {
                    double px = x, py = y;
                    Label_Place_Between(&px, &py, 0, ha, n.text, Labels_Text_Height(), sign, 0.0, 0.0, 1.0);
                    Text(px, py, 0, ha, n.text);
                });
            }
        }
    } else if (Cleats(v.type)) {
        Cleat_Sketch(v, i, xF, yc, false, 90.0);
        if (s.cleat.kind == 1) {
            const Name n = Trimmed(s.cleat.name);
            Text(v.X(i, F + v.P(i)), yc - Stem(v.type, s) / 2, 2, 3, n.text);
        }
    } else if (v.type == kTypeEndPlate) {
        const PlateRecord& p = s.plates[kEndPlate];
        const double xo = v.X(i, F + p.t);
        Sketch_Rectangle(xF, yc - p.b / 2, xo, yc + p.b / 2, st.element.fill, st.element.code, 2, st.black);
        if (s.a_w > 0.1) {
            const double a = s.a_w * kSqrt2;
            const int o1 = right ? 0 : 1, o2 = right ? 3 : 2;
            Sketch_Weld_Triangle_Oriented(xo, yc - tw / 2, a, o1, st.weld.fill, 1, st.black);
            Weld_Label(v.blk, xo, yc - tw / 2, s.a_w, o1);
            Sketch_Weld_Triangle_Oriented(xo, yc + tw / 2, a, o2, st.weld.fill, 1, st.black);
            Weld_Label(v.blk, xo, yc + tw / 2, s.a_w, o2);
        }
    } else if (v.type == kTypeFinPlate) {
        const PlateRecord& p = s.plates[kFinPlate];
        const double y1 = hollow ? yc - p.t / 2 : yc + tw / 2, y2 = y1 + p.t;
        const double x2 = v.X(i, F + p.l);
        if (r.subcomponent_b) {
            const double x1 = -v.L / v.f;
            Sketch_Rectangle(x1, y1, x2, y2, st.element.fill, st.element.code, -1, -1);
            Sketch_Line(x1, y1, x2, y1, st.black, 2);
            Sketch_Line(x2, y1, x2, y2, st.black, 2);
            Sketch_Line(x1, y2, x2, y2, st.black, 2);
        } else {
            Sketch_Rectangle(xF, y1, x2, y2, st.element.fill, st.element.code, 2, st.black);
            if (s.a_w > 0.1) {
                const double a = s.a_w * kSqrt2;
                const int o1 = right ? 0 : 1, o2 = right ? 3 : 2;
                Sketch_Weld_Triangle_Oriented(xF, y1, a, o1, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, xF, y1, s.a_w, o1);
                Sketch_Weld_Triangle_Oriented(xF, y2, a, o2, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, xF, y2, s.a_w, o2);
            }
        }
    }
}

// With areas_only the bolts are not drawn; their areas are taken, so that
// the labels drawn before them stand clear of them.
void Draw_Bolts_NT(const PlanFrame& v, int i, bool areas_only = false) {
    const ConnectionSide& s = v.Side(i);
    if (!(v.type == kTypeCleatsBolted || v.type == kTypeFinPlate) || Is_Hollow(s)) return;
    const StyleTable& st = Styles();
    const FastenerRecord& fb = s.fastener_b;
    const double yc = v.yc(), tw = s.beam.t_w;
    double y1, y2;
    double ey[2][2];
    int ne;
    if (v.type == kTypeCleatsBolted) {
        y1 = yc - tw / 2 - s.cleat.t_w;
        y2 = yc + tw / 2 + s.cleat.t_w;
        ey[0][0] = y1, ey[0][1] = yc - tw / 2;
        ey[1][0] = yc + tw / 2, ey[1][1] = y2;
        ne = 2;
    } else {
        y1 = yc - tw / 2;
        y2 = yc + tw / 2 + s.plates[kFinPlate].t;
        ey[0][0] = yc + tw / 2, ey[0][1] = y2;
        ne = 1;
    }
    const bool slot = fb.hole_kind == kHoleShortSlotAcross || fb.hole_kind == kHoleLongSlotAcross;
    const double r = (fb.d + fb.clearance + fb.enlarged_clearance) / 2;
    double u = v.Face() + v.P(i);
    const int ny = std::min(s.n_y, kLayoutMaxRows);
    for (int c = 0; c < ny; ++c) {
        u -= s.d_y[c];
        const double x = v.X(i, u);
        if (areas_only) {
            Take_Bolt_Side_Area(fb, x, y1, x, y2);
            continue;
        }
        if (slot) {
            for (int e = 0; e < ne; ++e) {
                Sketch_Rectangle(x - r, ey[e][0], x + r, ey[e][1], st.hole.fill, st.hole.code, 2, st.black);
            }
        }
        Bolt_Side(fb, x, y1, x, y2, 3);
    }
}

// The offsets of the bolts at the main member from the axis: the outer
// pair and, with four in a row, the inner pair.
int Bolt_Offsets(const PlanFrame& v, const ConnectionSide& s, double o[2]) {
    o[0] = Element_Edge(v.type, s) - s.e_x0_ht;
    if (s.n_x_ht >= 3) {
        o[1] = o[0] - s.p_x_ht;
        return 2;
    }
    return 1;
}

void Draw_Dimensions(const PlanFrame& v, int i) {
    const ConnectionSide& s = v.Side(i);
    const double A = 0.6 / v.f, yc = v.yc(), tw = s.beam.t_w;
    const bool right = i == kSideRight;
    const double x = right ? v.W + A : -A;
    const bool hollow = Is_Hollow(s);
    if (Cleats(v.type)) {
        if (!right && v.Present(kSideRight)) return;
        double o[2];
        const int n = Bolt_Offsets(v, s, o);
        const double inner = n == 2 ? o[1] : o[0];
        if (n == 2) VuzGraf_DimensionLength(x, yc - o[0], x, yc - o[1], kDim, 0);
        if (!hollow) {
            VuzGraf_DimensionLength(x, yc - inner, x, yc - tw / 2, kDim, 0);
            VuzGraf_DimensionLength(x, yc + tw / 2, x, yc + o[0], kDim, 0);
        } else if (right) {
            VuzGraf_DimensionLength(x, yc - inner, x, yc + inner, kDim, 0);
        }
        if (right) {
            VuzGraf_DimensionLength(v.W + 2 * A, yc - o[0], v.W + 2 * A, yc, kDim, 0);
            VuzGraf_DimensionLength(v.W + 2 * A, yc, v.W + 2 * A, yc + o[0], kDim, 0);
        }
    } else if (v.type == kTypeEndPlate) {
        const double b = s.plates[kEndPlate].b;
        VuzGraf_DimensionLength(x, yc - b / 2, x, yc + b / 2, kDim, -2);
    } else if (v.type == kTypeFinPlate) {
        const double t = s.plates[kFinPlate].t;
        if (!hollow) {
            VuzGraf_DimensionLength(x, yc - tw / 2, x, yc + tw / 2, kDim, -2);
            VuzGraf_DimensionLength(x, yc + tw / 2, x, yc + tw / 2 + t, kDim, 2);
        } else {
            const double h = s.beam.h;
            VuzGraf_DimensionLength(x, yc - h / 2, x, yc - t / 2, kDim, -2);
            VuzGraf_DimensionLength(x, yc - t / 2, x, yc + t / 2, kDim, 0);
            VuzGraf_DimensionLength(x, yc + t / 2, x, yc + h / 2, kDim, 2);
        }
    }
}

void Draw_Bolts_HT(const PlanFrame& v, bool areas_only = false) {
    if (!(Cleats(v.type) || v.type == kTypeEndPlate)) return;
    const ConnectionRecord& r = *v.rec;
    const double yc = v.yc();
    const double tR = v.Present(kSideRight) ? Element_Thickness_HT(v.type, v.Side(kSideRight)) : 0.0;
    const double tL = v.Present(kSideLeft) ? Element_Thickness_HT(v.type, v.Side(kSideLeft)) : 0.0;
    const double xFR = v.Axis() + v.Face(), xFL = v.Axis() - v.Face();
    auto row = [&](const ConnectionSide& s, double x1, double x2, int orientation) {
        double o[2];
        const int n = Bolt_Offsets(v, s, o);
        for (int k = 0; k < n; ++k) {
            for (double y : {yc - o[k], yc + o[k]}) {
                if (areas_only) {
                    Take_Bolt_Side_Area(s.fastener_a, x1, y, x2, y);
                } else {
                    Bolt_Side(s.fastener_a, x1, y, x2, y, orientation);
                }
            }
        }
    };
    if (v.support != kSupportColumnFlange) {
        if (v.Present(kSideRight)) {
            row(v.Side(kSideRight), xFR + tR, xFL - tL, 0);
        } else if (v.Present(kSideLeft)) {
            row(v.Side(kSideLeft), xFR, xFL - tL, 2);
        }
        return;
    }
    const SectionRecord& mb = r.main_beam;
    if (v.Present(kSideRight)) row(v.Side(kSideRight), xFR + tR, v.Axis() + mb.h / 2 - mb.t_fu, 0);
    if (v.Present(kSideLeft)) row(v.Side(kSideLeft), v.Axis() - mb.h / 2 + mb.t_fo, xFL - tL, 2);
}

}  // namespace

void Draw_Section_AA(FILE* list, int plot, double view_scale) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (!(view_scale >= 0.001) || !Draw_Section_AA_On()) return;
    PlanFrame v{};
    v.rec = &r;
    v.type = r.type;
    v.support = r.support;
    v.HW[kSideRight] = View_Half_Width(r, kSideRight);
    v.HW[kSideLeft] = View_Half_Width(r, kSideLeft);
    v.W = v.HW[0] + v.HW[1];
    if (r.support == kSupportColumnFlange) {
        double h = std::max(r.main_beam.b_fo, r.main_beam.b_fu);
        for (const ConnectionSide& s : r.side) {
            if (!s.present) continue;
            h = std::max(h, std::max(std::max(s.beam.b_fo, s.beam.b_fu), Element_Width(r.type, s)));
        }
        v.H = h;
    } else if (r.support == kSupportPlate && r.subcomponent_b) {
        const ConnectionSide& s = r.side[kSideRight];
        v.H = 2 * (s.beam.t_w + Stem(r.type, s));
    } else {
        v.H = std::max(v.HW[0], v.HW[1]);
    }
    if (!(v.W >= 1.0) || !(v.H >= 1.0)) return;
    v.f = 1.0 / view_scale;
    v.L = View_Side_Margin(r, kSideLeft);
    v.R = View_Side_Margin(r, kSideRight);

    Init_Styles();
    v.blk = Open_Block(list, plot, 1, "A-A", -v.L / v.f, v.H + 0.6 / v.f, v.W + v.R / v.f, -0.6 / v.f, v.f,
                       true);
    Draw_Main_Member(v);
    // The bolts are drawn over the parts, after their weld labels; their
    // areas are taken first, so that those labels keep clear of them.
    for (int i : {kSideRight, kSideLeft}) {
        if (v.Present(i)) Draw_Bolts_NT(v, i, true);
    }
    Draw_Bolts_HT(v, true);
    for (int i : {kSideRight, kSideLeft}) {
        if (!v.Present(i)) continue;
        Draw_Beam(v, i);
        Draw_Element(v, i);
        Plot_Pen(v.blk, 0);
        Draw_Bolts_NT(v, i);
        Draw_Dimensions(v, i);
        Plot_Pen(v.blk, 1);
    }
    Plot_Pen(v.blk, 0);
    Draw_Bolts_HT(v);
    Labels_Write_Deferred();  // the weld labels, once every part is drawn
    Text(-v.L / v.f, -0.6 / v.f, 0, 3, "Schnitt A-A:");
    Close_Block(v.blk, true);
}
