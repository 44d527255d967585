// Column headings and the legend of tables on sheet pages (see
// kit_headings.h).

#include "dialog/kit_headings.h"

#include <cstring>

#include "base/memory.h"
#include "base/tool_file.h"
#include "dialog/kit_fields.h"
#include "dialog/kit_sketch.h"
#include "dialog/view_area.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"

namespace {
constexpr int kHeadingFont = 0x11000;
constexpr int kUnitFont = 0x1000;
// A variable, because the label adders take a pointer to a flag; nothing here changes it.
int always_enabled = 1;

int Half_Away(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

bool Has_Area() { return Kit_Area() >= 0 && View_Area(Kit_Area()) != nullptr; }

// Expects a non-null text, unlike the function of the same name in kit_fields.cpp.
bool Empty(const char* text) { return text[0] == '\0'; }

int Plain_Width(const char* text, int font) {
    Pop_RFont(font & ~kKitStyleBits);
    const int w = Rich_Text_Width(text);
    Push_RFont();
    return w;
}

// Resizes the block in *storage to n columns, fills each with placeholder texts and resets the
// list. The block is passed to Mem_Realloc, so *storage must be null or a valid block beforehand.
// count ends at 0: the defaults are there, but none is in use yet.
void Default_Columns(ColumnHeadingList* list, int n, ColumnHeading** storage) {
    if (n < 0) n = 0;
    // Read before list->columns is cleared, because storage may be the address of that very
    // pointer and the old block would be lost.
    ColumnHeading* old = *storage;
    list->columns = nullptr;
    *storage = static_cast<ColumnHeading*>(Mem_Realloc(old, sizeof(ColumnHeading) * static_cast<size_t>(n), 1));
    // After a failed allocation the capacity is 0, so the loop below writes nothing.
    list->capacity = *storage ? n : 0;
    list->spare2 = 0;
    list->setting1 = 1;
    list->setting2 = 1;
    list->setting3 = 0;
    list->setting4 = 0;
    list->count = 0;
    // Draw_Column_Headings uses only values above 0, so -1 sets no minimum.
    list->min_rule_end = -1;
    for (int i = 0; i < list->capacity; ++i) {
        ColumnHeading& c = (*storage)[i];
        Str_Copy_Bounded(c.description, "Welcher Faktor ?", 100);
        Str_Copy_Bounded(c.symbol, "???", 50);
        Str_Copy_Bounded(c.index, "", 10);
        Str_Copy_Bounded(c.unit, "???", 20);
        // 68 is the default width 63 plus the gap 5, so the third column starts at 136.
        c.x = 68 * i;
        c.number = 6;
        c.width = 63;
        c.gap = 5;
    }
}

// The unit row: each unit centred on its column's centre.
void Unit_Row(int y, int n, const ColumnHeading* columns, const int* centres) {
    if (!Has_Area()) return;
    const int grey = Nearest_RGB_Color(160, 160, 164);
    for (int i = 0; i < n; ++i) {
        // Measured in the kit font but drawn in kUnitFont, so callers select kUnitFont in the kit
        // first.
        const int w = Plain_Width(columns[i].unit, Kit_Font());
        // A unit 21 wide starts 12 pixels left of the centre, half of 21 + 3.
        const int x = w > 0 ? centres[i] - Half_Away((w + 3) / 2.0) : centres[i];
        Add_Text_to_View_Area(Kit_Area(), x, y, columns[i].unit, kUnitFont, grey, 0);
    }
}

void Rule(int x1, int x2, int y) {
    Set_Sketch_Lines_Visible(1);
    // Leaves the kit colour black, so a caller that needs its own colour must restore it
    // afterwards.
    Set_Kit_Text_Colour(BLACK_CI);
    Sketch_Line_Item(x1, y, x2, y);
}
}  // namespace

void Init_Column_Headings(ColumnHeadingList* list, int n) {
    if (list == nullptr) return;
    list->spare0 = 0;
    list->left = 0;
    Default_Columns(list, n, &list->columns);
}

void Init_Column_Heading_Array(ColumnHeadingList* list, int n, ColumnHeading** storage) {
    if (list == nullptr || storage == nullptr) return;
    // The columns live in the caller's pointer and list->columns stays null, unless storage is its
    // address. Add_Column_Heading therefore refuses such a list.
    Default_Columns(list, n, storage);
}

void Free_Column_Headings(ColumnHeadingList* list) {
    if (list == nullptr) return;
    list->count = 0;
    list->capacity = 0;
    // Both counts are already 0, so loops over the list no longer reach the released block.
    Mem_Free(&list->columns);
}

int Column_Headings_Width(const ColumnHeadingList* list) {
    int width = list->left + 8;
    for (int i = 0; i < list->count; ++i) width += list->columns[i].width + list->columns[i].gap;
    return width;
}

ColumnHeading* Add_Column_Heading(ColumnHeadingList* list, const char* description, const char* symbol,
                                  const char* index, const char* unit, int number, int width, int gap) {
    // The array does not grow here; a full list returns null and stays unchanged.
    if (list == nullptr || list->columns == nullptr || list->count >= list->capacity) return nullptr;
    ColumnHeading& c = list->columns[list->count];
    Str_Copy_Bounded(c.description, description ? description : "", 100);
    Str_Copy_Bounded(c.symbol, symbol ? symbol : "", 50);
    Str_Copy_Bounded(c.index, index ? index : "", 10);
    Str_Copy_Bounded(c.unit, unit ? unit : "", 20);
    // Taken before count goes up, so it sums only the columns already there: with left = 0 the
    // first starts at 8, and after a width of 63 and a gap of 5 the second at 76.
    c.x = Column_Headings_Width(list);
    c.number = number;
    c.width = width;
    c.gap = gap;
    ++list->count;
    return &c;
}

// Draws symbols, then units, then the rule below them. The kit font and colour are changed on the
// way because the label adders read them, and the caller's values return at the end.
void Draw_Column_Headings(int x0, int y, const ColumnHeadingList* list) {
    if (list == nullptr || list->count < 1) return;
    const int font = Kit_Font(), colour = Kit_Text_Colour();
    const int n = list->count;
    const ColumnHeading* columns = list->columns;
    bool units = false;
    for (int i = 0; i < n; ++i) units = units || !Empty(columns[i].unit);
    // Without units the symbols move down 15 pixels into the row the units would have taken.
    const int symbol_y = units ? y - 31 : y - 16;
    int* centres = new int[static_cast<size_t>(n)];
    Set_Kit_Font(kHeadingFont);
    Set_Kit_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; ++i) {
        const ColumnHeading& c = columns[i];
        // With x0 = 100, c.x = 8 and a width of 63 the centre is 96 + 8 + 32 = 136. It is kept for
        // Unit_Row, which centres the unit under the symbol.
        centres[i] = x0 - 4 + c.x + Half_Away(c.width / 2.0);
        if (!Has_Area()) continue;
        if (!Empty(c.index)) Add_Aligned_Symbol_to_Kit_Area(centres[i], symbol_y, c.symbol, c.index, 2, 4, &always_enabled);
        else Add_Centred_Text_to_Kit_Area(centres[i], symbol_y, c.symbol, &always_enabled);
    }
    Set_Kit_Font(kUnitFont);
    if (units) Unit_Row(y - 15, n, columns, centres);
    delete[] centres;
    int end = x0 + Column_Headings_Width(list);
    // min_rule_end is a position like end, not a width, so x0 is not added to it.
    if (list->min_rule_end > 0 && list->min_rule_end > end) end = list->min_rule_end;
    Rule(x0, end, y - 9);
    Set_Kit_Font(font);
    Set_Kit_Text_Colour(colour);
}

// Works on a bare array, with centres that lack the shift by 4 and with the unit row always 15
// above y. Kit font and colour are not put back: the unit font and black remain.
void Draw_Column_Heading_Array(int x0, int y, int, int n, const ColumnHeading* columns) {
    if (n < 1 || columns == nullptr) return;
    int* centres = new int[static_cast<size_t>(n)];
    Set_Kit_Font(kHeadingFont);
    Set_Kit_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; ++i) {
        const ColumnHeading& c = columns[i];
        centres[i] = x0 + c.x + Half_Away(c.width / 2.0);
        if (!Has_Area()) continue;
        if (!Empty(c.index)) {
            Add_Aligned_Symbol_to_Kit_Area(centres[i], y - 31, c.symbol, c.index, 2, 4, &always_enabled);
        } else {
            const int x = centres[i] - Half_Away(Label_Width(c.symbol, kHeadingFont) / 2.0);
            Add_Text_to_View_Area(Kit_Area(), x, y - 31, c.symbol, kHeadingFont, BLACK_CI, 0);
        }
    }
    Set_Kit_Font(kUnitFont);
    Unit_Row(y - 15, n, columns, centres);
    delete[] centres;
    const ColumnHeading& last = columns[n - 1];
    // The rule ends with the last array element, so the columns must be ordered from left to
    // right.
    Rule(x0, x0 + last.x + last.width + last.gap, y - 9);
}

void Draw_Column_Legend(int x0, int y, int n, const ColumnHeading* columns) {
    // Set before the test for columns, so font and grey are left in the kit even when nothing is
    // listed.
    Set_Kit_Text_Colour(Nearest_RGB_Color(128, 128, 128));
    Set_Kit_Font(kUnitFont);
    if (n < 1 || columns == nullptr) return;
    int symbol_width = 50;
    for (int i = 0; i < n; ++i) {
        const ColumnHeading& c = columns[i];
        if (Empty(c.description)) continue;
        // Estimated from the character counts, not measured: a 5-character symbol with a
        // 2-character index gives 40 + 12 + 5 = 57. The widest row sets where all descriptions
        // start, at least 50 pixels in.
        const int w = 8 * static_cast<int>(std::strlen(c.symbol)) + 6 * static_cast<int>(std::strlen(c.index)) + 5;
        if (w > symbol_width) symbol_width = w;
    }
    int line_y = y;
    for (int i = 0; i < n; ++i) {
        const ColumnHeading& c = columns[i];
        // The same test as in the first pass: a column without a description takes no line and
        // does not widen the symbol column.
        if (Empty(c.description)) continue;
        if (!Empty(c.index)) Add_Symbol_Label_to_Kit_Area(x0, line_y, c.symbol, c.index, &always_enabled);
        else Add_Text_to_Kit_Area(x0, line_y, c.symbol, 1);
        Add_Text_to_Kit_Area(x0 + symbol_width, line_y, c.description, 1);
        line_y += 18;
    }
}
