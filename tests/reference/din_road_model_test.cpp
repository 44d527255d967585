// The DIN 18800 road's model on the bundled examples made DIN cases, each
// resistance worked by hand from the example's input record; and the lists
// of those examples held to it.

#include "reference/din_road_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "joint/connection_record.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"
#include "support/platform_fixtures.h"
#include "reference/harness.h"

namespace {

using platform_test::TempFolder;

din::RoadAnswer Model_Of(const std::string& example, std::string* input = nullptr) {
    din::RoadAnswer answer;
    const std::string in = Example_Input_Changed(example.c_str(), [&](ConnectionRecord* r) {
        // On the DIN road, without the model-safety check of EC 3.
        Example_On_Din_Road(example, r);
        r->model_safety = 0;
        return true;
    });
    OwnedRecord record;
    EXPECT_EQ(Read_Record(in, record.get()), 0) << example;
    if (input != nullptr) *input = in;
    return din::Road_Modes(*record.get());
}

double Value(const din::RoadAnswer& a, const std::string& key) {
    for (const din::RoadValue& v : a.values)
        if (v.key == key) return v.value;
    ADD_FAILURE() << "no " << key;
    return 0.0;
}

// End plate 150 × 170 × 10, S235, M20 10.9 (shank) in 22 mm holes, 2 × 2 bolts
// e_1 = 40, e = 70, e_2 = 40, e_3 = 170 − 80 = 90; IPE400 web 8.6; IPE300 notched
// a_o = 90, e_o = 40, bore 8.5, s = 10; γ_M = 1.1, V = 40 kN:
//   V_a = π·2.0²/4·0.55·100/1.1 = 157.08 kN;
//   V_ls: α_l = min(1.1·40/22 − 0.3, 1.08·70/22 − 0.77) = 1.70: 1.0·2.0·1.70·21.818 = 74.18 kN;
//   V_lH: no edge, e = 70: 2.6664: 0.86·2.0·2.6664·21.818 = 100.06 kN;
//   the web weld 150 mm on the web: τ_R,d·t_w·l = 12.597·0.71·15.0 = 134.16 kN, below the
//   tee's τ_max limit 12.597·2136.7·0.71/116.68 = 163.8 kN; σ_w,R,d = 0.95·240/1.1 = 20.73.
TEST(DinRoadModel, EndPlateExample) {
    const din::RoadAnswer a = Model_Of("end_plate");
    EXPECT_NEAR(Value(a, "HT|V_a,R,d"), 157.08, 0.01);
    EXPECT_NEAR(Value(a, "HT|V_ls,R,d"), 74.18, 0.01);
    EXPECT_NEAR(Value(a, "HT|V_lH,R,d"), 100.06, 0.01);
    EXPECT_NEAR(Value(a, "HT|V_R,d"), 74.18, 0.01);
    EXPECT_NEAR(Value(a, "Ausklinkung|V_R,d"), 134.16, 0.01);
    EXPECT_NEAR(Value(a, "NT|\xCC_w,R,d"), 20.73, 0.01);
    EXPECT_NEAR(a.V, 40.0, 1e-9);
    EXPECT_TRUE(a.complete);
    EXPECT_FALSE(a.throat_refused);
    // The least: the four bolts at 4·74.18 = 296.7 kN, the web beside the weld 134.16 kN,
    // the weld 20.73·2·0.4·15 = 248.7 kN, the tee 163.8 kN.
    EXPECT_NEAR(a.least, 134.16, 0.01);
    EXPECT_TRUE(a.Proven());
}

// Bolted cleats 2 × L100X10, 150 mm long, on an IPE300 web 7.1 (notched 40, bore 8.5,
// a_o = 90, s = 10): beam bolts one column at 40 from the toe (w_1 = 60 from the heel),
// rows at 40 and 110 from the top (bottom edge 40), M20 10.9 in 22 mm holes:
//   V_a = 2·157.08 = 314.16 kN;
//   legs: down α_l = 1.70 (e_1 = 40), across 1.70 (toe 40): 2·1.0·2.0·1.70·21.818 = 148.36 kN;
//   web: across, to the beam's end 60 − 10 = 50: 1.1·50/22 − 0.3 = 2.20, up to the notch
//   60 + 40 − 40 − 8.5 = 51.5 (1.1·51.5/22 − 0.3 = 2.275): 0.71·2.0·2.20·21.818 = 68.16 kN;
//   the group: V/2 = 15 down and M = 30·6.0 = 180 kNcm over z = ±3.5: 180·3.5/24.5 = 25.71,
//   S = √(15² + 25.71²) = 29.77 kN at V = 30 kN.
// Main-beam legs: e_1 = 40, e = 70, toe 50: 1.70 → 74.18 kN; main web 8.6 with the gauge
// 2·50 + 7.1 = 107.1: 100.06 kN.
TEST(DinRoadModel, BoltedCleatsExample) {
    const din::RoadAnswer a = Model_Of("cleats_bolted");
    EXPECT_NEAR(Value(a, "NT|V_a,R,d"), 314.16, 0.01);
    EXPECT_NEAR(Value(a, "NT|V_lw,R,d"), 148.36, 0.01);
    EXPECT_NEAR(Value(a, "NT|V_lQ,R,d"), 68.16, 0.01);
    EXPECT_NEAR(Value(a, "NT|M"), 180.0, 0.01);
    EXPECT_NEAR(Value(a, "HT|V_lw,R,d"), 74.18, 0.01);
    EXPECT_NEAR(Value(a, "HT|V_lH,R,d"), 100.06, 0.01);
    EXPECT_NEAR(Value(a, "joint|beam bolts"), 68.16 * 30.0 / 29.77, 0.05);
}

// Fin plate 150 × 100 × 10 on the IPE300 web 7.1, one column 40 from the plate's end
// (x = 60 from the face), rows at 40 and 110 (bottom edge 40), M20 10.9, V = 40 kN:
//   S = √(20² + (40·6.0·3.5/24.5)²) = √(400 + 1175.5) = 39.69 kN;
//   V_lF: down e_1 = 40, across 40: α_l = 1.70, 74.18 kN; V_lQ: to the beam's end 60 − 10
//   = 50: α_l = 2.20, 0.71·2.0·2.20·21.818 = 68.16 kN;
//   the plate: A_n = (150 − 44)·10 = 10.6 cm², W_T = 5.0, M_y = 40·6.0 = 240 kNcm,
//   M_T = 40·1.71/2 = 34.2 kNcm, τ_V = 5.66, τ_T = 6.84: τ = 12.50 ≤ 12.597.
TEST(DinRoadModel, FinPlateExample) {
    const din::RoadAnswer a = Model_Of("fin_plate");
    EXPECT_NEAR(Value(a, "NT|S_R,d"), 39.69, 0.01);
    EXPECT_NEAR(Value(a, "NT|V_lF,R,d"), 74.18, 0.01);
    EXPECT_NEAR(Value(a, "NT|V_lQ,R,d"), 68.16, 0.01);
    EXPECT_NEAR(Value(a, "Fahnenblech|A_n"), 10.6, 1e-9);
    EXPECT_NEAR(Value(a, "Fahnenblech|M_y"), 240.0, 1e-9);
    EXPECT_NEAR(Value(a, "Fahnenblech|M_T"), 34.2, 1e-9);
    EXPECT_NEAR(Value(a, "joint|fin plate shear and torsion"), 40.0 * 12.597 / 12.50, 0.05);
}

// What the road must refuse, the same on every type: a steel of the user's
// own in the uniform grade reaches the cleats and plates only (the beams
// keep S235), so they are of another steel than the main beam's; with the
// beams of the same values the road designs that steel (σ_R,d = 300/1.1 =
// 27.27 kN/cm² of the welded cleats' angle). A bolt strength of the user's
// own nearest 6.8 (f_ub = 600 N/mm²) has no α_a of El. 804: refused by its
// value; nearest 8.8 (750 N/mm²) it is designed.
TEST(DinRoadModel, RefusalsAreTheSameOnEveryType) {
    const reference::Model* model = reference::Model_For(kCodeDin18800);
    ASSERT_NE(model, nullptr);
    auto refused = [&](const char* example, const std::function<void(ConnectionRecord*)>& change) {
        const std::string in = Example_Input_Changed(example, [&](ConnectionRecord* r) {
            Example_On_Din_Road(example, r);
            change(r);
            return true;
        });
        OwnedRecord record;
        EXPECT_EQ(Read_Record(in, record.get()), 0) << example;
        std::string all;
        for (const std::string& why : model->Modes(*record.get()).refused) all += why + "|";
        return all;
    };
    auto own_steel = [](MaterialRecord* m) {
        m->user_values = 1;
        m->fy1 = m->fy2 = m->fy3 = m->fy = 300.0;
        m->fu1 = m->fu2 = m->fu3 = m->fu = 480.0;
    };
    const std::string other_steel = "ungleich dem des Haupttr\x84gers";
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        EXPECT_EQ(refused(example, [](ConnectionRecord*) {}), "");
        const auto uniform = [&](ConnectionRecord* r) {
            r->uniform_grade = 1;
            own_steel(&r->uniform_material);
        };
        EXPECT_NE(refused(example, uniform).find(other_steel), std::string::npos);
        EXPECT_EQ(refused(example,
                          [&](ConnectionRecord* r) {
                              uniform(r);
                              own_steel(&r->main_beam.material);
                              own_steel(&r->side[kSideRight].beam.material);
                          }),
                  "");
        auto user_f_ub = [](double f_ub, int nearest) {
            return [=](ConnectionRecord* r) {
                r->fastener.user_strengths = 1;
                r->fastener.f_ub = f_ub, r->fastener.f_yb = 0.6 * f_ub;
                r->fastener.class_index = nearest;  // as the record holds it
            };
        };
        EXPECT_EQ(refused(example, user_f_ub(600.0, 4)), "f_ub = 600 N/mm|");
        EXPECT_EQ(refused(example, user_f_ub(750.0, 5)), "");
    }
    // The angle of the welded cleats, every part of the user's 300 N/mm².
    const std::string in = Example_Input_Changed("cleats_bolted_welded", [&](ConnectionRecord* r) {
        Example_On_Din_Road("cleats_bolted_welded", r);
        r->uniform_grade = 1;
        own_steel(&r->uniform_material);
        own_steel(&r->main_beam.material);
        own_steel(&r->side[kSideRight].beam.material);
        return true;
    });
    OwnedRecord record;
    ASSERT_EQ(Read_Record(in, record.get()), 0);
    EXPECT_NEAR(Value(din::Road_Modes(*record.get()), "NT|\xCC_R,d"), 300.0 / 1.1 / 10.0, 1e-9);
}

// The lists of the four examples made DIN agree with the model where both
// print a value.
TEST(DinRoadModel, ExampleListsAgree) {
    TempFolder work;
    platform_test::EnvironmentOverride data{"DATA", GK_BINARY_DIR "/data"};
    for (const char* example : {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        std::string input;
        const din::RoadAnswer a = Model_Of(example, &input);
        const din::PrintedDin printed = din::Printed_Din(Example_Batch_List(work, example, input));
        ASSERT_TRUE(printed.has_list);
        std::map<std::string, double> want;
        for (const din::RoadValue& v : a.values) want[v.key] = v.value;
        int compared = 0;
        for (const din::PrintedDinValue& p : printed.values) {
            auto w = want.find(p.key);
            if (w == want.end()) continue;
            ++compared;
            EXPECT_NEAR(p.value, w->second, std::max(0.01 * std::fabs(w->second), 0.5 * std::pow(10.0, -p.decimals)))
                << p.key;
        }
        EXPECT_GE(compared, 4);
        if (a.complete) {
            EXPECT_EQ(printed.proven, a.Proven());
        }
    }
}

}  // namespace

namespace {

// Cases per road of the DIN road in the normal run (four types, the fin
// plate without a notch: 200 and more per type); scripts/reference.sh
// --code 1 runs the long one.
constexpr size_t kDinCasesPerRoad = 150;
constexpr uint64_t kDinSeed = 118;

TEST(ReferenceRoads, EveryPrintedDinResistanceAgreesWithTheModel) {
    const reference::Model* model = reference::Model_For(kCodeDin18800);
    ASSERT_NE(model, nullptr);
    std::vector<reference::Case> cases;
    std::map<int, size_t> per_type;
    const std::vector<reference::Road> roads = model->Roads();
    for (size_t r = 0; r < roads.size(); ++r) {
        const size_t n = roads[r].type == kTypeFinPlate ? 2 * kDinCasesPerRoad : kDinCasesPerRoad;
        for (size_t k = 0; k < n; ++k) {
            reference::Case c = reference::Make_Case(*model, GK_SOURCE_DIR, roads[r], kDinSeed, r * 1000000 + k);
            if (c.input.empty()) continue;
            ++per_type[roads[r].type];
            cases.push_back(std::move(c));
        }
    }
    for (int type = 0; type < 4; ++type) EXPECT_GE(per_type[type], 200u) << type;

    reference::Tally tally;
    size_t compared = 0;
    reference::Run_Cases(std::string(GK_BIN_DIR), std::string(GK_BINARY_DIR) + "/data", GK_SOURCE_DIR, *model,
                         cases, 6, [&](const reference::Case& c, const std::string&, const reference::CaseOutcome& o) {
                             tally.Add(c, o);
                             compared += o.compared;
                         });
    const std::string report = tally.Text();
    std::printf("%s\n", report.c_str());
    EXPECT_GT(compared, 4 * cases.size()) << "the lists were not read";
    EXPECT_EQ(tally.Failing(), 0u) << report;
}

}  // namespace
