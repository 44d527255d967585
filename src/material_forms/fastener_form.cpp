// The fastener form; see fastener_form.h.
//
// The form is one pass over the record: each section appends its items and
// applies the rules that follow from the options and from what the record
// holds (a bolt that cannot be preloaded is not preloaded, a fit bolt has no
// hole kind, ...), so the record the page checks afterwards agrees with what
// the page showed.
//
// Two guards keep a record intact. A choice resets an index it cannot show
// to its first entry: a kind or class that the restricted list leaves out
// (an anchor bolt, a stainless class with the stainless classes switched
// off) is offered in the full list instead of being turned into the first
// entry. And the slot length of a slotted hole is kept per record, so two
// fasteners with slotted holes on one page keep their own lengths.

#include "material_forms/fastener_form.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "dialog/field_clamps.h"
#include "drawing/screen_colours.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "material/fastener_tables.h"
#include "material_forms/material_forms.h"

namespace {

struct SlotState {
    bool initialised = false;
    int size_index = 0;
};

std::array<SlotState, kFastenerFormSlots> slots;
int current_slot = 0;
bool slots_valid = false;

// The slot length d_L of a slotted hole in form units, per record.
struct SlotLength {
    const FastenerRecord* record = nullptr;
    double length = 0.0;
};
std::array<SlotLength, kFastenerFormSlots> slot_lengths;

double* Slot_Length_Of(const FastenerRecord* f, bool create) {
    for (SlotLength& s : slot_lengths)
        if (s.record == f) return &s.length;
    if (!create) return nullptr;
    for (SlotLength& s : slot_lengths) {
        if (s.record == nullptr) {
            s.record = f;
            s.length = f->enlarged_clearance + f->d;
            return &s.length;
        }
    }
    return nullptr;
}

void Forget_Slot_Length(const FastenerRecord* f) {
    for (SlotLength& s : slot_lengths)
        if (s.record == f) s = SlotLength{};
}

// Choice entries, rebuilt at every form.
std::array<ChoiceEntry, kBoltClasses> class_entries;
std::array<std::array<char, 8>, kBoltClasses> class_texts;
std::array<ChoiceEntry, kBoltSizes> size_entries;
std::array<std::array<char, 8>, kBoltSizes> size_texts;
std::array<ChoiceEntry, 5> kind_entries;
std::array<ChoiceEntry, 3> rivet_entries;
std::array<ChoiceEntry, 3> pin_entries;
std::array<std::array<char, 32>, 2> pin_texts;
std::array<ChoiceEntry, 4> anchor_entries;

constexpr int kClass88 = 5;
constexpr int kClass109 = 6;
constexpr int kClass80 = 9;
constexpr int kSizeM12 = 4;
constexpr int kSizeM22 = 7;
constexpr int kNoStainlessClasses = 7;

bool NA_DE_Active() {
    const NadDi3Params* di3 = Active_NAD_DI3();
    return di3 != nullptr && di3->variant != 0;
}

bool Is_Stainless_Class(int c) { return c >= kFirstStainlessClass && c < kBoltClasses; }

void Copy_Label(std::array<char, 8>& out, const char* text) {
    std::snprintf(out.data(), out.size(), "%s", text != nullptr ? text : "");
}

// Everything a section needs to place its items.
struct Form {
    FastenerRecord* f;
    int area, x, y, line, step, layout, editable, options;
    int shift;        // moves the symbol, field and unit columns right of the widest label
    int* word;        // the enabled word of the form's items
    int* off_word;    // a word that is always off
    int text;         // colour of labels and fields
    int unit;         // colour of units
};

// Check boxes and radio buttons carry their mark 20 pixels left of their text.
constexpr int kSwitchIndent = 20;

// The labels of the number lines: the columns right of them start past the
// widest in the screen font, where the usual 135 pixels would not do.
int Column_Shift() {
    static const char* const kLabels[] = {
        "Verbindungsmittel", "Nietlochdurchmesser", "Bolzenlochdurchmesser", "Schaftdurchmesser",
        cp850("Bruttofläche (Schaft)"), cp850("Schraubenkopf-Schlüsselweite"),
        cp850("Schraubenmutter-Schlüsselweite"), cp850("Schraubenkopf-Eckenmaß"), cp850("Schraubenkopfhöhe"),
        "Unterlegscheibe-Durchmesser", "Unterlegscheibe-Blechdicke", "Festigkeitsklasse", "char. Zugfestigkeit",
        "Festigkeit des Injektionsharzes", "Vorspannkraft je Schraube", cp850("großes Lochspiel")};
    int widest = 0;
    for (const char* label : kLabels)
        widest = std::max(widest, Text_Pixel_Width_In_Font(label, Screen_Colours.font_normal));
    return std::max(0, widest + 8 - 135);
}

void Label(Form& F, const char* text) {
    Add_Text_to_View_Area(F.area, F.x, F.y, text, Screen_Colours.font_normal, F.text, 0);
}

void Symbol(Form& F, const char* letter, const char* subscript) {
    const ScreenColours& sc = Screen_Colours;
    Add_Text_to_View_Area(F.area, F.x + F.shift + 135, F.y, letter, sc.font_normal, F.text, 0);
    if (subscript != nullptr && subscript[0] != '\0')
        Add_Text_to_View_Area(F.area, F.x + F.shift + 143, F.y + 2, subscript, sc.font_small, F.text, 0);
}

void Hint(Form& F, int x_offset, const char* text, int colour) {
    Add_Text_to_View_Area(F.area, F.x + (x_offset >= 135 ? F.shift : 0) + x_offset, F.y, text, Screen_Colours.font_small, colour, 0);
}

// A number line: label, symbol, field at x + 180 and unit at x + 245.
void Number_Line(Form& F, const char* label, const char* letter, const char* subscript, double* value,
                 const char* format, const char* unit, ItemChangeCallback check = Clamp_Non_Negative_Field,
                 bool active = true) {
    Label(F, label);
    Symbol(F, letter, subscript);
    Add_Float_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, value, format, 0, F.text, active ? F.word : F.off_word);
    Set_Item_Change_Callback(F.area, check);
    Add_Text_to_View_Area(F.area, F.x + F.shift + 245, F.y, unit, Screen_Colours.font_normal, F.unit, 0);
    F.y += F.line;
}

void Embedded_Material(Form& F) {
    Material_Form(&F.f->material, F.area, F.x + 135, &F.y, F.line, F.step, F.layout, F.editable,
                  Screen_Colours.black, 0);
}

void Fill_Entries(const Form& F) {
    const ScreenColours& sc = Screen_Colours;
    const FastenerRecord* f = F.f;
    const bool na_de = NA_DE_Active();
    for (int c = 0; c < kBoltClasses; ++c) {
        Copy_Label(class_texts[c], Bolt_Class_Label(c));
        int colour = sc.black;
        if (!F.editable) {
            colour = sc.light_grey;
        } else if (F.options & kFormHighStrengthOnly) {
            colour = c == kClass88 || c == kClass109 ? sc.black : sc.light_grey;
        } else if (f->kind == kFastenerAnchor) {
            colour = c <= kClass88 ? sc.black : sc.light_grey;
        } else if (f->kind == kFastenerInjection) {
            colour = c == kClass88 || c == kClass109 ? sc.black : sc.light_grey;
        } else if (Is_Stainless_Class(c)) {
            colour = sc.brown;
        } else if (na_de && (c == 1 || c == 3 || c == 4)) {
            colour = sc.light_grey;
        }
        class_entries[c] = {colour, class_texts[c].data()};
    }
    for (int s = 0; s < kBoltSizes; ++s) {
        Copy_Label(size_texts[s], Bolt_Size_Label(s));
        size_entries[s] = {F.editable && s != kSizeM22 ? sc.black : sc.light_grey, size_texts[s].data()};
    }
    const int c = F.editable ? sc.black : sc.light_grey;
    kind_entries = {ChoiceEntry{c, "Schraube"}, ChoiceEntry{c, "Niet"}, ChoiceEntry{c, "Injektionsschraube"},
                    ChoiceEntry{c, "Bolzen"}, ChoiceEntry{c, "Ankerschraube"}};
    rivet_entries = {ChoiceEntry{c, "USt 36"}, ChoiceEntry{c, "RSt 38"}, ChoiceEntry{c, "Stahlsorte"}};
    for (int m = 0; m < 2; ++m) std::snprintf(pin_texts[m].data(), pin_texts[m].size(), "%s", Pin_Material_Label(m));
    pin_entries = {ChoiceEntry{c, pin_texts[0].data()}, ChoiceEntry{c, pin_texts[1].data()},
                   ChoiceEntry{c, "Stahlsorte"}};
    anchor_entries = {ChoiceEntry{c, "B500A"}, ChoiceEntry{c, "B500B"}, ChoiceEntry{c, "Stahlsorte"},
                      ChoiceEntry{c, "Schraubenfestigkeit"}};
}

// The rules of the options that hold whatever the form shows.
void Apply_Options(FastenerRecord* f, int options) {
    if ((options & 0x03) != 0) f->kind = kFastenerBolt;
    if (options & kFormNoPreload) f->preloaded = f->slip_resistant = 0;
    if (options & kFormNoSlipResistance) f->slip_resistant = 0;
    if (options & kFormNoFitBolt) f->fit_bolt = 0;
    if (options & kFormHighStrengthOnly) {
        if (f->class_index < kClass88 || f->class_index > kClass109) f->class_index = kClass88;
        if (f->user_strengths) {
            if (f->f_yb < 540.1) f->f_yb = 640.0;
            if (f->f_ub < 700.1) f->f_ub = 800.0;
        }
        f->preloaded = 1;
    }
    if ((options & kFormNoCountersunk) && f->kind == kFastenerBolt && !f->preloaded) f->countersunk = 0;
}

void Kind_Section(Form& F) {
    Label(F, "Verbindungsmittel");
    // An anchor bolt is not offered; it is shown so that it stays one.
    const int count = F.f->kind == kFastenerAnchor ? 5 : 4;
    Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, kind_entries.data(), Screen_Colours.font_normal, 14, count,
                                  &F.f->kind, F.word);
    F.y += F.line;
}

void Rivet_Section(Form& F) {
    FastenerRecord* f = F.f;
    Label(F, "Nietwerkstoff");
    Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, rivet_entries.data(), Screen_Colours.font_normal, 7, 3,
                                  &f->material_choice, F.word);
    if (f->material_choice != kFastenerSteelGrade) Hint(F, 260, "s. NA-DE", Screen_Colours.brown);
    F.y += F.line;
    if (f->material_choice == kFastenerSteelGrade) Embedded_Material(F);
    Number_Line(F, "Nietlochdurchmesser", "d", "0", &f->d0, "%6.1f", "mm");
}

void Pin_Section(Form& F) {
    FastenerRecord* f = F.f;
    Label(F, "Bolzenwerkstoff");
    Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, pin_entries.data(), Screen_Colours.font_normal, 22, 3,
                                  &f->material_choice, F.word);
    F.y += F.line;
    if (f->material_choice != kFastenerSteelGrade) {
        F.y -= F.line;
        Hint(F, 180 + 22 * 8 + 20, "s. NA-DE", Screen_Colours.brown);
        F.y += F.line;
    } else {
        Embedded_Material(F);
    }
    Number_Line(F, "Bolzendurchmesser", "d", "", &f->pin_diameter, "%6.1f", "mm");
    Number_Line(F, "Bolzenlochdurchmesser", "d", "0", &f->d0, "%6.1f", "mm");
    Add_Checkbox_to_View_Area(F.area, F.x + kSwitchIndent, F.y, "Bolzen austauschbar", Screen_Colours.font_normal, F.text,
                              &f->pin_replaceable, F.word);
    F.y += F.line;
}

void Size_Section(Form& F, SlotState& slot) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    Label(F, cp850("Schraubengröße"));
    Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, size_entries.data(), sc.font_normal, 3, kBoltSizes,
                                  &slot.size_index, f->nonstandard_size ? F.off_word : F.word);
    f->size_index = slot.size_index;
    Add_Checkbox_to_View_Area(F.area, F.x + F.shift + 270, F.y, "Vorgabe", sc.font_normal, F.text, &f->nonstandard_size, F.word);
    F.y += F.line;
    if (!f->nonstandard_size) return;
    const bool anchor = f->kind == kFastenerAnchor;
    Number_Line(F, "Schaftdurchmesser", "d", "", &f->d, "%6.1f", "mm");
    Number_Line(F, "Nennlochspiel", cp850("Δd"), "", &f->clearance, "%6.1f", "mm", Clamp_Non_Negative_Field,
                f->hole_kind != kHoleOversized);
    Number_Line(F, cp850("Bruttofläche (Schaft)"), "A", "", &f->A, "%6.3f", cp850("cm²"));
    Number_Line(F, cp850("Spannungsfläche"), "A", "s", &f->A_s, "%6.3f", cp850("cm²"));
    Number_Line(F, anchor ? cp850("Schraubenmutter-Schlüsselweite") : cp850("Schraubenkopf-Schlüsselweite"), "d", "s",
                &f->s, "%6.2f", "mm");
    Number_Line(F, anchor ? cp850("Schraubenmutter-Eckenmaß") : cp850("Schraubenkopf-Eckenmaß"), "d", "e", &f->e,
                "%6.2f", "mm");
    if (!anchor) Number_Line(F, cp850("Schraubenkopfhöhe"), "t", "k", &f->t_k, "%6.1f", "mm");
    Number_Line(F, cp850("Höhe der Mutter"), "t", "m", &f->t_m, "%6.1f", "mm");
    Number_Line(F, "Unterlegscheibe-Durchmesser", "d", "p", &f->d_p, "%6.1f", "mm");
    Number_Line(F, "Unterlegscheibe-Blechdicke", "t", "p", &f->t_p, "%6.1f", "mm");
    if (!anchor) {
        Label(F, "Unterlegscheibe");
        Add_Radio_Button_to_View_Area(F.area, F.x + F.shift + 155, F.y, "einseitig", sc.font_normal, F.text, 1, &f->washer_sides,
                                      F.word);
        Add_Radio_Button_to_View_Area(F.area, F.x + F.shift + 265, F.y, "beidseitig", sc.font_normal, F.text, 2,
                                      &f->washer_sides, F.word);
        F.y += F.line;
    }
}

void Class_Section(Form& F) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    Label(F, "Festigkeitsklasse");
    // Without the stainless classes, unless the bolt has one: it stays shown.
    const int count = (F.options & kFormNoStainless) && !Is_Stainless_Class(f->class_index) ? kNoStainlessClasses
                                                                                            : kBoltClasses;
    Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, class_entries.data(), sc.font_normal, 3, count,
                                  &f->class_index, f->user_strengths ? F.off_word : F.word);
    Add_Checkbox_to_View_Area(F.area, F.x + F.shift + 270, F.y, "Vorgabe", sc.font_normal, F.text, &f->user_strengths, F.word);
    if (Is_Stainless_Class(f->class_index)) Hint(F, 355, "Edelstahl", sc.brown);
    F.y += F.line;
    if (f->user_strengths) {
        Number_Line(F, "char. Streckgrenze", "f", "yb", &f->f_yb, "%6.1f", cp850("N/mm²"), Clamp_Absolute_Field);
        Number_Line(F, "char. Zugfestigkeit", "f", "ub", &f->f_ub, "%6.1f", cp850("N/mm²"), Clamp_Absolute_Field);
    }
    if (f->kind == kFastenerBolt && (F.options & kFormElongation)) {
        if (f->user_strengths) {
            Number_Line(F, "Bruchdehnung", cp850("ε"), "ub", &f->elongation, "%6.1f", "%");
        } else if (Is_Stainless_Class(f->class_index)) {
            Label(F, "Bruchdehnung");
            Hint(F, 135, cp850("abhänigig von der Schraubenlänge"), sc.brown);
            F.y += F.line;
        }
    }
}

// 1 when the bolt's strength makes it a high-strength bolt that can be preloaded.
bool Can_Preload(const FastenerRecord* f) {
    if (f->user_strengths) return f->f_ub > 700.1;
    return f->class_index == kClass88 || f->class_index == kClass109 || f->class_index == kClass80;
}

void High_Strength_Hint(Form& F) {
    const FastenerRecord* f = F.f;
    const int blue = Screen_Colours.blue;
    if (f->user_strengths) {
        Hint(F, kSwitchIndent, cp850("f     > 700 N/mm²: HV-Schraube"), blue);
        Add_Text_to_View_Area(F.area, F.x + kSwitchIndent + 6, F.y + 2, "ub", Screen_Colours.font_small, blue, 0);
    } else if (f->class_index == kClass80) {
        Hint(F, kSwitchIndent, "Edelstahl A80: HV-Schraube", blue);
    } else {
        Hint(F, kSwitchIndent, "FK 8.8 oder 10.9: HV-Schraube", blue);
    }
}

void Bolt_Preload_Section(Form& F) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    if (f->size_index < kSizeM12 || (F.options & kFormNoPreload)) {
        f->preloaded = 0;
    } else {
        if (F.options & kFormHighStrengthOnly) {
            f->preloaded = 1;
        } else {
            Add_Radio_Button_to_View_Area(F.area, F.x + kSwitchIndent, F.y, cp850("normale Schlüsselweite"), sc.font_normal, F.text, 0,
                                          &f->preloaded, F.word);
            F.y += F.step;
            Add_Radio_Button_to_View_Area(F.area, F.x + kSwitchIndent, F.y, cp850("große Schlüsselweite"), sc.font_normal, F.text, 1,
                                          &f->preloaded, F.word);
            F.y += F.line;
        }
        if (f->preloaded && Can_Preload(f)) {
            High_Strength_Hint(F);
            F.y += F.step;
            if (f->hole_kind == kHoleNormal && !f->countersunk) {
                const bool full = f->slip_resistant && !(F.options & kFormNoSlipResistance);
                Hint(F, kSwitchIndent, full ? "kontrolliert voll vorgespannt" : cp850("planmäßig vorgespannt"), sc.blue);
                F.y += F.step;
            }
        } else {
            Hint(F, kSwitchIndent, f->preloaded ? "vorgespannt" : "nicht vorgespannt", sc.blue);
            F.y += F.step;
        }
    }
    // Fit bolt.
    if (!(F.options & kFormNoFitBolt) && !(Is_Stainless_Class(f->class_index) && !f->user_strengths) &&
        !f->nonstandard_size) {
        Add_Checkbox_to_View_Area(F.area, F.x + kSwitchIndent, F.y, "Passschraube", sc.font_normal, F.text, &f->fit_bolt, F.word);
        F.y += F.line;
    } else {
        f->fit_bolt = 0;
    }
    // Slip resistance.
    const bool slip_possible = f->preloaded && !(F.options & kFormNoSlipResistance) &&
                               (f->user_strengths ? f->f_ub > 700.1
                                                  : f->class_index == kClass88 || f->class_index == kClass109);
    if (slip_possible) {
        Add_Checkbox_to_View_Area(F.area, F.x + kSwitchIndent, F.y, "gleitfeste Verbindung", sc.font_normal, F.text,
                                  &f->slip_resistant, F.word);
        F.y += F.line;
        if (f->slip_resistant) {
            Number_Line(F, "Vorspannkraft je Schraube", "F", "p,C", &f->preload_given, "%6.1f", "kN");
            F.y -= F.line;
            Hint(F, 300, "= 0: volle Vorspannung", sc.blue);
            F.y += F.line;
        }
    } else {
        f->slip_resistant = 0;
    }
}

void Other_Preload_Section(Form& F) {
    FastenerRecord* f = F.f;
    if (!(F.options & kFormNoPreload) && Can_Preload(f)) {
        High_Strength_Hint(F);
        F.y += F.step;
        f->preloaded = 1;
    } else {
        f->preloaded = 0;
    }
    f->slip_resistant = 0;
    f->fit_bolt = 0;
}

void Hole_Section(Form& F, bool offered) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    if (!offered || f->fit_bolt || f->countersunk || f->threaded_hole) {
        f->hole_kind = kHoleNormal;
        return;
    }
    struct Choice {
        int value;
        const char* text;
    };
    const Choice plain[] = {{0, "normales Lochspiel"}, {1, cp850("übergroßes Loch")}};
    const Choice slots_plain[] = {{2, "Langloch horizontal"}, {3, "Langloch vertikal"}};
    const Choice slots_slip[] = {{2, cp850("kurzes Langloch ç Kraftrichtg.")},
                                 {3, cp850("kurzes Langloch å Kraftrichtg.")},
                                 {4, cp850("großes Langloch ç Kraftrichtg.")},
                                 {5, cp850("großes Langloch å Kraftrichtg.")}};
    auto radio = [&](const Choice& c) {
        Add_Radio_Button_to_View_Area(F.area, F.x + kSwitchIndent, F.y, c.text, sc.font_normal, F.text, c.value, &f->hole_kind,
                                      F.word);
        F.y += F.step;
    };
    for (const Choice& c : plain) radio(c);
    if (f->kind == kFastenerBolt) {
        if (f->slip_resistant) {
            for (const Choice& c : slots_slip) radio(c);
        } else {
            for (const Choice& c : slots_plain) radio(c);
        }
    }
    F.y += F.line - F.step;
    if (f->hole_kind == kHoleOversized) {
        Number_Line(F, cp850("großes Lochspiel"), cp850("Δd"), cp850("groß"), &f->enlarged_clearance, "%6.1f", "mm");
    } else if (f->hole_kind > kHoleOversized) {
        double* length = Slot_Length_Of(f, true);
        if (length != nullptr) Number_Line(F, cp850("Lochlänge"), "d", "lang", length, "%6.1f", "mm");
    }
}

void Countersink_Section(Form& F) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    if (f->kind != kFastenerBolt || Is_Stainless_Class(f->class_index)) return;
    if (f->preloaded) return;
    if (F.options & kFormNoCountersunk) {
        f->countersunk = 0;
        return;
    }
    Add_Checkbox_to_View_Area(F.area, F.x + kSwitchIndent, F.y, "Senkschraube", sc.font_normal, F.text, &f->countersunk, F.word);
    F.y += F.line;
    if (!f->countersunk) return;
    Number_Line(F, "", "t", "k,s", &f->head_countersink, "%5.1f", "mm");
    F.y -= F.line;
    Hint(F, 300, "Senkung des Kopfes", sc.brown);
    F.y += F.line;
    if (!(F.options & kFormNoNutCountersink) && !f->threaded_hole) {
        Number_Line(F, "", "t", "m,s", &f->nut_countersink, "%5.1f", "mm");
        F.y -= F.line;
        Hint(F, 300, "Senkung der Mutter", sc.brown);
        F.y += F.line;
    } else {
        f->nut_countersink = 0.0;
    }
}

void Threaded_Hole_Section(Form& F, bool offered) {
    FastenerRecord* f = F.f;
    const ScreenColours& sc = Screen_Colours;
    const bool anchor = f->kind == kFastenerAnchor;
    const bool plain_bolt = f->kind == kFastenerBolt && f->class_index >= 0 && f->class_index <= kClass109;
    if (plain_bolt && !offered) {
        f->threaded_hole = 0;
        return;
    }
    if (!plain_bolt && !anchor) return;
    if (anchor) {
        Label(F, "Einbindetiefe");
    } else {
        Add_Checkbox_to_View_Area(F.area, F.x + kSwitchIndent, F.y, "Bohrloch mit Gewinde", sc.font_normal, F.text, &f->threaded_hole,
                                  f->fit_bolt ? F.off_word : F.word);
    }
    if (anchor || f->threaded_hole) {
        Symbol(F, cp850("Δ"), "e");
        Add_Float_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, &f->embedment_depth, "%6.1f", 0, F.text, F.word);
        Set_Item_Change_Callback(F.area, Clamp_Non_Negative_Field);
        Add_Text_to_View_Area(F.area, F.x + F.shift + 245, F.y, "mm", sc.font_normal, F.unit, 0);
        if (!anchor) Hint(F, 300, "Einschraubtiefe", sc.brown);
    }
    F.y += F.line;
}

}  // namespace

int Fastener_Form(FastenerRecord* f, int area, int x, int* y, int line, int step, int layout, int editable,
                  int options, int with_preload) {
    if (f == nullptr || y == nullptr) return 0;
    if (current_slot < 0 || current_slot >= kFastenerFormSlots) {
        std::fprintf(stderr, "Fastener_Form: slot %d lies past the %d slots of the form; the form is not built\n",
                     current_slot, kFastenerFormSlots);
        return 0;
    }
    if (!slots_valid) {
        slots.fill(SlotState{});
        slots_valid = true;
    }
    SlotState& slot = slots[current_slot];
    if (!slot.initialised) {
        slot.size_index = f->size_index;
        slot.initialised = true;
    }
    const ScreenColours& sc = Screen_Colours;
    Form F{f, area, x, *y, line, step, layout, editable, options, Column_Shift(), Take_Sheet_Field_Id(editable ? 1 : 0),
           Take_Sheet_Field_Id(0), editable ? sc.black : sc.light_grey, editable ? sc.mid_grey : sc.light_grey};
    const int y_start = *y;
    const int mode = options & 0x03;

    Apply_Options(f, options);
    Fill_Entries(F);
    if (mode == 0) Kind_Section(F);

    if (f->kind == kFastenerRivet) {
        Rivet_Section(F);
    } else if (f->kind == kFastenerPin) {
        Pin_Section(F);
    } else {
        if (!(options & kFormNoSize)) Size_Section(F, slot);
        bool class_items = true;
        if (f->kind == kFastenerAnchor) {
            Label(F, "Ankerwerkstoff");
            Add_Choice_Field_to_View_Area(F.area, F.x + F.shift + 180, F.y, anchor_entries.data(), sc.font_normal, 14, 4,
                                          &f->material_choice, F.word);
            F.y += F.line;
            if (f->material_choice == kFastenerSteelGrade) Embedded_Material(F);
            class_items = f->material_choice == kAnchorBoltClass;
        }
        if (class_items) Class_Section(F);
        if (f->kind == kFastenerInjection)
            Number_Line(F, "Festigkeit des Injektionsharzes", "f", "b,resin", &f->resin_strength, "%6.1f",
                        cp850("N/mm²"), Clamp_Absolute_Field);
        if (with_preload && f->size_index < kBoltSizes) {
            if (f->kind == kFastenerBolt) Bolt_Preload_Section(F);
            else Other_Preload_Section(F);
        }
        const bool hole_sections = mode == 0 || (options & kFormHoleKinds) != 0;
        Hole_Section(F, hole_sections);
        Countersink_Section(F);
        Threaded_Hole_Section(F, hole_sections);
    }
    if (f->hole_kind <= kHoleOversized) Forget_Slot_Length(f);
    Take_Sheet_Field_Id(editable ? 1 : 0);
    *y = F.y > y_start ? F.y : y_start;
    ++current_slot;
    return 1;
}

void Fastener_To_Form_Units(FastenerRecord* f) {
    if (f == nullptr) return;
    if (f->nonstandard_size) f->size_index = f->derived_size;
    if (f->user_strengths) f->class_index = f->derived_class;
    f->A *= 0.01;
    f->A_s *= 0.01;
    f->preload_given *= 0.001;
    Forget_Slot_Length(f);
    if (f->hole_kind > kHoleOversized) Slot_Length_Of(f, true);
}

void Fastener_From_Form_Units(FastenerRecord* f) {
    if (f == nullptr) return;
    f->A *= 100.0;
    f->A_s *= 100.0;
    f->preload_given *= 1000.0;
    if (f->hole_kind > kHoleOversized) {
        if (const double* length = Slot_Length_Of(f, false)) f->enlarged_clearance = *length - f->d;
    }
    Forget_Slot_Length(f);
    Check_Fastener(f, nullptr, 0);
}

int Set_Fastener_Form_Slot(int slot) {
    current_slot = slot;
    return slot >= 0 && slot < kFastenerFormSlots ? 1 : 0;
}

void Reset_Fastener_Form_State() { slots_valid = false; }

void Add_Four_Bolt_TStub_Note(int area, int x, int* y, int gap, int colour) {
    if (y == nullptr) return;
    static const char* const kLines[5] = {
        cp850("Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"),
        cp850("zwei Schrauben je Schraubenreihe beschrieben."),
        cp850("Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen"),
        cp850("Veröffentlichungen und wird unter Beachtung der jeweiligen"),
        cp850("Randbedingungen durchgeführt."),
    };
    int line_y = *y;
    for (int i = 0; i < 5; ++i) {
        Add_Text_to_View_Area(area, x, line_y, kLines[i], Screen_Colours.font_normal, colour, 0);
        line_y += 18;
        if (i == 1) line_y += gap;
    }
    *y = line_y - 18 + gap;
}
