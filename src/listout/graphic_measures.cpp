// Measured line and reinforcement label.

#include "listout/graphic_measures.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/numeric.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"

namespace {

constexpr double kPi = 3.141592653589793;

constexpr const char* kGrades[] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
constexpr int kDiameters[] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
constexpr int kGradeCount = sizeof kGrades / sizeof kGrades[0];
constexpr int kDiameterCount = sizeof kDiameters / sizeof kDiameters[0];

// Squared length below which a bar line is too short for its label.
constexpr double kShortestSquared = 24.999999999999996;

const char* Text_Or_Empty(const char* text) { return text != nullptr ? text : ""; }

// The two lines of an open head ending at (x, y): from (x, y) + sign h
// (cos(a +- pi/10), sin(a +- pi/10)) to (x, y); sign +1 at the start of a
// line of direction a, -1 at its end.
void Head(double x, double y, double a, double sign, double h) {
    VuzGraf_Line(x + sign * h * std::cos(a + kPi / 10.0), y + sign * h * std::sin(a + kPi / 10.0),
                 x, y);
    VuzGraf_Line(x + sign * h * std::cos(a - kPi / 10.0), y + sign * h * std::sin(a - kPi / 10.0),
                 x, y);
}

}  // namespace

void VuzGraf_MeasureLine(double x1, double y1, double x2, double y2, const char* above,
                         const char* on) {
    const VuzGraphicState* g = VuzGraf_State();
    const char* top = Text_Or_Empty(above);
    const char* middle = Text_Or_Empty(on);
    VuzGraf_SaveState();
    Fig_Line_Width(0.017);
    const double a = Line_Angle(x1, y1, x2, y2);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    const double head = 0.35 / g->larger_scale;
    // The line is open where the text on stands in it.
    const double gap = top[0] == '\0'
                           ? 0.0625 * static_cast<double>(std::strlen(middle)) / g->larger_scale
                           : 0.0;
    const double ux = std::cos(a), uy = std::sin(a);
    VuzGraf_Line(x1, y1, mx - gap * ux, my - gap * uy);
    VuzGraf_Line(mx + gap * ux, my + gap * uy, x2, y2);
    Head(x1, y1, a, 1.0, head);
    Head(x2, y2, a, -1.0, head);
    VuzGraf_SetTextAngle(a);
    Fig_Text_Height(0.25);
    const double nx = -uy * 0.2 / g->y_scale, ny = ux * 0.2 / g->y_scale;
    VuzGraf_TextRotatedCentred(mx + nx, my + ny, top);
    if (top[0] == '\0') {
        VuzGraf_TextRotatedCentred(mx, my, middle);
    } else {
        VuzGraf_TextRotatedCentred(mx - nx, my - ny, middle);
    }
    VuzGraf_RestoreState();
}

void VuzGraf_RebarLabel(double x1, double y1, double x2, double y2, double s, int grade,
                        int diameter, double spacing, double area, double c, double v,
                        int number) {
    if (grade < 0 || grade >= kGradeCount || diameter < 0 || diameter >= kDiameterCount) return;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx * dx + dy * dy < kShortestSquared) return;
    const VuzGraphicState* g = VuzGraf_State();
    VuzGraf_SaveState();
    Fig_Pen(1);
    VuzGraf_SetDash(0);
    const double a = Line_Angle(x1, y1, x2, y2);
    const double u = std::cos(a), w = std::sin(a);
    const double sx = s / g->x_scale, sy = s / g->y_scale;
    VuzGraf_Line(x1 - u * sx, y1 - w * sy, x2 + u * sx, y2 + w * sy);
    const double ends_x[2] = {x1, x2}, ends_y[2] = {y1, y2};
    for (int k = 0; k < 2; ++k) {  // extent marks across the line
        VuzGraf_Line(ends_x[k] - 6.0 * w * sx, ends_y[k] + 6.0 * u * sy,
                     ends_x[k] + 4.4 * w * sx, ends_y[k] - 4.4 * u * sy);
    }
    // 0.4 sqrt(2) s, half again as long.
    const double slash = s * 0.5656854249492381 * 1.5;
    const double sdx = std::cos(a + kPi / 4.0) * slash / g->x_scale;
    const double sdy = std::sin(a + kPi / 4.0) * slash / g->y_scale;
    for (int k = 0; k < 2; ++k) {
        VuzGraf_Line(ends_x[k] - sdx, ends_y[k] - sdy, ends_x[k] + sdx, ends_y[k] + sdy);
    }

    VuzGraf_SetTextAngle(a);
    Fig_Text_Height(2.1 * s);
    Fig_Text_Setting_8(6);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    // A point k s cm across the line from its middle (to the left of it).
    auto across_x = [&](double k) { return mx - k * sy * w; };
    auto across_y = [&](double k) { return my + k * sy * u; };
    char text[128];
    std::snprintf(text, sizeof text, cp850("%5.2f cm²"), area);
    VuzGraf_TextRotatedCentred(across_x(1.6), across_y(1.6), text);
    const double xt = across_x(4.8), yt = across_y(4.8);
    Stream_Printf(VuzGraf_Stream(), " 27 %.1f %.1f %%FONT%%\\%s\n",
                  (xt - 8.48 * s / g->x_scale) * g->x_scale, (yt + 1.3 * s / g->y_scale) * g->y_scale,
                  "DURCHM.OCM");
    std::snprintf(text, sizeof text, "   %d/%4.1f", kDiameters[diameter], spacing);
    VuzGraf_TextRotatedCentred(xt, yt, text);
    Fig_Text_Height(1.8 * s);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", 100.0 * c, v);
    VuzGraf_TextRotatedCentred(across_x(-1.6), across_y(-1.6), text);
    if (number >= 1) {
        std::snprintf(text, sizeof text, "%s Nr. %i", kGrades[grade], number);
    } else {
        std::snprintf(text, sizeof text, "%s", kGrades[grade]);
    }
    VuzGraf_TextRotatedCentred(across_x(-4.0), across_y(-4.0), text);
    VuzGraf_RestoreState();
}
