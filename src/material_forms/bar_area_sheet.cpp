// The sheet of the bar areas (see bar_area_sheet.h).
//
// Module state: the counts the sheet shows and its place on the screen.

#include "material_forms/bar_area_sheet.h"

#include <cmath>
#include <cstdio>

#include "base/bar_diameters.h"
#include "base/cp850.h"
#include "dialog/pixel_drawing.h"
#include "material/rebar.h"
#include "platform/window/drawing.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

constexpr int kSheetBars = 9;

struct SheetState {
    double counts[kSheetBars] = {};
    bool centre_known = false;
    int centre_x = 0, centre_y = 0;
};
SheetState sheet;

}  // namespace

void Set_Bar_Area_Sheet_Count(int i, double count) {
    if (i >= 0 && i < kSheetBars) sheet.counts[i] = count;
}

void Reset_Bar_Area_Sheet() { sheet = SheetState{}; }

double Bar_Area_Sheet() {
    static const char* const kLabels[kSheetBars] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                                    "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
    if (!sheet.centre_known) {
        sheet.centre_known = true;
        sheet.centre_x = NPIXEL_X() / 2;
        sheet.centre_y = NPIXEL_Y() / 2;
    }
    const int buffer = pxBuff(-1);
    int x1 = sheet.centre_x - 109, y1 = sheet.centre_y - 165;
    int x2 = sheet.centre_x + 108, y2 = sheet.centre_y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    sheet.centre_x = x1 + 109;
    sheet.centre_y = y1 + 165;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, cp850("Bew.fläche Stabstahl"), 29, 1) < 0) return -1.0;
    int left = x1, top = y1;
    for (int i = 0; i < kSheetBars; ++i) Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, kLabels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
    Draw_Funny_Text_to_PS(left + 91, top + 283, "\xB2 =", 0, 2);
    for (int i = 0; i < kSheetBars; ++i) {
        const int field = Add_Float_to_PS(left + 13, top + 42 + 25 * i, 2, "%2.0f", 1, 10, &sheet.counts[i]);
        Add_SingleStep_to_Float(field, 0.0, 1.0, 99.0);
    }
    const int cancel = Add_Single_Button_to_PS(left + 12, top + 301, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int take = Add_Single_Button_to_PS(left + 179, top + 302, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(take, cp850("übernehmen"));
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    double result = -1.0;
    for (;;) {
        double sum = 0.0;
        char text[32];
        for (int i = 0; i < kSheetBars; ++i) {
            sheet.counts[i] = std::trunc(sheet.counts[i]);
            const double area = Bars_Area(static_cast<int>(sheet.counts[i]), kStandardBarDiameters[i]);
            sum += area;
            std::snprintf(text, sizeof text, cp850("%6.2f cm²"), area * 10000.0);
            Draw_Bar_Px(left + 123, top + 54 + 25 * i, 11);
            Draw_Text_Font_Px(left + 123, top + 54 + 25 * i, text, 0, 1);
        }
        std::snprintf(text, sizeof text, cp850("%6.2f cm²"), sum * 10000.0);
        Draw_Bar_Px(left + 123, top + 283, 11);
        Draw_Text_Font_Px(left + 123, top + 283, text, 0, 1);
        const int code = Edit_Prop_Sheet();
        left = x1 + dx;
        top = y1 + dy;
        if (code == 1) break;
        if (code == 2) {
            result = sum;
            break;
        }
    }
    sheet.centre_x += dx;
    sheet.centre_y += dy;
    Undefine_Prop_Sheet();
    return result;
}
