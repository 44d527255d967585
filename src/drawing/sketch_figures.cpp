// Figures of the printed drawings; see sketch_figures.h.

#include "drawing/sketch_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "component/bolt_group.h"
#include "drawing/plot_palette.h"
#include "drawing/point_rotation.h"
#include "drawing/sketch_primitives.h"
#include "listout/graphic_block.h"
#include "listout/graphic_text.h"
#include "listout/label_placement.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxPolygonCorners = 64;
constexpr int kListColourTriangle = 64;

// Vertex i of the regular n-gon, vertex 0 on top.
void Regular_Vertices(double x, double y, double r, int n, double px[], double py[]) {
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        px[i] = x + r * std::sin(t);
        py[i] = y + r * std::cos(t);
    }
}

// The circle polygon and the hexagon: fill, then " 4 1", then the closed
// outline in the width and colour, or in what is current for a negative
// width.
void Filled_Outlined_Polygon(double x, double y, double r, int n, int fill, int list_colour,
                             int width, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (r < 0.1) return;
    double px[16], py[16];
    Regular_Vertices(x, y, r, n, px, py);
    VuzGraf_SaveState();
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(n, px, py);
        Write_Sketch_Width(1);
    }
    if (colour >= 0) {
        if (width >= 0) {
            Write_Sketch_Width(width);
            Set_Sketch_Colour(colour);
        }
        VuzGraf_Polyline(n, px, py);
    }
    VuzGraf_RestoreState();
}

// Horizontal position of a size label's text: it starts at the knee for
// labels to the right (orientations 0, 3) and ends there for the others.
int Label_Text_Alignment(int orientation) { return orientation == 0 || orientation == 3 ? 3 : 1; }

// The knee of a size label; kind 2 sits one unit further out.
void Label_Knee(double x, double y, double u, int orientation, int kind, double* kx, double* ky) {
    const double up = kind == 2 ? -2.0 * u : -u;
    const double down = kind == 2 ? 3.0 * u : 2.0 * u;
    switch (orientation) {
        case 0: *kx = x + u; *ky = y + up; break;
        case 1: *kx = x - u; *ky = y + up; break;
        case 2: *kx = x - u; *ky = y + down; break;
        default: *kx = x + u; *ky = y + down; break;
    }
}

// One symbol triangle of a size label: filled when fill >= 0, outlined.
void Label_Triangle(const double tx[3], const double ty[3], int fill, int colour) {
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(kListColourTriangle);
        VuzGraf_FilledArea(3, tx, ty);
    }
    Set_Sketch_Colour(colour);
    VuzGraf_Polyline(3, tx, ty);
}

}  // namespace

void Sketch_Circle_Polygon(double x, double y, double r, int fill, int list_colour, int width,
                           int colour) {
    Filled_Outlined_Polygon(x, y, r, 16, fill, list_colour, width, colour);
}

void Sketch_Hexagon(double x, double y, double r, int fill, int list_colour, int width, int colour) {
    Filled_Outlined_Polygon(x, y, r, 6, fill, list_colour, width, colour);
}

void Sketch_Hole(double x, double y, double r, int fill, int list_colour, int width, int colour) {
    if (r > 0.1) Sketch_Circle_Polygon(x, y, r, fill, list_colour, width, colour);
}

void Sketch_Regular_Polygon(double x, double y, double r, int n, int fill, int list_colour,
                            int width, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (r < 0.1 || n < 1 || n > kMaxPolygonCorners) return;
    double px[kMaxPolygonCorners], py[kMaxPolygonCorners];
    Regular_Vertices(x, y, r, n, px, py);
    VuzGraf_SaveState();
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(n, px, py);
    }
    if (width >= 0 && colour >= 0) {
        for (int i = 1; i <= n; ++i) {
            Sketch_Line(px[i - 1], py[i - 1], px[i % n], py[i % n], colour, width);
        }
    }
    VuzGraf_RestoreState();
}

void Sketch_Polygon(int n, const double x[], const double y[], int fill, int list_colour,
                    int width, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    VuzGraf_SaveState();
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(n, x, y);
    }
    if (width >= 0 && colour >= 0 && n > 0) {
        for (int i = 1; i <= n; ++i) {
            Sketch_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], colour, width);
        }
    }
    VuzGraf_RestoreState();
}

void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill, int list_colour,
                      int width, int colour) {
    const double px[4] = {x1, x1, x2, x2};
    const double py[4] = {y1, y2, y2, y1};
    Sketch_Polygon(4, px, py, fill, list_colour, width, colour);
}

void Sketch_Rectangle_Rotated(double cx, double cy, double w, double h, double angle, int fill,
                              int list_colour, int width, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    double px[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
    double py[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
    Rotate_Four_Points(px, py, cx, cy, angle);
    VuzGraf_SaveState();
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(4, px, py);
    }
    if (width >= 0 && colour >= 0) {
        Set_Sketch_Colour(colour);
        VuzGraf_Polyline(4, px, py);  // no width of its own: the width only switches it on
    }
    VuzGraf_RestoreState();
}

void Sketch_Strip(double x1, double y1, double x2, double y2, double dx, double dy, int fill,
                  int list_colour, int width, int colour) {
    const double px[4] = {x1 - dx / 2, x2 - dx / 2, x2 + dx / 2, x1 + dx / 2};
    const double py[4] = {y1 - dy / 2, y2 - dy / 2, y2 + dy / 2, y1 + dy / 2};
    Sketch_Polygon(4, px, py, fill, list_colour, width, colour);
}

void Sketch_Triangle(double x, double y, double s, double start, double sweep, int fill, int width,
                     int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (!(s >= 0.001)) return;
    const double c1 = Snap_Unit_Value(std::cos(start)), s1 = Snap_Unit_Value(std::sin(start));
    const double c2 = Snap_Unit_Value(std::cos(start + sweep));
    const double s2 = Snap_Unit_Value(std::sin(start + sweep));
    const double px[3] = {x, x + s * c1, x + s * c2};
    const double py[3] = {y, y - s * s1, y - s * s2};
    VuzGraf_SaveState();
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(kListColourTriangle);
    VuzGraf_FilledArea(3, px, py);
    if (width >= 0) {
        Sketch_Line(px[0], py[0], px[1], py[1], colour, width);
        Sketch_Line(px[0], py[0], px[2], py[2], colour, width);
        Sketch_Line(px[1], py[1], px[2], py[2], colour, width);
    }
    VuzGraf_RestoreState();
}

void Sketch_Weld_Triangle_Oriented(double x, double y, double s, int orientation, int fill,
                                   int width, int colour) {
    if (!(s >= 0.001) || orientation < 0 || orientation > 3) return;
    Sketch_Triangle(x, y, s, orientation * kPi / 2.0, kPi / 2.0, fill, width, colour);
}

void Sketch_Joint_Triangle(double x, double y, double a, double b, double angle, int orientation,
                           int fill, int colour) {
    double px[3] = {x, 0, 0}, py[3] = {y, 0, 0};
    switch (orientation) {
        case 0: px[1] = x - a; py[1] = y; px[2] = x - a; py[2] = y + b; break;
        case 1: px[1] = x + a; py[1] = y; px[2] = x + a; py[2] = y + b; break;
        case 2: px[1] = x + a; py[1] = y; px[2] = x + a; py[2] = y - b; break;
        default: px[1] = x - a; py[1] = y; px[2] = x - a; py[2] = y - b; break;
    }
    Rotate_Points(x, y, px + 1, py + 1, 2, angle);
    Sketch_Joint_Triangle_Points(px, py, fill, colour);
}

void Sketch_Joint_Triangle_Points(const double x[3], const double y[3], int fill, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    VuzGraf_SaveState();
    Set_Sketch_Colour(fill);
    VuzGraf_SetColour(kListColourTriangle);
    VuzGraf_FilledArea(3, x, y);
    Sketch_Line(x[0], y[0], x[1], y[1], colour, 1);
    Sketch_Line(x[0], y[0], x[2], y[2], colour, 1);
    Sketch_Line(x[1], y[1], x[2], y[2], colour, 1);
    VuzGraf_RestoreState();
}

void Sketch_Size_Label(double x, double y, double size, double height, int orientation, int kind,
                       int fill, int width, int colour) {
    if (!(size >= 0.001) || orientation < 0 || orientation > 3) return;
    const double u = 0.1 * height;
    VuzGraf_SaveState();
    if (width >= 0) Write_Sketch_Width(width);
    Write_Solid_Line_Command();

    char text[32];
    std::snprintf(text, sizeof text, kind == 3 ? "r%.0lf" : "a%.0lf", size);
    double kx = 0.0, ky = 0.0;
    Label_Knee(x, y, u, orientation, kind, &kx, &ky);
    // The knee moves until its text, and the weld symbol past it (room of
    // three blanks), stand clear of the parts and labels already drawn, and
    // its leader crosses no other label.
    const int align = Label_Text_Alignment(orientation);
    char room[40];
    std::snprintf(room, sizeof room, "%s%s", text, width >= 0 ? "   " : "");
    // The reference line reaches past the text, so that the weld symbol at
    // its end stands beside the text and not on it.
    const double d = orientation == 0 || orientation == 3 ? 1.0 : -1.0;
    if (width >= 0) {
        Label_Place_Leader(&kx, &ky, 2, align, room, Labels_Text_Height(), x, y, d, 0.0);
    } else {
        Label_Place_Onwards(&kx, &ky, 2, align, room, Labels_Text_Height(), 0.0, kx - x, ky - y);  // no leader drawn
    }
    const double x_scale = std::fabs(VuzGraf_State()->x_scale);
    const double text_units =
        x_scale > 0.0 && u > 0.0 ? Label_Text_Width(text, Labels_Text_Height()) / x_scale / u : 0.0;
    const double reach = std::max(size > 9.45 ? 6.0 : 5.0, width >= 0 ? text_units + 2.5 : 0.0);
    const double ex = kx + d * reach * u, ey = ky;
    if (width >= 0) {
        Sketch_Line(x, y, kx, ky, colour, width);
        Sketch_Line(kx, ky, ex, ey, colour, width);
    }
    Set_Sketch_Colour(Plot_Line_Colour);
    VuzGraf_TextAlignedF(kx, ky, 2, align, "%s", text);
    if (width >= 0) {
        const double bx = ex - 2.0 * u * d;
        const double tx[3] = {ex, bx, bx}, ty[3] = {ey, ky - 2.0 * u, ky};
        Label_Triangle(tx, ty, fill, colour);
        if (kind == 2) {
            const double sx[3] = {ex, bx, bx}, sy[3] = {ey, ky - 2.0 * u, ky + 2.0 * u};
            Label_Triangle(sx, sy, fill, colour);
        }
    }
    VuzGraf_RestoreState();
}

void Sketch_Weld_Size_Label(double x, double y, double a, int orientation, double height, int fill,
                            int width, int colour) {
    Sketch_Size_Label(x, y, a, height, orientation, 1, fill, width, colour);
}

void Sketch_Double_Weld_Size_Label(double x, double y, double a, int orientation, double height,
                                   int fill, int width, int colour) {
    Sketch_Size_Label(x, y, a, height, orientation, 2, fill, width, colour);
}

void Sketch_Radius_Label(double x, double y, double r, int orientation, double height, int, int,
                         int) {
    if (!(r >= 0.001) || orientation < 0 || orientation > 3) return;
    double kx = 0.0, ky = 0.0;
    Label_Knee(x, y, 0.1 * height, orientation, 1, &kx, &ky);
    VuzGraf_SaveState();
    Write_Solid_Line_Command();
    Set_Sketch_Colour(Plot_Line_Colour);
    VuzGraf_TextAlignedF(kx, ky, 2, Label_Text_Alignment(orientation), "r%.0lf", r);
    VuzGraf_RestoreState();
}

void Sketch_Slotted_Hole(double x, double y, double r, double l, double angle, int fill,
                         int list_colour, int width, int colour) {
    LabelPartsSpan parts;  // what it draws is a part
    if (!(r >= 0.1) || !(l >= r - 0.01)) return;
    double px[18], py[18];
    for (int i = 0; i <= 8; ++i) {
        px[i] = l / 2 + r * std::sin(i * kPi / 8.0);
        py[i] = r * std::cos(i * kPi / 8.0);
    }
    for (int i = 8; i <= 16; ++i) {
        px[i + 1] = -l / 2 + r * std::sin(i * kPi / 8.0);
        py[i + 1] = r * std::cos(i * kPi / 8.0);
    }
    if (std::fabs(angle) > 0.01) {
        const double phi = angle * 0.017453292519943295;
        const double c = std::cos(phi), s = std::sin(phi);
        for (int i = 0; i < 18; ++i) {
            const double u = px[i], v = py[i];
            px[i] = u * c + v * s;
            py[i] = v * c - u * s;
        }
    }
    for (int i = 0; i < 18; ++i) {
        px[i] += x;
        py[i] += y;
    }
    VuzGraf_SaveState();
    if (fill >= 0) {
        Set_Sketch_Colour(fill);
        VuzGraf_SetColour(list_colour);
        VuzGraf_FilledArea(18, px, py);
        Write_Sketch_Width(1);
    }
    if (colour >= 0) {
        if (width >= 0) {
            Write_Sketch_Width(width);
            Set_Sketch_Colour(colour);
        }
        VuzGraf_Polyline(18, px, py);
    }
    VuzGraf_RestoreState();
}
