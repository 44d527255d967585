// The weld check of an end plate and the notched-section check of one load
// case, both sides present, printed in full into a scratch list file: the
// work the print run does per load case after the connection resistance.
// The section checks are those installed at start-up (none here: the
// notched-section check then forms its check sections and prints them, but
// verifies nothing).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "listout/print_stream.h"
#include "material/material_record.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/notch_section_check.h"
#include "report/weld_checks.h"

namespace {

void S235(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

// An end plate 10 × 250 on both sides of a main-beam web 8.6, welds a 4 on a
// web 7.1, both notches 30 and 40 deep and 100 long.
void Build_Connection(CombinationResult* c) {
    Reset_Calc_Connection_Record();
    ConnectionRecord& r = CalcConnectionRecord;
    r.type = kTypeEndPlate;
    r.verifying = 1;
    r.notch_region_only = 0;
    r.safety.gamma_M0 = 1.0;
    r.safety.gamma_M2 = 1.25;
    r.e_HT = 4.3;
    r.main_beam.t_w = 8.6;
    for (int s : {kSideLeft, kSideRight}) {
        ConnectionSide& sd = r.side[s];
        sd.present = 1;
        sd.beam.type = 4;
        sd.beam.h = 300.0, sd.beam.t_w = 7.1;
        sd.beam.b_fo = sd.beam.b_fu = 150.0;
        sd.beam.t_fo = sd.beam.t_fu = 10.7;
        sd.beam.z_s = 150.0;
        S235(&sd.beam.material, 10.7);
        sd.plates[kEndPlate].t = 10.0;
        sd.plates[kEndPlate].l = 250.0;
        S235(&sd.plates[kEndPlate].material, 10.0);
        sd.ue_o = 25.0, sd.ue_u = 25.0;
        sd.a_w = 4.0;
        sd.notch_o = sd.notch_u = 1;
        sd.e_o = 30.0, sd.e_u = 40.0, sd.a_o = sd.a_u = 100.0;
        c->V_z_Ed[s] = 1e5;
        c->N_Ed[s] = 2e4;
        c->U_a[s] = 0.6;
    }
}

void BM_WeldAndNotchChecks(benchmark::State& state) {
    CombinationResult c{};
    Build_Connection(&c);
    FILE* list = std::tmpfile();
    if (list == nullptr) {
        state.SkipWithError("no scratch file");
        return;
    }
    std::fputc('\n', list);  // a list never starts with a layout line
    for (auto _ : state) {
        std::fseek(list, 1, SEEK_SET);
        CombinationResult per_case = c;
        benchmark::DoNotOptimize(Print_EndPlate_Welds(&per_case, list, 2, 0, 1));
        benchmark::DoNotOptimize(Print_Notch_Section_Check(&per_case, list, 2, 0));
        VuzWrt_EndText(list);
    }
    std::fclose(list);
    Listlib_Reset();
    VuzWrt_ResetPrintStream();
    Reset_Calc_Connection_Record();
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WeldAndNotchChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
