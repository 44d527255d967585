// The checks at the secondary beam of one load case: a conventional fin
// plate with three rows of two bolts under V_z, V_y and N (both halves, shear
// with tension), without a list and with one. Target: well under 1 ms per
// load case without a list.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "joint/bolt_group_check.h"
#include "joint/connection_record.h"
#include "listout/report_heading_level.h"
#include "material/fastener_record.h"
#include "material/material_record.h"

namespace {

void Steel(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

// A fin plate 10 × 230 × 150 with 3 × 2 bolts M16 8.8 at a beam web 8.
struct FinPlateConnection {
    ConnectionRecord rec;
    CombinationResult comb{};

    FinPlateConnection() {
        ConnectionRecord_Init(&rec);
        rec.type = kTypeFinPlate;
        rec.safety.gamma_M0 = 1.0;
        rec.safety.gamma_M2 = 1.25;
        rec.safety.gamma_M3 = 1.25;
        rec.e_HT = 5.0;
        ConnectionSide& s = rec.side[kSideRight];
        s.present = 1;
        s.beam.t_w = 8.0;
        s.beam.h = 300.0;
        s.beam.z_s = 150.0;
        Steel(&s.beam.material, 8.0);
        PlateRecord& p = s.plates[kFinPlate];
        Init_Plate(&p);
        p.t = 10.0, p.b = 230.0, p.l = 150.0;
        Steel(&p.material, 10.0);
        Init_Fastener(&s.fastener_b);
        s.fastener_b.size_index = 5;
        s.fastener_b.class_index = 5;
        Check_Fastener(&s.fastener_b, nullptr, 0);
        s.n_z = 3;
        s.d_z[0] = 40.0, s.d_z[1] = 75.0, s.d_z[2] = 75.0;
        s.n_y = 2;
        s.d_y[0] = 40.0, s.d_y[1] = 60.0;
        s.ue_o = 35.0;
        s.s = 10.0;
        comb.V_z_Ed[kSideRight] = 120000.0;
        comb.V_y_Ed[kSideRight] = 5000.0;
        comb.N_Ed[kSideRight] = 30000.0;
    }
    ~FinPlateConnection() { ConnectionRecord_Release(&rec); }
};

void BM_BoltGroup_FinPlate(benchmark::State& state) {
    FinPlateConnection c;
    for (auto _ : state) {
        CombinationResult result = c.comb;
        const int failed = Check_BoltGroup(&c.rec, &result, kSideRight, nullptr, 0, 0, 0);
        benchmark::DoNotOptimize(failed);
    }
}
BENCHMARK(BM_BoltGroup_FinPlate);

void BM_BoltGroup_FinPlate_Printed(benchmark::State& state) {
    FinPlateConnection c;
    FILE* list = std::fopen("/dev/null", "w");
    if (list == nullptr) {
        state.SkipWithError("no /dev/null");
        return;
    }
    for (auto _ : state) {
        CombinationResult result = c.comb;
        const int failed = Check_BoltGroup(&c.rec, &result, kSideRight, list, 2, 1, 0);
        benchmark::DoNotOptimize(failed);
        Reset_Report_Heading_Level();
    }
    std::fclose(list);
}
BENCHMARK(BM_BoltGroup_FinPlate_Printed);

}  // namespace
