// The loads page's table built headless into a view area: its columns by
// side mode, the rows to and from the load cases, the take-back into the
// record's set, and the two imports' rules (text records, member forces of
// the selection tool) with the notes they raise.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/dialog_fixture.h"
#include "dialog/table_editor.h"
#include "dialog/view_area.h"
#include "joint/joint_loads.h"
#include "sheets/load_table.h"
#include "support/scripted_messages.h"

namespace {

class LoadTable : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Load_Table();
        Reset_Table_Editors();
        area = Define_Scrollable_View_Area(0, 0, 1200, 900, 1, 1);
    }
    void TearDown() override {
        Reset_Load_Table();
        JointLoads_Release(&set);
        DialogTest::TearDown();
    }
    // The page's table for the mode, from the set's second array, shown.
    void Build(int mode) {
        int y = 20;
        Build_Loads_Page(set.count, set.cases_b, mode, 1, 0, 0, set.lateral_shear_off, area, 10, &y, 1200);
        Show_Load_Table();
    }
    std::vector<LoadTableRow> Rows() {
        std::vector<LoadTableRow> rows;
        const int t = Shown_Load_Table();
        for (void* r = First_Table_Row(t); r; r = Next_Table_Row(t)) rows.push_back(*static_cast<LoadTableRow*>(r));
        return rows;
    }
    int Bitmaps() {
        int n = 0;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) n += i->kind == kItemBitmap;
        return n;
    }
    int area = -1;
    JointLoadSet set;
    ScriptedMessages messages;
};

TEST_F(LoadTable, ColumnsAndWidthFollowTheSidesAndTheLateralShear) {
    struct Case {
        int mode, lateral_off;
        std::vector<size_t> columns;
    };
    const Case cases[] = {
        {kSidesNone, 0, {}},
        {kSidesBoth, 1, {offsetof(LoadTableRow, N2), offsetof(LoadTableRow, V2z), offsetof(LoadTableRow, N1),
                         offsetof(LoadTableRow, V1z)}},
        {kSidesBoth, 0, {offsetof(LoadTableRow, N2), offsetof(LoadTableRow, V2z), offsetof(LoadTableRow, V2y),
                         offsetof(LoadTableRow, N1), offsetof(LoadTableRow, V1z), offsetof(LoadTableRow, V1y)}},
        {kSidesRight, 0, {offsetof(LoadTableRow, N1), offsetof(LoadTableRow, V1z), offsetof(LoadTableRow, V1y)}},
        {kSidesLeft, 1, {offsetof(LoadTableRow, N2), offsetof(LoadTableRow, V2z)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", lateral off " + std::to_string(c.lateral_off));
        int offsets[6] = {};
        const int n = Load_Table_Columns(c.mode, 0, 0, c.lateral_off, offsets);
        ASSERT_EQ(n, static_cast<int>(c.columns.size()));
        for (int k = 0; k < n; ++k) EXPECT_EQ(static_cast<size_t>(offsets[k]), c.columns[k]);
        EXPECT_EQ(Load_Table_Width(c.mode, 0, 0, c.lateral_off), 382 + 82 * n);
    }
    EXPECT_EQ(Load_Table_Columns(kSidesRight, 1, 0, 0, nullptr), 2) << "without N";
    EXPECT_EQ(Load_Table_Columns(kSidesBoth, 0, 1, 0, nullptr), 2) << "without the shears";
}

TEST_F(LoadTable, AConnectionWithoutSidesGetsNamesOnlyAndNoPicture) {
    JointLoads_Alloc(&set, 2, kLoadTableSecond);
    Build(kSidesNone);
    EXPECT_EQ(Bitmaps(), 0);
    EXPECT_EQ(Table_Row_Count(Shown_Load_Table()), 2);
    int fields = 0, names = 0;
    for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) {
        fields += i->kind == kItemFloatField;
        names += i->kind == kItemTextField;
    }
    EXPECT_EQ(fields, 0);
    EXPECT_EQ(names, 2);
    // With sides the header and the sign picture are added.
    Clear_View_Area(area);
    Build(kSidesBoth);
    EXPECT_EQ(Bitmaps(), 2);
}

TEST_F(LoadTable, RowsAreTheCasesInKilonewtonsAndGoBackInNewtons) {
    set.lateral_shear_off = 0;
    JointLoads_Alloc(&set, 2, kLoadTableSecond);
    std::snprintf(set.cases_b[1].name, sizeof set.cases_b[1].name, "G + S");
    set.cases_b[1].N1 = 1500, set.cases_b[1].V1z = 40000, set.cases_b[1].V1y = -800;
    set.cases_b[1].N2 = 2000, set.cases_b[1].V2z = 30000, set.cases_b[1].V2y = 700;
    Build(kSidesBoth);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[1].name), "G + S" + std::string(35, ' ')) << "blank-padded to 40";
    EXPECT_DOUBLE_EQ(rows[1].V1z, 40.0);
    EXPECT_DOUBLE_EQ(rows[1].V1y, -0.8);
    EXPECT_DOUBLE_EQ(rows[1].N2, 2.0);
    EXPECT_EQ(rows[1].side_mode, kSidesBoth);

    set.cases_a[0].V1z = 123;  // without a second table the first array mirrors the second
    EXPECT_EQ(Switch_Load_Table(&set), 0);
    EXPECT_EQ(Shown_Load_Table(), -1);
    EXPECT_EQ(Main_Load_Table(), -1);
    ASSERT_EQ(set.count, 2);
    EXPECT_DOUBLE_EQ(set.cases_b[1].V1z, 40000.0);
    EXPECT_DOUBLE_EQ(set.cases_b[1].V2y, 700.0);
    EXPECT_DOUBLE_EQ(set.cases_a[0].V1z, 0.0);
    EXPECT_DOUBLE_EQ(set.cases_a[1].V1z, 40000.0);
    EXPECT_EQ(Switch_Load_Table(&set), -1) << "no table shown";
}

// The table goes back into the array the design reads: the first while the
// first is in force, else the second; the other array then holds the same
// cases, so no array keeps loads the table no longer shows.
TEST_F(LoadTable, TheTableGoesBackIntoTheArrayInForceAndTheOtherMirrorsIt) {
    struct Case {
        const char* what;
        int active;
    };
    const Case cases[] = {{"first array in force", kLoadTableFirst},
                          {"second array in force", kLoadTableSecond},
                          {"no array in force", kLoadTableNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Load_Table();
        Clear_View_Area(area);
        JointLoads_Alloc(&set, 2, c.active);
        JointLoadCase* shown = c.active == kLoadTableFirst ? set.cases_a : set.cases_b;
        JointLoadCase* other = c.active == kLoadTableFirst ? set.cases_b : set.cases_a;
        other[0].V1z = 99000;  // stale: the table does not show it
        int y = 20;
        Build_Loads_Page(set.count, shown, kSidesRight, 1, 0, 0, set.lateral_shear_off, area, 10, &y, 1200);
        Show_Load_Table();
        LoadTableRow row{};
        std::memset(row.name, ' ', kLoadNameChars);
        row.V1z = 35.0;
        row.side_mode = kSidesRight;
        Append_Table_Row(Shown_Load_Table(), &row);
        ASSERT_EQ(Switch_Load_Table(&set), 0);
        ASSERT_EQ(set.count, 3);
        EXPECT_EQ(set.active, c.active) << "the take-back leaves the table in force";
        shown = c.active == kLoadTableFirst ? set.cases_a : set.cases_b;
        other = c.active == kLoadTableFirst ? set.cases_b : set.cases_a;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(shown[i].V1z, i == 2 ? 35000.0 : 0.0);
            EXPECT_DOUBLE_EQ(other[i].V1z, shown[i].V1z);
        }
    }
}

// The sign-convention picture (340 × 230) keeps clear of the table's rows.
// The table starts at x 15 and its first row at y 20 + 70 = 90, rows 22
// high, the append button's row below the last.
TEST_F(LoadTable, TheSignPictureKeepsClearOfTheRows) {
    struct Case {
        const char* what;
        int mode, lateral_off, rows, page_width;
        int x, y;
    };
    const Case cases[] = {
        // 15 + 382 + 2 · 82 = 561 and 10 apart end left of 590: its own place.
        {"a narrow table", kSidesRight, 1, 20, 1200, 590, 400},
        // 15 + 382 + 3 · 82 = 643: right of the table at 653 (to 993, with
        // the margin 1013 < 1210).
        {"a wider table", kSidesRight, 0, 20, 1200, 653, 400},
        // 15 + 382 + 6 · 82 = 889: 899 + 340 and a margin of 20 = 1259 pass
        // the page's 10 + 1239 (the main sheet's page); the rows end at 90 +
        // 22 · 21 = 552, the picture stands below at 562.
        {"a wide table", kSidesBoth, 0, 20, 1239, 590, 562},
        {"a wide table of few rows", kSidesBoth, 0, 2, 1239, 590, 400},
        {"a wide table on a wider page", kSidesBoth, 0, 20, 1400, 899, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Load_Table();
        Clear_View_Area(area);
        set.lateral_shear_off = c.lateral_off;
        JointLoads_Alloc(&set, c.rows, kLoadTableSecond);
        int y = 20;
        Build_Loads_Page(set.count, set.cases_b, c.mode, 1, 0, 0, set.lateral_shear_off, area, 10, &y, c.page_width);
        std::vector<const AreaItem*> pictures;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kItemBitmap) pictures.push_back(i);
        ASSERT_EQ(pictures.size(), 2u);
        const AreaItem* sign = pictures[1];
        EXPECT_EQ(sign->x1, c.x);
        EXPECT_EQ(sign->y1, c.y);
        EXPECT_EQ(sign->x2, c.x + 340);
        EXPECT_EQ(sign->y2, c.y + 230);
    }
}

TEST_F(LoadTable, AnEmptyTableTakenBackGivesOneBlankCase) {
    JointLoads_Alloc(&set, 3, kLoadTableSecond);
    set.cases_b[0].V1z = 5000;
    Build(kSidesRight);
    Clear_Load_Table();
    EXPECT_EQ(Table_Row_Count(Shown_Load_Table()), 0);
    ASSERT_EQ(Switch_Load_Table(&set), 0);
    ASSERT_EQ(set.count, 1);
    EXPECT_EQ(set.cases_b[0].name[0], ' ');
    for (double v : {set.cases_b[0].N1, set.cases_b[0].V1z, set.cases_b[0].V1y, set.cases_b[0].N2,
                     set.cases_b[0].V2z, set.cases_b[0].V2y})
        EXPECT_EQ(v, 0.0);
}

TEST_F(LoadTable, OtherSettingsRebuildTheTableFromItsRows) {
    set.lateral_shear_off = 0;
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    Build(kSidesBoth);
    auto* row = static_cast<LoadTableRow*>(First_Table_Row(Shown_Load_Table()));
    row->V2z = 12.5;  // typed into the table, not yet in the record
    Clear_View_Area(area);
    Build(kSidesLeft);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].V2z, 12.5);
    EXPECT_EQ(rows[0].side_mode, kSidesLeft);
}

// Text records: values per record by mode; side mode 3 fills the left cut,
// side mode 1 takes the right cut's values first.
TEST_F(LoadTable, TextRecordsFillTheColumnsOfTheirMode) {
    set.lateral_shear_off = 0;
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    struct Case {
        const char* what;
        int mode;
        int values;
        std::vector<double> record;
        LoadTableRow want;
    };
    Case cases[] = {
        {"left side only", kSidesLeft, 3, {1, 2, 3}, {}},
        {"both sides, right cut first", kSidesBoth, 6, {1, 2, 3, 4, 5, 6}, {}},
        {"right side only", kSidesRight, 3, {1, 2, 3}, {}},
    };
    cases[0].want.N2 = 1, cases[0].want.V2z = 2, cases[0].want.V2y = 3;
    cases[1].want.N1 = 1, cases[1].want.V1z = 2, cases[1].want.V1y = 3;
    cases[1].want.N2 = 4, cases[1].want.V2z = 5, cases[1].want.V2y = 6;
    cases[2].want.N1 = 1, cases[2].want.V1z = 2, cases[2].want.V1y = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Load_Table();
        Clear_View_Area(area);
        Build(c.mode);
        ASSERT_EQ(Text_Import_Values_Per_Case(), c.values);
        char names[41] = "Wind";
        EXPECT_EQ(Append_Text_Import(c.record.data(), c.values, names, 1), 0);
        const std::vector<LoadTableRow> rows = Rows();
        ASSERT_EQ(rows.size(), 2u) << "appended after the existing row";
        const LoadTableRow& r = rows[1];
        EXPECT_EQ(std::string(r.name, 4), "Wind");
        EXPECT_EQ(r.N1, c.want.N1);
        EXPECT_EQ(r.V1z, c.want.V1z);
        EXPECT_EQ(r.V1y, c.want.V1y);
        EXPECT_EQ(r.N2, c.want.N2);
        EXPECT_EQ(r.V2z, c.want.V2z);
        EXPECT_EQ(r.V2y, c.want.V2y);
    }
    // The table takes the values of the columns it was built with.
    set.lateral_shear_off = 1;
    EXPECT_EQ(Text_Import_Values_Per_Case(), 3) << "built with the V_y columns";
    Reset_Load_Table();
    Clear_View_Area(area);
    Build(kSidesRight);
    EXPECT_EQ(Text_Import_Values_Per_Case(), 2) << "N and V_z while V_y is hidden";
}

TEST_F(LoadTable, NegativeNormalForcesOfATextImportBecomeZero) {
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    set.lateral_shear_off = 1;
    Build(kSidesRight);
    const double half[] = {-0.5, 10};
    EXPECT_EQ(Append_Text_Import(half, 2, nullptr, 1), 0) << "-0.5 kN: no note";
    const double more[] = {-1.5, 10};
    EXPECT_EQ(Append_Text_Import(more, 2, nullptr, 1), 1) << "-1.5 kN: the note";
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].N1, 0.0);
    EXPECT_EQ(rows[2].N1, 0.0);
    EXPECT_EQ(rows[2].V1z, 10.0);
}

// Member forces of the selection tool: 12 values a result, per cut N, V_y,
// V_z and three moments.
struct Imported {
    std::vector<float> values;
    void Add(float N, float Vy, float Vz, float M = 0, float N2 = 0, float Vz2 = 0) {
        const float v[12] = {N, Vy, Vz, M, 0, 0, N2, 0, Vz2, 0, 0, 0};
        values.insert(values.end(), v, v + 12);
    }
    int count() const { return static_cast<int>(values.size() / 12); }
};

TEST_F(LoadTable, ImportedMomentsAndNormalForcesRaiseTheirNotes) {
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    set.lateral_shear_off = 1;
    struct Case {
        const char* what;
        float N, M;
        int moment, negative;
        const char* list;
    };
    const Case cases[] = {
        {"a moment of exactly 1 kNm", 5, 1.0f, 0, 0, ""},
        {"a moment of 1.01 kNm", 5, 1.01f, 1, 0, " 1,"},
        {"a moment of -1.01 kNm", 5, -1.01f, 1, 0, " 1,"},
        {"N of -0.5 kN", -0.5f, 0, 0, 0, ""},
        {"N of -1.5 kN", -1.5f, 0, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Load_Table();
        Clear_View_Area(area);
        Build(kSidesRight);
        Imported in;
        in.Add(c.N, 0, 20, c.M);
        LoadImportNotes notes;
        Take_Imported_Results(in.values.data(), in.count(), 1, &notes);
        EXPECT_EQ(notes.moment, c.moment);
        EXPECT_EQ(notes.negative_normal, c.negative);
        EXPECT_STREQ(notes.moment_cases, c.list);
        const std::vector<LoadTableRow> rows = Rows();
        ASSERT_EQ(rows.size(), 1u) << "the empty first row takes the case";
        EXPECT_EQ(std::string(rows[0].name, 11), "Import Lk 1");
        EXPECT_GE(rows[0].N1, 0.0);
    }
}

// A lateral shear above 1 kN that the hidden V_y columns cannot take is not
// taken, and the notes name it with its cases and the largest value: the
// member forces the user imports are never dropped without a word. With the
// columns shown every V_y is taken as imported.
TEST_F(LoadTable, AHiddenLateralShearIsKeptWhileSmallAndNamedWhenNotTaken) {
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    set.lateral_shear_off = 1;
    Build(kSidesBoth);
    Imported in;
    in.Add(0, 0.8f, 20);
    in.Add(0, 1.2f, 20);
    in.Add(0, -3.5f, 20);
    // Both cuts of case 4 hold one: the case is named once.
    in.Add(0, 2.0f, 20, 0, 0, 30);
    in.values[3 * 12 + 7] = -2.5f;
    LoadImportNotes notes;
    Take_Imported_Results(in.values.data(), in.count(), 2, &notes);
    EXPECT_EQ(notes.lateral_not_taken.due, 1);
    EXPECT_DOUBLE_EQ(notes.lateral_not_taken.largest, 3.5);
    EXPECT_STREQ(notes.lateral_not_taken.cases, " 2, 3, 4,");
    EXPECT_EQ(notes.shear_not_taken.due, 0);
    ASSERT_EQ(Switch_Load_Table(&set), 0);
    ASSERT_EQ(set.count, 4);
    EXPECT_NEAR(set.cases_b[0].V1y, 800.0, 1e-3) << "0.8 kN stays (not shown) and reaches the record";
    EXPECT_EQ(set.cases_b[1].V1y, 0.0) << "1.2 kN is not taken, and named";
    EXPECT_EQ(set.cases_b[3].V2y, 0.0);

    set.lateral_shear_off = 0;
    Reset_Load_Table();
    Clear_View_Area(area);
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    Build(kSidesBoth);
    notes = LoadImportNotes{};
    Take_Imported_Results(in.values.data(), in.count(), 2, &notes);
    EXPECT_EQ(notes.lateral_not_taken.due, 0);
    ASSERT_EQ(Switch_Load_Table(&set), 0);
    EXPECT_NEAR(set.cases_b[1].V1y, 1200.0, 1e-3);
    EXPECT_NEAR(set.cases_b[2].V1y, -3500.0, 1e-3);
    EXPECT_NEAR(set.cases_b[3].V2y, -2500.0, 1e-3);
}

TEST_F(LoadTable, ImportedCasesOverwriteLeadingEmptyRowsThenAppend) {
    JointLoads_Alloc(&set, 3, kLoadTableSecond);
    set.cases_b[1].V2z = 7000;  // the second row holds a force, the first and third none
    std::snprintf(set.cases_b[1].name, sizeof set.cases_b[1].name, "bleibt");
    Build(kSidesBoth);
    Imported in;
    for (int i = 0; i < 3; ++i) in.Add(1, 0, 10 + i, 0, 2, 30 + i);
    LoadImportNotes notes;
    Take_Imported_Results(in.values.data(), in.count(), 2, &notes);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(std::string(rows[0].name, 11), "Import Lk 1");
    EXPECT_EQ(rows[0].V1z, 10.0) << "the first cut is the right one";
    EXPECT_EQ(rows[0].V2z, 30.0);
    EXPECT_EQ(std::string(rows[1].name, 6), "bleibt");
    EXPECT_EQ(std::string(rows[2].name, 1), " ") << "an empty row after the first force stays";
    EXPECT_EQ(std::string(rows[3].name, 11), "Import Lk 2");
    EXPECT_EQ(std::string(rows[4].name, 11), "Import Lk 3");
    EXPECT_EQ(rows[4].V2z, 32.0);
}

TEST_F(LoadTable, OneCutGoesToTheLeftInLeftSideMode) {
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    Build(kSidesLeft);
    Imported in;
    in.Add(3, 0, 25);
    LoadImportNotes notes;
    Take_Imported_Results(in.values.data(), 1, 1, &notes);
    const std::vector<LoadTableRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].N2, 3.0);
    EXPECT_EQ(rows[0].V2z, 25.0);
    EXPECT_EQ(rows[0].V1z, 0.0);
}

TEST_F(LoadTable, TheMomentListStaysInsideItsBufferAtEveryAppend) {
    JointLoads_Alloc(&set, 1, kLoadTableSecond);
    Build(kSidesRight);
    Imported in;
    for (int i = 0; i < 10000; ++i) in.Add(0, 0, 5, 2.0f);
    LoadImportNotes notes;
    Take_Imported_Results(in.values.data(), in.count(), 1, &notes);
    const std::string list = notes.moment_cases;
    EXPECT_LE(list.size(), 240u);
    EXPECT_EQ(list.back(), ',') << "only whole numbers are appended";
    // " 1," ... " 9," is 27 characters, " 10," ... " 54," 45 × 4 = 180: 207;
    // " 55," ... " 62," 8 × 4 = 32 more gives 239, " 63," would pass 240.
    EXPECT_EQ(list.size(), 239u);
    EXPECT_EQ(list.substr(list.size() - 4), " 62,");
}

TEST_F(LoadTable, TheNotesAreShownInOneMessageWindow) {
    LoadImportNotes notes;
    Show_Load_Import_Notes(notes);
    EXPECT_TRUE(messages.messages().empty()) << "nothing due, nothing shown";
    notes.moment = 1;
    notes.negative_normal = 1;
    std::snprintf(notes.moment_cases, sizeof notes.moment_cases, " 2, 5,");
    Show_Load_Import_Notes(notes);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{"Lk  2, 5,",
                                        cp850("Achtung: Biegemoment überschreitet den zulässigen Wert von 1 kNm!"),
                                        cp850("Der Anschluss sollte biegesteif ausgeführt werden."),
                                        "*****************",
                                        cp850("Negative Normalkräfte (Druckkräfte) werden ignoriert.")}));
    messages.Clear();
    notes = LoadImportNotes{};
    notes.normal_ignored = 1;
    Show_Load_Import_Notes(notes);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines, (std::vector<std::string>{cp850("Normalkräfte werden ignoriert.")}));
    // Forces of left-out columns that were not taken, after the other notes.
    messages.Clear();
    notes.lateral_not_taken.due = 1;
    notes.lateral_not_taken.largest = 3.5;
    std::snprintf(notes.lateral_not_taken.cases, sizeof notes.lateral_not_taken.cases, " 2, 3,");
    Show_Load_Import_Notes(notes);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].lines,
              (std::vector<std::string>{
                  cp850("Normalkräfte werden ignoriert."), "*****************", "Lk  2, 3,",
                  cp850("Querkraft Vy,Ed bis 3.50 kN nicht übernommen: die Spalten Vy,Ed sind ausgeblendet.")}));
}

// An import may not take the table past its 10000 rows: the table editor
// would drop the rows behind the limit at its next build without a word. An
// import that does not fit is refused whole with a message.
TEST_F(LoadTable, AnImportPastTheRowLimitIsRefusedWhole) {
    set.lateral_shear_off = 1;
    struct Case {
        const char* what;
        int rows;         // in the table before; each holds a force but the first `empty`
        int empty;        // leading rows without force (the member-force import overwrites them)
        int imported;
        bool text;        // the text import (appends), else the member-force import
        bool fits;
        int rows_after;   // a refused import leaves the table as it was
        double first_V1z; // kN
        int rows_if_taken = 0;
    };
    const Case cases[] = {
        {"text records up to the limit", 9998, 0, 2, true, true, 10000, 1.0},
        {"text records one past the limit", 9999, 0, 2, true, false, 9999, 1.0, 10001},
        {"member forces into empty rows and up to the limit", 10000, 2, 2, false, true, 10000, 20.0},
        // Two cases overwrite the empty rows, the third would be row 10001.
        {"member forces one past the limit", 10000, 2, 3, false, false, 10000, 0.0, 10001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Load_Table();
        Clear_View_Area(area);
        messages.Clear();
        JointLoads_Alloc(&set, c.rows, kLoadTableSecond);
        for (int i = c.empty; i < c.rows; ++i) set.cases_b[i].V1z = 1000;
        Build(kSidesRight);
        if (c.text) {
            const std::vector<double> records(2 * c.imported, 20.0);  // N, V_z per record
            EXPECT_EQ(Append_Text_Import(records.data(), 2, nullptr, c.imported), 0);
        } else {
            Imported forces;
            for (int i = 0; i < c.imported; ++i) forces.Add(0, 0, 20);
            LoadImportNotes notes;
            Take_Imported_Results(forces.values.data(), forces.count(), 1, &notes);
        }
        const int t = Shown_Load_Table();
        EXPECT_EQ(Table_Row_Count(t), c.rows_after);
        const auto* first = static_cast<const LoadTableRow*>(First_Table_Row(t));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->V1z, c.first_V1z);
        if (c.fits) {
            EXPECT_TRUE(messages.messages().empty());
            continue;
        }
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].lines,
                  (std::vector<std::string>{
                      cp850("Nach dem Import hätte die Tabelle ") + std::to_string(c.rows_if_taken) +
                          " Lastkombinationen.",
                      cp850("Die Tabelle fasst höchstens 10000 Lastkombinationen."),
                      "Es wird nichts importiert."}));
    }
}

}  // namespace
