// The thin-walled analysis: building and outlining the models the section
// records build most (an IPE 300 of five lines with root fillets, a box of
// two cells), their full calculation with the stress-point tables, and the
// plastic values of the outline (the section calculation, the outline as a
// general section model and its limit states in eight directions).
// Targets: outlines well under 0.1 ms, a full calculation under 1 ms, the
// plastic values of one section well under 10 ms.

#include <benchmark/benchmark.h>

#include "thinwall/dwqb_model.h"
#include "thinwall/line_outline.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_calc.h"
#include "thinwall/stress_points.h"
#include "thinwall/topology.h"

namespace {

// An I section of five lines with root fillets (cm).
void I_Section(double h, double b, double tw, double tf, double r) {
    const double zt = (h - tf) / 2.0;
    Add_DWQB_Node(1, -b / 2, zt);
    Add_DWQB_Node(2, 0, zt);
    Add_DWQB_Node(3, b / 2, zt);
    Add_DWQB_Node(4, -b / 2, -zt);
    Add_DWQB_Node(5, 0, -zt);
    Add_DWQB_Node(6, b / 2, -zt);
    const double flange_left[9] = {tf, tf, 0, 0, 0, 0, 0, 0, r};
    const double flange_right[9] = {tf, tf, 0, 0, 0, 0, r, 0, 0};
    const double web[9] = {tw, tw, 0, 0, 0, r, r, r, r};
    const double lower_left[9] = {tf, tf, 0, 0, 0, 0, 0, r, 0};
    const double lower_right[9] = {tf, tf, 0, 0, 0, r, 0, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, flange_left);
    Add_DWQB_Line(2, 0, 2, 3, flange_right);
    Add_DWQB_Line(3, 0, 5, 2, web);
    Add_DWQB_Line(4, 0, 4, 5, lower_left);
    Add_DWQB_Line(5, 0, 5, 6, lower_right);
}

void Ipe300() { I_Section(30.0, 15.0, 0.71, 1.07, 1.5); }
void He300b() { I_Section(30.0, 30.0, 1.1, 1.9, 2.7); }

void Two_Cell_Box() {
    const double b = 20.0, h = 30.0, t = 1.0;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, b, 0);
    Add_DWQB_Node(3, 2 * b, 0);
    Add_DWQB_Node(4, 2 * b, h);
    Add_DWQB_Node(5, b, h);
    Add_DWQB_Node(6, 0, h);
    const int ends[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
    for (int k = 0; k < 7; ++k) Add_DWQB_Line_Constant(k + 1, ends[k][0], ends[k][1], t);
}

void Outline(benchmark::State& state, void (*build)()) {
    for (auto _ : state) {
        Reset_DWQB_Model();
        build();
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        benchmark::DoNotOptimize(Dwqb_Current_Model()->line_head->outline[0].y2);
    }
}

void Calculate(benchmark::State& state, void (*build)()) {
    Set_DWQB_Outline_Switch(1);
    for (auto _ : state) {
        Reset_DWQB_Model();
        build();
        if (Calc_DWQB_Section() != 0) state.SkipWithError("calculation failed");
        Calc_DWQB_Stress_Coefficients();
        Collect_DWQB_Plate_Lines();
        benchmark::DoNotOptimize(Dwqb_Current_Model()->values.I_omega);
    }
    Set_DWQB_Outline_Switch(0);
}

void Plastic_Values(benchmark::State& state, void (*build)()) {
    Set_DWQB_Outline_Switch(1);
    double record[kOutlineExtremesCount];
    for (auto _ : state) {
        Reset_DWQB_Model();
        build();
        if (Calc_DWQB_Section() != 0) state.SkipWithError("calculation failed");
        if (Calc_DWQB_Outline_Extremes(record) != 1) state.SkipWithError("no plastic values");
        benchmark::DoNotOptimize(record[kLimitModulus]);
    }
    Set_DWQB_Outline_Switch(0);
}

}  // namespace

BENCHMARK_CAPTURE(Outline, Ipe300, Ipe300);
BENCHMARK_CAPTURE(Outline, TwoCellBox, Two_Cell_Box);
BENCHMARK_CAPTURE(Calculate, Ipe300, Ipe300);
BENCHMARK_CAPTURE(Calculate, TwoCellBox, Two_Cell_Box);
BENCHMARK_CAPTURE(Plastic_Values, Ipe300, Ipe300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Plastic_Values, He300b, He300b)->Unit(benchmark::kMillisecond);
