// Chart frame, quick plot and bold text.
//
// Module state: the chart flag, set at the start and by every chart that
// opens, cleared by a chart that is refused, so that its VuzGraf_ChartEnd
// writes no block end for a block that was never opened. The quick plot
// writes its own complete block and does not look at the flag.
//
// A chart's block is laid out so that the plot area (the value ranges) lies
// inside the margins; the axes cross at the value 0, which may lie outside
// the plot area. Tick numbers never stand at 0 or at the range ends.

#include "listout/chart_frame.h"

#include <algorithm>
#include <cstdio>

#include "base/numeric.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/graphic_figure_commands.h"
#include "listout/graphic_text.h"
#include "listout/plot_file.h"

namespace {

int chart_open = 1;

// Decimals of the tick numbers: 2 below a step of 0.1, 1 below 1, else 0.
int Tick_Decimals(double step) {
    if (Round_Decimals(step - 0.1, 2) < 0.0) return 2;
    if (Round_Decimals(step - 1.0, 1) < 0.0) return 1;
    return 0;
}

void Format_Tick(char* text, int size, int decimals, double value) {
    std::snprintf(text, static_cast<size_t>(size), "%.*f", decimals, value);
}

// The tick marks and numbers of the x axis, the grid lines with them.
void X_Ticks(const ChartFrame* c, double dy) {
    const double step = c->x_step;
    const int decimals = Tick_Decimals(step);
    const bool up = c->y_direction == 0;
    Fig_Text_Height(0.2);
    // Below 0 first, then above; k times the step, so that no error adds up.
    for (int side = -1; side <= 1; side += 2) {
        for (long k = 1;; ++k) {
            const double t = side * k * step;
            if (side < 0 ? !(t > c->x_min) : !(t < c->x_max)) break;
            char text[64];
            Format_Tick(text, sizeof text, decimals, t);
            if (side < 0) {
                if (up) {
                    VuzGraf_TextRotatedAligned(t, -2.0 * dy, 2, 4, text);
                } else {
                    VuzGraf_TextRotatedAligned(t, 1.5 * dy, 0, 4, text);
                }
            } else {
                if (up) {
                    VuzGraf_TextRotatedAligned(t, -2.0 * dy, 0, 4, text);
                } else {
                    VuzGraf_TextRotatedAligned(t, -1.5 * dy, 2, 4, text);
                }
            }
            Fig_Pen(2);
            VuzGraf_SetDash(0);
            VuzGraf_Line(t, -dy, t, dy);
            if (c->grid) {
                Fig_Pen(1);
                VuzGraf_SetDash(2);
                VuzGraf_Line(t, c->y_min, t, c->y_max);
            }
        }
    }
}

// The tick marks and numbers of the y axis, the grid lines with them.
void Y_Ticks(const ChartFrame* c, double dx) {
    const double step = c->y_step;
    const int decimals = Tick_Decimals(step);
    const bool right = c->x_direction == 1;
    Fig_Text_Height(0.2);
    for (int side = -1; side <= 1; side += 2) {
        for (long k = 1;; ++k) {
            const double t = side * k * step;
            if (side < 0 ? !(t > c->y_min) : !(t < c->y_max)) break;
            char text[64];
            Format_Tick(text, sizeof text, decimals, t);
            if (right) {
                VuzGraf_TextRotatedAligned(-1.5 * dx, t, 4, 1, text);
            } else {
                VuzGraf_TextRotatedAligned(1.5 * dx, t, 4, 3, text);
            }
            Fig_Pen(2);
            VuzGraf_SetDash(0);
            VuzGraf_Line(-dx, t, dx, t);
            if (c->grid) {
                Fig_Pen(1);
                VuzGraf_SetDash(2);
                VuzGraf_Line(c->x_min, t, c->x_max, t);
            }
        }
    }
}

// The filled head of an axis while colours are on.
void Axis_Head(double tip_x, double tip_y, double x1, double y1, double x2, double y2) {
    if (!Fig_Colours_On()) return;
    const double hx[3] = {tip_x, x1, x2};
    const double hy[3] = {tip_y, y1, y2};
    VuzGraf_Triangle(hx, hy);
}

}  // namespace

void VuzGraf_ResetChart() { chart_open = 1; }

void ChartFrame_Init(ChartFrame* chart) {
    if (chart == nullptr) return;
    *chart = ChartFrame{};
    chart->width = chart->height = 5.0;
    chart->top_margin = chart->right_margin = chart->bottom_margin = chart->left_margin = 0.5;
    chart->x_min = 0.0;
    chart->x_max = 100.0;
    chart->y_min = 0.0;
    chart->y_max = 100.0;
    chart->x_direction = 1;
    chart->y_direction = 0;
    chart->x_step = chart->y_step = -1.0;
    chart->grid = 0;
}

int VuzGraf_ChartBegin(FILE* stream, const ChartFrame* c) {
    chart_open = 1;
    if (c == nullptr || !(Round_Decimals(c->x_max - c->x_min, 3) > 0.0) ||
        !(Round_Decimals(c->y_max - c->y_min, 3) > 0.0)) {
        chart_open = 0;
        return 1;
    }
    const double sx = (c->width - c->left_margin - c->right_margin) / (c->x_max - c->x_min);
    const double sy = (c->height - c->top_margin - c->bottom_margin) / (c->y_max - c->y_min);
    // Margins as wide as the chart leave no plot area and no scale.
    if (!(sx > 0.0) || !(sy > 0.0)) {
        chart_open = 0;
        return 1;
    }
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    if (c->x_direction == 1) {
        x1 = c->x_min - c->left_margin / sx;
        x2 = c->x_max + c->right_margin / sx;
    } else {
        x1 = c->x_max + c->left_margin / sx;
        x2 = c->x_min - c->right_margin / sx;
    }
    if (c->y_direction == 0) {
        y1 = c->y_min - c->bottom_margin / sy;
        y2 = c->y_max + c->top_margin / sy;
    } else {
        y1 = c->y_max + c->bottom_margin / sy;
        y2 = c->y_min - c->top_margin / sy;
    }
    VuzGraf_Begin(stream, x1, y1, x2, y2, sx, sy, 0.0, nullptr);

    const double dx = 0.1 / sx, dy = 0.1 / sy;  // 0.1 cm on paper
    Fig_Text_Height(0.25);
    Fig_Text_Setting_16(2.0);
    VuzGraf_SetDash(0);

    VuzGraf_Line(c->x_min, 0.0, c->x_max, 0.0);
    Axis_Head(c->x_max + 2.0 * dx, 0.0, c->x_max, -dy, c->x_max, dy);
    VuzGraf_TextRotatedAligned(c->x_max + 3.0 * dx, 0.0, 4, c->x_direction != 3 ? 3 : 1,
                               c->x_name);
    if (c->x_step > 0.0) X_Ticks(c, dy);

    Fig_Pen(2);
    Fig_Text_Height(0.25);
    VuzGraf_SetDash(0);
    VuzGraf_Line(0.0, c->y_min, 0.0, c->y_max);
    Axis_Head(0.0, c->y_max + 2.0 * dy, -dx, c->y_max, dx, c->y_max);
    VuzGraf_TextRotatedAligned(0.0, c->y_max + 2.5 * dy, c->y_direction != 2 ? 2 : 0, 4,
                               c->y_name);
    if (c->y_step > 0.0) Y_Ticks(c, dx);
    return 0;
}

void VuzGraf_ChartEnd() {
    if (chart_open) Stream_Printf(VuzGraf_Stream(), " -1\n");
}

void VuzGraf_QuickPlot(FILE* stream, int n, const double* x, const double* y, int x_direction,
                       int y_direction, double width, double height) {
    if (n < 1 || x == nullptr || y == nullptr) return;
    const double x_lo = std::min(x[Arg_Min_Max(n, x, 0)], 0.0);
    const double x_hi = std::max(x[Arg_Min_Max(n, x, 1)], 0.0);
    const double y_lo = std::min(y[Arg_Min_Max(n, y, 0)], 0.0);
    const double y_hi = std::max(y[Arg_Min_Max(n, y, 1)], 0.0);
    if (!(x_hi - x_lo > 0.0) || !(y_hi - y_lo > 0.0)) return;

    VuzGraphicState* g = VuzGraf_State();
    g->stream = stream;
    g->x_scale = width / (x_hi - x_lo);
    g->y_scale = height / (y_hi - y_lo);
    g->smaller_scale = std::min(g->x_scale, g->y_scale);
    g->larger_scale = std::max(g->x_scale, g->y_scale);
    g->marker_size = 0.3 / g->larger_scale;
    g->text_angle = 0.0;
    g->rotation = 0.0;
    g->orientation_sign = 1.0;
    g->block_counter = 0;

    Stream_Printf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Stream_Printf(stream, "%d\n", -1);
    // The paper extents with 1 cm added on each side.
    double ex[2] = {x_lo * g->x_scale - 1.0, x_hi * g->x_scale + 1.0};
    double ey[2] = {y_lo * g->y_scale - 1.0, y_hi * g->y_scale + 1.0};
    if (x_direction != 1) std::swap(ex[0], ex[1]);
    if (y_direction != 0) std::swap(ey[0], ey[1]);
    Stream_Printf(stream, "%lf %lf %lf %lf\n", ex[0], ex[1], ey[0], ey[1]);
    VuzGraf_Line(x_lo, 0.0, x_hi, 0.0);
    VuzGraf_Line(0.0, y_lo, 0.0, y_hi);
    for (int i = 0; i + 1 < n; ++i) VuzGraf_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Stream_Printf(stream, " -1\n");
}

void VuzGraf_BoldText(double x, double y, const char* text) {
    const VuzGraphicState* g = VuzGraf_State();
    const char* t = text != nullptr ? text : "";
    const double ox = 0.01 / g->x_scale, oy = 0.01 / g->y_scale;
    Mirastel_OpenGroup();
    VuzGraf_Text(x, y, t);
    VuzGraf_Text(x + ox, y, t);
    VuzGraf_Text(x, y + oy, t);
    VuzGraf_Text(x + ox, y + oy, t);
    Mirastel_CloseGroup();
}
