// The member and cross-section check of the rolled IPE 300 per load case on
// the cached thin-walled model (the description is unchanged, so the model
// build answers from its stored key): the elastic check, and the check with
// the partial internal forces method and its load-factor search. The
// connection report runs one such check per side and load case.

#include "membercheck/member_check.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "membercheck/tsv_section.h"
#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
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

float Code_Word(unsigned code) { return static_cast<float>(code * 65536.0 + code + 0.1); }

struct Ipe300 {
    int ints[10] = {};
    float floats[230] = {};
    char name[40] = {};
    explicit Ipe300(unsigned method) {
        Use_Build_Data();
        Set_DWQB_Outline_Switch(1);
        Set_Section_Value_Options(kSectionValueOptionsForRecords);
        float values[kProfilValueCount];
        char code[5];
        ints[1] = 5;
        ints[3] = Lookup_Rolled_Section("IPE300", values, code);
        std::snprintf(name, sizeof name, "    %-35s", "IPE300");
        floats[16] = Code_Word(method);
        floats[17] = Code_Word(1);
        floats[18] = Code_Word(4);
        floats[19] = 268439552.0f;
        if (method == 3) Check_TSV_Section(1, ints, floats, name, 0);
    }
};

void Run(benchmark::State& state, unsigned method) {
    Ipe300 ipe(method);
    MemberCheckOptions options{1, 0};
    MemberCheckResult result;
    double o[9];
    double M_y = 90.0;
    std::uint32_t bits = 0;
    for (auto _ : state) {
        M_y = M_y > 140.0 ? 90.0 : M_y + 1.0;  // a new load case every time
        bits = Check_Member_Section(&options, -50.0, 0.0, 80.0, 0.0, M_y, 0.0, 0.0, 0.0, ipe.ints, ipe.name, ipe.floats,
                                    1.0, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], 0, 1, nullptr,
                                    nullptr, &result);
        benchmark::DoNotOptimize(o[8]);
    }
    if (!(bits & kMemberStresses)) state.SkipWithError("the check was not carried out (PROFIL missing?)");
}

void Ipe300_Elastic(benchmark::State& state) { Run(state, 2); }
BENCHMARK(Ipe300_Elastic);

void Ipe300_Partial_Internal_Forces(benchmark::State& state) { Run(state, 3); }
BENCHMARK(Ipe300_Partial_Internal_Forces);

}  // namespace
