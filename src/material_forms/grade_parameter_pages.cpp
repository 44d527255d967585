// The free-definition parameters of concrete and reinforcing steel (see
// grade_parameter_pages.h).
//
// Both sheets open on the record as it is and keep a copy of it: a free
// definition made earlier is what the user sees and edits, and cancelling
// puts it back unchanged.

#include "material_forms/grade_parameter_pages.h"

#include <cstdio>

#include "base/cp850.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/register_sheet.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"

namespace {

// The page callbacks receive only an area and a number, so the record to draw reaches them through
// these two pointers. Each Edit function sets its own before it runs the sheet. The pointers own
// nothing: the record belongs to the caller.
ConcreteGrade* shown_concrete = nullptr;
RebarGrade* shown_rebar = nullptr;
bool sheets_initialised = false;
RegisterSheet concrete_sheet, rebar_sheet;
RegisterPage concrete_page, rebar_page;
// A variable and not a constant because the symbol, field and check box calls take its address as
// their state.
int enabled = 1;  // the fields are always enabled

constexpr int kFieldChars = 8;
constexpr int kFieldColumn = 75;
constexpr int kUnitColumn = 157;
constexpr char kAlpha[] = "\xBA";
constexpr char kEpsilon[] = "\xBE";

int Picture_Key() { return Nearest_RGB_Color(239, 253, 238); }

void Label(int x, int y, const char* text) {
    if (Kit_Area() >= 0) Add_Text_to_Kit_Area(x, y, text, enabled);
}

void Symbol(int x, int y, const char* symbol, const char* index) {
    if (Kit_Area() >= 0) Add_Symbol_Label_to_Kit_Area(x, y, symbol, index, &enabled);
}

// One row: its label (added by the caller), the field and its unit.
void Field_Row(int x, int y, double* value, double factor, int decimals, const char* unit, int* state) {
    // The factor leads from the stored to the shown unit: an fck of 30000 kN/m² with factor 0.001
    // appears as 30.00. From here until the sheet ends the record itself holds the shown value, so
    // code running in between must reckon with display units.
    Add_Scaled_Float_Field_to_Kit_Area(x + kFieldColumn, y, value, factor, kFieldChars, decimals, state);
    if (unit) Label(x + kUnitColumn, y, unit);
}

// The two dashes that turn the positive per-mille value of a negative strain
// back into its sign.
void Minus(int x, int y) {
    // Drawn 3 pixels apart, the dashes join into one longer minus, which ends just before the
    // field at column 75.
    Label(x + 65, y, "-");
    Label(x + 68, y, "-");
}

// Runs its body once; later openings reuse the same sheet and page records until
// Reset_Grade_Parameter_Pages clears the flag.
void Init_Sheets() {
    if (sheets_initialised) return;
    Init_Register_Sheet(&concrete_sheet);
    Init_Register_Pages(1, &concrete_page);
    Init_Register_Sheet(&rebar_sheet);
    Init_Register_Pages(1, &rebar_page);
    sheets_initialised = true;
}

}  // namespace

int Add_Concrete_Parameter_Fields(int area, int x, int y, ConcreteGrade* rec) {
    Add_Bitmap_to_View_Area(area, "tools/bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Picture_Key());
    Label(x, y + 57, "Rohdichte");
    Add_Density_Field_to_Kit_Area(x + kFieldColumn, y + 57, &rec->density, &enabled);
    Label(x + kUnitColumn, y + 57, cp850("kg/m³"));
    Symbol(x, y + 80, kAlpha, "c");
    Field_Row(x, y + 80, &rec->alpha, 1.0, 3, nullptr, &enabled);
    Symbol(x, y + 103, "f", "ck");
    Field_Row(x, y + 103, &rec->fck, 0.001, 2, cp850("MN/m²"), &enabled);
    Symbol(x, y + 126, kEpsilon, "c2");
    Minus(x, y + 126);
    // The negative factor makes the stored compressive strain positive for typing: -0.002 times
    // -1000 shows as 2.000, with the sign supplied by Minus. Dividing by the same factor gives the
    // negative strain back.
    Field_Row(x, y + 126, &rec->eps_c2, -1000.0, 3, cp850("‰"), &enabled);
    Symbol(x, y + 149, kEpsilon, "c2u");
    Minus(x, y + 149);
    Field_Row(x, y + 149, &rec->eps_cu2, -1000.0, 3, cp850("‰"), &enabled);
    Symbol(x, y + 172, "n", "c");
    Field_Row(x, y + 172, &rec->n, 1.0, 2, nullptr, &enabled);
    Symbol(x, y + 207, "E", "cm");
    int e_state = rec->derived ? -1 : 1;
    // This row has to be registered before the modulus is computed below, because the result is
    // written in the shown unit. With fck shown as 30, the function gets 1000 * 30 = 30000 kN/m²,
    // and its result times 0.001 goes into E. Written earlier, it would be scaled a second time.
    Field_Row(x, y + 207, &rec->E, 0.001, 1, cp850("MN/m²"), &e_state);
    // Both values are in MN/m² now (their factors are registered).
    if (rec->derived) rec->E = Concrete_E_Modulus(1000.0 * rec->fck) * 0.001;
    // Measured from the unit text in the kit font, so the check box starts 15 pixels after "MN/m²"
    // whatever width the font gives it.
    const int check_x = x + kUnitColumn + Label_Width(cp850("MN/m²"), Kit_Font()) + 15;
    Add_Check_Item_Framed(check_x, y + 207, "E-Modul automatisch ermitteln", &rec->derived, &enabled);
    return 183;
}

int Add_Steel_Parameter_Fields(int area, int x, int y, RebarGrade* rec) {
    Add_Bitmap_to_View_Area(area, "tools/bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Picture_Key());
    Symbol(x, y + 23, "f", "yk");
    Field_Row(x, y + 23, &rec->fyk, 0.001, 2, cp850("MN/m²"), &enabled);
    Symbol(x, y + 46, "f", "tk");
    Field_Row(x, y + 46, &rec->ftk, 0.001, 2, cp850("MN/m²"), &enabled);
    Symbol(x, y + 69, kEpsilon, "su");
    // This strain is stored positive, so the factor is +1000 and no Minus is needed: 0.025 shows
    // as 25.000.
    Field_Row(x, y + 69, &rec->eps_uk, 1000.0, 3, cp850("‰"), &enabled);
    Symbol(x, y + 92, "E", "s");
    Field_Row(x, y + 92, &rec->E, 0.001, 1, cp850("MN/m²"), &enabled);
    return 107;
}

// With no record set the page simply stays empty. The second parameter is part of the callback's
// signature and is not used.
void Draw_Concrete_Parameter_Page(int area, int) {
    if (shown_concrete) Add_Concrete_Parameter_Fields(area, 20, 0, shown_concrete);
}

void Draw_Steel_Parameter_Page(int area, int) {
    if (shown_rebar) Add_Steel_Parameter_Fields(area, 20, 15, shown_rebar);
}

void Edit_Free_Concrete_Sheet(ConcreteGrade* rec) {
    if (rec == nullptr) return;
    Init_Sheets();
    // Taken before the sheet runs, since building the fields rescales the record in place. The
    // copy therefore holds stored units and can be written back as it is, without any conversion.
    const ConcreteGrade backup = *rec;
    shown_concrete = rec;
    std::snprintf(concrete_page.tab_text, sizeof concrete_page.tab_text, "Betonparameter");
    // The page record outlives the sheet, so the scroll positions are set to zero for each
    // opening.
    concrete_page.hslider = concrete_page.vslider = 0;
    concrete_page.draw_fn = Draw_Concrete_Parameter_Page;
    std::snprintf(concrete_sheet.title, sizeof concrete_sheet.title, "Freie Definition des Betons");
    concrete_sheet.page_height = 220;
    concrete_sheet.page_width = 440;
    // A result of 0 means cancelled. The whole record is restored, which also undoes the E value
    // that drawing the page may have recomputed.
    if (Run_Single_Register_Sheet(&concrete_sheet, &concrete_page) == 0) *rec = backup;
}

// Works as the concrete sheet does, but on its own sheet, page and record pointer, so neither
// sheet overwrites the other's state.
void Edit_Free_Rebar_Sheet(RebarGrade* rec) {
    if (rec == nullptr) return;
    Init_Sheets();
    const RebarGrade backup = *rec;
    shown_rebar = rec;
    std::snprintf(rebar_page.tab_text, sizeof rebar_page.tab_text, "Stahlparameter");
    rebar_page.hslider = rebar_page.vslider = 0;
    rebar_page.draw_fn = Draw_Steel_Parameter_Page;
    std::snprintf(rebar_sheet.title, sizeof rebar_sheet.title, "Freie Definition des Stahls");
    rebar_sheet.page_height = 170;
    rebar_sheet.page_width = 470;
    if (Run_Single_Register_Sheet(&rebar_sheet, &rebar_page) == 0) *rec = backup;
}

void Reset_Grade_Parameter_Pages() {
    shown_concrete = nullptr;
    shown_rebar = nullptr;
    sheets_initialised = false;
}
