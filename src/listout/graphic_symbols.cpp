// Axis arrow, level marks and support symbols of the graphic blocks.
//
// A paper length p becomes p / x scale world units along x and p / y scale
// along y. The level marks and the pin support use signed sizes (negated
// along an axis that runs backwards), so a level triangle stands above its
// level and a support hangs below its point on paper in every block. The
// symbols change nothing of the writer's state beyond their save and restore.

#include "listout/graphic_symbols.h"

#include <cmath>

#include "base/numeric.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

constexpr double kPi = 3.141592653589793;

const char* Text_Or_Empty(const char* text) { return text != nullptr ? text : ""; }

// The world length of a paper length s along the direction a: the x scale
// along the x axis, the y scale along the y axis, the larger scale between.
double Arrow_Length(double s, double a) {
    const VuzGraphicState* g = VuzGraf_State();
    if (a == 0.0 || a == kPi) return s / g->x_scale;
    if (Round_Decimals(std::fabs(a - kPi / 2.0), 4) == 0.0 ||
        Round_Decimals(std::fabs(a - 3.0 * kPi / 2.0), 4) == 0.0) {
        return s / g->y_scale;
    }
    return s / g->larger_scale;
}

// The level triangle: apex on the level, base 0.22 s above it on paper,
// 0.32 s wide.
void Level_Triangle_Points(double x, double y, double s, double* tx, double* ty) {
    const VuzGraphicState* g = VuzGraf_State();
    const double half = 0.16 * Fig_Signed_X(s) / g->x_scale;
    const double rise = 0.22 * Fig_Signed_Y(s) / g->y_scale;
    tx[0] = x;
    ty[0] = y;
    tx[1] = x + half;
    ty[1] = y + rise;
    tx[2] = x - half;
    ty[2] = y + rise;
}

// The level text above the triangle, left of the apex.
void Level_Text(double x, double y, const char* text, double s) {
    const VuzGraphicState* g = VuzGraf_State();
    Fig_Text_Height(0.24 * s);
    VuzGraf_SetTextAngle(0.0);
    VuzGraf_TextRotated(x - 0.14 * Fig_Signed_X(s) / g->x_scale,
                        y + 0.33 * Fig_Signed_Y(s) / g->y_scale, Text_Or_Empty(text));
}

}  // namespace

void VuzGraf_AxisArrow(double x, double y, double s, double a, const char* label) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    Fig_Pen(4);
    VuzGraf_SetDash(0);
    VuzGraf_SetColour(55);
    Fig_Text_Height(0.25 * s);
    Fig_Text_Setting_8(6);
    const double d1 = 0.2 * s / g->x_scale;  // head length
    const double d3 = 0.2 * s / g->y_scale;  // head width
    const double l = Arrow_Length(s, a);
    // Along the arrow: foot, end of the shaft, tip, the head's two corners
    // and the label point.
    double px[6] = {0.0, l - d1 / 2.0, l, l - d1, l - d1, l + d1};
    double py[6] = {0.0, 0.0, 0.0, d3 / 2.0, -d3 / 2.0, 0.0};
    Points_To_World(px, py, 6, x, y, a, 1.0);
    VuzGraf_Line(px[0], py[0], px[1], py[1]);
    if (Fig_Colours_On()) {
        const double hx[3] = {px[2], px[3], px[4]};
        const double hy[3] = {py[2], py[3], py[4]};
        VuzGraf_Triangle(hx, hy);
    }
    VuzGraf_TextRotatedCentred(px[5], py[5], Text_Or_Empty(label));
    double bx[2] = {-d1 / 2.0, d1 / 2.0};
    double by[2] = {0.0, 0.0};
    Points_To_World(bx, by, 2, x, y, a + kPi / 2.0, 1.0);
    VuzGraf_Line(bx[0], by[0], bx[1], by[1]);
    VuzGraf_RestoreState();
}

void VuzGraf_LevelMark(double x, double y, double length, const char* level, const char* note,
                       int colour, double s) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    double tx[3], ty[3];
    Level_Triangle_Points(x, y, s, tx, ty);
    Fig_Line_Width(0.035 * s);
    VuzGraf_SetColour(colour);
    VuzGraf_Polyline(3, tx, ty);
    if (Fig_Colours_On()) VuzGraf_Triangle(tx, ty);
    // The length counts in multiples of s: the line ends length s cm beyond
    // the apex on paper.
    VuzGraf_Line(x - 0.17 * Fig_Signed_X(s) / g->x_scale, y,
                 x + length * Fig_Signed_X(s) / g->x_scale, y);
    Level_Text(x, y, level, s);
    Fig_Text_Height(0.2 * s);
    Fig_Text_Setting_8(0);
    Fig_Line_Width(0.02 * s);
    Fig_Text_Setting_16(0.05 * s / g->x_scale);
    VuzGraf_TextRotated(x + 0.25 * Fig_Signed_X(s) / g->x_scale,
                        y + 0.1 * Fig_Signed_Y(s) / g->y_scale, Text_Or_Empty(note));
    VuzGraf_RestoreState();
}

void VuzGraf_LevelTriangle(double x, double y, const char* text, int filled, double s) {
    VuzGraf_SaveState();
    double tx[3], ty[3];
    Level_Triangle_Points(x, y, s, tx, ty);
    VuzGraf_SetColour(filled ? 64 : 0);
    if (Fig_Colours_On()) VuzGraf_Triangle(tx, ty);
    VuzGraf_Polyline(3, tx, ty);
    Level_Text(x, y, text, s);
    VuzGraf_RestoreState();
}

void VuzGraf_LevelMarkUnderlined(double x, double y, const char* text, double s) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    VuzGraf_LevelTriangle(x, y, text, 1, s);
    const double sx = Fig_Signed_X(s) / g->x_scale, sy = Fig_Signed_Y(s) / g->y_scale;
    VuzGraf_Line(x - 0.16 * sx, y - 0.08 * sy, x + 0.16 * sx, y - 0.08 * sy);
    VuzGraf_Line(x - 0.1 * sx, y - 0.16 * sy, x + 0.1 * sx, y - 0.16 * sy);
    VuzGraf_RestoreState();
}

void VuzGraf_PinSupport(double x, double y, double angle, int colour, int hinge, int base,
                        double s) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    const double sign_x = Fig_Signed_X(1.0), sign_y = Fig_Signed_Y(1.0);
    const double a = sign_x * 0.08 * s / g->x_scale;
    const double b = -sign_y * 0.15 * s / g->y_scale;
    const double c = sign_y * 0.04 * s / g->y_scale;
    // Apex, the two base corners and the two ends of the foot line.
    double px[5] = {0.0, a, -a, a, -a};
    double py[5] = {0.0, b, b, b - c, b - c};
    Points_To_World(px, py, 5, x, y, -angle * kPi / 180.0, 1.0);
    VuzGraf_SetColour(colour);
    if (Fig_Colours_On()) VuzGraf_Triangle(px, py);
    Fig_Line_Width(0.015 * s);
    VuzGraf_Polyline(3, px, py);
    if (base) VuzGraf_Line(px[3], py[3], px[4], py[4]);
    if (hinge) {
        const double d = 0.065 * s / g->x_scale;
        VuzGraf_SetColour(0);
        VuzGraf_Arc(x, y, d, 0.0, 360.0);
        if (Fig_Colours_On()) VuzGraf_Disc(x, y, d);
    }
    VuzGraf_RestoreState();
}

void VuzGraf_HatchedSupport(double x, double y, double angle, double s) {
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    const double a = 0.15 * s / g->x_scale, b = 0.1 * s / g->y_scale;
    double px[5] = {0.0, a, a, -a, -a};
    double py[5] = {0.0, 0.0, b, b, 0.0};
    Points_To_World(px, py, 5, x, y, -angle * kPi / 180.0, 1.0);
    Fig_Line_Width(0.015 * s);
    VuzGraf_Line(px[1], py[1], px[4], py[4]);
    Fig_Pen(1);
    // Six strokes from the base line, each leaning one step back.
    const double dx = (px[1] - px[4]) / 6.0, dy = (py[1] - py[4]) / 6.0;
    for (int k = 1; k <= 6; ++k) {
        VuzGraf_Line(px[4] + k * dx, py[4] + k * dy, px[3] + (k - 1) * dx, py[3] + (k - 1) * dy);
    }
    VuzGraf_RestoreState();
}
