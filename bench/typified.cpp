// Benchmarks of the typified connections' grid searches: the rotation of an
// angle pair's bolt group (10 000 grid points per call) and the run's
// calculations of a load case that use it.

#include <benchmark/benchmark.h>

#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_bolt_data.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_record.h"

namespace {

void Rotation_Parameter(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double z[10];
    for (int j = 0; j < n; ++j) z[j] = 5.0 + 7.0 * j;
    double t = 0.0;
    for (auto _ : state) {
        TypCon_Rotation_Parameter(n, 3.0, z, 0.0, &t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(Rotation_Parameter)->Arg(1)->Arg(4)->Arg(10);

// Angle cleats on both sides with ten bolts per angle: the largest search of
// a load case.
void Angle_Cleats_Both_Sides(benchmark::State& state) {
    TypConRecord record{};
    record.Type = 0;
    record.SideMode = 4;
    record.Steel.UserBlocks = -1;
    TypCon_SetSteelGradeCode(&record.Steel, 5);
    record.GammaM = 1.1;
    TypCon_Set_Bolt(&record.Bolt, 2, 0, 0, 2.0);
    record.MainBeam = TypConSection{1, 3, "", "", 900, 300, 28, 16, 30};
    record.RightBeam = record.LeftBeam = TypConSection{1, 3, "", "", 800, 260, 25, 14, 27};
    TypConElement el{};
    el.Kind = 2;
    el.LegA = 100;
    el.LegB = 100;
    el.AngleT = 10;
    el.PlateH = 700;
    el.Gauge1 = -1;
    record.RightElement = record.LeftElement = el;
    record.RightNotch = record.LeftNotch = TypConNotch{0, 0, 0, 10, 30, 20};
    record.RowsVert = 10;
    record.EdgeVert = 100;
    record.PitchVert = 70;
    record.ShearLeft = record.ShearRight = 300;
    for (auto _ : state) benchmark::DoNotOptimize(TypCon_CalcAngleCleats(&record, nullptr, nullptr));
}
BENCHMARK(Angle_Cleats_Both_Sides);

}  // namespace
