// Section drawing on screen; see section_screen.h.
//
// Steps of Screen_Section: check the description; take the type's extent
// and fit the box, or take the given scale; place the reference point and
// the centroid G by the type; build the outline in pixels (flipped and
// mirrored about the reference point); turn it about the type's rotation
// centre; fill; stroke the border (a wide border runs outside the outline
// with a black line on the outline itself); then leg numbers, welds and
// plate joints, stiffeners, web plates and axes.

#include "drawing/section_screen.h"

#include <algorithm>
#include <cmath>

#include "component/bolt_group.h"
#include "drawing/drawing_geometry.h"
#include "drawing/screen_colours.h"
#include "drawing/screen_figures.h"
#include "drawing/screen_primitives.h"
#include "drawing/section_outline.h"
#include "drawing/section_sketch.h"
#include "platform/window/drawing.h"
#include "section/section_check.h"
#include "section/section_record.h"

namespace {

// Draws one steel section in whole pixels, from a checked record to filled and stroked figures.
// Screen_Section works on its own copy of the record and settles scale, reference point and
// centroid before it builds the outline, because the later steps all measure from these. The
// outline, its marks and its plates are then turned in place by one Turn, and the drawing steps
// read them by fixed point indices. Round bars and tubes branch off early to Round_Section. The
// drawing steps change the current foreground colour freely; Screen_Section saves it beforehand
// and puts it back at the end.
constexpr double kPi = 3.141592653589793;
constexpr unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

int R(double v) { return Round_Int(v); }

// To the nearest pixel, a value halfway between two going to the even one.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// The sine and cosine of the drawing's rotation, exact at the quarter turns.
void Rotation_Of(double a, double* c, double* s) {
    // A tolerance of 0.001 rad is about 0.06°. Without the exact values a tiny remainder of the
    // cosine could tip a coordinate lying halfway between two pixels. Only 0° to 270° are matched;
    // -90° or 360° go through the library functions below.
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(a - k * kPi / 2.0) < 0.001) {
            static const double kc[4] = {1.0, 0.0, -1.0, 0.0}, ks[4] = {0.0, 1.0, 0.0, -1.0};
            *c = kc[k];
            *s = ks[k];
            return;
        }
    }
    *c = std::cos(a);
    *s = std::sin(a);
}

// A rotation about (rx, ry) for a y axis that points down the screen: at 90° a point 10 to the
// right of the centre moves to 10 above it. Results are rounded to whole pixels, which makes the
// later casts to int exact. The centre must be set before the first Apply.
struct Turn {
    double c = 1.0, s = 0.0;
    double rx = 0.0, ry = 0.0;
    void Apply(double* x, double* y) const {
        const double dx = *x - rx, dy = *y - ry;
        *x = R(rx + dx * c + dy * s);
        *y = R(ry - dx * s + dy * c);
    }
};

// The reference point in fit mode and the centroid G, by the type.
struct Placement {
    // x0, y0 is the reference point that the outline is built from; gx, gy is the centroid, which
    // carries the axes and for some shapes is also the centre of rotation.
    int x0 = 0, y0 = 0;
    int gx = 0, gy = 0;
    bool about_centroid = false;
};

// Finds the reference point that puts the unturned outline's top left extent at (bx, by). The
// offsets must match the reference points of the outline builder, flips included, or the drawing
// leaves its box. The rotation is not taken into account.
void Reference_In_Box(const SectionRecord* s, SectionShape shape, double sc, int bx, int by, bool flip, bool mirror,
                      int* x0, int* y0) {
    const double wide = std::max(s->b_fo, s->b_fu);
    *x0 = bx;
    *y0 = by;
    switch (shape) {
        case kShapeFlat: if (mirror) *x0 = bx + R(sc * s->t_w); break;
        case kShapeRound: case kShapeTube: *x0 = bx + R(sc * s->h * 0.5); break;
        // An angle lies with its h leg along x and its b_fo leg upright. The heel is at the bottom
        // unless flipped, and at the right when mirrored.
        case kShapeAngle:
            *y0 = flip ? by : by + R(sc * s->b_fo);
            if (mirror) *x0 = bx + R(sc * s->h);
            break;
        case kShapeI: case kShapeTrapezoid: *x0 = bx + R(sc * wide * 0.5); break;
        case kShapeChannel: *y0 = by + R(sc * s->h * 0.5); break;
        case kShapeRectangle: case kShapeZ: *x0 = bx + R(sc * s->b_fo * 0.5); break;
        case kShapeTee:
            *x0 = bx + R(sc * s->b_fo * 0.5);
            if (flip) *y0 = by + R(sc * s->h);
            break;
        case kShapeBox: {
            // The wider of the two plates, overhangs included, sets the width: with 300 + 2 · 20
            // above and 260 + 2 · 20 below, w is 340 and the reference point lies 170 to the
            // right.
            const double w = std::max(2.0 * s->b_uu + s->b_fu, 2.0 * s->b_uo + s->b_fo);
            *x0 = bx + R(sc * w * 0.5);
            break;
        }
        case kShapeNone: break;
    }
}

// Needs the final scale and reference point. Each length is rounded to pixels on its own, as the
// outline's are, so that G and the outline stay in step.
void Centroid_On_Screen(const SectionRecord* s, SectionShape shape, double sc, bool flip, Placement* p) {
    const int x0 = p->x0, y0 = p->y0;
    const double e_y = s->y_s, e_z = s->z_s, wide = std::max(s->b_fo, s->b_fu);
    p->gx = x0;
    p->gy = y0 + R(sc * e_z);
    switch (shape) {
        case kShapeFlat: p->gx = x0 - R(sc * e_y); break;
        case kShapeRound: case kShapeTube: p->gx = x0 - R(sc * s->h * 0.5) - R(sc * e_y); break;
        case kShapeAngle:
            // z_s counts from the free end of the h leg, so a leg of 100 with z_s 70 puts G 30 to
            // the right of the heel. The caller reflects this for a mirrored angle.
            p->gx = x0 + R(sc * s->h) - R(sc * e_z);
            p->gy = flip ? y0 - R(sc * e_y) : y0 + R(sc * e_y);
            break;
        // y_s counts from the left edge and is negative to the right: for a width of 200 and y_s
        // of -100 the two terms cancel and G lies on the reference axis.
        case kShapeI: p->gx = x0 - R(sc * wide * 0.5) - R(sc * e_y); break;
        case kShapeChannel:
            p->gx = x0 - R(sc * e_y);
            // The reference point is at mid-height while z_s counts from the top edge, hence the
            // half height taken off first.
            p->gy = y0 - R(sc * s->h * 0.5) + R(sc * e_z);
            break;
        case kShapeRectangle: p->gx = x0 - R(sc * s->b_fo * 0.5) - R(sc * e_y); break;
        case kShapeTee:
            p->gx = x0 - R(sc * s->b_fo * 0.5) - R(sc * e_y);
            if (flip) p->gy = y0 - R(sc * s->h) + R(sc * e_z);
            break;
        case kShapeBox: {
            const double w = std::max(2.0 * s->b_uu + s->b_fu, 2.0 * s->b_uo + s->b_fo);
            p->gx = x0 - R(sc * w * 0.5) - R(sc * e_y);
            break;
        }
        case kShapeZ: case kShapeTrapezoid: case kShapeNone: break;
    }
    // These shapes turn about G; the others turn about the reference point, and G has to be turned
    // with them.
    p->about_centroid = shape == kShapeRectangle || shape == kShapeZ || shape == kShapeBox;
}

// The closed contour of n points, stroked from point i-1 to point i mod n.
void Stroke(int n, const int x[], const int y[], int width) {
    // The last step joins point n-1 to point 0, so the arrays need no closing repeat.
    for (int i = 1; i <= n; ++i) pxTkLn(x[i - 1], y[i - 1], x[i % n], y[i % n], width);
}

// The border of one contour: below width 3 the contour itself; from 3 on
// the contour moved outward by half the width, and the contour in black.
void Border(int n, const int x[], const int y[], int width, int line_colour) {
    if (n < 1) return;
    pxFgc(line_colour);
    if (width < 3) {
        Stroke(n, x, y, width);
        return;
    }
    double rx[kOutlineMaxPoints], ry[kOutlineMaxPoints];
    int ox[kOutlineMaxPoints], oy[kOutlineMaxPoints];
    const int m = std::min(n, kOutlineMaxPoints);
    for (int i = 0; i < m; ++i) {
        rx[i] = x[i];
        ry[i] = y[i];
    }
    // A line is stroked centred on its path. With width 6 the path moves out by 3 and the colour
    // covers 0 to 6 pixels outside the outline, leaving the section's drawn size unchanged.
    Offset_Polygon(m, rx, ry, width * 0.5);  // left unshifted when refused
    for (int i = 0; i < m; ++i) {
        ox[i] = Nearest(rx[i]);
        oy[i] = Nearest(ry[i]);
    }
    Stroke(m, ox, oy, width);
    // Stroked last so that the wide border does not cover it. The foreground stays black
    // afterwards, and the callers set their own colour next.
    pxFgc(Screen_Colours.black);
    Stroke(m, x, y, 1);
}

// An inner contour in black: the border's width below 3, else width 1.
void Inner_Border(int n, const int x[], const int y[], int width) {
    pxFgc(Screen_Colours.black);
    Stroke(n, x, y, width < 3 ? width : 1);
}

// The cast loses nothing, since the points were rounded by Turn::Apply. Call it only after
// turning.
void Copy_Points(const SectionOutline& o, int first, int n, int x[], int y[]) {
    for (int i = 0; i < n; ++i) {
        x[i] = static_cast<int>(o.x[first + i]);
        y[i] = static_cast<int>(o.y[first + i]);
    }
}

// The length in pixels from the mark's first vertex to vertex j.
double Leg(const OutlineMark& m, int j) { return std::hypot(m.x[j] - m.x[0], m.y[j] - m.y[0]); }

void Round_Section(const SectionScreenParams* p, const SectionRecord* s, SectionShape shape, int x0, int y0,
                   double sc, int back, int flags) {
    // The reference point is the top of the circle, so the centre lies one rounded radius below
    // it.
    const int rho = R(s->h * 0.5 * sc), cy = y0 + rho;
    if (shape == kShapeRound) {
        Screen_Regular_Polygon(x0, cy, rho, 32, p->fill_colour, p->line_width, p->line_colour);
        return;
    }
    const int rho_i = rho - R(sc * s->t_w);
    if (p->line_width < 3) {
        if (flags & kScreenSolidHollow) {
            Screen_Regular_Polygon(x0, cy, rho, 32, p->fill_colour, p->line_width, p->line_colour);
        } else {
            Screen_Polygon_Ring(x0, cy, rho, rho_i, 32, p->fill_colour, p->line_width, p->line_colour);
        }
        return;
    }
    // Order matters here: the wide border first, centred half its width outside the radius, then
    // the black circle on the true outline, then the hole painted in the background colour over
    // the fill.
    Screen_Regular_Polygon(x0, cy, rho + p->line_width / 2, 32, p->fill_colour, p->line_width, p->line_colour);
    Screen_Regular_Polygon(x0, cy, rho, 32, -1, 1, Screen_Colours.black);
    if (!(flags & kScreenSolidHollow)) Screen_Regular_Polygon(x0, cy, rho_i, 32, back, 1, Screen_Colours.black);
}

void Axes(const SectionScreenParams* p, const SectionRecord* s, SectionShape shape, double sc, double a,
          double c, double sn, int gx, int gy) {
    const int length = R(std::max(s->b_fo, s->h) * 0.2 * sc);
    pxFgc(Screen_Colours.green);
    // The angle's h leg lies along the screen's x axis, so z takes the direction that y has for
    // the other shapes. Flipping the angle reverses its y arrow.
    if (shape == kShapeAngle) {
        Screen_Axis_Arrow(gx, gy, length, "z", a);
        Screen_Axis_Arrow(gx, gy, length, "y", p->flip ? a - kPi / 2.0 : a + kPi / 2.0);
    } else {
        Screen_Axis_Arrow(gx, gy, length, "y", a);
        Screen_Axis_Arrow(gx, gy, length, "z", a + kPi / 2.0);
    }
    pxText(gx + 4, gy, "S", 1);
    // M is marked only when it lies more than 0.1 from the centroid in one of the two directions;
    // otherwise its letter would fall on top of the S.
    if (std::fabs(s->y_M) > 0.1 || std::fabs(s->z_M) > 0.1) {
        const int mx = Nearest(gx - s->y_M * sc * c - s->z_M * sc * sn);
        const int my = Nearest(gy + s->z_M * sc * c + s->y_M * sc * sn);
        pxText(mx + 4, my, "M", 1);
        pxMask(mx - 2, my - 2, mx + 2, my + 2, kDot, 1);
    }
}

}  // namespace

void Init_Section_Screen_Params(SectionScreenParams* params) {
    if (params == nullptr) return;
    *params = SectionScreenParams{};
    // Colour numbers from 0 up are drawn, so zeroed fields would ask for colour 0. With -1 there
    // is no fill and no border, and the background is the screen's own.
    params->fill_colour = -1;
    params->line_colour = -1;
    params->back_colour = -1;
}

void Screen_Section(const SectionScreenParams* p, int flags) {
    if (p == nullptr || p->section == nullptr) return;
    // Up to the scale step the refusals return before anything is drawn or any colour is changed.
    if (Check_Section_Description(p->section, nullptr, 0, "") != 0) return;
    const SectionRecord* section = p->section;
    if (section->type <= 0 || section->type > 17) return;
    // An imported section is drawn by its type and dimensions, with sharp corners.
    SectionRecord s = *section;
    if (s.kind == 2) {
        s.kind = 0;
        // Together with the zero radii this gives sharp corners, and it keeps the weld marks away,
        // which are drawn for rolled == 0. Only the copy changes; the caller's record keeps its
        // kind.
        s.rolled = 1;
        s.r_o = s.r_u = s.r2_o = s.r2_u = 0.0;
    }
    const SectionShape shape = Section_Shape(&s);
    if (shape == kShapeNone) return;
    // Flip and mirror are dropped here for shapes that do not use them, so that placement,
    // centroid and outline all work from the same two values.
    const bool flip = p->flip != 0 && (shape == kShapeAngle || shape == kShapeTee);
    const bool mirror = p->mirror != 0 && (shape == kShapeFlat || shape == kShapeAngle || shape == kShapeZ);
    const int back = p->back_colour == -1 ? Screen_Colours.background : p->back_colour;

    // Scale and reference point.
    double sc = p->scale;
    Placement at;
    // With a given scale (x1, y1) is the reference point itself; otherwise it is the top left
    // corner of the box to fit into.
    if (sc >= 0.001) {
        at.x0 = p->x1;
        at.y0 = p->y1;
    } else {
        double width = 0.0, height = 0.0;
        Section_Outline_Extent(&s, &width, &height);
        // Written as negated comparisons so that an extent that is not a number is refused as
        // well.
        if (!(width >= 1.0) || !(height >= 1.0)) return;
        const int bx = p->x1 + 10, by = p->y1 + 10;
        // Ten pixels stay free on every side. In a 220 × 120 box a section of 100 × 200 gives sx =
        // 2 and sy = 0.5; the smaller one wins, and the frame's width shrinks to 20 + 50 = 70.
        const double sx = (p->x2 - 10 - bx) / width, sy = (p->y2 - 10 - by) / height;
        int x2 = p->x2, y2 = p->y2;
        if (sy <= sx) {
            sc = sy;
            x2 = p->x1 + 20 + R(width * sy);
        } else {
            sc = sx;
            y2 = p->y1 + 20 + R(height * sx);
        }
        if (!(sc >= 0.001)) return;  // no room in the box for a drawing
        int colour = 0;
        pxQFgc(&colour);
        pxFgc(GetKSVColor(-21));
        pxRect(p->x1, p->y1, x2, y2);
        pxFgc(colour);
        Reference_In_Box(&s, shape, sc, bx, by, flip, mirror, &at.x0, &at.y0);
    }
    Centroid_On_Screen(&s, shape, sc, flip, &at);
    // The centroid was placed for the unmirrored shape, so it is reflected about the same axis as
    // the outline.
    if (mirror) at.gx = 2 * at.x0 - at.gx;
    const double a = p->rotation * 0.017453292519943295;
    Turn turn;
    Rotation_Of(a, &turn.c, &turn.s);

    int colour = 0;
    pxQFgc(&colour);

    // Circles need no turning; the rotation reaches only their axis arrows.
    if (shape == kShapeRound || shape == kShapeTube) {
        Round_Section(p, &s, shape, at.x0, at.y0, sc, back, flags);
        if (p->show_axes) Axes(p, &s, shape, sc, a, turn.c, turn.s, at.gx, at.gy);
        pxFgc(colour);
        return;
    }

    SectionSketchParams sp;
    Init_Section_Sketch_Params(&sp);
    sp.section = &s;
    sp.flip = flip ? 1 : 0;
    sp.mirror = mirror ? 1 : 0;
    // Plates are handed over for I-like sections only. The pointers refer to the caller's arrays,
    // which must stay valid until the outline is built.
    if (shape == kShapeI) {
        if (p->web_plate_count > 0 && p->web_plate != nullptr) {
            sp.web_plate_count = p->web_plate_count;
            sp.web_plate = p->web_plate;
            sp.web_plate_weld = p->web_plate_weld;
        }
        if (p->stiffener_count > 0 && p->stiffener != nullptr) {
            sp.stiffener_count = p->stiffener_count;
            sp.stiffener = p->stiffener;
            sp.stiffener_snipe = p->stiffener_snipe;
            sp.stiffener_at_top = p->stiffener_at_top;
        }
    }
    // Joints are requested regardless of the weld throats; whether they appear is decided further
    // down by the rolled flag and their size in pixels.
    int options = kOutlineJointsAlways;
    if (flags & kScreenSolidRectangle) options |= kOutlineSolidRectangle;
    SectionOutline o;
    if (!Build_Section_Outline_Pixels(&sp, at.x0, at.y0, sc, options, &o)) return;

    // The rotation, about the reference point or the centroid.
    turn.rx = at.about_centroid ? at.gx : at.x0;
    turn.ry = at.about_centroid ? at.gy : at.y0;
    if (!at.about_centroid) {
        double gx = at.gx, gy = at.gy;
        turn.Apply(&gx, &gy);
        at.gx = static_cast<int>(gx);
        at.gy = static_cast<int>(gy);
    }
    for (int i = 0; i < o.n; ++i) turn.Apply(&o.x[i], &o.y[i]);
    for (int i = 0; i < o.mark_count; ++i) {
        OutlineMark& m = o.mark[i];
        for (int j = 0; j < 3; ++j) turn.Apply(&m.x[j], &m.y[j]);
        turn.Apply(&m.weld.x, &m.weld.y);
        // A weld is drawn from its corner and a start angle, so turning the corner is not enough;
        // the leg and the sweep do not depend on the rotation.
        m.weld.start += a;
    }
    for (OutlinePlate* plates : {o.stiffener, o.web_plate}) {
        // Both slots are visited whatever the plate count, so an unused one must hold n and
        // weld_count of 0.
        for (int k = 0; k < 2; ++k) {
            OutlinePlate& pl = plates[k];
            for (int i = 0; i < pl.n; ++i) turn.Apply(&pl.x[i], &pl.y[i]);
            for (int i = 0; i < pl.weld_count; ++i) {
                turn.Apply(&pl.weld[i].x, &pl.weld[i].y);
                pl.weld[i].start += a;
            }
        }
    }

    // The contours as the screen strokes them: the rectangular tube's and
    // the box's without their closing repeat.
    int ox[kOutlineMaxPoints], oy[kOutlineMaxPoints], ix[kOutlineMaxPoints], iy[kOutlineMaxPoints];
    int n_outer = o.n, n_inner = 0;
    if (shape == kShapeRectangle) {
        // The hollow rectangle is laid out as 20 outer points, a repeat at 20, 20 inner points
        // from 21 and a repeat at 41. The box has 12 outer points, a repeat at 12 and its 4 inner
        // points from 13.
        n_outer = (flags & kScreenSolidRectangle) ? o.n : 20;
        n_inner = (flags & kScreenSolidRectangle) ? 0 : 20;
        Copy_Points(o, 0, n_outer, ox, oy);
        if (n_inner > 0) Copy_Points(o, 21, n_inner, ix, iy);
    } else if (shape == kShapeBox) {
        n_outer = 12;
        n_inner = 4;
        Copy_Points(o, 0, 12, ox, oy);
        Copy_Points(o, 13, 4, ix, iy);
    } else {
        Copy_Points(o, 0, o.n, ox, oy);
    }

    // Fill.
    if (p->fill_colour >= 0) {
        pxFgc(p->fill_colour);
        if (shape == kShapeRectangle && n_inner > 0) {
            int fx[kOutlineMaxPoints], fy[kOutlineMaxPoints];
            // Here the closing repeats are needed: the seam from point 20 to 21 is retraced from
            // 41 to 0 and so adds no area to the ring.
            Copy_Points(o, 0, 42, fx, fy);
            pxFill(42, fx, fy);
        } else {
            pxFill(n_outer, ox, oy);
        }
        // The box is filled solid and its cell painted over in the background colour, which also
        // hides whatever was on the screen behind the cell.
        if (shape == kShapeBox) {
            pxFgc(back);
            pxFill(4, ix, iy);
        }
    }
    // Border.
    if (p->line_colour >= 0) {
        Border(n_outer, ox, oy, p->line_width, p->line_colour);
        if (n_inner > 0 && !(flags & kScreenSolidHollow)) Inner_Border(n_inner, ix, iy, p->line_width);
    }

    // Leg numbers of a parametric angle.
    if (shape == kShapeAngle && section->kind == 0 && (flags & kScreenLegNumbers)) {
        // Each pair spans a leg diagonally, so its midpoint falls inside the leg. The indices rest
        // on the outline's vertex order and must change with it.
        const int legs[2][2] = {{0, 12}, {1, 7}};
        const char* numbers[2] = {"2", "1"};
        for (int k = 0; k < 2; ++k) {
            const int x = Nearest((o.x[legs[k][0]] + o.x[legs[k][1]]) / 2.0);
            const int y = Nearest((o.y[legs[k][0]] + o.y[legs[k][1]]) / 2.0);
            pxCrcl(x, y, 6);
            pxBTxt(x - 6, y - 6, x + 6, y + 6, numbers[k], 1, 192);
        }
    }

    // Welds and plate joints of welded sections (the box's always).
    if (s.rolled == 0 || shape == kShapeBox) {
        for (int i = 0; i < o.mark_count; ++i) {
            const OutlineMark& m = o.mark[i];
            if (m.kind == kMarkWeld) {
                // Joint triangles with a leg shorter than one pixel are left out. Marks of kind
                // kMarkLine match neither branch and are not drawn by this loop.
                Screen_Triangle(static_cast<int>(m.weld.x), static_cast<int>(m.weld.y), static_cast<int>(m.weld.leg),
                                m.weld.start, m.weld.sweep, Screen_Colours.grey, 1, p->line_colour);
            } else if (m.kind == kMarkJoint && Leg(m, 1) >= 1.0 && Leg(m, 2) >= 1.0) {
                int tx[3], ty[3];
                for (int j = 0; j < 3; ++j) {
                    tx[j] = static_cast<int>(m.x[j]);
                    ty[j] = static_cast<int>(m.y[j]);
                }
                Screen_Polygon(3, tx, ty, Screen_Colours.grey, 1, p->line_colour);
            }
        }
        // The joints across the web ends of an I-like section, on the flange
        // faces from weld toe to weld toe.
        if (shape == kShapeI && s.rolled == 0 && p->line_colour >= 0) {
            pxFgc(p->line_colour);
            // The indices count five points per corner: one end point and a toe corner come before
            // the upper left root corner at 6. Points 37, 15 and 28 are the matching ends at the
            // upper right, lower left and lower right.
            pxTkLn(ox[6], oy[6], ox[37], oy[37], 1);
            pxTkLn(ox[15], oy[15], ox[28], oy[28], 1);
        }
    }

    // Stiffeners, then web plates with their welds.
    for (int k = 0; k < o.stiffener_count; ++k) {
        int px[12], py[12];
        for (int i = 0; i < 12; ++i) {
            px[i] = static_cast<int>(o.stiffener[k].x[i]);
            py[i] = static_cast<int>(o.stiffener[k].y[i]);
        }
        Screen_Polygon(12, px, py, Screen_Colours.pale_grey, 1, Screen_Colours.grey);
    }
    for (int k = 0; k < o.web_plate_count; ++k) {
        const OutlinePlate& pl = o.web_plate[k];
        int px[4], py[4];
        for (int i = 0; i < 4; ++i) {
            px[i] = static_cast<int>(pl.x[i]);
            py[i] = static_cast<int>(pl.y[i]);
        }
        Screen_Polygon(4, px, py, Screen_Colours.pale_grey, 1, Screen_Colours.grey);
        if (p->web_plate_weld > 0.001) {
            for (int i = 0; i < pl.weld_count; ++i) {
                const OutlineWeld& w = pl.weld[i];
                Screen_Triangle(static_cast<int>(w.x), static_cast<int>(w.y), static_cast<int>(w.leg), w.start,
                                w.sweep, Screen_Colours.grey, 1, Screen_Colours.black);
            }
        }
    }

    // The axes come last so that no fill covers them.
    if (p->show_axes) Axes(p, &s, shape, sc, a, turn.c, turn.s, at.gx, at.gy);
    pxFgc(colour);
}

// Gives the n inner points of a quarter ellipse, running from the top towards the right. The two
// end points are left out, so the caller supplies them.
void Screen_Quarter_Arc_Points(int cx, int cy, int a, int b, int x[], int y[], int start, int n, int order) {
    if (n < 1) return;
    const double step = (kPi / 2.0) / (n + 1);
    for (int k = 1; k <= n; ++k) {
        // With n = 3 the step is 22.5°; for a = b = 10 and start 0 the second point is at 45°, or
        // (cx + 7, cy - 7). Raising start by n + 1 moves on by a full quarter.
        const double t = (start + k) * step;
        x[k - 1] = cx + R(a * std::sin(t));
        y[k - 1] = cy - R(b * std::cos(t));
    }
    // A negative order reverses the list by swapping from both ends, for outlines that run the
    // other way round; the middle point of an odd n stays in place.
    if (order < 0 && n != 1) {
        for (int i = 0; i < n / 2; ++i) {
            std::swap(x[i], x[n - 1 - i]);
            std::swap(y[i], y[n - 1 - i]);
        }
    }
}
