// The material form and the positions of the steel choice list; see
// material_forms.h.
//
// The steel choice does not edit the record's row directly: it edits the
// list position kept in the page's slot, and every build maps that position
// back to a row. A slot takes its position from the record on its first
// build after a reset, so a rebuild keeps what the user chose.
//
// A choice resets an index it cannot show to its first entry. A grade the
// offered entries do not hold (a stainless row in the steel list, a user
// alloy) would so turn into the first grade merely by being shown: the
// steel choice then offers the whole list, and a user alloy is shown alone
// in a choice of its own that edits nothing.

#include "material_forms/material_forms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/cp850.h"
#include "dialog/field_clamps.h"
#include "drawing/screen_colours.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "material/alloy_grade.h"
#include "material/material_grades.h"
#include "material/steel_grade.h"

namespace {

// The steel choice offers the rows 0 to 25 (the list up to the separator).
constexpr int kOfferedSteelPositions = 26;
constexpr int kDinEntries = 11;

struct SlotState {
    bool initialised = false;
    int position = 0;
};

std::array<SlotState, kMaterialFormSlots> slots;
int current_slot = 0;
bool reset_pending = true;
bool variant = false;

// The entries are rebuilt at every build; their texts live here.
std::array<ChoiceEntry, kSteelChoicePositions> steel_entries;
std::array<std::array<char, 16>, kSteelChoicePositions> steel_texts;
std::array<ChoiceEntry, kDinEntries> din_entries;
std::array<ChoiceEntry, kAlloyRows> alloy_entries;
void Copy_Trimmed(char* out, std::size_t size, const char* text) {
    std::size_t n = 0;
    for (; text != nullptr && text[n] != '\0' && n + 1 < size; ++n) out[n] = text[n];
    while (n > 0 && out[n - 1] == ' ') --n;
    out[n] = '\0';
}

// A grade shown alone in a choice that edits nothing: each such choice has
// its own entry and index, taken round a ring far larger than a page needs.
struct ShownAlone {
    std::array<char, 21> text{};
    ChoiceEntry entry{};
    int index = 0;
};
std::array<ShownAlone, 64> shown_alone;
int shown_alone_next = 0;

// Adds a greyed one-entry choice that shows the text and edits nothing.
void Show_Alone(int area, int x, int y, const char* text, int width_chars) {
    ShownAlone& s = shown_alone[static_cast<std::size_t>(shown_alone_next)];
    shown_alone_next = (shown_alone_next + 1) % static_cast<int>(shown_alone.size());
    Copy_Trimmed(s.text.data(), s.text.size(), text);
    s.entry = {Screen_Colours.light_grey, s.text.data()};
    s.index = 0;
    Add_Choice_Field_to_View_Area(area, x, y, &s.entry, Screen_Colours.font_normal, width_chars, 1, &s.index,
                                  Take_Sheet_Field_Id(0));
}

bool In_Ranges(int v, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& r : ranges)
        if (v >= r.first && v <= r.second) return true;
    return false;
}


void Fill_Steel_Entries(bool editable) {
    const ScreenColours& sc = Screen_Colours;
    for (int p = 0; p < kSteelChoicePositions; ++p) {
        const int row = Grade_List_Row_At(p);
        if (p == kSteelChoiceSeparator || Grade_List_Row(row) == nullptr) {
            steel_entries[p] = {sc.grey, "-----"};
            continue;
        }
        Copy_Trimmed(steel_texts[p].data(), steel_texts[p].size(), Grade_List_Row(row)->name);
        const bool green = In_Ranges(row, {{0, 3}, {8, 11}, {15, 17}, {22, 25}});
        steel_entries[p] = {editable ? (green ? sc.green : sc.brown) : sc.light_grey, steel_texts[p].data()};
    }
}

// The DIN 18800 grades under the names of the grades the check derives from
// each position (positions 3 and 7 are no grade), so the form shows what the
// check computes and the list prints.
void Fill_Din_Entries(bool editable) {
    const ScreenColours& sc = Screen_Colours;
    for (int p = 0; p < kDinEntries; ++p) {
        if (!Is_Din18800_Grade(p)) {
            din_entries[p] = {editable ? sc.red : sc.light_grey, "---"};
            continue;
        }
        const int code = Steel_Grade_Code(p);
        const int colour = p >= 4 && p <= 6 ? sc.brown : sc.green;
        din_entries[p] = {editable ? colour : sc.light_grey, Steel_Grade_Name(static_cast<uint32_t>(code))};
    }
}

void Fill_Alloy_Entries(bool editable) {
    const ScreenColours& sc = Screen_Colours;
    for (int i = 0; i < kAlloyRows; ++i) {
        const bool green = In_Ranges(i, {{0, 3}, {8, 11}, {17, 20}, {24, 29}, {36, 38}, {45, 46}, {51, 53},
                                         {55, 56}, {64, 67}, {75, 79}, {81, 88}, {92, 92}, {95, 96}});
        alloy_entries[i] = {editable ? (green ? sc.green : sc.brown) : sc.light_grey, Alloy_Name(i)};
    }
}

struct Layout {
    int area, x, line_height, spacing;
    int shift;         // moves the symbol, field and unit columns right of the widest label
    int field_shift;   // moves the field and unit columns further, right of the widest subscript
    int text_colour;   // labels and symbols
    int unit_colour;
    int* word;         // the enabled word of the value lines
};

// The value lines' columns start past their widest label in the screen
// font, where the usual 145 pixels would not do.
int Column_Shift() {
    static const char* const kLabels[] = {"char. Streckgrenze", "char. Zugfestigkeit", "0,2%-Dehngrenze",
                                          "E-Modul", "Korrelationsbeiwert", "Temperaturkoeffizient"};
    int widest = 0;
    for (const char* label : kLabels)
        widest = std::max(widest, Text_Pixel_Width_In_Font(label, Screen_Colours.font_normal));
    return std::max(0, 20 + widest + 6 - 145);
}

// The subscripts of the strength lines for the three thickness ranges.
bool Has_Ranges(const MaterialRecord* m) {
    return (m->kind == kMaterialEn || m->kind == kMaterialDin18800) && variant && m->index >= 0 &&
           m->index < kOfferedSteelPositions;
}

// The field and unit columns move right where the widest subscript of the
// strength lines, in the screen's small font, would run into the frame of
// a field (7 pixels left of its value at 180), and keep a few pixels clear.
int Field_Shift(const MaterialRecord* m) {
    if (!Has_Ranges(m)) return 0;
    const char* const subscripts[] = {"y,40", "u,40", "y,80", "u,80", cp850("y,∞"), cp850("u,∞")};
    int widest = 0;
    for (const char* sub : subscripts)
        widest = std::max(widest, Text_Pixel_Width_In_Font(sub, Screen_Colours.font_small));
    return std::max(0, 151 + widest + 4 - (180 - 7));
}

// One value line: label, symbol with subscript, number field and unit.
void Value_Line(const Layout& l, int y, const char* label, const char* symbol, int symbol_x, const char* subscript,
                int subscript_x, double* value, const char* format, int field_x, ItemChangeCallback check,
                int field_colour, const char* unit) {
    const ScreenColours& sc = Screen_Colours;
    Add_Text_to_View_Area(l.area, l.x + 20, y, label, sc.font_normal, l.text_colour, 0);
    Add_Text_to_View_Area(l.area, l.x + l.shift + symbol_x, y, symbol, sc.font_normal, l.text_colour, 0);
    Add_Text_to_View_Area(l.area, l.x + l.shift + subscript_x, y + 2, subscript, sc.font_small, l.text_colour, 0);
    const int right = l.x + l.shift + l.field_shift;
    Add_Float_Field_to_View_Area(l.area, right + field_x, y, value, format, 0, field_colour, l.word);
    Set_Item_Change_Callback(l.area, check);
    Add_Text_to_View_Area(l.area, right + 245, y, unit, sc.font_normal, l.unit_colour, 0);
}

// A yield and a tensile line; the tensile field is red when the pair will be
// refused by the check.
int Strength_Pair(const Layout& l, int y, const char* yield_label, const char* yield_sub, double* fy,
                  const char* tensile_sub, double* fu, int field_colour) {
    const char* unit = cp850("N/mm²");
    Value_Line(l, y, yield_label, "f", 145, yield_sub, 151, fy, "%6.1f", 180, Clamp_Non_Negative_Field, field_colour, unit);
    const int tensile_colour = *fy > *fu + 0.001 ? Screen_Colours.red : field_colour;
    y += l.line_height;
    Value_Line(l, y, "char. Zugfestigkeit", "f", 145, tensile_sub, 151, fu, "%6.1f", 180, Clamp_Non_Negative_Field,
               tensile_colour, unit);
    return y + l.line_height;
}

int Caption(const Layout& l, int y, const char* text, bool enabled) {
    const ScreenColours& sc = Screen_Colours;
    // Below the frame of the tensile field above it, which reaches 5 pixels
    // under that line's base line.
    Add_Text_to_View_Area(l.area, l.x + 20, y - l.line_height + 15, text, sc.font_small,
                          enabled ? sc.blue : l.text_colour, 0);
    return y + 12 + l.spacing;
}

int Strength_Lines(MaterialRecord* m, const Layout& l, int y, bool enabled) {
    const int field_colour = enabled ? Screen_Colours.black : Screen_Colours.light_grey;
    if (m->kind == kMaterialAluminium) {
        y = Strength_Pair(l, y, "0,2%-Dehngrenze", "o", &m->fy1, "u", &m->fu1, field_colour);
        m->fy2 = m->fy3 = m->fy = m->fy1;
        m->fu2 = m->fu3 = m->fu = m->fu1;
    } else if (Has_Ranges(m)) {
        y = Strength_Pair(l, y, "char. Streckgrenze", "y,40", &m->fy1, "u,40", &m->fu1, field_colour);
        y = Caption(l, y, cp850("für Blechdicke max t ≤ 40 mm"), enabled);
        y = Strength_Pair(l, y, "char. Streckgrenze", "y,80", &m->fy2, "u,80", &m->fu2, field_colour);
        y = Caption(l, y, cp850("für Blechdicke 40 mm < max t ≤ 80 mm"), enabled);
        y = Strength_Pair(l, y, "char. Streckgrenze", cp850("y,∞"), &m->fy3, cp850("u,∞"), &m->fu3, field_colour);
        y = Caption(l, y, cp850("für Blechdicke max t > 80 mm"), enabled);
    } else {
        y = Strength_Pair(l, y, "char. Streckgrenze", "y", &m->fy1, "u", &m->fu1, field_colour);
        m->fy2 = m->fy3 = m->fy = m->fy1;
        m->fu2 = m->fu3 = m->fu = m->fu1;
    }
    return y;
}

int Constant_Lines(MaterialRecord* m, const Layout& l, int y, int flags, bool enabled) {
    const ScreenColours& sc = Screen_Colours;
    const int field_colour = enabled ? sc.black : sc.light_grey;
    if (flags & kMaterialFormE) {
        Value_Line(l, y, "E-Modul", "E", 145, "", 153, &m->E, "%8.1f", 164, Clamp_Non_Negative_Field, field_colour,
                   cp850("N/mm²"));
        y += l.line_height;
    }
    if (flags & kMaterialFormBetaW) {
        Value_Line(l, y, "Korrelationsbeiwert", cp850("β"), 145, "w", 153, &m->beta_w, "%6.2f", 180, Clamp_Zero_One_Field,
                   field_colour, "");
        y += l.line_height;
    }
    if (flags >= kMaterialFormAlphaT) {
        Value_Line(l, y, "Temperaturkoeffizient", cp850("α"), 155, "T", 163, &m->alpha_T, "%6.2f", 180,
                   Clamp_Non_Negative_Field, field_colour, "10   1/K");
        Add_Text_to_View_Area(l.area, l.x + l.shift + l.field_shift + 258, y - 6, "-5", sc.font_small, l.unit_colour,
                              0);
        y += l.line_height;
    }
    return y;
}

// The grade choice of the first line, bound as the kind needs it.
void Grade_Choice(MaterialRecord* m, int area, int x, int y, bool slot_ok, int* word) {
    const ScreenColours& sc = Screen_Colours;
    const int font = sc.font_normal;
    if (m->kind == kMaterialEn) {
        if (!slot_ok) {
            // Past the slots the grade is shown, not edited.
            Show_Alone(area, x + 80, y, Steel_Grade_Label(0, m->index), 12);
            return;
        }
        int* position = &slots[current_slot].position;
        // The whole list when the grade lies beyond the offered part.
        const int count = *position >= kOfferedSteelPositions && *position < kSteelChoicePositions
                              ? kSteelChoicePositions
                              : kOfferedSteelPositions;
        if (*position >= 0 && *position < count) {
            Add_Choice_Field_to_View_Area(area, x + 80, y, steel_entries.data(), font, 12, count, position, word);
            const int row = Grade_List_Row_At(*position);
            if (row >= 0) m->index = row;
        } else {
            // A row without a position (high-strength rows): shown, not edited.
            Show_Alone(area, x + 80, y, Steel_Grade_Label(0, m->index), 12);
        }
    } else if (m->kind == kMaterialDin18800) {
        Add_Choice_Field_to_View_Area(area, x + 80, y, din_entries.data(), font, 12, kDinEntries, &m->index, word);
    } else if (m->kind == kMaterialAluminium) {
        if (m->index >= 0 && m->index < kAlloyRows) {
            Add_Choice_Field_to_View_Area(area, x + 80, y, alloy_entries.data(), font, 16, kAlloyRows, &m->index,
                                          word);
        } else {
            Show_Alone(area, x + 80, y, Alloy_Name(m->index), 16);
        }
    }
}

}  // namespace

int Grade_List_Position(int row) {
    if (row >= 0 && row < kSteelChoiceSeparator) return row;
    if (row >= 26 && row <= 30) return row + 1;
    return -1;
}

int Grade_List_Row_At(int position) {
    if (position >= 0 && position < kSteelChoiceSeparator) return position;
    if (position == kSteelChoiceSeparator) return 30;
    if (position > kSteelChoiceSeparator && position < kSteelChoicePositions) return position - 1;
    return -1;
}

void Set_Material_Form_Slot(int slot) {
    current_slot = slot < 0 ? 0 : slot;
}

void Reset_Material_Form_State() { reset_pending = true; }

void Material_Form(MaterialRecord* m, int area, int x, int* y, int line_height, int spacing, int, int editable,
                   int colour, int flags) {
    if (m == nullptr || y == nullptr) return;
    const ScreenColours& sc = Screen_Colours;
    if (reset_pending) {
        slots.fill(SlotState{});
        reset_pending = false;
    }
    // Forms past the table keep no list position of their own.
    const bool slot_ok = current_slot >= 0 && current_slot < kMaterialFormSlots;
    if (m->kind == kMaterialEn && slot_ok && !slots[current_slot].initialised) {
        slots[current_slot].position = Grade_List_Position(m->index);
        slots[current_slot].initialised = true;
    }

    Fill_Steel_Entries(editable != 0);
    Fill_Din_Entries(editable != 0);
    Fill_Alloy_Entries(editable != 0);

    const int text_colour = editable ? colour : sc.light_grey;
    const int y0 = *y;
    int* word = Take_Sheet_Field_Id(editable && m->user_values == 0 ? 1 : 0);
    if (m->kind >= kMaterialEn && m->kind <= kMaterialAluminium) {
        Add_Text_to_View_Area(area, x, y0, m->kind == kMaterialAluminium ? "Legierung" : "Stahlsorte", sc.font_normal,
                              text_colour, 0);
        Grade_Choice(m, area, x, y0, slot_ok, word);
    }
    int* box_word = Take_Sheet_Field_Id(editable ? 1 : 0);
    Add_Checkbox_to_View_Area(area, x + (m->kind == kMaterialAluminium ? 265 : 242), y0, "Vorgabe", sc.font_normal,
                              text_colour, &m->user_values, box_word);
    if (m->kind == kMaterialEn && Is_Stainless_Grade(m->index))
        Add_Text_to_View_Area(area, x + 307, y0, "Edelstahl", sc.font_small, sc.brown, 0);

    Add_Text_to_View_Area(area, x, y0 + line_height, "Kennung", sc.font_normal, text_colour, 0);
    Add_Text_Field_to_View_Area(area, x + 80, y0 + line_height, m->name, sc.font_normal, text_colour, box_word);
    Set_Text_Field_Width(area, 25);

    int line_y = y0 + 2 * line_height;
    if (m->user_values) {
        const bool enabled = editable != 0;
        const Layout l{area, x, line_height, spacing, Column_Shift(), Field_Shift(m), enabled ? colour : sc.grey,
                       sc.mid_grey, Take_Sheet_Field_Id(enabled ? 1 : 0)};
        if (m->kind >= kMaterialEn && m->kind <= kMaterialAluminium) line_y = Strength_Lines(m, l, line_y, enabled);
        line_y = Constant_Lines(m, l, line_y, flags, enabled);
    }
    Take_Sheet_Field_Id(editable ? 1 : 0);
    *y = line_y;
    ++current_slot;
}

void Material_Form_Variant(MaterialRecord* material, int area, int x, int* y, int line_height, int spacing,
                           int layout, int editable, int colour, int flags) {
    const bool previous = variant;
    variant = true;
    Material_Form(material, area, x, y, line_height, spacing, layout, editable, colour, flags);
    variant = previous;
}
