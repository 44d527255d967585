// Bolts in the printed drawings; see bolt_sketch.h.

#include "drawing/bolt_sketch.h"

#include <cmath>
#include <initializer_list>

#include "drawing/bolt_outline.h"
#include "drawing/plot_palette.h"
#include "drawing/point_rotation.h"
#include "drawing/sketch_figures.h"
#include "drawing/sketch_primitives.h"
#include "listout/graphic_block.h"
#include "listout/label_placement.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A prism's outline and the edge lines of its hexagon (each edge line from
// (ax, ay) to (bx, by)), before it is drawn.
struct PrismShape {
    double x[8], y[8];
    int edges = 0;
    double ax[10], ay[10], bx[10], by[10];
    void Edge(double x1, double y1, double x2, double y2) {
        ax[edges] = x1;
        ay[edges] = y1;
        bx[edges] = x2;
        by[edges] = y2;
        ++edges;
    }
};

int Line_Colour_Of(int colour_flag, int fill) { return colour_flag >= 0 ? Plot_Line_Colour : fill; }

bool Vertical(int orientation) { return orientation == 1 || orientation == 3; }

PrismShape Prism_Shape(double x, double y, double a, double b, double c, double D, double q,
                       bool vertical) {
    PrismShape p;
    const double h = D / 2.0;
    Hex_Prism_Outline(x, y, a, b, c, h, q, vertical, p.x, p.y);
    if (!vertical) {
        for (double off : {-D / 4.0, D / 4.0}) {
            const double e = y + off;
            p.Edge(x + c, e, x + c + a, e);
            if (b > 0.0) {
                p.Edge(x + c + a, e, x + c + a + b, e - q);
                p.Edge(x + c + a, e, x + c + a + b, e + q);
            }
            if (c > 0.0) {
                p.Edge(x + c, e, x, e - q);
                p.Edge(x + c, e, x, e + q);
            }
        }
    } else {
        for (double off : {-D / 4.0, D / 4.0}) {
            const double e = x + off;
            p.Edge(e, y - c, e, y - c - a);
            if (b > 0.0) {
                p.Edge(e, y - c - a, e - q, y - c - a - b);
                p.Edge(e, y - c - a, e + q, y - c - a - b);
            }
            if (c > 0.0) {
                p.Edge(e, y - c, e - q, y);
                p.Edge(e, y - c, e + q, y);
            }
        }
    }
    return p;
}

void Draw_Prism(const PrismShape& p, int fill, int list_colour, int colour_flag) {
    LabelPartsSpan parts;  // what it draws is a part
    VuzGraf_SaveState();
    VuzGraf_SetColour(list_colour);
    Set_Sketch_Colour(fill);
    VuzGraf_FilledArea(8, p.x, p.y);
    Set_Sketch_Colour(Line_Colour_Of(colour_flag, fill));
    VuzGraf_Polyline(8, p.x, p.y);
    for (int i = 0; i < p.edges; ++i) VuzGraf_Line(p.ax[i], p.ay[i], p.bx[i], p.by[i]);
    VuzGraf_RestoreState();
}

// The head or nut of the turned bolt: the vertical prism at (x, y), turned
// about that point by angle + 3π/2, its chamfer offset a whole number.
void Sketch_Hex_Prism_Rotated(double x, double y, double a, double b, double c, double D,
                              double angle, int fill, int list_colour, int colour_flag) {
    PrismShape p = Prism_Shape(x, y, a, b, c, D, std::trunc(D / 12.0), true);
    double cs = 1.0, sn = 0.0;
    Rotation_Rule_A(angle + 3.0 * kPi / 2.0, &cs, &sn);
    auto turn = [&](double* px, double* py) {
        const double dx = *px - x, dy = *py - y;
        *px = x + dx * cs + dy * sn;
        *py = y - dx * sn + dy * cs;
    };
    for (int i = 0; i < 8; ++i) turn(&p.x[i], &p.y[i]);
    for (int i = 0; i < p.edges; ++i) {
        turn(&p.ax[i], &p.ay[i]);
        turn(&p.bx[i], &p.by[i]);
    }
    Draw_Prism(p, fill, list_colour, colour_flag);
}

// The six points of the shank end.
void Bolt_End_Points(double x, double y, double D, double L, bool vertical, double px[6],
                     double py[6]) {
    const double t = 0.15 * D, sigma = L >= 0.0 ? 1.0 : -1.0, h = D / 2.0;
    Bolt_End_Outline(x, y, h, h, t, sigma, L, vertical, px, py);
}

void Draw_Bolt_End(const double px[6], const double py[6], int fill, int list_colour,
                   int colour_flag) {
    LabelPartsSpan parts;  // what it draws is a part
    VuzGraf_SaveState();
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(list_colour);
    VuzGraf_FilledArea(6, px, py);
    Set_Sketch_Colour(Line_Colour_Of(colour_flag, fill));
    VuzGraf_Polyline(6, px, py);
    VuzGraf_RestoreState();
}

// A washer or shank of the turned bolt: four points filled in the fill
// colour with a closed outline in the line colour and the current width.
void Turned_Quad(double x1, double y1, double x2, double y2, double cx, double cy, double angle,
                 int fill, int list_colour, int line_colour, bool outline) {
    LabelPartsSpan parts;  // what it draws is a part
    double px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
    Rotate_Four_Points(px, py, cx, cy, angle);
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(list_colour);
    VuzGraf_FilledArea(4, px, py);
    if (outline) {
        Set_Sketch_Colour(line_colour);
        VuzGraf_Polyline(4, px, py);
    }
}

}  // namespace

void Sketch_Hex_Prism(double x, double y, double a, double b, double c, double D, int orientation,
                      int fill, int list_colour, int colour_flag) {
    Draw_Prism(Prism_Shape(x, y, a, b, c, D, D / 12.0, Vertical(orientation)), fill, list_colour,
               colour_flag);
}

void Sketch_Bolt_End(double x, double y, double D, double L, int orientation, int fill,
                     int list_colour, int colour_flag) {
    double px[6], py[6];
    Bolt_End_Points(x, y, D, L, Vertical(orientation), px, py);
    Draw_Bolt_End(px, py, fill, list_colour, colour_flag);
}

void Sketch_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e, double k,
                           double m, double w1, double w2, double R, int orientation, int fill,
                           int list_colour, int colour_flag) {
    LabelPartsSpan parts;  // what it draws is a part
    const int lc = Line_Colour_Of(colour_flag, fill);
    const int wf = colour_flag >= 0 ? Plot_Brown : fill;
    VuzGraf_SaveState();
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(list_colour);
    switch (orientation) {
        case 0:
            VuzGraf_Box(x1 + w1, y1 - r, x2 - w2, y2 + r);
            Sketch_Line(x1 + w1, y1 - r, x2 - w2, y1 - r, lc, 1);
            Sketch_Line(x1 + w1, y2 + r, x2 - w2, y2 + r, lc, 1);
            if (w1 > 0.1) Sketch_Rectangle(x1, y1 - R, x1 + w1, y2 + R, wf, list_colour, 1, lc);
            Sketch_Hex_Prism(x1 + w1, y1, 0.8 * k, 0.2 * k, 0.0, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            if (w2 > 0.1) Sketch_Rectangle(x2, y2 - R, x2 - w2, y2 + R, wf, list_colour, 1, lc);
            Sketch_Bolt_End(x2 - w2 - m, y2, 2.0 * r, m / 2.0, orientation, fill, list_colour,
                            colour_flag);
            Sketch_Hex_Prism(x2 - w2 - m, y2, 0.7 * m, 0.15 * m, 0.15 * m, 2.0 * e, orientation,
                             fill, list_colour, colour_flag);
            break;
        case 1:
            VuzGraf_Box(x1 - r, y1 - w1, x2 + r, y2 + w2);
            Sketch_Line(x1 - r, y1 - w1, x1 - r, y2 + w2, lc, 1);
            Sketch_Line(x2 + r, y1 - w1, x2 + r, y2 + w2, lc, 1);
            if (w1 > 0.1) Sketch_Rectangle(x1 - R, y1, x2 + R, y1 - w1, wf, list_colour, 1, lc);
            Sketch_Hex_Prism(x1, y1 - w1, 0.8 * k, 0.2 * k, 0.0, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            if (w2 > 0.1) Sketch_Rectangle(x1 - R, y2, x2 + R, y2 + w2, wf, list_colour, 1, lc);
            Sketch_Bolt_End(x1, y2 + w2 + m, 2.0 * r, m / 2.0, orientation, fill, list_colour,
                            colour_flag);
            Sketch_Hex_Prism(x1, y2 + w2 + m, 0.7 * m, 0.15 * m, 0.15 * m, 2.0 * e, orientation,
                             fill, list_colour, colour_flag);
            break;
        case 2:
            VuzGraf_Box(x1 + w2, y1 - r, x2 - w1, y2 + r);
            Sketch_Line(x1 + w2, y1 - r, x2 - w1, y1 - r, lc, 1);
            Sketch_Line(x1 + w2, y2 + r, x2 - w1, y2 + r, lc, 1);
            if (w1 > 0.1) Sketch_Rectangle(x2, y1 - R, x2 - w1, y2 + R, wf, list_colour, 1, lc);
            Sketch_Hex_Prism(x2 - k - w1, y1, 0.8 * k, 0.0, 0.2 * k, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            if (w2 > 0.1) Sketch_Rectangle(x1, y2 - R, x1 + w2, y2 + R, wf, list_colour, 1, lc);
            Sketch_Bolt_End(x1 + w2 + m, y2, 2.0 * r, -m / 2.0, orientation, fill, list_colour,
                            colour_flag);
            Sketch_Hex_Prism(x1 + w2, y2, 0.7 * m, 0.15 * m, 0.15 * m, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            break;
        case 3:
            VuzGraf_Box(x1 - r, y1 - w2, x2 + r, y2 + w1);
            Sketch_Line(x1 - r, y1 - w2, x1 - r, y2 + w1, lc, 1);
            Sketch_Line(x2 + r, y1 - w2, x2 + r, y2 + w1, lc, 1);
            if (w1 > 0.1) Sketch_Rectangle(x1 - R, y2, x2 + R, y2 + w1, wf, list_colour, 1, lc);
            Sketch_Hex_Prism(x1, y2 + w1 + k, 0.8 * k, 0.0, 0.2 * k, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            if (w2 > 0.1) Sketch_Rectangle(x1 - R, y1, x2 + R, y1 - w2, wf, list_colour, 1, lc);
            Sketch_Bolt_End(x1, y1 - w2 - m, 2.0 * r, -m / 2.0, orientation, fill, list_colour,
                            colour_flag);
            Sketch_Hex_Prism(x1, y1 - w2, 0.7 * m, 0.15 * m, 0.15 * m, 2.0 * e, orientation, fill,
                             list_colour, colour_flag);
            break;
        default:
            break;
    }
    VuzGraf_RestoreState();
}

void Sketch_Bolt_Side_View_Rotated(double x, double y, double L, double r, double e, double k,
                                   double m, double w1, double w2, double R, double angle, int fill,
                                   int list_colour, int colour_flag) {
    LabelPartsSpan parts;  // what it draws is a part
    const int lc = Line_Colour_Of(colour_flag, fill);
    const int wf = colour_flag >= 0 ? Plot_Brown : fill;
    // The bolt points from the head at x towards -x before it is turned.
    auto turned = [&](double px, double py, double* tx, double* ty) {
        double ax[1] = {px}, ay[1] = {py};
        Rotate_One_Point(ax, ay, x, y, angle);
        *tx = ax[0];
        *ty = ay[0];
    };
    VuzGraf_SaveState();
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(list_colour);

    // Shank between the washers, with its two long sides.
    const double s0 = x + w1, s1 = x - L - w2;
    Turned_Quad(s0, y - r, s1, y + r, x, y, angle, fill, list_colour, lc, false);
    double ax = 0, ay = 0, bx = 0, by = 0;
    turned(s0, y - r, &ax, &ay);
    turned(s1, y - r, &bx, &by);
    Sketch_Line(ax, ay, bx, by, lc, 1);
    turned(s0, y + r, &ax, &ay);
    turned(s1, y + r, &bx, &by);
    Sketch_Line(ax, ay, bx, by, lc, 1);

    if (w1 > 0.0) Turned_Quad(x, y - R, x + w1, y + R, x, y, angle, wf, list_colour, lc, true);
    double hx = 0, hy = 0;
    turned(x + w1, y, &hx, &hy);
    Sketch_Hex_Prism_Rotated(hx, hy, 0.8 * k, 0.4 * k, 0.0, 2.0 * e, angle, fill, list_colour,
                             colour_flag);
    if (w2 > 0.0) {
        Turned_Quad(x - L - w2, y - R, x - L, y + R, x, y, angle, wf, list_colour, lc, true);
    }
    double ex = 0, ey = 0;
    turned(x - L - w2 - m, y, &ex, &ey);
    double px[6], py[6];
    Bolt_End_Points(ex, ey, 2.0 * r, m / 2.0, true, px, py);
    Rotate_Six_Points(px, py, ex, ey, angle + 3.0 * kPi / 2.0);
    Draw_Bolt_End(px, py, fill, list_colour, colour_flag);
    double nx = 0, ny = 0;
    turned(x - L - w2, y, &nx, &ny);
    Sketch_Hex_Prism_Rotated(nx, ny, 0.7 * m, 0.15 * m, 0.15 * m, 2.0 * e, angle + kPi, fill,
                             list_colour, colour_flag);
    VuzGraf_RestoreState();
}

void Sketch_Bolt_Axial_View(double x, double y, double A, double B, double C, int fill,
                            int list_colour, int colour, int width) {
    LabelPartsSpan parts;  // what it draws is a part
    const int F = fill >= 0 ? fill : 0;
    const int L = colour;
    const int aux = Plot_Aux_Colour;
    if (C > 0.1) {
        Sketch_Circle_Polygon(x, y, C, L < 0 ? F : L, Plot_Fill_Code_4, width, L < 0 ? aux : L);
    }
    if (B > 0.1) Sketch_Hexagon(x, y, B, F, list_colour, width, L < 0 ? aux : (A > 0.1 ? F : L));
    if (A > 0.1) {
        Write_Dashed_Line_Command();
        Sketch_Circle_Polygon(x, y, A, -1, list_colour, width, L < 0 ? aux : F);
        Write_Solid_Line_Command();
    }
}

void Sketch_Bolt_Axial_Outline(double x, double y, double A, double B, double C, int width,
                               int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (C > 0.1) Sketch_Circle_Polygon(x, y, C, -1, 0, width, colour);
    if (B > 0.1) Sketch_Hexagon(x, y, B, -1, 0, width, colour);
    if (A > 0.1) Sketch_Circle_Polygon(x, y, A, -1, 0, width, colour);
}
