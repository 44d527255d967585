// The typified connections decide the load case where they compute: a run
// with a list and one without reach the same verdict record, the
// printout's words of a proof follow it, and the throats the user entered
// are checked against the throats the load requires.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "support/list_capture.h"
#include "typcon_fixture.h"
#include "typified/typcon_fin_plate.h"
#include "typified/typcon_run.h"
#include "typified/typcon_verdict.h"

namespace {

class TypConVerdict : public TypConRunTest {
protected:
    // The verdict of one run of the connection at V (kN) on every present
    // side, with the list's bytes when a list is asked for.
    CaseVerdict Run(const ConnectionRecord* c, double V, std::string* list_bytes) {
        CombinationResult result{};
        result.V_z_Ed[kSideRight] = result.V_z_Ed[kSideLeft] = V * 1000.0;
        if (list_bytes != nullptr) {
            ListCapture list;
            TypCon_Run(c, &result, list.stream());
            *list_bytes = list.bytes();
        } else {
            TypCon_Run(c, &result, nullptr);
        }
        return result.verdict;
    }
};

bool Same(const CaseVerdict& a, const CaseVerdict& b) {
    return a.U_max[0] == b.U_max[0] && a.U_max[1] == b.U_max[1] && a.U_beyond == b.U_beyond &&
           a.zero_resistances == b.zero_resistances && a.markers == b.markers && a.errors == b.errors &&
           a.failures == b.failures && std::strcmp(a.failed_check, b.failed_check) == 0;
}

TEST_F(TypConVerdict, WithAndWithoutAListTheSameVerdict) {
    struct Type {
        const char* name;
        void (*fill)(ConnectionRecord*);
    };
    const Type types[] = {
        {"fin plate", Fill_Fin_Plate_Connection},
        {"angle cleats", Fill_Angle_Cleat_Connection},
        {"end plate", Fill_End_Plate_Connection},
    };
    const char* const proofs[] = {cp850("Alle Nachweise wurden erfolgreich geführt!"), cp850("⇒ Nachweis erfüllt!")};
    int passed = 0, failed = 0;
    for (const Type& type : types) {
        for (double V : {30.0, 60.0, 150.0, 400.0}) {
            SCOPED_TRACE(std::string(type.name) + " at " + std::to_string(V) + " kN");
            ConnectionScope c;
            type.fill(&c.record);
            const CaseVerdict without = Run(&c.record, V, nullptr);
            std::string list;
            const CaseVerdict with = Run(&c.record, V, &list);
            EXPECT_TRUE(Same(without, with)) << without.failed_check << " / " << with.failed_check;
            const bool fails = Verdict_Fails(&with, 0.0);
            (fails ? failed : passed) += 1;
            bool proof_words = false;
            for (const char* words : proofs) proof_words = proof_words || list.find(words) != std::string::npos;
            EXPECT_EQ(proof_words, !fails) << with.failed_check;
        }
    }
    EXPECT_GT(passed, 0);
    EXPECT_GT(failed, 0);
}

TEST_F(TypConVerdict, AnEnteredThroatBelowTheRequiredOneFails) {
    struct Case {
        const char* what;
        void (*fill)(ConnectionRecord*);
        double V;    // kN
        double a_w;  // mm
        const char* failed;  // code page 850; empty: passes
    };
    const Case cases[] = {
        // End plate, web weld over h = 20 cm, σ_w,R,d = 0.95 · 24 / 1.1 = 20.727 kN/cm²:
        // τ_w = V / (2 a h) ≤ σ_w,R,d, a ≥ 400 / (2 · 20 · 20.727) = 0.4824 cm.
        {"end plate at 400 kN, 4 mm", Fill_End_Plate_Connection, 400.0, 4.0,
         cp850("Stegnaht: a╬\\w╬r = 4.0 mm < erf a╬\\w╬r = 4.8 mm (rechts)")},
        {"end plate at 400 kN, 5 mm", Fill_End_Plate_Connection, 400.0, 5.0, ""},
        // Fin plate t = 10 mm: least throat √10 - 0.5 = 2.66 mm (DIN 18800-1, El. 519).
        {"fin plate, 2 mm", Fill_Fin_Plate_Connection, 60.0, 2.0,
         cp850("Schweißnaht des Fahnenblechs: a╬\\w╬r = 2.0 mm < min a╬\\w╬r = 2.7 mm (rechts)")},
        // The largest, 0.7 · min(t) of plate and main web.
        {"fin plate, 8 mm", Fill_Fin_Plate_Connection, 60.0, 8.0,
         cp850("Schweißnaht des Fahnenblechs: a╬\\w╬r = 8.0 mm > max a╬\\w╬r")},
        {"fin plate, 4 mm", Fill_Fin_Plate_Connection, 60.0, 4.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionScope connection;
        c.fill(&connection.record);
        connection.record.side[kSideRight].a_w = c.a_w;
        const CaseVerdict v = Run(&connection.record, c.V, nullptr);
        if (c.failed[0] == '\0') {
            EXPECT_EQ(v.failures, 0) << v.failed_check;
        } else {
            EXPECT_GE(v.failures, 1);
            EXPECT_EQ(std::string(v.failed_check).rfind(c.failed, 0), 0u) << v.failed_check;
        }
    }
}

// The typified connection's own lists design their throats: a record
// without entered throats is not failed for them.
TEST_F(TypConVerdict, ARecordWithoutEnteredThroatsKeepsItsOwn) {
    TypConRecord record{};
    Fill_Fin_Plate_Example(&record);
    ASSERT_EQ(record.RightElement.ThroatsGiven, 0);
    ASSERT_EQ(TypCon_CalcFinPlate(&record, nullptr), 0);
    ASSERT_GT(record.FinPlate.AwReq, 0.0);
    CaseVerdict v{};
    TypCon_Record_Checks(&record, 0, &v);
    EXPECT_EQ(v.failures, 0) << v.failed_check;
}

}  // namespace
