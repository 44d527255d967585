// The free-definition pages of concrete and reinforcing steel: what the
// fields show while a sheet is open, what they store when it ends, and that
// a sheet opens on the record as it is.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/area_items.h"
#include "material_forms/grade_parameter_pages.h"
#include "dialog/kit_fields.h"
#include "dialog/register_sheet.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "dialog/dialog_fixture.h"
#include "material/concrete_grades.h"
#include "support/scripted_sheets.h"

namespace {

class ParameterPages : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Reset_Register_Sheets();
        Reset_Grade_Parameter_Pages();
    }
    void TearDown() override {
        Reset_Grade_Parameter_Pages();
        Reset_Register_Sheets();
        DialogTest::TearDown();
    }
};

// The number fields of the open sheet's page by their row y: what they
// show, formatted as the field formats them, and their doubles.
struct ShownField {
    std::string text;
    double* value;
};
std::vector<std::pair<int, ShownField>> fields;
void Look_At_Fields() {
    fields.clear();
    for (int id = 0; id < kMaxViewAreas; ++id) {
        if (View_Area(id) == nullptr) continue;
        for (const AreaItem* item = View_Area(id)->first_item; item; item = item->next) {
            if (item->kind != kItemFloatField || item->value == nullptr) continue;
            char shown[64];
            std::snprintf(shown, sizeof shown, item->text, *item->value);
            fields.push_back({item->y1, ShownField{shown, item->value}});
        }
    }
}
ShownField* Field_At(int y) {
    for (auto& [fy, f] : fields)
        if (fy == y) return &f;
    return nullptr;
}

// The concrete page draws its block at (20, 0): rows at 57, 80, 103, 126,
// 149, 172 and 207.
TEST_F(ParameterPages, TheConcretePageShowsDisplayUnitsAndStoresTheStoredOnes) {
    ConcreteGrade rec;
    Init_Concrete_Grade(&rec, 4, 0, 2200.0);  // C30/37, E automatic
    ASSERT_DOUBLE_EQ(rec.fck, 30000.0);
    rec.eps_cu2 = -0.0035;
    rec.eps_c2 = -0.002;
    std::vector<std::pair<int, std::string>> shown;
    ScriptedSheets user({200});
    user.On_Edit([&](int) {
        Look_At_Fields();
        for (auto& [y, f] : fields) shown.emplace_back(y, f.text);
        // The user types 3.0 for eps_c2u and 2500 for the density.
        *Field_At(149)->value = 3.0;
        *Field_At(57)->value = 2500.0;
        Clamp_Registered_Float(Field_At(57)->value);
    });
    Edit_Free_Concrete_Sheet(&rec);
    // E_cm = 9.5e6 · ∛38 · (0.8 + 38/440) kN/m² = 31 938 766 · 0.8863636 = 28 309 361 kN/m²,
    // shown as 28309.4 MN/m².
    const std::vector<std::pair<int, std::string>> want = {
        {57, "  2200.0"}, {80, "   0.850"}, {103, "   30.00"}, {126, "   2.000"},
        {149, "   3.500"}, {172, "    2.00"}, {207, " 28309.4"},
    };
    EXPECT_EQ(shown, want);
    EXPECT_DOUBLE_EQ(rec.fck, 30000.0);
    EXPECT_DOUBLE_EQ(rec.eps_cu2, -0.003);  // 3.0 ‰ of a negative strain
    EXPECT_DOUBLE_EQ(rec.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(rec.density, 2200.0);  // 2500 clamped
    EXPECT_NEAR(rec.E, 28309361.0, 1.0);
    EXPECT_NEAR(rec.E, Concrete_E_Modulus(30000.0), 1e-6);
    EXPECT_EQ(Display_Factor_Count(), 0);
}

TEST_F(ParameterPages, ADensityBelowTheLimitIsRaisedTo500) {
    ConcreteGrade rec;
    Init_Concrete_Grade(&rec, 3, 0, 2200.0);
    ScriptedSheets user({200});
    user.On_Edit([&](int) {
        Look_At_Fields();
        *Field_At(57)->value = 400.0;
        Clamp_Registered_Float(Field_At(57)->value);
    });
    Edit_Free_Concrete_Sheet(&rec);
    EXPECT_DOUBLE_EQ(rec.density, 500.0);
}

// The steel page draws its block at (20, 15): rows at 38, 61, 84, 107.
TEST_F(ParameterPages, TheSteelPageShowsMegapascalsAndPerMille) {
    RebarGrade rec;
    Init_Rebar_Grade(&rec, 0);  // BSt 500 (A): 500000, 525000 kN/m², 0.025, 2e8 kN/m²
    const RebarGrade before = rec;
    std::vector<std::pair<int, std::string>> shown;
    ScriptedSheets user({100});
    user.On_Edit([&](int) {
        Look_At_Fields();
        for (auto& [y, f] : fields) shown.emplace_back(y, f.text);
    });
    Edit_Free_Rebar_Sheet(&rec);
    const std::vector<std::pair<int, std::string>> want = {
        {38, "  500.00"}, {61, "  525.00"}, {84, "  25.000"}, {107, "200000.0"},
    };
    EXPECT_EQ(shown, want);
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);
    // The sheet: 8 + 470 + 8 = 486 wide, 170 + 33 + 16 + 27 = 246 high.
    EXPECT_EQ(user.Seen(0).front(),
              "sheet 397,389,882,634 framed 1 movable 1 capacity 145 \"Freie Definition des Stahls\"");
}

TEST_F(ParameterPages, TheSheetsOpenOnTheRecordAndCancelRestoresIt) {
    // A free definition made earlier: f_ck 42000 kN/m², E given by hand.
    ConcreteGrade rec;
    Init_Concrete_Grade(&rec, 3, 0, 2200.0);
    rec.fck = 42000.0;
    rec.derived = 0;
    rec.E = 31000000.0;
    std::string shown_fck;
    {
        ScriptedSheets user({100});
        user.On_Edit([&](int) {
            Look_At_Fields();
            shown_fck = Field_At(103)->text;
            *Field_At(103)->value = 50.0;  // edited, then cancelled
        });
        Edit_Free_Concrete_Sheet(&rec);
    }
    EXPECT_EQ(shown_fck, "   42.00");
    EXPECT_DOUBLE_EQ(rec.fck, 42000.0);
    EXPECT_DOUBLE_EQ(rec.E, 31000000.0);
    EXPECT_EQ(rec.derived, 0);
    // Confirmed, the edit stays.
    ScriptedSheets user({200});
    user.On_Edit([&](int) {
        Look_At_Fields();
        *Field_At(103)->value = 50.0;
    });
    Edit_Free_Concrete_Sheet(&rec);
    EXPECT_DOUBLE_EQ(rec.fck, 50000.0);

    RebarGrade steel;
    Init_Rebar_Grade(&steel, 1);
    steel.fyk = 600000.0;
    ScriptedSheets steel_user({100});
    Edit_Free_Rebar_Sheet(&steel);
    EXPECT_DOUBLE_EQ(steel.fyk, 600000.0);
}

TEST_F(ParameterPages, TheBlocksReportTheirHeights) {
    const int area = Define_Scrollable_View_Area(0, 0, 599, 399, 0, 0);
    Select_Button_Sheet(area);
    ConcreteGrade concrete;
    Init_Concrete_Grade(&concrete, 3, 0, 2200.0);
    RebarGrade steel;
    Init_Rebar_Grade(&steel, 0);
    Open_Kit_Level();
    EXPECT_EQ(Add_Concrete_Parameter_Fields(area, 0, 0, &concrete), 183);
    EXPECT_EQ(Add_Steel_Parameter_Fields(area, 0, 0, &steel), 107);
    Close_Kit_Level();
    EXPECT_DOUBLE_EQ(steel.fyk, 500000.0);
}

// With GK_REGISTER_PNG naming a file, a three-page sheet with the concrete
// page on show is written there as a picture, to be looked at.
ConcreteGrade picture_concrete;
void Draw_Picture_Page(int area, int) { Add_Concrete_Parameter_Fields(area, 20, 0, &picture_concrete); }

TEST_F(ParameterPages, AThreePageSheetWithTheConcretePage) {
    Init_Concrete_Grade(&picture_concrete, 4, 0, 2200.0);
    RegisterSheet sheet;
    Init_Register_Sheet(&sheet);
    std::snprintf(sheet.title, sizeof sheet.title, "Baustoffe");
    sheet.page_width = 460;
    sheet.page_height = 240;
    RegisterPage pages[3];
    Init_Register_Pages(3, pages);
    const char* tabs[] = {"Betonparameter", "Stahlparameter", "Vorbemerkung"};
    for (int i = 0; i < 3; ++i) std::snprintf(pages[i].tab_text, sizeof pages[i].tab_text, "%s", tabs[i]);
    pages[0].draw_fn = Draw_Picture_Page;
    pages[2].kind = kRegisterPageDisabled;
    const char* png = std::getenv("GK_REGISTER_PNG");
    ScriptedSheets user({100});
    int written = -1;
    user.On_Edit([&](int) {
        if (png) written = Screen_Write_PNG(png);
    });
    EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 0);
    if (png) {
        EXPECT_EQ(written, 0);
    }
    EXPECT_DOUBLE_EQ(picture_concrete.fck, 30000.0);
}

}  // namespace
