// The verification result that closes a load case.

#include <gtest/gtest.h>

#include "base/cp850.h"
#include "report/final_result.h"
#include "report_test_support.h"

namespace {

// Each test fills the fixture's result (some also calc), then Run prints it into the capture and
// hands back the lines. The expected texts are compared whole, so a change of wording, spacing or
// mark in the printer shows up here.
class FinalResult : public LoadCaseReportTest {
protected:
    std::vector<std::string> Run(int level = 1) {
        Print_Final_Result(&result, cap.stream(), level);
        return Printed();
    }
    // The text lines after the heading.
    static std::vector<std::string> Body(const std::vector<std::string>& lines) {
        // An empty print has no heading to skip: begin() + 1 would run past the end, so it gives
        // an empty body instead.
        return std::vector<std::string>(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
    }
};

TEST_F(FinalResult, TheLargestSideValueDecidesAndOnlyFailuresAreListed) {
    // The maximum runs over both sides: 0.4, 0.7, 0.9 and 1.2 give 1.200. Of the single checks
    // only the left U_v lies above 1, so U_sigma = 0.9 gets no line.
    result.U_sigma[kSideRight] = 0.4, result.U_a[kSideRight] = 0.7;
    result.U_sigma[kSideLeft] = 0.9, result.U_a[kSideLeft] = 1.2, result.U_v[kSideLeft] = 1.2;
    const std::vector<std::string> lines = Run();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Contains(lines[0], "Nachweisergebnis"));
    EXPECT_EQ(lines[1], std::string("Maximale Ausnutzung: max U = 1.200  >  1  ") + Mark_Not_Ok() + "\n");
    EXPECT_EQ(lines[2], "Versagen beim Querkraftnachweis (links): U = 1.200\n");
}

TEST_F(FinalResult, TheSlendernessCheckIsListedButDoesNotDecide) {
    // U_ct = 1.3 is above 1, yet the maximum is 0.800 from U_sigma and the case keeps its passing
    // mark. The ratio only adds the cross-section line, which names both values.
    result.U_ct[kSideLeft] = 1.3, result.U_sigma[kSideLeft] = 0.8, result.U_a[kSideLeft] = 0.5;
    EXPECT_EQ(Body(Run()), (std::vector<std::string>{
                               std::string("Maximale Ausnutzung: max U = 0.800  <  1  ") + Mark_Ok() + "\n",
                               cp850("Versagen beim Querschnittsnachweis (links): U = 0.800,  U╬\\c/t╬r = 1.300\n")}));
}

// A case the final result's tolerance (5 %) accepts at 1.03 says so, names
// the tolerance and lists no failure; at 1.06 it fails and lists it.
TEST_F(FinalResult, ACaseTheToleranceAcceptsIsListedAsAccepted) {
    calc.print_control.tolerance = 5.0;
    // With 5 % the limit is 1.05, so 1.03 passes.
    result.U_a[kSideRight] = 1.03, result.U_v[kSideRight] = 1.03;
    // The verdict is closed after the values and the tolerance are set and before printing, as the
    // printed band depends on it.
    Close_Case_Verdict(&result, false);
    EXPECT_EQ(Body(Run()), (std::vector<std::string>{std::string("Maximale Ausnutzung: max U = 1.030  >  1  "
                                                                 "(5% Toleranz)  ") +
                                                     Mark_Ok() + "\n"}));
}

TEST_F(FinalResult, ACaseBeyondTheToleranceListsItsFailure) {
    calc.print_control.tolerance = 5.0;
    // 1.06 lies beyond 1.05: the maximum line then names no tolerance.
    result.U_a[kSideRight] = 1.06, result.U_v[kSideRight] = 1.06;
    Close_Case_Verdict(&result, false);
    const std::vector<std::string> lines = Body(Run());
    // Only the first two lines are pinned down; further ones may follow.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("Maximale Ausnutzung: max U = 1.060  >  1  ") + Mark_Not_Ok() + "\n");
    EXPECT_EQ(lines[1], "Versagen beim Querkraftnachweis (rechts): U = 1.060\n");
}

TEST_F(FinalResult, AnErrorOfASideListsTheChecksWithoutResult) {
    // A value of -1 stands for a check that gave no result. One is enough to replace the maximum
    // line by the error line, and each such check is named below it, the left side before the
    // right whatever the order of setting.
    result.U_sigma[kSideRight] = -1.0;
    result.U_a[kSideLeft] = 0.5, result.U_v[kSideLeft] = -1.0;  // the left values do not matter
    result.U_w[kSideRight] = -1.0;
    const std::vector<std::string> lines = Body(Run());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(Contains(lines[0], "Fehler bei der Berechnung"));
    EXPECT_EQ(lines[1], "Fehler beim beim Querkraftnachweis (links)\n");
    EXPECT_EQ(lines[2], "Fehler beim Querschnittsnachweis (rechts)\n");
    EXPECT_EQ(lines[3], cp850("Fehler beim Schweißnahtnachweis (rechts)\n"));
}

TEST_F(FinalResult, AWeakWeldIsReportedEvenBelowOne) {
    result.U_a[kSideRight] = 0.6;
    // The flag alone brings the weld line: at 0.6 no check has failed, so the body is the maximum
    // line and this one.
    result.flags = kResultWeldAbovePlate;
    const std::vector<std::string> lines = Body(Run());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], kRed + cp850("Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit") +
                            kColourOff + " " + kErrorMark + "\n");
}

TEST_F(FinalResult, NothingWithoutResultOrAtLevelZero) {
    EXPECT_TRUE(Run().empty());  // all 0
    // A maximum of 0.0005 still counts as no result, so not even the heading appears.
    result.U_a[kSideRight] = 0.0005;
    EXPECT_TRUE(Run().empty());
    // From here the result is printable, so the level or the null argument alone explains an empty
    // output.
    result.U_a[kSideRight] = 0.5;
    EXPECT_TRUE(Run(0).empty());
    Print_Final_Result(nullptr, cap.stream(), 1);
    EXPECT_TRUE(Printed().empty());
    // A null stream must be tolerated; the call after it shows that the same result still prints
    // at level 1.
    Print_Final_Result(&result, nullptr, 1);
    EXPECT_FALSE(Run(1).empty());
}

}  // namespace

namespace {

// The case's verdict record decides with the stored values: its computed
// maximum is printed with the band it passes by, a hard failure takes the
// calculation-error path, and the check it names as failed gets its line.
TEST_F(FinalResult, TheVerdictRecordShowsTheComputedMaximumAndTheFailedCheck) {
    // The fill functions are lambdas without captures, which convert to plain function pointers;
    // body holds the expected lines after the heading.
    struct Case {
        const char* what;
        void (*fill)(CombinationResult*);
        std::vector<std::string> body;
    };
    const Case cases[] = {
        {"1.006 stored as 1 and passing by the 1 % band",
         [](CombinationResult* r) {
             r->U_v[kSideRight] = r->U_a[kSideRight] = 1.0;
             // 1.006 is within 1 + 0.01, so it passes, and the recorded figure is printed instead
             // of the stored 1.000.
             Verdict_Record_Utilisation(&r->verdict, kSideRight, "Querkraftnachweis", 1.006, 0.01);
         },
         {std::string("Maximale Ausnutzung: max U = 1.006  >  1  (1% Toleranz)  ") + Mark_Ok() + "\n"}},
        {"a ratio beyond its band fails and is named",
         [](CombinationResult* r) {
             r->U_a[kSideRight] = 0.9;
             // 1.05 exceeds 1.01, so the case fails although the stored 0.9 alone would pass.
             Verdict_Record_Utilisation(&r->verdict, kSideRight, "Probe", 1.05, 0.01);
         },
         {std::string("Maximale Ausnutzung: max U = 1.050  >  1  ") + Mark_Not_Ok() + "\n",
          "Versagen bei: Probe (rechts)\n"}},
        {"a resistance of 0 behind a passing utilisation",
         [](CombinationResult* r) {
             r->U_a[kSideRight] = 0.4;
             // A resistance of 0 allows no utilisation, so the error line takes the place of the
             // maximum 0.400.
             Verdict_Record_Resistance(&r->verdict, kSideRight, "V_Rd,3", 0.0);
         },
         {"\xCEH" + kRed + "Fehler bei der Berechnung" + kColourOff + " " + kErrorMark + "\n",
          cp850("Fehler bei: V_Rd,3 (rechts): Tragfähigkeit 0\n")}},
        {"an error while every stored value is 0",
         [](CombinationResult* r) { Verdict_Record_Error(&r->verdict, kSideLeft, "Datencheck"); },
         {"\xCEH" + kRed + "Fehler bei der Berechnung" + kColourOff + " " + kErrorMark + "\n",
          "Fehler bei: Datencheck (links)\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Result and capture start afresh for each case; otherwise recorded verdicts and printed
        // lines of the case before would mix into this one.
        result = CombinationResult{};
        cap.clear();
        c.fill(&result);
        EXPECT_EQ(Body(Run()), c.body);
    }
}

}  // namespace
