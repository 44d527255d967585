// Every road of the EC 3 design held to the independent model: a few
// hundred sound geometries per road, each run through the batch program,
// every printed resistance the model knows compared with the model's.

#include <gtest/gtest.h>

#include <cstdio>

#include "reference/harness.h"

namespace {

using reference::Road;

// Cases per road in the normal run; scripts/reference.sh runs the long one.
constexpr size_t kCasesPerRoad = 200;
constexpr uint64_t kSeed = 117;

// Every road of the design code's model, kCasesPerRoad cases each: every
// printed resistance the model knows agrees with it, known open faults
// aside. A second code's test is one more TEST calling this.
void Hold_Every_Road(int code) {
    const reference::Model* model = reference::Model_For(code);
    ASSERT_NE(model, nullptr);
    std::vector<reference::Case> cases;
    std::map<std::string, size_t> drawn;
    const std::vector<Road> roads = reference::All_Roads();
    for (size_t r = 0; r < roads.size(); ++r) {
        for (size_t k = 0; k < kCasesPerRoad; ++k) {
            reference::Case c = reference::Make_Case(*model, GK_SOURCE_DIR, roads[r], kSeed, r * 1000000 + k);
            if (c.input.empty()) continue;
            ++drawn[roads[r].Name()];
            cases.push_back(std::move(c));
        }
    }
    // Every road is drawn, and its geometries are sound.
    for (const Road& road : roads) EXPECT_EQ(drawn[road.Name()], kCasesPerRoad) << road.Name();

    // The model's deliberate differences (the program's conservative model,
    // which the model then computes) and the known open faults (reported,
    // not failed, until their fixes land) are the model's own tables.
    for (const reference::DeliberateDifference& d : model->Deliberate())
        std::printf("deliberate: %s: %s (%s)\n", d.mode.c_str(), d.program_model.c_str(), d.why.c_str());
    for (const reference::OpenFault& f : model->Open_Faults())
        std::printf("open fault: %s on %s: %s\n", f.key_part.c_str(), f.road_part.c_str(), f.why.c_str());

    reference::Tally tally;
    size_t compared = 0;
    reference::Run_Cases(std::string(GK_BIN_DIR), std::string(GK_BINARY_DIR) + "/data", GK_SOURCE_DIR, *model,
                         cases, 6, [&](const reference::Case& c, const std::string&, const reference::CaseOutcome& o) {
                             tally.Add(c, o);
                             compared += o.compared;
                         });
    const std::string report = tally.Text();
    std::printf("%s\n", report.c_str());
    EXPECT_GT(compared, cases.size()) << "the lists were not read";
    EXPECT_EQ(tally.Failing(), 0u) << report;
}

TEST(ReferenceRoads, EveryPrintedEc3ResistanceAgreesWithTheModel) { Hold_Every_Road(kCodeEc3); }

}  // namespace
