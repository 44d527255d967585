// The plastic limit state of the rolled IPE 300 (h 300, b 150, t_w 7.1, t_f
// 10.7, r 15 mm) under N, V_z and M_y: the line shear, then the coupled
// iteration of the shear level and the normal-stress factor, dozens of
// limit-state searches of the outline model with reduced laws. The outline
// model itself is built once and kept, as in the member check of one section
// under several load cases.

#include <benchmark/benchmark.h>

#include "membercheck/plo.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_calc.h"

namespace {

void Build_Ipe300() {
    const double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07, r = 1.5;
    const double zt = (h - tf) / 2.0;
    Reset_DWQB_Module();
    Set_DWQB_Outline_Switch(1);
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
    Calc_DWQB_Section();
}

void BM_PloLimitStateIpe300(benchmark::State& state) {
    Build_Ipe300();
    // N 200 kN, V_z 300 kN, M_y 100 kNm; S235 at f_y 23.5 kN/cm², E 21 000 kN/cm².
    const double forces[8] = {200.0, 0.0, 300.0, 0.0, 10000.0, 0.0, 0.0, 0.0};
    const double params[7] = {23.5, 23.5, 21000.0, 150.0, 0.001, 0.0, 1.0};
    PloResult result;
    for (auto _ : state) {
        const int ok = Calc_PLO_Limit_State(forces, params, nullptr, &result, nullptr);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(result.v[3]);
        if (!ok) state.SkipWithError("no limit state");
    }
    Reset_DWQB_Module();
}
BENCHMARK(BM_PloLimitStateIpe300)->Unit(benchmark::kMillisecond);

}  // namespace
