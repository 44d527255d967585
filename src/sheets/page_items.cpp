// What the input pages share (see page_items.h).
//
// The places of the forms and the section block call the forms of the
// materials and fasteners and the section input block. Each page keeps its
// own slots of the material and fastener forms, so a form's list position
// survives the rebuilds of its page and is not taken by another page's form.

#include "sheets/page_items.h"

#include <vector>

#include "drawing/screen_colours.h"
#include "material_forms/fastener_form.h"
#include "material_forms/material_forms.h"
#include "section/section_dimensions.h"
#include "section/section_record.h"
#include "section/section_types.h"
#include "sheets/section_page.h"
#include "sheets/connection_dialog_state.h"

namespace page {

namespace {
constexpr int kMaterialSlotsPerPage = 7;   // 4 pages in the 30 slots
constexpr int kFastenerSlotsPerPage = 10;
constexpr int kIGroup = 4;  // the I-like types

std::vector<EmbeddedItems> embedded;

// Notes the items one form adds to the area.
class Embedding {
public:
    explicit Embedding(int area) : area_(area), before_(Last(area)) {}
    ~Embedding() {
        const AreaItem* last = Last(area_);
        if (last == nullptr || last == before_) return;
        const Scrollable_View_Area* a = View_Area(area_);
        embedded.push_back({before_ ? before_->next : a->first_item, last});
    }
    Embedding(const Embedding&) = delete;
    Embedding& operator=(const Embedding&) = delete;

private:
    static const AreaItem* Last(int area) {
        const Scrollable_View_Area* a = View_Area(area);
        return a ? a->last_item : nullptr;
    }
    int area_;
    const AreaItem* before_;
};
}  // namespace

int Embedded_Count() { return static_cast<int>(embedded.size()); }
EmbeddedItems Embedded(int index) { return embedded.at(static_cast<size_t>(index)); }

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
    // A greyed page is grey throughout, its headings too.
    Text(f, x, y, text, Bold_Font(), f.enabled ? Screen_Colours.brown : Screen_Colours.grey);
}

void Symbol(const Frame& f, int x, int y, const char* letter, const char* index, int index_dx, int colour) {
    Text(f, x, y, letter, Normal_Font(), colour);
    if (index != nullptr && index[0] != '\0') Text(f, x + index_dx, y + 2, index, Small_Font(), colour);
}

void Non_Negative(int, double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
}

void Percent(int, double* value) {
    if (value == nullptr) return;
    if (*value < 0.0) *value = 0.0;
    if (*value > 100.0) *value = 100.0;
}

void Position(int, double*) {}
void Throat(int, double*) {}
void Partial_Factor(int, double*) {}

void Row_Count(int, double* value) {
    if (value != nullptr) Clamp_Row_Count(value);
}

void Count_Min_One(int, double* value) {
    if (value != nullptr) Clamp_Count_Min_One(value);
}

void Number(const Frame& f, int x, int y, double* value, const char* format, int colour, int* enabled,
            ItemChangeCallback change) {
    Add_Float_Field_to_View_Area(f.area, x, y, value, format, Normal_Font(), colour, enabled);
    if (change == nullptr) return;
    Set_Item_Change_Callback(f.area, change);
    // The range a clamp keeps a value in is the field's limits: a value
    // typed outside it is refused with a message, not changed. The upper
    // ends are those of the data check, so that what a page takes the
    // design does not refuse for its size.
    if (change == Non_Negative) Set_Float_Field_Limits(f.area, 0.0, kLengthMax);
    if (change == Percent) Set_Float_Field_Limits(f.area, 0.0, 100.0);
    if (change == Position) Set_Float_Field_Limits(f.area, -kLengthMax, kLengthMax);
    if (change == Throat) Set_Float_Field_Limits(f.area, kThroatMin, kLengthMax);
    if (change == Partial_Factor) Set_Float_Field_Limits(f.area, kPartialFactorMin, kPartialFactorMax);
    if (change == Row_Count || change == Count_Min_One) {
        Set_Float_Field_Limits(f.area, 1.0, 20.0);
        Set_Float_Field_Whole(f.area);
    }
}

int Count_Of(double value) { return static_cast<int>(value + 0.1); }

void Safety_Factors(SafetyFactorSet* factors, const Frame& f, int x, int* y, int enabled, int line_mask, int flag) {
    const Embedding note(f.area);
    Safety_Factors_Form(factors, f.area, x, y, f.line, f.small, f.width, enabled, line_mask, flag);
}

void Material(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int flags) {
    const Embedding note(f.area);
    Material_Form(material, f.area, x, y, f.line, f.small, f.width, enabled, colour, flags);
}

void Material_Variant(MaterialRecord* material, const Frame& f, int x, int* y, int enabled, int colour, int mode) {
    const Embedding note(f.area);
    Material_Form_Variant(material, f.area, x, y, f.line, f.small, f.width, enabled, colour, mode);
}

void Fastener(FastenerRecord* fastener, const Frame& f, int x, int* y, int enabled, int mode_mask, int flag) {
    const Embedding note(f.area);
    Fastener_Form(fastener, f.area, x, y, f.line, f.small, f.width, enabled, mode_mask, flag);
}

void Plate(PlateRecord* plate, const Frame& f, int x, int* y, int enabled, int colour, int mode, const char* letter) {
    const Embedding note(f.area);
    Plate_Form(plate, f.area, x, y, f.line, f.small, f.width, enabled, colour, mode, letter);
}

// The I-like types 4, 5, 7, 10 and 13 all fit every I-like library section,
// and the block takes the first listed type that fits. A member whose own
// type is one of them keeps it: its type moves to the front of the I-like
// entries, so merely showing the page never changes a stored type.
void Section_Block(SectionRecord* section, const Frame& f, int x, int* y, int enabled, int* allowed_types,
                   int material_mode, int role) {
    constexpr int kMaxListed = 18;
    int list[kMaxListed + 1];
    int n = 0;
    while (n < kMaxListed && allowed_types[n] >= 0) {
        list[n] = allowed_types[n];
        ++n;
    }
    list[n] = -1;
    if (section != nullptr && Section_Type_In_Group(kIGroup, section->type)) {
        int first = -1, own = -1;
        for (int i = 0; i < n; ++i) {
            if (first < 0 && Section_Type_In_Group(kIGroup, list[i])) first = i;
            if (own < 0 && list[i] == section->type) own = i;
        }
        if (first >= 0 && own > first) {
            for (int i = own; i > first; --i) list[i] = list[i - 1];
            list[first] = section->type;
        }
    }
    const Embedding note(f.area);
    Section_Page(section, f.area, x, y, f.line, f.small, f.width, enabled, list, material_mode, role, 1, 0, 1,
                 nullptr);
}

void First_Form_Slots(int page) {
    embedded.clear();
    Set_Material_Form_Slot(kMaterialSlotsPerPage * page);
    Set_Fastener_Form_Slot(kFastenerSlotsPerPage * page);
}

}  // namespace page
