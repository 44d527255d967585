// X-y charts of the printed list: the chart record, the opening of a graphic
// block for it with axes, arrowheads, axis names, ticks and an optional
// dashed grid, the end of that block, a quick plot that writes a whole block
// with a line through given points, and a bold text. Between the opening and
// the end the caller draws in value coordinates with any figure.

#ifndef GK_LISTOUT_CHART_FRAME_H
#define GK_LISTOUT_CHART_FRAME_H

#include <cstdio>

struct ChartFrame {
    double width, height;  // the whole chart on paper, cm
    double top_margin, right_margin, bottom_margin, left_margin;  // cm
    double x_min, x_max;
    double y_min, y_max;
    int x_direction;  // 1: x grows to the right; any other value turns the axis (3: left)
    int y_direction;  // 0: y grows upwards; any other value turns the axis (2: down)
    double x_step, y_step;  // tick spacing; 0 or negative: no ticks
    int grid;               // non-zero: dashed grid lines at the ticks
    char x_name[100];       // written at the end of the x axis
    char y_name[100];       // written at the end of the y axis
};

// A 5 by 5 cm chart of 0 to 100 on both axes, margins 0.5 cm, no ticks.
void ChartFrame_Init(ChartFrame* chart);

// Opens the block and draws the frame; returns 0. Returns 1 and writes
// nothing when a value range is empty (to 3 decimals) or the margins leave
// no room for the plot area; the next VuzGraf_ChartEnd then writes nothing.
int VuzGraf_ChartBegin(FILE* stream, const ChartFrame* chart);

// Ends the block of the last chart that opened (" -1").
void VuzGraf_ChartEnd();

// A whole block of width by height cm with both axes through 0 and lines
// between consecutive points; the ranges always contain 0. Nothing is
// written when a range is empty (all x or all y equal to 0).
void VuzGraf_QuickPlot(FILE* stream, int n, const double* x, const double* y, int x_direction,
                       int y_direction, double width, double height);

// The text four times, 0.01 cm apart, so that it reads bold.
void VuzGraf_BoldText(double x, double y, const char* text);

// Back to the state at the start of the run (tests).
void VuzGraf_ResetChart();

#endif
