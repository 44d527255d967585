// The section input block (see section_page.h).
//
// One build, in order: the slot's type entries and their colours, the two
// source options, then by the record's kind either the library section (the
// profile manager's picture and button, a pending call of the manager or the
// type rule on the stored name, the name field) or the parametrised section
// (the type choice with its correction, the dimension rows), for any kind the
// material, and last the section check, which brings the values up to date.
//
// Type rule: the first allowed type that fits the looked-up library section
// wins; the record takes that type and the section's name, dimensions and
// values. An entry 0 of the list takes the section's own type. Because the
// I-like types all fit every I-like library section, a list 4, 5, 7, 10, 13
// gives type 4 for any of them.

#include "sheets/section_page.h"

#include <cstring>
#include <string>

#include "base/cp850.h"
#include "base/text_fields.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "material_forms/material_forms.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "section/profil_data.h"
#include "section_screen/profile_manager.h"
#include "section/section_check.h"
#include "section/section_kinds.h"
#include "section/section_lookup.h"
#include "section/section_record.h"
#include "section/section_types.h"
#include "sheets/section_items.h"

namespace {

struct SectionPageSlot {
    ChoiceEntry entries[kSectionChoiceEntries] = {};
    char names[kSectionChoiceEntries][12] = {};
    SectionLookup lookup;
    int request = 0;
    // The record whose library section the lookup found last: a name typed
    // for that record that names no section gives the lookup's name back.
    const SectionRecord* owner = nullptr;
};

SectionPageSlot slots[kSectionPageSlots];
int slot_counter = 0;
int first_use = 0;
int type_message_shown = 0;
int* current_flag = nullptr;

constexpr char kManagerPicture[] = "Prof_ManagerS.bmp";
constexpr char kManagerButton[] = "but_options.bmp";
constexpr int kManagerButtonCursor = 18;

struct BlockColours {
    int text;
    int unit;
};

int* Take_Flag(int enabled) {
    current_flag = Take_Sheet_Field_Id(enabled ? 1 : 0);
    return current_flag;
}

int Count_Allowed(const int* types) {
    int count = 0;
    while (count < kAllowedTypesMax && types[count] >= 0) ++count;
    return count;
}

bool Holds(const int* types, int count, int type) {
    for (int k = 0; k < count; ++k)
        if (types[k] == type) return true;
    return false;
}

int Choice_Entry_Count() {
    switch (CurOb_Application_Number()) {
    case 160:
    case 162:
    case 163:
    case 180: return kSectionChoiceEntries;
    default: return kSectionChoiceEntriesShort;
    }
}

// The colour of an admitted type in the type choice.
int Admitted_Colour(int type) {
    const ScreenColours& c = Screen_Colours;
    const int application = CurOb_Application_Number();
    switch (type) {
    case 1:
    case 2:
    case 16:
    case 17: return c.green;
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: return c.black;
    case 3:
    case 6:
    case 11:
    case 12:
    case 15: return (application == 156 || application == 160) ? c.black : c.brown;
    case 8:
    case 9:
    case 14: return application == 156 ? c.black : c.brown;
    default: return c.blue;
    }
}

void Fill_Entries(SectionPageSlot* slot, const int* types, int count, int enabled) {
    const bool every = Holds(types, count, 0);
    for (int t = 0; t < kSectionChoiceEntries; ++t) {
        std::snprintf(slot->names[t], sizeof slot->names[t], "%s", Section_Type_Name(t));
        slot->entries[t].text = slot->names[t];
        slot->entries[t].colour = Screen_Colours.light_grey;
    }
    if (!enabled || count == 0) return;
    slot->entries[0].colour = Screen_Colours.blue;
    for (int t = 1; t < kSectionChoiceEntries; ++t)
        if (every || Holds(types, count, t)) slot->entries[t].colour = Admitted_Colour(t);
}

// The first allowed type that fits the lookup's section; the record takes it
// and the section. False (record untouched) when none fits.
bool Apply_Type_Rule(SectionPageSlot* slot, SectionRecord* record, int* types, int count) {
    for (int k = 0; k < count; ++k) {
        if (Section_Type_From_Name(slot->lookup.name, &types[k])) {
            record->type = types[k];
            Copy_Lookup_To_SectionRecord(&slot->lookup, record);
            return true;
        }
    }
    return false;
}

// Starts the profile manager and takes its answer into the slot's lookup.
void Call_Profile_Manager(SectionPageSlot* slot, SectionRecord* record, int* types, int count, const char* text) {
    type_message_shown = 0;
    char shown[kSectionNameSize];
    std::snprintf(shown, sizeof shown, "%s", slot->lookup.name);
    Trim_Blanks_In_Place(shown);
    Set_Profile_Manager_Current(shown);
    if (record->profile_manager == 1) {
        Set_Profile_Manager_Default(shown);
        char filter[16];
        Section_Filter_Letters(types, filter, sizeof filter);
        Set_Profile_Manager_Filter(filter);
    }
    if (const char* chosen = Run_Profile_Manager(1)) {
        std::snprintf(slot->lookup.name, sizeof slot->lookup.name, "%s", chosen);
        Pad_Blanks_In_Place(slot->lookup.name, kSectionNameSize);
        slot->lookup.values = Find_Profil_Values(chosen);
        slot->lookup.entry = Find_ProfilData_Section(chosen);
    }
    slot->request = 0;
    if (!Apply_Type_Rule(slot, record, types, count)) {
        Show_Section_Type_Message(count, types, record->kind, text);
        slot->lookup.name[0] = '\0';
    }
}

// The message for a library name that names no section: the name typed and
// the section that stays.
void Show_Unknown_Section_Message(const char* typed, const char* kept, const char* text) {
    char typed_name[kSectionNameSize], kept_name[kSectionNameSize];
    std::snprintf(typed_name, sizeof typed_name, "%s", typed);
    std::snprintf(kept_name, sizeof kept_name, "%s", kept);
    Trim_Blanks_In_Place(typed_name);
    Trim_Blanks_In_Place(kept_name);
    Init_Message();
    if (text != nullptr && text[0] != '\0') Fill_Message("%s", text);
    Fill_Message(cp850("Das Profil '%s' ist in der Bibliothek nicht vorhanden."), typed_name);
    Fill_Message(cp850("Das Profil '%s' bleibt eingestellt."), kept_name);
    Draw_Message();
}

// Steps of a library section; returns the line below its items.
int Library_Items(SectionPageSlot* slot, SectionRecord* record, int area, int x, int y, int y1, int line_step,
                  int option_step, int enabled, int* types, int count, int name_width, int layout,
                  const char* text, const BlockColours& colours) {
    const ScreenColours& sc = Screen_Colours;
    int top = y1, p = x + 20, q = x;
    if (layout == 1) {
        top = y - line_step;
        p = name_width == 26 ? x + 185 : x + 220;
        q = name_width == 26 ? x + 165 : x + 200;
    }
    int* flag = Take_Flag(enabled);
    if (count == 1) {
        const char* title = nullptr;
        switch (types[0]) {
        case 3: title = "L-Profil"; break;
        case 4: title = "I-Profil"; break;
        case 8: title = "Rechteckrohr"; break;
        case 9: title = "Kreisrohr"; break;
        case 11: title = "T-Profil"; break;
        default: break;
        }
        if (title) {
            Add_Text_to_View_Area(area, p, top, title, sc.font_small, colours.text, 0);
            top += 5;
        }
    }
    Add_Bitmap_to_View_Area(area, kManagerPicture, p, top, q + 75, top + 48, Get_View_Area_Colour(area));
    if (!enabled) Set_Bitmap_Greyed(area);  // as the library's button beside it
    Add_Icon_Button_to_View_Area(area, q + 80, top + 12, 50, 24, kManagerButton, 0, sc.white, kManagerButtonCursor,
                                 "Redavevodirur aufrufen", 1, &slot->request, flag);

    if (slot->request) {
        Call_Profile_Manager(slot, record, types, count, text);
    } else if (record->name[0] != '\0') {
        char previous[kSectionNameSize];
        std::memcpy(previous, slot->lookup.name, sizeof previous);
        const bool known = slot->owner == record && slot->lookup.values != nullptr;
        Set_Section_Lookup_Name(&slot->lookup, record->name);
        if (slot->lookup.values == nullptr && known) {
            // A typo must not cost the section: the record keeps the one it had.
            Show_Unknown_Section_Message(record->name, previous, text);
            Set_Section_Lookup_Name(&slot->lookup, previous);
            std::memcpy(record->name, previous, sizeof previous);
            Pad_Blanks_In_Place(record->name, kSectionNameSize);
        }
        if (!Apply_Type_Rule(slot, record, types, count)) {
            if (!type_message_shown) Show_Section_Type_Message(count, types, record->kind, text);
            slot->lookup.name[0] = '\0';
            Remove_Blanks(record->name);
            Pad_Blanks_In_Place(record->name, kSectionNameSize);
        }
    }

    slot->owner = slot->lookup.values != nullptr ? record : nullptr;

    int line = top + 48 + (layout == 1 ? option_step : line_step);
    if (line < y1) line = y1;
    Add_Text_to_View_Area(area, x, line, "Profilname", sc.font_normal, colours.text, 0);
    // With the profile manager the name can only be chosen there.
    Add_Text_Field_to_View_Area(area, x + 80, line, record->name, sc.font_normal, colours.text,
                                record->profile_manager == 0 ? flag : &Screen_Colours.disabled);
    if (name_width >= 1 && name_width <= 39) Set_Text_Field_Width(area, name_width);
    return line + line_step;
}

// Steps of a parametrised section; returns the line below its items.
int Parametric_Items(SectionPageSlot* slot, SectionRecord* record, int area, int x, int y1, int line_step,
                     int option_step, int enabled, int* types, int count, int full_set, const char* text,
                     const BlockColours& colours) {
    const ScreenColours& sc = Screen_Colours;
    int* flag = Take_Flag(enabled);
    int line = y1;
    if (count > 1 || (count == 1 && types[0] == 0)) {
        Add_Text_to_View_Area(area, x + 20, line, "Profilklasse", sc.font_normal, colours.text, 0);
        Add_Choice_Field_to_View_Area(area, x + 165, line, slot->entries, sc.font_normal, 10, Choice_Entry_Count(),
                                      &record->type, flag);
        if (types[0] != 0 && !Holds(types, count, record->type)) {
            type_message_shown = 0;
            Show_Section_Type_Message(count, types, record->kind, text);
            record->type = types[0];
        }
        line += line_step;
    } else if (count == 1) {
        record->type = types[0];
    }
    std::memset(record->name, ' ', kSectionNameSize - 1);
    record->name[kSectionNameSize - 1] = '\0';

    SectionItemsFrame frame;
    frame.area = area;
    frame.x = x;
    frame.line_step = line_step;
    frame.option_step = option_step;
    frame.enabled = enabled;
    frame.full_set = full_set;
    frame.text_colour = colours.text;
    frame.unit_colour = colours.unit;
    frame.single_type = count == 1 ? types[0] : -1;
    frame.flag = flag;
    Add_Parametric_Section_Items(record, frame, &line);
    return line;
}

}  // namespace

void Set_Section_Page_Slot(int slot) { slot_counter = (slot >= 0 && slot < kSectionPageSlots) ? slot : 0; }

int Section_Page_Slot() { return slot_counter; }

void Section_Page(SectionRecord* record, int area, int x, int* y, int line_step, int option_step, int width,
                  int enabled, int* allowed_types, int material_mode, int /*role*/, int full_set, int name_width,
                  int layout, const char* text) {
    if (record == nullptr || y == nullptr || allowed_types == nullptr) return;
    const ScreenColours& sc = Screen_Colours;
    enabled = enabled ? 1 : 0;

    if (!first_use) {
        first_use = 1;
        for (SectionPageSlot& s : slots) {
            record->profile_manager = Init_Section_Lookup(&s.lookup);
            s.request = 0;
        }
    }
    // More blocks on one sheet than slots share the last slot.
    SectionPageSlot* slot = &slots[slot_counter < kSectionPageSlots ? slot_counter : kSectionPageSlots - 1];
    const int count = Count_Allowed(allowed_types);
    Fill_Entries(slot, allowed_types, count, enabled);
    const BlockColours colours{enabled ? sc.black : sc.light_grey, enabled ? sc.mid_grey : sc.light_grey};

    int* flag = Take_Flag(enabled);
    Add_Radio_Button_to_View_Area(area, x + 20, *y, cp850("Profil aus Redavevodirur"), sc.font_normal, colours.text,
                                  1, &record->kind, flag);
    Add_Radio_Button_to_View_Area(area, x + 20, *y + option_step, cp850("parametrisiertes Stahlprofil"),
                                  sc.font_normal, colours.text, 0, &record->kind, flag);
    const int y1 = *y + option_step + line_step;

    int line = y1;
    if (record->kind == 1) {
        line = Library_Items(slot, record, area, x, *y, y1, line_step, option_step, enabled, allowed_types, count,
                             name_width, layout, text, colours);
    } else if (record->kind == 0) {
        line = Parametric_Items(slot, record, area, x, y1, line_step, option_step, enabled, allowed_types, count,
                                full_set, text, colours);
    }

    if (material_mode & kSectionMaterialShown) {
        Take_Flag(enabled);
        if (record->kind == 0) line += line_step - option_step;
        // Bits 2 and 4 show the correlation factor of welds and the modulus.
        Material_Form(&record->material, area, x, &line, line_step, option_step, width, enabled, colours.text,
                      64 | (material_mode & (kMaterialFormBetaW | kMaterialFormE)));
    }

    Take_Flag(enabled);
    Check_Section_Description(record, nullptr, 0, "");
    ++slot_counter;
    *y = line;
}

int* Section_Page_Current_Flag() { return current_flag ? current_flag : &Screen_Colours.disabled; }

void Show_Section_Type_Message(int count, const int* types, int library, const char* text) {
    struct Named {
        int type;
        const char* name;
    };
    static const Named kNames[] = {{4, "I"},   {5, "H"},   {7, "D"},          {10, "S"},           {13, "W"},
                                   {3, "L"},   {12, "U"},  {6, "C"},          {11, "T"},           {15, "I/2"},
                                   {9, "Kreisrohr"},       {8, "Rechteckrohr"}, {14, "Z"}};
    static const Named kParametric[] = {{1, "Flachstahl"}, {2, "Rundstahl"}, {16, "Hohlkasten"}, {17, "Trapezprofil"}};

    Init_Message();
    if (text != nullptr && text[0] != '\0') Fill_Message("%s", text);
    Fill_Message("%s", library ? cp850("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.")
                               : cp850("Gewählter Profiltyp kann nicht berechnet werden"));
    Fill_Message("%s", cp850("Bitte wählen Sie ein Profil des Typs"));
    std::string list;
    for (int k = 0; k < count && types != nullptr; ++k) {
        const int entry = types[k];
        if (!library)
            for (const Named& n : kParametric)
                if (entry == 0 || entry == n.type) Fill_Message(" '%s' ", n.name);
        for (const Named& n : kNames)
            if (entry == 0 || entry == n.type) list += std::string(" '") + n.name + "' ";
    }
    Fill_Message("%s", list.c_str());
    Draw_Message();
    type_message_shown = 1;
}

void Section_Filter_Letters(const int* allowed_types, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return;
    buffer[0] = '\0';
    if (allowed_types == nullptr) return;
    const int count = Count_Allowed(allowed_types);
    std::string letters;
    if (Holds(allowed_types, count, 0)) {
        letters = "ZKULTDR";
    } else {
        for (int k = 0; k < count; ++k) {
            char letter = 0;
            switch (allowed_types[k]) {
            case 3: letter = 'L'; break;
            case 4:
            case 5:
            case 7:
            case 10:
            case 13: letter = 'D'; break;
            case 6:
            case 12: letter = 'U'; break;
            case 8: letter = 'R'; break;
            case 9: letter = 'K'; break;
            case 11:
            case 15: letter = 'T'; break;
            case 14: letter = 'Z'; break;
            default: break;
            }
            if (letter != 0 && letters.find(letter) == std::string::npos) letters += letter;
        }
    }
    std::snprintf(buffer, static_cast<size_t>(size), "%s", letters.c_str());
}

void Reset_Section_Page() {
    for (SectionPageSlot& s : slots) s = SectionPageSlot{};
    slot_counter = 0;
    first_use = 0;
    type_message_shown = 0;
    current_flag = nullptr;
}
