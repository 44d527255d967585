// The weld-group check of the end plate's welds (flat bar 200 × 10, a 4 mm
// fillet weld on each long side, S235) under N, M_y and V_z, once per load
// case as the report runs it: without a list, and with a list at detail 2
// (forces, distribution, stresses, point checks and result printed).
// Target: well under 0.1 ms per load case without a list, under 1 ms with one.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "classify/weld_group.h"
#include "material/material_record.h"
#include "material/plate_record.h"

namespace {

WeldGroup End_Plate_Group() {
    WeldGroup g;
    Init_Weld_Group(&g);
    g.gamma_M2 = 1.25;
    g.check_mode = 1;
    g.section.type = 1;
    g.section.h = 200.0;
    g.section.t_w = 10.0;
    g.section.A = 2000.0;
    g.section.y_s = -5.0;
    g.section.z_s = 100.0;
    Init_Material(&g.section.material);
    g.section.material.index = 0;
    Check_Material(&g.section.material, 10.0, nullptr, 0, "");
    Init_Plate(&g.plate);
    g.plate.material.index = 0;
    g.plate.t = 15.0;
    Check_Plate(&g.plate, nullptr, 0, kPlateThickness | kPlateMaterial, "");
    for (int i = 0; i < 4; ++i) g.weld_no[i] = i + 1;
    g.a_w[1] = g.a_w[2] = 4.0;
    g.no_weld_limits = 1;
    g.N = 20e3;
    g.M_y = 3e6;
    g.V_z = 80e3;
    return g;
}

void Run(benchmark::State& state, FILE* list, int detail) {
    const WeldGroup base = End_Plate_Group();
    for (auto _ : state) {
        WeldGroup g = base;
        benchmark::DoNotOptimize(Check_Weld_Group(&g, list, detail, 1, 0, 1));
        benchmark::DoNotOptimize(g.U);
        if (list) std::rewind(list);
    }
}

void Weld_Group_No_List(benchmark::State& state) { Run(state, nullptr, 0); }

void Weld_Group_List_Detail_2(benchmark::State& state) {
    FILE* list = std::tmpfile();
    if (list == nullptr) {
        state.SkipWithError("no temporary file");
        return;
    }
    Run(state, list, 2);
    std::fclose(list);
}

}  // namespace

BENCHMARK(Weld_Group_No_List);
BENCHMARK(Weld_Group_List_Detail_2);
