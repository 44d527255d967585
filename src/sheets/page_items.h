// What the input pages share when they add their items: the page's frame
// (area, left x, steps, width, enabled), its enabled words, texts with the
// pages' fonts, symbols with their index, number fields with the change
// callbacks the pages use, and the places of the forms and the section
// block. Internal to the pages.

#ifndef GK_SHEETS_PAGE_ITEMS_H
#define GK_SHEETS_PAGE_ITEMS_H

#include "dialog/view_area.h"

struct ConnectionRecord;
struct FastenerRecord;
struct MaterialRecord;
struct PlateRecord;
struct SafetyFactorSet;
struct SectionRecord;

namespace page {

struct Frame {
    int area = 0;
    int x = 0;
    int line = 22;   // distance of two rows
    int small = 18;  // distance of the two options of a pair
    int width = 0;
    int enabled = 1;
};

// The next enabled word of the sheet set to value (1 or 0).
int* Take_Flag(int value);
// The words of items that are always editable and never.
int* Always_On();
int* Always_Off();

// Fonts and colours of the pages.
int Normal_Font();
int Small_Font();
int Bold_Font();
int Text_Colour(int enabled);  // black, grey (130) when disabled

void Text(const Frame& f, int x, int y, const char* text, int font, int colour);
// Ends at x.
void Right_Text(const Frame& f, int x, int y, const char* text, int font, int colour);
void Heading(const Frame& f, int x, int y, const char* text);  // bold, brown (grey on a greyed page)
// A symbol letter at x and its index in the small font at x + index_dx, 2 lower.
void Symbol(const Frame& f, int x, int y, const char* letter, const char* index, int index_dx, int colour);
// A number field with its change callback (none: null).
void Number(const Frame& f, int x, int y, double* value, const char* format, int colour, int* enabled,
            ItemChangeCallback change);

// Change callbacks of number fields. Each also names the field's range: a
// value typed outside it is refused with a message when it is typed (the
// range the design's own data check would hold it to), and a count typed
// with a fraction is refused, not cut.
void Non_Negative(int, double* value);   // a length: 0 .. kLengthMax mm
void Percent(int, double* value);        // to 0 .. 100
void Row_Count(int, double* value);      // a count, 1 .. 20
void Count_Min_One(int, double* value);  // a count, 1 .. 20
void Position(int, double* value);       // a place that may be negative: -kLengthMax .. kLengthMax mm
void Throat(int, double* value);         // a weld throat: kThroatMin .. kLengthMax mm
void Partial_Factor(int, double* value); // a partial factor γ_M: kPartialFactorMin .. kPartialFactorMax

// The smallest weld throat EC 3 takes (the data check refuses a smaller
// one), mm.
inline constexpr double kThroatMin = 3.0;

// The count a number field holds: its integer part after + 0.1.
int Count_Of(double value);

// The places of the forms and the section block. Each adds its items from
// line *y on and advances *y below them.
void Safety_Factors(SafetyFactorSet* factors, const Frame& f, int x, int* y, int enabled, int line_mask, int flag);
void Material(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int flags);
void Material_Variant(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int mode);
void Fastener(FastenerRecord* fastener, const Frame& f, int x, int* y, int enabled, int mode_mask, int flag);
void Plate(PlateRecord* plate, const Frame& f, int x, int* y, int enabled, int colour, int mode, const char* letter);
void Section_Block(SectionRecord* section, const Frame& f, int x, int* y, int enabled, int* allowed_types,
                   int material_mode, int role);
// The first slots of the material and fastener forms of a page (0 general,
// 1 main beam, 2 right, 3 left); a builder sets them before its forms. It
// also begins the page's list of embedded forms.
void First_Form_Slots(int page);

// The items each form or section block of the page built last added, first
// to last, in the order of the calls (empty ranges left out). The pages'
// layout checks read them.
struct EmbeddedItems {
    const AreaItem* first;
    const AreaItem* last;
};
int Embedded_Count();
EmbeddedItems Embedded(int index);

}  // namespace page

#endif
