// The connection sketch of the input pages; see connection_sketch.h.
//
// Drawing order: the background; the right side (beam with notches and
// flanges, the welds under its element, the element, the bolts through the
// beam) with its label, the same for the left side; hollow secondary beams;
// the main member with its label; the bolts through the main member with
// their row labels; the hinge markers. Then, in the line below the frame
// and outside it, the hinge markers' legend and the photo note.
//
// Notation: S the scale, px(v) = Round_Int(v·S) term by term; xc the box's
// centre and the main member's axis; yt the main member's top, moved down
// when a secondary beam reaches higher; per side σ = +1 right and -1 left,
// ys the beam's top, ye the element's top, xf the main member's face, xe the
// beam's end.

#include "sheets/connection_sketch.h"

#include <cstdio>
#include <filesystem>

#include "base/run_settings.h"
#include "drawing/screen_colours.h"
#include "drawing/screen_figures.h"
#include "drawing/screen_primitives.h"
#include "drawing/section_screen.h"
#include "joint/connection_record.h"
#include "platform/window/drawing.h"
#include "section/section_values.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/sketch_layout.h"

namespace {

using sketch::Scale;

struct Frame {
    const ConnectionRecord* r;
    Scale k;
    int mode;
    int x1, y1, x2, y2;
    int xc, yt;
    int m;  // the main member's half thickness in pixels
};

struct SideFrame {
    const ConnectionSide* s;
    int sigma;
    int edge;  // the box's edge on the side's side
    int ys, ye, xf, xe;
    int w, w_s;
};

SideFrame Side_Frame(const Frame& f, int index) {
    const ConnectionSide& s = f.r->side[index];
    SideFrame sf{};
    sf.s = &s;
    sf.sigma = index == kSideRight ? 1 : -1;
    sf.edge = index == kSideRight ? f.x2 : f.x1;
    sf.ys = f.yt + f.k.px(s.h_o);
    sf.ye = sf.ys + f.k.px(s.ue_o);
    sf.xf = f.xc + sf.sigma * f.m;
    sf.xe = sf.xf + sf.sigma * f.k.px(s.s);
    sf.w = f.k.weld(s.a_w);
    sf.w_s = f.k.weld(s.a_w2);
    return sf;
}

void Dashed_Line(int x1, int y1, int x2, int y2) {
    pxSLn(4);
    Screen_Line(x1, y1, x2, y2, Screen_Colours.grey, 1);
    pxSLn(0);
}

// The points of a notch's re-entrant corner K, relative to K on the right
// side (x mirrored on the left): 5 for a rounded corner, 11 round a bore.
// A plain corner keeps its points on K.
int Notch_Corner(bool top, bool shaped, bool bore, int r, int dx[11], int dy[11]) {
    const int n = bore ? 11 : 5;
    for (int i = 0; i < n; ++i) dx[i] = dy[i] = 0;
    if (!shaped || r < 1) return n;
    if (!bore) {
        // A quarter circle tangent to the notch's edge and its bottom.
        if (top) {
            dx[0] = 0, dy[0] = -r;
            Screen_Quarter_Arc_Points(-r, -r, r, r, dx + 1, dy + 1, 4, 3, 1);
            dx[4] = -r, dy[4] = 0;
        } else {
            dx[0] = -r, dy[0] = 0;
            Screen_Quarter_Arc_Points(-r, r, r, r, dx + 1, dy + 1, 0, 3, 1);
            dx[4] = 0, dy[4] = r;
        }
        return n;
    }
    // The three quarters of the drilled hole that lie in the material, from
    // the notch edge round to the notch bottom (the first point twice, so
    // that a corner keeps its count).
    const int first_quarter = top ? 0 : 3;
    const int axis_x[4] = {0, r, 0, -r}, axis_y[4] = {-r, 0, r, 0};
    dx[0] = dx[1] = axis_x[first_quarter];
    dy[0] = dy[1] = axis_y[first_quarter];
    int at = 2;
    for (int j = 0; j < 3; ++j) {
        const int q = (first_quarter + j) % 4;
        Screen_Quarter_Arc_Points(0, 0, r, r, dx + at, dy + at, q * 3, 2, 1);
        at += 2;
        dx[at] = axis_x[(q + 1) % 4];
        dy[at] = axis_y[(q + 1) % 4];
        ++at;
    }
    return n;
}

// A: the secondary beam seen from the side, its flanges and root lines, and
// the welds under its connecting element.
void Secondary_Beam(const Frame& f, const SideFrame& sf) {
    const ConnectionSide& s = *sf.s;
    const Scale& k = f.k;
    const int sg = sf.sigma;
    const bool top_on = sketch::Top_Notch_Active(s), bottom_on = sketch::Bottom_Notch_Active(s);
    const int e_o = top_on ? k.px(s.e_o) : 0, a_o = top_on ? k.px(s.a_o) : 0;
    const int e_u = bottom_on ? k.px(s.e_u) : 0, a_u = bottom_on ? k.px(s.a_u) : 0;
    const int h = k.px(s.beam.h), r = k.px(s.r_notch);
    const bool bore = s.notch_drilled != 0;
    int px[28], py[28], n = 0;
    auto add = [&](int x, int y) {
        px[n] = x;
        py[n++] = y;
    };
    auto corner = [&](int kx, int ky, bool top, bool shaped) {
        int dx[11], dy[11];
        const int count = Notch_Corner(top, shaped, bore, r, dx, dy);
        for (int i = 0; i < count; ++i) add(kx + sg * dx[i], ky + dy[i]);
    };
    const int top_corner_x = sf.xe + sg * a_o, bottom_corner_x = sf.xe + sg * a_u;
    add(sf.edge, sf.ys);
    add(top_corner_x, sf.ys);
    corner(top_corner_x, sf.ys + e_o, true, top_on && e_o > 0);
    add(sf.xe, sf.ys + e_o);
    add(sf.xe, sf.ys + h - e_u);
    corner(bottom_corner_x, sf.ys + h - e_u, false, bottom_on && e_u > 0);
    add(bottom_corner_x, sf.ys + h);
    add(sf.edge, sf.ys + h);
    Screen_Polygon(n, px, py, Screen_Colours.pale_blue, 1, Screen_Colours.black);

    const int t_fo = k.px(s.beam.t_fo), t_fu = k.px(s.beam.t_fu);
    Screen_Rectangle(sf.edge, sf.ys, top_corner_x, sf.ys + t_fo, Screen_Colours.light_blue, 1, Screen_Colours.black);
    Screen_Rectangle(sf.edge, sf.ys + h - t_fu, bottom_corner_x, sf.ys + h, Screen_Colours.light_blue, 1,
                     Screen_Colours.black);
    double f_top = 0.0, f_bottom = 0.0;
    Section_Corner_Fillets(&s.beam, &f_top, &f_bottom, nullptr, nullptr);
    if (k.px(f_top) > 0) {
        const int y = sf.ys + t_fo + k.px(f_top);
        Dashed_Line(sf.edge, y, top_corner_x, y);
    }
    if (k.px(f_bottom) > 0) {
        const int y = sf.ys + h - t_fu - k.px(f_bottom);
        Dashed_Line(sf.edge, y, bottom_corner_x, y);
    }

    const int grey = Screen_Colours.grey;
    if (f.r->type == kTypeCleatsBoltedWelded) {
        const int l_c = k.px(s.b_a);
        Screen_Rectangle(sf.xe, sf.ye - sf.w, sf.xf + sg * (k.px(s.cleat.h) + sf.w), sf.ye + l_c + sf.w, grey, 1, grey);
        if (s.web_reinforced) {
            Screen_Weld_Triangle_Oriented(sf.xe, sf.ye, sf.w_s, sg > 0 ? 1 : 0, grey, 1, Screen_Colours.black);
            Screen_Weld_Triangle_Oriented(sf.xe, sf.ye + l_c, sf.w_s, sg > 0 ? 2 : 3, grey, 1, Screen_Colours.black);
        }
    } else if (f.r->type == kTypeEndPlate) {
        double top = 0.0, length = 0.0;
        sketch::End_Plate_Weld(s, &top, &length);
        const int x = sf.xf + sg * k.px(s.plates[kEndPlate].t), y = sf.ys + k.px(top);
        Screen_Rectangle(x, y, x + sg * sf.w, y + k.px(length), grey, 1, grey);
    }
}

// B: the connecting element.
void Connecting_Element(const Frame& f, const SideFrame& sf) {
    const ConnectionSide& s = *sf.s;
    const Scale& k = f.k;
    const int sg = sf.sigma, lavender = Screen_Colours.lavender, black = Screen_Colours.black;
    switch (f.r->type) {
        case kTypeCleatsBoltedWelded:
        case kTypeCleatsBolted: {
            const int l_c = k.px(s.b_a);
            Screen_Rectangle(sf.xf, sf.ye, sf.xf + sg * k.px(s.cleat.h), sf.ye + l_c, lavender, 1, black);
            const int x = sf.xf + sg * k.px(s.cleat.t_fo);
            Screen_Line(x, sf.ye, x, sf.ye + l_c, black, 1);
            break;
        }
        case kTypeEndPlate: {
            const PlateRecord& p = s.plates[kEndPlate];
            Screen_Rectangle(sf.xf, sf.ye, sf.xf + sg * k.px(p.t), sf.ye + k.px(p.l), lavender, 1, black);
            break;
        }
        case kTypeFinPlate: {
            const PlateRecord& p = s.plates[kFinPlate];
            const int h_fp = k.px(p.b), grey = Screen_Colours.grey;
            Screen_Rectangle(sf.xf, sf.ye, sf.xf + sg * k.px(p.l), sf.ye + h_fp, lavender, 1, black);
            Screen_Rectangle(sf.xf, sf.ye, sf.xf + sg * sf.w, sf.ye + h_fp, grey, 1, grey);
            Screen_Weld_Triangle_Oriented(sf.xf, sf.ye, sf.w, sg > 0 ? 0 : 1, grey, 0, black);
            Screen_Weld_Triangle_Oriented(sf.xf, sf.ye + h_fp, sf.w, sg > 0 ? 3 : 2, grey, 0, black);
            break;
        }
        default:
            break;
    }
}

// C: the bolts through the secondary beam, seen along their axes.
void Secondary_Beam_Bolts(const Frame& f, const SideFrame& sf) {
    const ConnectionSide& s = *sf.s;
    const int type = f.r->type;
    if ((type != kTypeCleatsBolted && type != kTypeFinPlate) || Side_Is_Hollow(&s)) return;
    const Scale& k = f.k;
    const FastenerRecord& b = s.fastener_b;
    const int reach = type == kTypeCleatsBolted ? k.px(s.cleat.h) : k.px(s.plates[kFinPlate].l);
    const int bolt_colour = (type == kTypeCleatsBolted && f.mode == 2) ? -1 : Screen_Colours.black;
    const int hole = k.half(b.d + b.enlarged_clearance), slot = k.half(b.d + b.clearance);
    const sketch::BoltRadii radii = sketch::Radii_Of(k, b);
    const int columns = std::clamp(s.n_y, 0, kLayoutMaxRows), rows = std::clamp(s.n_z, 0, kLayoutMaxRows);
    int x = sf.xf + sf.sigma * (reach - k.px(s.d_y[0]));
    for (int j = 0; j < columns; ++j) {
        if (j > 0) x -= sf.sigma * k.px(s.d_y[j]);
        int y = sf.ys + k.px(s.ue_o) + k.px(s.d_z[0]);
        for (int i = 0; i < rows; ++i) {
            if (i > 0) y += k.px(s.d_z[i]);
            const int bg = GetKSVColor(-21), black = Screen_Colours.black;
            switch (b.hole_kind) {
                case 1: Screen_Hole(x, y, hole, bg, 1, black); break;
                case 2: case 4: Screen_Slotted_Hole(x, y, slot, 2 * hole, 0.0, bg, 1, black); break;
                case 3: case 5: Screen_Slotted_Hole(x, y, slot, 2 * hole, 90.0, bg, 1, black); break;
                default: break;
            }
            Screen_Bolt_Axial_View(x, y, radii.shank, radii.head, radii.washer, Screen_Colours.mint, bolt_colour);
        }
    }
}

// E: a hollow secondary beam, drawn over its connecting element.
void Hollow_Beam(const Frame& f, const SideFrame& sf) {
    const ConnectionSide& s = *sf.s;
    const Scale& k = f.k;
    const int sg = sf.sigma, h = k.px(s.beam.h), grey = Screen_Colours.grey;
    if (s.a_w2 > 0.1) {
        const int Lw = Round_Int(Side_Element_Projection(f.r->type, &s) * k.S - k.px(s.s));
        const int xw = sf.xe + sg * Lw;
        Screen_Rectangle(sf.xe, sf.ys, xw, sf.ys - sf.w_s, grey, 1, grey);
        Screen_Rectangle(sf.xe, sf.ys + h, xw, sf.ys + h + sf.w_s, grey, 1, grey);
        Screen_Weld_Triangle_Oriented(xw, sf.ys, sf.w_s, sg > 0 ? 0 : 1, grey, 1, grey);
        Screen_Weld_Triangle_Oriented(xw, sf.ys + h, sf.w_s, sg > 0 ? 3 : 2, grey, 1, grey);
    }
    Screen_Rectangle(sf.edge, sf.ys, sf.xe, sf.ys + h, Screen_Colours.pale_blue, 1, Screen_Colours.black);
    const int t = k.px(s.beam.t_w);
    Dashed_Line(sf.edge, sf.ys + t, sf.xe, sf.ys + t);
    Dashed_Line(sf.edge, sf.ys + h - t, sf.xe, sf.ys + h - t);
}

// F: the main member.
void Main_Member(const Frame& f) {
    const ConnectionRecord& r = *f.r;
    const Scale& k = f.k;
    const SectionRecord& main = r.main_beam;
    if (r.support == kSupportColumnFlange) {
        const int t_fo = k.px(main.t_fo), t_fu = k.px(main.t_fu);
        const int left_outer = f.xc - f.m, left_inner = left_outer + t_fo;
        const int right_outer = f.xc + f.m, right_inner = right_outer - t_fu;
        Screen_Rectangle(left_inner, f.y1, right_inner, f.y2, Screen_Colours.pale_blue, -1, -1);
        Screen_Rectangle(right_inner, f.y1, right_outer, f.y2, Screen_Colours.light_blue, -1, -1);
        Screen_Rectangle(left_outer, f.y1, left_inner, f.y2, Screen_Colours.light_blue, -1, -1);
        for (int x : {right_inner, right_outer, left_outer, left_inner}) {
            Screen_Line(x, f.y1, x, f.y2, Screen_Colours.black, 1);
        }
        double f_top = 0.0, f_bottom = 0.0;
        Section_Corner_Fillets(&main, &f_top, &f_bottom, nullptr, nullptr);
        if (k.px(f_bottom) > 0) {
            const int x = right_inner - k.px(f_bottom);
            Dashed_Line(x, f.y1, x, f.y2);
        }
        if (k.px(f_top) > 0) {
            const int x = left_inner + k.px(f_top);
            Dashed_Line(x, f.y1, x, f.y2);
        }
    } else {
        SectionScreenParams p;
        Init_Section_Screen_Params(&p);
        p.x1 = main.type == 1 ? f.xc - k.px(main.t_w / 2.0) : f.xc;
        p.y1 = f.yt;
        p.scale = k.S;
        p.fill_colour = Screen_Colours.light_blue;
        p.line_width = 1;
        p.line_colour = Screen_Colours.black;
        p.section = const_cast<SectionRecord*>(&main);
        Screen_Section(&p, kScreenLegNumbers);
    }
    if (f.mode == 2) Screen_Text(f.xc - 5, f.yt - 6, "HT", 0, Screen_Colours.black, 0);
}

// One set of bolts through the main member, row by row from the side.
void Main_Bolt_Set(const Frame& f, const ConnectionSide& data, int xa, int xb, int orientation, int label_x) {
    const Scale& k = f.k;
    const FastenerRecord& b = data.fastener_a;
    const sketch::BoltRadii radii = sketch::Radii_Of(k, b);
    const int washer = k.px(b.t_p), second = b.washer_sides == 2 ? washer : 0;
    const int rows = std::clamp(data.n_z_ht, 0, kLayoutMaxRows);
    int y = f.yt + k.px(data.h_o) + k.px(data.ue_o) + k.px(data.e_z_ht[0]);
    for (int i = 0; i < rows; ++i) {
        if (i > 0) y += k.px(data.e_z_ht[i]);
        Screen_Bolt_Side_View(xa, y, xb, y, radii.shank, radii.head, k.px(b.t_k), k.px(b.t_m), second, washer,
                              radii.washer, orientation, Screen_Colours.mint, 1, Screen_Colours.black);
        if (f.mode == 2) {
            char label[16];
            std::snprintf(label, sizeof label, "R%d", i + 1);
            Screen_Text(label_x, y + 3, label, 0, Screen_Colours.black, 1);
        }
    }
}

// G: the bolts through the main member.
void Main_Member_Bolts(const Frame& f) {
    const ConnectionRecord& r = *f.r;
    const Scale& k = f.k;
    const ConnectionSide& right = r.side[kSideRight];
    const ConnectionSide& left = r.side[kSideLeft];
    const int t_right = k.px(sketch::Thickness_At_Main(r.type, right));
    const int t_left = k.px(sketch::Thickness_At_Main(r.type, left));
    if (r.support == kSupportColumnFlange) {
        if (right.present) {
            const int xa = f.xc + f.m + t_right;
            Main_Bolt_Set(f, right, xa, f.xc + f.m - k.px(r.main_beam.t_fu), 0,
                          xa + 2 * k.px(right.fastener_a.t_k) + 3);
        }
        if (left.present) {
            const int xb = f.xc - f.m - t_left;
            Main_Bolt_Set(f, left, f.xc - f.m + k.px(r.main_beam.t_fo), xb, 2,
                          xb - 2 * k.px(left.fastener_a.t_k) - 7);
        }
        return;
    }
    // Through the web or the plate: one set from the right side's copy of
    // the shared layout, from one element's outer face to the other's.
    const int xa = f.xc + f.m + t_right;
    const int xb = f.xc - f.m - t_left;
    // The row labels go beside the nuts while no left beam stands there: on
    // the heads' side they would lie on the bolts of the right element.
    const FastenerRecord& b = right.fastener_a;
    const int label_x = left.present ? xa + 2 * k.px(b.t_k) + 3
                                     : xb - 2 * k.px(b.t_m) - (b.washer_sides == 2 ? k.px(b.t_p) : 0) - 17;
    Main_Bolt_Set(f, right, xa, xb, 0, label_x);
}

bool Photo_Present() {
    const char* name = Run_Settings().photo_name;
    if (name[0] == '\0') return false;
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

// The line of the notes below the sketch's frame (their text's y).
constexpr int kNoteLine = 10;

// The line below the sketch, outside its frame (the pages leave a line's
// gap after it): at the left the legend of the hinge markers, one marker
// as the sketch draws it and the word the printed list's drawing uses for
// it; at the right the photo note. Neither lies on the drawing.
void Notes_Below(int x1, int x2, int y2, bool hinge_shown) {
    if (hinge_shown) {
        Screen_Regular_Polygon(x1 + 5, y2 + kNoteLine - 4, 3, 6, -1, 1, Screen_Colours.red);
        Screen_Text(x1 + 12, y2 + kNoteLine, "Gelenk", 0, Screen_Colours.black, 1);
    }
    if (Photo_Present()) Screen_Text(x2, y2 + kNoteLine, "Foto vorhanden", 1, Screen_Colours.brown_2, 1);
}

// The sketch inside its frame: kNotDrawn when the frame lies outside the
// clip, else whether it marks a hinge.
enum class Drawn { kNotDrawn, kWithoutHinge, kWithHinge };
Drawn Draw_Framed_Sketch(int x1, int y1, int x2, int y2, const ConnectionRecord* record) {
    const sketch::FrameClip clip(x1, y1, x2, y2);
    if (clip.empty()) return Drawn::kNotDrawn;
    pxFgc(GetKSVColor(-21));
    pxRect(x1, y1, x2, y2);
    if (record == nullptr) return Drawn::kWithoutHinge;
    Frame f{};
    f.r = record;
    f.k.S = Sketch_Frame.scale;
    f.mode = Sketch_Frame.page_mode;
    f.x1 = x1;
    f.y1 = y1;
    f.x2 = x2;
    f.y2 = y2;
    f.xc = (x1 + x2) / 2;
    f.yt = y1 - f.k.px(sketch::Highest_Top(*f.r));
    const SectionRecord& main = f.r->main_beam;
    f.m = f.k.px(f.r->support == kSupportColumnFlange ? main.h / 2.0 : main.t_w / 2.0);

    for (int index : {kSideRight, kSideLeft}) {
        const ConnectionSide& s = f.r->side[index];
        if (!s.present) continue;
        const SideFrame sf = Side_Frame(f, index);
        if (!Side_Is_Hollow(&s)) Secondary_Beam(f, sf);
        Connecting_Element(f, sf);
        Secondary_Beam_Bolts(f, sf);
        const int y = sf.ys + f.k.px(s.beam.h / 2.0) + 5;
        if (index == kSideRight && f.mode == 4) Screen_Text(x2 - 5, y, "NT", 1, Screen_Colours.black, 0);
        if (index == kSideLeft && f.mode == 3) Screen_Text(x1 + 5, y, "NT", 0, Screen_Colours.black, 0);
    }
    for (int index : {kSideRight, kSideLeft}) {
        const ConnectionSide& s = f.r->side[index];
        if (s.present && Side_Is_Hollow(&s)) Hollow_Beam(f, Side_Frame(f, index));
    }
    Main_Member(f);
    const bool any_side = f.r->side[kSideRight].present || f.r->side[kSideLeft].present;
    const bool bolted_at_main = f.r->type >= kTypeCleatsBoltedWelded && f.r->type <= kTypeEndPlate;
    if (bolted_at_main && any_side) Main_Member_Bolts(f);
    bool marked = false;
    if (any_side || !bolted_at_main) {
        for (int index : {kSideRight, kSideLeft}) {
            const ConnectionSide& s = f.r->side[index];
            if (!s.present) continue;
            const SideFrame sf = Side_Frame(f, index);
            Screen_Regular_Polygon(f.xc + sf.sigma * f.k.px(s.e_x), sf.ys + f.k.px(s.beam.z_s), 3, 6, -1, 1,
                                   Screen_Colours.red);
            marked = true;
        }
    }
    return marked ? Drawn::kWithHinge : Drawn::kWithoutHinge;
}

}  // namespace

void Draw_Dialog_Sketch(int x1, int y1, int x2, int y2, void* record) {
    const Drawn drawn = Draw_Framed_Sketch(x1, y1, x2, y2, static_cast<const ConnectionRecord*>(record));
    if (drawn != Drawn::kNotDrawn) Notes_Below(x1, x2, y2, drawn == Drawn::kWithHinge);
}
