// The bolt half of the connection data check (contract in
// bolt_layout_check.h).
//
// Symbols of a side (mm): n_H, e_H, p_H,i the main-beam rows; k, c_1, c_2 the
// main-beam layout kind and its two edge distances; n_v, e_v, p_v,i the
// vertical and n_h, e_h, p_h,i the horizontal rows at the secondary beam;
// HW the element's half width; L, P its height and projection; s the gap at
// the main beam; D2 the main member's axis to its contact face; z_s the
// secondary beam's centroid below its top.
//
// The extent of an oversized hole or a slot beyond the normal hole is the
// fastener's enlarged clearance less its nominal clearance: the hole is
// d + enlarged clearance long across the row, and an edge distance measured
// to a slot's end is half that extent shorter.

#include "joint/bolt_layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/length_text.h"
#include "joint/connection_dimensions.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/fastener_spacing.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

const char* const kHorizontalLabel = "horizontal:";
const char* const kVerticalLabel = "vertikal:  ";

// The rows of a layout that its slots can hold.
int Rows(int count) { return std::clamp(count, 0, kLayoutMaxRows); }

// Sum of the pitches of a layout's rows (count - 1 of them).
double Pitch_Sum(int count, const double* slots) {
    double sum = 0.0;
    for (int i = 1; i < Rows(count); ++i) sum += slots[i];
    return sum;
}

bool Is_Cleat_Type(int type) { return type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted; }

const char* Side_Word(int index) { return index == kSideRight ? "rechts" : "links"; }

// The page's symbol of the pitch between rows i and i + 1: "p_z,1-2".
std::string Pitch_Symbol(int i, const char* axis = "z") {
    char text[32];
    std::snprintf(text, sizeof text, "p_%s,%d-%d", axis, i, i + 1);
    return text;
}

double Mean(int n, const double* values) {
    if (n < 1) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += values[i];
    return sum / n;
}

double Zero_When_Tiny(double value) { return std::fabs(value) < 0.001 ? 0.0 : value; }

// The hole's extent beyond the normal hole of the fastener.
double Hole_Extra_Length(const FastenerRecord& f) {
    if (f.hole_kind == kHoleNormal) return 0.0;
    return std::max(0.0, f.enlarged_clearance - f.clearance);
}

// An edge distance measured to the end of a slot lying in that direction.
double Edge_To_Slot_End(double e, const FastenerRecord& f, bool slot_in_direction) {
    if (!slot_in_direction) return e;
    return std::max(e - Hole_Extra_Length(f) / 2.0, 0.2);
}

// True when the hole layout refused the distance its list line names
// hole_field (a distance at or below 0 is always within its hole's extent).
bool Refused_As_Hole(const SideCheck* c, const std::string& hole_field) {
    return std::find(c->refused_holes.begin(), c->refused_holes.end(), hole_field) != c->refused_holes.end();
}

// A finding whose distance the hole layout refused already: the result and
// the list line, no second line in the window.
void Side_Fail_Named_Before(SideCheck* c) {
    c->run->result = 1;
    ++c->errors;
}

// field: the pitch as the page's row names it ("vertikaler Schraubenabstand
// am Hauptträger"), member: "Haupt" or "Neben".
void Row_Pitch_Line(SideCheck* c, const char* screen, const char* format, int row, const char* field,
                    const char* member, double value) {
    char hole_field[96];
    std::snprintf(hole_field, sizeof hole_field, cp850("vertikaler Schraubenabstand am %sträger p╬\\z,%d-%d╬r"), member,
                  row, row + 1);
    if (Refused_As_Hole(c, hole_field)) {
        Side_Fail_Named_Before(c);
    } else {
        Side_Fail_Because(c, screen, cp850("%s p_z,%d-%d = %s mm; der Schraubenabstand muss größer als 0 mm sein."),
                          field, row, row + 1, Length_Text(value).c_str());
    }
    if (c->run->list) VuzWrt_Printf(c->run->list, format, Lib_Line_Prefix, c->label, row, row + 1, Mark_Error());
}

// format takes the length as a text (%s); hole_field names the distance as
// the hole layout's list line does.
void Edge_Line(SideCheck* c, const char* screen, const char* format, const char* symbol, double value,
               const char* hole_field) {
    const std::string shown = Length_Text(value);
    if (Refused_As_Hole(c, hole_field)) {
        Side_Fail_Named_Before(c);
    } else {
        Side_Fail_Because(c, screen, cp850("%s = %s mm; der Randabstand muss größer als 0 mm sein."), symbol,
                          shown.c_str());
    }
    if (c->run->list) VuzWrt_Printf(c->run->list, format, Lib_Line_Prefix, c->label, shown.c_str(), Mark_Error());
}

// A bolted member without a bolt: a count below one leaves nothing to hold
// the element there.
// field: the count as the page names it ("Anzahl der Schraubenreihen n_z").
void Count_Line(SideCheck* c, const char* screen, const char* format, const char* field, int count) {
    Side_Fail_Because(c, screen, cp850("%s = %d < 1: ohne Schraube hält nichts das Anschlussblech."), field, count);
    if (c->run->list) VuzWrt_Printf(c->run->list, format, Lib_Line_Prefix, c->label, count, Mark_Error());
}

// ---------------------------------------------------------------- spacings

// The outcome of the spacing calls: a minimum not met, a maximum exceeded.
struct SpacingOutcome {
    bool minimum_violated = false;
    bool maximum_exceeded = false;
    std::string first_minimum;  // the first distance below its minimum, as the message names it
    int minima_violated = 0;    // the distances below their minimum
    void Add(int result) {
        if (result & 1) {
            minimum_violated = true;
            ++minima_violated;
        }
        if (result & 2) maximum_exceeded = true;
    }
};

struct SpacingCall {
    const FastenerRecord* fastener;
    double t;
    int weathering;
    FILE* list;
    ListNotes* notes;  // the list's, for the remarks of the maxima
    int print;
    SpacingOutcome* outcome;
    const char* where;  // the side and the member: "Träger rechts, am Nebenträger"
    int din18800;       // the maxima of DIN 18800-1 for a connection designed to it
    // Every distance handed over is one of the layout's, so an edge distance
    // or a pitch of 0 is tested as the value it is (a bolt on the edge, two
    // bolts in one hole), never passed over as one that is not there.
    // The symbols name the distances as the pages do, for the message.
    void Both(double e, double p, int along, const char* label, const char* e_symbol, const char* p_symbol) const {
        Call(e, p, along, label, kSpacingEdgeGiven | kSpacingPitchGiven, e_symbol, p_symbol);
    }
    void Edge(double e, int along, const char* label, const char* symbol) const {
        Call(e, 0.0, along, label, kSpacingEdgeGiven, symbol, nullptr);
    }
    void Pitch(double p, int along, const char* label, const char* symbol) const {
        Call(0.0, p, along, label, kSpacingPitchGiven, nullptr, symbol);
    }

private:
    void Call(double e, double p, int along, const char* label, int given, const char* e_symbol,
              const char* p_symbol) const {
        const int result = Check_Fastener_Spacing(fastener, t, e, p, along, weathering, label, list, notes, 0, print,
                                                  print, given, din18800);
        if ((result & 1) && outcome->first_minimum.empty()) {
            const double e_min = along ? Fastener_Min_e1(fastener) : Fastener_Min_e2(fastener);
            const double p_min = along ? Fastener_Min_p1(fastener) : Fastener_Min_p2(fastener);
            char text[200];
            if (e_symbol != nullptr && e < e_min - 0.001) {
                std::snprintf(text, sizeof text, cp850("%s: %s = %s mm < %s,min = %.1lf mm"), where, e_symbol,
                              Length_Text(e).c_str(), along ? "e_1" : "e_2", e_min);
            } else {
                std::snprintf(text, sizeof text, cp850("%s: %s = %s mm < %s,min = %.1lf mm"), where,
                              p_symbol != nullptr ? p_symbol : "p", Length_Text(p).c_str(), along ? "p_1" : "p_2",
                              p_min);
            }
            outcome->first_minimum = text;
        }
        outcome->Add(result);
    }
};

void Main_Beam_Spacings(DataCheckRun* run, int index, SpacingOutcome* outcome) {
    const ConnectionRecord* r = run->record;
    const ConnectionSide& s = r->side[index];
    const int rows = Rows(s.n_z_ht);
    if (rows < 1) return;
    const bool print = run->list && run->level > 0;
    if (print) {
        VuzWrt_Printf(run->list, cp850("%s╬_Schraubenabstände am Hauptträger (%s)\n"), Lib_Line_Prefix,
                      Side_Word(index));
    }
    const SectionRecord& main = r->main_beam;
    double t_main = main.t_w;
    if (r->support != kSupportBeamWeb) t_main = index == kSideRight ? main.t_fu : main.t_fo;
    const double t = std::min(Side_Element_Thickness_HT(r->type, &s), t_main);
    const MaterialRecord& element = r->type == kTypeEndPlate ? s.plates[kEndPlate].material : s.cleat.material;
    const int weathering = (Is_Weathering_Grade(element.ref_index) || Is_Weathering_Grade(main.material.ref_index)) ? 1 : 0;
    const std::string where = std::string(cp850("Träger ")) + Side_Word(index) + cp850(", am Hauptträger");
    const SpacingCall call{&s.fastener_a, t, weathering, run->list, run->record->notes, print ? 1 : 0, outcome, where.c_str(),
                           r->code == kCodeDin18800 ? 1 : 0};

    const double HW = Side_Element_HalfWidth(r->type, &s);
    const double c_1 = s.e_x0_ht;
    const double c_2 = s.p_x_ht;
    if (r->support == kSupportColumnFlange) {
        const float e = Single(main.b_fu) / 2.0f + Single(c_1) - Single(HW);
        call.Edge(static_cast<double>(e), 0, kHorizontalLabel, cp850("Randabstand zum Flansch"));
    }
    if (s.n_x_ht == 4) {
        call.Both(c_1, 2.0 * (HW - c_1) - 2.0 * c_2, 0, kHorizontalLabel, "e_x,0", cp850("Abstand über den Steg"));
        call.Pitch(c_2, 0, kHorizontalLabel, "p_x");
    } else {
        call.Both(c_1, 2.0 * (HW - c_1), 0, kHorizontalLabel, "e_x,0", cp850("Abstand über den Steg"));
    }
    call.Edge(s.e_z_ht[0], 1, kVerticalLabel, "e_z,0");
    for (int i = 1; i < rows; ++i) call.Pitch(s.e_z_ht[i], 1, kVerticalLabel, Pitch_Symbol(i).c_str());
    const double L = Side_Element_Height(r->type, &s);
    call.Edge(L - s.e_z_ht[0] - Pitch_Sum(rows, s.e_z_ht), 1, kVerticalLabel, "e_z,n");
}

void Secondary_Beam_Spacings(DataCheckRun* run, int index, SpacingOutcome* outcome) {
    const ConnectionRecord* r = run->record;
    const ConnectionSide& s = r->side[index];
    const int vertical = Rows(s.n_z);
    const int horizontal = Rows(s.n_y);
    if (vertical < 1 || horizontal < 1) return;
    const bool print = run->list && run->level > 0;
    if (print) {
        VuzWrt_Printf(run->list, cp850("%s╬_Schraubenabstände am Nebenträger (%s)\n"), Lib_Line_Prefix,
                      Side_Word(index));
    }
    const double t = std::min(Side_Element_Thickness_NT(r->type, &s), s.beam.t_w);
    const MaterialRecord& element = r->type == kTypeFinPlate ? s.plates[kFinPlate].material : s.cleat.material;
    const int weathering =
        (Is_Weathering_Grade(element.ref_index) || Is_Weathering_Grade(s.beam.material.ref_index)) ? 1 : 0;
    const FastenerRecord& f = s.fastener_b;
    const std::string where = std::string(cp850("Träger ")) + Side_Word(index) + cp850(", am Nebenträger");
    const SpacingCall call{&f, t, weathering, run->list, run->record->notes, print ? 1 : 0, outcome, where.c_str(),
                           r->code == kCodeDin18800 ? 1 : 0};

    const bool slot_across = f.hole_kind == kHoleShortSlotAcross || f.hole_kind == kHoleLongSlotAcross;
    const bool slot_along = f.hole_kind == kHoleShortSlotAlong || f.hole_kind == kHoleLongSlotAlong;
    const double P = Side_Element_Projection(r->type, &s);
    const double L = Side_Element_Height(r->type, &s);
    call.Edge(Edge_To_Slot_End(s.d_y[0], f, slot_across), 0, kHorizontalLabel, "e_x,0");
    for (int i = 1; i < horizontal; ++i) {
        call.Pitch(s.d_y[i], 0, kHorizontalLabel, Pitch_Symbol(i, "x").c_str());
    }
    const double e_x1 = P - (s.d_y[0] + s.s) - Pitch_Sum(horizontal, s.d_y);
    call.Edge(Edge_To_Slot_End(e_x1, f, slot_across), 0, kHorizontalLabel, "e_x,n");
    call.Edge(Edge_To_Slot_End(s.d_z[0], f, slot_along), 1, kVerticalLabel, "e_z,0");
    for (int i = 1; i < vertical; ++i) call.Pitch(s.d_z[i], 1, kVerticalLabel, Pitch_Symbol(i).c_str());
    const double e_z1 = L - s.d_z[0] - Pitch_Sum(vertical, s.d_z);
    call.Edge(Edge_To_Slot_End(e_z1, f, slot_along), 1, kVerticalLabel, "e_z,n");
}

// ---------------------------------------------------------------- positions

struct GroupPosition {
    double across;
    double along;
};

GroupPosition Main_Beam_Group(const ConnectionRecord* r, const ConnectionSide& s) {
    double y[kMainBeamBoltPointsMax];
    double z[kMainBeamBoltPointsMax];
    const int n = Main_Beam_Bolt_Points(r->type, &s, y, z);
    return {r->e_HT, s.ue_o + Mean(n, z) - s.beam.z_s};
}

// The bolt group at the secondary beam: across from the support's face.
GroupPosition Secondary_Beam_Group(const ConnectionRecord* r, const ConnectionSide& s) {
    double x[kSecondaryBeamBoltPointsMax];
    double z[kSecondaryBeamBoltPointsMax];
    const int n = Secondary_Beam_Bolt_Points(&s, x, z);
    const double P = Side_Element_Projection(r->type, &s);
    return {Zero_When_Tiny(P - Mean(n, x)), Zero_When_Tiny(s.ue_o + Mean(n, z) - s.beam.z_s)};
}

// The positions of a side's groups. The forces act at the hinge the list
// names: at the support's face (cleats, end plate, a fin plate hinged at the
// main beam) or, for a fin plate hinged at the secondary beam, at the centre
// of its bolt group (or of its slot weld in a hollow beam). e_x places that
// hinge from the support's axis (the support's own eccentricity); e_x_w is
// the lever of the group at the secondary beam from the hinge, so that no
// part of the connection is designed from the support's axis.
void Side_Group_Positions(const ConnectionRecord* r, ConnectionSide* s) {
    s->e_x = s->e_z_w = s->e_x_w = s->e_z_w_FB = 0.0;
    if (!s->present) return;
    const int type = r->type;
    const bool hollow = Side_Is_Hollow(s) != 0;
    const double D2 = r->e_HT;
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate) {
        const GroupPosition main = Main_Beam_Group(r, *s);
        s->e_x = main.across;
        s->e_z_w = main.along;
    }
    // The group at the secondary beam, measured from the support's face.
    double group_from_face = 0.0;
    if (type == kTypeEndPlate && !hollow) {
        s->e_z_w_FB = s->e_z_w;
    } else if (type == kTypeCleatsBoltedWelded || hollow) {
        group_from_face = (Side_Element_Projection(type, s) + s->s) / 2.0;
        s->e_z_w_FB = 0.0;
    } else if (type == kTypeCleatsBolted || type == kTypeFinPlate) {
        const GroupPosition secondary = Secondary_Beam_Group(r, *s);
        group_from_face = secondary.across;
        s->e_z_w_FB = secondary.along;
    }
    if (type == kTypeFinPlate) {
        if (r->hinge_at_main_beam) {
            // The hinge lies at the face, at the fin plate's middle.
            const float along = Single(s->plates[kFinPlate].b) / 2.0f - Single(s->beam.z_s) + Single(s->ue_o);
            s->e_x = D2;
            s->e_x_w = group_from_face;
            s->e_z_w = static_cast<double>(along);
            if (!hollow) s->e_z_w_FB = s->e_z_w;
            return;
        }
        // The hinge lies at the group at the secondary beam: the main beam sees its position.
        s->e_x = D2 + group_from_face;
        s->e_z_w = s->e_z_w_FB;
        return;
    }
    s->e_x_w = group_from_face;
    if (type == kTypeNone) s->e_x = D2;
}

}  // namespace

// ---------------------------------------------------------------- row tests

void Check_Main_Beam_Bolt_Rows(SideCheck* c) {
    const ConnectionSide* s = c->side;
    if (s->n_z_ht < 1) {
        Count_Line(c, cp850("Fehler bei der Schraubenanzahl am Hauptträger !!"),
                   cp850("%s%sFehler Schraubenanzahl am Hauptträger: n╬\\z╬r = %d < 1 %s\n"),
                   cp850("Anzahl der Schraubenreihen am Hauptträger n_z"), s->n_z_ht);
    }
    // The design holds the results of at most kBoltsPerSideMax bolts of a
    // side at the main beam; the pages allow more (20 rows of four).
    const int bolts = s->n_z_ht >= 1 && s->n_z_ht <= kLayoutMaxRows && s->n_x_ht >= 2 && s->n_x_ht <= 4
                          ? s->n_z_ht * s->n_x_ht
                          : 0;
    if (bolts > kBoltsPerSideMax) {
        Side_Fail_Because(c, cp850("Fehler bei der Schraubenanzahl am Hauptträger !!"),
                          cp850("Schrauben am Hauptträger n_z · n_x = %d · %d = %d > %d"), s->n_z_ht, s->n_x_ht,
                          bolts, kBoltsPerSideMax);
        if (c->run->list) {
            VuzWrt_Printf(c->run->list,
                          cp850("%s%sFehler Schraubenanzahl am Hauptträger: n╬\\z╬r%sn╬\\x╬r = %d > %d %s\n"),
                          Lib_Line_Prefix, c->label, Lib_Mult_Dot, bolts, kBoltsPerSideMax, Mark_Error());
        }
    }
    const int rows = Rows(s->n_z_ht);
    for (int i = 1; i < rows; ++i) {
        if (s->e_z_ht[i] < 0.01) {
            Row_Pitch_Line(c, cp850("Fehler beim Schraubenabstand am Hauptträger !!"),
                           cp850("%s%sFehler Schraubenabstand am Hauptträger: p╬\\z,%d-%d╬r ≤ 0 %s\n"), i,
                           cp850("vertikaler Schraubenabstand am Hauptträger"), "Haupt", s->e_z_ht[i]);
        }
    }
    if (rows < 1) return;
    const double e_zn = Side_Element_Height(c->run->record->type, s) - s->e_z_ht[0] - Pitch_Sum(rows, s->e_z_ht);
    if (e_zn < 0.01) {
        Edge_Line(c, cp850("Fehler beim Schraubenrandabstand am Hauptträger !!"),
                  cp850("%s%sFehler Schraubenrandabstand am Hauptträger: e╬\\z,n╬r = %s mm ≤ 0 %s\n"), "e_z,n",
                  e_zn, cp850("unterer Randabstand am Hauptträger e╬\\z,n╬r"));
    }
}

void Check_Cleat_Section_Kind(SideCheck* c) {
    SectionRecord* cleat = &c->side->cleat;
    // A cleat the data check refuses for its type stays for that refusal.
    // Replaced here, it would pass every later check (the input reader's own
    // check runs first) and the default angle would be designed in place of
    // the section entered.
    if (Cleat_Type_Refused(*cleat)) return;
    if (!Side_Is_Hollow(c->side)) {
        if (cleat->type != 3) Default_Section_L150X100X10(cleat);
    } else if (cleat->type == 3) {
        Default_Section_Half_IPE200(cleat);
    }
}

void Check_Bolt_Distance_Across_Web(SideCheck* c) {
    const int type = c->run->record->type;
    const ConnectionSide* s = c->side;
    const SectionRecord& cleat = s->cleat;
    // Half the room a bolt needs beside the web: its washer and the web,
    // the cleat's root radius, and the cleat's leg on the web.
    double q = (s->fastener_a.d_p + s->beam.t_w) / 2.0;
    if (cleat.rolled) q += cleat.r_o;
    if (Is_Cleat_Type(type) && !Side_Is_Hollow(s)) q += cleat.t_w;
    double available = Side_Element_HalfWidth(type, s) - s->e_x0_ht;
    if (s->n_x_ht == 4) available -= s->p_x_ht;
    if (available < q + 0.01) {
        Side_Fail_Because(c, cp850("Fehler beim Schraubenabstand am Hauptträger !!"),
                          s->n_x_ht == 4
                              ? cp850("Abstand der Innenschrauben über den Steg 2 · (halbe Breite - e_x,0 - p_x) = "
                                      "%s mm ≤ %.1lf mm: neben dem Steg fehlt der Platz für die Unterlegscheiben%s")
                              : cp850("horizontaler Schraubenabstand p_x = 2 · (halbe Breite - e_x,0) = %s mm ≤ "
                                      "%.1lf mm: neben dem Steg fehlt der Platz für die Unterlegscheiben%s"),
                          Length_Text(2.0 * available).c_str(), 2.0 * q,
                          Is_Cleat_Type(type) && !Side_Is_Hollow(s) ? cp850(" und die Winkelschenkel") : "");
        if (c->run->list) {
            VuzWrt_Printf(c->run->list, cp850("%s%sFehler Schraubenabstand am Hauptträger: p╬\\x,HT╬r = %s mm ≤ %.1lf %s\n"),
                          Lib_Line_Prefix, c->label, Length_Text(2.0 * available).c_str(), 2.0 * q, Mark_Error());
        }
    }
}

void Check_Secondary_Beam_Bolt_Rows(SideCheck* c) {
    const int type = c->run->record->type;
    const ConnectionSide* s = c->side;
    // A hollow beam takes the element in a welded slot: it has no bolts here.
    if (!Side_Is_Hollow(s)) {
        const char* count_screen = cp850("Fehler bei der Schraubenanzahl am Nebenträger !!");
        if (s->n_z < 1) {
            Count_Line(c, count_screen, cp850("%s%sFehler Schraubenanzahl am Nebenträger: n╬\\z╬r = %d < 1 %s\n"),
                       "Anzahl der Schraubenreihen vertikal n_z", s->n_z);
        }
        if (s->n_y < 1) {
            Count_Line(c, count_screen, cp850("%s%sFehler Schraubenanzahl am Nebenträger: n╬\\x╬r = %d < 1 %s\n"),
                       "Anzahl der Schraubenreihen horizontal n_x", s->n_y);
        }
    }
    const int vertical = Rows(s->n_z);
    for (int i = 1; i < vertical; ++i) {
        if (s->d_z[i] < 0.01) {
            Row_Pitch_Line(c, cp850("Fehler beim Schraubenabstand am Nebenträger !!"),
                           cp850("%s%sFehler Schraubenabstand am Nebenträger: p╬\\z,%d-%d╬r ≤ 0 %s\n"), i,
                           cp850("vertikaler Schraubenabstand am Nebenträger"), "Neben", s->d_z[i]);
        }
    }
    const char* edge_screen = cp850("Fehler beim Schraubenrandabstand am Nebenträger !!");
    // Each edge named as the page names it: e_z,0 the top, e_z,n the bottom
    // edge distance, e_x,n the one to the beam's end.
    if (vertical > 0) {
        const double e_zn = Side_Element_Height(type, s) - s->d_z[0] - Pitch_Sum(vertical, s->d_z);
        if (e_zn < 0.01) {
            Edge_Line(c, edge_screen, cp850("%s%sFehler Schraubenrandabstand am Nebenträger: e╬\\z,n╬r = %s mm ≤ 0 %s\n"),
                      "e_z,n", e_zn, cp850("unterer Randabstand am Nebenträger e╬\\z,n╬r"));
        }
        if (s->d_z[0] < 0.01) {
            Edge_Line(c, edge_screen, cp850("%s%sFehler Schraubenrandabstand am Nebenträger: e╬\\z,0╬r = %s mm ≤ 0 %s\n"),
                      "e_z,0", s->d_z[0], cp850("oberer Randabstand am Nebenträger e╬\\z,0╬r"));
        }
    }
    const int horizontal = Rows(s->n_y);
    if (horizontal > 0) {
        const double e_x1 = Side_Element_Projection(type, s) - (s->d_y[0] + s->s) - Pitch_Sum(horizontal, s->d_y);
        if (e_x1 < 0.01) {
            Edge_Line(c, edge_screen,
                      cp850("%s%sFehler Schraubenrandabstand am Nebenträger: e╬\\x,n╬r = %s mm ≤ 0 %s\n"), "e_x,n",
                      e_x1, cp850("Randabstand zum Trägerende e╬\\x,n╬r"));
        }
    }
}

void Check_Hole_To_Cleat_Fillet(SideCheck* c) {
    const ConnectionSide* s = c->side;
    const FastenerRecord& f = s->fastener_b;
    if (f.hole_kind != kHoleOversized && f.hole_kind != kHoleShortSlotAcross && f.hole_kind != kHoleLongSlotAcross) {
        return;
    }
    const int vertical = Rows(s->n_z);
    const int horizontal = Rows(s->n_y);
    if (vertical < 2 || horizontal < 1) return;
    // The column nearest the main beam, from the cleat's back, and the
    // hole's extent across the rows.
    const double x = Side_Element_Projection(c->run->record->type, s) - s->d_y[0] - Pitch_Sum(horizontal, s->d_y);
    const double l = f.d + f.clearance + Hole_Extra_Length(f);
    const double fillet = Section_Fillets(&s->cleat).upper;
    if (x - l / 2.0 >= s->cleat.t_fo + fillet - 0.01) return;
    // One finding, one message; the list names it for each pair of
    // neighbouring rows.
    Side_Fail_Because(c, cp850("Fehler beim Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger !!"),
                      cp850("Lochrand der Schrauben nächst dem Hauptträger %.1lf mm vom Winkelrücken < t + r = "
                            "%.1lf mm des Winkels"),
                      x - l / 2.0, s->cleat.t_fo + fillet);
    for (int i = 1; i < vertical; ++i) {
        if (c->run->list) {
            VuzWrt_Printf(c->run->list,
                          cp850("%s%sFehler Schraubenlochabstand zur Ausrundung des Winkels am Nebenträger %s\n"),
                          Lib_Line_Prefix, c->label, Mark_Error());
        }
    }
}

// ---------------------------------------------------------------- closing steps

namespace {

// The outcome of the spacing check with no list and no windows.
bool Spacings_Fail_Silently(const DataCheckRun* run) {
    DataCheckRun quiet = *run;
    quiet.list = nullptr;
    quiet.show = 0;
    return Check_Bolt_Spacings(&quiet) != 0;
}

}  // namespace

void Check_Bolt_Layout_Closing(DataCheckRun* run) {
    const ConnectionRecord* r = run->record;
    const bool detailed = run->list && run->level > 0;
    if (r->type == kTypeFinPlate) {
        for (int index : {kSideRight, kSideLeft}) {
            const ConnectionSide& s = r->side[index];
            if (!s.present || Side_Is_Hollow(&s)) continue;
            if ((s.n_y == 1 || s.n_z == 1) && s.fastener_b.washer_sides == 1) {
                if (detailed) {
                    VuzWrt_Printf(run->list,
                                  cp850("%sEinschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung: "
                                        "Unterlegscheiben beidseitig %s\n"),
                                  Lib_Line_Prefix, Mark_Note());
                }
                break;
            }
        }
    }
    // A violated minimum spacing fails the check: the spacings are looked at
    // once without output first, so that "ok" is written only above a check
    // that passes (a maximum exceeded is a note and leaves it standing).
    const bool spacings_fail = r->check_spacings && Spacings_Fail_Silently(run);
    if (detailed && !spacings_fail) VuzWrt_Printf(run->list, "%s%s\n", Lib_Line_Prefix, Mark_Ok());
    if (r->check_spacings && Check_Bolt_Spacings(run)) run->result = 1;
}

int Check_Bolt_Spacings(DataCheckRun* run) {
    const ConnectionRecord* r = run->record;
    SpacingOutcome outcome;
    if (r->type == kTypeCleatsBoltedWelded || r->type == kTypeCleatsBolted || r->type == kTypeEndPlate) {
        for (int index : {kSideLeft, kSideRight}) {
            if (r->side[index].present) Main_Beam_Spacings(run, index, &outcome);
        }
    }
    if (r->type == kTypeCleatsBolted || r->type == kTypeFinPlate) {
        for (int index : {kSideLeft, kSideRight}) {
            if (r->side[index].present) Secondary_Beam_Spacings(run, index, &outcome);
        }
    }
    FILE* list = run->list;
    if (outcome.maximum_exceeded && list) {
        VuzWrt_Printf(list,
                      cp850("%s╬S%sMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                            "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n"),
                      Lib_Line_Prefix, Remark_Prefix(run->record->notes));
    }
    if (!outcome.minimum_violated) return 0;
    if (list) {
        VuzWrt_Printf(list, cp850("%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"),
                      Lib_Line_Prefix, Mark_Error());
        VuzWrt_Printf(list, cp850("%sSchraubenabstände überprüfen %s\n"), Lib_Line_Prefix, Mark_Error());
    }
    if (Data_Check_Windows(run)) {
        Init_Message();
        Fill_Message("%s", cp850("Fehler bei den Schraubenabständen !!"));
        if (!outcome.first_minimum.empty()) Fill_Message("%s", outcome.first_minimum.c_str());
        if (outcome.minima_violated > 1) {
            Fill_Message("... und %d weitere (s. Druckliste).", outcome.minima_violated - 1);
        }
        Draw_Message();
    }
    return 1;
}

// ---------------------------------------------------------------- bolt points

int Main_Beam_Bolt_Points(int type, const ConnectionSide* s, double* y, double* z) {
    std::fill(y, y + kMainBeamBoltPointsMax, 0.0);
    std::fill(z, z + kMainBeamBoltPointsMax, 0.0);
    if (s == nullptr || !(type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate)) {
        return 0;
    }
    const int per_side = std::clamp(s->n_x_ht / 2, 0, 2);
    const double outer = Side_Element_HalfWidth(type, s) - s->e_x0_ht;
    int n = 0;
    double depth = s->e_z_ht[0];
    for (int row = 0; row < Rows(s->n_z_ht); ++row) {
        if (row > 0) depth += s->e_z_ht[row];
        for (int m = 0; m < per_side; ++m) {
            const double across = outer - m * s->p_x_ht;
            y[n] = across;
            z[n++] = depth;
            y[n] = -across;
            z[n++] = depth;
        }
    }
    return n;
}

int Secondary_Beam_Bolt_Points(const ConnectionSide* s, double* x, double* z) {
    std::fill(x, x + kSecondaryBeamBoltPointsMax, 0.0);
    std::fill(z, z + kSecondaryBeamBoltPointsMax, 0.0);
    if (s == nullptr) return 0;
    int n = 0;
    double down = s->d_z[0];
    for (int v = 0; v < Rows(s->n_z); ++v) {
        if (v > 0) down += s->d_z[v];
        double along = s->d_y[0];
        for (int h = 0; h < Rows(s->n_y); ++h) {
            if (h > 0) along += s->d_y[h];
            x[n] = along;
            z[n++] = down;
        }
    }
    return n;
}

void Bolt_Group_Positions(ConnectionRecord* r) {
    if (r == nullptr) return;
    for (int index : {kSideLeft, kSideRight}) Side_Group_Positions(r, &r->side[index]);
}
