// Screen figures; see screen_figures.h.

#include "drawing/screen_figures.h"

#include <cmath>

#include "component/bolt_group.h"
#include "drawing/bolt_outline.h"
#include "drawing/point_rotation.h"
#include "drawing/screen_colours.h"
#include "drawing/screen_primitives.h"
#include "platform/window/drawing.h"

namespace {

constexpr double kPi = 3.141592653589793;

void Turn(int cx, int cy, double c, double s, int* x, int* y) {
    const double dx = *x - cx, dy = *y - cy;
    *x = Round_Int(cx + dx * c + dy * s);
    *y = Round_Int(cy - dx * s + dy * c);
}

// The regular n-gon of Screen_Circle_Polygon and Screen_Hexagon.
void Round_Polygon(int x, int y, int r, int n, int fill, int width, int colour) {
    if (r < 1) return;
    int px[16], py[16];
    for (int i = 0; i < n; ++i) {
        const double t = 2.0 * kPi * i / n;
        px[i] = x + Round_Int(r * std::sin(t));
        py[i] = y + Round_Int(r * std::cos(t));
    }
    Screen_Polygon(n, px, py, fill, width, colour);
}

}  // namespace

void Screen_Rotate_Points(int cx, int cy, int x[], int y[], int n, double angle) {
    if (n < 1) return;
    double c = 1.0, s = 0.0;
    Rotation_Rule_A(angle, &c, &s);
    for (int i = 0; i < n; ++i) Turn(cx, cy, c, s, &x[i], &y[i]);
}

void Screen_Rotate_Four_Points(int cx, int cy, int x[], int y[], double angle) {
    Screen_Rotate_Points(cx, cy, x, y, 4, angle);
}

void Screen_Rotate_Point(int cx, int cy, int* x, int* y, double angle) {
    Screen_Rotate_Points(cx, cy, x, y, 1, angle);
}

void Screen_Line(int x1, int y1, int x2, int y2, int colour, int width) {
    if (colour < 0 || width < 0) return;
    KeepForeground keep;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Screen_Polygon(int n, const int x[], const int y[], int fill, int width, int colour) {
    if (n < 1) return;
    KeepForeground keep;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, const_cast<int*>(x), const_cast<int*>(y));
    }
    if (width >= 0 && colour >= 0) {
        pxFgc(colour);
        for (int i = 1; i <= n; ++i) pxTkLn(x[i - 1], y[i - 1], x[i % n], y[i % n], width);
    }
}

void Screen_Four_Point_Figure(const int x[4], const int y[4], int fill, int width, int colour) {
    Screen_Polygon(4, x, y, fill, width, colour);
}

void Screen_Six_Point_Figure(const int x[6], const int y[6], int fill, int width, int colour) {
    Screen_Polygon(6, x, y, fill, width, colour);
}

void Screen_Eight_Point_Figure(const int x[8], const int y[8], int fill, int colour) {
    Screen_Polygon(8, x, y, fill, 1, colour);
}

void Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int colour) {
    Screen_Filled_Rectangle(x1, y1, x2, y2, fill);
    if (width < 0 || colour < 0) return;
    KeepForeground keep;
    pxFgc(colour);
    pxTkLn(x1, y1, x1, y2, width);
    pxTkLn(x1, y2, x2, y2, width);
    pxTkLn(x2, y2, x2, y1, width);
    pxTkLn(x2, y1, x1, y1, width);
}

void Screen_Rectangle_Rotated(int cx, int cy, int w, int h, double angle, int fill, int width, int colour) {
    int px[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
    int py[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
    Screen_Rotate_Four_Points(cx, cy, px, py, angle);
    Screen_Four_Point_Figure(px, py, fill, width, colour);
}

void Screen_Strip(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int colour) {
    const int px[4] = {x1 - dx / 2, x2 - dx / 2, x2 + dx / 2, x1 + dx / 2};
    const int py[4] = {y1 - dy / 2, y2 - dy / 2, y2 + dy / 2, y1 + dy / 2};
    Screen_Four_Point_Figure(px, py, fill, width, colour);
}

void Screen_Circle_Polygon(int x, int y, int r, int fill, int width, int colour) {
    Round_Polygon(x, y, r, 16, fill, width, colour);
}

void Screen_Hexagon(int x, int y, int r, int fill, int width, int colour) {
    Round_Polygon(x, y, r, 6, fill, width, colour);
}

void Screen_Hole(int x, int y, int r, int fill, int width, int colour) {
    if (r > 0) Screen_Circle_Polygon(x, y, r, fill, width, colour);
}

void Screen_Triangle(int x, int y, int s, double start, double sweep, int fill, int width, int colour) {
    const double c1 = Snap_Unit_Value(std::cos(start)), s1 = Snap_Unit_Value(std::sin(start));
    const double c2 = Snap_Unit_Value(std::cos(start + sweep)), s2 = Snap_Unit_Value(std::sin(start + sweep));
    const int px[3] = {x, x + Round_Int(s * c1), x + Round_Int(s * c2)};
    const int py[3] = {y, y - Round_Int(s * s1), y - Round_Int(s * s2)};
    KeepForeground keep;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, const_cast<int*>(px), const_cast<int*>(py));
    }
    if (width >= 0 && colour >= 0) {
        pxFgc(colour);
        pxTkLn(px[0], py[0], px[1], py[1], width);
        pxTkLn(px[0], py[0], px[2], py[2], width);
        pxTkLn(px[1], py[1], px[2], py[2], width);
    }
}

void Screen_Weld_Triangle_Oriented(int x, int y, int s, int orientation, int fill, int width, int colour) {
    if (orientation < 0 || orientation > 3) return;
    Screen_Triangle(x, y, s, orientation * kPi / 2.0, kPi / 2.0, fill, width, colour);
}

void Screen_Joint_Triangle(int x, int y, int a, int b, double angle, int flag, int fill, int colour) {
    int px[3] = {x, x - a, flag == 0 ? x : x - a};
    int py[3] = {y, y + b, flag == 0 ? y + b : y};
    Screen_Rotate_Points(x, y, px, py, 3, angle);
    KeepForeground keep;
    pxFgc(fill);
    pxFill(3, px, py);
    pxFgc(colour);
    pxTkLn(px[0], py[0], px[1], py[1], 1);
    pxTkLn(px[0], py[0], px[2], py[2], 1);
    pxTkLn(px[1], py[1], px[2], py[2], 1);
}

void Screen_Hex_Prism(int x, int y, int a, int b, int c, int D, int orientation, int fill, int colour_flag,
                      int colour) {
    const int h = D / 2, q = D / 12;
    int px[8], py[8];
    Hex_Prism_Outline(x, y, a, b, c, h, q, orientation == 1 || orientation == 3, px, py);
    Screen_Eight_Point_Figure(px, py, fill, colour_flag >= 0 ? colour : fill);
}

void Screen_Bolt_End(int x, int y, int D, int L, int orientation, int fill, int colour_flag, int colour) {
    const int t = 3 * D / 20, sigma = L >= 0 ? 1 : -1, lo = D / 2, hi = D - D / 2;
    int px[6], py[6];
    Bolt_End_Outline(x, y, lo, hi, t, sigma, L, orientation == 1 || orientation == 3, px, py);
    Screen_Six_Point_Figure(px, py, fill, 1, colour_flag >= 0 ? colour : fill);
}

void Screen_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int e, int k, int m, int w1, int w2, int R,
                           int orientation, int fill, int colour_flag, int colour) {
    if (orientation < 0 || orientation > 3) return;
    const int lc = colour_flag >= 0 ? colour : fill;
    const int head_a = 4 * k / 5, head_chamfer = 2 * k / 5;
    const int nut_a = 7 * m / 10, nut_chamfer = 3 * m / 20, end_length = m / 2, D = 2 * e;
    KeepForeground keep;
    pxFgc(fill);
    // The shank between the washers, then its two long sides.
    auto shank = [&](int ax, int ay, int bx, int by, bool horizontal) {
        pxFgc(fill);
        pxRect(ax, ay, bx, by);
        if (lc < 0) return;
        pxFgc(lc);
        if (horizontal) {
            pxTkLn(ax, ay, bx, ay, 1);
            pxTkLn(ax, by, bx, by, 1);
        } else {
            pxTkLn(ax, ay, ax, by, 1);
            pxTkLn(bx, ay, bx, by, 1);
        }
    };
    switch (orientation) {
        case 0:
            shank(x1 + w1, y1 - r, x2 - w2, y2 + r, true);
            if (w1 > 0) Screen_Rectangle(x1, y1 - R, x1 + w1, y2 + R, fill, 1, colour);
            Screen_Hex_Prism(x1 + w1, y1, head_a, head_chamfer, 0, D, 0, fill, colour_flag, colour);
            if (w2 > 0) Screen_Rectangle(x2, y2 - R, x2 - w2, y2 + R, fill, 1, colour);
            Screen_Bolt_End(x2 - w2 - m, y2, 2 * r, end_length, 0, fill, colour_flag, colour);
            Screen_Hex_Prism(x2 - w2 - m, y2, nut_a, nut_chamfer, nut_chamfer, D, 0, fill, colour_flag, colour);
            break;
        case 1:
            shank(x1 - r, y1 - w1, x2 + r, y2 + w2, false);
            if (w1 > 0) Screen_Rectangle(x1 - R, y1, x2 + R, y1 - w1, fill, 1, colour);
            Screen_Hex_Prism(x1, y1 - w1, head_a, head_chamfer, 0, D, 1, fill, colour_flag, colour);
            if (w2 > 0) Screen_Rectangle(x1 - R, y2, x2 + R, y2 + w2, fill, 1, colour);
            Screen_Bolt_End(x1, y2 + w2 + m, 2 * r, end_length, 1, fill, colour_flag, colour);
            Screen_Hex_Prism(x1, y2 + w2 + m, nut_a, nut_chamfer, nut_chamfer, D, 1, fill, colour_flag, colour);
            break;
        case 2:
            shank(x1 + w2, y1 - r, x2 - w1, y2 + r, true);
            if (w1 > 0) Screen_Rectangle(x2, y1 - R, x2 - w1, y2 + R, fill, 1, colour);
            Screen_Hex_Prism(x2 - k - w1, y1, head_a, 0, head_chamfer, D, 2, fill, colour_flag, colour);
            if (w2 > 0) Screen_Rectangle(x1, y2 - R, x1 + w2, y2 + R, fill, 1, colour);
            Screen_Bolt_End(x1 + w2 + m, y2, 2 * r, -end_length, 2, fill, colour_flag, colour);
            Screen_Hex_Prism(x1 + w2, y2, nut_a, nut_chamfer, nut_chamfer, D, 2, fill, colour_flag, colour);
            break;
        default:
            shank(x1 - r, y1 - w2, x2 + r, y2 + w1, false);
            if (w1 > 0) Screen_Rectangle(x1 - R, y2, x2 + R, y2 + w1, fill, 1, colour);
            Screen_Hex_Prism(x1, y2 + w1 + k, head_a, 0, head_chamfer, D, 3, fill, colour_flag, colour);
            if (w2 > 0) Screen_Rectangle(x1 - R, y1, x2 + R, y1 - w2, fill, 1, colour);
            Screen_Bolt_End(x1, y1 - w2 - m, 2 * r, -end_length, 3, fill, colour_flag, colour);
            Screen_Hex_Prism(x1, y1 - w2, nut_a, nut_chamfer, nut_chamfer, D, 3, fill, colour_flag, colour);
            break;
    }
}

void Screen_Hex_Prism_Rotated(int x, int y, int a, int b, int c, int D, double angle, int fill, int colour_flag,
                              int colour) {
    const int h = D / 2, q = D / 12;
    int px[8] = {x - h, x - h, x - h + q, x + h - q, x + h, x + h, x + h - q, x - h + q};
    int py[8] = {y - c, y - c - a, y - c - a - b, y - c - a - b, y - c - a, y - c, y, y};
    Screen_Rotate_Points(x, y, px, py, 8, angle + 3.0 * kPi / 2.0);
    Screen_Eight_Point_Figure(px, py, fill, colour_flag >= 0 ? colour : fill);
}

void Screen_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e, int k, int m, int w1, int w2, int R,
                                   double angle, int fill, int colour_flag, int colour) {
    const int lc = colour_flag >= 0 ? colour : fill;
    KeepForeground keep;
    auto turned = [&](int px, int py, int* tx, int* ty) {
        *tx = px;
        *ty = py;
        Screen_Rotate_Point(x, y, tx, ty, angle);
    };
    auto quad = [&](int x1, int y1, int x2, int y2, int quad_fill, int width, int line) {
        int px[4] = {x1, x2, x2, x1}, py[4] = {y1, y1, y2, y2};
        Screen_Rotate_Four_Points(x, y, px, py, angle);
        Screen_Four_Point_Figure(px, py, quad_fill, width, line);
    };
    // The shank between the washers, with its two long sides.
    const int s0 = x + w1, s1 = x - L - w2;
    quad(s0, y - r, s1, y + r, fill, -1, -1);
    int ax = 0, ay = 0, bx = 0, by = 0;
    turned(s0, y - r, &ax, &ay);
    turned(s1, y - r, &bx, &by);
    Screen_Line(ax, ay, bx, by, lc, 1);
    turned(s0, y + r, &ax, &ay);
    turned(s1, y + r, &bx, &by);
    Screen_Line(ax, ay, bx, by, lc, 1);

    if (w1 > 0) quad(x, y - R, x + w1, y + R, fill, 1, colour);
    int hx = 0, hy = 0;
    turned(x + w1, y, &hx, &hy);
    Screen_Hex_Prism_Rotated(hx, hy, 4 * k / 5, 2 * k / 5, 0, 2 * e, angle, fill, colour_flag, colour);
    if (w2 > 0) quad(x - L - w2, y - R, x - L, y + R, fill, 1, colour);
    int ex = 0, ey = 0;
    turned(x - L - w2 - m, y, &ex, &ey);
    const int D = 2 * r, t = 3 * D / 20, lo = D / 2, hi = D - D / 2, end = m / 2;
    int px[6] = {ex - lo, ex - lo, ex - lo + t, ex + hi - t, ex + hi, ex + hi};
    int py[6] = {ey, ey + end, ey + end + t, ey + end + t, ey + end, ey};
    Screen_Rotate_Points(ex, ey, px, py, 6, angle + 3.0 * kPi / 2.0);
    Screen_Six_Point_Figure(px, py, fill, 1, lc);
    int nx = 0, ny = 0;
    turned(x - L - w2, y, &nx, &ny);
    Screen_Hex_Prism_Rotated(nx, ny, 7 * m / 10, 3 * m / 20, 3 * m / 20, 2 * e, angle + kPi, fill, colour_flag,
                             colour);
}

void Screen_Bolt_Axial_View(int x, int y, int A, int B, int C, int fill, int colour) {
    const int grey = Screen_Colours.grey, black = Screen_Colours.black;
    int washer_line = grey, hexagon_line = grey;
    if (colour >= 0) {
        washer_line = A > 0 ? grey : black;
        hexagon_line = A > 0 ? black : grey;
    }
    if (C > 0) Screen_Circle_Polygon(x, y, C, fill, 1, washer_line);
    if (B > 0) Screen_Hexagon(x, y, B, fill, 1, hexagon_line);
    if (A > 0) {
        pxSLn(4);
        Screen_Circle_Polygon(x, y, A, -1, 1, colour);
        pxSLn(0);
    }
}

void Screen_Bolt_Axial_Outline(int x, int y, int A, int B, int C, int width, int colour) {
    Screen_Circle_Polygon(x, y, C, -1, width, colour);
    Screen_Hexagon(x, y, B, -1, width, colour);
    Screen_Circle_Polygon(x, y, A, -1, width, colour);
}

void Screen_Slotted_Hole(int x, int y, int r, int l, double angle, int fill, int width, int colour) {
    if (r < 1 || l < r) return;
    const int p = l / 2;
    int px[18], py[18];
    for (int i = 0; i <= 8; ++i) {
        px[i] = p + Round_Int(r * std::sin(i * kPi / 8.0));
        py[i] = Round_Int(r * std::cos(i * kPi / 8.0));
    }
    px[9] = px[8] - l;
    py[9] = py[8];
    for (int i = 9; i <= 16; ++i) {
        px[i + 1] = -p + Round_Int(r * std::sin(i * kPi / 8.0));
        py[i + 1] = Round_Int(r * std::cos(i * kPi / 8.0));
    }
    if (std::fabs(angle) > 0.01) {
        const double phi = angle * 0.017453292519943295, c = std::cos(phi), s = std::sin(phi);
        for (int i = 0; i < 18; ++i) {
            const double u = px[i], v = py[i];
            px[i] = static_cast<int>(std::trunc(u * c + v * s));
            py[i] = static_cast<int>(std::trunc(v * c - u * s));
        }
    }
    for (int i = 0; i < 18; ++i) {
        px[i] += x;
        py[i] += y;
    }
    Screen_Polygon(18, px, py, fill, width, colour);
}
