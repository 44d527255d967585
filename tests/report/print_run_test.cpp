// The print run: the design forces of a load case, the summary with the
// verdict and the write-back, the run itself, the front and the closing
// chapters.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "base/work_path.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "report/design_forces.h"
#include "report/print_run.h"
#include "report/report_front.h"
#include "report/report_summary.h"
#include "report/weld_checks.h"
#include "report_test_support.h"
#include "support/platform_fixtures.h"

namespace {

// Stand-ins for the checks of the run: the failing ones answer as a check
// that could not be made, so the run must not read as proven.
int Failing_Model_Safety(ConnectionRecord*, int, FILE*, int) { return 1; }
int Failing_Side_Check(ConnectionRecord*, int, int, FILE*, int, int) { return 1; }
int Failing_Weld_Check(CombinationResult*, FILE*, int, int, int) { return 1; }
int Failing_Notch_Check(CombinationResult*, FILE*, int, int) { return 1; }
constexpr ReportServices kFailingChecks = {Failing_Model_Safety, Failing_Model_Safety, Failing_Side_Check,
                                           Failing_Weld_Check,   Failing_Weld_Check,   Failing_Weld_Check,
                                           Failing_Notch_Check};

int Passing_Model_Safety(ConnectionRecord*, int, FILE*, int) { return 0; }
int Passing_Weld_Check(CombinationResult*, FILE*, int, int, int) { return 0; }
int Passing_Notch_Check(CombinationResult* result, FILE*, int, int) {
    result->U_sigma[kSideRight] = 0.5;
    return 0;
}

class PrintRunTest : public LoadCaseReportTest {
protected:
    void SetUp() override {
        LoadCaseReportTest::SetUp();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    // count cases of the table in force, the results allocated.
    void Cases(int count, int active = kLoadTableSecond) {
        JointLoads_Alloc(&calc.loads, count, active);
        CombinationResults_Alloc(&calc);
    }
    JointLoadCase& Case(int i) { return calc.loads.active == kLoadTableSecond ? calc.loads.cases_b[i] : calc.loads.cases_a[i]; }
    void Print_Design_Values(int level = 1) {
        calc.print_control.design_values = 1;
        calc.print_control.results_level = level;
    }
    std::string Text() { return Text_Lines(Bytes()); }
};

// --- design forces --------------------------------------------------------

// The list shows the moments of the two cuts in the reference point on the
// support's axis; the design takes the forces where they act, at the hinge,
// and measures its levers from there: no moment at the hinge.
TEST_F(PrintRunTest, TwoCutsMoveTheRightShearIntoTheReferencePoint) {
    calc.side[kSideRight].present = 1;
    calc.side[kSideRight].e_x = 100.0;  // hinge offset: e1x = -100 mm
    Cases(1);
    Case(0).N1 = 1000.0, Case(0).V1z = 2000.0;
    Print_Design_Values();
    CombinationResult& r = calc.results[0];
    EXPECT_EQ(Design_Load_Case_Forces(0, &r, cap.stream()), 1);
    // M1 = V1 · e1x = 2000 N · (-100 mm) = -200 000 N mm, shown; at the hinge 0.
    EXPECT_DOUBLE_EQ(r.M_y_Ed[kSideRight], 0.0);
    EXPECT_DOUBLE_EQ(r.N_Ed[kSideRight], 1000.0);
    EXPECT_DOUBLE_EQ(r.V_z_Ed[kSideRight], 2000.0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, cp850("Bemessungsgrößen")));
    EXPECT_TRUE(Contains(text, cp850("M╬\\1,Ed╬r ╬t= V╬\\1,Ed╬r╬/.╬re╬\\1x╬r = -0.20 kNm,  e╬\\1x╬r = -100.0 mm\n")));
    EXPECT_TRUE(Contains(text, cp850("N╬\\1,Ed╬r ╬t= 1.00 kN\n")));
    EXPECT_FALSE(Contains(text, "Anschluss rechts"));
}

TEST_F(PrintRunTest, TheLeftCutsShearCountsWithTheOppositeSign) {
    calc.side[kSideLeft].present = 1;
    calc.side[kSideLeft].e_x = 200.0;
    Cases(1);
    Case(0).V2z = 4000.0;
    Print_Design_Values();
    CombinationResult& r = calc.results[0];
    Design_Load_Case_Forces(0, &r, cap.stream());
    // V2 = -4000 N, M2 = (-4000) · (-200) = 800 000 N mm in the reference
    // point, shown; at the hinge 0.
    EXPECT_DOUBLE_EQ(r.V_z_Ed[kSideLeft], -4000.0);
    EXPECT_DOUBLE_EQ(r.M_y_Ed[kSideLeft], 0.0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, cp850("V╬\\2,Ed╬r ╬t= -4.00 kN\n")));
    EXPECT_TRUE(Contains(text, cp850(" = 0.80 kNm,  e╬\\2x╬r = -200.0 mm\n")));
}

TEST_F(PrintRunTest, OneCutTakesTheForcesAsTheyStandAndAnAbsentSideGivesNone) {
    calc.side[kSideRight].present = 1;
    calc.side[kSideRight].e_x = 100.0;
    Cases(1, kLoadTableFirst);
    Case(0).N1 = 1000.0, Case(0).V1z = 2000.0, Case(0).V2z = 5000.0;
    Print_Design_Values();
    CombinationResult& r = calc.results[0];
    Design_Load_Case_Forces(0, &r, cap.stream());
    EXPECT_DOUBLE_EQ(r.V_z_Ed[kSideRight], 2000.0);
    EXPECT_DOUBLE_EQ(r.M_y_Ed[kSideRight], 0.0);
    EXPECT_DOUBLE_EQ(r.V_z_Ed[kSideLeft], 0.0);
    const std::vector<std::string> lines = Printed();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Contains(lines[0], cp850("Bemessungsgrößen\n")));
}

TEST_F(PrintRunTest, EccsRejectsCompressionAndSaysWhyAlsoBelowAFlag) {
    calc.side[kSideRight].present = 1;
    calc.method = kMethodEccs;
    Print_Design_Values();
    struct Row {
        double N1;
        unsigned flags;
    };
    for (const Row& row : {Row{-1.0, kResultRightNotVerified}, Row{-0.05, 0u}}) {
        SCOPED_TRACE(row.N1);
        cap.clear();
        Cases(1);
        Case(0).N1 = row.N1, Case(0).V1z = 2000.0;
        CombinationResult& r = calc.results[0];
        EXPECT_EQ(Design_Load_Case_Forces(0, &r, cap.stream()), 0);
        EXPECT_EQ(r.flags, row.flags);
        const std::string text = Text();
        EXPECT_TRUE(Contains(text, cp850("ECCS: Es werden nur Zugkräfte berücksichtigt. ")));
        EXPECT_TRUE(Contains(text, kRed + "Der Lastfall wird nicht nachgewiesen"));
    }
}

TEST_F(PrintRunTest, EccsIgnoresTheLateralForces) {
    calc.side[kSideRight].present = 1;
    calc.method = kMethodEccs;
    Print_Design_Values();
    for (double V1y : {0.05, 1000.0}) {
        cap.clear();
        Cases(1, kLoadTableFirst);
        Case(0).V1z = 2000.0, Case(0).V1y = V1y;
        CombinationResult& r = calc.results[0];
        EXPECT_EQ(Design_Load_Case_Forces(0, &r, cap.stream()), 1);
        EXPECT_EQ(r.V_y_Ed[kSideRight], 0.0);
        EXPECT_EQ(Contains(Text(), "Nur einachsige Beanspruchung"), V1y > 1.0);
    }
}

// --- summary, verdict, write-back --------------------------------------------

class ReportSummaryTest : public PrintRunTest {
protected:
    void Two_Cases() {
        Cases(2);
        calc.verifying = 1;
        calc.active_cases = 2;
    }
    std::string Verdict(double maxU, double tolerance, int governing = 1, int count = 1, int waived = 0) {
        Cases(count);
        calc.prerequisites_waived = waived;
        calc.verifying = 1;
        calc.active_cases = count;
        calc.U_max = maxU;
        calc.governing = governing;
        calc.print_control.tolerance = tolerance;
        cap.clear();
        Print_Summary(cap.stream(), 1);
        return Text();
    }
};

TEST_F(ReportSummaryTest, TheLargestValueGovernsAndEachSideKeepsItsOwn) {
    Two_Cases();
    calc.results[0].U_a[kSideRight] = 0.5, calc.results[0].U_a[kSideLeft] = 0.7;
    calc.results[1].U_a[kSideRight] = 0.6, calc.results[1].U_sigma[kSideLeft] = 0.1;
    Summarise_Results();
    EXPECT_DOUBLE_EQ(calc.U_max, 0.7);
    EXPECT_EQ(calc.governing, 1);
    EXPECT_DOUBLE_EQ(calc.side[kSideRight].U_max, 0.6);
    EXPECT_DOUBLE_EQ(calc.side[kSideLeft].U_max, 0.7);
    EXPECT_EQ(calc.not_provable, 0);
}

TEST_F(ReportSummaryTest, TheBothSidedWebCountsForBothSides) {
    Two_Cases();
    calc.results[0].U_both_sided = 1.1;
    Summarise_Results();
    EXPECT_DOUBLE_EQ(calc.U_max, 1.1);
    EXPECT_DOUBLE_EQ(calc.side[kSideRight].U_max, 1.1);
    EXPECT_DOUBLE_EQ(calc.side[kSideLeft].U_max, 1.1);
}

// A failed value is outdone by a later larger one, but the run is no longer
// provable: the verdict must not say proven.
TEST_F(ReportSummaryTest, AFailedValueMarksTheRunAsNotProvable) {
    Two_Cases();
    calc.results[0].U_a[kSideRight] = -0.5;
    calc.results[1].U_a[kSideRight] = 0.3, calc.results[1].U_a[kSideLeft] = 0.1;
    Summarise_Results();
    EXPECT_DOUBLE_EQ(calc.U_max, 0.3);
    EXPECT_EQ(calc.governing, 2);
    EXPECT_DOUBLE_EQ(calc.side[kSideRight].U_max, 0.3);
    EXPECT_EQ(calc.not_provable, 1);
    Print_Summary(cap.stream(), 1);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, Verdict_Capacity_Exceeded()));
    EXPECT_FALSE(Contains(text, "Nachweis erbracht"));
}

TEST_F(ReportSummaryTest, AFlaggedCaseEndsTheSearchAndIsNotProvable) {
    Two_Cases();
    calc.results[0].flags = kResultRedistributionNotEnsured;
    calc.results[0].U_a[kSideRight] = 0.4;
    calc.results[1].U_a[kSideRight] = 0.9;
    Summarise_Results();
    EXPECT_DOUBLE_EQ(calc.U_max, 0.0);
    EXPECT_EQ(calc.governing, 1);
    EXPECT_EQ(calc.not_provable, 1);
    Print_Summary(cap.stream(), 1);
    EXPECT_TRUE(Contains(Text(), Verdict_Capacity_Exceeded()));
}

TEST_F(ReportSummaryTest, TheSlendernessMaximumAndItsFailures) {
    struct Row {
        double ct[2][2];  // per case: right, left
        double maxct;
    };
    const Row rows[] = {
        {{{0.4, 0.6}, {0.9, 0.1}}, 0.9},
        {{{-0.4, 0.6}, {0.9, 0.1}}, -0.4},
        {{{0.4, -0.6}, {0.9, 0.1}}, -0.6},  // a left failure ends the search too
    };
    for (const Row& row : rows) {
        Two_Cases();
        for (int c = 0; c < 2; ++c) {
            calc.results[c].U_ct[kSideRight] = row.ct[c][0];
            calc.results[c].U_ct[kSideLeft] = row.ct[c][1];
        }
        Summarise_Results();
        EXPECT_DOUBLE_EQ(calc.U_ct_max, row.maxct);
    }
}

TEST_F(ReportSummaryTest, TheVerdictFollowsTheToleranceAndTheGoverningCase) {
    const std::string proven = std::string(cp850("╬B")) + Verdict_Proven();
    EXPECT_TRUE(Contains(Verdict(1.03, 5.0), proven + cp850("╬r  (5% Toleranz)\n")));
    const std::string exceeded = Verdict(1.03, 2.0);
    EXPECT_TRUE(Contains(exceeded, std::string(cp850("╬B")) + Verdict_Capacity_Exceeded() + "\n"));
    EXPECT_FALSE(Contains(exceeded, "Nachweis erbracht"));
    const std::string exactly_one = Verdict(1.0, 5.0);
    EXPECT_TRUE(Contains(exactly_one, proven + "\n"));
    EXPECT_FALSE(Contains(exactly_one, "Toleranz"));
    EXPECT_TRUE(Contains(Verdict(0.5, 0.0, 2, 2),
                         cp850("╬HMaximale Ausnutzung [Lk 2]:╬r ╬tTragfähigkeit  ╬tmax U = 0.500")));
    EXPECT_TRUE(Contains(Verdict(0.5, 0.0, 1, 1), cp850("╬HMaximale Ausnutzung:╬r ╬tTragfähigkeit")));
}

// A proof that holds with a prerequisite the user waived ("Voraussetzungen
// ignorieren") says so in its sentence, also beside a tolerance; a failure
// is no proof for being waived.
TEST_F(ReportSummaryTest, AProofWithAWaivedPrerequisiteSaysSo) {
    const std::string proven = std::string(cp850("╬B")) + Verdict_Proven() + cp850("╬r");
    const std::string waived = std::string("  ") + Mark_Purple_Text("(Voraussetzungen ignoriert)") + "\n";
    EXPECT_TRUE(Contains(Verdict(0.8, 0.0, 1, 1, 1), proven + waived));
    EXPECT_TRUE(Contains(Verdict(1.03, 5.0, 1, 1, 1), proven + "  (5% Toleranz)" + waived));
    const std::string exceeded = Verdict(1.03, 2.0, 1, 1, 1);
    EXPECT_FALSE(Contains(exceeded, "Nachweis erbracht"));
    EXPECT_FALSE(Contains(exceeded, "ignoriert"));
    EXPECT_FALSE(Contains(Verdict(0.8, 0.0), "ignoriert"));
}

// The final result reads the cases' verdict records: a ratio stored as 1
// that was computed as 1.006 is printed as computed, passing by the load
// case's 1 % band also with the final tolerance at 0 %, and the tolerance
// note names that band; its mark follows the decision. A case whose record
// holds a failure is never proven, whatever the stored values, and the
// final result names the case and the check.
TEST_F(ReportSummaryTest, TheFinalResultReadsTheCasesVerdictRecords) {
    Two_Cases();
    calc.results[1].U_a[kSideRight] = 1.0;
    Verdict_Record_Utilisation(&calc.results[1].verdict, kSideRight, "Querkraftnachweis", 1.006, 0.01);
    Summarise_Results();
    EXPECT_DOUBLE_EQ(calc.U_max, 1.0);
    Print_Summary(cap.stream(), 1);
    std::string text = Text();
    EXPECT_TRUE(Contains(text, cp850("╬HMaximale Ausnutzung [Lk 2]:╬r ╬tTragfähigkeit  ╬tmax U = 1.006  >  1  "
                                     "(1% Toleranz)  ") + std::string(Mark_Ok())))
        << text;
    EXPECT_TRUE(Contains(text, std::string(cp850("╬B")) + Verdict_Proven() + cp850("╬r  (1% Toleranz)\n")));

    Verdict_Record_Resistance(&calc.results[0].verdict, kSideLeft, "V_Rd,2", -1.0);
    Summarise_Results();
    EXPECT_EQ(calc.not_provable, 1);
    cap.clear();
    Print_Summary(cap.stream(), 1);
    text = Text();
    EXPECT_FALSE(Contains(text, "Nachweis erbracht")) << text;
    EXPECT_TRUE(Contains(text, "Lk 1: Fehler bei: V_Rd,2 (links): nicht ermittelbar\n"));
    EXPECT_TRUE(Contains(text, Verdict_Capacity_Exceeded()));
}

// One judgement of the largest value: a case whose bolt failed beyond its
// 0.1 % at 1.004 leaves no "ok" for the 1.004 its ratio passes by 1 %; a
// case with a result that could not be determined has no largest value to
// call ok.
TEST_F(ReportSummaryTest, TheLargestValueIsNotOkWhereACaseFailsOnIt) {
    Two_Cases();
    calc.results[1].U_a[kSideRight] = 1.0;
    Verdict_Record_Utilisation(&calc.results[1].verdict, kSideRight, "Querkraftnachweis", 1.004, 0.01);
    Verdict_Record_Utilisation(&calc.results[1].verdict, kSideRight, "Lochleibung", 1.004, 0.001);
    Summarise_Results();
    Print_Summary(cap.stream(), 1);
    std::string text = Text();
    EXPECT_TRUE(Contains(text, std::string("max U = 1.004  >  1  ") + Mark_Not_Ok())) << text;
    EXPECT_FALSE(Contains(text, "Toleranz")) << text;

    Two_Cases();
    calc.results[0].U_a[kSideRight] = 0.677;
    Verdict_Record_Utilisation(&calc.results[0].verdict, kSideRight, "Querkraftnachweis", 0.677, 0.01);
    Verdict_Record_Error(&calc.results[0].verdict, kSideRight, "Anschlusstragfähigkeit");
    Summarise_Results();
    cap.clear();
    Print_Summary(cap.stream(), 1);
    text = Text();
    EXPECT_FALSE(Contains(text, "max U = 0.677")) << text;
    EXPECT_TRUE(Contains(text, "Fehler bei der Berechnung")) << text;
}

// A c/t utilisation above 1 is a failed check: no proof past it.
TEST_F(ReportSummaryTest, ASlendernessAboveOneIsNoProof) {
    Two_Cases();
    calc.results[0].U_a[kSideRight] = 0.5;
    calc.results[0].U_ct[kSideRight] = 1.3;
    Verdict_Record_Utilisation(&calc.results[0].verdict, kSideRight, cp850("c/t-Verhältnis"), 1.3, 0.0);
    Summarise_Results();
    Print_Summary(cap.stream(), 1);
    const std::string text = Text();
    EXPECT_FALSE(Contains(text, "Nachweis erbracht")) << text;
    EXPECT_TRUE(Contains(text, cp850("Lk 1: Versagen bei: c/t-Verhältnis (rechts)\n")));
}

TEST_F(ReportSummaryTest, TheWriteBackCopiesTheSummaryAndTheUtilisationsOnly) {
    Two_Cases();
    calc.results[1].U_a[kSideLeft] = 0.8;
    calc.results[1].U_w[kSideRight] = 0.4;
    calc.results[1].V_z_Ed[kSideRight] = 5000.0;
    calc.results[1].U_both_sided = 0.2;
    calc.results[1].flags = kResultWeldAbovePlate;
    calc.U_max = 0.8, calc.governing = 2, calc.U_ct_max = 0.3, calc.not_provable = 1;
    calc.side[kSideLeft].U_max = 0.8;
    OwnedRecord caller;
    ConnectionRecord_Init(caller.get());
    JointLoads_Alloc(&caller->loads, 2, kLoadTableSecond);
    CombinationResults_Alloc(caller.get());
    Write_Back_Results(caller.get());
    EXPECT_DOUBLE_EQ(caller->U_max, 0.8);
    EXPECT_EQ(caller->governing, 2);
    EXPECT_DOUBLE_EQ(caller->U_ct_max, 0.3);
    EXPECT_EQ(caller->not_provable, 1);
    EXPECT_DOUBLE_EQ(caller->side[kSideLeft].U_max, 0.8);
    EXPECT_DOUBLE_EQ(caller->results[1].U_a[kSideLeft], 0.8);
    EXPECT_DOUBLE_EQ(caller->results[1].U_w[kSideRight], 0.4);
    EXPECT_EQ(caller->results[1].flags, kResultWeldAbovePlate);
    EXPECT_DOUBLE_EQ(caller->results[1].V_z_Ed[kSideRight], 0.0);
    EXPECT_DOUBLE_EQ(caller->results[1].U_both_sided, 0.0);
}

// The caller's record gets each case's verdict record and the ratios as
// computed: the results page reads them, and its warning must come from the
// records that the list's final result read. A requirement not met, which
// no stored value shows, fails the caller's record as it failed the run.
TEST_F(ReportSummaryTest, TheWriteBackCarriesTheVerdictRecords) {
    Two_Cases();
    calc.results[0].U_a[kSideRight] = 0.5;
    calc.results[1].U_v[kSideRight] = 1.0;
    calc.results[1].U_v_computed[kSideRight] = 1.006;
    calc.results[1].ratio_band = 0.01;
    Verdict_Record_Failure(&calc.results[0].verdict, kVerdictBothSides, cp850("Schweißnaht"));
    Summarise_Results();
    EXPECT_EQ(calc.not_provable, 0);
    EXPECT_FALSE(Results_Proven(&calc));
    OwnedRecord caller;
    ConnectionRecord_Init(caller.get());
    JointLoads_Alloc(&caller->loads, 2, kLoadTableSecond);
    CombinationResults_Alloc(caller.get());
    ASSERT_TRUE(Results_Proven(caller.get()));
    Write_Back_Results(caller.get());
    EXPECT_EQ(caller->results[0].verdict.failures, 1);
    EXPECT_DOUBLE_EQ(caller->results[1].U_v_computed[kSideRight], 1.006);
    EXPECT_DOUBLE_EQ(caller->results[1].ratio_band, 0.01);
    EXPECT_FALSE(Results_Proven(caller.get()));
}

// --- the run ----------------------------------------------------------------

class PrintRunRecord : public PrintRunTest {
protected:
    OwnedRecord record;
    ReportServices checks = kFailingChecks;
    platform_test::TempFolder work;
    std::string saved_path;
    void SetUp() override {
        PrintRunTest::SetUp();
        ConnectionRecord_SetDefaults(record.get());
        // The real checks write the section import's files beside the work
        // path: into a folder of the test's own, not the current one.
        saved_path = Get_Work_Path();
        Set_Work_Path(work.file("POS1").c_str());
    }
    void TearDown() override {
        Set_Work_Path(saved_path.c_str());
        PrintRunTest::TearDown();
    }
    void Loads(int count) {
        JointLoads_Alloc(&record->loads, count, kLoadTableFirst);
        for (int c = 0; c < count; ++c) record->loads.cases_a[c].V1z = 20000.0 * (c + 1);
    }
    std::string Run() {
        Print_Connection_Report(record.get(), cap.stream(), &checks);
        return Bytes();
    }
};

TEST_F(PrintRunRecord, WithoutLoadsTheListStopsAfterTheNoLoadLine) {
    JointLoads_Alloc(&record->loads, 3, kLoadTableFirst);
    const std::string text = Text_Lines(Run());
    const std::string line = std::string(cp850("keine Belastung vorhanden  ê  Nachweise werden nicht geführt ")) +
                             Mark_Note() + "\n";
    ASSERT_TRUE(Contains(text, line)) << text;
    EXPECT_EQ(text.substr(text.size() - line.size()), line);
    EXPECT_FALSE(Contains(text, "Endergebnis"));
}

TEST_F(PrintRunRecord, AnInputErrorWritesNoLoadCaseButTheClosingChapters) {
    Loads(1);
    record->side[kSideRight].present = 0;  // no secondary beam at all
    record->print_control.results_level = kResultsStandard;
    record->print_control.regulations = 1;
    const std::string text = Text_Lines(Run());
    EXPECT_TRUE(Contains(text, kRed + "Fehler in den Eingabedaten !!"));
    // Its load on the side without a beam is refused by name; no case is designed.
    for (const std::string& line : Lines_Of(text)) {
        if (Contains(line, "Lk 1")) {
            EXPECT_TRUE(Contains(line, cp850("Fehler Schnittgröße Lk 1"))) << line;
        }
    }
    EXPECT_TRUE(Contains(text, "Vorschriften"));
    EXPECT_EQ(record->not_provable, 1);
    EXPECT_EQ(record->governing, -1);
}

TEST_F(PrintRunRecord, TwoRunsGiveOneSummary) {
    checks.model_safety_ht = Passing_Model_Safety;
    checks.model_safety_nt = Passing_Model_Safety;
    checks.notch_section_check = Passing_Notch_Check;
    checks.hollow_section_welds = Passing_Weld_Check;
    Loads(2);
    Print_Connection_Report(record.get(), nullptr, &checks);
    const double U = record->U_max;
    const int governing = record->governing;
    const double right = record->side[kSideRight].U_max;
    EXPECT_GT(U, 0.0);
    Print_Connection_Report(record.get(), nullptr, &checks);
    EXPECT_DOUBLE_EQ(record->U_max, U);
    EXPECT_EQ(record->governing, governing);
    EXPECT_DOUBLE_EQ(record->side[kSideRight].U_max, right);
}

// The notes a list's lines raise (an EC 3-1-8 condition not met, a remark
// beside a proof) are that list's: its closing explains them. The window
// designs without a list; a list written after it of a connection that
// meets every condition has no hint, and the legend of its own remarks
// (the hint, printed, would also have swallowed that legend).
TEST_F(PrintRunRecord, TheNotesOfOneRunDoNotReachTheNextList) {
    const std::string hint = "Bedingung nach EC 3-1-8 sollte eingehalten werden";
    const std::string legend = "Hinweis: eine Anmerkung, keine Bedingung des Nachweises";
    checks.model_safety_ht = Passing_Model_Safety;
    checks.model_safety_nt = Passing_Model_Safety;
    checks.notch_section_check = Passing_Notch_Check;
    checks.end_plate_welds = Passing_Weld_Check;
    record->type = kTypeEndPlate;
    Loads(1);
    // The window designs, without a list, a connection whose weld breaks an
    // EC 3-1-8 condition (a = 2.5 mm < a_min = 3 mm), then the list is
    // written of one whose weld meets every condition.
    record->side[kSideRight].a_w = 2.5;
    Print_Connection_Report(record.get(), nullptr, &checks);
    record->side[kSideRight].a_w = 4.0;
    cap.clear();
    const std::string text = Text_Lines(Run());
    ASSERT_TRUE(Contains(text, "Endergebnis")) << text;
    EXPECT_FALSE(Contains(text, "EC 3-Bedingung")) << text;
    EXPECT_FALSE(Contains(text, hint)) << text;
    // Its bolt spacings carry remarks of its own: their legend, once.
    ASSERT_TRUE(Contains(text, "(Hinweis)")) << text;
    size_t legends = 0;
    for (size_t at = text.find(legend); at != std::string::npos; at = text.find(legend, at + 1)) ++legends;
    EXPECT_EQ(legends, 1u) << text;
}

// A weld check that was made and did not pass is no error of the
// calculation; one that could not be made is. Either way nothing is proven.
int Overloaded_Weld(CombinationResult*, FILE*, int, int, int) { return kWeldCheckExceeded; }
int Weld_Not_Made(CombinationResult*, FILE*, int, int, int) { return kWeldCheckNotMade; }
TEST_F(PrintRunRecord, OnlyAWeldCheckNotMadeIsACalculationError) {
    checks.model_safety_ht = Passing_Model_Safety;
    checks.model_safety_nt = Passing_Model_Safety;
    checks.notch_section_check = Passing_Notch_Check;
    record->type = kTypeCleatsBoltedWelded;
    record->check_welds = 1;
    record->print_control.results_level = kResultsStandard;
    Loads(1);
    const std::string error = kRed + cp850("Fehler bei der Berechnung der Schweißnähte");
    checks.hollow_section_welds = Overloaded_Weld;
    std::string text = Text_Lines(Run());
    EXPECT_FALSE(Contains(text, error)) << text;
    EXPECT_FALSE(Contains(text, "Nachweis erbracht"));
    EXPECT_EQ(record->not_provable, 1);

    cap.clear();
    checks.hollow_section_welds = Weld_Not_Made;
    text = Text_Lines(Run());
    EXPECT_TRUE(Contains(text, error)) << text;
    EXPECT_FALSE(Contains(text, "Nachweis erbracht"));
    EXPECT_EQ(record->not_provable, 1);
}

// A connection stopped before its load cases shows each side as far as it
// can be designed: the failing side is marked in every combination and has
// no values, the other side has the values of its design on its own.
int Left_Model_Safety_Fails(ConnectionRecord*, int side, FILE*, int) { return side == kSideLeft ? 1 : 0; }
int Right_Model_Safety_Fails(ConnectionRecord*, int side, FILE*, int) { return side == kSideRight ? 1 : 0; }

TEST_F(PrintRunRecord, AFailedSideIsMarkedAndTheOtherSideKeepsItsResults) {
    struct Case {
        const char* what;
        int failing;
        int (*model_safety)(ConnectionRecord*, int, FILE*, int);
        double ue_o_failing;  // a cleat that stands out below its beam fails the data check
    };
    const Case cases[] = {
        {"model safety of the left side", kSideLeft, Left_Model_Safety_Fails, -1.0},
        {"model safety of the right side", kSideRight, Right_Model_Safety_Fails, -1.0},
        {"data check of the left side", kSideLeft, Passing_Model_Safety, 1000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionRecord_SetDefaults(record.get());
        ConnectionSide_Copy(&record->side[kSideRight], &record->side[kSideLeft]);
        Loads(2);
        for (int k = 0; k < 2; ++k) record->loads.cases_a[k].V2z = 30000.0;
        checks = Real_Report_Services();
        checks.model_safety_ht = checks.model_safety_nt = c.model_safety;
        const int passing = 1 - c.failing;
        if (c.ue_o_failing > 0.0) record->side[c.failing].ue_o = c.ue_o_failing;

        // The passing side designed alone.
        OwnedRecord alone;
        ConnectionRecord_Init(alone.get());
        ConnectionRecord_Copy(record.get(), alone.get());
        alone->side[c.failing].present = 0;
        for (int k = 0; k < 2; ++k) {
            JointLoadCase& lc = alone->loads.cases_a[k];
            if (c.failing == kSideLeft) lc.N2 = lc.V2z = lc.V2y = 0.0;
            else lc.N1 = lc.V1z = lc.V1y = 0.0;
        }
        Print_Connection_Report(alone.get(), nullptr, &checks);
        ASSERT_EQ(alone->not_provable, 0);
        ASSERT_GT(alone->results[1].U_a[passing], 0.01);

        Print_Connection_Report(record.get(), nullptr, &checks);
        EXPECT_EQ(record->not_provable, 1);
        const unsigned failed_bit = c.failing == kSideLeft ? kResultLeftNotVerified : kResultRightNotVerified;
        const unsigned passed_bit = c.failing == kSideLeft ? kResultRightNotVerified : kResultLeftNotVerified;
        for (int k = 0; k < 2; ++k) {
            const CombinationResult& got = record->results[k];
            EXPECT_NE(got.flags & failed_bit, 0u) << k;
            EXPECT_EQ(got.flags & passed_bit, 0u) << k;
            EXPECT_EQ(got.U_a[c.failing], 0.0) << k;
            EXPECT_EQ(got.U_sigma[c.failing], 0.0) << k;
            EXPECT_DOUBLE_EQ(got.U_a[passing], alone->results[k].U_a[passing]) << k;
            EXPECT_DOUBLE_EQ(got.U_sigma[passing], alone->results[k].U_sigma[passing]) << k;
            EXPECT_DOUBLE_EQ(got.U_v[passing], alone->results[k].U_v[passing]) << k;
        }
        EXPECT_DOUBLE_EQ(record->side[passing].U_max, alone->side[passing].U_max);
        EXPECT_EQ(record->side[c.failing].U_max, 0.0);
    }
}

TEST_F(PrintRunRecord, ConnectionFailingOnlyWithBothSidesMarksBoth) {
    // Each side passes alone; a check that fails only when both are there
    // leaves nothing to tell which side is at fault.
    ConnectionSide_Copy(&record->side[kSideRight], &record->side[kSideLeft]);
    Loads(1);
    record->loads.cases_a[0].V2z = 30000.0;
    checks = Real_Report_Services();
    checks.model_safety_ht = checks.model_safety_nt = [](ConnectionRecord* r, int, FILE*, int) {
        return r->side[kSideRight].present && r->side[kSideLeft].present ? 1 : 0;
    };
    Print_Connection_Report(record.get(), nullptr, &checks);
    EXPECT_EQ(record->not_provable, 1);
    EXPECT_EQ(record->results[0].flags & (kResultLeftNotVerified | kResultRightNotVerified),
              kResultLeftNotVerified | kResultRightNotVerified);
    EXPECT_EQ(record->results[0].U_a[kSideRight], 0.0);
    EXPECT_EQ(record->results[0].U_a[kSideLeft], 0.0);
}

TEST_F(PrintRunRecord, AMissingCheckNeverReadsAsProven) {
    Loads(1);
    record->print_control.results_level = kResultsStandard;
    const std::string text = Text_Lines(Run());
    EXPECT_FALSE(Contains(text, "Nachweis erbracht")) << text;
    EXPECT_TRUE(Contains(text, Verdict_Capacity_Exceeded()));
    EXPECT_EQ(record->not_provable, 1);
}

TEST_F(PrintRunRecord, TheSelectedCaseIsShownLastInDetail) {
    checks.model_safety_ht = Passing_Model_Safety;
    checks.model_safety_nt = Passing_Model_Safety;
    Loads(2);
    record->print_control.results_level = kResultsTabular;
    record->print_control.detail = -2;
    record->print_control.regulations = 1;
    const std::string text = Text_Lines(Run());
    const size_t detail = text.rfind(cp850("╬tLk 2\n"));
    ASSERT_NE(detail, std::string::npos) << text;
    EXPECT_GT(detail, text.find("Vorschriften"));
    EXPECT_EQ(text.find(cp850("╬tLk 1")), std::string::npos);  // no case chapter at the tabular level
    EXPECT_TRUE(Contains(text.substr(detail), cp850("Bemessungsgrößen")) ||
                Contains(text.substr(detail), "Tragf"));
}

TEST_F(PrintRunRecord, ACaseNameIsTextNotAFormat) {
    checks.model_safety_ht = Passing_Model_Safety;
    checks.model_safety_nt = Passing_Model_Safety;
    Loads(1);
    std::snprintf(record->loads.cases_a[0].name, kJointLoadNameSize, "%s", "G %n%s 100%");
    record->print_control.results_level = kResultsStandard;
    const std::string text = Text_Lines(Run());
    EXPECT_TRUE(Contains(text, "Lk 1: " + std::string("\xCE{C 1 110 110 110}") + "G %n%s 100%")) << text;
}

// --- front and closing --------------------------------------------------------

TEST_F(PrintRunRecord, DinHasOneFactorNoAnnexAndOnlyItsStandard) {
    Loads(1);
    record->code = kCodeDin18800;
    record->gamma_M = 1.1;
    record->print_control.safety_factors = 1;
    record->print_control.regulations = 1;
    const std::string text = Text_Lines(Run());
    EXPECT_FALSE(Contains(text, "NA: "));
    EXPECT_TRUE(Contains(text, cp850("╬HMaterialsicherheitsbeiwert╬r  └╬\\M╬r = 1.10\n")));
    EXPECT_TRUE(Contains(text, "DIN 18800"));
    EXPECT_FALSE(Contains(text, "EN 1990"));
    EXPECT_FALSE(Contains(text, "ECCS"));
}

TEST_F(PrintRunRecord, ASlottedTubeNamesItsConnection) {
    Reset_Calc_Connection_Record();
    calc.type = kTypeCleatsBoltedWelded;
    calc.side[kSideRight].present = 1;
    calc.side[kSideRight].beam.type = 8;  // rectangular tube
    Print_Input_Echo(cap.stream());
    const std::string text = Text_Lines(Bytes());
    EXPECT_TRUE(Contains(text, cp850("Trägeranschluss mit Hohlprofil geschlitzt am T-Profil, Anschluss an den Steg des "
                                     "Hauptträgers\n")));
    EXPECT_TRUE(Contains(text, cp850("Gelenk im Anschnitt von Anschlussprofil und Hauptträger\n")));
}

// A slotted tube is welded to its tee, so its only bolts sit at the main
// member in normal holes: the uniform bolts are described so, while the
// record keeps the hole the user chose for other connections.
TEST_F(PrintRunRecord, TheUniformBoltsOfSlottedTubesAreDescribedInNormalHoles) {
    struct Case {
        const char* what;
        int type;
        int beam_type;
        bool oversized_named;
    };
    const Case cases[] = {
        {"cleats, slotted tube", kTypeCleatsBolted, 8, false},
        {"fin plate, slotted tube", kTypeFinPlate, 9, false},
        {"cleats, I-beam", kTypeCleatsBolted, 0, true},
        {"end plate, slotted tube", kTypeEndPlate, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Calc_Connection_Record();
        cap.clear();
        calc.type = c.type;
        calc.uniform_bolts = 1;
        Init_Fastener_Checked(&calc.fastener);
        calc.fastener.hole_kind = kHoleOversized;
        calc.fastener.enlarged_clearance = 4.0;
        calc.side[kSideRight].present = 1;
        calc.side[kSideRight].beam.type = c.beam_type;
        Print_Input_Echo(cap.stream());
        const std::string text = Text_Lines(Bytes());
        EXPECT_EQ(Contains(text, cp850("übergroßes Loch")), c.oversized_named);
        EXPECT_EQ(calc.fastener.hole_kind, kHoleOversized);
    }
}

TEST_F(PrintRunRecord, EcThreeClosesWithItsStandardsAndTheLiterature) {
    Reset_Calc_Connection_Record();
    calc.print_control.regulations = 1;
    Print_Report_Closing(cap.stream());
    const std::string text = Text_Lines(Bytes());
    EXPECT_TRUE(Contains(text, "EN 1990"));
    EXPECT_TRUE(Contains(text, "EN 1993-1-8"));
    EXPECT_TRUE(Contains(text, "  ECCS TC10 - Structural Connections, 2009\n"));
}

}  // namespace
