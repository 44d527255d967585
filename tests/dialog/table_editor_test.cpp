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
#include "platform/window/line_edit.h"
#include "platform/window/screen.h"

namespace {

struct Load {
    char name[16];  // "L" and any tag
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
    const Scrollable_View_Area* a = View_Area(area);
    Paint_View_Area(0, 0, ox, oy, ox + a->x2 - a->x1, oy + a->y2 - a->y1, a);
    EXPECT_EQ(Screen_Pixel(ox + 10 + 25, oy + 40 + 2), 0xD0D0D0) << "the pale icon's frame (208, 208, 208)";
    EXPECT_EQ(Screen_Pixel(ox + 10 + 25 + 3, oy + 40 + 2 + 2), 0x40A0C0) << "its pale blue (64, 160, 192)";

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
        const int result = Click(t, c.x, c.y);
        EXPECT_EQ(result, c.result) << c.what;
        if (result == 0) Handle_View_Area_Event(area);  // the caller's road: the press is the area's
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

// The column menu opens at the mouse: its entries are lines of 18 pixels from
// 2 below its top ("Spalte sortieren", "aufsteigend", "absteigend",
// "Spalte belegen"); an entry is clicked in its middle.
void Queue_Menu_Entry(int menu_x, int menu_y, int entry) {
    Post_Click(menu_x + 40, menu_y + 2 + 18 * entry + 9);
}

TEST_F(TableEditor, TheColumnIconOpensTheMenuWithItsEntriesByTheColumnsFlags) {
    const int t = Make_Table({3, 1, 2});
    Add_Table_Column(t, 100, 25, kColumnSortable, nullptr, offsetof(Load, value));
    Build(t);
    // The icon is centred on (100, 25), inside the band 25 above the rows.
    const int mx = ox + 100, my = oy + 25;
    Queue_Click(mx, my);
    Queue_Menu_Entry(mx, my, 1);  // "aufsteigend"
    EXPECT_EQ(Handle_Table_Event(t), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 3}));
    Queue_Click(mx, my);
    Queue_Menu_Entry(mx, my, 2);  // "absteigend"
    EXPECT_EQ(Handle_Table_Event(t), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{3, 2, 1}));
    // The fill entry of a column that is not fillable is not offered: the
    // click on it does nothing (the menu ends with nothing chosen).
    Queue_Click(mx, my);
    Queue_Menu_Entry(mx, my, 3);
    EXPECT_EQ(Handle_Table_Event(t), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Table_Row_Count(t), 3);
}

TEST_F(TableEditor, TheFillEntryFillsTheWholeColumnFromTheDialog) {
    const int t = Make_Table({0, 0, 0});
    Add_Table_Column(t, 100, 25, kColumnFillable, "%8.2f", offsetof(Load, value));
    Build(t);
    const int mx = ox + 100, my = oy + 25;
    Queue_Click(mx, my);
    Queue_Menu_Entry(mx, my, 3);           // "Spalte belegen"
    Queue_Click(802 - 46 + 10, 630 - 32 + 10);  // the fill dialog's OK: start 1, increment 0
    EXPECT_EQ(Handle_Table_Event(t), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 1, 1}));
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

namespace {

// The fill dialog on the 1280 × 1024 screen: 326 × 238 around the centre, so
// from (477, 393) to (802, 630); its view area's content starts at (482, 423).
class FillDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Undefine_Prop_Sheet();
        Reset_Table_Fill_Dialog();
    }
};

TEST_F(FillDialog, ClosingKeepsTheChoiceAndOkTakesTheRadioButtons) {
    TableFillChoice choice;
    choice.start = 10;
    choice.increment = 2;
    EXPECT_EQ(Run_Table_Fill_Dialog("%8.2f", &choice), 2) << "headless: the window closes at once";
    EXPECT_EQ(choice.whole_column, 1);

    Queue_Click(482 + 40 - 14, 423 + 52 - 4);  // "Zeilenausschnitt"
    Queue_Click(802 - 46 + 10, 630 - 32 + 10);  // OK
    EXPECT_EQ(Run_Table_Fill_Dialog("%8.2f", &choice), 1);
    EXPECT_EQ(choice.whole_column, 0);
    EXPECT_EQ(choice.first_row, 1);
    EXPECT_EQ(choice.last_row, 1000);
    EXPECT_EQ(choice.start, 10);
    EXPECT_EQ(choice.increment, 2);
}

}  // namespace

namespace {

// Types one group of keys each time a line editor opens (the input step
// empties the keyboard before it edits a field; the editor's first call is
// saving the screen under its box, one text line high).
class RowTypist : public CairoScreenDevice {
public:
    explicit RowTypist(std::vector<std::vector<int>> groups) : groups_(std::move(groups)), previous_(Screen_Device()) {
        Set_Screen_Device(this);
    }
    ~RowTypist() override { Set_Screen_Device(previous_ == this ? nullptr : previous_); }
    RowTypist(const RowTypist&) = delete;
    RowTypist& operator=(const RowTypist&) = delete;

    void Save(int x, int y, int width, int height, unsigned char* pixels) override {
        if (height <= RFONT_HEIGHT + 6) {
            ++opened;
            if (next_ < groups_.size())
                for (int k : groups_[next_++]) Post_Key(k);
        }
        CairoScreenDevice::Save(x, y, width, height, pixels);
    }
    int opened = 0;

private:
    std::vector<std::vector<int>> groups_;
    std::size_t next_ = 0;
    ScreenDevice* previous_;
};

std::vector<int> Typed(const char* text, int end_key) {
    std::vector<int> keys;
    for (const char* c = text; *c; ++c) keys.push_back(static_cast<unsigned char>(*c));
    keys.push_back(end_key);
    return keys;
}

// Rows with one number field each, the load's value, at row x + 120.
int Field_Row_Callback(int mode, int area, int left_x, int top_y, void* record) {
    auto* load = static_cast<Load*>(record);
    if (mode == 1) Add_Float_Field_to_View_Area(area, left_x + 120, top_y + 14, &load->value, "%6.1f", 4096, 0, nullptr);
    return 0;
}

}  // namespace

class TableArrowKeys : public TableEditor {
protected:
    // A table of the given values in an area of the given view height with a
    // vertical slider, first row at y 30, rows 20 high, delete buttons and
    // the append button on.
    int Make_Field_Table(std::initializer_list<double> values, int view_height) {
        Delete_View_Area(area);
        area = Define_Scrollable_View_Area(0, 0, 400, view_height, 0, 1);
        Get_View_Area_Screen_Origin(area, &ox, &oy);
        const int t = Define_Table_Editor(area, 30, 10, 300, 20, sizeof(Load), Field_Row_Callback);
        Set_Table_Button_Offset(t, kTableDeleteButton, 5, 2);
        Set_Table_Button_Offset(t, kTableAppendButton, 5, 2);
        const Load blank = Make(0, 99);
        Set_Table_Default_Row(t, &blank);
        int tag = 1;
        for (double v : values) {
            const Load l = Make(v, tag++);
            Append_Table_Row(t, &l);
        }
        Build(t);
        return t;
    }
    // A click on the number field of row n (1-based), as the area shows it now.
    int Click_Field(int t, int n) {
        int sx = 0, sy = 0;
        Get_View_Area_Scroll(area, &sx, &sy);
        return Click(t, 10 + 120 + 4, 30 + 20 * (n - 1) + 14 - 6 - sy);
    }
};

TEST_F(TableArrowKeys, CursorDownAndUpEditTheSameFieldOfTheNextOrPreviousRow) {
    struct Case {
        const char* what;
        int start_row;
        std::vector<std::vector<int>> keys;
        std::vector<double> want;
        int edits;
    };
    const Case cases[] = {
        {"down twice, then Enter", 1, {Typed("5", KEY_DOWN), Typed("6", KEY_DOWN), Typed("7", KEY_ENTER)},
         {5, 6, 7, 4}, 3},
        {"up from the third row", 3, {Typed("8", KEY_UP), Typed("9", KEY_ENTER)}, {1, 9, 8, 4}, 2},
        {"up in the first row ends there", 1, {Typed("5", KEY_UP), Typed("6", KEY_ENTER)}, {5, 2, 3, 4}, 1},
        {"down in the last row ends there: no append", 4, {Typed("5", KEY_DOWN), Typed("6", KEY_ENTER)},
         {1, 2, 3, 5}, 1},
        {"Tab is the field walk's: on to the next field", 2, {Typed("5", KEY_TAB), Typed("6", KEY_ENTER)},
         {1, 5, 6, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Table_Editors();
        Clear_Input();
        const int t = Make_Field_Table({1, 2, 3, 4}, 300);
        RowTypist typist(c.keys);
        EXPECT_EQ(Click_Field(t, c.start_row), 1);
        EXPECT_EQ(Values(t), c.want);
        EXPECT_EQ(typist.opened, c.edits);
        EXPECT_EQ(Table_Row_Count(t), 4);
        EXPECT_EQ(M_LEFT, 0) << "no press is left marked";
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0) << "the key was read and cleared";
        EXPECT_EQ(Pending_Screen_Events(), 0u);
    }
}

TEST_F(TableArrowKeys, CursorDownInTheLastVisibleRowScrollsByOneRow) {
    // View 100 high: rows at 30, 50, 70, 90 ... ; the third row's field is
    // the last the view shows whole. Down from it: the new position (row 4,
    // y 90 + 8) lies below 100 - 20 + 10, so the area scrolls by 20 and row
    // 4's field is edited; up again from there scrolls back only when near
    // the top, which it is not.
    const int t = Make_Field_Table({1, 2, 3, 4, 5, 6}, 100);
    RowTypist typist({Typed("7", KEY_DOWN), Typed("8", KEY_UP), Typed("9", KEY_ENTER)});
    EXPECT_EQ(Click_Field(t, 3), 1);
    EXPECT_EQ(Values(t), (std::vector<double>{1, 2, 9, 8, 5, 6}));
    EXPECT_EQ(typist.opened, 3);
    int sx = 0, sy = 0;
    Get_View_Area_Scroll(area, &sx, &sy);
    EXPECT_EQ(sy, 20);
}

TEST_F(TableArrowKeys, CursorUpNearTheTopOfAScrolledAreaScrollsBack) {
    const int t = Make_Field_Table({1, 2, 3, 4, 5, 6}, 100);
    Set_View_Area_Scroll_Fraction(area, 0, 1);
    Update_View_Area(area);
    int sx = 0, sy = 0;
    Get_View_Area_Scroll(area, &sx, &sy);
    ASSERT_GE(sy, 33);
    // Row n's field stands at content y 24 + 20 n; the view shows the first
    // whose field lies more than 11 below the view's top.
    const int start = (sy - 13) / 20 + 1;
    RowTypist typist({Typed("7", KEY_UP), Typed("8", KEY_ENTER)});
    EXPECT_EQ(Click_Field(t, start), 1);
    EXPECT_EQ(typist.opened, 2);
    std::vector<double> want = {1, 2, 3, 4, 5, 6};
    want[start - 1] = 7;
    want[start - 2] = 8;
    EXPECT_EQ(Values(t), want);
    int sy_after = 0;
    Get_View_Area_Scroll(area, &sx, &sy_after);
    EXPECT_EQ(sy_after, sy - 20);
}
