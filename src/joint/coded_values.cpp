// The coded values of a connection (contract in coded_values.h).
//
// A row of kCodedFields names one coded field as the pages name it, the
// values it may hold, where it sits (the record, a side, a section, a bolt
// group) and when the connection reads it. A finding's list line names the
// member by the label, the field, its value and what it may be:
//   "Träger rechts: Fehler Kennwert: Lochart (Schrauben am Nebenträger) = -1,
//    zulässig 0 bis 5 ✗"

#include "joint/coded_values.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/fastener_record.h"
#include "platform/window/messages.h"
#include "section/section_record.h"

namespace {

// The sets of the table.
constexpr CodeSet Codes(int lowest, int highest) {
    CodeSet set = 0;
    for (int v = lowest; v <= highest; ++v) set |= 1u << v;
    return set;
}
constexpr CodeSet kSwitch = Codes(0, 1);
// The tolerance of the final result, per cent.
constexpr double kLowestTolerance = 0.0;
constexpr double kHighestTolerance = 10.0;
constexpr CodeSet kRowCount = Codes(0, kLayoutMaxRows);
// Bolts per row at the main beam: one bolt on each side of the web, or two.
// Three has no layout: the checks would take an inner column the drawings
// and the 3D view do not show.
constexpr CodeSet kMainBeamBoltsPerRow = (1u << 2) | (1u << kMainBeamColumnsMax);

// Where a field sits. The data check sees the record; the others are the
// parts of it the field is looked for in.
enum class Owner { Record, Side, Section, Fastener };

// The parts a field is read from: the record always, the side, section or
// bolt group as the owner asks.
struct Holder {
    ConnectionRecord* r;
    ConnectionSide* s;    // a present side (Side, Section of a side, Fastener of a side)
    SectionRecord* q;     // Section
    FastenerRecord* f;    // Fastener
};

struct CodedField {
    Owner owner;
    const char* name;  // as the pages name it (code page 850)
    CodeSet allowed;
    int* (*slot)(const Holder&);
    // When the connection reads the field; null: always.
    bool (*read)(const Holder&);
};

bool Cleat_Type(int type) { return type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted; }
bool Main_Beam_Bolts(const Holder& h) { return Cleat_Type(h.r->type) || h.r->type == kTypeEndPlate; }
bool Secondary_Beam_Bolts(const Holder& h) {
    return (h.r->type == kTypeCleatsBolted || h.r->type == kTypeFinPlate) && !Side_Is_Hollow(h.s);
}
bool Notched(const Holder& h) { return h.r->support == kSupportBeamWeb && h.r->type != kTypeNone; }

// The table. Every coded input field of the record, in the order of the
// record.
const CodedField kCodedFields[] = {
    {Owner::Record, "Norm", Codes(kCodeEc3, kCodeDin18800), [](const Holder& h) { return &h.r->code; }, nullptr},
    {Owner::Record, cp850("Nachweisführung"), kSwitch, [](const Holder& h) { return &h.r->verify; }, nullptr},
    {Owner::Record, "Nachweis der Verbindung", kSwitch, [](const Holder& h) { return &h.r->check_connection; },
     nullptr},
    {Owner::Record, cp850("Querschnittsnachweis des Nebenträgers"), kSwitch,
     [](const Holder& h) { return &h.r->check_section; }, nullptr},
    {Owner::Record, "Verfahren des Querschnittsnachweises", kSwitch,
     [](const Holder& h) { return &h.r->section_method; }, nullptr},
    {Owner::Record, "nur im Bereich von Ausklinkungen", kSwitch,
     [](const Holder& h) { return &h.r->notch_region_only; }, nullptr},
    {Owner::Record, cp850("Nachweis der Schweißnähte"), kSwitch, [](const Holder& h) { return &h.r->check_welds; },
     nullptr},
    {Owner::Record, "Teilsicherheitsbeiwerte nach nationalem Anhang", kSwitch,
     [](const Holder& h) { return &h.r->safety.normed; }, nullptr},
    {Owner::Record, "Anschlusstyp", Codes(kTypeCleatsBoltedWelded, kTypeNone),
     [](const Holder& h) { return &h.r->type; }, nullptr},
    {Owner::Record, cp850("Verfahren des Schweißnahtnachweises"), kSwitch,
     [](const Holder& h) { return &h.r->weld_method; }, nullptr},
    {Owner::Record, "Bemessungsmethode", Codes(kMethodConventional, kMethodEccs),
     [](const Holder& h) { return &h.r->method; }, nullptr},
    {Owner::Record, "Anschluss am", Codes(kSupportBeamWeb, kSupportPlate), [](const Holder& h) { return &h.r->support; },
     nullptr},
    {Owner::Record, "Lage des Gelenks", kSwitch, [](const Holder& h) { return &h.r->hinge_at_main_beam; }, nullptr},
    {Owner::Record, cp850("einheitliche Stahlsorte für alle Verbindungsbleche"), kSwitch,
     [](const Holder& h) { return &h.r->uniform_grade; }, nullptr},
    {Owner::Record, cp850("einheitliche Schrauben für alle Verbindungselemente"), kSwitch,
     [](const Holder& h) { return &h.r->uniform_bolts; }, nullptr},
    {Owner::Record, "Gewinde in der Scherfuge", kSwitch, [](const Holder& h) { return &h.r->uniform_thread; },
     nullptr},
    {Owner::Record, cp850("Schraubenabstände überprüfen"), kSwitch, [](const Holder& h) { return &h.r->check_spacings; },
     nullptr},
    {Owner::Record, cp850("Sicherheit der Modellbildung überprüfen"), kSwitch,
     [](const Holder& h) { return &h.r->model_safety; }, nullptr},
    {Owner::Record, "Voraussetzungen ignorieren", kSwitch, [](const Holder& h) { return &h.r->ignore_prerequisites; },
     nullptr},
    {Owner::Record, "Nachweis ohne Kontaktpressung", kSwitch,
     [](const Holder& h) { return &h.r->no_contact_pressure; }, nullptr},
    {Owner::Record, cp850("Lochleibung am Nebenträger-Steg nicht begrenzen"), kSwitch,
     [](const Holder& h) { return &h.r->no_bearing_limit; }, nullptr},
    {Owner::Record, "aktive Schnittgrößentabelle", Codes(kLoadTableFirst, kLoadTableSecond) | Codes(kLoadTableNone, kLoadTableNone),
     [](const Holder& h) { return &h.r->loads.active; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Grafik", kSwitch, [](const Holder& h) { return &h.r->print_control.graphics; },
     nullptr},
    {Owner::Record, cp850("Ausdrucksteuerung: zusätzliche Informationen"), kSwitch,
     [](const Holder& h) { return &h.r->print_control.additional_info; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Materialsicherheitsbeiwerte", kSwitch,
     [](const Holder& h) { return &h.r->print_control.safety_factors; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Eingabeparameter", kSwitch,
     [](const Holder& h) { return &h.r->print_control.input_parameters; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Parameter des nationalen Anhangs", kSwitch,
     [](const Holder& h) { return &h.r->print_control.annex_parameters; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Vorschriften", kSwitch,
     [](const Holder& h) { return &h.r->print_control.regulations; }, nullptr},
    {Owner::Record, cp850("Ausdrucksteuerung: Bemessungsgrößen"), kSwitch,
     [](const Holder& h) { return &h.r->print_control.design_values; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Zwischenergebnisse", kSwitch,
     [](const Holder& h) { return &h.r->print_control.intermediate_results; }, nullptr},
    {Owner::Record, cp850("Ausdrucksteuerung: Erläuterungsskizzen"), kSwitch,
     [](const Holder& h) { return &h.r->print_control.explanatory_sketches; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: Umfang der Ergebnisse", Codes(kResultsMinimal, kResultsGoverning),
     [](const Holder& h) { return &h.r->print_control.results_level; }, nullptr},
    {Owner::Record, cp850("Ausdrucksteuerung: Abschnittsnummerierung unterdrücken"), kSwitch,
     [](const Holder& h) { return &h.r->print_control.suppress_numbering; }, nullptr},
    {Owner::Record, "Ausdrucksteuerung: fotorealistische Darstellung", kSwitch,
     [](const Holder& h) { return &h.r->print_control.photorealistic; }, nullptr},

    {Owner::Side, "Ausklinkung oben", kSwitch, [](const Holder& h) { return &h.s->notch_ep_o; }, Notched},
    {Owner::Side, "Ausklinkung unten", kSwitch, [](const Holder& h) { return &h.s->notch_ep_u; }, Notched},
    {Owner::Side, cp850("Ausführung der Ausklinkungen mit Bohrung"), kSwitch,
     [](const Holder& h) { return &h.s->notch_drilled; }, Notched},
    {Owner::Side, cp850("Anschluss mittig auf Nebenträger anordnen"), kSwitch,
     [](const Holder& h) { return &h.s->centred; }, [](const Holder& h) { return h.r->type != kTypeNone; }},
    {Owner::Side, cp850("Winkelschenkel wirken als Stegverstärkung"), kSwitch,
     [](const Holder& h) { return &h.s->web_reinforced; },
     [](const Holder& h) { return h.r->type == kTypeCleatsBoltedWelded; }},
    {Owner::Side, cp850("Gewinde in der Scherfuge (Schrauben am Hauptträger)"), kSwitch,
     [](const Holder& h) { return &h.s->bolt_opts_ht; }, Main_Beam_Bolts},
    {Owner::Side, cp850("Anzahl der Schraubenreihen am Hauptträger"), kRowCount,
     [](const Holder& h) { return &h.s->n_z_ht; }, Main_Beam_Bolts},
    {Owner::Side, cp850("Schrauben je Reihe am Hauptträger"), kMainBeamBoltsPerRow,
     [](const Holder& h) { return &h.s->n_x_ht; }, Main_Beam_Bolts},
    {Owner::Side, cp850("Gewinde in der Scherfuge (Schrauben am Nebenträger)"), kSwitch,
     [](const Holder& h) { return &h.s->bolt_opts_nt; }, Secondary_Beam_Bolts},
    {Owner::Side, "Anzahl der Schraubenreihen vertikal", kRowCount, [](const Holder& h) { return &h.s->n_z; },
     Secondary_Beam_Bolts},
    {Owner::Side, "Anzahl der Schraubenreihen horizontal", kRowCount, [](const Holder& h) { return &h.s->n_y; },
     Secondary_Beam_Bolts},

    {Owner::Section, "Querschnittsart", Codes(0, 2), [](const Holder& h) { return &h.q->kind; }, nullptr},
    {Owner::Section, "Querschnittstyp", Codes(0, 17), [](const Holder& h) { return &h.q->type; }, nullptr},
    {Owner::Section, "gewalzt", kSwitch, [](const Holder& h) { return &h.q->rolled; },
     [](const Holder& h) { return h.q->kind != 2; }},
    {Owner::Section, "warmgefertigt", kSwitch, [](const Holder& h) { return &h.q->hot_finished; },
     [](const Holder& h) { return h.q->kind != 2; }},

    {Owner::Fastener, "Verbindungsmittel", Codes(kFastenerBolt, kFastenerAnchor),
     [](const Holder& h) { return &h.f->kind; }, nullptr},
    {Owner::Fastener, "Lochart", Codes(kHoleNormal, kHoleLongSlotAlong), [](const Holder& h) { return &h.f->hole_kind; },
     nullptr},
    {Owner::Fastener, "Nennlochspiel 2 mm", kSwitch, [](const Holder& h) { return &h.f->two_mm_clearance; }, nullptr},
    {Owner::Fastener, cp850("planmäßig vorgespannt"), kSwitch, [](const Holder& h) { return &h.f->preloaded; }, nullptr},
    {Owner::Fastener, "Passschraube", kSwitch, [](const Holder& h) { return &h.f->fit_bolt; }, nullptr},
    {Owner::Fastener, "gleitfeste Verbindung", kSwitch, [](const Holder& h) { return &h.f->slip_resistant; }, nullptr},
    {Owner::Fastener, "Senkschraube", kSwitch, [](const Holder& h) { return &h.f->countersunk; }, nullptr},
    {Owner::Fastener, "Bohrloch mit Gewinde", kSwitch, [](const Holder& h) { return &h.f->threaded_hole; }, nullptr},
    {Owner::Fastener, "Werkstoff", Codes(0, kFastenerSteelGrade), [](const Holder& h) { return &h.f->material_choice; },
     [](const Holder& h) { return h.f->kind == kFastenerPin; }},
    {Owner::Fastener, "Werkstoff", Codes(0, kAnchorBoltClass), [](const Holder& h) { return &h.f->material_choice; },
     [](const Holder& h) { return h.f->kind == kFastenerAnchor; }},
    {Owner::Fastener, "austauschbar", kSwitch, [](const Holder& h) { return &h.f->pin_replaceable; },
     [](const Holder& h) { return h.f->kind == kFastenerPin; }},
    {Owner::Fastener, "Festigkeiten vorgegeben", kSwitch, [](const Holder& h) { return &h.f->user_strengths; },
     nullptr},
    {Owner::Fastener, cp850("Schraubengröße nicht genormt"), kSwitch, [](const Holder& h) { return &h.f->nonstandard_size; },
     nullptr},
};

constexpr int kFieldCount = static_cast<int>(sizeof kCodedFields / sizeof kCodedFields[0]);

// A section of the connection with the label of its member and its role.
struct SectionPlace {
    SectionRecord* section;
    const char* label;
    const char* role;  // "" for the beam itself, "Anschlussprofil " for the cleats
};

// A bolt group the connection designs, with its label and its words.
struct FastenerPlace {
    FastenerRecord* fastener;
    const char* label;
    const char* group;  // "Schrauben", "Schrauben am Hauptträger", ...
};

// Every place a part of the record is read from, as the connection reads
// it. A type out of range has no parts beyond its beams.
struct Places {
    std::vector<ConnectionSide*> sides;
    std::vector<const char*> side_labels;
    std::vector<SectionPlace> sections;
    std::vector<FastenerPlace> fasteners;
};

Places Places_Of(ConnectionRecord* r, const char* main_label, const char* const side_labels[2]) {
    Places p;
    const bool any_side = r->side[kSideRight].present || r->side[kSideLeft].present;
    if (any_side) p.sections.push_back({&r->main_beam, main_label, ""});
    if (r->uniform_bolts) p.fasteners.push_back({&r->fastener, "", "Schrauben"});
    for (int index : {kSideRight, kSideLeft}) {
        ConnectionSide* s = &r->side[index];
        if (!s->present) continue;
        const char* label = side_labels[index];
        p.sides.push_back(s);
        p.side_labels.push_back(label);
        p.sections.push_back({&s->beam, label, ""});
        if (Cleat_Type(r->type)) p.sections.push_back({&s->cleat, label, "Anschlussprofil "});
        if (r->uniform_bolts) continue;
        const Holder h{r, s, nullptr, nullptr};
        if (Main_Beam_Bolts(h)) p.fasteners.push_back({&s->fastener_a, label, cp850("Schrauben am Hauptträger")});
        if (Secondary_Beam_Bolts(h)) p.fasteners.push_back({&s->fastener_b, label, cp850("Schrauben am Nebenträger")});
    }
    return p;
}

struct Findings {
    FILE* list;
    bool windows;
    int result;
};

void Report(Findings* out, const char* label, const std::string& field, int value, CodeSet allowed) {
    out->result = 1;
    const std::string range = Code_Set_Text(allowed);
    if (out->list) {
        VuzWrt_Printf(out->list, cp850("%s%sFehler Kennwert: %s = %d, zulässig %s %s\n"), Lib_Line_Prefix, label,
                      field.c_str(), value, range.c_str(), Mark_Error());
    }
    if (out->windows) {
        PrintMessage(cp850("%sFehler Kennwert: %s = %d, zulässig %s !!"), label, field.c_str(), value, range.c_str());
    }
}

// A section's field as a finding names it: with the role and, for a
// library section, the name ("Querschnittstyp Anschlussprofil L100X10").
std::string Section_Words(const SectionPlace& place, const char* field) {
    char name[kSectionNameSize];
    std::snprintf(name, sizeof name, "%s", place.section->kind == 1 ? place.section->name : "");
    Trim_Blanks_In_Place(name);
    std::string words = std::string(field) + " " + place.role + name;
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

}  // namespace

bool Code_Allowed(CodeSet allowed, int value) { return value >= 0 && value < 32 && ((allowed >> value) & 1u) != 0; }

std::string Code_Set_Text(CodeSet allowed) {
    std::string text;
    for (int v = 0; v < 32; ++v) {
        if (!Code_Allowed(allowed, v)) continue;
        int last = v;
        while (last + 1 < 32 && Code_Allowed(allowed, last + 1)) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(v);
        if (last > v) text += (last == v + 1 ? ", " : " bis ") + std::to_string(last);
        v = last;
    }
    return text;
}

int Check_Coded_Values(const ConnectionRecord* record, FILE* list, int show, const char* main_label,
                       const char* const side_labels[2]) {
    if (record == nullptr) return 0;
    // Read only: the holders take the record's parts as the table's slots
    // name them.
    ConnectionRecord* r = const_cast<ConnectionRecord*>(record);
    Findings out{list, show != 0 && !Batch_Mode, 0};
    const Places places = Places_Of(r, main_label, side_labels);
    for (const CodedField& field : kCodedFields) {
        switch (field.owner) {
            case Owner::Record: {
                const Holder h{r, nullptr, nullptr, nullptr};
                if (field.read && !field.read(h)) break;
                const int value = *field.slot(h);
                if (!Code_Allowed(field.allowed, value)) Report(&out, "", field.name, value, field.allowed);
                break;
            }
            case Owner::Side:
                for (size_t i = 0; i < places.sides.size(); ++i) {
                    const Holder h{r, places.sides[i], nullptr, nullptr};
                    if (field.read && !field.read(h)) continue;
                    const int value = *field.slot(h);
                    if (!Code_Allowed(field.allowed, value)) {
                        Report(&out, places.side_labels[i], field.name, value, field.allowed);
                    }
                }
                break;
            case Owner::Section:
                for (const SectionPlace& place : places.sections) {
                    const Holder h{r, nullptr, place.section, nullptr};
                    if (field.read && !field.read(h)) continue;
                    const int value = *field.slot(h);
                    if (!Code_Allowed(field.allowed, value)) {
                        Report(&out, place.label, Section_Words(place, field.name), value, field.allowed);
                    }
                }
                break;
            case Owner::Fastener:
                for (const FastenerPlace& place : places.fasteners) {
                    const Holder h{r, nullptr, nullptr, place.fastener};
                    if (field.read && !field.read(h)) continue;
                    const int value = *field.slot(h);
                    if (!Code_Allowed(field.allowed, value)) {
                        Report(&out, place.label, std::string(field.name) + " (" + place.group + ")", value,
                               field.allowed);
                    }
                }
                break;
        }
    }
    return out.result;
}

int Check_Result_Tolerance(const ConnectionRecord* record, FILE* list, int show) {
    if (record == nullptr) return 0;
    const double tolerance = record->print_control.tolerance;
    if (tolerance >= kLowestTolerance && tolerance <= kHighestTolerance) return 0;
    if (list) {
        VuzWrt_Printf(list, cp850("%sFehler Kennwert: Toleranz im Endergebnis = %g %%, zulässig 0 bis 10 %% %s\n"),
                      Lib_Line_Prefix, tolerance, Mark_Error());
    }
    if (show != 0 && !Batch_Mode) {
        PrintMessage(cp850("Fehler Kennwert: Toleranz im Endergebnis = %g %%, zulässig 0 bis 10 %% !!"), tolerance);
    }
    return 1;
}

int Coded_Field_Count() { return kFieldCount; }

const char* Set_Coded_Field(ConnectionRecord* r, int n, int value) {
    if (r == nullptr || n < 0 || n >= kFieldCount) return nullptr;
    const CodedField& field = kCodedFields[n];
    switch (field.owner) {
        case Owner::Record: *field.slot(Holder{r, nullptr, nullptr, nullptr}) = value; break;
        case Owner::Side:
            for (ConnectionSide& s : r->side) *field.slot(Holder{r, &s, nullptr, nullptr}) = value;
            break;
        case Owner::Section:
            *field.slot(Holder{r, nullptr, &r->main_beam, nullptr}) = value;
            for (ConnectionSide& s : r->side) {
                *field.slot(Holder{r, nullptr, &s.beam, nullptr}) = value;
                *field.slot(Holder{r, nullptr, &s.cleat, nullptr}) = value;
            }
            break;
        case Owner::Fastener:
            *field.slot(Holder{r, nullptr, nullptr, &r->fastener}) = value;
            for (ConnectionSide& s : r->side) {
                *field.slot(Holder{r, nullptr, nullptr, &s.fastener_a}) = value;
                *field.slot(Holder{r, nullptr, nullptr, &s.fastener_b}) = value;
            }
            break;
    }
    return field.name;
}

int Coded_Field_Lowest(int n) {
    if (n < 0 || n >= kFieldCount) return 0;
    for (int v = 0; v < 32; ++v) {
        if (Code_Allowed(kCodedFields[n].allowed, v)) return v;
    }
    return 0;
}

int Coded_Field_Highest(int n) {
    if (n < 0 || n >= kFieldCount) return 0;
    for (int v = 31; v >= 0; --v) {
        if (Code_Allowed(kCodedFields[n].allowed, v)) return v;
    }
    return 0;
}
