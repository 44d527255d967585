// The section stress check of a rolled IPE 300 of S235 per load case, the
// thin-walled model cached between the calls (the elastic check of the
// connection runs it for every load case and side). Target: well under
// 5 ms per load case.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "classify/section_stress_check.h"
#include "section/cross_section_record.h"
#include "thinwall/dwqb_model.h"

namespace {

// The data folder of the build the benchmark belongs to (PROFIL).
void Use_Build_Data() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return;
    exe[n] = '\0';
    std::filesystem::path data = std::filesystem::path(exe).parent_path().parent_path() / "data";
    setenv("DATA", data.c_str(), 1);
}

void Stress_Check_Ipe300(benchmark::State& state) {
    Use_Build_Data();
    Set_DWQB_Outline_Switch(1);
    CrossSectionRecord ipe{};
    Set_Rolled_Cross_Section(&ipe, 5, 0, "IPE300");
    const int options[kSectionCheckOptionCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    double U_max = 0.0;
    double M_y = 50.0;
    for (auto _ : state) {
        M_y = M_y > 150.0 ? 50.0 : M_y + 1.0;  // a new load case each time
        benchmark::DoNotOptimize(Check_Section_Stresses(&ipe, options, 1, 1.0, 0, 20.0, M_y, 0, 0, 80.0, 0, 0, 0,
                                                        &U_max, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, 0, 0.0));
    }
    state.counters["U_max"] = U_max;
}
BENCHMARK(Stress_Check_Ipe300);

}  // namespace
