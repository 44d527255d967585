// The side views below the connection sketch; see connection_sketch.h.
//
// Drawing order: the background; the title; the main member by its support
// (a main beam's web with its flanges, a column flange face-on, a plate);
// the connecting element seen end-on with its welds; the bolts through the
// main member along their axes, numbered on the main-beam page; the
// secondary beam's cross-section; the bolts through its web from the side;
// at a hollow beam the fin plate or the T-profile's stem over the section.
//
// ρ = +1 in the left view and -1 in the right view: the web face on which a
// fin plate lies in the view. tw2 is half the beam's web in pixels.

#include <cstdio>

#include "drawing/screen_colours.h"
#include "drawing/screen_figures.h"
#include "drawing/screen_primitives.h"
#include "drawing/section_screen.h"
#include "joint/connection_record.h"
#include "platform/window/drawing.h"
#include "section/section_values.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "sheets/sketch_layout.h"

namespace {

using sketch::Scale;

struct View {
    const ConnectionRecord* r;
    const ConnectionSide* s;
    int side;
    Scale k;
    int mode;
    int x1, y1, x2, y2;
    int xc, yt, ys, ye;
    int w, tw2, rho;
    bool hollow;
};

void Dashed_Line(int x1, int y1, int x2, int y2) {
    pxSLn(4);
    Screen_Line(x1, y1, x2, y2, Screen_Colours.grey, 1);
    pxSLn(0);
}

void Main_Member(const View& v) {
    const SectionRecord& main = v.r->main_beam;
    const Scale& k = v.k;
    const int pale = Screen_Colours.pale_blue, light = Screen_Colours.light_blue, black = Screen_Colours.black;
    switch (v.r->support) {
        case kSupportColumnFlange: {
            const int half = k.half(v.side == kSideRight ? main.b_fu : main.b_fo);
            Screen_Rectangle(v.xc - half, v.y1, v.xc + half, v.y2, pale, -1, -1);
            Screen_Line(v.xc - half, v.y1, v.xc - half, v.y2, black, 1);
            Screen_Line(v.xc + half, v.y1, v.xc + half, v.y2, black, 1);
            break;
        }
        case kSupportPlate: {
            const int yb = v.yt + k.px(main.h);
            Screen_Rectangle(v.x1, v.yt, v.x2, yb, pale, -1, -1);
            Screen_Line(v.x1, v.yt, v.x2, v.yt, black, 1);
            Screen_Line(v.x1, yb, v.x2, yb, black, 1);
            break;
        }
        default: {
            double f_top = 0.0, f_bottom = 0.0;
            Section_Corner_Fillets(&main, &f_top, &f_bottom, nullptr, nullptr);
            const int yb = v.yt + k.px(main.h), top_face = v.yt + k.px(main.t_fo);
            const int bottom_face = yb - k.px(main.t_fu);
            Screen_Rectangle(v.x1, v.yt, v.x2, yb, pale, -1, -1);
            Screen_Rectangle(v.x1, v.yt, v.x2, top_face, light, -1, -1);
            Screen_Line(v.x1, v.yt, v.x2, v.yt, black, 1);
            Screen_Line(v.x1, top_face, v.x2, top_face, black, 1);
            Screen_Rectangle(v.x1, yb, v.x2, bottom_face, light, -1, -1);
            Screen_Line(v.x1, yb, v.x2, yb, black, 1);
            Screen_Line(v.x1, bottom_face, v.x2, bottom_face, black, 1);
            if (k.px(f_top) > 0) Dashed_Line(v.x1, top_face + k.px(f_top), v.x2, top_face + k.px(f_top));
            if (k.px(f_bottom) > 0) {
                Dashed_Line(v.x1, bottom_face - k.px(f_bottom), v.x2, bottom_face - k.px(f_bottom));
            }
            break;
        }
    }
}

void Weld_Rectangle(int x1, int y1, int x2, int y2) {
    Screen_Rectangle(x1, y1, x2, y2, Screen_Colours.grey, 1, Screen_Colours.grey);
}

void Element(const View& v) {
    const ConnectionSide& s = *v.s;
    const Scale& k = v.k;
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    const int xc = v.xc, tw2 = v.tw2, ye = v.ye, w = v.w;
    switch (v.r->type) {
        case kTypeFinPlate: {
            const PlateRecord& p = s.plates[kFinPlate];
            const int ye2 = ye + k.px(p.b);
            int xi = 0, xo = 0, out = 1;
            if (!v.hollow) {
                xi = xc + v.rho * tw2;
                xo = xi + v.rho * k.px(p.t);
                out = v.rho;
            } else {
                xo = xc + k.half(p.t);
                xi = xc - k.half(p.t);
            }
            Weld_Rectangle(xo, ye, xo + out * w, ye2);
            Weld_Rectangle(xi, ye2, xi - out * w, ye);
            Weld_Rectangle(xo, ye, xi, ye - w);
            Weld_Rectangle(xo, ye2, xi, ye2 + w);
            if (!v.hollow) Screen_Rectangle(xi, ye, xo, ye2, lavender, 1, black);
            break;
        }
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: {
            const int l_c = k.px(s.b_a);
            if (v.hollow) {
                const int half = k.half(s.cleat.b_fo);
                Screen_Rectangle(xc - tw2 - half, ye, xc + tw2 + half, ye + l_c, lavender, 1, black);
                break;
            }
            for (int sg : {1, -1}) {
                Screen_Rectangle(xc + sg * tw2, ye, xc + sg * (tw2 + k.px(s.cleat.b_fo)), ye + l_c, lavender, 1, black);
                Screen_Rectangle(xc + sg * tw2, ye, xc + sg * (tw2 + k.px(s.cleat.t_w)), ye + l_c,
                                 Screen_Colours.light_blue, 1, black);
            }
            if (v.r->type == kTypeCleatsBoltedWelded) {
                const int H = k.px(Side_Element_Height(kTypeCleatsBoltedWelded, &s)), grey = Screen_Colours.grey;
                Screen_Weld_Triangle_Oriented(xc + tw2, ye, w, 0, grey, 1, black);
                Screen_Weld_Triangle_Oriented(xc + tw2, ye + H, w, 3, grey, 1, black);
                Screen_Weld_Triangle_Oriented(xc - tw2, ye, w, 1, grey, 1, black);
                Screen_Weld_Triangle_Oriented(xc - tw2, ye + H, w, 2, grey, 1, black);
            }
            break;
        }
        case kTypeEndPlate: {
            const PlateRecord& p = s.plates[kEndPlate];
            const int half = k.half(p.b);
            Screen_Rectangle(xc - half, ye, xc + half, ye + k.px(p.l), lavender, 1, black);
            double top = 0.0, length = 0.0;
            sketch::End_Plate_Weld(s, &top, &length);
            const int y = v.ys + k.px(top), L = k.px(length);
            Weld_Rectangle(xc + tw2, y, xc + tw2 + w, y + L);
            Weld_Rectangle(xc - tw2, y, xc - tw2 - w, y + L);
            break;
        }
        default:
            break;
    }
}

// The bolts through the main member, seen along their axes.
void Main_Member_Bolts(const View& v) {
    const int type = v.r->type;
    if (type != kTypeCleatsBoltedWelded && type != kTypeCleatsBolted && type != kTypeEndPlate) return;
    const ConnectionSide& s = *v.s;
    const Scale& k = v.k;
    const FastenerRecord& b = s.fastener_a;
    const sketch::BoltRadii radii = sketch::Radii_Of(k, b);
    const double hw = Side_Element_HalfWidth(type, &s);
    const double u1 = hw - s.e_x0_ht, u2 = u1 - s.p_x_ht;
    const bool cleats = type != kTypeEndPlate, four = s.n_x_ht == 4;
    // The offsets of one row in drawing order, and which of them are numbered.
    double u[4];
    bool numbered[4];
    int count = 0;
    auto add = [&](double offset, bool number) {
        u[count] = offset;
        numbered[count++] = number;
    };
    if (cleats) {
        add(u1, true);
        if (four) add(u2, true);
        add(-u1, false);
        if (four) add(-u2, false);
    } else {
        add(u1, true);
        if (four) {
            add(u2, true);
            add(-u2, true);
        }
        add(-u1, true);
    }
    const int rows = std::clamp(s.n_z_ht, 0, kLayoutMaxRows);
    double height = s.ue_o + s.e_z_ht[0];
    int number = 0;
    for (int i = 0; i < rows; ++i) {
        if (i > 0) height += s.e_z_ht[i];
        const int y = v.ys + k.px(height);
        for (int j = 0; j < count; ++j) {
            const int x = v.xc + k.px(u[j]);
            Screen_Bolt_Axial_View(x, y, radii.shank, radii.head, radii.washer, Screen_Colours.mint,
                                   Screen_Colours.black);
            if (v.mode == 2 && numbered[j]) {
                char label[16];
                std::snprintf(label, sizeof label, "%d", ++number);
                Screen_Text(x + radii.washer + 3, y, label, 0, Screen_Colours.green, 1);
            }
        }
    }
}

void Beam_Section(const View& v) {
    SectionScreenParams p;
    Init_Section_Screen_Params(&p);
    const SectionRecord& beam = v.s->beam;
    p.x1 = beam.type == 1 ? v.xc - v.tw2 : v.xc;
    p.y1 = v.ys;
    p.scale = v.k.S;
    p.fill_colour = Screen_Colours.light_blue;
    p.line_width = 1;
    p.line_colour = Screen_Colours.black;
    p.back_colour = Screen_Colours.lavender;
    p.section = const_cast<SectionRecord*>(&beam);
    Screen_Section(&p, 0);
}

// The bolts through the secondary beam's web, seen from the side.
void Secondary_Beam_Bolts(const View& v) {
    const int type = v.r->type;
    if ((type != kTypeCleatsBolted && type != kTypeFinPlate) || v.hollow) return;
    const ConnectionSide& s = *v.s;
    const Scale& k = v.k;
    const FastenerRecord& b = s.fastener_b;
    const sketch::BoltRadii radii = sketch::Radii_Of(k, b);
    int e_plus = 0, e_minus = 0;
    if (type == kTypeCleatsBolted) {
        e_plus = e_minus = k.px(s.cleat.t_w);
    } else {
        (v.rho > 0 ? e_plus : e_minus) = k.px(s.plates[kFinPlate].t);
    }
    const int xa = v.xc + v.tw2 + e_plus, xb = v.xc - v.tw2 - e_minus;
    const int washer = k.px(b.t_p), second = b.washer_sides == 2 ? washer : 0;
    const int orientation = v.side == kSideRight ? 2 : 0;
    const bool hole = b.hole_kind == 1 || b.hole_kind == 3 || b.hole_kind == 5;
    const int hole_half = k.half(b.d + b.enlarged_clearance);
    const int rows = std::clamp(s.n_z, 0, kLayoutMaxRows);
    int y = v.ys + k.px(s.ue_o) + k.px(s.d_z[0]);
    for (int i = 0; i < rows; ++i) {
        if (i > 0) y += k.px(s.d_z[i]);
        if (hole) {
            const int bg = GetKSVColor(-21), black = Screen_Colours.black;
            if (e_plus > 0) Screen_Rectangle(v.xc + v.tw2, y - hole_half, xa, y + hole_half, bg, 1, black);
            if (e_minus > 0) Screen_Rectangle(v.xc - v.tw2, y - hole_half, xb, y + hole_half, bg, 1, black);
        }
        Screen_Bolt_Side_View(xa, y, xb, y, radii.shank, radii.head, k.px(b.t_k), k.px(b.t_m), second, washer,
                              radii.washer, orientation, Screen_Colours.mint, 1, Screen_Colours.black);
    }
}

void Hollow_Beam_Inside(const View& v) {
    if (!v.hollow) return;
    const ConnectionSide& s = *v.s;
    const Scale& k = v.k;
    const int lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    if (v.r->type == kTypeCleatsBoltedWelded || v.r->type == kTypeCleatsBolted) {
        Screen_Rectangle(v.xc - v.tw2, v.ye, v.xc + v.tw2, v.ye + k.px(s.b_a), lavender, 1, black);
    } else if (v.r->type == kTypeFinPlate) {
        const PlateRecord& p = s.plates[kFinPlate];
        Screen_Rectangle(v.xc - k.half(p.t), v.ye, v.xc + k.half(p.t), v.ye + k.px(p.b), lavender, 1, black);
    }
}

}  // namespace

void Draw_Side_Views(int x1, int y1, int x2, int y2, void* record, int side) {
    const ConnectionRecord* r = static_cast<const ConnectionRecord*>(record);
    const bool drawn = r != nullptr && (side == kSideRight || side == kSideLeft) && r->side[side].present;
    if (drawn) {
        // The title stands above the box, in the room between it and the
        // box above, where no part of the view reaches: a beam above the
        // main member (a negative h_o) fills the box up to its top edge,
        // and a title that went down with the main member stood in it.
        const int xc = (x1 + x2) / 2;
        if (side == kSideRight) {
            Screen_Text(xc - 45, y1 - 6, "Ansicht rechts", 0, Screen_Colours.black, 0);
        } else {
            Screen_Text(xc - 40, y1 - 6, "Ansicht links", 0, Screen_Colours.black, 0);
        }
    }
    const sketch::FrameClip clip(x1, y1, x2, y2);
    if (clip.empty()) return;
    pxFgc(GetKSVColor(-21));
    pxRect(x1, y1, x2, y2);
    if (!drawn) return;
    View v{};
    v.r = r;
    v.s = &v.r->side[side];
    v.side = side;
    v.k.S = Sketch_Frame.scale;
    v.mode = Sketch_Frame.page_mode;
    v.x1 = x1;
    v.y1 = y1;
    v.x2 = x2;
    v.y2 = y2;
    v.xc = (x1 + x2) / 2;
    v.yt = y1 - v.k.px(sketch::Highest_Top(*v.r));
    v.ys = v.yt + v.k.px(v.s->h_o);
    v.ye = v.ys + v.k.px(v.s->ue_o);
    v.w = v.k.weld(v.s->a_w);
    v.tw2 = v.k.half(v.s->beam.t_w);
    v.rho = side == kSideLeft ? 1 : -1;
    v.hollow = Side_Is_Hollow(v.s) != 0;

    Main_Member(v);
    Element(v);
    Main_Member_Bolts(v);
    Beam_Section(v);
    Secondary_Beam_Bolts(v);
    Hollow_Beam_Inside(v);
}

void Draw_Side_View_Right(int x1, int y1, int x2, int y2, void* record) {
    Draw_Side_Views(x1, y1, x2, y2, record, kSideRight);
}

void Draw_Side_View_Left(int x1, int y1, int x2, int y2, void* record) {
    Draw_Side_Views(x1, y1, x2, y2, record, kSideLeft);
}
