// Screen primitives; see screen_primitives.h.

#include "drawing/screen_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "component/bolt_group.h"
#include "drawing/screen_colours.h"
#include "platform/window/drawing.h"

namespace {

constexpr double kPi = 3.141592653589793;

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

int Text_Length(const char* text) { return text != nullptr ? static_cast<int>(std::strlen(text)) : 0; }

// Vertex k of the regular n-gon of radius r about (x, y), truncated.
void Polygon_Vertices(int x, int y, int r, int n, int px[], int py[]) {
    px[0] = x + r;
    py[0] = y;
    for (int k = 1; k < n; ++k) {
        const double t = k * 2.0 * kPi / n;
        px[k] = Trunc(x + r * std::cos(t));
        py[k] = Trunc(y + r * std::sin(t));
    }
}

void Stroke_Closed(int n, const int px[], const int py[], int width) {
    for (int k = 1; k <= n; ++k) pxTkLn(px[k - 1], py[k - 1], px[k % n], py[k % n], width);
}

}  // namespace

double Screen_Snapped(double v) { return Snap_Unit_Value(v); }

void Screen_Regular_Polygon(int x, int y, int r, int n, int fill_colour, int line_width,
                            int line_colour) {
    if (n > kScreenPolygonMaxVertices || n < 1) return;
    KeepForeground keep;
    int px[kScreenPolygonMaxVertices], py[kScreenPolygonMaxVertices];
    Polygon_Vertices(x, y, r, n, px, py);
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, px, py);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        Stroke_Closed(n, px, py, line_width);
    }
}

void Screen_Polygon_Ring(int x, int y, int outer_radius, int inner_radius, int n, int fill_colour,
                         int line_width, int line_colour) {
    if (n > kScreenPolygonMaxVertices || n < 1) return;
    KeepForeground keep;
    int ox[kScreenPolygonMaxVertices], oy[kScreenPolygonMaxVertices];
    int ix[kScreenPolygonMaxVertices], iy[kScreenPolygonMaxVertices];
    Polygon_Vertices(x, y, outer_radius, n, ox, oy);
    const bool ring = (0 < inner_radius && inner_radius < outer_radius) ||
                      (outer_radius < inner_radius && inner_radius < 0);
    int lx[2 * kScreenPolygonMaxVertices + 2], ly[2 * kScreenPolygonMaxVertices + 2];
    int count = n;
    std::copy(ox, ox + n, lx);
    std::copy(oy, oy + n, ly);
    if (ring) {
        Polygon_Vertices(x, y, inner_radius, n, ix, iy);
        lx[n] = ox[0];
        ly[n] = oy[0];
        lx[n + 1] = ix[0];
        ly[n + 1] = iy[0];
        for (int k = n - 1; k >= 1; --k) {
            lx[n + 1 + (n - k)] = ix[k];
            ly[n + 1 + (n - k)] = iy[k];
        }
        lx[2 * n + 1] = ix[0];
        ly[2 * n + 1] = iy[0];
        count = 2 * n + 2;
    }
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(count, lx, ly);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        Stroke_Closed(n, ox, oy, line_width);
        if (ring) {
            for (int k = n + 2; k <= 2 * n + 1; ++k) pxTkLn(lx[k - 1], ly[k - 1], lx[k], ly[k], line_width);
            pxTkLn(lx[2 * n + 1], ly[2 * n + 1], lx[n + 1], ly[n + 1], line_width);
        }
    }
}

void Screen_Filled_Rectangle(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0) return;
    KeepForeground keep;
    pxFgc(colour);
    int px[4] = {x1, x1, x2, x2}, py[4] = {y1, y2, y2, y1};
    pxFill(4, px, py);
}

void Screen_Text(int x, int y, const char* text, int centre, int colour, int font_mode) {
    if (text == nullptr) return;
    const int length = Text_Length(text);
    KeepForeground keep;
    if (colour >= 0) pxFgc(colour);
    int font = 0x1000;
    if (font_mode == 1) {
        font = 0x1002;
        if (centre == 1) x = Trunc(x - 4.5 * length);
    } else if (font_mode == 2) {
        font = 0x1001;
        if (centre == 1) x = x - 8 * length;
    } else if (centre == 1) {
        x = Trunc(x - 6.5 * length);
    }
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, length, 17);
    Push_RFont();
}

void Screen_Arc_Arrow(int x, int y, int size, int direction, const char* text, double angle) {
    const double s = Screen_Snapped(std::sin(angle)), c = Screen_Snapped(std::cos(angle));
    const int h = size / 2;
    const double denominator = 1.64 + 3.2 * s * c;
    const double k = denominator > 0.0 ? std::sqrt(1.64 / denominator) : 1.0;
    const int a = Trunc(k * h * (0.8 * c + s)), b = Trunc(k * h * (0.8 * s + c));
    const int Sx = Trunc(x - s * h), Sy = Trunc(y - c * h), Ex = Trunc(x + s * h), Ey = Trunc(y + c * h);
    pxArc(a, b, x, y, Sx, Sy, Ex, Ey, 1);
    pxArc(a + 1, b, x, y, Sx, Sy, Ex, Ey, 1);
    pxArc(a, b - 1, x, y, Sx, Sy, Ex, Ey, 1);
    const double turned = direction == 0 ? angle - 0.17453292519943295 : angle + 0.17453292519943295;
    const double s2 = Screen_Snapped(std::sin(turned)), c2 = Screen_Snapped(std::cos(turned));
    const int Tx = direction == 0 ? Sx : Ex, Ty = direction == 0 ? Sy : Ey;
    const double Px = Tx - 5.0 * c2, Py = Ty + 5.0 * s2;
    const double Bx = Px + 15.0 * c2, By = Py - 15.0 * s2;
    pxTri(Trunc(Px), Trunc(Py), Trunc(Bx + 5.0 * s2), Trunc(By + 5.0 * c2), Trunc(Bx - 5.0 * s2),
          Trunc(By - 5.0 * c2));
    if (text != nullptr) {
        const int tx = direction != 0 ? Trunc(Px) + 3 : Trunc(Px);
        pxBTxt(tx, Trunc(Py), tx, Trunc(Py), text, Text_Length(text), 18);
    }
}

void Screen_Centred_Arrow(int x, int y, int length, int end_flag, const char* text, double angle) {
    // An angle that can only grow towards the limit: at most a few turns of
    // π are taken off a finite angle; anything else draws nothing.
    if (!std::isfinite(angle)) return;
    if (angle > kPi / 2.0 + 0.001) {
        const double turns = std::ceil((angle - kPi / 2.0 - 0.001) / kPi);
        angle -= turns * kPi;
        if (static_cast<long long>(turns) % 2 != 0) end_flag = end_flag == 0 ? 1 : 0;
    }
    const double s = Screen_Snapped(std::sin(angle)), c = Screen_Snapped(std::cos(angle));
    const int h = length / 2;
    const int Ax = Trunc(x - h * c), Ay = Trunc(y + h * s), Zx = Trunc(x + h * c), Zy = Trunc(y - h * s);
    pxTkLn(Ax, Ay, Zx, Zy, 2);
    int Tx = 0, Ty = 0;
    double L = 0.0;
    if (end_flag == 0) {
        Tx = Trunc(Zx + 5.0 * c);
        Ty = Trunc(Zy - 5.0 * s);
        L = -15.0;
    } else {
        Tx = Trunc(Ax - 5.0 * c);
        Ty = Trunc(Ay + 5.0 * s);
        L = 15.0;
    }
    const double Bx = Tx + L * c, By = Ty - L * s;
    pxTri(Tx, Ty, Trunc(Bx + 5.0 * s), Trunc(By + 5.0 * c), Trunc(Bx - 5.0 * s), Trunc(By - 5.0 * c));
    if (text != nullptr) {
        const int length_of_text = Text_Length(text);
        const int tx = end_flag == 0 ? Tx + 2 : Tx - Trunc(8.0 * length_of_text + 5.0 * s);
        pxText(tx, Ty + Trunc(8.0 * c), text, length_of_text);
    }
}

void Screen_Axis_Arrow(int x, int y, int length, const char* text, double angle) {
    const double s = Screen_Snapped(std::sin(angle)), c = Screen_Snapped(std::cos(angle));
    const int L = length, L3 = length / 3, L9 = length / 9;
    const int Px = Trunc(x - L * c), Py = Trunc(y + L * s);
    pxTkLn(Px, Py, x, y, 2);
    const int Tx = Trunc(Px - L9 * c), Ty = Trunc(Py + L9 * s);
    const double Bx = Tx + L3 * c, By = Ty - L3 * s;
    pxTri(Tx, Ty, Trunc(Bx + L9 * s), Trunc(By + L9 * c), Trunc(Bx - L9 * s), Trunc(By - L9 * c));
    if (text != nullptr) pxText(Tx - Trunc(8.0 * c), Ty + Trunc(8.0 * s), text, Text_Length(text));
}

void Screen_Arrow_Head(int x, int y, int, double angle) {
    const double s = Screen_Snapped(std::sin(angle)), c = Screen_Snapped(std::cos(angle));
    const double Bx = x + 15.0 * c, By = y - 15.0 * s;
    pxTri(x, y, Trunc(Bx + 5.0 * s), Trunc(By + 5.0 * c), Trunc(Bx - 5.0 * s), Trunc(By - 5.0 * c));
}

void Screen_Corner_Fillet(int x, int y, int r, int quadrant, int fill_colour, int line_width) {
    int cx = 0, cy = 0;
    double t0 = 0.0;
    switch (quadrant) {
        case 0: cx = x + r; cy = y - r; t0 = 90.0; break;
        case 1: cx = x - r; cy = y - r; t0 = 0.0; break;
        case 2: cx = x - r; cy = y + r; t0 = 270.0; break;
        case 3: cx = x + r; cy = y + r; t0 = 180.0; break;
        default: return;
    }
    int px[10], py[10];
    px[0] = x;
    py[0] = y;
    for (int k = 1; k <= 9; ++k) {
        const double t = (t0 + (k - 1) * 11.25) * kPi / 180.0;
        px[k] = Trunc(cx + r * Screen_Snapped(std::cos(t)));
        py[k] = Trunc(cy + r * Screen_Snapped(std::sin(t)));
    }
    KeepForeground keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(10, px, py);
    }
    if (line_width >= 0) {
        pxTkLn(x, y, px[1], py[1], line_width);
        pxTkLn(x, y, px[9], py[9], line_width);
        pxFgc(Screen_Colours.black);
        for (int k = 2; k <= 9; ++k) pxTkLn(px[k - 1], py[k - 1], px[k], py[k], line_width);
    }
}

void Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char* text, int label_mode) {
    static const unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(Screen_Colours.black);
    pxSFnt(0x1000);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& p : ends) {
        if (Screen_Colours.white >= 0) {
            pxFgc(Screen_Colours.white);
            pxMask(p[0] - 2, p[1] - 2, p[0] + 2, p[1] + 2, kDot, 1);
        }
        pxFgc(Screen_Colours.black);
        pxCrcl(p[0], p[1], 2);
    }
    if (text == nullptr) return;
    const int length = Text_Length(text), m = (x1 + x2) / 2, n = (y1 + y2) / 2;
    int tx = 0, ty = 0;
    switch (label_mode) {
        case 0: tx = m - 3 * length; ty = y1 - 2; break;
        case 1: tx = x1 + 4; ty = n + 3; break;
        case 2: tx = m - 3 * length; ty = n + 10; break;
        default: return;
    }
    pxText(tx, ty, text, length);
}

void Screen_Arc(int x, int y, int r, double start, double sweep, int fill_colour, int line_colour,
                int line_width) {
    if (!(sweep >= 0.001) || !std::isfinite(start)) return;
    // One full turn holds every point an arc can show: a longer sweep would
    // only retrace it, so it is drawn as the full circle once.
    sweep = std::min(sweep, 360.0);
    const double i0 = std::trunc((start + 0.001) * 0.08888888888888889);
    const double i1 = std::trunc((start + sweep + 0.001) * 0.08888888888888889 + 1.0);
    const int n = static_cast<int>(std::clamp(i1 - i0, 0.0, static_cast<double>(kScreenArcPoints)));
    if (n < 1) return;
    KeepForeground keep;
    int px[kScreenArcPoints], py[kScreenArcPoints];
    for (int k = 0; k < n; ++k) {
        const double t = (i0 + k) * kPi / 16.0;
        px[k] = x - Round_Int(r * std::cos(t));
        py[k] = y + Round_Int(r * std::sin(t));
    }
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, px, py);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        for (int k = 1; k < n; ++k) pxTkLn(px[k - 1], py[k - 1], px[k], py[k], line_width);
    }
}
