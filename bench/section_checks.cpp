// The notched-section checks per load case: the plastic check of the flat
// bar left between two notches (web 300 × 10, S235) under shear, bending and
// normal force, and the elastic closed-formula check of the same bar. Nothing
// is printed (no list), as for a load case whose derivation is not wanted.

#include <benchmark/benchmark.h>

#include "classify/section_checks.h"
#include "material/material_record.h"
#include "section/section_record.h"

namespace {

SectionRecord Web_300x10() {
    SectionRecord s;
    Init_Section_Record(&s);
    s.type = 1;
    s.h = 300;
    s.t_w = 10;
    s.A = s.A_vz = s.A_vy = 3000;
    s.I_y = 10.0 * 300 * 300 * 300 / 12.0;
    s.I_z = 300.0 * 10 * 10 * 10 / 12.0;
    s.W_pl_y = 10.0 * 300 * 300 / 4.0;
    s.W_pl_z = 300.0 * 10 * 10 / 4.0;
    Init_Material_Checked(&s.material);
    return s;
}

void Plastic_Flat_Bar_Web(benchmark::State& state) {
    SectionRecord s = Web_300x10();
    double U_max = 0, U = 0;
    for (auto _ : state) {
        int r = Check_Section_Plastic(&s, 1.0, 0, 0, 1, 50e3, 30e6, 0, 0, 250e3, 0, 0, 0, &U_max, &U, nullptr,
                                      nullptr, 0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(U);
    }
}
BENCHMARK(Plastic_Flat_Bar_Web);

void Elastic_Flat_Bar_Web(benchmark::State& state) {
    SectionRecord s = Web_300x10();
    double out[8] = {};
    for (auto _ : state) {
        auto r = Check_Section_Elastic(&s, 1.0, 0, 0, 1, 0, 50.0, 30.0, 0, 0, 250.0, 0, 0, 0, &out[0], &out[1],
                                       nullptr, &out[3], &out[4], &out[5], &out[6], &out[7], nullptr, 0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(out[1]);
    }
}
BENCHMARK(Elastic_Flat_Bar_Web);

}  // namespace
