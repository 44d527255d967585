// The older sheets of the typified-connection module. Every sheet has the
// same frame: its rectangle about the remembered centre, moved onto the
// screen, defined, filled, shown with the float fields taking every key,
// edited, and the centre moved by the drag afterwards.

#include "typified/typcon_older_sheets.h"

#include <cmath>

#include "base/cp850.h"
#include "material/steel_grade.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

struct Centre {
    bool set = false;
    int x = 0, y = 0;
};
Centre g_loads, g_material, g_grade;

constexpr int kGradeCodes[9] = {5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr int kSpecialGrade = 14;
constexpr int kText = 4096, kSmall = 4098;

// The sheet's frame about its centre: left/top offsets and size. Defines the
// sheet and returns its top left corner.
void Open(Centre* c, int dx1, int dy1, int dx2, int dy2, const char* title, int capacity, int* x, int* y) {
    if (!c->set) {
        c->set = true;
        c->x = NPIXEL_X() / 2;
        c->y = NPIXEL_Y() / 2;
    }
    int x1 = c->x + dx1, y1 = c->y + dy1, x2 = c->x + dx2, y2 = c->y + dy2;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    c->x = x1 - dx1;
    c->y = y1 - dy1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, capacity, 1);
    *x = x1;
    *y = y1;
}

// Shows the sheet (the drawing-buffer mode kept across it) and registers
// the drag.
void Show(int* dx, int* dy) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    const int buffer = pxBuff(-1);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(dx, dy);
}

void Close(Centre* c, int dx, int dy) {
    c->x += dx;
    c->y += dy;
    Undefine_Prop_Sheet();
}

}  // namespace

int Loads_Sheet(double values[3], int side_mode) {
    int x = 0, y = 0, dx = 0, dy = 0;
    Open(&g_loads, -119, -119, 118, 119, "Belastung", 6, &x, &y);
    const int old_break = Set_Windows_Break_Button(2);
    for (int k = 0; k < 2; ++k) {
        Draw_Funny_Text_to_PS(27 + k, 65, cp850("Anschlussquerkräfte"), kText, 2);
        Draw_Funny_Text_to_PS(27 + k, 151, cp850("Materialsicherheitsbeiwert"), kText, 2);
    }
    for (int row = 0; row < 2; ++row) {
        const int ty = 90 + 26 * row;
        Draw_Funny_Text_to_PS(27, ty, "V", kText, 2);
        Draw_Funny_Text_to_PS(37, ty + 4, "d", kSmall, 2);
        Draw_Funny_Text_to_PS(47, ty, row == 0 ? "(links)" : "(rechts)", kText, 2);
        Draw_Funny_Text_to_PS(196, 89 + 26 * row, "kN", kText, 2);
    }
    Draw_Funny_Text_to_PS(86, 173, "\xC0", kText, 2);
    Draw_Funny_Text_to_PS(96, 177, "M", kSmall, 2);
    Draw_Funny_Text_to_PS(173, 176, "-", 0, 2);
    double left = values[1], right = values[2], gamma = values[0];
    if (side_mode == 1) right = 0.0;
    if (side_mode == 2) left = 0.0;
    const int f_left = Add_Float_to_PS(x + 109, y + 76, 8, "%8.2f", 0, 0, &left);
    const int f_right = Add_Float_to_PS(x + 109, y + 102, 8, "%8.2f", 0, 0, &right);
    Add_Float_to_PS(x + 109, y + 162, 5, "%5.2f", 0, 0, &gamma);
    if (side_mode == 1) Change_Activity_PS(f_right, -1);
    if (side_mode == 2) Change_Activity_PS(f_left, -1);
    Add_Single_Button_to_PS(x + 14, y + 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + 198, y + 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x + 106, y + 210, "LOADS_016");
    msStCu(x + 22, y + 218);
    Show(&dx, &dy);
    const int code = Edit_Prop_Sheet();
    int result = 0;
    if (code == 1) {
        // An inactive side keeps the magnitude of what it held.
        values[1] = std::fabs(side_mode == 2 ? values[1] : left);
        values[2] = std::fabs(side_mode == 1 ? values[2] : right);
        values[0] = gamma;
        result = 1;
    }
    Set_Windows_Break_Button(old_break);
    Close(&g_loads, dx, dy);
    return result;
}

int Material_Data_Sheet(TypConMaterialSet* material, int set) {
    const bool short_form = set == 4;
    int x = 0, y = 0, dx = 0, dy = 0;
    Open(&g_material, -153, short_form ? -100 : -121, 152, short_form ? 100 : 121, "Materialdaten", 10, &x, &y);
    const int old_break = Set_Windows_Break_Button(6);
    const char* labels[4] = {"E-Modul", "Schubmodul", "Streckgrenze", "Streckgrenze (t>40)"};
    const int rows = short_form ? 3 : 4;
    for (int i = 0; i < rows; ++i) {
        Draw_Funny_Text_to_PS(23, 69 + 35 * i, labels[i], kText, 2);
        Draw_Funny_Text_to_PS(244, 69 + 35 * i, "N/mm", kText, 2);
        Draw_Funny_Text_to_PS(280, 65 + 35 * i, "2", kSmall, 2);
    }
    Draw_Funny_Area_to_PS(6, 11, 41, 295, short_form ? 159 : 201, 0);
    const TypConGrade& from = material->Grade[set == 1 ? 1 : (set == 2 || set == 4) ? 2 : 3];
    double E = from.E, G = from.G, fy = from.Fy, fy_thick = from.FyThick;
    Add_Float_to_PS(x + 153, y + 56, 8, "%8.1f", 0, 0, &E);
    Add_Float_to_PS(x + 153, y + 91, 8, "%8.1f", 0, 0, &G);
    Add_Float_to_PS(x + 153, y + 126, 8, "%8.1f", 0, 0, &fy);
    if (!short_form) Add_Float_to_PS(x + 153, y + 161, 8, "%8.1f", 0, 0, &fy_thick);
    const int yb = short_form ? 172 : 214;
    const int cancel = Add_Single_Button_to_PS(x + 15, y + yb, 1, 6, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 140, y + yb, "MATERIAL_000");
    Add_Single_Button_to_PS(x + 265, y + yb, 1, 8, 0, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Show(&dx, &dy);
    int result = -1;
    while (result < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 6) {
            result = 0;
        } else if (code == 8) {
            const double ratio = G != 0.0 ? E / (2.0 * G) : 0.0;
            if (ratio > 1.0 && ratio <= 1.5) {
                TypConGrade& to = material->Grade[0];
                to.E = E;
                to.G = G;
                to.Fy = fy;
                to.FyThick = fy_thick;
                result = 1;
            } else {
                PrintMessage("%s", cp850("Achtung, E-Modul oder Schubmodul haben einen \n"
                                         " mechanisch nicht sinnvollen Wert!  Bitte ändern."));
            }
        }
    }
    Set_Windows_Break_Button(old_break);
    Close(&g_material, dx, dy);
    return result;
}

int TypCon_Fill_Grade_List(int list, int code) {
    int position = 0;
    for (int i = 0; i < 9; ++i) {
        Fill_Stringlist_of_PS(list, BLACK_CI, Steel_Grade_Name(static_cast<uint32_t>(kGradeCodes[i])));
        if (kGradeCodes[i] == code) position = i;
    }
    return position;
}

int TypCon_Grade_Of_List_Index(int index) { return index >= 0 && index <= 8 ? kGradeCodes[index] : 5; }

int Return_One() { return 1; }

int Steel_Grade_Sheet(TypConMaterialSet* material) {
    int x = 0, y = 0, dx = 0, dy = 0;
    Open(&g_grade, -133, -120, 132, 120, "STAHLSORTE", 20, &x, &y);
    const int old_break = Set_Windows_Break_Button(6);
    Draw_Funny_Area_to_PS(1, 17, 46, 249, 195, 0);
    Draw_Funny_Area_to_PS(6, 32, 62, 236, 120, 0);
    Draw_Funny_Area_to_PS(6, 32, 136, 236, 184, 0);
    pxFgc(MENUE_CI());
    pxRect(x + 40, y + 60, x + 130, y + 70);
    pxRect(x + 40, y + 134, x + 140, y + 144);
    Draw_Funny_Text_to_PS(46, 66, "Stahlauswahl", kText, 2);
    Draw_Funny_Text_to_PS(46, 139, "Sondermaterial", kText, 2);

    const int code = material->Grade[1].Code;
    int selection = 0;
    const int list = Add_Stringlist_to_PS(x + 50, y + 80, 1, 1, 17, 5, 10, &selection);
    const int position = TypCon_Fill_Grade_List(list, code);
    Fill_Stringlist_of_PS(list, BLACK_CI, "Sondermaterial");
    selection = code == kSpecialGrade ? 9 : position;
    Add_Single_Button_to_PS(x + 225, y + 212, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x + 121, y + 212, "MATERIAL_000");
    const int cancel = Add_Single_Button_to_PS(x + 17, y + 212, 1, 6, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int more = Add_Single_Button_to_PS(x + 195, y + 149, 1, 15, 0, SYMBOLIC_MORE_RASTER, 0);
    int special = selection == 9 ? 1 : 0;
    const int toggle = Add_Logical_Button_to_PS(x + 49, y + 152, 12, &special, SYMBOLIC_YES_RASTER, SYMBOLIC_NO_RASTER);
    Add_Aligned_Connected_Text_to_Button_of_PS(toggle, x + 70, y + 163, "Materialkennwerte", 0);
    Change_Activity_PS(more, special ? 1 : 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Show(&dx, &dy);

    int result = -1;
    while (result < 0) {
        switch (Edit_Prop_Sheet()) {
            case 1:
                special = selection == 9 ? 1 : 0;
                Change_Activity_PS(toggle, -1);
                Change_Activity_PS(toggle, 1);
                Change_Activity_PS(more, special ? 1 : 0);
                if (special) Material_Data_Sheet(material, 1);
                break;
            case 12:
                if (special) {
                    selection = 9;
                    Fill_Stringlist_of_PS(list, 0, "benutzerdefiniert");
                } else {
                    selection = 0;
                }
                Change_Activity_PS(more, special ? 1 : 0);
                Change_Activity_PS(list, -1);
                Change_Activity_PS(list, 1);
                break;
            case 15:
                Material_Data_Sheet(material, 1);
                material->Grade[1].E = material->Grade[0].E;
                material->Grade[1].G = material->Grade[0].G;
                material->Grade[1].Fy = material->Grade[0].Fy;
                material->Grade[1].FyThick = material->Grade[0].FyThick;
                break;
            case 6:
                result = 0;
                break;
            case 4: {
                int chosen = kSpecialGrade;
                if (selection != 9) {
                    chosen = TypCon_Grade_Of_List_Index(selection);
                    for (int b = 0; b < 2; ++b) {
                        TypConGrade& g = material->Grade[b];
                        g.E = TypCon_Grade_E(chosen);
                        g.G = TypCon_Grade_G(chosen);
                        g.Fy = Steel_Grade_Yield_Strength(static_cast<uint32_t>(chosen), 1.0);
                        g.FyThick = Steel_Grade_Yield_Strength(static_cast<uint32_t>(chosen), 41.0);
                    }
                }
                material->Grade[0].Code = chosen;
                material->Grade[1].Code = chosen;
                material->UserBlocks = std::abs(material->UserBlocks);
                result = 1;
                break;
            }
            default:
                break;
        }
    }
    Set_Windows_Break_Button(old_break);
    Close(&g_grade, dx, dy);
    return result;
}

void TypCon_Reset_Older_Sheets() { g_loads = g_material = g_grade = Centre{}; }
