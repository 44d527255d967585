// The thin-walled model builder: a full build of an IPE 300 description
// (family model of five lines, 33 stress points each) with one set of point
// stresses, and the request for an unchanged description, which the stored
// key answers. Targets: a build well under 1 ms, an unchanged request under
// a microsecond.

#include <benchmark/benchmark.h>

#include <cstring>

#include "section/point_stresses.h"
#include "section/thin_walled_builder.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_description.h"

namespace {

struct Ipe300Description {
    int ints[10] = {};
    float floats[230] = {};
    char name[40] = {};
    Ipe300Description() {
        ints[5] = 1;
        floats[20] = 30.0f, floats[21] = 15.0f, floats[22] = 0.71f, floats[23] = 1.07f;
        std::memset(name, ' ', 39);
    }
};

void Build_And_Stresses(benchmark::State& state) {
    Set_DWQB_Outline_Switch(1);
    Ipe300Description d;
    for (auto _ : state) {
        Reset_Thin_Walled_Model_Cache();
        int result = Build_Thin_Walled_Model(nullptr, d.ints, d.name, d.floats, 2, nullptr, nullptr);
        Calc_All_Point_Stresses(10.0, 1.0, 50.0, 2.0, 1000.0, 100.0, 0.0, 0.0);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(Thin_Walled_Stress_State()->sigma_max);
    }
    state.counters["points"] = Thin_Walled_Stress_State()->tables->n_points;
}
BENCHMARK(Build_And_Stresses);

void Unchanged_Rebuild(benchmark::State& state) {
    Set_DWQB_Outline_Switch(1);
    Ipe300Description d;
    Reset_Thin_Walled_Model_Cache();
    Build_Thin_Walled_Model(nullptr, d.ints, d.name, d.floats, 2, nullptr, nullptr);
    for (auto _ : state) {
        int result = Build_Thin_Walled_Model(nullptr, d.ints, d.name, d.floats, 2, nullptr, nullptr);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(Unchanged_Rebuild);

}  // namespace
