// The section sketch of the printed list; see section_sketch.h.
//
// The margins around a self-placed sketch and the offsets of its dimension
// lines, in page cm, by the dimension flag:
//
//                          without   with dimensions
//   side margin m            0.4       1.0
//   width reserve            0         1.2
//   dimension offset o       0         0.6
//   edge margin at y0        m (flat bars 0.4)
//   height reserve c         o (flat bars 0)
//   margin beyond y0 + H     0.4
//
// The self-placed block runs from -m/s to W + m/s across and from y0's edge
// -margin/s down to H + 0.4/s, s being the page scale in cm per mm.

#include "drawing/section_sketch.h"

#include <algorithm>
#include <cmath>

#include "base/stream_print.h"
#include "drawing/drawing_geometry.h"
#include "drawing/plot_palette.h"
#include "drawing/section_outline.h"
#include "drawing/sketch_figures.h"
#include "drawing/sketch_primitives.h"
#include "listout/graphic_block.h"
#include "listout/label_placement.h"
#include "listout/graphic_figures.h"
#include "listout/graphic_fill_flags.h"
#include "listout/graphic_text.h"
#include "platform/listlib/listlib.h"
#include "section/section_record.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = 0.017453292519943295;
constexpr int kDefaultSketchSize = 5;

// Height in whole page cm that a self-placed sketch may take up. It is state shared by later
// calls: a value set once holds until it is set again or reset. Caller-placed sketches do not read
// it.
int sketch_size = kDefaultSketchSize;

struct Margins {
    double m, width_reserve, o, edge, c;
};

// The values are page cm and belong together with the space Sketch_Section allows for the fit.
// With dimensions, 15.2 - 1.2 for the section plus two side margins of 1.0 makes 16; without them,
// 15.2 plus twice 0.4 makes 16 again. A margin changed alone breaks this sum.
Margins Margins_For(SectionShape shape, int dimensions) {
    Margins g{};
    g.m = dimensions ? 1.0 : 0.4;
    g.width_reserve = dimensions ? 1.2 : 0.0;
    g.o = dimensions ? 0.6 : 0.0;
    g.edge = shape == kShapeFlat ? 0.4 : g.m;
    g.c = shape == kShapeFlat ? 0.0 : g.o;
    return g;
}

// The reference point that puts the extent box of the unturned outline at
// (0, 0).
void Self_Placed_Reference(const SectionSketchParams* p, SectionShape shape, double* x0, double* y0) {
    // The reference differs by shape: middle of the top edge for most, left end of the middle
    // height for channels, a left corner for angles. Since y grows downwards, an unflipped angle
    // stands above its reference and needs y0 = b_fo, whereas an unflipped tee hangs below it and
    // needs 0. The cases must agree with the positions assumed in Draw_Dimensions and Draw_Axes.
    const SectionRecord* s = p->section;
    *x0 = 0.0;
    *y0 = 0.0;
    switch (shape) {
        case kShapeFlat: *x0 = p->mirror ? s->t_w : 0.0; break;
        case kShapeRound: case kShapeTube: *x0 = s->h / 2.0; break;
        // An angle lies with its leg h across and its leg b_fo upright, so the vertical extent
        // here is b_fo and not h.
        case kShapeAngle: *y0 = p->flip ? 0.0 : s->b_fo; break;
        case kShapeI: *x0 = std::max(s->b_fo, s->b_fu) / 2.0; break;
        case kShapeChannel: *y0 = s->h / 2.0; break;
        case kShapeRectangle: case kShapeZ: *x0 = s->b_fo / 2.0; break;
        case kShapeTee:
            *x0 = s->b_fo / 2.0;
            *y0 = p->flip ? s->h : 0.0;
            break;
        case kShapeBox: *x0 = std::max(s->b_fo + 2.0 * s->b_uo, s->b_fu + 2.0 * s->b_uu) / 2.0; break;
        case kShapeTrapezoid: *x0 = std::max(s->b_fo, s->b_fu) / 2.0; break;
        case kShapeNone: break;
    }
}

// The list colour number of the section's area.
int Area_List_Colour(int fill_colour) { return fill_colour == 0 ? 0 : Plot_Fill_Code_1; }

// The modulo joins the last point back to the first, so callers pass the points without repeating
// the start. With n = 0 nothing is drawn.
void Stroke_Closed(const double x[], const double y[], int n, int colour, int width) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Sketch_Line(x[i], y[i], x[j], y[j], colour, width);
    }
}

void Draw_Weld(const OutlineWeld& w, int line_colour) {
    Sketch_Triangle(w.x, w.y, w.leg, w.start, w.sweep, Plot_Aux_Colour, 1, line_colour);
}

void Draw_Outline(const SectionSketchParams* p, const SectionOutline& o, int options) {
    LabelPartsSpan parts;  // the outline is the part its labels keep clear of
    const int fill = p->fill_colour, line = p->line_colour, width = p->line_width;
    // Round sections are described by centre and sizes instead of vertices, so they are drawn with
    // discs, rings and arcs and leave before the polygon, contour and mark steps.
    if (o.shape == kShapeRound || o.shape == kShapeTube) {
        if (fill >= 0) {
            Set_Sketch_Colour(fill);
            VuzGraf_SetColour(Area_List_Colour(fill));
            if (o.shape == kShapeRound) {
                VuzGraf_Disc(o.cx, o.cy, o.d);
            } else {
                VuzGraf_Ring(o.cx, o.cy, o.d, o.d_inner);
            }
        }
        Set_Sketch_Colour(line);
        // A negative width writes no width entry; the arcs then go out without one of their own.
        if (width >= 0) Write_Sketch_Width(width);
        VuzGraf_Arc(o.cx, o.cy, o.d, 0.0, 360.0);
        if (o.shape == kShapeTube && !(options & kOutlineNoInnerStroke)) {
            VuzGraf_Arc(o.cx, o.cy, o.d_inner, 0.0, 360.0);
        }
        return;
    }
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(Area_List_Colour(fill));
        // The fill takes all n points as one polygon, while the border below is stroked contour by
        // contour. A step from one contour to the next is therefore part of the filled polygon's
        // path but gets no border line. Filling comes first so that the border stays visible on
        // top.
        VuzGraf_FilledArea(o.n, o.x, o.y);
    }
    Set_Sketch_Colour(line);
    for (int k = 0; k < o.contour_count; ++k) {
        // contour_first is an offset into the shared x and y arrays, so a contour is a run of
        // contour_size points from there and closes on its own first point.
        Stroke_Closed(o.x + o.contour_first[k], o.y + o.contour_first[k], o.contour_size[k], line, width);
    }
    for (int i = 0; i < o.mark_count; ++i) {
        const OutlineMark& m = o.mark[i];
        switch (m.kind) {
            case kMarkLine: Sketch_Line(m.x[0], m.y[0], m.x[1], m.y[1], line, 1); break;
            case kMarkWeld: Draw_Weld(m.weld, line); break;
            case kMarkJoint: Sketch_Joint_Triangle_Points(m.x, m.y, Plot_Aux_Colour, line); break;
        }
    }
}

// Plates are drawn after the outline, and web plates after stiffeners, so the later ones cover the
// earlier where they overlap. The section's fill colour only decides whether they are filled at
// all; the greys are fixed.
void Draw_Attachments(const SectionSketchParams* p, const SectionOutline& o) {
    for (int k = 0; k < o.stiffener_count; ++k) {
        const OutlinePlate& st = o.stiffener[k];
        if (p->fill_colour >= 0) {
            Set_Sketch_Colour(Plot_Pale_Grey);
            VuzGraf_SetColour(Plot_Fill_Code_1);
            VuzGraf_FilledArea(st.n, st.x, st.y);
        }
        Stroke_Closed(st.x, st.y, st.n, Plot_Aux_Colour, 1);
        // These two edges are drawn again over the thin closed border, in the main line colour and
        // width. This relies on the point order of the stiffener outline: the edges are 1-2 and
        // 3-4, so at least five points are needed.
        Sketch_Line(st.x[1], st.y[1], st.x[2], st.y[2], Plot_Line_Colour, p->line_width);
        Sketch_Line(st.x[3], st.y[3], st.x[4], st.y[4], Plot_Line_Colour, p->line_width);
    }
    for (int k = 0; k < o.web_plate_count; ++k) {
        const OutlinePlate& wp = o.web_plate[k];
        if (p->fill_colour >= 0) {
            Set_Sketch_Colour(Plot_Light_Grey);
            VuzGraf_SetColour(Plot_Fill_Code_1);
            VuzGraf_FilledArea(wp.n, wp.x, wp.y);
        }
        Stroke_Closed(wp.x, wp.y, wp.n, Plot_Aux_Colour, 1);
        Sketch_Line(wp.x[0], wp.y[0], wp.x[1], wp.y[1], Plot_Line_Colour, 1);  // the web side
        for (int i = 0; i < wp.weld_count; ++i) Draw_Weld(wp.weld[i], p->line_colour);
    }
}

// Callers give vertical lines from top to bottom and horizontal ones from right to left.
// Coordinates are drawing units, so offsets in page cm must already be multiplied by u.
void Dim(double x1, double y1, double x2, double y2, int mode = -2) {
    VuzGraf_DimensionLength(x1, y1, x2, y2, 0.1, mode);
}

// The dimension lines of the unturned section at (x0, y0); u is the
// drawing units per page cm.
void Draw_Dimensions(const SectionSketchParams* p, SectionShape shape, const Margins& g, double x0, double y0,
                     double u, int axes) {
    const SectionRecord* s = p->section;
    // Offsets are page cm times u, which keeps them the same size on paper at any scale. With o =
    // 0.6 and u = 10, 0.8 * o * u is 4.8 drawing units, or 0.48 cm on the page.
    const double o = g.o, c = g.c, h = s->h;
    Set_Sketch_Colour(Plot_Line_Colour);
    switch (shape) {
        case kShapeFlat: {
            // The thickness line runs across the bar itself, 0.4 cm above its lower end, which is
            // why flat bars need no height reserve.
            const double t = s->t_w, x = x0 - 0.8 * o * u, y = y0 + h - 0.4 * u;
            Dim(x, y0, x, y0 + h);
            Dim(x0 + t, y, x0, y);
            break;
        }
        case kShapeRound: {
            const double x = x0 - h / 2.0 - o * u;
            Dim(x, y0, x, y0 + h);
            break;
        }
        case kShapeAngle: {
            const double l1 = h, l2 = s->b_fo;
            if (!p->flip) {
                const double x = x0 - 0.8 * o * u, y = y0 - l2 + 0.8 * c * u;
                Dim(x, y0 - l2, x, y0);
                Dim(x0 + l1, y, x0, y);
            } else {
                const double x = x0 + l1 + 0.8 * o * u, y = y0 + l2 + 0.8 * c * u;
                Dim(x, y0, x, y0 + l2);
                Dim(x0 + l1, y, x0, y);
            }
            break;
        }
        case kShapeI: {
            const double bo = s->b_fo, bu = s->b_fu;
            const double x = x0 - std::max(bo, bu) / 2.0 - 0.8 * o * u, y = y0 - 0.4 * c * u;
            Dim(x, y0, x, y0 + h);
            Dim(x0 + bo / 2.0, y, x0 - bo / 2.0, y);
            if (std::fabs(bu - bo) > 0.1) Dim(x0 + bu / 2.0, y + h - s->t_fu, x0 - bu / 2.0, y + h - s->t_fu);
            break;
        }
        case kShapeChannel: {
            double x = x0 - 0.8 * o * u;
            // The height line moves left by the shear centre's distance from the web back, since
            // Draw_Axes puts that mark at x0 - y_s - y_M. With y_s = -20 and y_M = 45 the mark is
            // at x0 - 25 and the line stands a further 0.48 cm to its left, clear of it.
            if (axes > 0 && std::fabs(s->y_M) > 0.1) x -= s->y_M + s->y_s;
            const double l = s->b_fo, y = y0 - h / 2.0 + s->t_fo + 0.8 * c * u;
            Dim(x, y0 - h / 2.0, x, y0 + h / 2.0);
            Dim(x0 + l, y, x0, y);
            break;
        }
        case kShapeRectangle: {
            const double b2 = s->b_fo / 2.0, tw = s->t_w, tf = s->t_fo;
            // Outer height goes to the right and clear inner height to the left; outer width runs
            // below mid-height and clear inner width above it, 0.3 cm from the middle, so the four
            // lines do not coincide.
            Dim(x0 + b2 + o * u, y0, x0 + b2 + o * u, y0 + h);
            Dim(x0 - b2 - o * u, y0 + tf, x0 - b2 - o * u, y0 + h - tf);
            Dim(x0 + b2, y0 + h / 2.0 + c * u / 2.0, x0 - b2, y0 + h / 2.0 + c * u / 2.0);
            Dim(x0 + b2 - tw, y0 + h / 2.0 - c * u / 2.0, x0 - b2 + tw, y0 + h / 2.0 - c * u / 2.0);
            break;
        }
        case kShapeTube: {
            const double t = s->t_w;
            Dim(x0 + h / 2.0 + o * u, y0, x0 + h / 2.0 + o * u, y0 + h);
            Dim(x0 - h / 2.0 - o * u, y0 + t, x0 - h / 2.0 - o * u, y0 + h - t);
            break;
        }
        case kShapeTee: {
            const double b2 = s->b_fo / 2.0, x = x0 - b2 - 0.8 * o * u;
            if (!p->flip) {
                Dim(x, y0, x, y0 + h);
                Dim(x0 + b2, y0 - 0.8 * c * u, x0 - b2, y0 - 0.8 * c * u);
            } else {
                Dim(x, y0 - h, x, y0);
                Dim(x0 + b2, y0 - h - 0.8 * c * u, x0 - b2, y0 - h - 0.8 * c * u);
            }
            break;
        }
        case kShapeZ: {
            const double b2 = s->b_fo / 2.0, x = x0 - b2 - 0.8 * o * u, y = y0 + s->t_fo + 0.8 * c * u;
            Dim(x, y0, x, y0 + h);
            Dim(x0 + b2, y, x0 - b2, y);
            break;
        }
        case kShapeBox: {
            const double bo = s->b_fo / 2.0, bu = s->b_fu / 2.0;
            const double width = std::max(s->b_fo + 2.0 * s->b_uo, s->b_fu + 2.0 * s->b_uu);
            const double x = x0 - width / 2.0 - 0.8 * o * u, y = y0 - 0.4 * c * u;
            Dim(x, y0, x, y0 + h);
            // One row of three lines: right overhang, middle width, left overhang. With half = 150
            // and over = 20 they run from 170 to 150, 150 to -150 and -150 to -170 about x0.
            auto chain = [&](double half, double over, double yy) {
                Dim(x0 + half + over, yy, x0 + half, yy);
                Dim(x0 + half, yy, x0 - half, yy);
                Dim(x0 - half, yy, x0 - half - over, yy, 2);
            };
            chain(bo, s->b_uo, y);
            // A second row at the lower flange is drawn if either the middle width or the overhang
            // differs from the upper one, as a single row would then not describe both flanges.
            if (std::fabs(s->b_fu - s->b_fo) > 0.1 || std::fabs(s->b_uu - s->b_uo) > 0.1) {
                chain(bu, s->b_uu, y + h - s->t_fu);
            }
            break;
        }
        case kShapeTrapezoid: {
            const double bf = s->b_fo / 2.0, b = s->b_fu / 2.0;
            const double x = x0 - std::max(bf, b) - 0.8 * o * u;
            Dim(x, y0, x, y0 + h);
            Dim(x0 + bf, y0 - 0.8 * c * u, x0 - bf, y0 - 0.8 * c * u);
            Dim(x0 + b, y0 + h - 0.8 * c * u, x0 - b, y0 + h - 0.8 * c * u);
            break;
        }
        case kShapeNone: break;
    }
}

// The centroid and shear-centre marks: a filled dot with its circle and the
// letter beside it.
void Centre_Mark(double x, double y, double u, const char* letter) {
    VuzGraf_Disc(x, y, 0.1 * u);
    VuzGraf_Arc(x, y, 0.1 * u, 0.0, 360.0);
    // Beside its mark; where a part's edge or an axis label stands there,
    // on the nearest free side (a shear centre on a thin flange goes above
    // it, not out past the flange's end).
    Label_Text(x + 0.15 * u, y, 4, 3, 0.0, 0.0, "%s", letter);
}

void Draw_Axes(const SectionSketchParams* p, SectionShape shape, double x0, double y0, double u, int axes) {
    const SectionRecord* s = p->section;
    const double e_y = s->y_s, e_z = s->z_s, y_M = s->y_M, z_M = s->z_M;
    // Flipping turns the section about its reference point, so for these two shapes the vertical
    // offsets of both centres change sign. Other shapes ignore the flag here.
    const bool flipped = p->flip != 0 && (shape == kShapeAngle || shape == kShapeTee);
    double cx = 0.0, cy = 0.0, mx = 0.0, my = 0.0;
    if (shape == kShapeAngle) {
        // The angle lies on its side compared with the other shapes, so z values act across and y
        // values upright. The axis letters are exchanged below for the same reason.
        cx = x0 + s->h - e_z;
        cy = flipped ? y0 - e_y : y0 + e_y;
        mx = cx - z_M;
        my = flipped ? cy - y_M : cy + y_M;
    } else {
        double xr = x0;
        const double yr = shape == kShapeChannel ? y0 - s->h / 2.0 : y0;
        switch (shape) {
            case kShapeRound: case kShapeTube: xr = x0 - s->h / 2.0; break;
            case kShapeI: case kShapeTrapezoid: xr = x0 - std::max(s->b_fo, s->b_fu) / 2.0; break;
            case kShapeRectangle: case kShapeTee: xr = x0 - s->b_fo / 2.0; break;
            // Adding e_y here cancels the subtraction below, so a Z has its centroid exactly at x0
            // across, whatever y_s holds.
            case kShapeZ: xr = x0 + e_y; break;
            case kShapeBox: xr = x0 - std::max(s->b_fo + 2.0 * s->b_uo, s->b_fu + 2.0 * s->b_uu) / 2.0; break;
            default: break;
        }
        cx = xr - e_y;
        cy = flipped ? yr - e_z : yr + e_z;
        mx = cx - y_M;
        my = flipped ? cy - z_M : cy + z_M;
    }
    Set_Sketch_Colour(Plot_Green);
    const bool angle = shape == kShapeAngle;
    // Mode 1 draws labelled axes, mode 2 axes without letters, and the remaining mode just a dot.
    // The S mark follows in all three.
    if (axes == 1) {
        VuzGraf_WeldSymbol(cx, cy, angle ? "y" : "z", angle ? "z" : "y", kPi / 2.0, 0.5);
    } else if (axes == 2) {
        VuzGraf_WeldSymbol(cx, cy, "", "", kPi / 2.0, 1.0);
    } else {
        VuzGraf_Disc(cx, cy, 0.1 * u);
    }
    VuzGraf_SetColour(64);
    Set_Sketch_Colour(Plot_Green);
    Centre_Mark(cx, cy, u, "S");
    // The shear centre is left out when it lies within 0.1 of the centroid in both directions,
    // where the two marks and letters would coincide.
    if (std::fabs(y_M) > 0.1 || std::fabs(z_M) > 0.1) Centre_Mark(mx, my, u, "M");
}

}  // namespace

void Init_Section_Sketch_Params(SectionSketchParams* params) {
    if (params != nullptr) *params = SectionSketchParams{};
}

void Set_Sketch_Section_Size(double size) {
    // Held within the int range before it is truncated.
    if (!(size > -2e9)) size = -2e9;
    if (size > 2e9) size = 2e9;
    sketch_size = static_cast<int>(size);
}

int Sketch_Section_Size() { return sketch_size; }

void Reset_Section_Sketch_State() { sketch_size = kDefaultSketchSize; }

// Draws either into the block the caller has open, using its reference point and scale, or into a
// block of its own fitted to the page. The result is the drawing units per page cm: the given
// scale in the first case, the fitted one in the second, and 0 if no own block could be set up.
double Sketch_Section(SectionSketchParams* params, FILE* stream, int options, int axes, int dimensions) {
    if (params == nullptr) return 0.0;
    const SectionShape shape = Section_Shape(params->section);
    if (shape == kShapeNone) return params->scale;
    const Margins g = Margins_For(shape, dimensions);
    const double rotation = params->rotation * kDegree;
    // Zero, negative and NaN scales all fail the comparison and lead to a self-placed block.
    const bool own_block = !(params->scale >= 1e-8);

    double x0 = params->x, y0 = params->y, u = params->scale, drawing_rotation = rotation;
    if (!own_block) {
        // Dimension lines and axes are computed from the unturned section, so in a caller's block
        // they would not match a turned outline. The limit is in radians, about 0.06 degrees. In
        // an own block they stay, because the whole block is turned.
        if (std::fabs(rotation) > 0.001) axes = dimensions = 0;
    } else {
        if (stream == nullptr) return 0.0;
        double W = 0.0, H = 0.0;
        Section_Outline_Extent(params->section, &W, &H);
        // This check precedes opening the block, so a refused section leaves nothing half written.
        // Its form also refuses NaN extents.
        if (!(W >= 1.0) || !(H >= 1.0)) return 0.0;
        // With the default size of 5 and dimensions, the section gets 14.0 by 3.6 cm; without them
        // 15.2 by 4.2 cm.
        const double s = Round_Divisions(W, H, 15.2 - g.width_reserve, (sketch_size - 0.8) - g.c, 1);
        VuzGraf_Begin(stream, -g.m / s, H + 0.4 / s, W + g.m / s, -g.edge / s, s, s, rotation, nullptr);
        VuzGraf_SetColourMode(1);
        FILE* block = VuzGraf_Stream();
        Stream_Printf(block, " 8 %d\n", 6);
        Stream_Printf(block, " 7 %d\n", 9);
        Stream_Printf(block, " 4 %d\n", 1);
        Stream_Printf(block, " 38 %d %s %d\n", 0, " ", 0);
        VuzGraf_SetFillFlags(8);
        Set_Sketch_Colour(Plot_Line_Colour);
        // Inside an own block coordinates are section mm, so u is the inverse of the scale: s =
        // 0.02 cm per mm gives u = 50, and an offset of 0.6 cm becomes 30 mm.
        u = 1.0 / s;
        drawing_rotation = 0.0;  // the block carries the rotation
        Self_Placed_Reference(params, shape, &x0, &y0);
    }

    // No return lies between here and the matching restore; an exit added in between would leave
    // the caller's drawing state changed.
    VuzGraf_SaveState();
    SectionOutline outline;
    Build_Section_Outline(params, x0, y0, drawing_rotation, options, &outline);
    Draw_Outline(params, outline, options);
    if (shape == kShapeAngle && (options & kOutlineLegNumbers)) {
        Set_Sketch_Colour(params->line_colour);
        for (int i = 0; i < outline.label_count; ++i) {
            VuzGraf_TextRotatedCentred(outline.label_x[i], outline.label_y[i], outline.label[i]);
        }
    }
    Draw_Attachments(params, outline);
    if (dimensions) Draw_Dimensions(params, shape, g, x0, y0, u, axes);
    if (axes >= 1 && axes <= 3) Draw_Axes(params, shape, x0, y0, u, axes);
    VuzGraf_RestoreState();

    // The closing entry and the move of the list position belong to a block opened here. A
    // caller's block stays open for further drawing.
    if (!own_block) return params->scale;
    Stream_Printf(VuzGraf_Stream(), " -1\n");
    VUZ_setYPositionCM(stream, 1, -0.5f);
    return u;
}

// Ends of the quarter are left out, so callers add them themselves: start = 0 and n = 2 give 30
// and 60 degrees. The next quarter begins at start = n + 1, here 3, giving 120 and 150 degrees.
// Both arrays need room for n points.
int Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int start, int n,
                       int order) {
    if (n < 1) return start;
    for (int j = 1; j <= n; ++j) {
        const double t = (start + j) * (kPi / 2.0) / (n + 1);
        x[j - 1] = cx + rx * std::sin(t);
        y[j - 1] = cy - ry * std::cos(t);
    }
    // The return value depends on the path taken: start if there are no points, order if they keep
    // their sequence, and n / 2 after a reversal.
    if (order >= 0 || n == 1) return order;
    std::reverse(x, x + n);
    std::reverse(y, y + n);
    return n / 2;
}
