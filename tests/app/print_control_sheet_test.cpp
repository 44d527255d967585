// The sheet "Ausdrucksteuerung": the clamps of its fields, the detail field
// as the sheet shows it, the form by application number and the preface
// step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/print_control_sheet.h"
#include "base/cp850.h"
#include "base/memory.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/print_control.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_script.h"
#include "dialog/field_clamps.h"
#include "support/connection_fixture.h"

namespace {

using platform_test::EnvironmentOverride;

// Checks the print control sheet without a user at the screen. The clamps and the preface wrapper
// are called as plain functions; the other tests use a fixture that opens an empty sheet with a
// view area, lets the form builder fill it, and walks the area's item list to see what was
// offered. The detail choice, its number, the preface request and the line count are kept outside
// PrintControl, so a test loads or sets them before it builds the form or stores them back. The
// last test drives the whole sheet through an edit script.
TEST(FieldClamps, EachKeepsItsRange) {
    struct Case {
        const char* what;
        double* (*clamp)(double*);
        double in;
        double out;
    };
    const Case cases[] = {
        {"absolute -3.5", Clamp_Absolute, -3.5, 3.5},       {"absolute 2", Clamp_Absolute, 2.0, 2.0},
        {"zero-one 1.2", Clamp_Zero_One, 1.2, 1.0},         {"zero-one -0.1", Clamp_Zero_One, -0.1, 0.0},
        {"zero-one 0.4", Clamp_Zero_One, 0.4, 0.4},         {"non-negative -2", Clamp_Non_Negative, -2.0, 0.0},
        {"non-negative 7.5", Clamp_Non_Negative, 7.5, 7.5}, {"min-one 0.2", Clamp_Min_One, 0.2, 1.0},
        {"min-one 3", Clamp_Min_One, 3.0, 3.0},             {"zero-ten 12", Clamp_Zero_Ten, 12.0, 10.0},
        {"zero-ten -1", Clamp_Zero_Ten, -1.0, 0.0},         {"zero-ten 5", Clamp_Zero_Ten, 5.0, 5.0},
    };
    for (const Case& c : cases) {
        // The clamp works in place, so it gets a copy of the table's value; the returned pointer
        // must be the one passed in.
        double v = c.in;
        EXPECT_EQ(c.clamp(&v), &v) << c.what;
        EXPECT_EQ(v, c.out) << c.what;
    }
    // A null pointer passes through and is handed back, without a read.
    EXPECT_EQ(Clamp_Absolute(nullptr), nullptr);
    double field = -3.5;
    // The field variant takes an extra leading argument and delivers its result through the
    // pointer: -3.5 becomes 3.5.
    Clamp_Absolute_Field(0, &field);
    EXPECT_EQ(field, 3.5);
}

class PrintControlSheet : public JointTest {
protected:
    PrintControl control{};
    int area = -1;

    // The base fixture is set up first, then the shared screen, area and sheet state is reset, so
    // nothing from an earlier test remains when the new sheet and area are defined.
    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Reset_View_Areas();
        Reset_PrintControl_Sheet();
        Init_Screen_Colours();
        PrintControl_Init(&control);
        Define_Prop_Sheet(400, 200, 769, 806, 1, 1, "Ausdrucksteuerung", 20, 1);
        // The area lies within the sheet just defined (410 to 759 inside 400 to 769) and is 349
        // pixels wide; its handle is what the helpers below look up.
        area = Define_Scrollable_View_Area(410, 242, 759, 761, 0, 0);
    }
    void TearDown() override {
        PrintControl_Release(&control);
        Reset_View_Areas();
        Screen_Reset();
        JointTest::TearDown();
    }
    std::vector<std::string> Labels(int kind) const {
        std::vector<std::string> out;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kind && i->text) out.push_back(i->text);
        return out;
    }
    bool Has(int kind, const std::string& label) const {
        for (const std::string& l : Labels(kind))
            if (l == label) return true;
        return false;
    }
    // Radio buttons of one group share the variable they set, so counting the items bound to this
    // address gives the number of options offered.
    int Radios_On(const int* variable) const {
        int n = 0;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) n += i->kind == kItemRadio && i->variable == variable;
        return n;
    }
};

TEST_F(PrintControlSheet, TheDetailFieldBecomesAChoiceAndANumber) {
    struct Case {
        int detail;
        int choice;
        double number;
    };
    // A negative detail means choice 2 with its absolute value as the number: -3 gives 2 and 3.0.
    // For 0 and 1 the value is itself the choice, and the number falls back to 1.0.
    const Case cases[] = {{-3, 2, 3.0}, {1, 1, 1.0}, {0, 0, 1.0}, {-12, 2, 12.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        // Without the reset, the number of the case before could stand in for the fallback 1.0.
        Reset_PrintControl_Sheet();
        control.detail = c.detail;
        Load_Detail_Choice(&control);
        EXPECT_EQ(Detail_Choice(), c.choice);
        EXPECT_EQ(Detail_Number(), c.number);
    }
    // Leaving with choice 2 and number 7 stores -7; choice 1 stores 1; choice 0
    // stores 0 whatever the number.
    const Case leave[] = {{-7, 2, 7.0}, {1, 1, 9.0}, {0, 0, 9.0}, {-4, 2, 4.6}};
    // The last row shows that a fraction is cut off, not rounded: 4.6 is stored as -4.
    for (const Case& c : leave) {
        SCOPED_TRACE(c.detail);
        Set_Detail_Choice(c.choice, c.number);
        Store_Detail_Choice(&control);
        EXPECT_EQ(control.detail, c.detail);
    }
}

TEST_F(PrintControlSheet, ApplicationNumberSetsTheForm) {
    struct Case {
        int app;
        bool design_forces;
        int results;
        bool photo;
        const char* switch6;
    };
    const Case cases[] = {{152, true, 3, false, nullptr},
                          {157, false, 5, true, cp850("Bemessungsgrößen")},
                          {150, false, 3, false, nullptr},
                          {164, false, 5, false, "optimierte Tabelle (FEM-Ergebnisse)"},
                          {162, false, 4, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        // The override ends with the loop body, so it must stand before both the init and the
        // build of the same pass.
        EnvironmentOverride app{"KSV_APPLICATION_NUMBER", std::to_string(c.app).c_str()};
        PrintControl_Init(&control);
        // Set after the init, so that all applications are compared at one results level whatever
        // default the init chose.
        control.results_level = kResultsStandard;
        // The passes share one area, so a build has to replace the items of the one before: the
        // design forces box of 152 must be gone for 157.
        Build_PrintControl_Form(&control, area);
        EXPECT_EQ(Has(kItemCheckbox, cp850("Bemessungskräfte")), c.design_forces);
        EXPECT_EQ(Has(kItemCheckbox, "Materialsicherheitsbeiwerte"), !c.design_forces);
        EXPECT_EQ(Radios_On(&control.results_level), c.results);
        EXPECT_EQ(Has(kItemCheckbox, "fotorealistische Darstellung"), c.photo);
        // A null label means that this switch is not checked for the application, not that it must
        // be missing.
        if (c.switch6) {
            EXPECT_TRUE(Has(kItemCheckbox, c.switch6));
        }
        EXPECT_TRUE(Has(kItemCheckbox, cp850("Abschnittsnummerierung unterdrücken")));
        // 150 and 152 end with the numbering switch: no tolerance.
        EXPECT_EQ(Has(kItemText, "Toleranz im Endergebnis"), c.app != 150 && c.app != 152);
    }
}

// The number fields' ranges are their limits: a value outside is refused.
TEST_F(PrintControlSheet, TheNumberFieldsRefuseValuesOutsideTheirRanges) {
    control.graphics = 1;
    Build_PrintControl_Form(&control, area);
    struct Case {
        const double* value;
        double low, high;
    };
    // The fields are found by the address of the value they edit, not by label. HUGE_VAL as the
    // upper limit leaves the scale open upwards.
    for (const Case& c : {Case{&control.tolerance, 0.0, 10.0}, Case{&control.drawing_scale, 0.0, HUGE_VAL}}) {
        const AreaItem* field = nullptr;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (i->kind == kItemFloatField && i->value == c.value) field = i;
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->low, c.low);
        EXPECT_EQ(field->high, c.high);
    }
}

TEST_F(PrintControlSheet, TheApplication152KeepsTheStandardResultsByDefault) {
    EnvironmentOverride app{"KSV_APPLICATION_NUMBER", "152"};
    // The fixture's init ran before the override was in place, so it is repeated here.
    PrintControl_Init(&control);
    EXPECT_EQ(control.results_level, kResultsStandard);
}

TEST_F(PrintControlSheet, TabularResultsOfferTheDetailChoice) {
    control.results_level = kResultsTabular;
    // The form takes the choice from the loaded state, so loading comes before the build.
    Load_Detail_Choice(&control);
    Build_PrintControl_Form(&control, area);
    EXPECT_TRUE(Has(kItemRadio, cp850("maßgebende Lastkombination detailliert")));
    EXPECT_TRUE(Has(kItemRadio, "keine detaillierte Ausgabe"));
    int number_fields = 0;
    for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) number_fields += i->kind == kItemFloatField;
    EXPECT_EQ(number_fields, 2);  // the scale and the tolerance: choice 1 has no number
    // Only the sheet's own state changes here, not control.detail; the third number field after
    // the rebuild shows that the form follows that state.
    Set_Detail_Choice(2, 3.0);
    Build_PrintControl_Form(&control, area);
    number_fields = 0;
    for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next) number_fields += i->kind == kItemFloatField;
    EXPECT_EQ(number_fields, 3);
}

TEST_F(PrintControlSheet, APrefaceOfFourCharactersGivesNoPreface) {
    control.preface = static_cast<char*>(Track_Calloc(__FILE__, __LINE__, "PrintControl", 8, 1));
    std::strcpy(control.preface, "abcd");
    // A request serves one edit: the first call below returns 1, the later one 0.
    Request_Preface_Edit();
    // The editor (cancelled, as headless) gives the text back as it was.
    EXPECT_EQ(Edit_Preface_On_Request(&control), 1);
    // Four characters are too few to keep, so the text is dropped and the pointer cleared.
    EXPECT_EQ(control.preface, nullptr);
    EXPECT_EQ(Preface_Line_Count(), 0);
    Build_PrintControl_Form(&control, area);
    EXPECT_TRUE(Has(kItemText, "(0 Zeilen)"));
    // Without a request only the lines are counted.
    EXPECT_EQ(Edit_Preface_On_Request(&control), 0);
}

TEST_F(PrintControlSheet, AFivecharacterPrefaceStaysAndItsLinesAreCounted) {
    control.preface = static_cast<char*>(Track_Calloc(__FILE__, __LINE__, "PrintControl", 32, 1));
    std::strcpy(control.preface, "eins\nzwei\ndrei\n");
    Request_Preface_Edit();
    EXPECT_EQ(Edit_Preface_On_Request(&control), 1);
    ASSERT_NE(control.preface, nullptr);
    EXPECT_STREQ(control.preface, "eins\nzwei\ndrei\n");
    EXPECT_EQ(Preface_Line_Count(), 3);
}

TEST(PrefaceLines, LongLinesBreakAtTheirLastBlankWithin110) {
    // 130 characters: words of 9 letters and a blank (10 each).
    std::string words;
    // Fourteen words and thirteen blanks give 139 characters; the first 130 hold thirteen words,
    // each followed by a blank, with blanks at 9, 19 and so on to 129.
    for (int i = 0; i < 14; ++i) words += std::string(9, static_cast<char>('a' + i)) + (i < 13 ? " " : "");
    std::string text = words.substr(0, 130) + "\n";
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    // The wrapper writes into the buffer, turning the blank at 109 into a line end. The length
    // stays the same, and the remaining 20 characters form the second line.
    EXPECT_EQ(Wrap_Preface_Lines(buffer.data()), 2);
    const std::string wrapped(buffer.data());
    // The last blank among the first 110 characters is at index 109.
    EXPECT_EQ(wrapped.find('\n'), 109u);
    EXPECT_EQ(wrapped.substr(0, 109), words.substr(0, 109));

    // Without a blank the line stays whole and the scan ends normally.
    std::string solid = std::string(130, 'x') + "\nkurz\n";
    std::vector<char> b2(solid.begin(), solid.end());
    b2.push_back('\0');
    EXPECT_EQ(Wrap_Preface_Lines(b2.data()), 2);
    EXPECT_EQ(std::string(b2.data()), solid);

    // A last line without a line end is not measured, but it counts.
    std::string open = std::string(200, 'y') + " z";
    std::vector<char> b3(open.begin(), open.end());
    b3.push_back('\0');
    EXPECT_EQ(Wrap_Preface_Lines(b3.data()), 1);
    EXPECT_EQ(std::string(b3.data()), open);
    char two[] = "eins\nzwei";
    EXPECT_EQ(Wrap_Preface_Lines(two), 2);
    char empty[] = "";
    // Empty text and a null pointer both count as no lines.
    EXPECT_EQ(Wrap_Preface_Lines(empty), 0);
    EXPECT_EQ(Wrap_Preface_Lines(nullptr), 0);
}

TEST_F(PrintControlSheet, TheSheetEndsHeadlessKeepingTheDetail) {
    // The sheet function opens its own sheet and area, so those from the fixture are removed
    // first.
    Reset_View_Areas();
    Screen_Reset();
    control.detail = -3;
    EXPECT_EQ(PrintControl_Sheet(&control), 0);
    // The detail goes through the sheet's state and back: -3 is loaded as choice 2 with 3.0 and
    // must be stored as -3 again.
    EXPECT_EQ(control.detail, -3);
    EXPECT_EQ(Detail_Choice(), 2);
    EXPECT_EQ(Detail_Number(), 3.0);
}

// The sheet holds its widest form: with the drawing's scale and a case in
// detail shown, every item of the form (the case number's field right of
// "Lastkombination detailliert: Nr." the widest: 75 + 32 letters of 7 px +
// a blank + the field's frame, 313, and its four digits of 8 px) lies inside
// the sheet's view, which grows beyond its own 349 pixels for it. The sheet
// opens again where it was, not a pixel further left each time.
std::vector<PSSheetBox> seen_sheets;
int Look_And_Cancel(int* code) {
    // The boxes are copied while the sheet is still open, before the script ends it.
    seen_sheets = Prop_Sheet_Boxes();
    *code = 9;
    return 1;
}

TEST_F(PrintControlSheet, TheSheetHoldsItsWidestForm) {
    Reset_View_Areas();
    Screen_Reset();
    // The value -3 shows the case number's field, 1 does not; the view must be wide enough in
    // both.
    for (const int detail : {-3, 1}) {
        SCOPED_TRACE(detail);
        control.graphics = 1;
        control.results_level = kResultsTabular;
        control.detail = detail;
        std::vector<PSSheetBox> opened[2];
        for (std::vector<PSSheetBox>& boxes : opened) {
            // Emptied first, so that a script that did not run fails the size check instead of
            // passing on old boxes.
            seen_sheets.clear();
            const PSEditScript before = Set_Prop_Sheet_Edit_Script(Look_And_Cancel);
            PrintControl_Sheet(&control);
            // The previous script is put back, or later sheets would run this one too.
            Set_Prop_Sheet_Edit_Script(before);
            boxes = seen_sheets;
        }
        ASSERT_EQ(opened[0].size(), 1u);
        ASSERT_EQ(opened[1].size(), 1u);
        const PSSheetBox& sheet = opened[0][0];
        ASSERT_EQ(sheet.areas.size(), 1u);
        const PSAreaBox& view = sheet.areas[0];
        EXPECT_LE(view.content_w, view.x2 - view.x1);
        // The sum is 352, three more than the 349 pixels of the view's own width, so a view that
        // did not grow fails here.
        EXPECT_GE(view.x2 - view.x1, 313 + 32 + 7);
        // The sheet must span the middle of the screen.
        EXPECT_LT(sheet.x1, NPIXEL_X() / 2);
        EXPECT_GT(sheet.x2, NPIXEL_X() / 2);
        const PSSheetBox& again = opened[1][0];
        EXPECT_EQ(std::vector<int>({again.x1, again.y1, again.x2, again.y2}),
                  std::vector<int>({sheet.x1, sheet.y1, sheet.x2, sheet.y2}));
    }
}

}  // namespace
