// A silent data check of a record that the last silent check left as it was
// is answered without running again; any change of the record, of the code
// or of the annex values the check reads is checked anew.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annex/active_nad.h"
#include "data_check_fixture.h"

namespace {

class RepeatedDataCheck : public DataCheckTest {
protected:
    // The record in its checked state, remembered as one the check leaves
    // as it is.
    void Settle() {
        Check_Quietly();
        Check_Quietly();
    }
    unsigned Runs() const { return Connection_Data_Checks_Run(); }
};

TEST_F(RepeatedDataCheck, TwoChecksWithoutAChangeRunTheCheckOnce) {
    Settle();
    right().a_w = 4.25;  // a throat no earlier check has seen
    const unsigned before = Runs();
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(Runs() - before, 1u);
}

TEST_F(RepeatedDataCheck, AnAnsweredCheckGivesTheFindingOfTheOneThatRan) {
    Settle();
    right().e_o = 5.0;  // the top notch no deeper than the flange: a finding
    const unsigned before = Runs();
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Runs() - before, 1u);
}

TEST_F(RepeatedDataCheck, EveryChangeBetweenTwoChecksIsChecked) {
    struct Case {
        std::string what;
        std::function<void(ConnectionRecord&)> change;
        std::function<void(const ConnectionRecord&)> expect_checked;
    };
    const Case cases[] = {
        {"a layout kind the check clamps", [](ConnectionRecord& rec) { rec.side[kSideRight].n_x_ht = 7; },
         [](const ConnectionRecord& rec) { EXPECT_EQ(rec.side[kSideRight].n_x_ht, 4); }},
        {"the main beam's web, which gives D2", [](ConnectionRecord& rec) { rec.main_beam.t_w = 10.0; },
         [](const ConnectionRecord& rec) { EXPECT_NEAR(rec.e_HT, 5.0, 1e-9); }},
        {"a working value the check derives", [](ConnectionRecord& rec) { rec.side[kSideRight].ue_u = -1.0; },
         [](const ConnectionRecord& rec) { EXPECT_NEAR(rec.side[kSideRight].ue_u, 90.0, 1e-9); }},
        {"the annex's gamma_M2 changed in place",
         [](ConnectionRecord&) { Active_NAD_DI3()->part1.gamma_M2 = 1.375; },
         [](const ConnectionRecord& rec) { EXPECT_EQ(rec.safety.gamma_M2, 1.375); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        c.change(*r.get());
        const unsigned before = Runs();
        Check_Quietly();
        EXPECT_EQ(Runs() - before, 1u);
        c.expect_checked(*r.get());
    }
}

// The codes of the print control and the active load table lie beyond the
// connection's input, yet the check refuses them when out of range: a
// change of one is checked anew, and its answer is that check's.
TEST_F(RepeatedDataCheck, ACodeOfThePrintControlOrTheLoadsIsCheckedAnew) {
    const std::function<void(ConnectionRecord&, int)> changes[] = {
        [](ConnectionRecord& rec, int v) { rec.print_control.results_level = v; },
        [](ConnectionRecord& rec, int v) { rec.print_control.graphics = v; },
        [](ConnectionRecord& rec, int v) { rec.loads.active = v; },
    };
    for (const auto& change : changes) {
        Settle();
        const int refused = 99;
        change(*r.get(), refused);
        unsigned before = Runs();
        EXPECT_EQ(Check_Quietly(), 1);
        EXPECT_EQ(Runs() - before, 1u);
        change(*r.get(), 0);
        before = Runs();
        EXPECT_EQ(Check_Quietly(), 0);
        EXPECT_EQ(Runs() - before, 1u);
    }
}

TEST_F(RepeatedDataCheck, AnotherCodeIsCheckedAnew) {
    Settle();
    const unsigned before = Runs();
    Check_Connection_Data(kCodeDin18800, r.get(), nullptr, 0, 0);
    EXPECT_EQ(Runs() - before, 1u);
    EXPECT_EQ(r->main_beam.material.kind, kCodeDin18800);
}

TEST_F(RepeatedDataCheck, ACheckWithTheListOrMessagesAlwaysRuns) {
    Settle();
    const unsigned before = Runs();
    EXPECT_EQ(Check(1), 0);
    EXPECT_EQ(Check_Connection_Data(r->code, r.get(), nullptr, 0, 1), 0);
    EXPECT_EQ(Runs() - before, 2u);
    EXPECT_FALSE(cap.bytes().empty());
}

}  // namespace
