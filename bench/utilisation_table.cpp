// The utilisation table of a connection designed for 1000 load cases, both
// sides with cross-section, shear, tension, weld and connection results (ten
// columns and two totals), written into a scratch list file. The table is
// one pass over the results for its shape and one for its rows: its time
// grows linearly with the number of load cases.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/utilisation_table.h"

namespace {

void Fill_Results(int count) {
    Reset_Calc_Connection_Record();
    ConnectionRecord& r = CalcConnectionRecord;
    r.side[kSideRight].present = 1;
    r.side[kSideLeft].present = 1;
    JointLoads_Alloc(&r.loads, count, kLoadTableSecond);
    CombinationResults_Alloc(&r);
    for (int i = 0; i < count; ++i) {
        CombinationResult& c = r.results[i];
        const double u = 0.2 + 0.9 * static_cast<double>(i % 97) / 96.0;  // 0.2 .. 1.1
        for (int side = 0; side < 2; ++side) {
            c.U_sigma[side] = 0.9 * u;
            c.U_v[side] = 0.8 * u;
            c.U_t[side] = 0.5 * u;
            c.U_w[side] = 0.7 * u;
            c.U_a[side] = u;
        }
    }
}

void BM_UtilisationTable(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fill_Results(count);
    FILE* list = std::tmpfile();
    if (list == nullptr) {
        state.SkipWithError("no scratch file");
        return;
    }
    std::fputc('\n', list);  // a list never starts with a layout line
    for (auto _ : state) {
        std::fseek(list, 1, SEEK_SET);
        Print_Utilisation_Table(list);
        VuzWrt_EndText(list);
    }
    std::fclose(list);
    Listlib_Reset();
    VuzWrt_ResetPrintStream();
    Reset_Calc_Connection_Record();
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_UtilisationTable)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
