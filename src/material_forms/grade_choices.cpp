// Concrete and reinforcing-steel grade choices (see grade_choices.h).

#include "material_forms/grade_choices.h"

#include <cstdio>
#include <cstring>

#include "base/cp850.h"
#include "base/memory.h"
#include "material_forms/grade_parameter_pages.h"
#include "dialog/kit_buttons.h"
#include "dialog/kit_fields.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"

namespace {

// One switch for both materials: while it is 0, a field on the free row draws the parameter fields
// inline, otherwise it draws a link. It lasts across pages until it is set again or
// Reset_Grade_Choices clears it.
int parameter_link = 0;
// A click on a link stores its value in its target; the next drawing of the
// field opens the sheet.
constexpr int kConcreteLinkClick = 1;
constexpr int kSteelLinkClick = 1;
// Each material has its own target, so a concrete click is not taken up by a steel field although
// both links store the value 1.
int concrete_link_target = 0;
int steel_link_target = 0;
// The kit takes the address of the state, so this and label_enabled are variables and not
// constants.
int choice_state = 1;  // the choices are always enabled
int label_enabled = 1;
constexpr int kChoiceColumn = 75;
constexpr int kRowStep = 23;

constexpr const char* kOldConcrete[] = {"B15", "B25", "B35", "B45", "B55"};
// The position in the table gives the grade code, 5 + index: C12/15 is 5 and C100/115 is 19, just
// below kFreeConcreteCode. Inserting a class shifts the codes after it, and a sixteenth would
// collide with 20.
constexpr const char* kNormalConcrete[] = {"C12/15",  "C16/20",  "C20/25",  "C25/30", "C30/37",
                                           "C35/45",  "C40/50",  "C45/55",  "C50/60", "C55/67",
                                           "C60/75",  "C70/85",  "C80/95",  "C90/105", "C100/115"};
constexpr const char* kLightConcrete[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                          "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
constexpr const char kSeparator[] = "-------";

int Green() { return Nearest_Color_Index(0, 164, 0); }
int Brown() { return Nearest_Color_Index(155, 126, 66); }
int Orange() { return Nearest_Color_Index(234, 164, 0); }
int Blue() { return Nearest_Color_Index(0, 0, 255); }

// rows is the capacity and is not kept in the list. count is left to the builders: Append relies
// on it starting at 0, while the steel list sets it at once.
GradeChoiceList* New_List(int mode, int rows, int text_width) {
    auto* list = static_cast<GradeChoiceList*>(Mem_Calloc(sizeof(GradeChoiceList)));
    list->mode = mode;
    list->text_width = text_width;
    list->texts = static_cast<char*>(Mem_Calloc(static_cast<size_t>(rows) * text_width));
    list->colours = static_cast<int*>(Mem_Calloc(sizeof(int) * rows));
    list->flags = static_cast<uint32_t*>(Mem_Calloc(sizeof(uint32_t) * rows));
    list->codes = static_cast<int*>(Mem_Calloc(sizeof(int) * rows));
    return list;
}

// The row is not checked against the capacity, so the builder must have asked New_List for enough
// rows. Texts longer than text_width - 1 characters are cut; "C100/115" with its terminator just
// fills the 9 bytes of a concrete row.
void Set_Row(GradeChoiceList* list, int row, const char* text, int colour, uint32_t flag, int code) {
    std::snprintf(list->texts + static_cast<size_t>(row) * list->text_width, list->text_width, "%s", text);
    list->colours[row] = colour;
    list->flags[row] = flag;
    list->codes[row] = code;
}

void Append(GradeChoiceList* list, const char* text, int colour, uint32_t flag, int code) {
    Set_Row(list, list->count++, text, colour, flag, code);
}

}  // namespace

GradeChoiceList* Build_Concrete_Grade_List(int mode, int options) {
    // The 35 rows are the full case: 5 old, 15 normal and 11 lightweight classes, "frei" and 3
    // separators. A new row or group needs a larger number here.
    GradeChoiceList* list = New_List(mode, mode == 0 ? 5 : 35, 9);
    list->show_alpha = (options & 8) ? 1 : 0;
    if (options & 1) {
        for (int i = 0; i < 5; ++i) Append(list, kOldConcrete[i], Green(), kGradeOldConcrete, i);
        // Mode 0 has room for the five classes only, and no group follows that would need
        // separating.
        if (mode != 0) Append(list, kSeparator, Orange(), kGradeSeparator, -1);
    }
    // Mode 0 ends here whatever options 2 and 4 say; without option 1 its list is empty, with
    // count 0.
    if (mode == 0) return list;
    for (int i = 0; i < 15; ++i) Append(list, kNormalConcrete[i], BLACK_CI, 0, 5 + i);
    if (options & 2) {
        Append(list, kSeparator, Orange(), kGradeSeparator, -1);
        // These codes overlap the normal classes: code 7 is both C20/25 and LC20/22. Only the row
        // flag tells them apart, so a code must be stored and looked up together with it.
        for (int i = 0; i < 11; ++i) Append(list, kLightConcrete[i], Brown(), kGradeLightweight, 5 + i);
    }
    if (options & 4) {
        Append(list, kSeparator, Orange(), kGradeSeparator, -1);
        Append(list, "frei", Blue(), kGradeFreeConcrete, kFreeConcreteCode);
    }
    return list;
}

GradeChoiceList* Build_Rebar_Grade_List(int mode) {
    const int rows = mode == 0 ? 3 : 8;
    GradeChoiceList* list = New_List(mode, rows, 13);
    // The steel rows are fixed, so count is set at once and Set_Row fills them by index.
    list->count = rows;
    for (int i = 0; i < rows; ++i) list->colours[i] = BLACK_CI;
    Set_Row(list, 0, "BSt 220/340", Green(), kGradeOldSteel, 0);
    Set_Row(list, 1, "BSt 420 S", Green(), kGradeOldSteel, 1);
    Set_Row(list, 2, "BSt 500 S", Green(), kGradeOldSteel, 2);
    if (mode == 0) return list;
    Set_Row(list, 3, kSeparator, Orange(), kGradeSeparator, -1);
    // Mode 2 changes the text only; the codes stay 3 and 4.
    Set_Row(list, 4, mode == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    Set_Row(list, 5, mode == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    Set_Row(list, 6, kSeparator, Orange(), kGradeSeparator, -1);
    Set_Row(list, 7, "frei", Blue(), kGradeFreeSteel, kFreeSteelCode);
    return list;
}

// The result 0 can mean the first row or no match. For a code shared by two groups mask 0 finds
// the normal class, which comes first; with all options, code 7 gives row 8, and with
// kGradeLightweight row 24.
int Grade_List_Row(const GradeChoiceList* list, int code, uint32_t mask) {
    if (list == nullptr) return 0;
    for (int row = 0; row < list->count; ++row)
        if (list->codes[row] == code && (mask == 0 || (list->flags[row] & mask) != 0)) return row;
    return 0;
}

void Grade_List_Code(const GradeChoiceList* list, int row, int* code, uint32_t* flags) {
    // The outputs are set before the range check, so a bad row never leaves old values in them.
    // Either pointer may be null.
    if (code) *code = -1;
    if (flags) *flags = 0;
    if (list == nullptr || row < 0 || row >= list->count) return;
    while (row > 0 && (list->flags[row] & kGradeSeparator)) --row;
    // With the old classes shown, row 5 is a separator and gives row 4, B55 with code 4.
    if (code) *code = list->codes[row];
    if (flags) *flags = list->flags[row];
}

// The arrays go before the struct that holds their pointers. The caller's own pointer is not
// changed and must not be used afterwards.
void Free_Grade_List(GradeChoiceList* list) {
    if (list == nullptr) return;
    Mem_Free(&list->texts);
    Mem_Free(&list->colours);
    Mem_Free(&list->flags);
    Mem_Free(&list->codes);
    Mem_Free(&list);
}

void Set_Grade_Parameter_Link(int on) { parameter_link = on; }

namespace {

// A separator is never the selected row: the row moves up to the one above.
void Skip_Separator(const GradeChoiceList* list, int* row) {
    // A row outside the list is left as it is.
    if (list == nullptr || row == nullptr) return;
    while (*row > 0 && *row < list->count && (list->flags[*row] & kGradeSeparator)) --(*row);
}

// The sheet makes its own page the kit's current area; the page being drawn
// gets it back, so that the rest of it is still added.
template <typename Run>
void Open_Sheet_Over_Page(Run run) {
    // The area must be read before run, which changes it; a negative value means there is no page
    // to return to.
    const int page_area = Kit_Area();
    run();
    if (page_area >= 0) Select_Button_Sheet(page_area);
}

void Choice_Label(int x, int y, const char* text) {
    if (Kit_Area() >= 0) Add_Label_to_Kit_Area(x, y, text, &label_enabled);
}

int Link(int x, int y, const char* text, int value, int* target) {
    Set_Kit_Text_Colour(Nearest_Color_Index(0, 0, 255));
    if (Kit_Area() >= 0) Add_Link_Text_to_Kit_Area(x, y, text, value, target, &label_enabled);
    // The text colour is kit state, so it goes back to black or later labels would turn blue as
    // well.
    Set_Kit_Text_Colour(BLACK_CI);
    return kRowStep;
}

}  // namespace

int Add_Grade_Choice(int x, int y, GradeChoiceList* list, int* row, int* state) {
    if (list == nullptr || row == nullptr) return 0;
    // This corrects the caller's own row, so code that reads *row after this call sees the grade
    // above the separator.
    Skip_Separator(list, row);
    return Add_Choice_to_Kit_Area(x, y, list->texts, list->colours, list->text_width, list->count, row, state);
}

int Add_Concrete_Grade_Choice(int, int x, int y, ConcreteGrade*, GradeChoiceList* list, int* row) {
    Set_Kit_Text_Colour(BLACK_CI);
    Choice_Label(x, y, cp850("Betongüte"));
    Add_Grade_Choice(x + kChoiceColumn, y, list, row, &choice_state);
    return 0;
}

int Add_Steel_Grade_Choice(int, int x, int y, RebarGrade*, GradeChoiceList* list, int* row) {
    Set_Kit_Text_Colour(BLACK_CI);
    Choice_Label(x, y, cp850("Stahlgüte"));
    Add_Grade_Choice(x + kChoiceColumn, y, list, row, &choice_state);
    return 0;
}

int Add_Steel_Grade_Field(int area, int x, int y, RebarGrade* rec, GradeChoiceList* list, int* row) {
    // The sheet runs before anything of the field is drawn, so the items below are built after the
    // edit.
    if (steel_link_target == kSteelLinkClick) Open_Sheet_Over_Page([rec] { Edit_Free_Rebar_Sheet(rec); });
    // Cleared at every drawing, so one click opens the sheet once.
    steel_link_target = 0;
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Label_to_Kit_Area(x, y, cp850("Stahlgüte"), &label_enabled);
    Add_Grade_Choice(x + kChoiceColumn, y, list, row, &choice_state);
    // A list without rows ends here too, since row 0 is then not below count.
    if (list == nullptr || row == nullptr || *row >= list->count) return 0;
    int code = -1;
    Grade_List_Code(list, *row, &code, nullptr);
    if (code != kFreeSteelCode) return 0;
    if (parameter_link == 0) return rec ? Add_Steel_Parameter_Fields(area, x, y, rec) : 0;
    return Link(x, y + kRowStep, "-> Stahlparameter definieren", kSteelLinkClick, &steel_link_target);
}

int Add_Concrete_Grade_Field(int area, int x, int y, ConcreteGrade* rec, GradeChoiceList* list, int* row) {
    Set_Kit_Text_Colour(BLACK_CI);
    Choice_Label(x, y, cp850("Betongüte"));
    // The rows function takes the x of the choice column and subtracts kChoiceColumn for its
    // labels: with x = 10 the choice stands at 85 and the density label at 10 again.
    return Add_Concrete_Grade_Rows(area, x + kChoiceColumn, y, rec, list, row);
}

int Add_Concrete_Grade_Rows(int area, int x, int y, ConcreteGrade* rec, GradeChoiceList* list, int* row) {
    // The click is handled here and not in Add_Concrete_Grade_Field, so it also works for pages
    // that call this function directly.
    if (concrete_link_target == kConcreteLinkClick) Open_Sheet_Over_Page([rec] { Edit_Free_Concrete_Sheet(rec); });
    concrete_link_target = 0;
    Add_Grade_Choice(x, y, list, row, &choice_state);
    if (list == nullptr || row == nullptr) return 0;
    int h = 0;
    if (*row < list->count) {
        int code = -1;
        uint32_t flags = 0;
        Grade_List_Code(list, *row, &code, &flags);
        // The free definition returns from this branch, so neither the density nor the α row is
        // drawn with it.
        if (code == kFreeConcreteCode) {
            if (parameter_link == 0) return rec ? Add_Concrete_Parameter_Fields(area, x - kChoiceColumn, y - 34, rec) : 0;
            return Link(x - kChoiceColumn, y + kRowStep, "-> Betonparameter definieren", kConcreteLinkClick,
                        &concrete_link_target);
        }
        // The flag decides, not the code, because a normal class can have the same code.
        if ((flags & kGradeLightweight) && rec && Kit_Area() >= 0) {
            Add_Label_to_Kit_Area(x - kChoiceColumn, y + kRowStep, "Rohdichte", &label_enabled);
            Add_Density_Field_to_Kit_Area(x, y + kRowStep, &rec->density, &label_enabled);
            Add_Label_to_Kit_Area(x + 82, y + kRowStep, cp850("kg/m³"), &label_enabled);
            h = kRowStep;
        }
    }
    if (list->show_alpha && rec) {
        if (Kit_Area() >= 0) Add_Symbol_Label_to_Kit_Area(x - kChoiceColumn, y + h + kRowStep, "\xBA", "c", &label_enabled);
        Add_Scaled_Float_Field_to_Kit_Area(x, y + h + kRowStep, &rec->alpha, 1.0, 8, 3, &choice_state);
        // h is 23 after a density row and 0 otherwise, so the α row lies 46 or 23 below the
        // choice, and that offset is also the space returned.
        return h + kRowStep;
    }
    return h;
}

void Reset_Grade_Choices() {
    parameter_link = 0;
    // A click still waiting in a target would otherwise open a sheet at the next drawing.
    concrete_link_target = 0;
    steel_link_target = 0;
}
