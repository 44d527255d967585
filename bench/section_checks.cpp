// The notched-section checks per load case: the plastic check of the flat
// bar left between two notches (web 300 × 10, S235) under shear, bending and
// normal force, the elastic closed-formula check of the same bar, and the
// elastic check of the tee left by one notch through its point stresses.
// Nothing is printed (no list), as for a load case whose derivation is not
// wanted.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
                                      nullptr, 0, 0.0);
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
                                       nullptr, &out[3], &out[4], &out[5], &out[6], &out[7], nullptr, 0, 0.0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(out[1]);
    }
}
BENCHMARK(Elastic_Flat_Bar_Web);

// The data folder of the build the benchmark belongs to (PROFIL).
void Use_Build_Data() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    std::filesystem::path data = std::filesystem::path(exe).parent_path().parent_path() / "data";
    setenv("DATA", data.c_str(), 1);
}

// The library tee T100 (S235) under N, M_y and V_z, a new load case each time.
void Elastic_Tee_Point_Stresses(benchmark::State& state) {
    Use_Build_Data();
    SectionRecord s;
    Init_Section_Record(&s);
    if (Set_Section_From_Name(&s, "T100") != 0) {
        state.SkipWithError("T100 not in the catalogue");
        return;
    }
    Init_Material_Checked(&s.material);
    double out[8] = {};
    double M_y = 1.0;
    unsigned bits = 0;
    for (auto _ : state) {
        M_y = M_y > 5.0 ? 1.0 : M_y + 0.1;
        bits = Check_Section_Elastic(&s, 1.0, 0, 0, 1, 0, 20.0, M_y, 0, 0, 30.0, 0, 0, 0, &out[0], &out[1], nullptr,
                                     &out[3], &out[4], &out[5], &out[6], &out[7], nullptr, 0, 0.0);
        benchmark::DoNotOptimize(out[1]);
    }
    state.counters["bits"] = bits;
    state.counters["U"] = out[0];
}
BENCHMARK(Elastic_Tee_Point_Stresses);

}  // namespace
