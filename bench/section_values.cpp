// Section values of a section record through the section library: a library
// IPE 300 (catalogue lookup, rolled description, model at mid-length) and a
// tube 88.9 x 5 through the import engine with its exchange, model,
// conversion and input files; and the values of a rolled IPE 300 record from
// its line model with the plastic moduli. Targets: the IPE well under 1 ms,
// the tube (four small files written and read) under 5 ms, the record values
// with the plastic moduli under 10 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/work_path.h"
#include "material/material_record.h"
#include "section/imported_section.h"
#include "section/lixa_files.h"
#include "section/lixa_input.h"
#include "section/record_values.h"
#include "section/section_record.h"
#include "section/section_values.h"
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

struct WorkFolder {
    std::filesystem::path folder;
    WorkFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gk_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        std::string work = (folder / "POS12345").string();
        Set_Work_Path(work.c_str());
        Set_Import_File_Suffix("_01.GRQ");
        Set_Lixa_Input_File_Name("_01.QIN");
    }
    ~WorkFolder() {
        Reset_Work_Path_State();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void Library_Ipe300(benchmark::State& state) {
    Use_Build_Data();
    Set_DWQB_Outline_Switch(1);
    SectionRecord ipe;
    Init_Section_Record(&ipe);
    ipe.kind = 1;
    ipe.type = 4;
    std::snprintf(ipe.name, sizeof ipe.name, "%-39s", "IPE300");
    Init_Material_Checked(&ipe.material);
    for (auto _ : state) benchmark::DoNotOptimize(Calc_Section_Values(&ipe, 0, 0));
    state.counters["built"] = Calc_Section_Values(&ipe, 0, 0) != nullptr;
}
BENCHMARK(Library_Ipe300);

void Tube_Through_The_Import_Engine(benchmark::State& state) {
    Set_DWQB_Outline_Switch(1);
    WorkFolder work;
    SectionRecord tube;
    Init_Section_Record(&tube);
    tube.kind = 0, tube.type = 9, tube.h = 88.9, tube.t_w = 5;
    Init_Material_Checked(&tube.material);
    for (auto _ : state) benchmark::DoNotOptimize(Calc_Section_Values(&tube, 0, 0));
    state.counters["built"] = Calc_Section_Values(&tube, 0, 0) != nullptr;
    Reset_Section_Values();
    Reset_Imported_Sections();
}
BENCHMARK(Tube_Through_The_Import_Engine);

// The values of a rolled IPE 300 section record (h 300, b 150, t_w 7.1,
// t_f 10.7, r 15) from its line model, with the plastic moduli.
void Record_Values_Ipe300(benchmark::State& state) {
    Set_DWQB_Outline_Switch(1);
    SectionRecord ipe;
    Init_Section_Record(&ipe);
    ipe.type = 4, ipe.h = 300, ipe.t_w = 7.1, ipe.b_fo = ipe.b_fu = 150, ipe.t_fo = ipe.t_fu = 10.7;
    ipe.rolled = 1, ipe.r_o = ipe.r_u = 15;
    Set_Plastic_Values_Flag(1);
    for (auto _ : state) benchmark::DoNotOptimize(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr));
    state.counters["W_pl_y"] = ipe.W_pl_y;
    Set_Plastic_Values_Flag(0);
}
BENCHMARK(Record_Values_Ipe300);

}  // namespace
