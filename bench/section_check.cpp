// The section check of a library IPE 300: it runs before every printout and
// every design use of a section, so it must stay cheap (target well under
// 1 ms per check, the catalogue lookup cached).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "section/section_check.h"
#include "section/section_record.h"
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

void Check_Library_Ipe300(benchmark::State& state) {
    Use_Build_Data();
    Set_DWQB_Outline_Switch(1);
    SectionRecord ipe;
    Init_Section_Record(&ipe);
    Set_Section_From_Name(&ipe, "IPE300");
    for (auto _ : state) benchmark::DoNotOptimize(Check_Section_Description(&ipe, nullptr, 0, ""));
    state.counters["failed"] = Check_Section_Description(&ipe, nullptr, 0, "");
    state.counters["A_mm2"] = ipe.A;
}
BENCHMARK(Check_Library_Ipe300);

}  // namespace
