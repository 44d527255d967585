// The plate form; see material_forms.h.

#include "material_forms/material_forms.h"

#include <algorithm>

#include "base/cp850.h"
#include "dialog/field_clamps.h"
#include "drawing/screen_colours.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"

namespace {

// Both values change together in Set_Plate_Form_Labels and hold for every plate form built
// afterwards, until the next call. The start values are those of style 0.
int label_style = 0;
int field_offset = 110;

// The suffix offset is a minimum: with an offset of 6 and a symbol measuring 9 pixels, the
// subscript starts at 9.
struct Dimension {
    const char* long_label;
    const char* short_label;
    const char* symbol;
    int suffix_offset;  // of the subscript from the symbol
};

// One dimension line: label, symbol with the suffix, number field and "mm".
void Dimension_Line(int area, int x, int y, const Dimension& d, double* value, const char* suffix, int colour,
                    int unit_colour, int* word) {
    const ScreenColours& sc = Screen_Colours;
    const char* label = label_style == 0 ? d.long_label : label_style == 1 ? d.short_label : nullptr;
    if (label != nullptr) Add_Text_to_View_Area(area, x, y, label, sc.font_normal, colour, 0);
    // The symbol stands 30 pixels left of the field. In style 2 the field offset is 30 itself, so
    // the symbol moves to the left edge x, where the label would otherwise be.
    const int symbol_x = x + field_offset - 30;
    Add_Text_to_View_Area(area, symbol_x, y, d.symbol, sc.font_normal, colour, 0);
    // The subscript starts where the symbol's letter ends, at the latest.
    const int suffix_dx = std::max(d.suffix_offset, Text_Pixel_Width_In_Font(d.symbol, sc.font_normal));
    if (suffix != nullptr && suffix[0] != '\0')
        Add_Text_to_View_Area(area, symbol_x + suffix_dx, y + 2, suffix, sc.font_small, colour, 0);
    Add_Float_Field_to_View_Area(area, x + field_offset, y, value, "%6.1f", 0, colour, word);
    // The callback and the limits name no item, only the area, so they must directly follow the
    // field they are meant for.
    Set_Item_Change_Callback(area, Clamp_Non_Negative_Field);
    Set_Float_Field_Limits(area, kPlateDimensionMin, kPlateDimensionMax);
    Add_Text_to_View_Area(area, x + field_offset + 65, y, "mm", sc.font_normal, unit_colour, 0);
}

}  // namespace

int Set_Plate_Form_Labels(int style) {
    static constexpr int kOffsets[3] = {110, 80, 30};
    // An unknown style falls back before it is used as an index: 5 becomes 0 and returns 110.
    if (style < 0 || style > 2) style = 0;
    label_style = style;
    field_offset = kOffsets[style];
    return field_offset;
}

void Plate_Form(PlateRecord* plate, int area, int x, int* y, int line_height, int spacing, int layout, int editable,
                int colour, int flags, const char* suffix) {
    // Leaves before an enabled word is taken, so a form that shows nothing neither moves *y nor
    // shifts the words of later groups.
    if (plate == nullptr || y == nullptr || flags == 0) return;
    const ScreenColours& sc = Screen_Colours;
    // One word serves all dimension lines of this plate, so they are enabled or greyed together.
    int* word = Take_Sheet_Field_Id(editable ? 1 : 0);
    const int text_colour = editable ? colour : sc.light_grey;
    const int unit_colour = editable ? colour : sc.light_grey;  // as every other unit of the pages
    int line_y = *y;
    if (flags & kPlateThickness) {
        Dimension_Line(area, x, line_y, {"Blechdicke", "Dicke", "t", 6}, &plate->t, suffix, text_colour, unit_colour,
                       word);
        line_y += line_height;
    }
    if (!(flags & kPlateRound)) {
        if (flags & kPlateWidth) {
            Dimension_Line(area, x, line_y, {"Blechbreite", "Breite", "b", 8}, &plate->b, suffix, text_colour,
                           unit_colour, word);
            line_y += line_height;
        }
        if (flags & kPlateLength) {
            Dimension_Line(area, x, line_y, {cp850("Blechlänge"), cp850("Länge"), "l", 4}, &plate->l, suffix,
                           text_colour, unit_colour, word);
            line_y += line_height;
        }
    } else if (flags & (kPlateWidth | kPlateLength)) {
        // The diameter keeps its label in every style.
        const int style = label_style;
        if (label_style == 2) label_style = 1;
        Dimension_Line(area, x, line_y, {"Durchmesser", "Durchmesser", cp850("⌀"), 8}, &plate->b, suffix,
                       text_colour, unit_colour, word);
        // The style is shared by all plate forms, so the temporary change must not outlast this
        // line.
        label_style = style;
        // Copied at every build, even when only the length flag is set: with b at 120, l becomes
        // 120 and its earlier value is lost.
        plate->l = plate->b;
        line_y += line_height;
    }
    *y = line_y;
    // Needs *y already moved past the dimension lines, as the material form starts there and
    // advances it further. It also uses up a material slot, which a plate without this flag does
    // not.
    if (flags & kPlateMaterial)
        Material_Form(&plate->material, area, x, y, line_height, spacing, layout, editable, colour, flags);
    // The returned pointer is not needed, but the call still uses up a word; without it the words
    // of all following groups would move by one.
    Take_Sheet_Field_Id(editable ? 1 : 0);
}
