// One verdict, fed by every result: whatever check of a load case finds a
// utilisation beyond its band, a resistance of 0, a result that could not be
// determined or a check that could not be made, the connection is not proven
// and the list names the check that failed.
//
// The first table runs each bundled example in the program itself, with the
// section check standing in for "some check of the case" that, after doing
// its own work, hands one failed result to the case by one of the roads the
// checks use: into the case's verdict record, into a stored result the
// verdict did not read before, or as an error line without a list. The
// second table runs the batch program on inputs that make such results for
// real: a bolt whose edge distance leaves it no bearing resistance across the
// force, and a ratio the load case lets pass by its 1 % band.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "joint/connection_record.h"
#include "listout/report_markup.h"
#include "report/calc_connection_record.h"
#include "report/notch_section_check.h"
#include "report/print_run.h"
#include "support/connection_fixture.h"
#include "support/example_batch_run.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"

namespace {

using platform_test::File_Content;
using platform_test::TempFolder;

const char* const kExamples[] = {"end_plate", "fin_plate", "cleats_bolted", "cleats_bolted_welded"};

std::string Proven() { return std::string("\xce" "B") + Verdict_Proven(); }

// --- failed results handed in by a check -------------------------------------

enum class Injected {
    Nothing,
    Utilisation,
    ZeroResistance,
    Marker,
    ErrorLine,
    StoredSlenderness,
    StoredBoltMarker,
    FirstCasesFailures,  // a utilisation above 1 and an error in the first load case, another in the second
};
Injected injected = Injected::Nothing;

// The real section check, then one failed result of the kind under test,
// recorded into the record the run hands the checks with its calculation
// copy.
int Section_Check_With_Failure(CombinationResult* result, FILE* stream, int level, int sketch) {
    const int status = Print_Notch_Section_Check(result, stream, level, sketch);
    CaseVerdict* v = CalcConnectionRecord.verdict;
    switch (injected) {
        case Injected::Nothing: break;
        case Injected::Utilisation: Verdict_Record_Utilisation(v, kSideRight, "Probe mit Ausnutzung", 1.2, 0.0); break;
        case Injected::ZeroResistance:
            Verdict_Record_Resistance(v, kSideRight, cp850("Probe ohne Tragfähigkeit"), 0.0);
            break;
        case Injected::Marker: Verdict_Record_Utilisation(v, kSideRight, "Probe nicht ermittelbar", -1.0, 0.0); break;
        case Injected::ErrorLine: Print_Data_Check_Error_Line(nullptr, v, "der Probe"); break;
        // c/t above 1, which the verdict did not read before.
        case Injected::StoredSlenderness: result->U_ct[kSideRight] = 1.3; break;
        // A main-beam bolt utilisation that could not be determined.
        case Injected::StoredBoltMarker: result->U_v_bolts[kSideRight] = -1.0; break;
        case Injected::FirstCasesFailures:
            if (result == &CalcConnectionRecord.results[0]) {
                Verdict_Record_Utilisation(v, kSideRight, "Probe mit Ausnutzung", 1.2, 0.0);
                Print_Calc_Error_Line(nullptr, v, "der Probe");
            } else if (result == &CalcConnectionRecord.results[1]) {
                Verdict_Record_Utilisation(v, kSideLeft, "Probe im zweiten Fall", 1.5, 0.0);
            }
            break;
    }
    return status;
}

class VerdictRoad : public JointTest {
protected:
    TempFolder work;
    std::string saved_path;
    void SetUp() override {
        JointTest::SetUp();
        // The run's files go into a folder of the test's own.
        saved_path = Get_Work_Path();
        Set_Work_Path(work.file("POS1").c_str());
    }
    void TearDown() override {
        injected = Injected::Nothing;
        Set_Work_Path(saved_path.c_str());
        JointTest::TearDown();
    }

    // The example's list printed in the program with the failure injected.
    std::string List_Of(const char* example, Injected kind) {
        const std::string bytes = File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        TextFile in(bytes);
        OwnedRecord record;
        ConnectionRecord_Init(record.get());
        EXPECT_EQ(ConnectionRecord_Read(in.get(), record.get()), 0);
        record->check_section = 1;
        record->print_control.results_level = kResultsStandard;
        ReportServices services = Real_Report_Services();
        services.notch_section_check = Section_Check_With_Failure;
        injected = kind;
        Set_Batch_Mode(1);
        ListCapture cap;
        Print_Connection_Report(record.get(), cap.stream(), &services);
        Set_Batch_Mode(0);
        not_provable = record->not_provable;
        return cap.bytes();
    }
    int not_provable = 0;
};

TEST_F(VerdictRoad, EachExampleIsProvenWithoutAFailure) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        const std::string list = List_Of(example, Injected::Nothing);
        EXPECT_NE(list.find(Proven()), std::string::npos) << list;
        EXPECT_EQ(list.find("Versagen bei"), std::string::npos);
    }
}

TEST_F(VerdictRoad, NoFailedResultOfACaseGivesAProof) {
    struct Case {
        const char* what;
        Injected kind;
        const char* named;  // the line of the final result that names the check
    };
    const Case cases[] = {
        {"a utilisation above 1", Injected::Utilisation, "Lk 1: Versagen bei: Probe mit Ausnutzung (rechts)"},
        {"a resistance of 0", Injected::ZeroResistance,
         cp850("Lk 1: Fehler bei: Probe ohne Tragfähigkeit (rechts): Tragfähigkeit 0")},
        {"a -1 marker", Injected::Marker, "Lk 1: Fehler bei: Probe nicht ermittelbar (rechts): nicht ermittelbar"},
        {"an error line written without a list", Injected::ErrorLine,
         "Lk 1: Fehler bei: Fehler beim Datencheck der Probe"},
        {"a stored c/t utilisation above 1", Injected::StoredSlenderness,
         cp850("Lk 1: Versagen bei: c/t-Verhältnis (rechts)")},
        {"a stored bolt marker", Injected::StoredBoltMarker,
         cp850("Lk 1: Fehler bei: Schrauben am Hauptträger mit Abscheren (rechts): nicht ermittelbar")},
    };
    for (const char* example : kExamples) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(example) + ": " + c.what);
            const std::string list = List_Of(example, c.kind);
            EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos) << list;
            EXPECT_NE(list.find(Verdict_Capacity_Exceeded()), std::string::npos);
            EXPECT_NE(list.find(c.named), std::string::npos) << "no line " << c.named;
        }
    }
}

// Load cases designed one after the other each get their own record: what
// the checks of the first find (here a utilisation above 1 and an error)
// stays in the first's record and reaches no later one, what those of the
// second find (a larger utilisation) stays in the second's, and the later
// records hold exactly what the same run without the failures gives them.
// After the run the checks are handed no record.
TEST_F(VerdictRoad, EachCaseRecordHoldsExactlyItsOwnFindings) {
    struct Findings {
        double U_max[2], band[2], U_beyond;
        int zero_resistances, markers, errors, failures;
        std::string failed_check;
        bool operator==(const Findings&) const = default;
    };
    const auto Of = [](const CaseVerdict& v) {
        return Findings{{v.U_max[0], v.U_max[1]}, {v.band[0], v.band[1]}, v.U_beyond, v.zero_resistances,
                        v.markers, v.errors, v.failures, v.failed_check};
    };
    const auto Records = [&Of]() {
        std::vector<Findings> records;
        for (int c = 0; c < CalcConnectionRecord.loads.count; ++c) {
            records.push_back(Of(CalcConnectionRecord.results[c].verdict));
        }
        return records;
    };
    List_Of("cleats_bolted", Injected::Nothing);
    EXPECT_EQ(CalcConnectionRecord.verdict, nullptr);
    const std::vector<Findings> clean = Records();
    ASSERT_GE(clean.size(), 2u) << "the example designs several load cases";
    for (const Findings& f : clean) {
        EXPECT_GT(f.U_max[kSideRight], 0.0) << "the real checks record into each case";
        EXPECT_EQ(f.errors, 0);
    }

    const std::string list = List_Of("cleats_bolted", Injected::FirstCasesFailures);
    EXPECT_EQ(CalcConnectionRecord.verdict, nullptr);
    const std::vector<Findings> failed = Records();
    ASSERT_EQ(failed.size(), clean.size());
    EXPECT_EQ(failed[0].errors, 1);
    EXPECT_DOUBLE_EQ(failed[0].U_beyond, 1.2);
    EXPECT_DOUBLE_EQ(failed[0].U_max[kSideRight], std::max(1.2, clean[0].U_max[kSideRight]));
    EXPECT_EQ(failed[0].failed_check, "Fehler bei der Berechnung der Probe");
    EXPECT_EQ(failed[1].errors, 0);
    EXPECT_DOUBLE_EQ(failed[1].U_beyond, 1.5);
    EXPECT_DOUBLE_EQ(failed[1].U_max[kSideLeft], 1.5);
    EXPECT_DOUBLE_EQ(failed[1].U_max[kSideRight], clean[1].U_max[kSideRight]);
    EXPECT_EQ(failed[1].failed_check, "Probe im zweiten Fall (links)");
    for (std::size_t c = 2; c < clean.size(); ++c) {
        SCOPED_TRACE(c + 1);
        EXPECT_TRUE(failed[c] == clean[c]) << failed[c].failed_check;
    }
    EXPECT_NE(list.find("Lk 1: Fehler bei: Fehler bei der Berechnung der Probe"), std::string::npos) << list;
    EXPECT_NE(list.find("Lk 2: Versagen bei: Probe im zweiten Fall (links)"), std::string::npos) << list;
    EXPECT_EQ(list.find("Lk 2: Fehler bei"), std::string::npos) << list;
    EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
}

// --- failed results made by the input ----------------------------------------

class VerdictRoadBatch : public JointTest {
protected:
    TempFolder work;
    std::string List_Of(const char* example, const std::function<void(ConnectionRecord*)>& change) {
        const std::string input = Example_Input_Changed(example, [&change](ConnectionRecord* r) {
            change(r);
            return true;
        });
        EXPECT_FALSE(input.empty());
        return Example_Batch_List(work, example, input);
    }
};

// The top bolt 12 mm below the element's top edge (the hole clear of the
// edge: 12 > d_0/2 = 11 mm), with the spacing check switched off: across a
// horizontal force its edge distance e_2 = 12 mm gives
// k_1 = min(2.8·e_2/d_0 − 1.7, 2.5) = 2.8·12/22 − 1.7 = −0.173 < 0, no bearing
// resistance, F_b,y,1 = 0. The bolt cannot be left out of its group: the
// group's bearing resistance cannot be determined and nothing is proven.
TEST_F(VerdictRoadBatch, ABoltWithoutBearingResistanceFailsItsGroup) {
    struct Case {
        const char* example;
        int method;
        int level;
    };
    const Case cases[] = {
        {"fin_plate", kMethodConventional, kResultsStandard},
        {"cleats_bolted", kMethodConventional, kResultsStandard},
        {"fin_plate", kMethodEccs, kResultsStandard},
        {"fin_plate", kMethodConventional, kResultsMinimal},
        {"cleats_bolted", kMethodConventional, kResultsTabular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " method " + std::to_string(c.method) + " level " +
                     std::to_string(c.level));
        const std::string list = List_Of(c.example, [&c](ConnectionRecord* r) {
            r->check_spacings = 0;
            r->method = c.method;
            r->print_control.results_level = c.level;
            for (ConnectionSide& s : r->side) s.d_z[0] = 12.0;
        });
        ASSERT_FALSE(list.empty());
        if (c.level == kResultsStandard && c.method == kMethodConventional) {
            EXPECT_NE(list.find(std::string(cp850("U╬\\y,1╬r = -1.000 ")) + Mark_Not_Ok()), std::string::npos);
            EXPECT_NE(list.find(Mark_Red_Text(" nicht ermittelbar")), std::string::npos);
            EXPECT_NE(list.find(cp850("mit Lochleibung (rechts): nicht ermittelbar")), std::string::npos);
        }
        EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
        EXPECT_NE(list.find(Verdict_Capacity_Exceeded()), std::string::npos);
    }
}

// The same at the main beam: the end plate's top bolt row 3 mm below the
// plate's top edge, the spacing check off. Designed, its bearing along the
// shear would be α_b = e_1/(3·d_0) = 3/66 = 0.045 and 4·6.55 = 26.2 kN, but the
// hole (d_0/2 = 11 mm) would reach past the plate's edge: whatever the
// switches, the data check refuses the input and nothing is proven.
TEST_F(VerdictRoadBatch, AnEndPlateBoltOnTheEdgeFailsTheConnection) {
    const std::string list = List_Of("end_plate", [](ConnectionRecord* r) {
        r->check_spacings = 0;
        for (ConnectionSide& s : r->side) s.e_z_ht[0] = 3.0;
    });
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.find("Fehler Lochbild"), std::string::npos);
    EXPECT_NE(list.find(cp850("= 3.0 mm ≤ d╬\\0╬r/2 = 11.0 mm")), std::string::npos);
    EXPECT_EQ(list.find(Verdict_Proven()), std::string::npos);
}

// A ratio the load case lets pass by its 1 % band: the fin plate's smallest
// shear resistance is min V_Rd = V_Rd,4 = 66.2 kN (the plate in bending and
// shear, as the list prints it), so V_Ed = 66.6 kN gives 66.6 / 66.2 = 1.006,
// above 1 and below 1.01.
// With the final result's own tolerance at 0 % the band of the load case
// still lets it pass; the final result prints the ratio as computed, with
// that band, never 1.000, in the load case's result, in the final result and
// in the utilisation table, and the verdict names the band.
TEST_F(VerdictRoadBatch, TheFinalResultPrintsTheRatioAsComputedWithItsBand) {
    for (int level : {kResultsStandard, kResultsTabular}) {
        SCOPED_TRACE(level);
        const std::string list = List_Of("fin_plate", [level](ConnectionRecord* r) {
            r->print_control.tolerance = 0.0;
            r->print_control.results_level = level;
            for (int k = 0; k < r->loads.count; ++k) r->loads.cases_a[k].V1z = r->loads.cases_b[k].V1z = 66600.0;
        });
        ASSERT_FALSE(list.empty());
        const std::string passes = std::string("1.006  >  1  (1% Toleranz)  ") + Mark_Ok();
        if (level == kResultsStandard) {
            EXPECT_NE(list.find(std::string(cp850("min V╬\\Rd╬r = ")) + passes), std::string::npos) << list;
            EXPECT_NE(list.find("Maximale Ausnutzung: max U = " + passes), std::string::npos);
        } else {
            EXPECT_NE(list.find(" 1.006"), std::string::npos);
            EXPECT_NE(list.find("Lk 1: U = 1.006  >  1  (1% Toleranz)"), std::string::npos) << list;
        }
        EXPECT_NE(list.find(cp850("╬tTragfähigkeit  ╬tmax U = ") + passes), std::string::npos);
        EXPECT_EQ(list.find("max U = 1.000"), std::string::npos);
        EXPECT_NE(list.find(Proven() + cp850("╬r  (1% Toleranz)")), std::string::npos);
    }
}

// --- no proof with a failure mark --------------------------------------------

// A list either proves the connection without a failure mark or does not
// prove it. A check the user switched off, or the design's own fallback, is
// a note (the purple mark); a requirement that is not met fails.
TEST_F(VerdictRoadBatch, NoProvenListCarriesAFailureMark) {
    struct Case {
        const char* what;
        const char* example;
        std::function<void(ConnectionRecord*)> change;
        const char* line;   // a line the list must hold (cp850), or null
        bool proven;        // whether the list still proves the connection
    };
    const Case cases[] = {
        // The notch's section check switched off: a note.
        {"notch section check off", "work", [](ConnectionRecord* r) { r->check_section = 0; },
         "Der Querschnittsnachweis im Bereich der Ausklinkgungen wird nicht gef\x81hrt ", true},
        // The weld check switched off: the required weld check is a note.
        {"weld check off", "cleats_bolted_welded", [](ConnectionRecord* r) { r->check_welds = 0; },
         "Ein Schwei\xe1nahtnachweis ist erforderlich", true},
        // A contact height of 1 mm cannot carry the compression: the side is
        // designed without contact pressure, a note, no failure.
        {"contact area too small", "work", [](ConnectionRecord* r) { r->contact_height = 1.0; },
         "ohne Kontaktpressung", true},
        // A 170 mm end plate under the German annex needs a throat of 5 mm;
        // 4 mm fails the data check.
        {"German minimum throat", "end_plate",
         [](ConnectionRecord* r) {
             for (ConnectionSide& s : r->side) s.plates[kEndPlate].t = 170.0;
         },
         "Nahtdicke a = 4.0 mm < a\xce\\min\xcer = 5 mm", false},
        // The final result's tolerance is 0 to 10 %.
        {"tolerance of 10^9 %", "fin_plate", [](ConnectionRecord* r) { r->print_control.tolerance = 1e9; },
         "Fehler Kennwert: Toleranz im Endergebnis = 1e+09 %, zul\x84ssig 0 bis 10 %", false},
        {"tolerance of -1 %", "fin_plate", [](ConnectionRecord* r) { r->print_control.tolerance = -1.0; },
         "Fehler Kennwert: Toleranz im Endergebnis = -1 %, zul\x84ssig 0 bis 10 %", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.what);
        const std::string list = List_Of(c.example, c.change);
        ASSERT_FALSE(list.empty());
        if (c.line != nullptr) {
            EXPECT_NE(list.find(c.line), std::string::npos) << list;
        }
        const bool proven = list.find(Verdict_Proven()) != std::string::npos;
        EXPECT_EQ(proven, c.proven) << list;
        if (proven) {
            EXPECT_EQ(list.find(Mark_Error()), std::string::npos) << list;
            EXPECT_EQ(list.find(Mark_Not_Ok()), std::string::npos) << list;
        }
    }
}

// A file of a format version newer than the program is refused, however
// large the number: no list is written.
TEST_F(VerdictRoadBatch, AFileOfANewerVersionIsRefused) {
    const std::string bytes = File_Content(std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01.INP");
    ASSERT_EQ(bytes.rfind(" 5\n", 0), 0u);
    for (const char* version : {" 6", " 9999", " 1000000000"}) {
        SCOPED_TRACE(version);
        const std::string list = Example_Batch_List(work, "fin_plate", version + bytes.substr(2));
        EXPECT_TRUE(list.empty()) << list;
    }
}

}  // namespace
