// What the input pages share (see page_items.h).
//
// The places of the forms and the section block call the forms of the
// materials and fasteners and the section input block; a form that is not
// part of the program yet leaves its place empty.

#include "sheets/page_items.h"

#include "drawing/screen_colours.h"
#include "sheets/connection_dialog_state.h"

namespace page {

int* Take_Flag(int value) { return Take_Sheet_Field_Id(value != 0 ? 1 : 0); }
int* Always_On() { return &Screen_Colours.enabled; }
int* Always_Off() { return &Screen_Colours.disabled; }

int Normal_Font() { return Screen_Colours.font_normal; }
int Small_Font() { return Screen_Colours.font_small; }
int Bold_Font() { return Screen_Colours.font_bold; }
int Text_Colour(int enabled) { return enabled ? Screen_Colours.black : Screen_Colours.grey; }

void Text(const Frame& f, int x, int y, const char* text, int font, int colour) {
    Add_Text_to_View_Area(f.area, x, y, text, font, colour, 0);
}

void Right_Text(const Frame& f, int x, int y, const char* text, int font, int colour) {
    Add_Text_to_View_Area(f.area, x, y, text, font, colour, 1);
}

void Heading(const Frame& f, int x, int y, const char* text) {
    Text(f, x, y, text, Bold_Font(), Screen_Colours.brown);
}

void Symbol(const Frame& f, int x, int y, const char* letter, const char* index, int index_dx, int colour) {
    Text(f, x, y, letter, Normal_Font(), colour);
    if (index != nullptr && index[0] != '\0') Text(f, x + index_dx, y + 2, index, Small_Font(), colour);
}

void Number(const Frame& f, int x, int y, double* value, const char* format, int colour, int* enabled,
            ItemChangeCallback change) {
    Add_Float_Field_to_View_Area(f.area, x, y, value, format, Normal_Font(), colour, enabled);
    if (change != nullptr) Set_Item_Change_Callback(f.area, change);
}

void Non_Negative(int, double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
}

void Percent(int, double* value) {
    if (value == nullptr) return;
    if (*value < 0.0) *value = 0.0;
    if (*value > 100.0) *value = 100.0;
}

void Row_Count(int, double* value) {
    if (value != nullptr) Clamp_Row_Count(value);
}

void Count_Min_One(int, double* value) {
    if (value != nullptr) Clamp_Count_Min_One(value);
}

int Count_Of(double value) { return static_cast<int>(value + 0.1); }

void Safety_Factors(SafetyFactorSet* factors, const Frame& f, int x, int* y, int enabled, int line_mask, int flag) {
    (void)factors; (void)f; (void)x; (void)y; (void)enabled; (void)line_mask; (void)flag;
}

void Material(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int flags) {
    (void)material; (void)f; (void)x; (void)y; (void)enabled; (void)colour; (void)flags;
}

void Material_Variant(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int mode) {
    (void)material; (void)f; (void)x; (void)y; (void)enabled; (void)colour; (void)mode;
}

void Fastener(FastenerRecord* fastener, const Frame& f, int x, int* y, int enabled, int mode_mask, int flag) {
    (void)fastener; (void)f; (void)x; (void)y; (void)enabled; (void)mode_mask; (void)flag;
}

void Plate(PlateRecord* plate, const Frame& f, int x, int* y, int enabled, int colour, int mode, const char* letter) {
    (void)plate; (void)f; (void)x; (void)y; (void)enabled; (void)colour; (void)mode; (void)letter;
}

void Section_Block(SectionRecord* section, const Frame& f, int x, int* y, int enabled, int* allowed_types,
                   int material_mode, int role) {
    (void)section; (void)f; (void)x; (void)y; (void)enabled; (void)allowed_types; (void)material_mode; (void)role;
}

}  // namespace page
