// Grade lists of concrete and reinforcing steel: their rows, colours, flags
// and codes, and the lookups between rows and codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp850.h"
#include "material_forms/grade_choices.h"
#include "material_forms/grade_parameter_pages.h"
#include "dialog/register_sheet.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "dialog/dialog_fixture.h"
#include "support/scripted_sheets.h"
#include "platform/window/colours.h"

namespace {

using GradeLists = DialogTest;

// Rows lie in one flat buffer, text_width bytes apart, and each is read up to its terminating
// zero, so row i starts at i * text_width. The returned strings are copies and stay usable after
// Free_Grade_List.
std::vector<std::string> Texts(const GradeChoiceList* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count; ++i) texts.emplace_back(list->texts + i * list->text_width);
    return texts;
}

// Checks how mode and option bits make up the list. In mode 1 the 15 normal classes are present
// even with options 0; bit 1 adds the old classes, bit 2 the lightweight ones, bit 4 the free
// definition, and a separator stands between neighbouring groups. Mode 0 gives only the old
// classes, and only with bit 1: options 7 give 5 rows, options 2 none.
TEST_F(GradeLists, ConcreteRowsByModeAndOptions) {
    struct Case {
        const char* what;
        int mode, options, rows, alpha;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        // 5 old + separator + 15 normal + separator + "frei" = 23
        {"old classes and the free definition", 1, 1 + 4, 23, 0, "B15", "frei"},
        // 15 normal + separator + 11 lightweight = 27
        {"lightweight classes", 1, 2, 27, 0, "C12/15", "LC60/66"},
        // 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35, bit 8 shows the alpha row
        {"everything", 1, 1 + 2 + 4 + 8, 35, 1, "B15", "frei"},
        {"normal classes only", 1, 0, 15, 0, "C12/15", "C100/115"},
        {"short list with the old classes", 0, 1 + 2 + 4, 5, 0, "B15", "B55"},
        {"short list without them", 0, 2, 0, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradeChoiceList* list = Build_Concrete_Grade_List(c.mode, c.options);
        ASSERT_EQ(list->count, c.rows);
        EXPECT_EQ(list->show_alpha, c.alpha);
        EXPECT_EQ(list->text_width, 9);
        // A null first marks the case with no rows, where front() and back() must not be called.
        if (c.first) {
            EXPECT_EQ(Texts(list).front(), c.first);
            EXPECT_EQ(Texts(list).back(), c.last);
        }
        Free_Grade_List(list);
    }
}

// Follows codes to rows and rows back to codes. The two directions are not exact inverses: a
// separator row gives the code of the row above it, and an unknown code gives row 0, which is also
// the row of B15.
TEST_F(GradeLists, RowsAndCodesOfTheConcreteList) {
    GradeChoiceList* list = Build_Concrete_Grade_List(1, 1 + 4);
    // The rows are 0 to 4 old, 5 separator, 6 to 20 normal, 21 separator and 22 free.
    EXPECT_EQ(Grade_List_Row(list, 20, 0), 22);  // "frei" last of 23
    EXPECT_EQ(Grade_List_Row(list, 5, 0), 6);    // C12/15 after 5 old classes and a separator
    EXPECT_EQ(Grade_List_Row(list, 99, 0), 0);   // no such code
    // Row 5 is the separator: the row above, B55, code 4, an old class.
    int code = 0;
    uint32_t flags = 0;
    Grade_List_Code(list, 5, &code, &flags);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(flags, kGradeOldConcrete);
    Grade_List_Code(list, 22, &code, &flags);
    EXPECT_EQ(code, 20);
    EXPECT_EQ(flags, kGradeFreeConcrete);
    Grade_List_Code(list, 23, &code, &flags);  // beyond the list
    EXPECT_EQ(code, -1);
    EXPECT_EQ(flags, 0u);
    // The flags pointer may be null when only the code is wanted; a row below 0 gives -1 just like
    // a row past the end.
    Grade_List_Code(list, -1, &code, nullptr);
    EXPECT_EQ(code, -1);
    // One colour per group: old classes, separator, normal classes, free definition.
    EXPECT_EQ(list->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(list->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(list->colours[6], BLACK_CI);
    EXPECT_EQ(list->colours[22], Nearest_Color_Index(0, 0, 255));
    Free_Grade_List(list);

    // The lightweight flag tells LC20/22 (code 7) from C20/25 (code 7):
    // 15 normal rows, the separator at 15, LC12/13 at 16.
    list = Build_Concrete_Grade_List(1, 2);
    // Code 5 is the first class of both groups here, so code 7 is the third row of its group: 16 +
    // 2 = 18 with the lightweight flag, 0 + 2 = 2 without it. A lookup by code alone could not
    // tell them apart.
    EXPECT_EQ(Grade_List_Row(list, 7, kGradeLightweight), 18);
    EXPECT_EQ(std::string(list->texts + 18 * 9), "LC20/22");
    EXPECT_EQ(Grade_List_Row(list, 7, 0), 2);  // C20/25
    EXPECT_EQ(list->colours[18], Nearest_Color_Index(155, 126, 66));
    Free_Grade_List(list);
    // A null list is accepted and gives row 0.
    EXPECT_EQ(Grade_List_Row(nullptr, 5, 0), 0);
}

TEST_F(GradeLists, SteelRowsByMode) {
    GradeChoiceList* list = Build_Rebar_Grade_List(0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    Free_Grade_List(list);
    list = Build_Rebar_Grade_List(1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------",
                                                     "BSt 500 (A)", "BSt 500 (B)", "-------", "frei"}));
    // The codes array holds -1 at the separators, whereas Grade_List_Code never hands out that -1
    // for them: asked for row 6 it steps up to row 5 and returns 4.
    EXPECT_EQ(std::vector<int>(list->codes, list->codes + 8), (std::vector<int>{0, 1, 2, -1, 3, 4, -1, 5}));
    EXPECT_EQ(list->flags[7], kGradeFreeSteel);
    EXPECT_EQ(list->text_width, 13);
    int code = 0;
    Grade_List_Code(list, 6, &code, nullptr);  // separator below BSt 500 (B)
    EXPECT_EQ(code, 4);
    Free_Grade_List(list);
    // Mode 2 keeps the layout of mode 1 at rows 4 and 5 but names these two steels differently.
    list = Build_Rebar_Grade_List(2);
    EXPECT_EQ(Texts(list)[4], "B500A");
    EXPECT_EQ(Texts(list)[5], "B500B");
    Free_Grade_List(list);
}

}  // namespace

namespace {

// Fixture for the grade fields drawn into a real view area. The register sheets, grade choices and
// parameter pages keep state outside the fixture, so they are reset before each test. The area has
// to be defined and selected before the kit level is opened.
class GradeFields : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Register_Sheets();
        Reset_Grade_Choices();
        Reset_Grade_Parameter_Pages();
        area = Define_Scrollable_View_Area(0, 0, 699, 499, 0, 0);
        Select_Button_Sheet(area);
        Open_Kit_Level();  // as on a sheet: the fields' factors are divided back at the end
    }
    // Undoes SetUp from the inside out: the kit level is closed while the area still exists, and
    // the base fixture goes last.
    void TearDown() override {
        Close_Kit_Level();
        Reset_Grade_Choices();
        Reset_Register_Sheets();
        DialogTest::TearDown();
    }
    // Gives each text item as "x,y text" in the order it was appended, so one string comparison
    // checks both place and wording. Items of other kinds are left out.
    std::vector<std::string> Texts_Added() const {
        std::vector<std::string> texts;
        for (const AreaItem* item = View_Area(area)->first_item; item; item = item->next)
            if (item->kind == kItemText)
                texts.push_back(std::to_string(item->x1) + "," + std::to_string(item->y1) + " " + item->text);
        return texts;
    }
    int area = -1;
};

// The value returned by Add_Steel_Grade_Field is the height used below the choice row, not
// counting the row itself. The link takes one row of 23, the four parameter fields take 107, the
// height Add_Steel_Parameter_Fields reports on its own, and an ordinary grade takes 0.
TEST_F(GradeFields, AFreeSteelShowsItsLinkOrItsFourRows) {
    GradeChoiceList* list = Build_Rebar_Grade_List(1);
    RebarGrade rec;
    Init_Rebar_Grade(&rec, 0);
    int row = 7;  // "frei"
    Set_Grade_Parameter_Link(1);
    EXPECT_EQ(Add_Steel_Grade_Field(area, 10, 20, &rec, list, &row), 23);
    const std::vector<std::string> texts = Texts_Added();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "10,43 -> Stahlparameter definieren");
    // Items pile up in the area until it is cleared; without this the field count below would also
    // walk over the items of the first drawing.
    Clear_View_Area(area);
    Set_Grade_Parameter_Link(0);
    EXPECT_EQ(Add_Steel_Grade_Field(area, 10, 20, &rec, list, &row), 107);
    int fields = 0;
    for (const AreaItem* item = View_Area(area)->first_item; item; item = item->next)
        fields += item->kind == kItemFloatField ? 1 : 0;
    EXPECT_EQ(fields, 4);
    Clear_View_Area(area);
    row = 4;  // BSt 500 (A): nothing below the choice
    EXPECT_EQ(Add_Steel_Grade_Field(area, 10, 20, &rec, list, &row), 0);
    Free_Grade_List(list);
}

// A separator carries no grade, so drawing the choice corrects the caller's row variable: 6
// becomes 5 and 3 becomes 2. Both ways of adding a choice must do this.
TEST_F(GradeFields, ASelectedSeparatorMovesUpToTheRowAbove) {
    GradeChoiceList* list = Build_Rebar_Grade_List(1);
    int row = 6;  // the separator below BSt 500 (B)
    int state = 1;
    EXPECT_GT(Add_Grade_Choice(10, 10, list, &row, &state), 0);
    EXPECT_EQ(row, 5);
    row = 3;
    Add_Steel_Grade_Choice(area, 10, 10, nullptr, list, &row);
    EXPECT_EQ(row, 2);
    Free_Grade_List(list);
}

// The extra rows depend on the selected class and on option bit 8, which turns on the alpha row
// without adding a list row. LC20/22 gets density and alpha, 23 + 23 = 46; C20/25 gets the alpha
// row alone, 23.
TEST_F(GradeFields, ALightweightConcreteAddsItsDensityAndTheAlphaRow) {
    GradeChoiceList* list = Build_Concrete_Grade_List(1, 2 + 8);
    ConcreteGrade rec;
    Init_Concrete_Grade(&rec, 2, 1, 1800.0);
    int row = Grade_List_Row(list, 7, kGradeLightweight);  // LC20/22
    // Density row 23 below the choice, alpha row 23 below that: 46.
    EXPECT_EQ(Add_Concrete_Grade_Field(area, 10, 20, &rec, list, &row), 46);
    // Only the first three texts are compared, since those of the alpha row follow them. Umlauts
    // and the superscript pass through cp850() because the items hold their texts in that code
    // page.
    const std::vector<std::string> texts = Texts_Added();
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
              (std::vector<std::string>{std::string("10,20 ") + cp850("Betongüte"), "10,43 Rohdichte",
                                        std::string("167,43 ") + cp850("kg/m³")}));
    Clear_View_Area(area);
    row = Grade_List_Row(list, 7, 0);  // C20/25: the alpha row only
    EXPECT_EQ(Add_Concrete_Grade_Field(area, 10, 20, &rec, list, &row), 23);
    Free_Grade_List(list);
}

// A click only stores a number in the link's target; the sheet is run by the next call that draws
// the field. That call must also clear the number, or every redraw would open the sheet again.
TEST_F(GradeFields, ClickingTheLinkOpensTheSheetAtTheNextDrawing) {
    GradeChoiceList* list = Build_Concrete_Grade_List(1, 4);
    ConcreteGrade rec;
    Init_Concrete_Grade(&rec, 3, 0, 2200.0);
    int row = Grade_List_Row(list, kFreeConcreteCode, 0);
    Set_Grade_Parameter_Link(1);
    EXPECT_EQ(Add_Concrete_Grade_Field(area, 10, 20, &rec, list, &row), 23);
    const AreaItem* link = nullptr;
    for (const AreaItem* item = View_Area(area)->first_item; item; item = item->next)
        if (item->kind == kItemClickRegion) link = item;
    ASSERT_NE(link, nullptr);
    *link->target = link->number;  // what the click does
    // The scripted user has to be in place before the redraw, because the sheet runs inside
    // Add_Concrete_Grade_Field.
    ScriptedSheets user({100});
    Clear_View_Area(area);
    Add_Concrete_Grade_Field(area, 10, 20, &rec, list, &row);
    EXPECT_EQ(user.Edits(), 1);
    EXPECT_EQ(Kit_Area(), area);  // the page goes on being drawn into its own area
    EXPECT_NE(View_Area(area)->first_item, nullptr);
    // The corners are inclusive: 867 - 412 + 1 = 456 wide and 659 - 364 + 1 = 296 high.
    EXPECT_EQ(user.Seen(0).front(),
              "sheet 412,364,867,659 framed 1 movable 1 capacity 145 \"Freie Definition des Betons\"");
    Clear_View_Area(area);
    Add_Concrete_Grade_Field(area, 10, 20, &rec, list, &row);  // the click was used up
    EXPECT_EQ(user.Edits(), 1);
    Free_Grade_List(list);
}

}  // namespace
