// The table editor: rows kept as copies, the buttons of a built table, the
// row limit, sorting and filling a column, and input steps driven through
// the window library's event queue.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "dialog/table_editor.h"
#include "dialog/table_fill_dialog.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog_fixture.h"
#include "platform/window/screen.h"

namespace {

struct Load {
    char name[8];
    double value;
    int tag;
};

Load Make(double value, int tag) {
    Load l{};
    std::snprintf(l.name, sizeof l.name, "L%d", tag);
    l.value = value;
    l.tag = tag;
    return l;
}

std::vector<int> drawn_rows;  // the tags the row callback was called with
int Row_Callback(int mode, int area, int left_x, int top_y, void* record) {
    const auto* load = static_cast<const Load*>(record);
    if (mode == 1) {
        drawn_rows.push_back(load->tag);
        Add_Text_to_View_Area(area, left_x + 60, top_y + 14, load->name, 4096, 0, 0);
    }
    return 0;
}

class TableEditor : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Table_Editors();
        drawn_rows.clear();
        area = Define_Scrollable_View_Area(0, 0, 500, 400, 0, 1);
        Get_View_Area_Screen_Origin(area, &ox, &oy);
    }
    void TearDown() override {
        Reset_Table_Editors();
        DialogTest::TearDown();
    }

    // A table at first-row y 40, x 10 to 300, rows 20 high, with all four
    // elements: delete at dx 5, duplicate at dx 25, row number at dx 55, the
    // append button at dx 5 below the last row; a template row of value 7.
    int Make_Table(std::initializer_list<double> values, int limit = 0) {
        const int t = Define_Table_Editor(area, 40, 10, 300, 20, sizeof(Load), Row_Callback);
        Set_Table_Button_Offset(t, kTableDeleteButton, 5, 2);
        Set_Table_Button_Offset(t, kTableDuplicateButton, 25, 2);
        Set_Table_Button_Offset(t, kTableRowNumber, 55, 14);
        Set_Table_Button_Offset(t, kTableAppendButton, 5, 2);
        const Load blank = Make(7, 99);
        Set_Table_Default_Row(t, &blank);
        Set_Table_Max_Rows(t, limit);
        int tag = 1;
        for (double v : values) {
            const Load l = Make(v, tag++);
            Append_Table_Row(t, &l);
        }
        return t;
    }

    void Build(int t) {
        Clear_View_Area(area);
        drawn_rows.clear();
        Build_Table_Items(t);
        Update_View_Area(area);
    }

    // One input step with a click at the item point (x, y).
    int Click(int t, int x, int y) {
        Queue_Click(x + ox, y + oy);
        return Handle_Table_Event(t);
    }

    std::vector<int> Tags(int t) {
        std::vector<int> tags;
        for (void* r = First_Table_Row(t); r; r = Next_Table_Row(t)) tags.push_back(static_cast<Load*>(r)->tag);
        return tags;
    }
    std::vector<double> Values(int t) {
        std::vector<double> values;
        for (void* r = First_Table_Row(t); r; r = Next_Table_Row(t)) values.push_back(static_cast<Load*>(r)->value);
        return values;
    }

    // Items of one kind in the area, in order.
    std::vector<const AreaItem*> Items(int kind) {
        std::vector<const AreaItem*> found;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kind) found.push_back(i);
        return found;
    }
    // Click regions whose target is not a column (rows, append).
    int Regions_At_Y(int y) {
        int n = 0;
        for (const AreaItem* i : Items(kItemClickRegion))
            if (i->y1 == y) ++n;
        return n;
    }

    int area = -1;
    int ox = 0, oy = 0;
};

TEST_F(TableEditor, RowsAreTheEditorsOwnCopies) {
    Load l = Make(3, 1);
    const int t = Define_Table_Editor(area, 40, 10, 300, 20, sizeof(Load), Row_Callback);
    Append_Table_Row(t, &l);
    l.value = 99;
    ASSERT_EQ(Table_Row_Count(t), 1);
    auto* row = static_cast<Load*>(First_Table_Row(t));
    EXPECT_EQ(row->value, 3);
    EXPECT_NE(row, &l);
    EXPECT_EQ(Table_Row_Number(t, row), 1);
    EXPECT_EQ(Table_Row_Number(t, &l), 0);
}

TEST_F(TableEditor, SlotsRunOutAtFiftyFiveAndBadIndicesDoNothing) {
    for (int i = 0; i < kMaxTableEditors; ++i)
        EXPECT_EQ(Define_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), i);
    EXPECT_EQ(Define_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), -1);
    Free_Table_Editor(17);
    EXPECT_EQ(Define_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), 17);

    const double d = 1;
    for (int bad : {-1, kMaxTableEditors, 1000}) {
        Append_Table_Row(bad, &d);
        EXPECT_EQ(Table_Row_Count(bad), 0);
        EXPECT_EQ(First_Table_Row(bad), nullptr);
        EXPECT_EQ(Add_Table_Column(bad, 0, 0, 0, nullptr, 0), nullptr);
        EXPECT_EQ(Handle_Table_Event(bad), 0);
        Build_Table_Items(bad);
    }
    Free_Table_Editor(3);
    Append_Table_Row(3, &d);  // a free slot
    EXPECT_EQ(Table_Row_Count(3), 0);
}

TEST_F(TableEditor, AFullTableShowsTheNotPossibleIconsAndNoAppendButton) {
    const int t = Make_Table({1, 2, 3}, 3);
    Build(t);
    // Per row one click region (delete); no duplicate region, no append.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Regions_At_Y(40 + 20 * n + 2), 1) << "row " << n + 1;
    EXPECT_EQ(Regions_At_Y(40 + 60 + 2), 0) << "no append button";
    // The duplicate icon's place shows the pale icon: no blue pixel in it.
    const unsigned pale = Screen_Pixel(ox + 10 + 25, oy + 40 + 2);
    EXPECT_EQ(pale, 0xD0D0D0u) << std::hex << pale;

    // Deleting a row brings both back.
    EXPECT_EQ(Click(t, 10 + 5 + 3, 40 + 20 + 2 + 5), 2);
    EXPECT_EQ(Tags(t), (std::vector<int>{1, 3}));
    Build(t);
    EXPECT_EQ(Regions_At_Y(40 + 2), 2);
    EXPECT_EQ(Regions_At_Y(40 + 40 + 2), 1) << "the append button";
}

TEST_F(TableEditor, ARowCountAboveTheLimitIsCutBeforeAnyRowIsDrawn) {
    const int t = Make_Table({1, 2, 3, 4, 5}, 3);
    Build(t);
    EXPECT_EQ(drawn_rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Table_Row_Count(t), 3);
    EXPECT_EQ(Tags(t), (std::vector<int>{1, 2, 3}));
}

TEST_F(TableEditor, ButtonsDeleteDuplicateAndAppendRows) {
    struct Case {
        const char* what;
        int x, y;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {"delete row 2", 10 + 5 + 6, 40 + 20 + 2 + 8, {1, 3}},
        {"duplicate row 1", 10 + 25 + 8, 40 + 2 + 8, {1, 1, 2, 3}},
        {"duplicate the last row", 10 + 25 + 8, 40 + 40 + 2 + 8, {1, 2, 3, 3}},
        {"append", 10 + 5 + 20, 40 + 60 + 2 + 8, {1, 2, 3, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Table_Editors();
        Clear_Input();
        const int t = Make_Table({1, 2, 3});
        Build(t);
        EXPECT_EQ(Click(t, c.x, c.y), 2);
        EXPECT_EQ(Tags(t), c.tags);
        EXPECT_EQ(Table_Row_Count(t), static_cast<int>(c.tags.size()));
    }
}

TEST_F(TableEditor, DeletingTheOnlyRowLeavesAnEmptyListWithTheAppendButtonAtTheFirstRow) {
    const int t = Make_Table({5});
    Build(t);
    EXPECT_EQ(Click(t, 10 + 5 + 3, 40 + 2 + 3), 2);
    EXPECT_EQ(Table_Row_Count(t), 0);
    EXPECT_EQ(First_Table_Row(t), nullptr);
    Build(t);
    EXPECT_TRUE(drawn_rows.empty());
    ASSERT_EQ(Regions_At_Y(40 + 2), 1);
    EXPECT_EQ(Click(t, 10 + 5 + 20, 40 + 2 + 8), 2);
    EXPECT_EQ(Tags(t), (std::vector<int>{99}));
}

TEST_F(TableEditor, AClickOutsideTheTableIsLeftToTheCaller) {
    const int t = Make_Table({1, 2});
    Build(t);
    struct Case { const char* what; int x, y; int result; };
    // The region: x 10..300, y 40..40 + (2 + 1) × 20 = 100 (edges inside).
    const Case cases[] = {{"left of it", 9, 50, 0},   {"right of it", 301, 50, 0}, {"above", 100, 39, 0},
                          {"below", 100, 101, 0},     {"its left edge", 10, 50, 1}, {"its bottom edge", 100, 100, 1}};
    for (const Case& c : cases) {
        Clear_Input();
        EXPECT_EQ(Click(t, c.x, c.y), c.result) << c.what;
    }
    EXPECT_EQ(Table_Row_Count(t), 2);
    Clear_Input();
    EXPECT_EQ(Handle_Table_Event(t), 0) << "no press at all";
}

TEST_F(TableEditor, SortingAColumnMovesWholeRecords) {
    const int t = Make_Table({3, 1, 2});
    TableColumn* column = Add_Table_Column(t, 100, 20, kColumnSortable, nullptr, offsetof(Load, value));
    ASSERT_NE(column, nullptr);
    Sort_Table_Column(t, column, 0);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Tags(t), (std::vector<int>{2, 3, 1}));
    Sort_Table_Column(t, column, 1);
    EXPECT_EQ(Values(t), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Tags(t), (std::vector<int>{1, 3, 2}));
}

TEST_F(TableEditor, FillingAColumnWritesStartPlusIncrementsAndStopsAtTheLastRow) {
    struct Case {
        const char* what;
        int first, last;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"rows 3 to 5", 3, 5, {0, 0, 10, 12, 14, 0}},
        {"rows 5 to 1000", 5, 1000, {0, 0, 0, 0, 10, 12}},
        {"the whole column", 1, 6, {10, 12, 14, 16, 18, 20}},
        {"beyond the last row", 8, 9, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Table_Editors();
        const int t = Make_Table({0, 0, 0, 0, 0, 0});
        TableColumn* column = Add_Table_Column(t, 100, 20, kColumnFillable, "%5.1f", offsetof(Load, value));
        Fill_Table_Column(t, column, c.first, c.last, 10, 2);
        EXPECT_EQ(Values(t), c.values);
    }
}

int chosen_entry = 0;
int sort_flag_seen = -1, fill_flag_seen = -1;
int Scripted_Menu(int sort_active, int fill_active) {
    sort_flag_seen = sort_active;
    fill_flag_seen = fill_active;
    return chosen_entry;
}

TEST_F(TableEditor, TheColumnIconOpensTheMenuWithItsEntriesByTheColumnsFlags) {
    Set_Table_Menu_Chooser(Scripted_Menu);
    const int t = Make_Table({3, 1, 2});
    Add_Table_Column(t, 100, 25, kColumnSortable, nullptr, offsetof(Load, value));
    Build(t);
    chosen_entry = 1;
    // The icon is centred on (100, 25), inside the band 25 above the rows.
    EXPECT_EQ(Click(t, 100, 25), 1);
    EXPECT_EQ(sort_flag_seen, 1);
    EXPECT_EQ(fill_flag_seen, 0);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3}));
    // The fill entry of a column that is not fillable does nothing.
    chosen_entry = 3;
    Clear_Input();
    EXPECT_EQ(Click(t, 100, 25), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3}));
}

TEST_F(TableEditor, MovingTheTableMovesItsColumnsAndRightEdge) {
    const int t = Make_Table({1});
    Add_Table_Column(t, 100, 25, kColumnSortable, nullptr, offsetof(Load, value));
    Move_Table_Editor(t, 140, 60);  // by (50, 100)
    Build(t);
    const std::vector<const AreaItem*> rects = Items(kItemRect);
    ASSERT_GE(rects.size(), 1u);
    EXPECT_EQ(rects[0]->x1, 60);
    EXPECT_EQ(rects[0]->x2, 350);
    EXPECT_EQ(rects[0]->y1, 140 - 6) << "the first row starts 6 higher";
    const std::vector<const AreaItem*> regions = Items(kItemClickRegion);
    ASSERT_FALSE(regions.empty());
    EXPECT_EQ(regions.back()->x1, 150 - 14);
    EXPECT_EQ(regions.back()->y1, 125 - 8);
}

TEST_F(TableEditor, FreeingAnAreasTablesReleasesTheirSlots) {
    const int other = Define_Scrollable_View_Area(0, 0, 100, 100, 0, 0);
    const int a = Make_Table({1, 2});
    const int b = Define_Table_Editor(other, 0, 0, 10, 10, 8, nullptr);
    const int c = Make_Table({3});
    Free_Area_Table_Editors(area);
    EXPECT_EQ(Table_Row_Count(a), 0);
    EXPECT_EQ(Table_Row_Count(c), 0);
    EXPECT_EQ(Define_Table_Editor(area, 0, 0, 10, 10, 8, nullptr), a);
    const double d = 4;
    Append_Table_Row(b, &d);
    EXPECT_EQ(Table_Row_Count(b), 1);
}

}  // namespace
