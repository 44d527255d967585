// Sections B-B (right side) and C-C (left side) of the connection (see
// connection_drawings.h): each side's secondary beam cut across, seen toward
// the main member, with the face of the main member, the connecting element
// at it, the bolts and the dimension chains.
//
// Frame of a block: x = 0 .. W with the secondary beam's web axis at
// x_c = W/2; y grows downward from Y_0 = min(0, h_o of the present sides)
// (0 at the column top for a column support).

#include <algorithm>
#include <cmath>

#include "base/tool_file.h"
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
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawing_common.h"
#include "report/connection_drawings.h"

using namespace conn_draw;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kDim = 0.1;
constexpr double kPageWidth = 18.0;  // cm

struct SectionFrame {
    const ConnectionRecord* rec;
    int type, support;
    double W, H, Y0;
    double L, R, T, B;
    double f;
    Block blk;
    double xc() const { return W / 2; }
};

void Text(double x, double y, int va, int ha, const char* text) {
    VuzGraf_TextAlignedF(x, y, va, ha, "%s", text);
}

// Columns of the bolts at the main member, as x, in the numbering order of
// one row; numbers right (anchor 3) or left (anchor 1).
int Main_Member_Columns(const SectionFrame& v, const ConnectionSide& s, double x[8], int anchor[8]) {
    const double xc = v.xc();
    const double o1 = Element_Edge(v.type, s) - s.e_x0_ht;
    int n = 0;
    if (Cleats(v.type)) {
        const int per_leg = std::min(s.n_x_ht / 2, 2);
        for (int j = 0; j < per_leg; ++j) {
            const double o = j == 0 ? o1 : o1 - s.p_x_ht;
            x[n] = xc + o;
            anchor[n++] = 3;
            x[n] = xc - o;
            anchor[n++] = 1;
        }
    } else if (v.type == kTypeEndPlate) {
        const double b = s.plates[kEndPlate].b;
        if (s.n_x_ht >= 3) {
            const double steps[3] = {s.p_x_ht, 2 * (b / 2 - s.p_x_ht - s.e_x0_ht), s.p_x_ht};
            double xx = xc + o1;
            const int cols = std::min(s.n_x_ht, 4);
            for (int k = 0; k < cols; ++k) {
                x[n] = xx;
                anchor[n++] = 3;
                if (k < 3) xx -= steps[k];
            }
        } else {
            x[n] = xc + o1;
            anchor[n++] = 3;
            if (s.n_x_ht == 2) {
                x[n] = xc - o1;
                anchor[n++] = 3;
            }
        }
    }
    return n;
}

void Draw_Main_Member(const SectionFrame& v) {
    const SectionRecord& mb = v.rec->main_beam;
    const StyleTable& st = Styles();
    if (v.support == kSupportColumnFlange) {
        const double x1 = v.xc() - mb.b_fu / 2, x2 = v.xc() + mb.b_fu / 2;
        Sketch_Rectangle(x1, 0, x2, v.H, st.column.fill, st.column.code, -1, -1);
        Sketch_Line(x1, 0, x1, v.H, st.black, 1);
        Sketch_Line(x2, 0, x2, v.H, st.black, 1);
        return;
    }
    const double top = -v.Y0, bottom = -v.Y0 + mb.h;
    Sketch_Rectangle(0, top, v.W, bottom, st.column.fill, st.column.code, 0, st.black);
    if (v.support == kSupportPlate) {
        Sketch_Line(0, top, v.W, top, st.black, 2);
        Sketch_Line(0, bottom, v.W, bottom, st.black, 2);
        return;
    }
    // The bottom flange with its own thickness t_u.
    const double to = mb.t_fo, tu = mb.t_fu;
    Sketch_Rectangle(0, top, v.W, top + to, st.flange.fill, st.flange.code, 0, st.black);
    Sketch_Line(0, top, v.W, top, st.black, 2);
    Sketch_Line(0, top + to, v.W, top + to, st.black, 2);
    Sketch_Rectangle(0, bottom - tu, v.W, bottom, st.flange.fill, st.flange.code, 0, st.black);
    Sketch_Line(0, bottom - tu, v.W, bottom - tu, st.black, 2);
    Sketch_Line(0, bottom, v.W, bottom, st.black, 2);
    if (mb.kind == 1) {
        const Name n = Trimmed(mb.name);
        Name_Text(0.2 / v.f, top + to + 0.02 / v.f, 0, 3, n.text);
    }
}

void Draw_Element(const SectionFrame& v, int side, const ConnectionSide& s) {
    const StyleTable& st = Styles();
    const double xc = v.xc(), tw = s.beam.t_w;
    const double yT = s.h_o - v.Y0, yE = yT + s.ue_o;
    const bool hollow = Is_Hollow(s);
    if (Cleats(v.type) && !hollow) {
        const double ba = s.b_a;
        for (int k = 0; k < 2; ++k) {
            const double sg = k == 0 ? 1.0 : -1.0;
            const double xw = xc + sg * tw / 2;
            Sketch_Rectangle(xw, yE, xw + sg * s.cleat.b_fo, yE + ba, st.element.fill, st.element.code, 1,
                             st.black);
            Sketch_Rectangle(xw, yE, xw + sg * s.cleat.t_w, yE + ba, st.flange.fill, st.flange.code, 2,
                             st.black);
        }
        if (s.cleat.kind == 1) {
            // The name crosses no edge of the two cleats.
            const Name n = Trimmed(s.cleat.name);
            const int lines_before = Labels_Lines_Count();
            for (int k = 0; k < 2; ++k) {
                const double xw = xc + (k == 0 ? 1.0 : -1.0) * tw / 2;
                Labels_Add_Outline(xw, yE, xw + (k == 0 ? 1.0 : -1.0) * s.cleat.b_fo, yE + ba);
            }
            double x = xc + tw / 2 + s.cleat.b_fo - 0.5 / v.f, y = yE + ba;
            Label_Place(&x, &y, 2, 3, n.text, Labels_Text_Height(), 0.0, 0.0, 0.0);
            Labels_Remove_Lines(lines_before);
            Text(x, y, 2, 3, n.text);
        }
        if (v.type == kTypeCleatsBoltedWelded && s.a_w > 0.1) {
            const double a = s.a_w * kSqrt2;
            const struct {
                double x, y;
                int o;
            } w[4] = {{xc + tw / 2, yE, 0}, {xc + tw / 2, yE + ba, 3}, {xc - tw / 2, yE, 1},
                      {xc - tw / 2, yE + ba, 2}};
            for (const auto& c : w) {
                Sketch_Weld_Triangle_Oriented(c.x, c.y, a, c.o, st.weld.fill, 1, st.black);
                Weld_Label(v.blk, c.x, c.y, s.a_w, c.o);
            }
        }
    } else if (Cleats(v.type)) {
        const double hw = tw / 2 + s.cleat.b_fo / 2;
        Sketch_Rectangle(xc - hw, yE, xc + hw, yE + s.b_a, st.element.fill, st.element.code, 1, st.black);
    } else if (v.type == kTypeEndPlate) {
        const PlateRecord& p = s.plates[kEndPlate];
        const double x1 = xc - p.b / 2, x2 = xc + p.b / 2;
        Sketch_Rectangle(x1, yE, x2, yE + p.l, st.element.fill, st.element.code, 2, st.black);
        // "Blech" over its sizes beside the plate, both moved alike, written
        // once the bolts and their numbers are drawn, clear of them.
        const double xt = (v.W - x2) * v.f < 0.2 ? x2 - 0.2 / v.f : x2, yt = yE + p.l;
        const double lift = 0.3 / v.f;
        char sizes[96];
        std::snprintf(sizes, sizeof sizes, "%.0lfx%.0lfx%.0lf", p.l, p.b, p.t);
        Labels_Defer([xt, yt, lift, sizes] {
            double x = xt, y = yt;
            const double height = Labels_Text_Height();
            Label_Place_Area(&x, &y,
                             Labels_Union(Label_Text_Area(x, y, 2, 3, sizes, height, 0.0),
                                          Label_Text_Area(x, y - lift, 2, 3, "Blech", height, 0.0)),
                             0.0, 0.0);
            Text(x, y, 2, 3, sizes);
            Text(x, y - lift, 2, 3, "Blech");
        });
        if (s.a_w > 0.1) {
            const double a = s.a_w * kSqrt2;
            const double top = std::max(s.beam.t_fo, Effective_E_O(s));
            const double bottom = std::max(s.beam.t_fu, Effective_E_U(s));
            const double y1 = yT + std::max(s.ue_o, top);
            double len = p.l;
            if (top > s.ue_o) len -= top - s.ue_o;
            if (bottom > s.ue_u) len -= bottom - s.ue_u;
            Sketch_Rectangle(xc + tw / 2, y1, xc + tw / 2 + a, y1 + len, st.weld.fill, st.weld.code, 1,
                             st.grey);
            Sketch_Rectangle(xc - tw / 2 - a, y1, xc - tw / 2, y1 + len, st.weld.fill, st.weld.code, 1,
                             st.grey);
            // At the seams' lower end, out and down: at their middle the
            // bolt rows beside the web stand in the way, and the label went
            // out over the bolts on a long leader.
            Weld_Label(v.blk, xc + tw / 2 + a, y1 + len, s.a_w, 3);
            Weld_Label(v.blk, xc - tw / 2 - a, y1 + len, s.a_w, 2);
        }
    } else if (v.type == kTypeFinPlate) {
        const PlateRecord& p = s.plates[kFinPlate];
        double x1, x2;
        if (hollow) {
            x1 = xc - p.t / 2;
            x2 = xc + p.t / 2;
        } else if (side == kSideRight) {
            x1 = xc - tw / 2 - p.t;
            x2 = xc - tw / 2;
        } else {
            x1 = xc + tw / 2;
            x2 = xc + tw / 2 + p.t;
        }
        if (s.a_w > 0.1) {
            const double w = std::trunc(s.a_w * kSqrt2);
            Sketch_Rectangle(x1 - w, yE, x1, yE + p.b, st.weld.fill, st.weld.code, 1, st.grey);
            Sketch_Rectangle(x2, yE, x2 + w, yE + p.b, st.weld.fill, st.weld.code, 1, st.grey);
            Sketch_Rectangle(x1, yE - w, x2, yE, st.weld.fill, st.weld.code, 1, st.grey);
            Sketch_Rectangle(x1, yE + p.b, x2, yE + p.b + w, st.weld.fill, st.weld.code, 1, st.grey);
            const double xl = hollow ? x1 : (side == kSideRight ? x2 : x1);
            Weld_Label(v.blk, xl, yE, s.a_w, 1);
        }
        if (!hollow) {
            Sketch_Rectangle(x1, yE, x2, yE + p.b, st.element.fill, st.element.code, 2, st.black);
        }
    }
}

void Draw_Bolts_HT(const SectionFrame& v, const ConnectionSide& s) {
    if (!(Cleats(v.type) || v.type == kTypeEndPlate)) return;
    const StyleTable& st = Styles();
    const FastenerRecord& fa = s.fastener_a;
    double x[8];
    int anchor[8];
    const int nc = Main_Member_Columns(v, s, x, anchor);
    const double yE = s.h_o - v.Y0 + s.ue_o;
    const int nz = std::min(s.n_z_ht, kLayoutMaxRows);
    for (int k = 0; k < nz; ++k) {
        const double y = Row_Y(yE, s.e_z_ht, k);
        for (int c = 0; c < nc; ++c) {
            Sketch_Bolt_Axial_View(x[c], y, fa.d / 2, fa.e / 2, fa.d_p / 2, st.bolt.fill, st.bolt.code,
                                   st.black, 1);
            Labels_Add_Circle(x[c], y, std::max(fa.e, fa.d_p) / 2);
        }
    }
    Set_Sketch_Colour(st.green);
    int number = 1;
    const double off = fa.d_p / 2 + 0.1 / v.f;
    for (int k = 0; k < nz; ++k) {
        const double y = Row_Y(yE, s.e_z_ht, k);
        for (int c = 0; c < nc; ++c) {
            // Beside its bolt; when something stands there, on the bolt's
            // other side, else on the nearest free side.
            char text[16];
            std::snprintf(text, sizeof text, "%d", number++);
            double lx = anchor[c] == 3 ? x[c] + off : x[c] - off, ly = y;
            const double near = 1.5;  // page cm: out past the plate edge, not on over the next bolt
            Label_Place_Near(&lx, &ly, 4, anchor[c], text, Labels_Text_Height(), anchor[c] == 3 ? 1.0 : -1.0, 0.0,
                             near);
            VuzGraf_TextAlignedF(lx, ly, 4, anchor[c], "%s", text);
        }
    }
    Set_Sketch_Colour(st.black);
}

void Draw_Secondary_Beam(const SectionFrame& v, const ConnectionSide& s) {
    const StyleTable& st = Styles();
    const double xc = v.xc(), yT = s.h_o - v.Y0, yE = yT + s.ue_o;
    SectionSketchParams p;
    Init_Section_Sketch_Params(&p);
    p.section = &s.beam;
    p.x = xc - (s.beam.type == 1 ? s.beam.t_w / 2 : 0.0);
    p.y = yT;
    p.scale = 1.0 / v.f;
    p.fill_colour = st.blue;
    p.line_width = 2;
    p.line_colour = st.black;
    Sketch_Section(&p, v.blk.list, 1, 0, 0);
    const bool hollow = Is_Hollow(s);
    if (s.beam.kind == 1) {
        const Name n = Trimmed(s.beam.name);
        if (hollow) {
            Name_Text(xc + s.beam.h / 4, yT + s.beam.h / 4, 2, 3, n.text);
        } else {
            Name_Text(xc, yT - 0.1 / v.f, 2, 4, n.text);
        }
    }
    if (!hollow) return;
    if (Cleats(v.type)) {
        Sketch_Rectangle(xc - s.beam.t_w / 2, yE, xc + s.beam.t_w / 2, yE + s.b_a, st.element.fill,
                         st.element.code, 1, st.black);
        if (s.cleat.kind == 1) {
            const Name n = Trimmed(s.cleat.name);
            Text(xc, yE, 2, 4, n.text);
        }
    } else if (v.type == kTypeFinPlate) {
        const PlateRecord& pl = s.plates[kFinPlate];
        Sketch_Rectangle(xc - pl.t / 2, yE, xc + pl.t / 2, yE + pl.b, st.element.fill, st.element.code, 1,
                         st.black);
        const double xt = xc + pl.t / 2 + 0.2 / v.f;
        Text(xt, yE + pl.b, 2, 3, "Blech");
        VuzGraf_TextAlignedF(xt, yE + pl.b + 0.3 / v.f, 2, 3, "%.0lfx%.0lfx%.0lf", pl.b, pl.l, pl.t);
    }
}

void Draw_Bolts_NT(const SectionFrame& v, int side, const ConnectionSide& s) {
    if (!(v.type == kTypeCleatsBolted || v.type == kTypeFinPlate) || Is_Hollow(s)) return;
    const StyleTable& st = Styles();
    const FastenerRecord& fb = s.fastener_b;
    const double xc = v.xc(), tw = s.beam.t_w;
    double x1, x2;
    // The elements the bolt passes, as x ranges.
    double ex[2][2];
    int ne = 0;
    if (v.type == kTypeCleatsBolted) {
        x1 = xc + tw / 2 + s.cleat.t_w;
        x2 = xc - tw / 2 - s.cleat.t_w;
        ex[0][0] = xc + tw / 2, ex[0][1] = x1;
        ex[1][0] = x2, ex[1][1] = xc - tw / 2;
        ne = 2;
    } else {
        const double t = s.plates[kFinPlate].t;
        if (side == kSideRight) {
            x1 = xc + tw / 2;
            x2 = xc - tw / 2 - t;
            ex[0][0] = x2, ex[0][1] = xc - tw / 2;
        } else {
            x1 = xc + tw / 2 + t;
            x2 = xc - tw / 2;
            ex[0][0] = xc + tw / 2, ex[0][1] = x1;
        }
        ne = 1;
    }
    double r = 0.0;
    if (fb.hole_kind == kHoleOversized) r = (fb.d + fb.enlarged_clearance) / 2;
    if (fb.hole_kind == kHoleShortSlotAlong || fb.hole_kind == kHoleLongSlotAlong) {
        r = (fb.d + fb.clearance + fb.enlarged_clearance) / 2;
    }
    const double yE = s.h_o - v.Y0 + s.ue_o;
    const int nz = std::min(s.n_z, kLayoutMaxRows);
    for (int k = 0; k < nz; ++k) {
        const double y = Row_Y(yE, s.d_z, k);
        if (r > 0.0) {
            for (int e = 0; e < ne; ++e) {
                Sketch_Rectangle(ex[e][0], y - r, ex[e][1], y + r, st.hole.fill, st.hole.code, 2, st.black);
            }
        }
        Bolt_Side(fb, x1, y, x2, y, side == kSideRight ? 2 : 0);
        // The row's name clear of the bolts, to the free side.
        if (side == kSideRight) {
            Label_Text(x2 - 2 * fb.t_k, y, 4, 1, 0.0, 0.0, "R%d", k + 1);
        } else {
            Label_Text(x1 + 2 * fb.t_k, y, 4, 3, 0.0, 0.0, "R%d", k + 1);
        }
    }
}

void Draw_Dimensions(const SectionFrame& v, int side, const ConnectionSide& s) {
    const double A = 0.6 / v.f, xc = v.xc(), tw = s.beam.t_w;
    const double yT = s.h_o - v.Y0, yE = yT + s.ue_o;
    const double He = Side_Element_Height(v.type, &s);
    const bool hollow = Is_Hollow(s);
    // Column 1.
    if (!hollow) {
        if (s.ue_o > 0) VuzGraf_DimensionLength(-A, yT, -A, yE, kDim, -2);
        VuzGraf_DimensionLength(-A, yE, -A, yE + He, kDim, 0);
        if (s.ue_u > 0) VuzGraf_DimensionLength(-A, yE + He, -A, yT + s.beam.h, kDim, 2);
    } else {
        VuzGraf_DimensionLength(-A, yE, -A, yE + He, kDim, 0);
    }
    if (v.type == kTypeNone) return;
    // Column 2: the rows at the main member.
    if (Cleats(v.type) || v.type == kTypeEndPlate) {
        const int nz = std::min(s.n_z_ht, kLayoutMaxRows);
        if (nz > 0) {
            double prev = yE;
            for (int k = 0; k < nz; ++k) {
                const double y = Row_Y(yE, s.e_z_ht, k);
                VuzGraf_DimensionLength(-2 * A, prev, -2 * A, y, kDim, k == 0 ? -2 : 0);
                prev = y;
            }
            VuzGraf_DimensionLength(-2 * A, prev, -2 * A, yE + He, kDim, 2);
        }
    }
    const double yb = v.H + A;
    if (Cleats(v.type)) {
        const double e = Element_Edge(v.type, s);
        const double o1 = e - s.e_x0_ht;
        VuzGraf_DimensionLength(xc - tw / 2, yb, xc - e, yb, kDim, 2);
        VuzGraf_DimensionLength(xc + e, yb, xc + o1, yb, kDim, -2);
        double last = xc + o1;
        if (s.n_x_ht >= 3) {
            VuzGraf_DimensionLength(last, yb, xc + o1 - s.p_x_ht, yb, kDim, 0);
            last = xc + o1 - s.p_x_ht;
        }
        VuzGraf_DimensionLength(last, yb, xc + tw / 2, yb, kDim, 0);
    } else if (v.type == kTypeEndPlate) {
        const double b = s.plates[kEndPlate].b;
        VuzGraf_DimensionLength(xc + b / 2, -A, xc - b / 2, -A, kDim, 2);
        double x[8];
        int anchor[8];
        const int nc = Main_Member_Columns(v, s, x, anchor);
        double prev = xc + b / 2;
        for (int c = 0; c < nc; ++c) {
            VuzGraf_DimensionLength(prev, yb, x[c], yb, kDim, c == 0 ? -2 : 0);
            prev = x[c];
        }
        VuzGraf_DimensionLength(prev, yb, xc - b / 2, yb, kDim, 2);
    } else if (v.type == kTypeFinPlate) {
        const double t = s.plates[kFinPlate].t;
        if (hollow) {
            VuzGraf_DimensionLength(xc + t / 2, yb, xc - t / 2, yb, kDim, 2);
        } else if (side == kSideRight) {
            VuzGraf_DimensionLength(xc - tw / 2, yb, xc - tw / 2 - t, yb, kDim, 2);
            VuzGraf_DimensionLength(xc + tw / 2, yb, xc - tw / 2, yb, kDim, -2);
        } else {
            VuzGraf_DimensionLength(xc + tw / 2 + t, yb, xc + tw / 2, yb, kDim, -2);
            VuzGraf_DimensionLength(xc + tw / 2, yb, xc - tw / 2, yb, kDim, 2);
        }
    }
}

void Draw_Block(SectionFrame& v, FILE* list, int plot, int side) {
    const ConnectionSide& s = v.rec->side[side];
    const bool right = side == kSideRight;
    v.blk = Open_Block(list, plot, right ? 2 : 3, right ? "B-B" : "C-C", -v.L / v.f, v.H + v.B / v.f,
                       v.W + v.R / v.f, -v.T / v.f, v.f, false);
    Text(-v.L / v.f, -v.T / v.f, 0, 3, right ? "Schnitt B-B:" : "Schnitt C-C:");
    Plot_Pen(v.blk, 1);
    Draw_Main_Member(v);
    Draw_Element(v, side, s);
    Plot_Pen(v.blk, 0);
    Draw_Bolts_HT(v, s);
    Draw_Secondary_Beam(v, s);
    Draw_Bolts_NT(v, side, s);
    Labels_Write_Deferred();  // the weld labels, once every part is drawn
    Draw_Dimensions(v, side, s);
    Close_Block(v.blk, false);
}

}  // namespace

void Draw_Sections_BB_CC(FILE* list, int plot, double view_scale) {
    const ConnectionRecord& r = CalcConnectionRecord;
    if (!(view_scale >= 0.001) || !Draw_Sections_BC_On()) return;
    if (!r.side[0].present && !r.side[1].present) return;
    SectionFrame v{};
    v.rec = &r;
    v.type = r.type;
    v.support = r.support;
    double ho = 0.0, hu = 0.0, hw = 0.0;
    bool e_o = false;
    for (const ConnectionSide& s : r.side) {
        if (!s.present) continue;
        ho = std::min(ho, s.h_o);
        hu = std::min(hu, s.h_u);
        e_o = e_o || s.e_o != 0.0;
        const double e = Element_Edge(r.type, s);
        const double big = std::max(std::max(std::max(s.beam.b_fo, s.beam.b_fu) / 2, s.beam.h), e);
        hw = std::max(hw, std::max(big / 2, e));
    }
    if (r.support == kSupportColumnFlange) {
        v.Y0 = 0.0;
        v.W = std::max(std::max(r.main_beam.b_fo, r.main_beam.b_fu), 2 * hw);
        v.H = r.main_height;
    } else {
        v.Y0 = ho;
        v.W = 4 * hw;
        v.H = r.main_height - ho - hu;
    }
    if (!(v.W >= 1.0) || !(v.H >= 1.0)) return;
    v.L = r.type == kTypeFinPlate ? 1.2 : 1.8;
    v.R = 1.2;
    v.B = 1.2;
    if (Section_X_Offset() > 0.1) {
        v.T = e_o ? 1.8 : 1.2;
    } else {
        v.T = r.type == kTypeEndPlate ? 1.2 : 0.6;
    }
    const double fitted = Round_Divisions(v.W, v.H, 16 - v.L - v.R, 22 - v.T - v.B, 1);
    v.f = std::min(1.0 / view_scale, fitted);
    const double BW = v.L + v.W * v.f + v.R;

    Init_Styles();
    VUZ_storeYPosition(list, 1);
    double x = Section_X_Offset();
    for (int side : {kSideLeft, kSideRight}) {
        if (!r.side[side].present) continue;
        if (kPageWidth - BW <= x) {
            VUZ_setYPositionCM(list, 4, 0.0f);
            VUZ_setYPositionCM(list, 1, -0.5f);
            x = 0.0;
        } else {
            VUZ_restoreYPosition(list, 1);
        }
        VUZ_setMarginsCM(list, 1, static_cast<float>(x), 0.0f);
        Draw_Block(v, list, plot, side);
        x += BW + 0.5;
    }
    VUZ_setYPositionCM(list, 1, -0.5f);
}
