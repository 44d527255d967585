// The checks at the secondary beam of one load case for a conventional fin
// plate 10 × 200 on a flat bar 300 × 10 under shear and tension: the bolt
// group check through both halves with every plate check (bending and
// shear, block tearing of plate and bar in both halves, net tension and
// bending of plate and bar: N_Rd,1 … N_Rd,9), without a list.
// Target: well under 1 ms per load case (about 15 µs here).

#include <benchmark/benchmark.h>

#include "joint/bolt_group_check.h"
#include "joint/connection_record.h"
#include "material/fastener_record.h"
#include "material/material_record.h"

namespace {

void Steel(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

struct FinPlateOnFlatBar {
    ConnectionRecord rec;
    CombinationResult comb{};

    FinPlateOnFlatBar() {
        ConnectionRecord_Init(&rec);
        rec.type = kTypeFinPlate;
        rec.hinge_at_main_beam = 1;
        rec.safety.gamma_M0 = 1.0;
        rec.safety.gamma_M2 = 1.25;
        ConnectionSide& s = rec.side[kSideRight];
        s.present = 1;
        s.beam.type = 1;
        s.beam.h = 300.0, s.beam.t_w = 10.0, s.beam.z_s = 150.0, s.beam.A_vz = 3000.0;
        Steel(&s.beam.material, 10.0);
        PlateRecord& p = s.plates[kFinPlate];
        Init_Plate(&p);
        p.t = 10.0, p.b = 200.0, p.l = 120.0;
        Steel(&p.material, 10.0);
        s.ue_o = 30.0;
        s.s = 10.0;
        s.n_z = 3;
        s.d_z[0] = 40.0, s.d_z[1] = 60.0, s.d_z[2] = 60.0;
        s.n_y = 2;
        s.d_y[0] = 40.0, s.d_y[1] = 50.0;
        Init_Fastener(&s.fastener_b);
        s.fastener_b.size_index = 6;
        s.fastener_b.class_index = 5;
        Check_Fastener(&s.fastener_b, nullptr, 0);
        comb.V_z_Ed[kSideRight] = 150000.0;
        comb.N_Ed[kSideRight] = 80000.0;
    }
    ~FinPlateOnFlatBar() { ConnectionRecord_Release(&rec); }
};

void BM_NtPlateChecks_FinPlateOnFlatBar(benchmark::State& state) {
    FinPlateOnFlatBar c;
    for (auto _ : state) {
        CombinationResult result = c.comb;
        const int failed = Check_BoltGroup(&c.rec, &result, kSideRight, nullptr, 0, 0, 0);
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(c.rec.side[kSideRight].N_Rd_NT);
    }
}
BENCHMARK(BM_NtPlateChecks_FinPlateOnFlatBar);

}  // namespace
