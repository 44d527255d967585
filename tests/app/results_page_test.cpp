// The results page: what it shows for the utilisations of the last design
// run, read back from the items it puts into its view area.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/results_page.h"
#include "base/case_verdict.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "platform/window/colours.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "support/connection_fixture.h"

namespace {

class ResultsPage : public JointTest {
protected:
    OwnedRecord record;
    int area = -1;

    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Reset_View_Areas();
        Init_Screen_Colours();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = Define_Scrollable_View_Area(9, 55, 1266, 1010, 1, 1);
        ConnectionRecord_Init(record.get());
        record->side[0].present = 1;
        JointLoads_Alloc(&record->loads, 1, kLoadTableFirst);
        CombinationResults_Alloc(record.get());
        Set_Results_Table_Rows(nullptr, 0);
        Note_Results_Data_Check(nullptr);
    }
    void TearDown() override {
        Reset_View_Areas();
        Screen_Reset();
        JointTest::TearDown();
    }
    CombinationResult& Case(int k = 0) { return record->results[k]; }
    void Build() { Show_Page_Results(record.get(), area, 0, 0, 1279, 1023); }

    std::vector<const AreaItem*> Items(int kind) const {
        std::vector<const AreaItem*> out;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kind) out.push_back(i);
        return out;
    }
    // The right edge of a right-aligned text: the sheets' font is 7 pixels a
    // character.
    static int Right(const AreaItem* i) { return i->x1 + 7 * static_cast<int>(std::strlen(i->text)); }
    const AreaItem* Text(const std::string& text) const {
        for (const AreaItem* i : Items(kItemText))
            if (i->text && text == i->text) return i;
        return nullptr;
    }
    // The green bar's length at (x, y): the longest line in the bar's rows.
    int Bar_Length(int x, int y) const {
        int length = 0;
        for (const AreaItem* i : Items(kItemLine)) {
            if (i->y1 == i->y2 && i->y1 > y - 10 && i->y1 < y && i->x1 == x && i->colour != Nearest_RGB_Color(120, 120, 120))
                length = std::max(length, i->x2 - i->x1 + 1);
        }
        return length;
    }
    bool Red_Field(int x, int y) const {
        for (const AreaItem* i : Items(kItemRect))
            if (i->x1 == x && i->y1 == y - 8 && i->x2 == x + 100 && i->colour == Nearest_RGB_Color(255, 0, 0)) return true;
        return false;
    }
};

TEST_F(ResultsPage, TheCombinationShowsTheLargerOfSectionAndConnection) {
    Case().U_sigma[0] = 0.45;
    Case().U_a[0] = 0.92;
    Build();
    const AreaItem* percent = Text("92%");
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(Right(percent), 392);  // right-aligned to the column's end
    EXPECT_EQ(percent->y1, 80);
    EXPECT_EQ(Bar_Length(400, 80), 92);
    EXPECT_FALSE(Red_Field(400, 80));
    ASSERT_NE(Text("Lastkombination 1"), nullptr);
}

TEST_F(ResultsPage, AValueAboveOneShowsTheRedField) {
    Case().U_sigma[0] = 0.3;
    Case().U_a[0] = 1.05;
    Build();
    EXPECT_NE(Text("105%"), nullptr);
    EXPECT_TRUE(Red_Field(400, 80));
    EXPECT_NE(Text("xxxxxxxxxxxx"), nullptr);
    EXPECT_EQ(Bar_Length(400, 80), 0);
}

TEST_F(ResultsPage, APercentageTooWideForItsColumnStaysInIt) {
    struct Row {
        double u;
        const char* shown;
    };
    // The column's text starts right of its line at x 347.
    for (const Row& row : {Row{99.994, "9999%"}, Row{99.996, ">9999%"}, Row{1.0e10, ">9999%"}}) {
        SCOPED_TRACE(row.shown);
        Case().U_sigma[0] = 0.1;
        Case().U_a[0] = row.u;
        Build();
        const AreaItem* percent = Text(row.shown);
        ASSERT_NE(percent, nullptr);
        EXPECT_EQ(Right(percent), 392);
        EXPECT_GT(percent->x1, 347);
        EXPECT_TRUE(Red_Field(400, 80));
    }
}

// A table row without force is left out of the design: the combinations
// keep the numbers of their table rows.
TEST_F(ResultsPage, CombinationsAreNumberedByTheirTableRows) {
    JointLoads_Alloc(&record->loads, 4, kLoadTableFirst);
    for (int i : {0, 1, 3}) record->loads.cases_a[i].V1z = 10000.0 * (i + 1);
    Note_Results_Table_Rows(record.get());
    JointLoads_DropZero(&record->loads);
    CombinationResults_Alloc(record.get());
    Build();
    EXPECT_NE(Text("Lastkombination 1"), nullptr);
    EXPECT_NE(Text("Lastkombination 2"), nullptr);
    EXPECT_EQ(Text("Lastkombination 3"), nullptr);
    const AreaItem* fourth = Text("Lastkombination 4");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->y1, 80 + 2 * 20);
    // Numbers that no longer fit the record's combinations are not used.
    JointLoads_Alloc(&record->loads, 2, kLoadTableFirst);
    CombinationResults_Alloc(record.get());
    Build();
    EXPECT_NE(Text("Lastkombination 2"), nullptr);
}

// Each combination carries its name from the loads page beside its number,
// on its own row: after the table's rows were sorted (the numbers now stand
// for other cases) the name still tells which case a row shows. A case
// without a name shows none, a page without any name no name column.
TEST_F(ResultsPage, EachCombinationShowsItsNameOnItsRow) {
    JointLoads_Alloc(&record->loads, 4, kLoadTableFirst);
    JointLoadCase* cases = record->loads.cases_a;
    // The rows as a sort of the V_z column left them: Schnee first.
    std::snprintf(cases[0].name, sizeof cases[0].name, "%-40s", "Schnee");
    std::snprintf(cases[1].name, sizeof cases[1].name, "%-40s", "leer");  // no force: not designed
    std::snprintf(cases[3].name, sizeof cases[3].name, "%-40s", "Eigengewicht + Nutzlast (max)");
    cases[0].V1z = 20000.0;
    cases[2].V1z = 30000.0;  // no name
    cases[3].V1z = 50000.0;
    Note_Results_Table_Rows(record.get());
    JointLoads_DropZero(&record->loads);
    CombinationResults_Alloc(record.get());
    Build();
    const AreaItem* heading = Text("Bezeichnung");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, 50);
    EXPECT_EQ(heading->x1, 580);  // right of the single side's bar (400 .. 500)
    struct Row { const char* title; const char* name; };
    for (const Row& row : {Row{"Lastkombination 1", "Schnee"}, Row{"Lastkombination 4", "Eigengewicht + Nutzlast (max)"}}) {
        SCOPED_TRACE(row.title);
        const AreaItem* title = Text(row.title);
        const AreaItem* name = Text(row.name);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->y1, title->y1);
        EXPECT_EQ(name->x1, 580);
    }
    EXPECT_EQ(Text("leer"), nullptr);
    ASSERT_NE(Text("Lastkombination 3"), nullptr);
    int names = 0;
    for (const AreaItem* i : Items(kItemText))
        if (i->x1 == 580) ++names;
    EXPECT_EQ(names, 3);  // the heading and two names: the case without one shows none

    // Both sides: the names stand right of the left side's column.
    record->side[1].present = 1;
    Build();
    ASSERT_NE(Text("Schnee"), nullptr);
    EXPECT_EQ(Text("Schnee")->x1, 780);

    // No case has a name: no name column.
    for (int k = 0; k < record->loads.count; ++k) {
        JointLoadCase& c = record->loads.cases_a[k];
        std::snprintf(c.name, sizeof c.name, "%-40s", "");
    }
    Build();
    EXPECT_EQ(Text("Bezeichnung"), nullptr);
}

// The load table grew on its page after the last design run (ten rows
// appended): the page shows the combinations the run computed and reads no
// result past them.
TEST_F(ResultsPage, ATableGrownSinceTheRunShowsOnlyTheComputedCombinations) {
    Case().U_a[kSideRight] = 0.5;
    JointLoads_Alloc(&record->loads, 11, kLoadTableFirst);
    EXPECT_EQ(record->results_count, 1);
    Build();
    EXPECT_NE(Text("Lastkombination 1"), nullptr);
    EXPECT_EQ(Text("Lastkombination 2"), nullptr);
    CombinationResults_Alloc(record.get());
    EXPECT_EQ(record->results_count, 11);
    Build();
    EXPECT_NE(Text("Lastkombination 11"), nullptr);
}

TEST_F(ResultsPage, CheckRowsAppearOnlyWithAValue) {
    record->side[1].present = 1;
    Case().U_sigma[0] = 0.40;
    Case().U_a[0] = 0.50;
    Case().U_v[0] = 0.005;  // both sides within 0.01: hidden
    Case().U_v[1] = -0.005;
    Case().U_t[1] = 0.30;   // the left side only
    Case().U_w[0] = -0.2;   // a check without result: the red field, no percent
    Build();
    EXPECT_EQ(Text("Querkraftanschluss"), nullptr);
    const AreaItem* tension = Text("Normalkraftanschluss");
    ASSERT_NE(tension, nullptr);
    EXPECT_EQ(tension->y1, 97);  // 17 below the combination
    EXPECT_NE(Text("30%"), nullptr);
    EXPECT_EQ(Right(Text("30%")), 392);  // the left side's column comes first
    EXPECT_EQ(Bar_Length(400, 97), 30);
    const AreaItem* welds = Text(cp850("Schweißnähte"));
    ASSERT_NE(welds, nullptr);
    EXPECT_EQ(welds->y1, 114);
    EXPECT_TRUE(Red_Field(600, 114));
    EXPECT_EQ(Text("-20%"), nullptr);
    EXPECT_NE(Text("Querschnitt"), nullptr);
}

// The bolts under shear and normal force at once have a row of their own:
// their utilisation is neither the shear nor the tying connection's.
TEST_F(ResultsPage, TheBoltsUnderBothForcesHaveTheirOwnRow) {
    Case().U_a[0] = 0.58;
    Case().U_v[0] = 0.34;
    Case().U_t[0] = 0.04;
    Case().U_vN_bolts[0] = 0.58;
    Build();
    const AreaItem* bolts = Text("Schrauben (V und N)");
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->y1, 131);  // below the shear and the tying rows
    EXPECT_NE(Text("58%"), nullptr);
    EXPECT_NE(Text("34%"), nullptr);
    EXPECT_NE(Text("4%"), nullptr);
    // Without such a check the row is not there.
    Case().U_vN_bolts[0] = 0.0;
    Build();
    EXPECT_EQ(Text("Schrauben (V und N)"), nullptr);
}

// A compression was checked against the compression resistances: the
// normal-force row says so, for the one side in compression when the other
// is in tension. The sign comes from the load table in force.
TEST_F(ResultsPage, TheNormalForceRowNamesACompression) {
    record->side[1].present = 1;
    Case().U_t[0] = 1.909;
    Case().U_t[1] = 0.40;
    struct Row {
        double N1, N2;
        const char* label;
    };
    const Row kRows[] = {
        {100e3, 20e3, "Normalkraftanschluss"},
        {-100e3, -20e3, "Normalkraftanschluss (Druck)"},
        {-100e3, 20e3, "Normalkraft (Druck rechts)"},
        {100e3, -20e3, "Normalkraft (Druck links)"},
        {-0.005, 20e3, "Normalkraftanschluss"},  // no force to speak of
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.label);
        record->loads.cases_a[0].N1 = row.N1;
        record->loads.cases_a[0].N2 = row.N2;
        Build();
        const AreaItem* label = Text(row.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->y1, 97);
    }
    // A side without a value in the row does not count.
    Case().U_t[1] = 0.0;
    record->loads.cases_a[0].N1 = -100e3;
    record->loads.cases_a[0].N2 = 20e3;
    Build();
    EXPECT_NE(Text("Normalkraftanschluss (Druck)"), nullptr);
}

// The connection's resistance could not be determined (one bolt row cannot
// take the eccentricity moment): the share of the main-beam leg stored before
// is no utilisation of the connection, and its rows show the red field, not
// a green 9 %. The cross-section row keeps its value.
TEST_F(ResultsPage, AConnectionWithoutResultShowsNoPartialUtilisation) {
    Case().U_a[0] = -1.0;
    Case().U_v[0] = 0.09;
    Case().U_t[0] = 0.13;
    Case().U_sigma[0] = 0.17;
    Build();
    ASSERT_NE(Text("Querkraftanschluss"), nullptr);
    EXPECT_EQ(Text("9%"), nullptr);
    EXPECT_EQ(Text("13%"), nullptr);
    EXPECT_TRUE(Red_Field(400, Text("Querkraftanschluss")->y1));
    EXPECT_TRUE(Red_Field(400, Text("Normalkraftanschluss")->y1));
    EXPECT_NE(Text("17%"), nullptr);
    EXPECT_FALSE(Red_Field(400, Text("Querschnitt")->y1));
}

TEST_F(ResultsPage, AResultFlagShowsTheRedFieldWithoutPercent) {
    record->side[1].present = 1;
    Case().U_sigma[0] = Case().U_sigma[1] = 0.40;
    Case().U_a[0] = Case().U_a[1] = 0.50;
    Case().flags = kResultLeftNotVerified;
    Build();
    EXPECT_TRUE(Red_Field(400, 80));   // left column
    EXPECT_FALSE(Red_Field(600, 80));  // right column
    const AreaItem* right = Text("50%");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(Right(right), 592);
}

TEST_F(ResultsPage, TheWarningFollowsTheTolerance) {
    struct Case {
        double tolerance;
        double u_max;
        int not_provable;
        bool warned;
    };
    const Case cases[] = {{5.0, 1.04, 0, false}, {5.0, 1.06, 0, true}, {0.0, 1.0, 0, false},
                          {0.0, 1.001, 0, true}, {5.0, 0.5, 1, true},  {0.0, -0.01, 0, true}};
    const std::string warning = cp850("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tolerance << " " << c.u_max);
        record->print_control.tolerance = c.tolerance;
        record->U_max = c.u_max;
        record->not_provable = c.not_provable;
        Build();
        const AreaItem* w = Text(warning);
        EXPECT_EQ(w != nullptr, c.warned);
        if (w) {
            EXPECT_EQ(w->colour, Nearest_RGB_Color(255, 0, 0));
        }
    }
}

// The warning comes from the cases' verdict records as the list's final
// result does: a stored maximum of 0.5 does not hide a zero resistance, a
// result that could not be determined, a check not made, a requirement not
// met or a ratio beyond its band that the stored value shows as 1.
TEST_F(ResultsPage, TheWarningFollowsTheCasesVerdictRecords) {
    struct Row {
        const char* what;
        void (*record)(CaseVerdict* v);
        bool warned;
    };
    const Row rows[] = {
        {"nothing recorded", [](CaseVerdict*) {}, false},
        {"a ratio within its band", [](CaseVerdict* v) { Verdict_Record_Utilisation(v, 0, "U", 1.006, 0.01); },
         false},
        {"a ratio beyond its band", [](CaseVerdict* v) { Verdict_Record_Utilisation(v, 0, "U", 1.03, 0.01); }, true},
        {"a resistance of 0", [](CaseVerdict* v) { Verdict_Record_Resistance(v, 0, "V_Rd,1", 0.0); }, true},
        {"a marker", [](CaseVerdict* v) { Verdict_Record_Resistance(v, 0, "N_Rd,2", -1.0); }, true},
        {"a check not made", [](CaseVerdict* v) { Verdict_Record_Error(v, 0, "Datencheck"); }, true},
        {"a requirement not met", [](CaseVerdict* v) { Verdict_Record_Failure(v, kVerdictBothSides, "Naht"); },
         true},
    };
    const std::string warning = cp850("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        record->print_control.tolerance = 0.0;
        record->U_max = 0.5;
        record->not_provable = 0;
        Case().U_a[0] = 0.5;
        Case().verdict = CaseVerdict{};
        row.record(&Case().verdict);
        Build();
        EXPECT_EQ(Text(warning) != nullptr, row.warned);
    }
}

// A case that fails says why under its rows, in the list's words: "Fehler
// bei:" for a check that could not be made, "Versagen bei:" for a
// requirement not met; a case that passes says nothing.
TEST_F(ResultsPage, AFailingCaseNamesTheCheckThatFailed) {
    struct Row {
        const char* what;
        void (*record)(CaseVerdict* v);
        const char* reason;  // null: none shown
    };
    const Row rows[] = {
        {"nothing recorded", [](CaseVerdict*) {}, nullptr},
        {"a requirement not met",
         [](CaseVerdict* v) { Verdict_Record_Failure(v, kVerdictBothSides, "Schweissnaht 4.9(6)"); },
         "Versagen bei: Schweissnaht 4.9(6)"},
        {"a check not made", [](CaseVerdict* v) { Verdict_Record_Error(v, 0, "Datencheck"); },
         "Fehler bei: Datencheck (rechts)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        record->print_control.tolerance = 0.0;
        Case().U_a[0] = 0.5;
        Case().verdict = CaseVerdict{};
        row.record(&Case().verdict);
        Build();
        int reasons = 0;
        for (const AreaItem* i : Items(kItemText)) {
            if (i->text && (std::strncmp(i->text, "Fehler bei:", 11) == 0 || std::strncmp(i->text, "Versagen bei:", 13) == 0))
                ++reasons;
        }
        EXPECT_EQ(reasons, row.reason != nullptr ? 1 : 0);
        if (row.reason != nullptr) {
            EXPECT_NE(Text(row.reason), nullptr);
        }
    }
}

// A load table grown since the run has no results for its new cases: the
// warning reads the cases that were computed.
TEST_F(ResultsPage, TheWarningReadsOnlyTheComputedCases) {
    Verdict_Record_Failure(&Case().verdict, kVerdictBothSides, "Naht");
    JointLoads_Alloc(&record->loads, 3, kLoadTableFirst);
    ASSERT_EQ(record->results_count, 1);
    Build();
    EXPECT_NE(Text(cp850("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!")), nullptr);
}

TEST_F(ResultsPage, OnlyTheLeftSideStandsInTheFirstColumn) {
    record->side[0].present = 0;
    record->side[1].present = 1;
    Case().U_sigma[1] = 0.61;
    Case().U_a[1] = 0.2;
    record->side[1].U_max = 0.61;
    Build();
    EXPECT_EQ(Results_Column_X(record.get(), 1), 392);
    EXPECT_EQ(Results_Column_X(record.get(), 0), -1);
    const AreaItem* head = Text("Ausnutzung links");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->x1, 370);
    EXPECT_EQ(Text("Ausnutzung rechts"), nullptr);
    // The combination row and "Gesamt", both at x 392.
    int at_392 = 0;
    for (const AreaItem* i : Items(kItemText))
        if (i->text && std::string(i->text) == "61%") at_392 += Right(i) == 392;
    EXPECT_EQ(at_392, 3);  // the combination, "Querschnitt" and "Gesamt"
    EXPECT_NE(Text("Gesamt"), nullptr);
}

// A side the combination does not load was not checked: the main beam's web
// check both sides share gives it no utilisation of its own, in the
// combination's rows or "Gesamt"; a failure of the side still shows.
TEST_F(ResultsPage, ASideWithoutALoadShowsNoUtilisation) {
    record->side[1].present = 1;
    record->loads.cases_a[0].V1z = 40000.0;  // right only
    for (int s : {0, 1}) {
        Case().U_a[s] = 0.11;   // the shared web check
        Case().U_v[s] = 0.07;
        record->side[s].U_max = 0.11;
    }
    Case().U_a[0] = 0.55;
    record->side[0].U_max = 0.55;
    Build();
    EXPECT_NE(Text("55%"), nullptr);
    EXPECT_EQ(Text("11%"), nullptr);
    for (const AreaItem* i : Items(kItemText)) {
        if (i->text && std::string(i->text) == "7%") {
            EXPECT_NE(Right(i), 392) << "a value in the left column";
        }
    }
    EXPECT_EQ(Bar_Length(400, 80), 0);

    // With a load on the left side its values stand.
    record->loads.cases_a[0].V2z = 20000.0;
    Build();
    EXPECT_NE(Text("11%"), nullptr);

    // A failure of the unloaded side stays red.
    record->loads.cases_a[0].V2z = 0.0;
    Case().flags |= kResultLeftNotVerified;
    Build();
    EXPECT_TRUE(Red_Field(400, 80));
}

// A ratio that its check's band lets pass is stored as 1; the case's verdict
// record keeps it as computed. The page shows the computed value, as the
// list does, names the band in the row's label and draws the full bar, not
// the red field of a failure. A value beyond its band stays a failure.
TEST_F(ResultsPage, TheUtilisationIsShownAsComputedWithItsBand) {
    struct Row {
        double stored;    // U_a of the case and the side's overall maximum
        double computed;  // in the verdict record
        double band;
        double tolerance;  // of the final result, percent
        const char* percent;
        const char* case_label;
        const char* overall_label;
        bool red;          // the case's field
        bool overall_red;  // the overall field
    };
    const Row rows[] = {
        // 66.6 / 66.2 = 1.006: 101 %, within the load case's 1 % band
        {1.0, 1.006, 0.01, 0.0, "101%", "Lastkombination 1  (1% Toleranz)", "Gesamt  (1% Toleranz)", false, false},
        // a bolt's band of 0.1 %: 1.0005 passes by it
        {1.0, 1.0005, 0.001, 0.0, "100%", "Lastkombination 1  (0.1% Toleranz)", "Gesamt  (0.1% Toleranz)", false,
         false},
        // 1.02 is beyond the 1 % band, but the final result's 5 % lets it
        // pass: the case's final result in the list says "(5% Toleranz)  ok",
        // and so do the case's row and the overall row
        {1.02, 1.02, 0.01, 5.0, "102%", "Lastkombination 1  (5% Toleranz)", "Gesamt  (5% Toleranz)", false, false},
        // beyond both
        {1.02, 1.02, 0.01, 0.0, "102%", "Lastkombination 1", "Gesamt", true, true},
        // nothing above 1: no band named
        {0.8, 0.8, 0.01, 0.0, "80%", "Lastkombination 1", "Gesamt", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.computed);
        Case() = CombinationResult{};
        Case().U_sigma[0] = 0.3;
        Case().U_a[0] = row.stored;
        Verdict_Record_Utilisation(&Case().verdict, 0, "Querkraftnachweis", row.computed, row.band);
        record->side[0].U_max = row.stored;
        record->U_max = row.stored;
        record->print_control.tolerance = row.tolerance;
        Build();
        const AreaItem* label = Text(row.case_label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->y1, 80);
        const AreaItem* overall = Text(row.overall_label);
        ASSERT_NE(overall, nullptr);
        const int e = overall->y1;
        // the combination row and the overall row both show the computed value
        int shown = 0;
        for (const AreaItem* i : Items(kItemText)) shown += i->text && std::string(row.percent) == i->text;
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(Red_Field(400, 80), row.red);
        EXPECT_EQ(Bar_Length(400, 80), row.red ? 0 : std::min(100, static_cast<int>(row.computed * 100.0 + 0.5)));
        EXPECT_EQ(Red_Field(400, e), row.overall_red);
        EXPECT_EQ(Text("100%") != nullptr, std::string(row.percent) == "100%");  // never the stored 1.000
    }
}

// The shear row likewise: V_Ed / min V_Rd = 1.006 is stored as 1 in U_v, the
// ratio itself beside it.
TEST_F(ResultsPage, ACheckRowShowsItsRatioAsComputed) {
    Case().U_a[0] = 1.0;
    Case().U_v[0] = 1.0;
    Case().U_v_computed[0] = 1.006;
    Case().ratio_band = 0.01;
    Verdict_Record_Utilisation(&Case().verdict, 0, "Querkraftnachweis", 1.006, 0.01);
    Case().U_t[0] = 0.5;
    Case().U_t_computed[0] = 0.5;
    Build();
    const AreaItem* shear = Text("Querkraftanschluss  (1% Toleranz)");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->x1, 130);
    EXPECT_EQ(Bar_Length(400, shear->y1), 100);
    EXPECT_FALSE(Red_Field(400, shear->y1));
    const AreaItem* normal = Text("Normalkraftanschluss");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(Bar_Length(400, normal->y1), 50);
    EXPECT_EQ(Text("100%"), nullptr);
    // beyond the band: the red field, no band named
    Case().U_v[0] = Case().U_v_computed[0] = 1.02;
    Build();
    const AreaItem* failed = Text("Querkraftanschluss");
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(Red_Field(400, failed->y1));
}

TEST_F(ResultsPage, TheBarIsRoundedAndFramed) {
    struct Case {
        double u;
        int length;
        bool red;
    };
    const Case cases[] = {{0.0, 0, false}, {0.004, 0, false}, {0.455, 46, false}, {1.0, 100, false},
                          {1.0001, 0, true}, {-0.05, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        Clear_View_Area(area);
        Add_Utilisation_Bar(area, 400, 80, c.u);
        EXPECT_EQ(Bar_Length(400, 80), c.length);
        EXPECT_EQ(Red_Field(400, 80), c.red);
        // The grey frame: four lines at x - 1 and x + 101.
        int frame = 0;
        for (const AreaItem* i : Items(kItemLine)) frame += i->colour == Nearest_RGB_Color(120, 120, 120);
        EXPECT_EQ(frame, 4);
    }
}

}  // namespace

namespace {

// Data the check refuses are named as the list names them: a bolt 140 mm
// down the fin plate (e_z,0 = 140 mm, the bottom edge distance negative)
// shows "Fehler in den Eingabedaten", no combination and no overload
// warning; the shipped example shows neither.
TEST_F(ResultsPage, DataTheCheckRefusesAreNamedAsADataError) {
    const std::string refused = "Fehler in den Eingabedaten (s. Druckliste) !!";
    const std::string overload = cp850("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!");
    for (double e_z0 : {0.0, 140.0}) {
        SCOPED_TRACE(e_z0);
        OwnedRecord example;
        ConnectionRecord_Init(example.get());
        const std::string input = std::string(GK_SOURCE_DIR) + "/examples/fin_plate/POS1_01.INP";
        FILE* file = std::fopen(input.c_str(), "r");
        ASSERT_NE(file, nullptr) << input;
        ASSERT_EQ(ConnectionRecord_Read(file, example.get()) & ~2, 0);
        std::fclose(file);
        if (e_z0 > 0.0) example->side[kSideRight].d_z[0] = e_z0;
        Note_Results_Data_Check(example.get());
        const double kept = example->side[kSideRight].d_z[0];
        // The record designed with nothing proven: the red field in each case.
        CombinationResults_Alloc(example.get());
        Show_Page_Results(example.get(), area, 0, 0, 1279, 1023);
        EXPECT_EQ(example->side[kSideRight].d_z[0], kept) << "the check ran on the record itself";
        EXPECT_EQ(Text(refused) != nullptr, e_z0 > 0.0);
        if (e_z0 > 0.0) {
            EXPECT_EQ(Text(overload), nullptr);
            EXPECT_TRUE(Items(kItemRect).empty()) << "a combination bar for data that were not designed";
        }
    }
    Note_Results_Data_Check(nullptr);
}

}  // namespace
