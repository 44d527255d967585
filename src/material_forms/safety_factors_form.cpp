// The form of a set of partial safety factors; see material_forms.h.
//
// One line per factor the mask selects, in a fixed order, under a header
// with the normed check box. The factor fields are editable only while the
// set carries user values: a normed set shows the annex's values.

#include "material_forms/material_forms.h"

#include <algorithm>
#include <string>

#include "base/cp850.h"
#include "dialog/field_clamps.h"
#include "drawing/screen_colours.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "platform/window/environment.h"

namespace {

// The application whose header names the connections.
constexpr int kConnectionApplication = 145;

struct FactorLine {
    double SafetyFactorSet::*field;
    int mask_bits;           // the mask bits that ask for the line
    const char* long_label;
    const char* dots;        // leader dots of the long label, or null
    const char* short_label; // null: no label in the compact style
    const char* subscript;
};

// In the order of the form.
const FactorLine kLines[] = {
    {&SafetyFactorSet::gamma_M0, kFactorsSections | kFactorsPlates | kFactorsPins | kFactorsSlipUlt,
     cp850("Beanspruchbarkeit von Querschnitten"), ". . . . . . . . . . . . .", cp850("Querschnitte"), "M0"},
    {&SafetyFactorSet::gamma_M1, kFactorsStability, cp850("Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"),
     nullptr, cp850("Stabilität"), "M1"},
    {&SafetyFactorSet::gamma_M2, kFactorsBolts | kFactorsWelds | kFactorsPlates | kFactorsInjectionBolts | kFactorsPins,
     cp850("Beanspruchbarkeit von Verbindungsmitteln"), ". . . . . . . . .", cp850("Verbindungsmittel"), "M2"},
    {&SafetyFactorSet::gamma_M3, kFactorsSlipUlt, cp850("Gleitfestigkeit von Schraubverbindungen (Kategorie C)  "),
     nullptr, cp850("Schrauben (Kat. C)"), "M3"},
    {&SafetyFactorSet::gamma_M3_ser, kFactorsSlipSer, cp850("Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)"),
     nullptr, cp850("Schrauben (Kat. B)"), "M3,ser"},
    {&SafetyFactorSet::gamma_M4, kFactorsInjectionBolts, cp850("Lochleibungsbeanspruchbarkeit von Injektionsschrauben  "),
     nullptr, cp850("Injektionsschrauben"), "M4"},
    {&SafetyFactorSet::gamma_M6_ser, kFactorsPins, cp850("Beanspruchbarkeit von Bolzen im GZG"),
     ". . . . . . . . . . . . .", cp850("Bolzen"), "M6,ser"},
    {&SafetyFactorSet::gamma_M5, kFactorsHollowSections, cp850("Beanspruchbarkeit von Hohlprofilverbindungen"),
     ". . . . . .", nullptr, "M5"},
    {&SafetyFactorSet::gamma_M7, kFactorsPreload, cp850("Vorspannung hochfester Schrauben"),
     ". . . . . . . . . . . . . . .", cp850("Vorspannung"), "M7"},
    {&SafetyFactorSet::gamma_M_ser, kFactorsServiceability, cp850("Gebrauchstauglichkeit"),
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", cp850("Gebrauchstauglichkeit"), "M,ser"},
    {&SafetyFactorSet::gamma_M_fi, kFactorsFire, cp850("Beanspruchbarkeit von Bauteilen im Brandfall"),
     ". . . . . . .", cp850("Brandfall"), "M,fi"},
};

// The columns of the symbol, the field and the unit, relative to x.
struct Columns {
    int symbol, field, unit;
};

Columns Factor_Columns(int mask, int style) {
    if (style == 0) return {165, 200, 265};
    Columns c{};
    const bool wide = mask == 0 || (mask & (kFactorsStability | kFactorsInjectionBolts | kFactorsSlipUlt)) != 0;
    c.field = wide ? 385 : 360;
    c.unit = wide ? 450 : 425;
    const bool far = style >= 1 && (mask == 0 || (mask & (kFactorsSlipSer | kFactorsServiceability)) != 0);
    c.symbol = c.field - (far ? 50 : 35);
    return c;
}

}  // namespace

void Safety_Factors_Form(SafetyFactorSet* set, int area, int x, int* y, int line_height, int, int, int editable,
                         int mask, int style) {
    if (set == nullptr || y == nullptr) return;
    const ScreenColours& sc = Screen_Colours;
    Columns col = Factor_Columns(mask, style);
    // Long labels and their dots end 10 pixels before the symbol; where the
    // screen font is wider the columns move right.
    if (style >= 1) {
        int widest = 0;
        for (const FactorLine& line : kLines) {
            if (mask != 0 && (mask & line.mask_bits) == 0) continue;
            int w = Text_Pixel_Width_In_Font(line.long_label, sc.font_normal);
            if (line.dots != nullptr) w += 4 + Text_Pixel_Width_In_Font(line.dots, sc.font_normal);
            widest = std::max(widest, w);
        }
        const int shift = std::max(0, widest + 10 - col.symbol);
        col.symbol += shift, col.field += shift, col.unit += shift;
    }

    // Header: "Materialsicherheit [für Anschlüsse] (☐ genormt)".
    int* header_word = Take_Sheet_Field_Id(editable ? 1 : 0);
    // Each piece at its usual place, or right after the one before where the
    // screen font is wider.
    const char* title = "Materialsicherheit";
    Add_Text_to_View_Area(area, x, *y, title, sc.font_bold, sc.black, 0);
    int end = x + Text_Pixel_Width_In_Font(title, sc.font_bold);
    int open_x = x + 110;
    if (CurOb_Application_Number() == kConnectionApplication) {
        const char* connections = cp850("für Anschlüsse");
        const int cx = std::max(x + 106, end + 6);
        Add_Text_to_View_Area(area, cx, *y, connections, sc.font_bold, sc.black, 0);
        end = cx + Text_Pixel_Width_In_Font(connections, sc.font_bold);
        open_x += 92;
    }
    open_x = std::max(open_x, end + 6);
    Add_Text_to_View_Area(area, open_x, *y, "(", sc.font_normal, sc.black, 0);
    Add_Checkbox_to_View_Area(area, open_x + 27, *y, "genormt)", sc.font_normal, sc.black, &set->normed,
                              header_word);

    int line_y = *y + line_height + (style == 0 ? 5 : 0);
    const int enabled = editable && set->normed == 0 ? 1 : 0;
    int* word = Take_Sheet_Field_Id(enabled);
    const int colour = enabled || style == 0 ? sc.black : sc.blue;
    for (const FactorLine& line : kLines) {
        if (mask != 0 && (mask & line.mask_bits) == 0) continue;
        if (style >= 1) {
            Add_Text_to_View_Area(area, x, line_y, line.long_label, sc.font_normal, colour, 0);
            if (line.dots != nullptr)
                Add_Text_to_View_Area(area, x + col.symbol - 10, line_y, line.dots, sc.font_normal, sc.grey, 1);
        } else if (line.short_label != nullptr) {
            Add_Text_to_View_Area(area, x, line_y, line.short_label, sc.font_normal, colour, 0);
        }
        Add_Text_to_View_Area(area, x + col.symbol, line_y, cp850("γ"), sc.font_normal, colour, 0);
        Add_Text_to_View_Area(area, x + col.symbol + 8, line_y + 2, line.subscript, sc.font_small, colour, 0);
        Add_Float_Field_to_View_Area(area, x + col.field, line_y, &(set->*line.field), "%6.2f", 0, colour, word);
        Set_Item_Change_Callback(area, Clamp_Non_Negative_Field);
        // Refused when typed outside its range (the range's lower end is
        // above 0, so no factor of 0 or below is ever taken); the refusal
        // names the factor by its symbol and label, without the leaders.
        Set_Float_Field_Limits(area, kPartialFactorMin, kPartialFactorMax);
        {
            std::string name = line.long_label;
            while (!name.empty() && name.back() == ' ') name.pop_back();
            name += cp850(" γ_") + std::string(line.subscript);
            Set_Float_Field_Name(area, name.c_str());
        }
        Add_Text_to_View_Area(area, x + col.unit, line_y, "", sc.font_normal, sc.mid_grey, 0);
        line_y += line_height;
    }
    Take_Sheet_Field_Id(editable ? 1 : 0);
    *y = line_y;
}
