// The joint checks of one load case: the side checks at the main beam of an
// angle-cleat connection whose legs press against the main beam (the contact
// height is searched), without a list and with one; of a conventional end
// plate on a column flange under shear and tension (its bolts, the plate and
// the column flange as T-stubs, the web in tension); and the connection
// resistance of a load case of a two-sided cleat connection with a list.
// Targets: well under 1 ms per side and load case without a list, a few ms
// per load case with one.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "joint/connection_record.h"
#include "joint/side_components.h"
#include "listout/report_heading_level.h"
#include "report/calc_connection_record.h"
#include "report/connection_resistance.h"
#include "material/fastener_record.h"
#include "material/material_record.h"

namespace {

void Steel(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;
    Check_Material(m, t, nullptr, 0, "");
}

// Two angles 120 × 80 × 10 (the leg of 120 at the main beam) of length 200,
// three rows of two bolts M16 8.8 per angle at a main-beam web, the load
// beside the bolts: a contact search over the element height.
struct CleatConnection {
    ConnectionRecord rec;
    CombinationResult comb{};

    CleatConnection() {
        ConnectionRecord_Init(&rec);
        rec.type = kTypeCleatsBolted;
        rec.safety.gamma_M0 = 1.0;
        rec.safety.gamma_M2 = 1.25;
        rec.safety.gamma_M3 = 1.25;
        rec.main_beam.t_w = 8.6;
        Steel(&rec.main_beam.material, 8.6);
        ConnectionSide& s = rec.side[kSideRight];
        s.present = 1;
        s.beam.t_w = 8.0;
        s.beam.z_s = 150.0;
        s.cleat.type = 6;
        s.cleat.h = 80.0, s.cleat.t_w = 10.0, s.cleat.b_fo = 120.0, s.cleat.t_fo = 10.0;
        s.cleat.rolled = 1, s.cleat.r_o = 12.0;
        Steel(&s.cleat.material, 10.0);
        s.b_a = 200.0;
        s.n_z_ht = 3;
        s.e_z_ht[0] = 40.0, s.e_z_ht[1] = 60.0, s.e_z_ht[2] = 60.0;
        s.n_x_ht = 4;
        s.e_x0_ht = 30.0;
        s.p_x_ht = 45.0;
        Init_Fastener(&s.fastener_a);
        s.fastener_a.size_index = 5;
        s.fastener_a.class_index = 5;
        Check_Fastener(&s.fastener_a, nullptr, 0);
        comb.V_z_Ed[kSideRight] = 120000.0;
        comb.V_y_Ed[kSideRight] = 5000.0;
        comb.N_Ed[kSideRight] = 30000.0;
    }
    ~CleatConnection() { ConnectionRecord_Release(&rec); }
};

void BM_SideComponents_Cleats(benchmark::State& state) {
    CleatConnection c;
    for (auto _ : state) {
        const int result = Check_SideComponents(&c.rec, &c.comb, 0, kSideRight, nullptr, 0, 0, kSideModeNormal);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SideComponents_Cleats);

// The side checks of a connection printed in detail into /dev/null.
template <typename Connection>
void Side_Components_Printed(benchmark::State& state) {
    Connection c;
    FILE* list = std::fopen("/dev/null", "w");
    if (list == nullptr) {
        state.SkipWithError("no /dev/null");
        return;
    }
    for (auto _ : state) {
        const int result = Check_SideComponents(&c.rec, &c.comb, 0, kSideRight, list, 2, 1, kSideModeNormal);
        benchmark::DoNotOptimize(result);
        Reset_Report_Heading_Level();
    }
    std::fclose(list);
}

void BM_SideComponents_Cleats_Printed(benchmark::State& state) { Side_Components_Printed<CleatConnection>(state); }
BENCHMARK(BM_SideComponents_Cleats_Printed);

// An end plate 10 × 200 × 230 with three rows of two bolts M20 8.8 (e_z 40,
// pitches 75, e_x 40) on the flange 200 × 15 of a rolled column, web 9 with
// welds 4, a load case of shear and tension.
struct EndPlateOnColumn {
    ConnectionRecord rec;
    CombinationResult comb{};

    EndPlateOnColumn() {
        ConnectionRecord_Init(&rec);
        rec.type = kTypeEndPlate;
        rec.support = kSupportColumnFlange;
        rec.safety.gamma_M0 = 1.0;
        rec.safety.gamma_M2 = 1.25;
        rec.safety.gamma_M3 = 1.25;
        SectionRecord& col = rec.main_beam;
        col.h = 200.0, col.t_w = 9.0;
        col.b_fo = col.b_fu = 200.0, col.t_fo = col.t_fu = 15.0;
        col.rolled = 1, col.r_o = col.r_u = 18.0;
        Steel(&col.material, 15.0);
        ConnectionSide& s = rec.side[kSideRight];
        s.present = 1;
        s.beam.t_w = 8.0;
        s.beam.z_s = 150.0;
        Steel(&s.beam.material, 8.0);
        PlateRecord& p = s.plates[kEndPlate];
        p.t = 10.0, p.b = 200.0, p.l = 230.0;
        Steel(&p.material, 10.0);
        s.a_w = 4.0;
        s.n_z_ht = 3;
        s.e_z_ht[0] = 40.0, s.e_z_ht[1] = 75.0, s.e_z_ht[2] = 75.0;
        s.n_x_ht = 2;
        s.e_x0_ht = 40.0;
        Init_Fastener(&s.fastener_a);
        s.fastener_a.size_index = 6;
        s.fastener_a.class_index = 5;
        Check_Fastener(&s.fastener_a, nullptr, 0);
        comb.V_z_Ed[kSideRight] = 150000.0;
        comb.N_Ed[kSideRight] = 40000.0;
    }
    ~EndPlateOnColumn() { ConnectionRecord_Release(&rec); }
};

void BM_SideComponents_EndPlateOnColumnFlange(benchmark::State& state) {
    EndPlateOnColumn c;
    if (Check_SideComponents(&c.rec, &c.comb, 0, kSideRight, nullptr, 0, 0, kSideModeNormal) != 0 ||
        c.rec.side[kSideRight].N_Rd_HT <= 0.0) {
        state.SkipWithError("the side checks failed");
        return;
    }
    for (auto _ : state) {
        const int result = Check_SideComponents(&c.rec, &c.comb, 0, kSideRight, nullptr, 0, 0, kSideModeNormal);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SideComponents_EndPlateOnColumnFlange);

void BM_SideComponents_EndPlateOnColumnFlange_Printed(benchmark::State& state) {
    Side_Components_Printed<EndPlateOnColumn>(state);
}
BENCHMARK(BM_SideComponents_EndPlateOnColumnFlange_Printed);

// Both sides as the cleats above, on the calculation copy of the print run.
void BM_ConnectionResistance_TwoSidedCleats_Printed(benchmark::State& state) {
    CleatConnection c;
    ConnectionRecord& calc = CalcConnectionRecord;
    Reset_Calc_Connection_Record();
    if (ConnectionRecord_Copy(&c.rec, &calc) != 0) {
        state.SkipWithError("copy failed");
        return;
    }
    ConnectionSide_Copy(&calc.side[kSideRight], &calc.side[kSideLeft]);
    calc.verify = 1;
    calc.verifying = 1;
    calc.print_control.results_level = 2;
    calc.print_control.intermediate_results = 1;
    CombinationResult load = c.comb;
    load.V_z_Ed[kSideLeft] = -90000.0;
    load.N_Ed[kSideLeft] = 10000.0;
    FILE* list = std::fopen("/dev/null", "w");
    if (list == nullptr) {
        state.SkipWithError("no /dev/null");
        return;
    }
    CombinationResult first = load;
    if (Print_Connection_Resistance(&first, list, 2) != 0) {
        state.SkipWithError("the side checks failed");
        std::fclose(list);
        return;
    }
    for (auto _ : state) {
        CombinationResult result = load;
        const int failed = Print_Connection_Resistance(&result, list, 2);
        benchmark::DoNotOptimize(failed);
        Reset_Report_Heading_Level();
    }
    std::fclose(list);
    Reset_Calc_Connection_Record();
}
BENCHMARK(BM_ConnectionResistance_TwoSidedCleats_Printed);

}  // namespace
