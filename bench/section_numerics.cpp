// The section-model numerics inside their iterations: the forces of a plane
// with the tangent block (evaluated at every solver step), and the limit-state
// search of a steel rectangle under biaxial bending with compression. The
// target: a limit state in well under a millisecond.

#include <benchmark/benchmark.h>

#include "gensection/section_forces.h"
#include "gensection/section_model.h"
#include "gensection/strain_iteration.h"
#include "gensection/stress_strain_line.h"

namespace {

// A 0.1 x 0.2 rectangle on the bilinear S235 line, plus four bars.
SectionModel* Steel_Model() {
    SectionModel* model = Create_Section_Model(1, 0);
    double v[14];
    Init_Bilinear_Law_Values(210000, 235, 0, 0, v);
    StressStrainLine* line = Create_Stress_Strain_Line(1, 2, "S235", v);
    Add_Section_Law(model, line);
    SectionGroup* area = Create_Area_Group(1, line);
    const double corners[4][2] = {{-0.05, -0.1}, {0.05, -0.1}, {0.05, 0.1}, {-0.05, 0.1}};
    SectionNode* nodes[4];
    for (int i = 0; i < 4; ++i) {
        nodes[i] = Create_Section_Node(i, corners[i][0], corners[i][1]);
        Add_Section_Node(model, nodes[i]);
    }
    for (int i = 0; i < 4; ++i) {
        SectionEdge* e = Create_Section_Edge(i, nodes[i], nodes[(i + 1) % 4], 0.0);
        Add_Section_Edge(model, e);
        Add_Group_Edge(area, e);
    }
    Add_Section_Group(model, area);
    SectionGroup* bars = Create_Point_Group(2, line);
    for (int i = 0; i < 4; ++i) Add_Group_Point(bars, nodes[i], 1e-4);
    Add_Section_Group(model, bars);
    return model;
}

void BM_ForcesWithTangent(benchmark::State& state) {
    SectionModel* model = Steel_Model();
    const StrainPlane plane{0.4, -0.5, 30.0, 0.0};
    SectionForces f{};
    for (auto _ : state) {
        Calc_Section_Model_Forces_Tangent(model, &plane, 1.0, &f);
        benchmark::DoNotOptimize(f);
    }
    Free_Section_Model(model);
}
BENCHMARK(BM_ForcesWithTangent);

void BM_LimitStateSearch(benchmark::State& state) {
    SectionModel* model = Steel_Model();
    const double F[4] = {-800, 60, 25, 0};
    LimitStateResult r{};
    for (auto _ : state) {
        Find_Section_Model_Limit_State(model, F, 1.0, nullptr, &r, 0);
        benchmark::DoNotOptimize(r);
    }
    Free_Section_Model(model);
}
BENCHMARK(BM_LimitStateSearch);

}  // namespace
