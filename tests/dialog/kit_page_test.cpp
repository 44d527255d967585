// One page of the widget kit painted on the headless screen: buttons with a
// tooltip shown by the hover function, labels, fields, a sketch, column
// headings and the import buttons. The picture is kept as kit_page.png in the
// test's temporary folder.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/kit_headings.h"
#include "dialog/kit_import_buttons.h"
#include "dialog/kit_sketch.h"
#include "dialog/widget_kit.h"
#include "dialog_fixture.h"
#include "platform/window/input.h"

namespace {

class KitPage : public DialogTest {
protected:
    void TearDown() override {
        while (Button_Sheet_Count() > 0) Unregister_Button_Sheet();
        // The kit is reset without writing back: the tests' variables are gone.
        DialogTest::TearDown();
    }
};

TEST_F(KitPage, APageOfWidgetsPaintsOnTheScreen) {
    const int area = Define_Scrollable_View_Area(40, 40, 840, 640, 0, 0);
    Set_View_Area_Colour(area, Nearest_RGB_Color(255, 251, 240));
    const int escape = Add_Escape_Area_to_PS(40, 40, 840, 640, 0, 5);
    int dx = 0, dy = 0;
    Register_Button_Sheet(escape, area, 40, 40, 840, 640, &dx, &dy);
    Select_Button_Sheet(area);
    Open_Kit_Level();
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 251, 240));

    int on = 1, off = 0, read_only = -1, target = 0, grade = 1, kind = 1, steel = 1, checked = 0;
    Set_Kit_Font(0x11000);
    Add_Kit_Text(20, 30, cp850("Beton und Betonstahl"), &on);
    Set_Kit_Font(0x1000);
    int x = 20;
    x += Add_Symbol_Label_to_Kit_Area(x, 70, "f", "ck", &on) + 10;
    double fck = 30000;
    x += Add_Scaled_Float_Field_to_Kit_Area(x, 70, &fck, 0.001, 8, 2, &on);
    Add_Text_to_Kit_Area(x + 3, 70, "MN/m2", 1);
    double eps = -0.0035;
    Add_Symbol_Float_Field_to_Kit_Area(20, 100, "e", "cu", &eps, -1000.0, 8, 3, "o/oo", &read_only);
    const char grades[3][10] = {"C20/25", "C30/37", "C100/115"};
    Add_Kit_Text(20, 130, "Klasse", &on);
    Add_Choice_to_Kit_Area(80, 130, grades[0], nullptr, 10, 3, &grade, &on);
    Add_Radio_to_Kit_Area(20, 160, "Normalbeton", 1, &kind, &on);
    Add_Radio_to_Kit_Area(160, 160, "Leichtbeton", 2, &kind, &on);
    Add_Check_Item_Framed(20, 190, "Stahl", &steel, &on);
    Add_Check_Item_Framed(120, 190, "Holz", &checked, &off);
    double density = 2400;
    Add_Labelled_Float_Field_to_Kit_Area(20, 220, "Rohdichte", &density, 8, 1, "kg/m3", &on);

    Add_Framed_Text_Button(area, 300, 270, 90, 0, 0, BLACK_CI, Nearest_RGB_Color(144, 144, 144), 0, "Berechnen", 3,
                           &target, 1);
    Add_Button_Tooltip("Wert\nneu berechnen", 1, 0);
    Add_Framed_Text_Button(area, 410, 270, 90, 0, 0, BLACK_CI, BLACK_CI, 0, "Aus", 4, &target, 0);

    // A sketch: a section with a hole and its dimension.
    Set_Sketch_Transform(-520, -60, 0, 1);
    Sketch_Rect_Outline(0, 0, 160, 120);
    Set_Kit_Fill_Colour(Nearest_RGB_Color(200, 200, 255));
    Sketch_Filled_Circle(80, 60, 30);
    Sketch_Circle_Item(80, 60, 30);
    Sketch_Dimension_Lines(2, 0, 120, 160, 120, 20);
    Set_Sketch_Transform(0, 0, 0, 1);
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 251, 240));

    ColumnHeadingList headings;
    Init_Column_Headings(&headings, 3);
    Add_Column_Heading(&headings, "Normalkraft", "N", "Ed", "kN", 1, 63, 5);
    Add_Column_Heading(&headings, "Querkraft", "V", "Ed", "kN", 2, 63, 5);
    Add_Column_Heading(&headings, "Moment", "M", "", "kNm", 3, 63, 5);
    Draw_Column_Headings(20, 360, &headings);
    Draw_Column_Legend(300, 330, headings.count, headings.columns);
    Free_Column_Headings(&headings);

    Add_KSV_Import_Button(20, 450, nullptr, 1, &target, &off);
    Add_ASCII_Import_Button(20, 500, nullptr, 2, &target, &on);
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
    Activate_Prop_Sheet();

    // The mouse on the "Berechnen" button: its tooltip below, its text bold.
    M_XPOS = 40 + 330;
    M_YPOS = 40 + 280;
    Draw_Button_Callback();
    const std::string png = ::testing::TempDir() + "kit_page.png";
    EXPECT_EQ(Screen_Write_PNG(png.c_str()), 0);

    // The tooltip box (white, grey edge) starts 5 pixels below the button:
    // centre trunc((300 + 388) · 0.5) = 344, top 288 + 5, on the screen + 40.
    EXPECT_EQ(Screen_Pixel(40 + 344, 40 + 293), 0x404040);
    EXPECT_EQ(Screen_Pixel(40 + 346, 40 + 296), 0xffffff);
    // The read-only field's grey box.
    EXPECT_EQ(Screen_Pixel(40 + 62, 40 + 103), 0xdcdcdc);
}

}  // namespace
