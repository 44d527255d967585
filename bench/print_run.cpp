// The print run of a two-sided end plate on a main-beam web with 100 load
// cases into a scratch list file, at the standard extent (every case with
// its chapter) and the tabular one (the table and one case in detail).
// The checks, welds, notch check and drawings are the program's own.
//
// Run from the source folder with its data folder: DATA=data build/bench/bench_print_run

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/work_path.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/print_run.h"

namespace {

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes; empty path when it could not be made.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gk_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

void BM_PrintRun(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // The section services write their scratch files beside the work prefix:
    // a folder of the run's own, removed at the end.
    ScratchFolder scratch;
    if (scratch.path.empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    Set_Work_Path((scratch.path + "/POS1").c_str());
    // The bundled end-plate example, its side mirrored to the left.
    ConnectionRecord record;
    ConnectionRecord_SetDefaults(&record);
    FILE* input = std::fopen("examples/end_plate/POS1_01.INP", "r");
    if (input == nullptr || ConnectionRecord_Read(input, &record) != 0) {
        if (input) std::fclose(input);
        state.SkipWithError("run from the source folder: examples/end_plate/POS1_01.INP cannot be read");
        ConnectionRecord_Release(&record);
        return;
    }
    std::fclose(input);
    ConnectionSide_Copy(&record.side[kSideRight], &record.side[kSideLeft]);
    record.print_control.results_level = level;
    record.print_control.detail = 1;
    constexpr int kCases = 100;
    JointLoads_Alloc(&record.loads, kCases, kLoadTableFirst);
    for (int c = 0; c < kCases; ++c) {
        record.loads.cases_a[c].V1z = 10000.0 + 400.0 * c;
        record.loads.cases_a[c].V2z = 8000.0 + 300.0 * c;
        record.loads.cases_a[c].N1 = (c % 3) * 2000.0;
    }
    CombinationResults_Alloc(&record);
    if (Check_Connection_Data(record.code, &record, nullptr, 0, 0) != 0) {
        state.SkipWithError("the connection does not pass its data check (is DATA set to the data folder?)");
        ConnectionRecord_Release(&record);
        return;
    }
    FILE* list = std::tmpfile();
    if (list == nullptr) {
        state.SkipWithError("no scratch file");
        ConnectionRecord_Release(&record);
        return;
    }
    for (auto _ : state) {
        std::rewind(list);
        std::fputc('\n', list);  // a list never starts with a layout line
        VuzWrt_ResetHeadings();
        Print_Connection_Report(&record, list);
        benchmark::DoNotOptimize(record.U_max);
    }
    std::fclose(list);
    ConnectionRecord_Release(&record);
    Listlib_Reset();
    VuzWrt_ResetPrintStream();
    Reset_Calc_Connection_Record();
    Set_Work_Path(nullptr);
    state.SetItemsProcessed(state.iterations() * kCases);
}

BENCHMARK(BM_PrintRun)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
