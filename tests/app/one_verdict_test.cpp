// One verdict decides every sentence of a list: each bundled example, on
// the EC 3 road and on the DIN 18800 road (the typified connections), under
// a final-result tolerance of 0, 1 and 5 % and with its shear scaled so that
// the largest utilisation lies just below 1, at 1, within the tolerance and
// beyond it, gives a list in which no sentence of a proof stands beside one
// of a failure, and every "max U" line carries the mark of the run's verdict.
//
// A small normal force does not change a verdict either: the list with
// N = 1 N, 10 N or 100 N added to every load case is proven exactly when the
// one with N = 0 is, on either method and every support.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "listout/report_markup.h"
#include "report/print_run.h"
#include "support/connection_fixture.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"
#include "support/printed_relations.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

const char* const kExamples[] = {"end_plate", "fin_plate", "cleats_bolted", "cleats_bolted_welded", "work"};

class OneVerdict : public JointTest {
protected:
    TempFolder work;
    std::string saved_path;
    double U_max = 0.0;

    void SetUp() override {
        JointTest::SetUp();
        saved_path = Get_Work_Path();
        Set_Work_Path(work.file("POS1").c_str());
    }
    void TearDown() override {
        Set_Work_Path(saved_path.c_str());
        JointTest::TearDown();
    }

    // The example's list, printed in the program after change.
    std::string List_Of(const char* example, const std::function<void(ConnectionRecord*)>& change) {
        const std::string bytes = File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        TextFile in(bytes);
        OwnedRecord record;
        ConnectionRecord_Init(record.get());
        EXPECT_EQ(ConnectionRecord_Read(in.get(), record.get()), 0);
        record->print_control.results_level = kResultsStandard;
        change(record.get());
        Set_Batch_Mode(1);
        ListCapture cap;
        Print_Connection_Report(record.get(), cap.stream(), nullptr);
        Set_Batch_Mode(0);
        U_max = record->U_max;
        return cap.bytes();
    }
};

// Every case of the load table in force.
void For_Each_Case(ConnectionRecord* r, const std::function<void(JointLoadCase&)>& f) {
    JointLoadCase* table = r->loads.active == kLoadTableSecond ? r->loads.cases_b : r->loads.cases_a;
    if (table == nullptr) return;
    for (int k = 0; k < r->loads.count; ++k) f(table[k]);
}

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

bool Proven(const std::string& list) { return Has(list, Verdict_Proven()); }

// The sentences of a proof and of a failure the list may write, the EC 3
// road's and the typified printouts', and the marks of a failure of every
// check's line, which follow the verdict under the run's tolerance too.
void Expect_One_Verdict(const std::string& list) {
    const bool proven = Proven(list);
    const bool failed = Has(list, Verdict_Capacity_Exceeded()) || Has(list, "Versagen bei") ||
                        Has(list, "Fehler bei") ||
                        Has(list, cp850("Achtung, einzelne Nachweise konnten nicht geführt werden!")) ||
                        Has(list, cp850("Nachweis nicht erfüllt")) || Has(list, cp850("Nachweis ╬_nicht erfüllt"));
    EXPECT_NE(proven, failed) << list;
    if (!proven) {
        EXPECT_FALSE(Has(list, cp850("Alle Nachweise wurden erfolgreich geführt!")));
        EXPECT_FALSE(Has(list, cp850("Nachweis erfüllt!")));
    }
    // Every "max U" line of the summary and of a case's final result.
    size_t at = 0;
    while ((at = list.find("Maximale Ausnutzung", at)) != std::string::npos) {
        const size_t end = list.find('\n', at);
        const std::string line = list.substr(at, end - at);
        at = end;
        if (!Has(line, "max U = ")) continue;
        SCOPED_TRACE(line);
        if (proven) {
            EXPECT_TRUE(Has(line, Mark_Ok()));
            EXPECT_FALSE(Has(line, Mark_Not_Ok()));
        }
        // never "≤ 1" beside "nicht ok", nor "> 1" beside ok without a band
        if (Has(line, Mark_Not_Ok())) {
            EXPECT_FALSE(Has(line, cp850("≤  1")));
        }
        if (Has(line, cp850(">  1")) && !Has(line, Mark_Not_Ok())) {
            EXPECT_TRUE(Has(line, "Toleranz)"));
        }
    }
    // The typified printouts' closing "Maximale Ausnutzung  u  sign  1 ⇒
    // Nachweis (nicht) erfüllt": the words of the verdict, and a u above 1
    // that passes names the tolerance it passes by.
    at = 0;
    while ((at = list.find("Maximale Ausnutzung  ", at)) != std::string::npos) {
        const size_t end = list.find('\n', at);
        const std::string line = list.substr(at, end - at);
        at = end;
        if (!Has(line, "Nachweis")) continue;
        SCOPED_TRACE(relations::Plain(line));
        const bool met = !Has(line, cp850("nicht erfüllt"));
        EXPECT_EQ(met, proven);
        if (met && Has(line, cp850(">  1"))) {
            EXPECT_TRUE(Has(line, "Toleranz)"));
        }
        if (!met) {
            EXPECT_FALSE(Has(line, cp850("≤  1")));
        }
    }
    // No mark of a failure stands under the words of a proof: not the
    // typified printouts' "<====", nor an EC 3 check's "nicht ok !!".
    for (const std::string& marked : relations::Marks_Under_Proof(list)) {
        ADD_FAILURE() << "a mark under a proof: " << relations::Plain(marked);
    }
}

TEST_F(OneVerdict, EverySentenceOfAListFollowsTheVerdictUnderTheRunsTolerance) {
    int proofs = 0, failures = 0;
    for (const char* example : kExamples) {
        for (int code : {kCodeEc3, kCodeDin18800}) {
            for (int method : {kMethodConventional, kMethodEccs}) {
                for (int section_method : {0, 1}) {
                    for (int level : {kResultsStandard, kResultsDetailed}) {
                        // the typified road has one method and no section check of its own
                        if (code == kCodeDin18800 && (method == kMethodEccs || section_method == 1)) continue;
                        const auto configure = [&](ConnectionRecord* r) {
                            r->code = code;
                            r->method = method;
                            r->section_method = section_method;
                            r->print_control.results_level = level;
                            r->print_control.intermediate_results = level == kResultsDetailed ? 1 : 0;
                        };
                        // The utilisation of the example as it stands, which
                        // the loads are scaled by (the shear governs every
                        // example).
                        List_Of(example, configure);
                        const double U_0 = U_max;
                        if (!(U_0 > 0.05) || !(U_0 < 100.0)) continue;  // nothing designed on this road
                        for (int tolerance : {0, 1, 5}) {
                            const double t = tolerance * 0.01;
                            for (double target : {0.995, 1.0, 1.0 + t / 2.0, 1.0 + t + 0.01}) {
                                SCOPED_TRACE(std::string(example) + (code == kCodeEc3 ? " EC 3" : " DIN 18800") +
                                             " method " + std::to_string(method) + ", section method " +
                                             std::to_string(section_method) + ", level " + std::to_string(level) +
                                             ", " + std::to_string(tolerance) + " %, U about " +
                                             std::to_string(target));
                                const std::string list = List_Of(example, [&](ConnectionRecord* r) {
                                    configure(r);
                                    r->print_control.tolerance = tolerance;
                                    For_Each_Case(r, [&](JointLoadCase& c) {
                                        c.V1z *= target / U_0;
                                        c.V2z *= target / U_0;
                                    });
                                });
                                Expect_One_Verdict(list);
                                (Proven(list) ? proofs : failures) += 1;
                            }
                        }
                    }
                }
            }
        }
    }
    // Both verdicts were met.
    EXPECT_GT(proofs, 0);
    EXPECT_GT(failures, 0);
}

TEST_F(OneVerdict, ASmallNormalForceGivesTheVerdictOfNone) {
    int compared = 0;
    for (const char* example : kExamples) {
        for (int method : {kMethodConventional, kMethodEccs}) {
            for (int support : {kSupportBeamWeb, kSupportColumnFlange, kSupportPlate}) {
                const auto with_N = [&](double N) {
                    return List_Of(example, [&](ConnectionRecord* r) {
                        r->method = method;
                        r->support = support;
                        For_Each_Case(r, [&](JointLoadCase& c) {
                            c.N1 = c.V1z != 0.0 ? N : c.N1;
                            c.N2 = c.V2z != 0.0 ? N : c.N2;
                        });
                    });
                };
                const bool proven = Proven(with_N(0.0));
                for (double N : {1.0, 10.0, 100.0}) {
                    SCOPED_TRACE(std::string(example) + ", method " + std::to_string(method) + ", support " +
                                 std::to_string(support) + ", N = " + std::to_string(N) + " N");
                    const std::string list = with_N(N);
                    EXPECT_EQ(Proven(list), proven) << list;
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 5 * 2 * 3 * 3);
}

// A check at its limit prints the sign of its decision: each bundled example
// on both roads and both methods, printed in full, with its shear scaled so
// that its largest utilisation lies at 1, and within 1e-7 and within the
// single-precision rounding of 1 (5e-8 above, where a sign compared in float
// reads "≤" for a value that the check, deciding in double, fails; 2e-8
// below) on either side.
// No line may set a sign against its printed numbers, nor a mark against the
// relation it states, nor a failure's mark under a proof.
TEST_F(OneVerdict, EverySignAtItsLimitFollowsItsDecision) {
    int lists = 0, relations_read = 0;
    for (const char* example : kExamples) {
        for (int code : {kCodeEc3, kCodeDin18800}) {
            for (int method : {kMethodConventional, kMethodEccs}) {
                if (code == kCodeDin18800 && method == kMethodEccs) continue;  // the typified road has one method
                const auto configure = [&](ConnectionRecord* r) {
                    r->code = code;
                    r->method = method;
                    r->print_control.results_level = kResultsDetailed;
                    r->print_control.intermediate_results = 1;
                };
                List_Of(example, configure);
                const double U_0 = U_max;
                if (!(U_0 > 0.05) || !(U_0 < 100.0)) continue;  // nothing designed on this road
                for (double offset : {-1e-7, -2e-8, 0.0, 5e-8, 1e-7}) {
                    const double target = 1.0 + offset;
                    SCOPED_TRACE(std::string(example) + (code == kCodeEc3 ? " EC 3" : " DIN 18800") + " method " +
                                 std::to_string(method) + ", U scaled to 1 + " + std::to_string(offset * 1e9) +
                                 "e-9");
                    const std::string list = List_Of(example, [&](ConnectionRecord* r) {
                        configure(r);
                        For_Each_Case(r, [&](JointLoadCase& c) {
                            c.V1z *= target / U_0;
                            c.V2z *= target / U_0;
                        });
                    });
                    relations::Seen seen;
                    for (const relations::Fault& f : relations::Relation_Faults(list, &seen)) {
                        ADD_FAILURE() << f.kind << " (" << f.detail << "): " << relations::Plain(f.line);
                    }
                    for (const std::string& line : relations::Marks_Under_Proof(list)) {
                        ADD_FAILURE() << "a mark under a proof: " << relations::Plain(line);
                    }
                    Expect_One_Verdict(list);
                    relations_read += seen["marked relation"];
                    ++lists;
                }
            }
        }
    }
    EXPECT_GT(lists, 0);
    EXPECT_GT(relations_read, 0) << "no marked relation was read";
}

}  // namespace
