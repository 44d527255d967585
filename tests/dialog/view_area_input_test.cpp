// Input steps of scrollable view areas, driven through the window library's
// event queue: clicks on toggles, short keys, the field chain, scrolling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/field_clamps.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "dialog_fixture.h"
#include "platform/window/input.h"
#include "support/scripted_messages.h"

namespace {

class ViewAreaInput : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
    }
    // An area at (0, 0)-(400, 300) of the sheet, content not scrolled: an
    // item point (x, y) lies on the screen at (x + ox, y + oy).
    int Make_Area(int hslider = 0, int vslider = 1) {
        const int id = Define_Scrollable_View_Area(0, 0, 400, 300, hslider, vslider);
        Get_View_Area_Screen_Origin(id, &ox, &oy);
        return id;
    }
    // One click at the item point, as one input step.
    int Click(int id, int x, int y) {
        Queue_Click(x + ox, y + oy);
        return Handle_View_Area_Event(id);
    }
    int ox = 0, oy = 0;
};

std::vector<int> changes;
void Record_Change(int value, double*) { changes.push_back(value); }

TEST_F(ViewAreaInput, ACheckBoxWithoutLabelReactsOnlyOnItsMark) {
    struct Case { int dx; bool hit; };
    // xs - 20 to xs - 9 (the label's width is -9 without a label)
    const Case cases[] = {{-21, false}, {-20, true}, {-15, true}, {-9, true}, {-8, false}, {0, false}};
    for (const Case& c : cases) {
        Reset_View_Areas();
        const int id = Make_Area();
        int v = 0, on = 1;
        Add_Checkbox_to_View_Area(id, 100, 100, nullptr, 4096, 0, &v, &on);
        Update_View_Area(id);
        EXPECT_EQ(Click(id, 100 + c.dx, 95), c.hit ? 1 : 0) << c.dx;
        EXPECT_EQ(v, c.hit ? 1 : 0) << c.dx;
    }
}

TEST_F(ViewAreaInput, ACheckBoxLabelTogglesUpToItsEnd) {
    struct Case { const char* what; int x, y; bool hit; };
    // "abcd" in font 4096: 28 pixels, so the label ends at xs + 28
    const Case cases[] = {{"on the label", 110, 98, true},       {"at its end", 128, 98, true},
                          {"10 right of its end", 138, 98, false}, {"above", 110, 89, false},
                          {"on the base line + 2", 110, 102, true},  {"below", 110, 103, false}};
    for (const Case& c : cases) {
        Reset_View_Areas();
        const int id = Make_Area();
        int v = 1, on = 1;
        Add_Checkbox_to_View_Area(id, 100, 100, "abcd", 4096, 0, &v, &on);
        EXPECT_EQ(Click(id, c.x, c.y), c.hit ? 1 : 0) << c.what;
        EXPECT_EQ(v, c.hit ? 0 : 1) << c.what;
    }
}

TEST_F(ViewAreaInput, ADisabledCheckBoxIgnoresClicks) {
    const int id = Make_Area();
    int v = 0, off = 0;
    Add_Checkbox_to_View_Area(id, 100, 100, "abcd", 4096, 0, &v, &off);
    EXPECT_EQ(Click(id, 110, 98), 0);
    EXPECT_EQ(v, 0);
}

TEST_F(ViewAreaInput, ARadioButtonClickedTwiceKeepsItsValueAndCallsBackTwice) {
    const int id = Make_Area();
    int v = 0, on = 1;
    Add_Radio_Button_to_View_Area(id, 100, 100, "rechts", 4096, 0, 2, &v, &on);
    Set_Item_Change_Callback(id, Record_Change);
    changes.clear();
    EXPECT_EQ(Click(id, 110, 98), 1);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(Click(id, 110, 98), 1);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(changes, (std::vector<int>{2, 2}));
}

TEST_F(ViewAreaInput, ShortKeysStoreTheirValueOnlyWithSwitchAndTarget) {
    struct Case {
        const char* what;
        const char* switch_key;  // the user setting that is on, or null
        int key;
        bool with_target;
        int want_result;
        bool key_stays;
    };
    const Case cases[] = {
        {"Esc with its switch and a target", "UseSheetBreakShortKey", kKeyEsc, true, 1, false},
        {"Esc with its switch but no target", "UseSheetBreakShortKey", kKeyEsc, false, 0, true},
        {"Esc without its switch", "UseSheetOkShortKey", kKeyEsc, true, 0, true},
        {"Enter with its switch", "UseSheetOkShortKey", kKeyEnter, true, 1, false},
        {"F1 with its switch", "UseSheetHelpShortKey", kKeyF1, true, 1, false},
        {"another key", "UseSheetBreakShortKey", 'a', true, 0, true},
        {"all switches off", nullptr, kKeyEsc, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        Clear_Input();
        User_Setting_On(c.switch_key);
        const int id = Make_Area();
        int target = 0;
        if (c.with_target) {
            Set_View_Area_Break_Key(id, 7, &target);
            Set_View_Area_Ok_Key(id, 8, &target);
            Set_View_Area_Help_Key(id, 9, &target);
        }
        Queue_Key(c.key);
        EXPECT_EQ(Handle_View_Area_Event(id), c.want_result);
        if (c.want_result) {
            EXPECT_EQ(target, c.key == kKeyEsc ? 7 : c.key == kKeyEnter ? 8 : 9);
        }
        EXPECT_EQ(Key_Waiting(), c.key_stays ? c.key : -1);
        User_Setting_On(nullptr);
    }
}

TEST_F(ViewAreaInput, ASelectTextMarkIsResetByTheNextClickAnywhere) {
    const int id = Make_Area();
    int target = 0;
    Add_Select_Text_to_View_Area(id, 50, 50, "abc", 4096, 0, 0, 3, 5, &target);
    EXPECT_EQ(Click(id, 55, 48), 1);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(Click(id, 300, 250), 1);  // hits nothing, yet a change
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Click(id, 300, 250), 0);
}

TEST_F(ViewAreaInput, AClickRegionStoresItsValue) {
    const int id = Make_Area();
    int target = 0;
    Add_Click_Region_to_View_Area(id, 10, 10, 60, 40, 4, &target);
    EXPECT_EQ(Click(id, 70, 30), 0);
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Click(id, 60, 40), 1);
    EXPECT_EQ(target, 4);
}

TEST_F(ViewAreaInput, AnIconButtonReleasedOutsideStillStoresItsValue) {
    const int id = Make_Area();
    int target = 0, on = 1;
    Add_Icon_Button_to_View_Area(id, 100, 15, 36, 36, "Glory3.bmp", 0, 0, 0, "Hilfe", 2, &target, &on);
    Queue_Press(110 + ox, 20 + oy);
    Queue_Move(300 + ox, 200 + oy);
    Queue_Release(300 + ox, 200 + oy);
    EXPECT_EQ(Handle_View_Area_Event(id), 1);
    EXPECT_EQ(target, 2);
}

TEST_F(ViewAreaInput, ANumberFieldCloseBelowTheViewsTopIgnoresClicks) {
    struct Case { int y; bool reacts; };
    const Case cases[] = {{11, false}, {12, true}, {40, true}};
    for (const Case& c : cases) {
        Reset_View_Areas();
        Clear_Input();
        const int id = Make_Area();
        double value = 1.0;
        int on = 1;
        Add_Float_Field_to_View_Area(id, 50, c.y, &value, "%5.1f", 4096, 0, &on);
        Queue_Click(52 + ox, c.y - 3 + oy);
        TypistScreen typist("7\r");
        EXPECT_EQ(Handle_View_Area_Event(id), c.reacts ? 1 : 0) << c.y;
        EXPECT_EQ(value, c.reacts ? 7.0 : 1.0) << c.y;
    }
}

// Tab from the last field comes round to the first, as the walk without a
// field being edited does (and Shift+Tab from the first to the last): what is
// typed after the Tab goes into the field it lands on, never nowhere.
TEST_F(ViewAreaInput, MovingOnFromTheLastFieldComesRoundToTheFirst) {
    struct Case {
        const char* what;
        int clicked;  // 0 the first field, 1 the second
        const char* typed;
        double a, b;
    };
    const Case cases[] = {
        {"Tab from the last field", 1, "5\t9\r", 9.0, 5.0},
        {"Tab from the first field and on round", 0, "5\t6\t7\r", 7.0, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        const int id = Make_Area();
        double a = 1, b = 2;
        int on = 1;
        Add_Float_Field_to_View_Area(id, 50, 50, &a, "%5.1f", 4096, 0, &on);
        Set_Item_Change_Callback(id, Record_Change);
        Add_Float_Field_to_View_Area(id, 50, 80, &b, "%5.1f", 4096, 0, &on);
        Set_Item_Change_Callback(id, Record_Change);
        changes.clear();
        Queue_Click(52 + ox, 47 + 30 * c.clicked + oy);
        TypistScreen typist(c.typed);
        EXPECT_EQ(Handle_View_Area_Event(id), 1);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(changes.size(), std::string(c.typed).size() / 2);
    }
}

// Tab and Shift+Tab with no field being edited go on from the field edited
// last (after Return the chain has ended), from the first (Tab) or last
// (Shift+Tab) field when none was, coming round past either end; a disabled
// field is passed over. Any other key is not taken.
TEST_F(ViewAreaInput, TabAndShiftTabWalkThroughTheFieldsAfterReturn) {
    struct Case {
        const char* what;
        int clicked;  // the field clicked and left with Return first, -1 none
        int key;
        const char* typed;
        double want[4];
    };
    const Case cases[] = {
        {"Tab before any edit: the first field", -1, KEY_TAB, "5\r", {5, 2, 3, 4}},
        {"Shift+Tab before any edit: the last field", -1, KEY_BACKTAB, "5\r", {1, 2, 3, 5}},
        {"Tab after Return: the next field, the disabled one passed over", 0, KEY_TAB, "5\r", {7, 2, 5, 4}},
        {"Shift+Tab after Return: the field before", 2, KEY_BACKTAB, "5\r", {5, 2, 7, 4}},
        {"Tab after the last field comes round to the first", 3, KEY_TAB, "5\r", {5, 2, 3, 7}},
        {"the editor's Tab goes on from there", -1, KEY_TAB, "5\t6\t8\r", {5, 2, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_View_Areas();
        const int id = Make_Area();
        double v[4] = {1, 2, 3, 4};
        int on = 1, off = 0;
        for (int k = 0; k < 4; ++k) {
            Add_Float_Field_to_View_Area(id, 50, 50 + 30 * k, &v[k], "%5.1f", 4096, 0, k == 1 ? &off : &on);
        }
        if (c.clicked >= 0) {
            Queue_Click(52 + ox, 47 + 30 * c.clicked + oy);
            TypistScreen typist("7\r");
            Handle_View_Area_Event(id);
        }
        Post_Key(c.key);
        {
            TypistScreen typist(c.typed);
            EXPECT_EQ(Walk_View_Area_Fields_By_Key(id), 1);
        }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(v[k], c.want[k]) << "field " << k;
    }
    Reset_View_Areas();
    const int id = Make_Area();
    double a = 1;
    int on = 1;
    Add_Float_Field_to_View_Area(id, 50, 50, &a, "%5.1f", 4096, 0, &on);
    Post_Key('x');
    EXPECT_EQ(Walk_View_Area_Fields_By_Key(id), 0);
    EXPECT_EQ(hitkey(), 'x') << "another key stays waiting";
}

// A text that is no number, or a value outside the field's limits (set by
// a clamp callback or directly), is refused: the field keeps its value and
// a message names the field, the value and the limit.
TEST_F(ViewAreaInput, ANumberOutsideItsFieldsLimitsIsRefusedWithAMessage) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* keys;
        int field;  // 0 clamped to at least 0, 1 a count from 1 to 20, 2 no limits and no label
        double want;
        Lines lines;
    };
    const Case cases[] = {
        {"-5\r", 0, 10.0,
         {cp850("Dicke t_F = -5 ist kleiner als der kleinste zulässige Wert 0."), "Der Wert bleibt 10."}},
        {"abc\r", 0, 10.0, {"Dicke t_F: die Eingabe \"abc\" ist keine Zahl.", "Der Wert bleibt 10."}},
        {"inf\r", 0, 10.0, {"Dicke t_F: die Eingabe \"inf\" ist keine Zahl.", "Der Wert bleibt 10."}},
        {"0\r", 0, 0.0, {}},
        {"50\r", 1, 10.0,
         {cp850("Anzahl n_z = 50 ist größer als der größte zulässige Wert 20."), "Der Wert bleibt 10."}},
        {"0.5\r", 1, 10.0,
         {cp850("Anzahl n_z = 0.5 ist kleiner als der kleinste zulässige Wert 1."), "Der Wert bleibt 10."}},
        {"20\r", 1, 20.0, {}},
        // A count is whole: a fraction is refused, never cut.
        {"3.7\r", 1, 10.0, {"Anzahl n_z = 3.7 ist keine ganze Zahl.", "Der Wert bleibt 10."}},
        {"2.5\r", 1, 10.0, {"Anzahl n_z = 2.5 ist keine ganze Zahl.", "Der Wert bleibt 10."}},
        {"3\r", 1, 3.0, {}},
        {"x1\r", 2, 10.0, {"Eingabe: die Eingabe \"x1\" ist keine Zahl.", "Der Wert bleibt 10."}},
        {"-1e9\r", 2, -1e9, {}},
        // A table's cell is named by the caller: its header is a picture.
        {"abc\r", 3, 10.0,
         {"Lastkombination 3, Spalte V1z,Ed [kN]: die Eingabe \"abc\" ist keine Zahl.", "Der Wert bleibt 10."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Reset_View_Areas();
        const int id = Make_Area();
        double values[4] = {10.0, 10.0, 10.0, 10.0};
        int on = 1;
        Add_Text_to_View_Area(id, 10, 50, "Dicke", 4096, 0, 0);
        Add_Text_to_View_Area(id, 80, 50, "t", 4096, 0, 0);
        Add_Text_to_View_Area(id, 88, 52, "F", 4096, 0, 0);
        Add_Float_Field_to_View_Area(id, 150, 50, &values[0], "%6.1f", 4096, 0, &on);
        Set_Item_Change_Callback(id, Clamp_Non_Negative_Field);
        Add_Text_to_View_Area(id, 10, 100, "Anzahl", 4096, 0, 0);
        Add_Text_to_View_Area(id, 80, 100, "n", 4096, 0, 0);
        Add_Text_to_View_Area(id, 88, 102, "z", 4096, 0, 0);
        Add_Float_Field_to_View_Area(id, 150, 100, &values[1], "%6.0f", 4096, 0, &on);
        Set_Float_Field_Limits(id, 1.0, 20.0);
        Set_Float_Field_Whole(id);
        Add_Float_Field_to_View_Area(id, 150, 150, &values[2], "%6.1f", 4096, 0, &on);
        Add_Float_Field_to_View_Area(id, 150, 200, &values[3], "%6.1f", 4096, 0, &on);
        Set_Float_Field_Name(id, "Lastkombination 3, Spalte V1z,Ed [kN]");
        ScriptedMessages messages;
        Queue_Click(152 + ox, 50 * (c.field + 1) - 3 + oy);
        TypistScreen typist(c.keys);
        Handle_View_Area_Event(id);
        EXPECT_EQ(values[c.field], c.want);
        Lines shown;
        for (const MessageWindow& m : messages.messages()) shown.insert(shown.end(), m.lines.begin(), m.lines.end());
        EXPECT_EQ(shown, c.lines);
    }
}

// The wheel scrolls the area, three lines of 22 pixels a step, within its range.
TEST_F(ViewAreaInput, TheWheelScrollsTheArea) {
    const int id = Make_Area(1, 1);
    Add_Rect_to_View_Area(id, 0, 0, 1000, 1000, 0);  // the window library scrolls it by at most 716
    Update_View_Area(id);
    struct Case { int steps; int want_y; };
    for (const Case c : {Case{2, 132}, Case{1, 198}, Case{-4, 0}, Case{20, 716}}) {
        M_SCROLL = c.steps;
        Handle_View_Area_Event(id);
        EXPECT_EQ(View_Area(id)->scroll_y, c.want_y) << c.steps;
        EXPECT_EQ(M_SCROLL, 0);
    }
}

TEST_F(ViewAreaInput, MovingOnEditsTheNextEnabledFieldAndScrollsItIntoView) {
    const int id = Make_Area(1, 1);
    double a = 1, b = 2, c = 3;
    int on = 1, off = 0;
    Add_Float_Field_to_View_Area(id, 50, 50, &a, "%5.1f", 4096, 0, &on);
    Add_Float_Field_to_View_Area(id, 50, 80, &b, "%5.1f", 4096, 0, &off);  // passed over
    Add_Float_Field_to_View_Area(id, 50, 600, &c, "%5.1f", 4096, 0, &on);  // below the view
    Update_View_Area(id);
    Queue_Click(52 + ox, 47 + oy);
    TypistScreen typist("5\t6\r");
    EXPECT_EQ(Handle_View_Area_Event(id), 1);
    EXPECT_EQ(a, 5.0);
    EXPECT_EQ(b, 2.0);
    EXPECT_EQ(c, 6.0);
    // y 600 comes into view: 600 + 5 - (283 - 0) = 322
    EXPECT_EQ(View_Area(id)->scroll_y, 322);
}

TEST_F(ViewAreaInput, AFieldLeftOfTheViewIsScrolledToBeforeItIsEdited) {
    struct Case { int x1; int want_sx; };
    const Case cases[] = {{50, 41}, {5, 0}};
    for (const Case& c : cases) {
        Reset_View_Areas();
        const int id = Make_Area(1, 1);
        Add_Rect_to_View_Area(id, 0, 0, 2000, 200, 0);  // content wider than the view
        Update_View_Area(id);
        Scrollable_View_Area* area = View_Area(id);
        area->scroll_x = 500;
        double v = 0;
        int on = 1;
        Add_Float_Field_to_View_Area(id, c.x1, 50, &v, "%5.1f", 4096, 0, &on);
        EXPECT_EQ(Bring_Field_Into_View(area, area->last_item), 1);
        EXPECT_EQ(area->scroll_x, c.want_sx) << c.x1;
    }
}

TEST_F(ViewAreaInput, ScrollingByAnAmountStopsAtTheRangeAndReportsTheMove) {
    const int id = Make_Area(1, 1);
    Add_Rect_to_View_Area(id, 0, 0, 1000, 1000, 0);  // range 1000 - 383 by 1000 - 283
    Update_View_Area(id);
    struct Case { int from_y, dy; int want_y, want_dy; };
    const Case cases[] = {{20, -50, 0, -20}, {20, 30, 50, 30}, {700, 100, 717, 17}, {0, -5, 0, 0}};
    for (const Case& c : cases) {
        View_Area(id)->scroll_y = c.from_y;
        Update_View_Area(id);
        int dx = 0, dy = c.dy;
        Scroll_View_Area_By(id, &dx, &dy);
        EXPECT_EQ(View_Area(id)->scroll_y, c.want_y) << c.from_y << " " << c.dy;
        EXPECT_EQ(dy, c.want_dy) << c.from_y << " " << c.dy;
    }
}

TEST_F(ViewAreaInput, ScrollFractionsFollowTheRange) {
    const int id = Make_Area(1, 1);
    Add_Rect_to_View_Area(id, 0, 0, 783, 583, 0);  // ranges 400 and 300
    Set_View_Area_Scroll_Fraction(id, 0.5, 2.0);
    EXPECT_EQ(View_Area(id)->scroll_x, 200);
    EXPECT_EQ(View_Area(id)->scroll_y, 300);
    Set_View_Area_Scroll_Fraction(id, -1, 0.25);  // a negative fraction leaves its axis
    EXPECT_EQ(View_Area(id)->scroll_x, 200);
    EXPECT_EQ(View_Area(id)->scroll_y, 75);
    double fx = -1, fy = -1;
    Get_View_Area_Scroll_Fraction(id, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.5);
    EXPECT_DOUBLE_EQ(fy, 0.25);
}

TEST_F(ViewAreaInput, ScrollingToAVisibleRectangleDoesNotMove) {
    const int id = Make_Area(1, 1);
    Add_Rect_to_View_Area(id, 0, 0, 1000, 1000, 0);
    View_Area(id)->scroll_y = 100;
    Update_View_Area(id);
    Scroll_View_Area_To(id, 10, 120, 50, 200);
    EXPECT_EQ(View_Area(id)->scroll_y, 100);
    EXPECT_EQ(View_Area(id)->scroll_x, 0);
    // A rectangle below the view: its bottom comes to the view's bottom edge.
    Scroll_View_Area_To(id, 10, 500, 50, 520);
    EXPECT_EQ(View_Area(id)->scroll_y, 520 - 283);
}

TEST_F(ViewAreaInput, ARebuiltPageComesBackAtItsScrollPosition) {
    const int id = Make_Area(0, 1);
    Add_Rect_to_View_Area(id, 0, 0, 300, 1000, 0);
    View_Area(id)->scroll_y = 120;
    Update_View_Area(id);
    Clear_View_Area(id);
    Add_Rect_to_View_Area(id, 0, 0, 300, 1000, 0);
    Update_View_Area(id);
    EXPECT_EQ(View_Area(id)->scroll_y, 120);
}

TEST_F(ViewAreaInput, AChoiceLeftWithoutAChoiceKeepsItsIndexAndCallsBack) {
    const int id = Make_Area();
    ChoiceEntry entries[3] = {{0, "S235"}, {0, "S355"}, {0, "S460"}};
    int index = 1, on = 1;
    Add_Choice_Field_to_View_Area(id, 50, 50, entries, 4096, 8, 3, &index, &on);
    Set_Item_Change_Callback(id, Record_Change);
    changes.clear();
    EXPECT_EQ(Click(id, 60, 47), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

}  // namespace
