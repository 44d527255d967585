// The Eurocode 0 block of an annex set (see nad_ec0_params.h).

#include "annex/nad_ec0_params.h"

#include <cmath>
#include <cstddef>

#include "annex/nad_file.h"
#include "base/checked_scan.h"
#include "base/stream_print.h"

namespace {

constexpr int kInnerVersion = 5;
constexpr int kRoadRow = 6;
constexpr int kPedestrianRow = 7;

constexpr double kBuildingFactors[4][7][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};

constexpr double kBuildingCombination[12][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80}, {0.70, 0.70, 0.60, 0.60},
    {0.70, 0.50, 0.30, 0.30}, {0, 0, 0, 0},             {0.50, 0.20, 0, 0.50},    {0.70, 0.50, 0.20, 0.50},
    {0.60, 0.20, 0, 0},       {0.60, 0.50, 0, 0},       {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

constexpr double kBridgePersistent[15][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0}, {1.35, 0}, {1.50, 0}, {1.50, 0},
    {1.45, 0},    {1.20, 0},    {1.50, 0},    {1.50, 0},    {1.50, 0}, {0, 0},    {0, 0},
};

constexpr double kRoadBridge[14][3] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0},    {0, 0, 0},          {0, 0.40, 0},
    {0, 0, 0},       {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0},    {1.00, 0, 0},       {0.60, 0.60, 0.50},
    {0.80, 0, 0},    {1.00, 0, 1.00},
};

constexpr double kFootbridge[7][3] = {
    {0.40, 0.40, 0}, {0, 0, 0}, {0, 0, 0}, {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

constexpr double kRailBridge[31][3] = {
    {0.80, -0.10, 0}, {0.80, -0.10, 0}, {0, 1.00, 0},    {1.00, 0, 0},       {1.00, 1.00, 0},    {1.00, 0.80, 0},
    {0.80, 0.50, 0},  {1.00, 1.00, 0},  {0.80, -0.20, 0}, {0.80, 0.50, 0},   {0.80, 0.80, 0},    {0.80, 0.80, 0},
    {0.80, 0.80, 0},  {0.80, 0.80, 0},  {0.80, 0.80, 0}, {0.80, 0.80, 0},    {0.80, 0.80, 0},    {0.80, 0.70, 0},
    {0.80, 0.70, 0},  {0.80, 0.70, 0},  {0.80, 0.70, 0}, {0.80, 0.70, 0},    {0.80, 0.70, 0},    {0.80, 0.60, 0},
    {0.80, 0.50, 0},  {0.80, 0.50, 0},  {0.75, 0.50, 0}, {1.00, 0, 0},       {0.60, 0.60, 0.50}, {0.80, 0, 0},
    {1.00, 0, 1.00},
};

constexpr double kRailFactorA[3] = {0.80, 0.70, 0.60};

// The 383 values in one fixed order, for comparing and copying.
template <typename Block, typename Visit>
void For_Each_Value(Block& b, Visit visit) {
    for (auto& situation : b.building_factors)
        for (auto& row : situation)
            for (auto& v : row) visit(v);
    for (auto& row : b.building_combination)
        for (auto& v : row) visit(v);
    for (auto& situation : b.bridge_factors)
        for (auto& row : situation)
            for (auto& v : row) visit(v);
    for (auto& row : b.road_bridge_combination)
        for (auto& v : row) visit(v);
    for (auto& row : b.footbridge_combination)
        for (auto& v : row) visit(v);
    for (auto& row : b.rail_bridge_combination)
        for (auto& v : row) visit(v);
    for (auto& v : b.rail_factor_a) visit(v);
}

void Read_Pair(FILE* file, double* pair) {
    double a = 0, b = 0;
    const int n = Scan_File(file, "%lf%lf", &a, &b);
    if (n >= 1) pair[0] = a;
    if (n >= 2) pair[1] = b;
}

void Read_Triple(FILE* file, double* triple) {
    double a = 0, b = 0, c = 0;
    const int n = Scan_File(file, "%lf%lf%lf", &a, &b, &c);
    if (n >= 1) triple[0] = a;
    if (n >= 2) triple[1] = b;
    if (n >= 3) triple[2] = c;
}

}  // namespace

void NadEc0Params_Defaults(NadEc0Params* b) {
    if (!b) return;
    *b = NadEc0Params{};
    b->version = 0;
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 2; ++k) b->building_factors[s][r][k] = kBuildingFactors[s][r][k];
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 4; ++k) b->building_combination[r][k] = kBuildingCombination[r][k];
    for (int r = 0; r < 15; ++r) {
        for (int k = 0; k < 2; ++k) b->bridge_factors[0][r][k] = kBridgePersistent[r][k];
        for (int s = 1; s < 4; ++s) {
            b->bridge_factors[s][r][0] = r < 13 ? 1.0 : 0.0;
            b->bridge_factors[s][r][1] = r < 4 ? 1.0 : 0.0;
        }
    }
    for (int r = 0; r < 14; ++r)
        for (int k = 0; k < 3; ++k) b->road_bridge_combination[r][k] = kRoadBridge[r][k];
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 3; ++k) b->footbridge_combination[r][k] = kFootbridge[r][k];
    for (int r = 0; r < 31; ++r)
        for (int k = 0; k < 3; ++k) b->rail_bridge_combination[r][k] = kRailBridge[r][k];
    for (int k = 0; k < 3; ++k) b->rail_factor_a[k] = kRailFactorA[k];
}

void NadEc0Params_Write(FILE* file, const NadEc0Params* b) {
    if (!file || !b) return;
    for (const auto& situation : b->building_factors)
        for (const auto& row : situation) Stream_Printf(file, " %.2f %.2f\n", row[0], row[1]);
    for (const auto& row : b->building_combination) Stream_Printf(file, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    Stream_Printf(file, " %d\n", kInnerVersion);
    for (const auto& situation : b->bridge_factors)
        for (const auto& row : situation) Stream_Printf(file, " %.2f %.2f\n", row[0], row[1]);
    for (const auto& row : b->road_bridge_combination) Stream_Printf(file, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    for (const auto& row : b->footbridge_combination) Stream_Printf(file, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    for (const auto& row : b->rail_bridge_combination) Stream_Printf(file, " %.2f %.2f %.2f\n", row[0], row[1], row[2]);
    Stream_Printf(file, " %.2f %.2f %.2f\n", b->rail_factor_a[0], b->rail_factor_a[1], b->rail_factor_a[2]);
    for (const auto& row : b->building_combination) Stream_Printf(file, " %.2f", row[3]);
}

void NadEc0Params_Read(FILE* file, NadEc0Params* b, int current_format) {
    if (!file || !b) return;
    int outer = 1;
    if (!current_format) {
        outer = 0;
        if (Spool_To_Key(file, " Lastfaktoren", "#NAD", &outer) != 1) return;
    }
    for (auto& row : b->building_factors[0]) Read_Pair(file, row);
    if (outer > 0) {
        for (int s = 1; s < 4; ++s)
            for (auto& row : b->building_factors[s]) Read_Pair(file, row);
    }
    for (auto& row : b->building_combination) Read_Triple(file, row);
    b->version = 2;
    int inner = 0;
    if (Scan_File(file, "%d", &inner) != 1) return;
    b->version = inner;
    for (auto& situation : b->bridge_factors) {
        for (int r = 0; r < 15; ++r) {
            if (inner <= 3 && r == kPedestrianRow) continue;
            Read_Pair(file, situation[r]);
        }
        if (inner <= 3) {
            situation[kPedestrianRow][0] = situation[kRoadRow][0];
            situation[kPedestrianRow][1] = situation[kRoadRow][1];
        }
    }
    for (auto& row : b->road_bridge_combination) Read_Triple(file, row);
    for (auto& row : b->footbridge_combination) Read_Triple(file, row);
    for (auto& row : b->rail_bridge_combination) Read_Triple(file, row);
    Read_Triple(file, b->rail_factor_a);
    if (inner >= 5) {
        for (auto& row : b->building_combination) {
            double value = 0;
            if (Scan_File(file, "%lf", &value) == 1) row[3] = value;
        }
    }
}

int NadEc0Params_Differs(const NadEc0Params* a, const NadEc0Params* b) {
    if (!a || !b) return 1;
    double values_a[383];
    std::size_t n = 0;
    For_Each_Value(*a, [&](const double& v) { values_a[n++] = v; });
    n = 0;
    bool differs = false;
    For_Each_Value(*b, [&](const double& v) {
        if (std::fabs(values_a[n++] - v) > 0.0001) differs = true;
    });
    return differs ? 1 : 0;
}

void NadEc0Params_Copy(NadEc0Params* destination, const NadEc0Params* source) {
    if (!destination || !source) return;
    const int version = destination->version;
    *destination = *source;
    destination->version = version;
}

int NadEc0Params_Check(const NadEc0Params*) { return 0; }
